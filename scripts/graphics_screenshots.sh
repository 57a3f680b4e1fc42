#!/usr/bin/env bash
# Screenshots of the graphics screen in real terminals, for a person to look
# at before a release (not run by CI: it needs an X server and a few
# minutes). Under a private Xvfb, each terminal below runs VORNA on an
# example graph: View, Show of a cheapest path, Show more of the maximum
# flow, the third step of Step through's Dijkstra run, and Edit with the
# number box open, each shot as TERMINAL-view.png, -show.png, -more.png,
# -step.png and -edit.png in OUTDIR.
# Usage: scripts/graphics_screenshots.sh OUTDIR [VORNA_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: $0 OUTDIR [VORNA_BINARY]}")
vorna=$(realpath "${2:-build/release/app/vorna}")
mkdir -p "$out"

need=()
for tool in Xvfb:xvfb xterm:xterm kitty:kitty mlterm:mlterm tmux:tmux xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool##*:}")
done
# xterm's own font, which has the block and arrow characters; without it
# xterm falls back to one that shows them as blanks.
[ -e /usr/share/fonts/X11/misc/6x13.pcf.gz ] || need+=(xfonts-base)
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends "${need[@]}" fonts-dejavu-core >/dev/null
fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xvfb=$!
socket=vorna-shots-$$
# The terminals are killed while the editor shows a changed graph; the
# graphs kept then go to a state directory of the run's own, not the user's.
state=$(mktemp -d "${TMPDIR:-/tmp}/vorna-shots-state-XXXXXX")
export XDG_STATE_HOME=$state
trap 'tmux -L "$socket" kill-server 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$state"' EXIT
export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1
sleep 1

# shoot NAME CLASS GRAPH PATH_FROM PATH_TO COMMAND...: the five screens of
# one terminal. The program is started by the terminal's shell command.
shoot() {
  local name=$1 class=$2 graph=$3 from=$4 to=$5
  shift 5
  "$@" &
  local pid=$!
  local window
  window=$(timeout 15 xdotool search --sync --class "$class" | tail -1)
  sleep 3
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Return; sleep 1                       # the About box
  xdotool key F7; sleep 2
  import -window "$window" "$out/$name-view.png"
  xdotool key Escape; sleep 1
  xdotool key F8; sleep 1                           # Show: the path dialog
  xdotool type "$from"; xdotool key Tab; xdotool type "$to"; xdotool key Return; sleep 2
  import -window "$window" "$out/$name-show.png"
  xdotool key Escape; sleep 1
  xdotool key F10 Right Down m; sleep 1             # Show more: the flow from A to the last node
  xdotool key Down Down Down Down Down Return; sleep 2
  import -window "$window" "$out/$name-more.png"
  xdotool key Escape; sleep 1
  xdotool key F10 Right Down p; sleep 1             # Step through: Dijkstra from A, two steps on
  xdotool key Return; sleep 2
  xdotool key Right; sleep 1
  xdotool key Right; sleep 2
  import -window "$window" "$out/$name-step.png"
  xdotool key Escape; sleep 1
  xdotool key F4; sleep 2                           # Edit: the edge start, the next node, its weight
  xdotool key s Tab c; sleep 2
  import -window "$window" "$out/$name-edit.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "  $name: $out/$name-{view,show,more,step,edit}.png"
}

weighted=$(realpath examples/weighted.grf)
dag=$(realpath examples/dag.grf)
run="'$vorna'"
shoot xterm-80x24 XTerm "$weighted" a d xterm -ti vt340 -geometry 80x24 -e sh -c "$run '$weighted'"
shoot xterm-200x70 XTerm "$weighted" a d xterm -ti vt340 -geometry 200x70 -xrm 'XTerm*maxGraphicSize: 4000x4000' \
  -e sh -c "$run '$weighted'"
shoot kitty kitty "$weighted" a d kitty -o remember_window_size=no -o initial_window_width=1280 -o initial_window_height=960 \
  -e sh -c "$run '$weighted'"
shoot kitty-small kitty "$weighted" a d kitty -o remember_window_size=no -o initial_window_width=484 -o initial_window_height=334 \
  -e sh -c "$run '$weighted'"
shoot mlterm mlterm "$weighted" a d mlterm -g 120x40 -e sh -c "$run '$weighted'"
shoot xterm-c-locale XTerm "$dag" a f xterm -geometry 100x32 -e sh -c "LANG=C LC_ALL=C $run '$dag'"
shoot tmux-in-xterm XTerm "$dag" a f xterm -geometry 100x32 -e tmux -L "$socket" new-session "$run '$dag'"
