# Thin wrapper: every target does its own set-up, so a fresh clone needs only `make test` or `make run`.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Empty: the command's default database var/ondrel.fdb, created on first use.
DB    ?=
# More options of the command for `make run`, e.g. ARGS="--competencia 202402 --empresa 1".
ARGS  ?=
# Optimised without debug information: the build is what CI and `make run` wait for. For a
# debugger: make test BUILD_TYPE=RelWithDebInfo (or Debug).
BUILD_TYPE ?= Release

.PHONY: setup configure build build-cli test run bench clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B "$(BUILD)" -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build "$(BUILD)" -j $(JOBS)

# ctest counts a skipped test among the passed ones: the run ends by saying how many did not run
# and why, keeping ctest's exit code; it runs in a temporary folder of its own and leaves nothing
# behind (scripts/roda_testes.sh).
test: build
	@bash "$(CURDIR)/scripts/roda_testes.sh" "$(BUILD)" $(JOBS)

# Only what it runs: the command and its library, not the tests and benchmarks.
build-cli: configure
	@cmake --build "$(BUILD)" -j $(JOBS) --target ondrel_cli

run: build-cli
	@mkdir -p var
	@"$(BUILD)/ondrel" $(if $(DB),--database "$(DB)") $(ARGS)

bench: build
	@"$(BUILD)/bench/ondrel_bench"

clean:
	rm -rf "$(BUILD)"
