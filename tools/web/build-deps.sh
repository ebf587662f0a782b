#!/usr/bin/env bash
# Builds zlib, SDL2, FreeType and SDL2_ttf for the browser (emscripten, static libraries) from
# the Debian sources in SRC and installs them into PREFIX; a library already there is kept.
# The nlohmann-json headers are copied from the machine's package. No network is used.
#   tools/web/build-deps.sh SRC PREFIX
#
# The libraries are compiled file by file rather than through their own build systems: SDL2
# ships a configuration header for emscripten, and FreeType, SDL2_ttf and zlib need none, so
# the minutes their configure steps spend probing the compiler are saved. Each library's files
# are the ones its own build lists for this platform.
set -euo pipefail
src=$(cd "$1" && pwd)
prefix=$(mkdir -p "$2" && cd "$2" && pwd)
work=$prefix/../build
mkdir -p "$work" "$prefix/include" "$prefix/lib/cmake"
jobs=$(nproc)
# emcc is a Python program that takes longer to start than most of these files take to compile:
# the files go straight to its clang, with the flags emcc itself gives it (its --cflags), which
# makes the same objects.
export WEB_CC="$(em-config LLVM_ROOT)/clang" WEB_CFLAGS="$(emcc --cflags)"

one() { compgen -G "$src/$1" | head -1; }

# compile NAME FLAGS... -- FILES...: every file to an object of NAME's folder, all cores busy,
# then one static library libNAME.a.
compile() {
    local name=$1
    shift
    local flags=()
    while [ "$1" != "--" ]; do flags+=("$1"); shift; done
    shift
    local objects=$work/$name
    rm -rf "$objects"
    mkdir -p "$objects"
    # An object is named after its whole path: two folders may hold files of the same name.
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
        'objects=$0 file=$1; shift
         "$WEB_CC" $WEB_CFLAGS -O2 -w "$@" -c "$file" -o "$objects/$(echo "$file" | tr / _).o" 2>>"$objects.log" ||
             { echo "web: cannot compile $file (see $objects.log)" >&2; exit 255; }' \
        "$objects" {} "${flags[@]}"
    rm -f "$prefix/lib/lib$name.a"
    emar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
}

# package NAME TARGET INCLUDE-DIRS LIBRARIES DEPENDENCIES: a small CMake package file, so that
# the game's find_package finds the library as it finds Debian's on the desktop.
package() {
    local name=$1 target=$2 includes=$3 libraries=$4 depends=$5
    mkdir -p "$prefix/lib/cmake/$name"
    cat >"$prefix/lib/cmake/$name/${name}Config.cmake" <<CONFIG
get_filename_component(_prefix "\${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET $target)
  add_library($target STATIC IMPORTED)
  set_target_properties($target PROPERTIES
    IMPORTED_LOCATION "\${_prefix}/lib/$libraries"
    INTERFACE_INCLUDE_DIRECTORIES "$includes"
    INTERFACE_LINK_LIBRARIES "$depends")
endif()
CONFIG
}

if [ ! -f "$prefix/lib/libz.a" ]; then
    # Debian's zlib source leaves out files its CMake project names; the library's own
    # Makefile lists these. Its configuration header says for good that the platform has
    # unistd.h (the configure step would), so the library and every program that includes it
    # agree on the size of a file offset.
    echo "web: building zlib"
    zlib=$(one 'zlib-*/')
    copy=$work/zlib-source
    rm -rf "$copy"
    mkdir -p "$copy"
    cp "$zlib"/*.c "$zlib"/*.h "$copy/"
    { echo '#define Z_HAVE_UNISTD_H'; cat "$zlib/zconf.h.in"; } >"$copy/zconf.h"
    files=()
    for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
                inflate inftrees trees uncompr zutil; do
        files+=("$copy/$file.c")
    done
    compile z -- "${files[@]}"
    cp "$copy/zlib.h" "$copy/zconf.h" "$prefix/include/"
fi

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
    echo "web: building SDL2"
    sdl=$(one 'libsdl2-2*/')
    # The parts SDL_config_emscripten.h switches on: the emscripten drivers for video, audio,
    # input, power, files and locale, the OpenGL ES 2 and software renderers, no threads.
    folders=(. atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
             filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten
             joystick/virtual libm loadso/dlopen locale locale/emscripten misc misc/emscripten
             power power/emscripten render render/opengles2 render/software sensor sensor/dummy
             stdlib thread thread/generic timer timer/unix video video/emscripten video/dummy
             video/yuv2rgb)
    files=()
    for folder in "${folders[@]}"; do files+=("$sdl/src/$folder"/*.c); done
    compile SDL2 -I"$sdl/include" -- "${files[@]}"
    rm -rf "$prefix/include/SDL2"
    mkdir -p "$prefix/include/SDL2"
    cp "$sdl"/include/*.h "$prefix/include/SDL2/"
    package SDL2 SDL2::SDL2 "\${_prefix}/include/SDL2;\${_prefix}/include" libSDL2.a ""
fi

if [ ! -f "$prefix/lib/libfreetype.a" ]; then
    echo "web: building FreeType"
    freetype=$(one 'freetype-2*/')
    # FreeType's own list of sources (its CMake project's), with the plain system and debug
    # files; the modules are those its default module list names.
    modules=(autofit/autofit base/ftbase base/ftbbox base/ftbdf base/ftbitmap base/ftcid
             base/ftfstype base/ftgasp base/ftglyph base/ftgxval base/ftinit base/ftmm
             base/ftotval base/ftpatent base/ftpfr base/ftstroke base/ftsynth base/fttype1
             base/ftwinfnt bdf/bdf bzip2/ftbzip2 cache/ftcache cff/cff cid/type1cid gzip/ftgzip
             lzw/ftlzw pcf/pcf pfr/pfr psaux/psaux pshinter/pshinter psnames/psnames
             raster/raster sdf/sdf sfnt/sfnt smooth/smooth svg/svg truetype/truetype
             type1/type1 type42/type42 winfonts/winfnt base/ftsystem base/ftdebug)
    files=()
    for module in "${modules[@]}"; do files+=("$freetype/src/$module.c"); done
    # Compressed fonts are read with the zlib above: the game links it anyway, and FreeType's
    # own copy of it would clash with it.
    compile freetype -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I"$freetype/include" \
        -I"$prefix/include" -- "${files[@]}"
    rm -rf "$prefix/include/freetype2"
    mkdir -p "$prefix/include/freetype2"
    cp -r "$freetype/include/freetype" "$freetype/include/ft2build.h" "$prefix/include/freetype2/"
fi

if [ ! -f "$prefix/lib/libSDL2_ttf.a" ]; then
    echo "web: building SDL2_ttf"
    ttf=$(one 'libsdl2-ttf-2*/')
    compile SDL2_ttf -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -- "$ttf/SDL_ttf.c"
    cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"
    package SDL2_ttf SDL2_ttf::SDL2_ttf "\${_prefix}/include/SDL2" libSDL2_ttf.a \
        "SDL2::SDL2;\${_prefix}/lib/libfreetype.a;\${_prefix}/lib/libz.a"
fi

if [ ! -f "$prefix/include/nlohmann/json.hpp" ]; then
    # Header-only: the same headers the native build uses, with a package file of their own
    # so that no folder of the machine's own headers enters the browser build.
    mkdir -p "$prefix/lib/cmake/nlohmann_json"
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
