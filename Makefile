# The front door: `make run` builds and starts cifry, `make test` builds it and runs every test,
# `make web` builds the web page (build-web/cifry.html). They install what is missing from Debian's
# packages first.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
WEB_DIR ?= build-web
JOBS ?= $(shell nproc)

.PHONY: all deps configure build web run test test-sanitize package bench format screenshot clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The web page: one file holding the HTML, the CSS, the script and the core in WebAssembly.
web: deps
	web/build $(WEB_DIR)

# The page built beside the program is the one a lesson is saved into (Ctrl+Shift+E).
run: build web
	CIFRY_WEB_PAGE=$(CURDIR)/$(WEB_DIR)/cifry.html $(BUILD_DIR)/src/app/cifry

# Every test runs: a missing tool fails its test here instead of skipping it (`ctest -LE realwindow`
# leaves out the real-window tests on a machine without Xvfb).
test: build web
	# The benchmarks are built too, so a change that breaks them fails here, not at the next `make bench`.
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	CIFRY_REQUIRE_ALL_TESTS=1 CIFRY_WEB_PAGE=$(CURDIR)/$(WEB_DIR)/cifry.html \
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
test-sanitize: deps web
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIFRY_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	CIFRY_REQUIRE_ALL_TESTS=1 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# A Debian package with dependencies computed from the binary, in the build folder.
package: build web
	cd $(BUILD_DIR) && cpack -G DEB

bench: configure web
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	scripts/run-benchmarks $(BUILD_DIR) $(CURDIR)/$(WEB_DIR)/cifry.html

format: deps
	scripts/check-format --fix

screenshot: build
	scripts/screenshot $(BUILD_DIR)/src/app/cifry docs/window.png

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_DIR)
