# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64-posix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PROGNOZ_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PROGNOZ_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PROGNOZ_MINGW_PREFIX}-g++-posix)
# The compiler's "-posix" suffix hides the binutils prefix from CMake.
set(CMAKE_AR ${PROGNOZ_MINGW_PREFIX}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${PROGNOZ_MINGW_PREFIX}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${PROGNOZ_MINGW_PREFIX}-strip CACHE FILEPATH "")
# The resources: the programs' manifests and version information.
set(CMAKE_RC_COMPILER ${PROGNOZ_MINGW_PREFIX}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${PROGNOZ_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets CMake run the built programs (try_run, tests) under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
