#!/bin/sh
# Figures of the desktop in a real terminal (tmux, 80 x 25):
#   - time from the program's start (execve) to the end of its first
#     complete frame, and that frame's size in bytes;
#   - bytes written when the menu highlight moves by one entry;
#   - resident memory (VmRSS, VmHWM) with the desktop and a menu open.
# Usage: bench/desktop_figures.sh [path/to/vorna]   (needs tmux and strace)
set -eu

vorna=$(realpath "${1:-build/app/vorna}")
for tool in tmux strace awk; do
  command -v "$tool" >/dev/null || { echo "desktop_figures: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d /tmp/vorna-figures-XXXXXX)
socket="vorna-figures-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# Waits until the pane shows a text (at most ten seconds).
wait_for() {
  tries=0
  until tmux_ capture-pane -p | grep -qF -- "$1"; do
    tries=$((tries + 1))
    [ "$tries" -lt 500 ] || { echo "desktop_figures: no \"$1\" on the screen" >&2; exit 1; }
    sleep 0.02
  done
}
press() { tmux_ send-keys "$1"; wait_for "$2"; }
run() { tmux_ send-keys -l "$1"; tmux_ send-keys Enter; }
program_pid() {
  shell=$(tmux_ display-message -p '#{pane_pid}')
  cat "/proc/$shell/task/$shell/children" | awk '{print $1}'
}

tmux_ -f /dev/null new-session -d -x 80 -y 25 -c "$work" "env PS1='$ ' sh"
tmux_ set-option -g escape-time 0

# Run 1, under strace (only execve and write stop the program).
trace="$work/trace"
run "strace --seccomp-bpf -ttt -T -e trace=execve,write -o $trace $vorna"
wait_for "About Vorna"
press Enter "Graph: <untitled>"
press F10 "File management commands"
press Down "Locate and open a textfile"
before_move=$(wc -l < "$trace")
press Down "Print the contents of the active View window"
sleep 0.2
move_bytes=$(awk -v from="$before_move" 'NR > from && / write\(1,/ { sum += $(NF-1) } END { print sum + 0 }' "$trace")
press Escape "File management commands"
press Escape "F9 Report"
tmux_ send-keys M-x
wait_for '$ '
sleep 0.2

# The first frame is the first write that opens a synchronised update.
awk '
  / execve\(/ && !start { start = $1 }
  / write\(1, "\\33\[\?2026h/ && !frame {
    frame = 1
    duration = $NF; gsub(/[<>]/, "", duration)
    printf "start to first complete frame: %.1f ms\n", ($1 + duration - start) * 1000
    printf "first complete frame (80 x 25): %d bytes\n", $(NF-1)
  }' "$trace"
echo "menu highlight moved by one entry: $move_bytes bytes"

# Run 2, plain, for the memory figures.
run "$vorna"
wait_for "About Vorna"
press Enter "Graph: <untitled>"
press M-g "Create a new, empty graph"
pid=$(program_pid)
grep -E '^(VmRSS|VmHWM):' "/proc/$pid/status" | awk '{printf "%s %d kB\n", $1, $2}'
press Escape "Graph management commands"
press Escape "F9 Report"
tmux_ send-keys M-x
wait_for '$ '
