#!/usr/bin/env bash
# Release check, not run by CI: on a minimal Debian 12 root (debootstrap
# minbase, with git alone added) the README's two commands must take a new
# user from `git clone` to a running desktop and a passing test suite.
# Needs root and Debian's mirror; takes some minutes. The minbase root is
# cached as a tarball and the downloaded packages are kept, but every run
# unpacks a clean root. Usage: scripts/bare_machine_check.sh
set -euo pipefail

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
check=bare
title="Bare machine check"
. "$repo/scripts/debian_root.sh"

# The commands of the README's quick start, in its order, so that the check
# proves what the README tells a new user.
readme_commands() {
  git -C "$repo" show HEAD:README.md | sed -n '/^## Quick start/,/^## [^Q]/p' |
    sed -n 's/^    \([^#]*[^# ]\) *#.*/\1/p; s/^    \([^#]*[^# ]\) *$/\1/p'
}

# The committed HEAD goes in as a bundle; the clone is the user's.
clone_project() {
  git -C "$repo" bundle create "$root/tmp/vorna.bundle" HEAD >"$logs/clone.log" 2>&1 &&
    in_root git clone /tmp/vorna.bundle /root/vorna >>"$logs/clone.log" 2>&1
}

# The run command, typed into a shell of the root that runs in a tmux pane
# of this machine (the user's terminal, outside the new machine): it must
# install, build and show the desktop's About box and menu bar; Enter closes
# the box and Alt+X must end the program, and the command, with status 0.
check_run() {
  local command=$1
  start_pane /root/vorna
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

main() {
  [ "$(id -u)" -eq 0 ] || { echo "The check needs root (debootstrap, chroot, mounts)." >&2; exit 2; }
  mapfile -t commands < <(readme_commands)
  if [ ${#commands[@]} -ne 2 ]; then
    echo "README's quick start does not hold two commands: ${commands[*]}" >&2
    exit 2
  fi
  local run=${commands[0]} test=${commands[1]}
  [ -z "$(git -C "$repo" status --porcelain)" ] || say "note: uncommitted changes are not part of the check"
  trap on_exit EXIT
  trap 'exit 130' INT TERM HUP
  prepare_root || return

  say "apt-get install git"
  if timed install_in_root git; then note PASS "git installed alone ($took s)"
  else note FAIL "installing git (see $logs/apt.log)"; return; fi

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
