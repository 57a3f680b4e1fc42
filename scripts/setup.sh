#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those
# missing: the one list of them, used by ./make.sh and by make alike.
set -euo pipefail

packages=(make cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-dev tmux
          libpng-dev zlib1g-dev  # PNG output and the kitty pictures; the font generator reads gzip
          console-setup-linux    # the console font of the built-in 8 x 8 glyphs
          libexpat1-dev          # the GraphML importer's XML parser
          graphviz python3-networkx python3-igraph  # the tools the exports are read by
          texlive-latex-base texlive-pictures       # pdflatex and TikZ, the TikZ export compiled
          librsvg2-bin           # rsvg-convert draws the SVG pictures in the tests
          man-db dpkg-dev file   # the manual page read back; the Debian package's dependencies
          strace e2fsprogs)      # file calls made to fail one by one; an ext2 disk (no fallocate)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# sudo drops the environment, so the setting that keeps apt from asking
# questions travels on the command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  # A minimal system may have no sudo: say what to do instead of failing
  # with "command not found".
  if ! command -v sudo >/dev/null; then
    echo "Not root and sudo is missing: as root, run apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo "${as_root[@]}")
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
