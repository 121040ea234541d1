# Linux on 32-bit ARM with hardware floating point (armhf, as a 32-bit
# Raspberry Pi OS), with Debian's cross compiler (g++-arm-linux-gnueabihf).
# The programs are static (RECHNER_STATIC); the test binaries are linked
# dynamically, and qemu-arm finds the target's shared libraries under -L.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(rechner_triple arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
