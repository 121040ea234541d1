# Linux on 32-bit x86 (i386) with Debian's cross compiler (g++-i686-linux-gnu).
# Floating point goes through SSE2, not the x87 unit that is i386's default:
# the x87 computes in extended precision and rounds to double only when it
# stores, so a double operation would round twice, and the double-double
# steps and once-rounded literal arithmetic rest on every double operation
# rounding once. Every x86 processor since the Pentium 4 has SSE2.
#
# The programs are static (RECHNER_STATIC); the test binaries are linked
# dynamically (see linux-cross.cmake). Both run under qemu-i386, like every
# foreign Linux build, never by the kernel itself: an x86-64 kernel built
# without IA-32 emulation refuses i386 programs, and nothing tells whether a
# machine's kernel has it.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(rechner_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/i686-linux-gnu)
