# A thin front to the set-up script and CMake.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test bench clean package package-check

all: build

setup:
	scripts/setup.sh build

configure:
	cmake -S . -B $(BUILD)

build: setup configure
	cmake --build $(BUILD) -j $(JOBS) --target moveform xprobe

run: build
	scripts/run.sh $(BUILD)/app/moveform

test:
	scripts/setup.sh test
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) scripts/test-sanitized.sh

package: build
	cd $(BUILD) && cpack -G DEB

package-check:
	scripts/setup.sh package-check
	scripts/package-check.sh

bench:
	scripts/setup.sh test
	JOBS=$(JOBS) scripts/bench.sh

clean:
	rm -rf $(BUILD)
