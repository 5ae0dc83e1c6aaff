# Cross build for 64-bit ARM Linux (Debian g++-aarch64-linux-gnu), run
# under qemu-aarch64-static (cmake/cross-linux.cmake).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake ...
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LEDCALC_CROSS_TRIPLE aarch64-linux-gnu)
set(LEDCALC_CROSS_EMULATOR qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
