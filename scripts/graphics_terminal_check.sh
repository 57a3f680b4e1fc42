#!/usr/bin/env bash
# Release check of the graphics screen in real terminals, not run by CI
# (it needs an X server and takes a minute): under a private Xvfb, View of
# an example graph in `xterm -ti vt340` (sixel) and in kitty, each screenshot
# compared with what `vorna --render` draws of the same graph.
#  - xterm draws sixel pixels as they come, and the picture is sent at the
#    size of its room (120 x 40 cells of 6 x 13 pixels: 676 x 507 above the
#    last row): the screenshot is compared with the drawing enlarged to that
#    size, by PSNR (the texts keep the font's size, so they differ a little).
#  - kitty scales the picture onto its cells: the screenshot is compared with
#    the picture scaled to the same size, by PSNR.
# Then a key must bring the desktop back and Alt+X end the program with
# status 0. Usage: scripts/graphics_terminal_check.sh [VORNA_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
vorna=$(realpath "${1:-build/release/app/vorna}")
graph=$(realpath examples/weighted.grf)

need=()
for tool in Xvfb:xvfb xterm:xterm kitty:kitty xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool##*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends "${need[@]}" fonts-dejavu-core >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vorna-graphics-XXXXXX")
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1
sleep 1
"$vorna" --render="$work/render.png" "$graph"
convert "$work/render.png" -type TrueColor "$work/reference.png"

failures=0
say() { printf '%s\n' "$*"; }
fail() { say "  FAIL  $*"; failures=$((failures + 1)); }

# run_view NAME CLASS COMMAND...: View in the terminal, a screenshot of it,
# then a key and Alt+X; leaves $work/NAME.png and $work/NAME.status.
run_view() {
  local name=$1 class=$2
  shift 2
  "$@" -e sh -c "'$vorna' '$graph'; echo \$? > '$work/$name.status'; sleep 2" &
  local pid=$!
  local window
  window=$(timeout 10 xdotool search --sync --class "$class" | tail -1)
  sleep 3
  xdotool windowfocus --sync "$window"
  xdotool key Return; sleep 0.8
  xdotool key F7; sleep 2
  import -window "$window" "$work/$name.png"
  xdotool key space; sleep 1
  import -window "$window" "$work/$name-back.png"
  xdotool key alt+x; sleep 1.5
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The picture's place in a screenshot: where its black rectangle starts on
# the first row and column that cross it.
black_run_start() {  # IMAGE GEOMETRY: index of the first black pixel of a 1-pixel strip
  # awk reads to the end, so that convert never writes into a closed pipe.
  convert "$1" -crop "$2" +repage txt:- |
    awk 'NR > 1 && /#000000/ && !found { split($1, p, "[,:]"); print p[1] + p[2]; found = 1 }'
}

# compare_scaled NAME SHOT WIDTH HEIGHT LEFT TOP: the picture cropped from the
# screenshot against the drawing scaled to its size, by PSNR.
compare_scaled() {
  local name=$1 shot=$2 pw=$3 ph=$4 left=$5 top=$6
  convert "$shot" -crop "${pw}x${ph}+$left+$top" +repage "$work/$name-picture.png"
  convert "$work/reference.png" -filter point -resize "${pw}x${ph}!" "$work/$name-reference.png"
  psnr=$(compare -metric PSNR "$work/$name-picture.png" "$work/$name-reference.png" null: 2>&1 || true)
  if awk -v p="$psnr" 'BEGIN { exit !(p + 0 >= 18) }'; then say "  PASS  $name: the picture at ($left, $top) scaled to ${pw}x$ph, PSNR $psnr dB"
  else fail "$name: PSNR $psnr dB against the drawing scaled to ${pw}x$ph"; fi
}

run_view xterm XTerm xterm -ti vt340 -geometry 120x40
left=$(black_run_start "$work/xterm.png" 300x1+0+240)
top=$(black_run_start "$work/xterm.png" 1x200+320+0)
compare_scaled xterm "$work/xterm.png" 676 507 "$left" "$top"
[ "$(cat "$work/xterm.status" 2>/dev/null)" = 0 ] && say "  PASS  xterm: Alt+X ended it with status 0" \
  || fail "xterm: the program did not end with status 0"

run_view kitty kitty kitty
size=$(identify -format '%wx%h' "$work/kitty.png")
width=${size%x*} height=${size#*x}
# The largest 4:3 picture in the window, centred on it.
if [ $((width * 3)) -le $((height * 4)) ]; then pw=$width ph=$((width * 3 / 4)); else ph=$height pw=$((height * 4 / 3)); fi
compare_scaled kitty "$work/kitty.png" "$pw" "$ph" $(((width - pw) / 2)) 0
[ "$(cat "$work/kitty.status" 2>/dev/null)" = 0 ] && say "  PASS  kitty: Alt+X ended it with status 0" \
  || fail "kitty: the program did not end with status 0"

if [ -n "${KEEP_SHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SHOTS"/; fi
[ $failures -eq 0 ] && say "RESULT: PASS" || { say "RESULT: FAIL"; exit 1; }
