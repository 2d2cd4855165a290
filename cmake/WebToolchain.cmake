# The browser build: emscripten's own toolchain, pointed at the libraries scripts/web-deps.sh
# built (their prefix is MV_WEB_DEPS, a cache folder outside the checkout).
#   cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
#         -DMV_WEB_DEPS="$(scripts/web-deps.sh)"
# scripts/build-web.sh does all of it.
find_program(MV_EMCC emcc REQUIRED)
get_filename_component(mv_emcc_real "${MV_EMCC}" REALPATH)
if(EXISTS /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
  set(mv_emscripten_root /usr/share/emscripten)
else()
  get_filename_component(mv_emscripten_root "${mv_emcc_real}" DIRECTORY)
endif()
include("${mv_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

if(NOT MV_WEB_DEPS)
  set(MV_WEB_DEPS "$ENV{MV_WEB_DEPS}")
endif()
if(NOT MV_WEB_DEPS OR NOT EXISTS "${MV_WEB_DEPS}/include")
  message(FATAL_ERROR "The browser build needs its libraries: pass -DMV_WEB_DEPS=\"$(scripts/web-deps.sh)\"")
endif()
set(MV_WEB_DEPS "${MV_WEB_DEPS}" CACHE PATH "Prefix of the browser build's libraries")
# CMake's own test projects (try_compile) read this file again and need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MV_WEB_DEPS)
set(ENV{MV_WEB_DEPS} "${MV_WEB_DEPS}")
list(APPEND CMAKE_FIND_ROOT_PATH "${MV_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${MV_WEB_DEPS}")
# pkg-config answers from the prefix only, never from the host's libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${MV_WEB_DEPS}/lib/pkgconfig:${MV_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The headers of header-only libraries (GLM, CLI11, stb) come from the prefix too.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${MV_WEB_DEPS}/include")
set(CMAKE_C_FLAGS_INIT "-isystem ${MV_WEB_DEPS}/include")
# Node 20 refuses the flag Debian's toolchain gives its emulator; nothing of ours runs under it.
set(CMAKE_CROSSCOMPILING_EMULATOR "" CACHE FILEPATH "" FORCE)
# emcc's JavaScript passes need Debian's node modules.
if(NOT DEFINED ENV{NODE_PATH})
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()
