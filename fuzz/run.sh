#!/usr/bin/env bash
# Runs a libFuzzer target for a bounded time over a scratch copy of the seed
# corpus, so the committed corpus never grows. Crashing inputs are kept in
# build/fuzz-artifacts/ (or $FUZZ_ARTIFACTS).
# Usage: fuzz/run.sh BINARY SECONDS [CORPUS]   (CORPUS: a folder of fuzz/, default corpus)
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
  echo "usage: $0 BINARY SECONDS [CORPUS]" >&2
  exit 2
fi
binary=$(realpath "$1")
seconds=$2
corpus=${3:-corpus}
here=$(cd "$(dirname "$0")" && pwd)
artifacts=${FUZZ_ARTIFACTS:-$here/../build/fuzz-artifacts}
mkdir -p "$artifacts"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorna-fuzz-XXXXXX")
# Findings are collected in the scratch directory and kept on exit: a target
# that gives up root (the desktop's) can write there and nowhere else.
mkdir "$scratch/artifacts"
trap 'cp -r "$scratch/artifacts/." "$artifacts/" 2>/dev/null; rm -rf "$scratch"' EXIT
cp -r "$here/$corpus" "$scratch/corpus"
chmod -R a+rwX "$scratch"

# Inputs up to 4 KB, or as long as the longest seed so that none is cut.
longest=$(find "$scratch/corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
max_len=$(( ${longest:-0} > 4096 ? longest : 4096 ))

# An input that takes more than 10 s is a hang, and kept as one.
"$binary" -max_total_time="$seconds" -print_final_stats=1 -max_len="$max_len" -timeout=10 \
  -artifact_prefix="$scratch/artifacts/" "$scratch/corpus"
