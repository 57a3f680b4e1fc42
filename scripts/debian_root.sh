# A fresh minimal Debian 12 root for the release checks, sourced by them:
# debootstrap minbase is run once and cached as a tarball, every check
# unpacks a clean copy of it, mounts what a chroot needs, and ends what ran
# in it. The caller sets `check` (a word that names its root and logs) and
# `title` (for the summary) before sourcing this, and `trap on_exit EXIT`
# after. Needs root.

cache=${VORNA_BARE_CACHE:-/var/tmp/vorna-bare-machine}
suite=bookworm
tarball=$cache/$suite-minbase.tar
root=$cache/$check-root
debs=$cache/debs
logs=$cache/$check-logs
socket=$check   # the host's tmux server that stands for the user's terminal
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
  echo "$title ($suite minbase, commit $(git -C "$repo" rev-parse --short HEAD), $SECONDS s):"
  printf '  %s\n' "${results[@]}"
  if [ "$failed" -eq 0 ] && [ ${#results[@]} -gt 0 ]; then
    echo "RESULT: PASS"
  else
    echo "RESULT: FAIL (logs in $logs, the root in $root)"
  fi
}

# A login as a new user has: no locale settings (minbase has no
# /etc/default/locale), no $USER, and the terminal type of a common emulator.
in_root() { chroot "$root" env -i HOME=/root TERM=xterm-256color PATH="$path" "$@"; }

mounts_under_root() { awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/self/mounts | sort -r; }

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

# A tmux pane of this machine (the user's terminal, outside the new
# machine) running a shell of the root in `directory`, its output logged.
start_pane() {
  local directory=$1
  pane -f /dev/null new-session -d -s run -x 80 -y 25 \
    "chroot '$root' env -i HOME=/root TERM=\"\$TERM\" PATH=$path sh -c 'cd $directory && exec sh'"
  pane pipe-pane -t run "cat >'$logs/run.log'"
}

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
# commands are typed into.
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

# Installs Debian packages in the root (names, or ./FILE.deb in its /tmp).
install_in_root() {
  in_root apt-get update -qq >>"$logs/apt.log" 2>&1 &&
    in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $*" \
      >>"$logs/apt.log" 2>&1
}

timed() {
  local start=$SECONDS
  "$@"
  local status=$?
  took=$((SECONDS - start))
  return $status
}

# Makes the folders, then a clean root from the cached tarball, mounted;
# false after noting what failed.
prepare_root() {
  mkdir -p "$cache" "$debs" "$logs"
  rm -f "$logs"/*
  need_host_tools
  if [ ! -f "$tarball" ]; then
    if timed cached_tarball; then note PASS "debootstrap minbase root made and cached ($took s)"
    else note FAIL "debootstrap (see $logs/debootstrap.log)"; return 1; fi
  fi
  if timed clean_root; then note PASS "clean minbase root unpacked from $tarball ($took s)"
  else note FAIL "unpacking $tarball"; return 1; fi
  mount_root
}
