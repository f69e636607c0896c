# The two commands a fresh Debian 12 machine needs:
#   make run   - installs what is missing, builds Aubade and starts it from its own folder
#   make test  - installs what is missing, builds and runs every test
# and a few more: make tidy, make bench, make fuzz, make test-sanitize,
# make test-tsan, make install [PREFIX=/some/folder],
# make uninstall [PREFIX=/some/folder] [PURGE=1], make deb.

BUILD ?= build
JOBS ?= $(shell nproc)
# The install folder is the user's own: list.txt lives beside the program.
ifeq ($(origin PREFIX),undefined)
PREFIX := $(HOME)/.local/lib/aubade
endif

# A value as one shell word, whatever it holds: in single quotes, each ' as '\''.
# $(value ...) keeps a $ in a folder name from being read as a make variable.
shell_word = '$(subst ','\'',$(1))'
prefix_word = $(call shell_word,$(value PREFIX))
build_word = $(call shell_word,$(value BUILD))

.PHONY: all deps configure build program run test tidy test-sanitize test-tsan bench fuzz install uninstall deb clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(build_word) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAUBADE_WERROR=ON >/dev/null

build: configure
	@cmake --build $(build_word) -j $(JOBS)

# Only the program, its watcher and its tune, not the test programs.
program: configure
	@cmake --build $(build_word) -j $(JOBS) --target aubade aubade-watch

# Started by hand from its own folder: an ordinary player.
run: program
	@cd $(build_word) && $(call shell_word,$(CURDIR))/scripts/with-desktop.sh ./aubade

test: build
	@bash scripts/run-tests.sh $(BUILD)

# clang-tidy over every file under src/, as make test runs it.
tidy: build
	@bash scripts/run-tidy.sh $(build_word)

# The unit and logic tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan </dev/null

# The engine tests again, built with ThreadSanitizer: GStreamer's streaming
# threads and the news they post to the GUI thread. Not part of make test
# (see tests/README.md); it needs a display and a sound server of its own.
test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan
	@scripts/with-desktop.sh --sound ctest --preset tsan </dev/null

bench: build
	@bash scripts/install-deps.sh --bench
	@bash bench/run.sh $(BUILD)

# Each fuzzer for a while on a copy of its seed corpus (AUBADE_FUZZ_SECONDS, default 30).
fuzz: deps
	@bash scripts/run-robustness.sh build-fuzz

# Per user: the program, its tune and later list.txt in PREFIX; the menu entry,
# icon and metadata under $XDG_DATA_HOME (default ~/.local/share).
install: program
	@bash scripts/install.sh $(build_word) $(prefix_word)

# Removes what install put, and the log-on entry of Auto Start; list.txt stays
# unless PURGE=1.
uninstall:
	@bash scripts/uninstall.sh $(prefix_word) $(if $(PURGE),--purge)

# The Debian package, dist/aubade_<version>_<arch>.deb, built by Debian's own
# tools from debian/ (in a copy of the tree under build-deb/) and checked by
# lintian. It installs system-wide: each user's list.txt lives in their
# ~/.config/aubade.
deb:
	@bash scripts/install-deps.sh --deb
	@bash scripts/build-deb.sh build-deb dist $(JOBS)

clean:
	@rm -rf $(BUILD) build-* dist
