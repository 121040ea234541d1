# The two set-up commands: `make run` and `make check`. Both configure and
# build first, so they work on a fresh clone; `make check` installs with
# apt-get what a fresh machine lacks for the other platforms and tools.
PROG ?= direktrech
PROGRAMME := $(shell cat programme.txt)

.PHONY: run check test test-asan test-valgrind fuzz-ci build build-asan bench package \
	package-check dist dist-check clean test-platforms test-clang-libcxx test-aarch64 test-i386 test-armhf \
	test-s390x test-windows web web-serve web-npm test-web bench-web

build:
	cmake --preset release
	cmake --build --preset release

build-asan:
	cmake --preset asan
	cmake --build --preset asan

# Starts one program (direktrech by default; make run PROG=funkrech). The
# build stays quiet unless it fails, so the dialogue is the first thing shown.
run:
	@case " $(PROGRAMME) " in *" $(PROG) "*) ;; \
	*) echo "make run: '$(PROG)' is not a program; choose one of: $(PROGRAMME)" >&2; exit 1;; esac
	@log=$$(mktemp); \
	if ! { cmake --preset release && cmake --build --preset release; } >"$$log" 2>&1; then \
		cat "$$log"; rm -f "$$log"; exit 1; fi; \
	rm -f "$$log"
	@build/release/$(PROG)/$(PROG)

# Every test on every platform, as CI runs it, with the time of each part.
check:
	tools/alles_pruefen.sh

# The native suite alone: the quick check while working.
test: build
	ctest --preset release

test-asan: build-asan
	ctest --preset asan

# The end-to-end tables with every program under valgrind (dynamic build).
test-valgrind:
	cmake --preset valgrind
	cmake --build --preset valgrind
	ctest --preset valgrind

# The libFuzzer targets (clang 14), each run FUZZ_SECONDS on a scratch copy
# of its seed corpus in fuzz/corpus/.
FUZZ_SECONDS ?= 60
fuzz-ci:
	tools/pakete.sh clang-14 libclang-rt-14-dev
	cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The other platforms: each installs the Debian packages it lacks, builds,
# runs its unit tests (through the emulator for a foreign machine) and then
# the end-to-end tables from a host build against its programs.
FREMDE := test-aarch64 test-i386 test-armhf test-s390x test-windows
test-platforms: test-clang-libcxx $(FREMDE)

test-clang-libcxx:
	tools/pakete.sh clang-14 libc++-14-dev libc++abi-14-dev googletest
	cmake --preset clang-libcxx
	cmake --build --preset clang-libcxx
	ctest --preset clang-libcxx

# A foreign platform: its build and unit tests under the emulator (qemu-user
# for every foreign Linux, i386 too; wine for Windows), then the end-to-end
# tables from a host build against its programs. wine's prefix
# (build/windows/wine) is made by the first program run through wine.sh.
test-aarch64: PAKETE := g++-aarch64-linux-gnu qemu-user googletest
test-i386: PAKETE := g++-i686-linux-gnu qemu-user googletest
test-armhf: PAKETE := g++-arm-linux-gnueabihf qemu-user googletest
test-s390x: PAKETE := g++-s390x-linux-gnu qemu-user googletest
test-windows: PAKETE := g++-mingw-w64-x86-64-posix wine64 googletest
$(FREMDE):
	tools/pakete.sh $(PAKETE)
	cmake --preset $(@:test-%=%)
	cmake --build --preset $(@:test-%=%)
	ctest --preset $(@:test-%=%)
	cmake --preset $(@:test-%=e2e-%)
	cmake --build --preset $(@:test-%=e2e-%)
	ctest --preset $(@:test-%=e2e-%)

bench: build
	tools/pakete.sh valgrind time
	bench/run.sh build/release

# The Debian package build/release/rechner_<version>_<arch>.deb, made by cpack
# from the release build and the page (make web); an older one is removed
# first.
package: build web
	rm -f build/release/rechner_*.deb
	cd build/release && cpack -G DEB

# Builds the package, runs lintian on it, and tries the unpacked programs and
# manual pages.
package-check:
	tools/paket_pruefen.sh

# Every file a user downloads, in build/dist: the Debian package for amd64,
# arm64 and armhf, the Windows programs as a zip, the page's zip and
# SHA256SUMS, the same bytes on every build of a commit.
dist:
	tools/dist_bauen.sh

# Makes them, then tries each where it runs: the packages' programs natively
# and under qemu-user, the .exe under wine, on the end-to-end tables.
dist-check: dist
	tools/dist_pruefen.sh

# The browser page in build/web: the four programs built with Emscripten
# beside the page's HTML, CSS and JavaScript (joined and minified by
# esbuild), and the same folder as build/rechner-seite-<version>.zip. Copy
# the folder to any static web server or open its index.html from disk;
# web-serve shows it on this machine (127.0.0.1 only).
web:
	tools/pakete.sh emscripten esbuild
	cmake --preset web
	cmake --build --preset web

PORT ?= 8080
web-serve: web
	node tools/seite_server.js build/web $(PORT)

# The test tools from the npm registry, as the lockfile pins them, in
# build/npm; Node finds them there through NODE_PATH.
web-npm:
	@command -v npm >/dev/null || tools/pakete.sh npm
	mkdir -p build/npm
	cp tests/web/package.json tests/web/package-lock.json build/npm/
	cd build/npm && npm ci --no-audit --no-fund --ignore-scripts

# The page in headless Chromium and Firefox ESR against the native programs
# of the release build; it also writes screenshots to build/web-test.
# poppler-utils reads the page's print back (pdfinfo, pdftotext).
test-web: web build web-npm
	tools/pakete.sh chromium firefox-esr poppler-utils libxml2-utils
	NODE_PATH=build/npm/node_modules node --test tests/web/

# The page's size, and in each engine the time a link takes in a fresh tab
# until its exit status shows, against an empty page.
bench-web: web web-npm
	tools/pakete.sh chromium firefox-esr
	NODE_PATH=build/npm/node_modules node bench/web.js

clean:
	rm -rf build
