# Set-up, build, run and test on Debian 12. Every target first installs the
# Debian packages that are missing (needs root or sudo).

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_BENCH ?= build-bench
BUILD_PORTABLE ?= build-portable
BUILD_NO_INT128 ?= build-no-int128
BUILD_AARCH64 ?= build-aarch64
BUILD_AARCH64_CONTRACT ?= build-aarch64-contract
BUILD_I386 ?= build-i386
BUILD_WINDOWS ?= build-windows
BUILD_WINDOWS_SOFT ?= build-windows-soft
GENERATOR  := Ninja
JOBS       ?= $(shell nproc)

# What building and running needs (`make run` shows the window under Xvfb
# and saves a screenshot where there is no display); the window's faces are
# made at build time from fonts-liberation2 with fontTools. ledcalc-cli
# parses its command line with CLI11 and writes JSON with nlohmann-json;
# dpkg-buildflags (dpkg-dev) gives the package's hardening flags, with which
# build/ is compiled.
PACKAGES := cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev \
            qt6-base-dev libgl-dev libx11-dev fonts-liberation2 python3-fonttools \
            xvfb xauth imagemagick libcli11-dev nlohmann-json3-dev dpkg-dev libboost-dev
# What only the tests use: the desktop-file and metainfo validators, the
# DejaVu fonts of the window test on a machine without Liberation Sans,
# MPFR, the reference of the soft working precision's differential test,
# clang-format for the format check, the locale data the locale test makes
# its two-byte decimal point from, zsh and fish for the completion test, and
# for the tests that drive the real program under Xvfb: Python 3, openbox, xdotool and the X utilities, and
# for reading it as a screen reader does, a D-Bus session, the AT-SPI bus
# and pyatspi.
TEST_PACKAGES := desktop-file-utils appstream fonts-dejavu-core libmpfr-dev clang-format locales zsh fish \
                 python3 openbox xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi
# The core-only jobs: the core and its tests (MPFR, clang-format and the
# locale data among them) and ledcalc-cli, no window, no benchmarks.
CORE_PACKAGES := cmake ninja-build g++ googletest libgtest-dev libmpfr-dev clang-format libcli11-dev nlohmann-json3-dev \
                 libboost-dev locales
CROSS_PACKAGES := cmake ninja-build googletest g++-aarch64-linux-gnu qemu-user-static libcli11-dev nlohmann-json3-dev \
                  libboost-dev
# g++-i686-linux-gnu and not g++-multilib, which cannot be installed beside
# the aarch64 cross compiler.
I386_PACKAGES := cmake ninja-build googletest g++-i686-linux-gnu qemu-user-static libcli11-dev nlohmann-json3-dev \
                 libboost-dev
CORE_ONLY := -DLEDCALC_BUILD_APP=OFF -DLEDCALC_BUILD_BENCH=OFF

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps deps-test configure build run test test-asan test-portable test-no-int128 \
        test-aarch64 test-aarch64-contract test-i386 windows test-windows fuzz-smoke leak-check deb package-check clean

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

deps-test: deps
	$(call install_missing,$(TEST_PACKAGES))

# build/ is what the package is made from, so it is compiled with Debian's
# hardening flags; the tests run on those very programs.
$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEDCALC_DEBIAN_BUILDFLAGS=ON

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@./tools/run-window.sh $(BUILD)

# Configured again after the test packages, so that a folder first set up
# by `make run` finds MPFR.
test: deps-test build
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Builds the core and its tests alone in the folder $(1) with the CMake
# options $(2), and runs them.
define core_test
	cmake -S . -B $(1) -G $(GENERATOR) $(CORE_ONLY) $(2)
	cmake --build $(1) -j $(JOBS)
	cd $(1) && ctest --output-on-failure -j $(JOBS)
endef
CROSS_GTEST := -DLEDCALC_GTEST_SOURCE_DIR=/usr/src/googletest

# The core's tests with the soft working precision on this x86 machine,
# with and without the compiler's 128-bit integers; on aarch64; and with
# the x87 unit on 32-bit x86 (Debian's i386 port), whose doubles must round
# as they do on x86-64. The cross builds are statically linked and run
# under qemu.
test-portable:
	$(call install_missing,$(CORE_PACKAGES))
	$(call core_test,$(BUILD_PORTABLE),-DLEDCALC_PORTABLE_EXTENDED=ON)

test-no-int128:
	$(call install_missing,$(CORE_PACKAGES))
	$(call core_test,$(BUILD_NO_INT128),-DLEDCALC_PORTABLE_EXTENDED=ON -DLEDCALC_NO_INT128=ON)

test-aarch64:
	$(call install_missing,$(CROSS_PACKAGES))
	$(call core_test,$(BUILD_AARCH64),-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake $(CROSS_GTEST))

