#!/usr/bin/env bash
# Runs a libFuzzer target for a bounded time over a scratch copy of the seed
# corpus, so the committed corpus never grows. Crashing inputs are kept in
# build/fuzz-artifacts/ (or $FUZZ_ARTIFACTS).
# Usage: fuzz/run.sh BINARY SECONDS
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 BINARY SECONDS" >&2
  exit 2
fi
binary=$(realpath "$1")
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
artifacts=${FUZZ_ARTIFACTS:-$here/../build/fuzz-artifacts}
mkdir -p "$artifacts"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorna-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/corpus" "$scratch/corpus"

"$binary" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 \
  -artifact_prefix="$(realpath "$artifacts")/" "$scratch/corpus"
