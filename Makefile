# The build's targets; those that build set up the Debian packages first. On a
# machine without make, ./make.sh installs it and then runs these targets.
.PHONY: setup build run report examples deb package-check test test-debug test-asan test-release bench fuzz fuzz-store fuzz-desktop fuzz-help fuzz-editor clean

EXAMPLE ?= examples/weighted.grf
FUZZ_SECONDS ?= 300

setup:
	@bash scripts/setup.sh

build/release/build.ninja:
	cmake --preset release >/dev/null

# Just the program (its resources come with it).
build: setup build/release/build.ninja
	cmake --build --preset release --target vorna

# The desktop, with an example graph open.
run: build
	./build/release/app/vorna $(EXAMPLE)

# The report of an example graph, alone on standard output (set-up and build
# messages go to standard error).
report:
	@bash scripts/setup.sh >&2
	@[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
	@cmake --build --preset release --target vorna >&2
	@./build/release/app/vorna --report --output=- --encoding=utf8 $(EXAMPLE)

# The sample graphs of examples/, written anew.
examples: setup build/release/build.ninja
	cmake --build --preset release --target make_examples
	./build/release/tools/make_examples/make_examples examples

# The Debian package of the release build: build/release/vorna_VERSION_ARCH.deb.
deb: build
	cd build/release && cpack --config CPackConfig.cmake

# The package installed with apt on a fresh Debian 12 root and run there
# (as root, a few minutes; not part of the test command).
package-check: deb
	bash scripts/package_check.sh build/release/vorna_*.deb

test: setup test-debug test-asan test-release

test-debug:
	cmake --preset debug >/dev/null
	cmake --build --preset debug
	ctest --preset debug

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

# The optimised build warns differently: build all of it and run the suite
# there too, so that `make run` and `make bench` keep building.
test-release: build/release/build.ninja
	cmake --build --preset release
	ctest --preset release

bench: setup build/release/build.ninja
	cmake --build --preset release
	./build/release/bench/vorna_bench
	bash bench/time_report.sh build/release/app/vorna

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	bash fuzz/run.sh build/fuzz/fuzz/fuzz_graph_file $(FUZZ_SECONDS)

# The same for the resource store a VORNA.TVR in the current directory holds.
fuzz-store: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	bash fuzz/run.sh build/fuzz/fuzz/fuzz_resource_store $(FUZZ_SECONDS) corpus-store

# The whole desktop fed any terminal input (keys, mouse, paste, resizes).
fuzz-desktop: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	bash fuzz/run.sh build/fuzz/fuzz/fuzz_desktop $(FUZZ_SECONDS) corpus-desktop

# The help file reader fed any bytes as VORNA.TVH.
fuzz-help: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	bash fuzz/run.sh build/fuzz/fuzz/fuzz_help_file $(FUZZ_SECONDS) corpus-help

# An importer fed any bytes: fuzz-import-dot, -graphml, -edges or -csv.
fuzz-import-%: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	bash fuzz/run.sh build/fuzz/fuzz/fuzz_import_$* $(FUZZ_SECONDS) corpus-$*

# The editor fed any keys on any graph file.
fuzz-editor: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	bash fuzz/run.sh build/fuzz/fuzz/fuzz_editor $(FUZZ_SECONDS) corpus-editor

clean:
	rm -rf build
