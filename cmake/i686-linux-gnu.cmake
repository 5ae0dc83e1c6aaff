# Cross build for 32-bit x86 Linux (Debian's i386 port; Debian
# g++-i686-linux-gnu), run under qemu-i386-static (cmake/cross-linux.cmake).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake ...
set(CMAKE_SYSTEM_PROCESSOR i686)
set(LEDCALC_CROSS_TRIPLE i686-linux-gnu)
set(LEDCALC_CROSS_EMULATOR qemu-i386-static)
# 64-bit file offsets and inode numbers: the emulator passes on the build
# machine's 64-bit ones, which the 32-bit directory calls cannot hold.
set(CMAKE_C_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
set(CMAKE_CXX_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
