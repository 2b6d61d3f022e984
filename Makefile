# A thin front to the set-up script and CMake. Quiet by default: CMake's progress, warnings and
# errors only; VERBOSE=1 shows everything, every command included.
BUILD ?= build
PACKAGE_BUILD ?= build-package
WINDOWS_BUILD ?= build-windows
JOBS ?= $(shell nproc)

SHELL := /bin/bash
# The tests' and benchmarks' Python helpers import each other: no byte code left in the tree.
export PYTHONDONTWRITEBYTECODE := 1
.SHELLFLAGS := -o pipefail -c

ifeq ($(VERBOSE),1)
configure_flags :=
quiet_build :=
quiet_cpack :=
else
.SILENT:
MAKEFLAGS += --no-print-directory
configure_flags := --log-level=WARNING
# A line for each target that is already up to date tells nothing new.
quiet_build := | { grep --line-buffered -v -e '] Built target ' || true; }
quiet_cpack := >cpack.log 2>&1 || { cat cpack.log; exit 1; }
endif

.PHONY: help all setup configure build run windows run-windows windows-configure test bench clean package package-check

all: build

help:
	@echo "make run            build the program and open it (without a display: a screenshot from a private X server)"
	@echo "make build          build the program and the test tool in $(BUILD)/"
	@echo "make windows        cross-compile moveform.exe for Windows in $(WINDOWS_BUILD)/"
	@echo "make run-windows    build moveform.exe and open it under Wine (without a display: a screenshot)"
	@echo "make test           build everything and run every test, then again under the sanitizers and for Windows"
	@echo "make bench          measure the program against the same window written the usual Qt way"
	@echo "make package        build the Debian package in $(PACKAGE_BUILD)/, from a build without tests"
	@echo "make package-check  install that package into a fresh Debian 12 root and open it there (root, network)"
	@echo "make setup          install the Debian packages that building and running need"
	@echo "make clean          remove $(BUILD)/, $(WINDOWS_BUILD)/, $(PACKAGE_BUILD)/ and the test and bench trees"
	@echo "make help           this list; add VERBOSE=1 to any target to see every command"

setup:
	scripts/setup.sh build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(configure_flags)

configure: $(BUILD)/CMakeCache.txt

build: setup configure
	cmake --build $(BUILD) -j $(JOBS) --target moveform xprobe $(quiet_build)

run: build
	scripts/run.sh $(BUILD)/app/moveform

# The Windows tree's tests look at the screen with the Linux tree's X client. The toolchain file
# counts only when the tree is first configured; given again, CMake would warn that it goes unused.
windows-configure:
	scripts/setup.sh windows
	cmake -S . -B $(WINDOWS_BUILD) $(if $(wildcard $(WINDOWS_BUILD)/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake) \
	  -DMOVEFORM_XPROBE=$(abspath $(BUILD))/tools/xprobe $(configure_flags)

windows: windows-configure
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target moveform $(quiet_build)
	echo "windows: $(abspath $(WINDOWS_BUILD))/app/moveform.exe"

run-windows: windows configure
	cmake --build $(BUILD) -j $(JOBS) --target xprobe $(quiet_build)
	XPROBE=$(BUILD)/tools/xprobe SCREENSHOT=$(abspath $(WINDOWS_BUILD))/moveform-screenshot.png \
	  scripts/run.sh scripts/wine.sh $(WINDOWS_BUILD)/wine-prefix $(WINDOWS_BUILD)/app/moveform.exe

test:
	scripts/setup.sh test
	cmake -S . -B $(BUILD) $(configure_flags)
	cmake --build $(BUILD) -j $(JOBS) $(quiet_build)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) scripts/test-sanitized.sh
	$(MAKE) windows-configure
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) $(quiet_build)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# Built as the tree the tests and benchmarks measure (-O2); the package strips what is for debugging.
package: setup
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(configure_flags)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target moveform $(quiet_build)
	rm -f $(PACKAGE_BUILD)/moveform_*.deb
	cd $(PACKAGE_BUILD) && cpack -G DEB $(quiet_cpack)
	echo "package: $$(ls $(PACKAGE_BUILD)/moveform_*.deb)"

package-check:
	scripts/setup.sh package-check
	scripts/package-check.sh $(PACKAGE_BUILD)

bench:
	scripts/setup.sh test
	JOBS=$(JOBS) scripts/bench.sh

# With the trees the sanitized tests, the fuzzer and the benchmarks build.
clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(PACKAGE_BUILD) build-sanitize build-fuzz build-bench build-bench-windows
