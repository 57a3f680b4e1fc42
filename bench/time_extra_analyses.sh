#!/usr/bin/env bash
# Whole-process wall time of each further analysis on every graph of the
# hard corpus: `vorna --report --analyses=NAME` of each corpus file to
# standard output, the best of RUNS runs (the program's own time, without
# the machine's noise), and for each analysis its slowest graph.
# Usage: bench/time_extra_analyses.sh VORNA_BINARY WRITE_HARD_GRAPHS_BINARY [RUNS]
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 VORNA_BINARY WRITE_HARD_GRAPHS_BINARY [RUNS]" >&2
  exit 2
fi
vorna=$(realpath "$1")
writer=$(realpath "$2")
runs=${3:-5}
corpus=$(mktemp -d "${TMPDIR:-/tmp}/vorna-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
"$writer" "$corpus"

# best_ms COMMAND...: the shortest wall time of the command over the runs.
best_ms() {
  local best="" start end took
  for ((run = 0; run < runs; ++run)); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    took=$(((end - start) / 1000))
    if [[ -z $best || $took -lt $best ]]; then best=$took; fi
  done
  printf '%d.%03d' $((best / 1000)) $((best % 1000))
}

printf '%-12s %10s  %s\n' analysis "worst ms" graph
for analysis in distances euler hamiltonian bipartite coloring cuts flow matching clique extra; do
  worst=0 worstName=""
  for file in "$corpus"/*.grf; do
    ms=$(best_ms "$vorna" --report --analyses="$analysis" --output=- "$file")
    if awk -v a="$ms" -v b="$worst" 'BEGIN { exit !(a > b) }'; then
      worst=$ms worstName=$(basename "$file" .grf)
    fi
  done
  printf '%-12s %10s  %s\n' "$analysis" "$worst" "$worstName"
done