# The same on aarch64, compiled as a build that takes the core without our
# flags would compile it: GCC's default there, which fuses a - b * c into
# one multiply-add. Every text must come out as in the other builds.
test-aarch64-contract:
	$(call install_missing,$(CROSS_PACKAGES))
	$(call core_test,$(BUILD_AARCH64_CONTRACT),-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake $(CROSS_GTEST) -DLEDCALC_FP_CONTRACT=fast)

test-i386:
	$(call install_missing,$(I386_PACKAGES))
	$(call core_test,$(BUILD_I386),-DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake $(CROSS_GTEST))

# Windows (x64), cross-built with MinGW-w64 against a Qt for it that
# tools/windows-qt.sh provides (the prebuilt copy in ../shared/windows/ when
# its checksum is the recorded one, else built from Debian's qt6-base
# source), packed as a zip and an NSIS installer (tools/windows-package.sh)
# in $(BUILD_WINDOWS)/packages/. The build machine's Qt gives the tools (moc,
# rcc, uic) and must be the same version.
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64-posix googletest qt6-base-dev qt6-base-dev-tools \
                    fonts-liberation2 python3-fonttools libcli11-dev nlohmann-json3-dev libboost-dev nsis zip
WINDOWS_CMAKE = -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DQT_HOST_PATH=/usr \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake $(CROSS_GTEST) -DCMAKE_BUILD_TYPE=Release \
                -DLEDCALC_BUILD_BENCH=OFF
windows:
	$(call install_missing,$(WINDOWS_PACKAGES))
	qt=$$(tools/windows-qt.sh) && \
	  cmake -S . -B $(BUILD_WINDOWS) -G $(GENERATOR) $(WINDOWS_CMAKE) -DCMAKE_PREFIX_PATH=$$qt && \
	  cmake --build $(BUILD_WINDOWS) -j $(JOBS) && \
	  tools/windows-package.sh $(BUILD_WINDOWS) $$qt

# The Windows build under Wine (wine64, headless, a Wine prefix of the build
# folder's own): every test of the build, the window tests on the offscreen
# platform; the core's tests again with the soft working precision and
# without 128-bit integers (as an MSVC build has them); ledcalc-cli.exe's
# JSON byte for byte against this machine's build; then the installer:
# silent install, the installed program started on Xvfb with Qt's Windows
# platform, the typical inputs typed, its result read, closed, uninstalled.
WINDOWS_TEST_PACKAGES := wine wine64 xvfb xauth xdotool xclip imagemagick
test-windows: windows build
	$(call install_missing,$(WINDOWS_TEST_PACKAGES))
	tools/windows-test.sh $(BUILD_WINDOWS) $(BUILD_WINDOWS_SOFT) $(BUILD) "$(WINDOWS_CMAKE)"

# The whole test suite under AddressSanitizer and UBSan, in its own folder.
test-asan: deps-test
	cmake -S . -B $(BUILD_ASAN) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DLEDCALC_SANITIZE=ON -DLEDCALC_BUILD_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every libFuzzer target for about 30 s on its seed corpus (clang build).
FUZZ_SECONDS ?= 30
FUZZ_PACKAGES := clang libclang-rt-14-dev
fuzz-smoke: deps
	$(call install_missing,$(FUZZ_PACKAGES))
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G $(GENERATOR) -DLEDCALC_FUZZ=ON \
	  -DLEDCALC_BUILD_APP=OFF -DLEDCALC_BUILD_BENCH=OFF -DLEDCALC_BUILD_TESTS=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	./fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# Starts the window under valgrind, closes it as a window manager would and
# fails on memory definitely, indirectly or possibly lost (tools/valgrind.supp:
# toolkit allocations).
LEAK_PACKAGES := valgrind xdotool
leak-check: deps
	$(call install_missing,$(LEAK_PACKAGES))
	cmake -S . -B $(BUILD_BENCH) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target ledcalc wm_close
	./tools/leak-check.sh $(BUILD_BENCH)

# The Debian package, build/ledcalc_<version>_<arch>.deb, made by CPack
# (cmake/package.cmake) with both programs. dpkg-shlibdeps (dpkg-dev) works
# out its Depends. A build/ first set up without the hardening flags gets
# them here.
DEB_PACKAGES := dpkg-dev file
deb: build
	$(call install_missing,$(DEB_PACKAGES))
	cmake -S . -B $(BUILD) -DLEDCALC_DEBIAN_BUILDFLAGS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

# lintian, then installs the package with apt, validates its launcher and
# metainfo, starts the installed program under Xvfb, removes the package and
# checks that it left nothing behind (tools/package-check.sh; needs root).
PACKAGE_CHECK_PACKAGES := lintian desktop-file-utils appstream xvfb xauth xdotool x11-utils file
package-check: deb
	$(call install_missing,$(PACKAGE_CHECK_PACKAGES))
	./tools/package-check.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_BENCH) $(BUILD_PORTABLE) $(BUILD_NO_INT128) $(BUILD_AARCH64) $(BUILD_AARCH64_CONTRACT) $(BUILD_I386)
