# The win32 thread model: the posix one imports functions that Windows XP lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_CPU)
set(CMAKE_C_COMPILER ${VELMORA_CPU}-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER ${VELMORA_CPU}-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER ${VELMORA_CPU}-w64-mingw32-windres)
