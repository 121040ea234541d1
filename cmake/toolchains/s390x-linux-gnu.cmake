# Linux on IBM Z (s390x) with Debian's cross compiler (g++-s390x-linux-gnu):
# the big-endian machine among the platforms, so that nothing comes to
# depend on the byte order. The programs are static (RECHNER_STATIC); the
# test binaries are linked dynamically, and qemu-s390x finds the target's
# shared libraries under -L.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(rechner_triple s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
