# Thin wrapper: every target does its own set-up, so a fresh clone needs only `make test` or `make run`.
BUILD ?= build
JOBS  ?= $(shell nproc)
DB    ?= var/ondrel.fdb

.PHONY: setup configure build test run bench clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@mkdir -p var
	@$(BUILD)/ondrel --database $(DB)

bench: build
	@$(BUILD)/bench/ondrel_bench

clean:
	rm -rf $(BUILD)
