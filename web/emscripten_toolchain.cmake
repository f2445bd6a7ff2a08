# Debian's emscripten with its prebuilt system libraries, but a cache of this build's own:
# the system cache is read-only and frozen, so the build's cache links to its libraries and
# keeps everything else (locks, generated files) inside the build folder.
set(OVRA_EMSCRIPTEN_ROOT "/usr/share/emscripten" CACHE PATH "Where emscripten is installed")

if(DEFINED ENV{EM_CACHE} AND NOT EXISTS "$ENV{EM_CACHE}/sysroot")
  file(MAKE_DIRECTORY "$ENV{EM_CACHE}")
  file(CREATE_LINK "${OVRA_EMSCRIPTEN_ROOT}/cache/sysroot" "$ENV{EM_CACHE}/sysroot" SYMBOLIC)
  file(COPY_FILE "${OVRA_EMSCRIPTEN_ROOT}/cache/sysroot_install.stamp"
       "$ENV{EM_CACHE}/sysroot_install.stamp")
endif()

include("${OVRA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
