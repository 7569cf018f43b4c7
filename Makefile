# The two commands of the quick start: `make run` and `make test`. Each installs what is
# missing, configures and builds first.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 120

.PHONY: all deps build game run test assets contact-sheet screenshots bench fuzz soak package clean

all: build

deps:
	@bash tools/install-deps.sh build test

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGUNOV_TESTS=ON -DLAGUNOV_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the build packages and the lagunov target. A new tree is set up
# without the tests; one that has them keeps them, unbuilt.
game:
	@bash tools/install-deps.sh build
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DLAGUNOV_TESTS=OFF -DLAGUNOV_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target lagunov

# Options go in ARGS, e.g. ARGS=--mute.
run: game
	cd assets && ../$(BUILD)/lagunov $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

assets:
	@bash tools/install-deps.sh build assets
	bash tools/render-assets.sh
	cd tools/art/buttons && ./check.py
	cd tools/art/answers && ./check.py
	cd tools/art/encyclopedia && ./check.py
	cd tools/art/board && ./check_path.py ../../../src/pictures/builtin/game-background.jpg ../../../src/pictures/builtin/start-background.jpg
	bash tools/sound/make-sounds.sh
	bash tools/sound/check-sounds.sh
	python3 tools/sound/voice/check.py

clean:
	rm -rf $(BUILD) build-tools

contact-sheet:
	@bash tools/install-deps.sh assets
	bash tools/contact-sheet.sh

# Screenshots for the README, from the real program in a private X server.
screenshots: build
	bash tools/screenshots.sh $(BUILD)

# The Debian package, written to $(BUILD)/lagunov_VERSION-RELEASE_ARCH.deb, from the game alone.
package: game
	cd $(BUILD) && cpack -G DEB

# The program against its floor program: start-up, chapter change, end screen, idle, memory;
# and the picture decoders. Release build of its own; prints one table at the end.
bench:
	@bash tools/install-deps.sh build bench
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAGUNOV_BENCH=ON -DLAGUNOV_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	python3 tools/bench-app.py build-bench

# A thousand random journeys and every damaged and hostile file under AddressSanitizer (with
# LeakSanitizer) and UBSan. The test program picks its own offscreen screen and silent sound.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SOAK_JOURNEYS ?= 1000
soak:
	@bash tools/install-deps.sh build test
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_C_FLAGS=-O1 -g $(SANITIZE)" \
	  "-DCMAKE_CXX_FLAGS=-O1 -g $(SANITIZE)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" >/dev/null
	@cmake --build build-asan -j $(JOBS) --target robustness_tests
	cd build-asan && LAGUNOV_SOURCE_DIR=$(CURDIR) \
	  LAGUNOV_JOURNEYS=$(SOAK_JOURNEYS) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/robustness/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  tests/robustness_tests

# The picture decoders under libFuzzer with ASan and UBSan, FUZZ_SECONDS each.
fuzz:
	@bash tools/install-deps.sh build fuzz
	bash fuzz/run.sh $(FUZZ_SECONDS)
