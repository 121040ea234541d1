# Linux on 64-bit RISC-V with Debian's cross compiler (g++-riscv64-linux-gnu).
# No preset builds it: a cross build of one's own, for a board of that kind.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(rechner_triple riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
