# WebAssembly for the browser page, with Debian's Emscripten. Its own
# toolchain file brings the compilers (emcc, em++); this one adds how every
# program of the page is linked.
set(RECHNER_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where Emscripten is installed")
include(${RECHNER_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# The optimiser that emcc starts at link time is a Node script that needs
# acorn, which Debian keeps in its own folder of Node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The page loads every byte of the programs: optimised for size, across
# files at link time, and without exception tables (the programs throw
# nothing; they allocate with new (std::nothrow)). CMake passes these flags
# to the link too, where emcc's own optimiser reads the level.
set(CMAKE_CXX_FLAGS_INIT "-flto -fno-exceptions")
set(CMAKE_C_FLAGS_INIT "-flto")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of a MinSizeRel build")
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of a MinSizeRel build")

# Each program is a bare WebAssembly file that imports the few WASI calls it
# makes (its arguments, its three streams, its exit) and defines its own
# memory: the page's loader (web/lauf/lauf.js) gives the same small set of
# functions to all four programs, so no per-program glue is needed, and each
# instance starts from fresh memory (web/CMakeLists.txt names the programs
# .wasm, so that emcc writes the WebAssembly alone). main's return and
# exit() flush the C library's buffers before the program ends, as on any
# platform.
string(JOIN " " CMAKE_EXE_LINKER_FLAGS_INIT
    -sSTANDALONE_WASM=1
    -sMALLOC=emmalloc
    -sTOTAL_STACK=1MB
    -sINITIAL_MEMORY=2MB
    -sALLOW_MEMORY_GROWTH=1)
