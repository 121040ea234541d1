# Linux on 64-bit ARM with Debian's cross compiler (g++-aarch64-linux-gnu).
# The programs are static (RECHNER_STATIC); the test binaries are linked
# dynamically, and qemu-aarch64 finds the target's shared libraries under -L.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(rechner_triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
