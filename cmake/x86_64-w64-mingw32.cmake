# Cross build for 64-bit Windows with MinGW-w64 (Debian
# g++-mingw-w64-x86-64-posix: the posix-threads variant, whose libstdc++ has
# std::thread and std::mutex), run under Wine (cmake/windows.cmake):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt for MinGW> -DQT_HOST_PATH=/usr ...
# The Qt is the one tools/windows-qt.sh makes, with the compilers and the
# target root of cmake/x86_64-w64-mingw32-qt.cmake; its tools (moc, rcc,
# uic) are the build machine's own Qt of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32-qt.cmake)

# Packages (the Qt) also from CMAKE_PREFIX_PATH, outside the target root.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
