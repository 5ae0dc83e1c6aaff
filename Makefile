# Set-up, build, run and test on Debian 12. Every target first installs the
# Debian packages that are missing (needs root or sudo).

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_BENCH ?= build-bench
GENERATOR  := Ninja
JOBS       ?= $(shell nproc)

PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev \
            libbenchmark-dev qt6-base-dev libgl-dev fonts-liberation2 \
            xvfb xauth imagemagick xdotool valgrind libx11-dev python3

# What only the tests use: the desktop-file and metainfo validators, and the
# DejaVu fonts of the window test on a machine without Liberation Sans.
TEST_PACKAGES := desktop-file-utils appstream fonts-dejavu-core

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps deps-test configure build run test test-asan fuzz-smoke leak-check deb package-check clean

all: build

# Installs those of the Debian packages $(1) that are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

deps-test:
	$(call install_missing,$(TEST_PACKAGES))

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@./tools/run-window.sh $(BUILD)

test: build deps-test
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UBSan, in its own folder.
test-asan: deps deps-test
	cmake -S . -B $(BUILD_ASAN) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DLEDCALC_SANITIZE=ON -DLEDCALC_BUILD_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every libFuzzer target for about 30 s on its seed corpus (clang build).
FUZZ_SECONDS ?= 30
fuzz-smoke: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G $(GENERATOR) -DLEDCALC_FUZZ=ON \
	  -DLEDCALC_BUILD_APP=OFF -DLEDCALC_BUILD_BENCH=OFF -DLEDCALC_BUILD_TESTS=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	./fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# Starts the window under valgrind, closes it as a window manager would and
# fails on memory definitely lost (tools/valgrind.supp: toolkit allocations).
leak-check: deps
	cmake -S . -B $(BUILD_BENCH) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target ledcalc wm_close
	./tools/leak-check.sh $(BUILD_BENCH)

# The Debian package, build/ledcalc_<version>_<arch>.deb, made by CPack
# (cmake/package.cmake). dpkg-shlibdeps (dpkg-dev) works out its Depends.
DEB_PACKAGES := dpkg-dev file
deb: build
	$(call install_missing,$(DEB_PACKAGES))
	cd $(BUILD) && cpack -G DEB

# lintian, then installs the package with apt, validates its launcher and
# metainfo, starts the installed program under Xvfb, removes the package and
# checks that it left nothing behind (tools/package-check.sh; needs root).
PACKAGE_CHECK_PACKAGES := lintian desktop-file-utils appstream xvfb xauth xdotool x11-utils file
package-check: deb
	$(call install_missing,$(PACKAGE_CHECK_PACKAGES))
	./tools/package-check.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_BENCH)
