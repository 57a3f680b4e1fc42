#!/bin/sh
# The front door for a machine that may lack even make: installs what the
# build and the tests need (only what is missing), then runs the make
# targets named, as in `./make.sh run` or `./make.sh test`.
set -e
cd "$(dirname "$0")"
# Set-up messages go to standard error, so that `./make.sh report` prints
# the report alone.
bash scripts/setup.sh >&2
exec make "$@"
