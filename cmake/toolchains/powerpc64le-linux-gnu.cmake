# Linux on little-endian 64-bit POWER (Debian's ppc64el) with Debian's cross
# compiler (g++-powerpc64le-linux-gnu). No preset builds it: a cross build
# of one's own.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(rechner_triple powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
