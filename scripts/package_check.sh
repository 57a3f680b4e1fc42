#!/usr/bin/env bash
# Release check of the Debian package, not run by CI: on a minimal Debian 12
# root (debootstrap minbase, with man-db added as a desktop system has it)
# `apt install ./vorna_*.deb` must install the package and its dependencies,
# and the installed program must run: `vorna --version`, the report of an
# installed example, `man vorna`, and the desktop in a terminal (tmux)
# finding its resources and its help. Needs root and Debian's mirror; takes
# a minute or two once the minbase root is cached.
# Usage: scripts/package_check.sh PACKAGE.deb   (`make package-check`)
set -euo pipefail

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
check=package
title="Package check"
. "$repo/scripts/debian_root.sh"

install_package() {
  cp "$package" "$root/tmp/"
  install_in_root man-db "./$(basename "$package")"
}

check_version() { [ "$(in_root vorna --version)" = "vorna 1.0a" ]; }

check_report() {
  in_root vorna --report --output=- --encoding=utf8 /usr/share/doc/vorna/examples/complete.grf \
    >"$logs/report.txt" &&
    grep -q "Number of nodes: 26" "$logs/report.txt"
}

check_manual() {
  in_root env MANWIDTH=80 man --warnings vorna >"$logs/man.txt" 2>"$logs/man-warnings.txt" &&
    [ ! -s "$logs/man-warnings.txt" ] && grep -q "BATCH COMMANDS" "$logs/man.txt"
}

# The desktop started from an empty directory: the About box needs the
# resources at the end of the stripped program, F1 on the Report entry the
# help file in /usr/share/vorna; Alt+X must end it with status 0.
check_desktop() {
  start_pane /tmp
  pane send-keys -t run -l "vorna; echo RUN''-EXIT=\$?"
  pane send-keys -t run Enter
  local shown=0
  wait_for "About Vorna" 30 RUN-EXIT= || shown=1
  if [ "$shown" -eq 0 ]; then
    pane send-keys -t run Enter
    sleep 1
    pane send-keys -t run M-g
    sleep 1
    for _ in 1 2 3 4 5 6; do pane send-keys -t run Down; done
    pane send-keys -t run F1
    wait_for "Analyses the current graph and creates a report" 10 || shown=1
  fi
  screen >"$logs/desktop-screen.txt"
  [ "$shown" -eq 0 ] || return 1
  pane send-keys -t run Escape Escape Escape
  sleep 1
  pane send-keys -t run M-x
  wait_for "RUN-EXIT=0" 30
}

main() {
  [ "$(id -u)" -eq 0 ] || { echo "The check needs root (debootstrap, chroot, mounts)." >&2; exit 2; }
  [ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
  package=$(realpath "$1")
  trap on_exit EXIT
  trap 'exit 130' INT TERM HUP
  prepare_root || return

  say "apt install ./$(basename "$package")"
  if timed install_package; then note PASS "apt install ./$(basename "$package") with man-db ($took s)"
  else note FAIL "installing the package (see $logs/apt.log)"; return; fi

  if check_version; then note PASS "vorna --version"; else note FAIL "vorna --version"; fi
  if check_report; then note PASS "vorna --report of the installed complete.grf"
  else note FAIL "the report of the installed example (see $logs/report.txt)"; fi
  if check_manual; then note PASS "man vorna, without warnings"
  else note FAIL "man vorna (see $logs/man.txt and $logs/man-warnings.txt)"; fi
  if check_desktop; then note PASS "the desktop in tmux: resources, help on F1, Alt+X with status 0"
  else note FAIL "the desktop (see $logs/desktop-screen.txt and $logs/run.log)"; fi
}

main "$@"
