#!/usr/bin/env bash
# Kills `vorna --report` with SIGKILL after a random delay, many times over,
# and counts what the kills left: reports torn (neither the old one nor the
# complete new one) with no whole copy of the old content in the state
# directory, files left beside the report that are not the complete new
# report or that outlive the next save, and copies that are not the old
# content. Each of these counts must stay at zero. A kill between naming the
# new report and renaming it over the old one leaves it complete under its
# temporary name until the next save; those are counted apart. The test
# suite runs a short version of this (SaveKills in tests/cli); this is the
# long one, not for CI.
#
#   scripts/kill_saves.sh [RUNS] [new|replace|inplace]
#
# RUNS defaults to 1200; the mode to replace. "inplace" makes the directory
# read-only, so that the report is rewritten in place, and runs the program
# as nobody when the script runs as root. VORNA names the program (default:
# build/release/app/vorna, else build/debug/app/vorna).
set -euo pipefail

runs=${1:-1200}
mode=${2:-replace}
case "$mode" in new|replace|inplace) ;; *) echo "unknown mode: $mode" >&2; exit 2 ;; esac
source_dir=$(cd "$(dirname "$0")/.." && pwd)
vorna=${VORNA:-}
for candidate in "$source_dir/build/release/app/vorna" "$source_dir/build/debug/app/vorna"; do
  [ -z "$vorna" ] && [ -x "$candidate" ] && vorna=$candidate
done
[ -x "$vorna" ] || { echo "no vorna program: build it or set VORNA" >&2; exit 2; }
vorna=$(realpath "$vorna")

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
graph="$source_dir/examples/weighted.grf"
"$vorna" --report --output=- "$graph" >"$work/new.txt"
old_report() { for i in $(seq 1 600); do printf 'old line %d\r\n' "$i"; done; }
old_report >"$work/old.txt"

as_user=()
if [ "$mode" = inplace ] && [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# A fresh directory for one run: the graph, the old report, a state directory.
prepare() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/save" "$dir/state"
  chmod 755 "$dir" "$dir/save"
  chmod 1777 "$dir/state"
  cp "$graph" "$dir/save/net.grf"
  chmod 644 "$dir/save/net.grf"
  [ "$mode" = new ] || cp "$work/old.txt" "$dir/save/net.txt"
  if [ "$mode" = inplace ]; then
    chmod 666 "$dir/save/net.txt"
    chmod 555 "$dir/save"
  fi
}

# Run in a subshell of its own: the program takes its process id, so that
# the kill reaches the program itself.
save() {
  cd "$1/save" && exec env XDG_STATE_HOME="$1/state" "${as_user[@]}" "$vorna" --report net.grf
}

# The longest of a few whole saves, in microseconds: the kills fall within
# it and a little after.
longest=0
for _ in 1 2 3 4 5; do
  prepare "$work/run"
  start=$(date +%s%N)
  (save "$work/run") >/dev/null || { echo "a save that nothing stopped failed" >&2; exit 1; }
  took=$(( ($(date +%s%N) - start) / 1000 ))
  (( took > longest )) && longest=$took
done
span=$(( longest * 5 / 4 ))

# `read -t` waits for a fraction of a second without starting a process.
exec {never}<> <(:)
torn=0 kept=0 left=0 named=0 outlived=0 badcopies=0 complete=0 old=0
for (( run = 1; run <= runs; run++ )); do
  dir="$work/run"
  prepare "$dir"
  save "$dir" >/dev/null 2>&1 &
  pid=$!
  delay=$(( (RANDOM * 32768 + RANDOM) % (span + 1) ))
  read -t "$(printf '0.%06d' "$delay")" -u "$never" || true
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  report="$dir/save/net.txt"
  copy_of_old=no
  for copy in "$dir"/state/vorna/*; do
    [ -f "$copy" ] || continue
    if cmp -s "$copy" "$work/old.txt"; then copy_of_old=yes; else badcopies=$((badcopies + 1)); fi
  done
  if [ -f "$report" ] && cmp -s "$report" "$work/new.txt"; then
    complete=$((complete + 1))
  elif { [ "$mode" = new ] && [ ! -e "$report" ]; } || cmp -s "$report" "$work/old.txt"; then
    old=$((old + 1))
  elif [ "$copy_of_old" = yes ]; then
    kept=$((kept + 1))
  else
    torn=$((torn + 1))
  fi
  others=0
  for other in $(find "$dir/save" -mindepth 1 ! -name net.grf ! -name net.txt); do
    others=$((others + 1))
    if cmp -s "$other" "$work/new.txt"; then named=$((named + 1)); else left=$((left + 1)); fi
  done
  if (( others > 0 )); then
    (save "$dir") >/dev/null 2>&1 || true
    outlived=$((outlived + $(find "$dir/save" -mindepth 1 ! -name net.grf ! -name net.txt | wc -l)))
  fi
done

echo "$runs saves killed within ${span} us ($mode): $complete new, $old old," \
     "$kept torn with the old content kept; $named complete new reports left under" \
     "their temporary names, $outlived of them after the next save;" \
     "$torn torn, $left other files left beside, $badcopies copies not the old content"
[ "$torn" -eq 0 ] && [ "$left" -eq 0 ] && [ "$outlived" -eq 0 ] && [ "$badcopies" -eq 0 ]
