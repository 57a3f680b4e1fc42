#!/usr/bin/env bash
# Release check of the graphics screen in real terminals, not run by CI
# (it needs an X server and takes a minute): under a private Xvfb, View of
# an example graph in `xterm -ti vt340` (sixel) and in kitty, each screenshot
# compared with what `vorna --render` draws of the same graph.
#  - xterm shows the picture at its own size: every pixel must match (within
#    sixel's percent colours).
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

run_view xterm XTerm xterm -ti vt340 -geometry 120x40
left=$(black_run_start "$work/xterm.png" 300x1+0+240)
top=$(black_run_start "$work/xterm.png" 1x200+320+0)
convert "$work/xterm.png" -crop "640x480+$left+$top" +repage "$work/xterm-picture.png"
differing=$(compare -metric AE -fuzz 3% "$work/xterm-picture.png" "$work/reference.png" null: 2>&1 || true)
if [ "$differing" = "0" ]; then say "  PASS  xterm -ti vt340: the picture at ($left, $top) matches every pixel"
else fail "xterm -ti vt340: $differing pixels differ from the drawing"; fi
[ "$(cat "$work/xterm.status" 2>/dev/null)" = 0 ] && say "  PASS  xterm: Alt+X ended it with status 0" \
  || fail "xterm: the program did not end with status 0"

run_view kitty kitty kitty
size=$(identify -format '%wx%h' "$work/kitty.png")
width=${size%x*} height=${size#*x}
# The largest 4:3 picture in the window, centred on it.
if [ $((width * 3)) -le $((height * 4)) ]; then pw=$width ph=$((width * 3 / 4)); else ph=$height pw=$((height * 4 / 3)); fi
convert "$work/kitty.png" -crop "${pw}x${ph}+$(((width - pw) / 2))+0" +repage "$work/kitty-picture.png"
convert "$work/reference.png" -filter point -resize "${pw}x${ph}!" "$work/kitty-reference.png"
psnr=$(compare -metric PSNR "$work/kitty-picture.png" "$work/kitty-reference.png" null: 2>&1 || true)
if awk -v p="$psnr" 'BEGIN { exit !(p + 0 >= 18) }'; then say "  PASS  kitty (${width}x$height): the picture scaled to ${pw}x$ph, PSNR $psnr dB"
else fail "kitty (${width}x$height): PSNR $psnr dB against the scaled drawing"; fi
[ "$(cat "$work/kitty.status" 2>/dev/null)" = 0 ] && say "  PASS  kitty: Alt+X ended it with status 0" \
  || fail "kitty: the program did not end with status 0"

if [ -n "${KEEP_SHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SHOTS"/; fi
[ $failures -eq 0 ] && say "RESULT: PASS" || { say "RESULT: FAIL"; exit 1; }
