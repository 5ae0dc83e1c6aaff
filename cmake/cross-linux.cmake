# What the cross toolchain files share: a Linux target whose GNU compilers
# are named after LEDCALC_CROSS_TRIPLE, programs linked statically so they
# run under the emulator LEDCALC_CROSS_EMULATOR without the target's
# libraries (ctest runs them through it), and libraries and headers from the
# target's root only, so nothing of the build machine's (its GoogleTest, its
# MPFR) is linked by mistake.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${LEDCALC_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LEDCALC_CROSS_TRIPLE}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEDCALC_CROSS_EMULATOR})

set(CMAKE_FIND_ROOT_PATH /usr/${LEDCALC_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
