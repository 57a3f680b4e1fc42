#!/usr/bin/env bash
# Release check, not run by CI: on a minimal Debian 12 root (debootstrap
# minbase, with git alone added) the README's two commands must take a new
# user from `git clone` to a running desktop and a passing test suite.
# Needs root and Debian's mirror; takes some minutes. The minbase root is
# cached as a tarball and the downloaded packages are kept, but every run
# unpacks a clean root. Usage: scripts/bare_machine_check.sh
set -euo pipefail

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
cache=${VORNA_BARE_CACHE:-/var/tmp/vorna-bare-machine}
suite=bookworm
tarball=$cache/$suite-minbase.tar
root=$cache/root
debs=$cache/debs
logs=$cache/logs
socket=bare-check   # the host's tmux server that stands for the user's terminal
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

results=()
failed=0

say() { printf '== %s\n' "$*"; }

# Records one line of the summary.
note() {
  local verdict=$1; shift
  results+=("$(printf '%-4s  %s' "$verdict" "$*")")
  [ "$verdict" = PASS ] || failed=1
}

summary() {
  echo
  echo "Bare machine check ($suite minbase, commit $(git -C "$repo" rev-parse --short HEAD), $SECONDS s):"
  printf '  %s\n' "${results[@]}"
  if [ "$failed" -eq 0 ] && [ ${#results[@]} -gt 0 ]; then
    echo "RESULT: PASS"
  else
    echo "RESULT: FAIL (logs in $logs, the root in $root)"
  fi
}

# The commands of the README's quick start, in its order, so that the check
# proves what the README tells a new user.
readme_commands() {
  git -C "$repo" show HEAD:README.md | sed -n '/^## Quick start/,/^## [^Q]/p' |
    sed -n 's/^    \([^#]*[^# ]\) *#.*/\1/p; s/^    \([^#]*[^# ]\) *$/\1/p'
}

# A login as a new user has: no locale settings (minbase has no
# /etc/default/locale), no $USER, and the terminal type of a common emulator.
in_root() { chroot "$root" env -i HOME=/root TERM=xterm-256color PATH="$path" "$@"; }

mounts_under_root() { awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/self/mounts | sort -r; }

# Ends what still runs inside the root (all of it started here), then
# unmounts, deepest first. Safe to call twice.
release_root() {
  [ -d "$root" ] || return 0
  pane kill-server 2>/dev/null || true
  local proc
  for proc in /proc/[0-9]*; do
    if [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ]; then kill -KILL "${proc#/proc/}" 2>/dev/null || true; fi
  done
  local point
  for point in $(mounts_under_root); do
    umount "$point" 2>/dev/null || umount -l "$point"
  done
}

on_exit() {
  local status=$?
  [ "$status" -eq 0 ] || note FAIL "the check itself stopped with status $status"
  release_root
  # A root that passed holds nothing worth keeping; a failed one is kept
  # for a look.
  if [ "$failed" -eq 0 ] && [ -z "$(mounts_under_root)" ]; then rm -rf --one-file-system "$root"; fi
  [ ${#results[@]} -gt 0 ] && summary
  [ "$failed" -eq 0 ] || [ "$status" -ne 0 ] || status=1
  exit "$status"
}

# The host's tools: debootstrap makes the root, tmux is the terminal that
# the run command is typed into.
need_host_tools() {
  local missing=()
  command -v debootstrap >/dev/null || missing+=(debootstrap)
  command -v tmux >/dev/null || missing+=(tmux)
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]} on this machine"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The minbase root, made once and kept as a tarball.
cached_tarball() {
  [ -f "$tarball" ] && return 0
  say "debootstrap --variant=minbase $suite (once; cached as $tarball)"
  local fresh=$cache/fresh-root
  rm -rf --one-file-system "$fresh"
  debootstrap --variant=minbase "$suite" "$fresh" >"$logs/debootstrap.log" 2>&1
  tar -C "$fresh" --numeric-owner --xattrs -cf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  rm -rf --one-file-system "$fresh"
}

clean_root() {
  release_root
  if [ -n "$(mounts_under_root)" ]; then
    echo "Something is still mounted under $root; not removing it." >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  tar -C "$root" --numeric-owner --xattrs -xpf "$tarball"
}

# What a chroot needs, and the package downloads of earlier runs.
mount_root() {
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount --bind "$debs" "$root/var/cache/apt/archives"
}

install_git() {
  in_root apt-get update -qq >"$logs/git.log" 2>&1 &&
    in_root env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends git >>"$logs/git.log" 2>&1
}

# The committed HEAD goes in as a bundle; the clone is the user's.
clone_project() {
  git -C "$repo" bundle create "$root/tmp/vorna.bundle" HEAD >"$logs/clone.log" 2>&1 &&
    in_root git clone /tmp/vorna.bundle /root/vorna >>"$logs/clone.log" 2>&1
}

pane() { tmux -L "$socket" "$@"; }
screen() { pane capture-pane -p -t run 2>/dev/null || true; }

# Polls the pane until it shows text; gives up after the seconds given, or
# at once when it shows the text that means it never will.
wait_for() {
  local text=$1 seconds=$2 never=${3:-} start=$SECONDS shown
  while [ $((SECONDS - start)) -lt "$seconds" ]; do
    shown=$(screen)
    [[ $shown == *"$text"* ]] && return 0
    [ -n "$never" ] && [[ $shown == *"$never"* ]] && return 1
    sleep 1
  done
  return 1
}

# The run command, typed into a shell of the root that runs in a tmux pane
# of this machine (the user's terminal, outside the new machine): it must
# install, build and show the desktop's About box and menu bar; Enter closes
# the box and Alt+X must end the program, and the command, with status 0.
check_run() {
  local command=$1
  pane -f /dev/null new-session -d -s run -x 80 -y 25 \
    "chroot '$root' env -i HOME=/root TERM=\"\$TERM\" PATH=$path sh -c 'cd /root/vorna && exec sh'"
  pane pipe-pane -t run "cat >'$logs/run.log'"
  # The quotes keep the typed line itself from showing the mark.
  pane send-keys -t run -l "$command; echo RUN''-EXIT=\$?"
  pane send-keys -t run Enter
  # Installing and building on a new machine may take many minutes.
  local shown=0
  wait_for "About Vorna" 1800 RUN-EXIT= && wait_for "File  Graph  Options  Window  Help" 10 || shown=1
  screen >"$logs/run-screen.txt"
  [ "$shown" -eq 0 ] || return 1
  pane send-keys -t run Enter
  sleep 1
  pane send-keys -t run M-x
  wait_for "RUN-EXIT=0" 30 || return 1
  [ "$(pane display-message -p -t run '#{pane_current_command}')" = sh ]
}

# The test command as it is; the summary keeps ctest's count of each preset.
check_test() {
  local command=$1
  in_root bash -c "cd /root/vorna && $command" >"$logs/test.log" 2>&1
}

# "N of M passed in S s" for each ctest run, from its closing lines.
ctest_counts() {
  awk '/tests failed out of/ { total = $NF; failures = $(NF - 5) }
       /Total Test time/ { printf "%s%d of %d passed in %s s", sep, total - failures, total, $(NF - 1); sep = "; " }' \
    "$logs/test.log"
}

skipped_tests() { grep -cE '\*\*\*Skipped|\*\*\*Not Run' "$logs/test.log" || true; }

timed() {
  local start=$SECONDS
  "$@"
  local status=$?
  took=$((SECONDS - start))
  return $status
}

main() {
  [ "$(id -u)" -eq 0 ] || { echo "The check needs root (debootstrap, chroot, mounts)." >&2; exit 2; }
  mapfile -t commands < <(readme_commands)
  if [ ${#commands[@]} -ne 2 ]; then
    echo "README's quick start does not hold two commands: ${commands[*]}" >&2
    exit 2
  fi
  local run=${commands[0]} test=${commands[1]}
  [ -z "$(git -C "$repo" status --porcelain)" ] || say "note: uncommitted changes are not part of the check"
  mkdir -p "$cache" "$debs" "$logs"
  rm -f "$logs"/*
  trap on_exit EXIT
  trap 'exit 130' INT TERM HUP

  need_host_tools
  if [ ! -f "$tarball" ]; then
    if timed cached_tarball; then note PASS "debootstrap minbase root made and cached ($took s)"
    else note FAIL "debootstrap (see $logs/debootstrap.log)"; return; fi
  fi
  if timed clean_root; then note PASS "clean minbase root unpacked from $tarball ($took s)"
  else note FAIL "unpacking $tarball"; return; fi
  mount_root

  say "apt-get install git"
  if timed install_git; then note PASS "git installed alone ($took s)"
  else note FAIL "installing git (see $logs/git.log)"; return; fi

  say "git clone of HEAD"
  if timed clone_project; then note PASS "git clone of HEAD $(git -C "$repo" rev-parse --short HEAD)"
  else note FAIL "git clone (see $logs/clone.log)"; return; fi

  say "$run  (in tmux, waiting for the desktop)"
  if timed check_run "$run"; then
    note PASS "$run: desktop shown, Alt+X ended it with status 0 ($took s)"
  else
    note FAIL "$run (see $logs/run-screen.txt and $logs/run.log)"
  fi
  pane kill-server 2>/dev/null || true

  say "$test"
  if timed check_test "$test"; then
    note PASS "$test ($took s): $(ctest_counts)"
  else
    note FAIL "$test ($took s; see $logs/test.log): $(ctest_counts)"
  fi
  # A test that skips itself lacks something on the new machine.
  [ -n "$(ctest_counts)" ] || return 0
  local skipped
  skipped=$(skipped_tests)
  if [ "$skipped" -eq 0 ]; then note PASS "no test skipped"
  else note FAIL "$skipped tests skipped (see $logs/test.log)"; fi
}

main "$@"
