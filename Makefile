# The two commands a fresh Debian 12 machine needs:
#   make run   - installs what is missing, builds Aubade and starts it from its own folder
#   make test  - installs what is missing, builds and runs every test
# and a few more: make bench, make fuzz, make install PREFIX=/some/folder.

BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/aubade

.PHONY: all deps build run test test-sanitize bench fuzz install clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Started by hand from its own folder: an ordinary player.
run: build
	@cd $(BUILD) && ../scripts/with-desktop.sh ./aubade

test: build
	@bash scripts/run-tests.sh $(BUILD)

# The unit and logic tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan </dev/null

bench: build
	@bash scripts/install-deps.sh --bench
	@bash bench/run.sh $(BUILD)

# Each fuzzer for a while on a copy of its seed corpus (AUBADE_FUZZ_SECONDS, default 30).
fuzz: deps
	@bash scripts/run-robustness.sh build-fuzz

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)
	@echo "Installed into $(PREFIX)"

clean:
	@rm -rf $(BUILD) build-*
