#!/usr/bin/env bash
# Builds zlib, SDL2, FreeType and SDL2_ttf for the browser (emscripten, static libraries) from
# the Debian sources in SRC and installs them into PREFIX; a library already there is kept.
# The nlohmann-json headers are copied from the machine's package. No network is used.
#   tools/web/build-deps.sh SRC PREFIX
set -euo pipefail
src=$(cd "$1" && pwd)
prefix=$(mkdir -p "$2" && cd "$2" && pwd)
work=$prefix/../build
mkdir -p "$work"
jobs=$(nproc)

configure_and_install() {  # name source-folder cmake-options...
    local name=$1 source=$2
    shift 2
    emcmake cmake -S "$source" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$work/$name.configure.log"
    cmake --build "$work/$name" -j"$jobs" >"$work/$name.build.log"
    cmake --install "$work/$name" >"$work/$name.install.log"
}

one() { compgen -G "$src/$1" | head -1; }

if [ ! -f "$prefix/lib/libz.a" ]; then
    # Debian's zlib source leaves out files its CMake project names: the library is small
    # enough to compile directly.
    echo "web: building zlib"
    zlib=$(one 'zlib-*/')
    mkdir -p "$work/zlib" "$prefix/include" "$prefix/lib"
    [ -f "$zlib/zconf.h" ] || cp "$zlib/zconf.h.in" "$work/zlib/zconf.h"
    for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
                inflate inftrees trees uncompr zutil; do
        emcc -O2 -DHAVE_UNISTD_H -I"$work/zlib" -c "$zlib/$file.c" -o "$work/zlib/$file.o"
    done
    emar rcs "$prefix/lib/libz.a" "$work"/zlib/*.o
    cp "$zlib/zlib.h" "$(ls "$zlib/zconf.h" "$work/zlib/zconf.h" 2>/dev/null | head -1)" \
        "$prefix/include/"
fi
if [ ! -f "$prefix/lib/libSDL2.a" ]; then
    echo "web: building SDL2"
    configure_and_install sdl2 "$(one 'libsdl2-2*/')" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
        -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_THREADS=OFF
fi
if [ ! -f "$prefix/lib/libfreetype.a" ]; then
    echo "web: building FreeType"
    configure_and_install freetype "$(one 'freetype-2*/')" -DBUILD_SHARED_LIBS=OFF \
        -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
fi
if [ ! -f "$prefix/lib/libSDL2_ttf.a" ]; then
    echo "web: building SDL2_ttf"
    configure_and_install sdl2_ttf "$(one 'libsdl2-ttf-2*/')" -DBUILD_SHARED_LIBS=OFF \
        -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
fi
if [ ! -f "$prefix/include/nlohmann/json.hpp" ]; then
    # Header-only: the same headers the native build uses, with a package file of their own
    # so that no folder of the machine's own headers enters the browser build.
    mkdir -p "$prefix/include" "$prefix/lib/cmake/nlohmann_json"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<CONFIG
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "\${CMAKE_CURRENT_LIST_DIR}/../../../include")
endif()
CONFIG
    version=$(sed -n 's/.*set(PACKAGE_VERSION "\(.*\)").*/\1/p' \
        /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
    cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake" <<CONFIG
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION_MAJOR EQUAL 3)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CONFIG
fi
