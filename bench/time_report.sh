#!/usr/bin/env bash
# Whole-process wall time of the batch commands, side by side with /bin/true
# in one run (the floor of starting any program on this machine): `vorna
# --version`, `vorna --report` of the 26-node example to standard output and
# to a file, `vorna --render`, and a class of 1,000 graphs reported by one
# process. Each line gives the mean and its ratio to /bin/true. The report
# written to a file includes the disk's fsync, so it is timed on tmpfs
# (/dev/shm) as well as in TMPDIR. Uses hyperfine when it is installed.
# Usage: bench/time_report.sh VORNA_BINARY [RUNS]
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 VORNA_BINARY [RUNS]" >&2
  exit 2
fi
vorna=$(realpath "$1")
runs=${2:-500}
here=$(cd "$(dirname "$0")" && pwd)
example=$here/../examples/complete.grf
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorna-time-XXXXXX")
memory=$(mktemp -d /dev/shm/vorna-time-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch" "$memory"' EXIT
cp "$example" "$scratch/complete.grf"
cp "$example" "$memory/complete.grf"

labels=("/bin/true"
        "vorna --version"
        "vorna --report, 26 nodes, to standard output"
        "vorna --report, 26 nodes, to a file on tmpfs"
        "vorna --report, 26 nodes, to a file in ${TMPDIR:-/tmp}"
        "vorna --render, 26 nodes, to a file on tmpfs")
commands=("/bin/true"
          "$vorna --version"
          "$vorna --report --output=- $memory/complete.grf"
          "$vorna --report $memory/complete.grf"
          "$vorna --report $scratch/complete.grf"
          "$vorna --render $memory/complete.grf")

# mean_seconds COMMAND: the mean wall time of the command over the runs.
mean_seconds() {
  if command -v hyperfine >/dev/null; then
    hyperfine -N --warmup 20 --runs "$runs" --export-json "$scratch/times.json" "$1" >/dev/null 2>&1
    python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["mean"])' \
      "$scratch/times.json"
  else
    local start end i
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do $1 >/dev/null; done
    end=$(date +%s%N)
    awk -v ns="$((end - start))" -v runs="$runs" 'BEGIN { print ns / runs / 1e9 }'
  fi
}

for command in "${commands[@]}"; do $command >/dev/null; done  # each works
echo "Whole-process wall time, $runs runs each$(command -v hyperfine >/dev/null && echo ' (hyperfine)'):"
floor=
for i in "${!commands[@]}"; do
  mean=$(mean_seconds "${commands[$i]}")
  floor=${floor:-$mean}
  awk -v mean="$mean" -v floor="$floor" -v label="${labels[$i]}" \
    'BEGIN { printf "  %-52s %7.3f ms  %5.2f x /bin/true\n", label, mean * 1000, mean / floor }'
done

# A class's homework: 1,000 small graphs (the five examples in turn), one
# process, each report beside its graph.
class=$scratch/class
mkdir "$class"
mapfile -t examples < <(ls "$here"/../examples/*.grf)
for ((i = 0; i < 1000; i++)); do cp "${examples[i % ${#examples[@]}]}" "$class/g$i.grf"; done
start=$(date +%s%N)
(cd "$class" && "$vorna" --report ./*.grf)
end=$(date +%s%N)
awk -v ns="$((end - start))" 'BEGIN { printf "  vorna --report of 1,000 graphs, one process:  %.0f ms\n", ns / 1e6 }'
