#!/usr/bin/env bash
# Whole-process wall time of the batch commands on the 26-node example:
# `vorna --report` and `vorna --render`, many runs each, means printed. Uses
# hyperfine when it is installed.
# Usage: bench/time_report.sh VORNA_BINARY [RUNS]
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 VORNA_BINARY [RUNS]" >&2
  exit 2
fi
vorna=$(realpath "$1")
runs=${2:-200}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorna-time-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$here/../examples/complete.grf" "$scratch/complete.grf"

# time_command LABEL COMMAND...: prints the mean wall time of the command.
time_command() {
  local label=$1
  shift
  "$@"  # one warm-up run, which also proves the command works
  if command -v hyperfine >/dev/null; then
    hyperfine -N --warmup 5 --runs "$runs" --export-json "$scratch/times.json" "$*" >/dev/null
    mean=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["mean"])' \
      "$scratch/times.json")
    awk -v mean="$mean" -v runs="$runs" -v label="$label" \
      'BEGIN { printf "%s, 26 nodes: mean %.3f ms over %d runs (hyperfine)\n", label, mean * 1000, runs }'
  else
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@"; done
    end=$(date +%s%N)
    awk -v ns="$((end - start))" -v runs="$runs" -v label="$label" \
      'BEGIN { printf "%s, 26 nodes: mean %.3f ms over %d runs\n", label, ns / runs / 1e6, runs }'
  fi
}

time_command "vorna --report" "$vorna" --report "$scratch/complete.grf"
time_command "vorna --render" "$vorna" --render="$scratch/complete.png" "$scratch/complete.grf"
