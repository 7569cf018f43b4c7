# The two commands of the quick start: `make run` and `make test`. Each installs what is
# missing, configures and builds first.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 120

.PHONY: all deps build run test assets contact-sheet bench fuzz soak package clean

all: build

deps:
	@bash tools/install-deps.sh build test

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGUNOV_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd assets && ../$(BUILD)/lagunov

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

assets:
	@bash tools/install-deps.sh build assets
	bash tools/render-assets.sh
	bash tools/sound/make-sounds.sh

clean:
	rm -rf $(BUILD) build-tools

contact-sheet:
	@bash tools/install-deps.sh assets
	bash tools/contact-sheet.sh

.PHONY: screenshots
# Screenshots for the README, from the real program in a private X server.
screenshots: build
	bash tools/screenshots.sh $(BUILD)

# The Debian package, written to $(BUILD)/lagunov_VERSION_ARCH.deb.
package: build
	cd $(BUILD) && cpack -G DEB
