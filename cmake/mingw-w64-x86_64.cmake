# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (package
# g++-mingw-w64-x86-64-posix). Pass CMAKE_CROSSCOMPILING_EMULATOR as well to
# run the built tests under Wine, as scripts/test-windows.sh does.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KELVOR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELVOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVOR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVOR_MINGW}-windres)

# Headers and libraries from the Windows sysroot only; tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KELVOR_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
