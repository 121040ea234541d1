# Linux on 32-bit x86 (i386) with Debian's cross compiler (g++-i686-linux-gnu).
# Floating point goes through SSE2, not the x87 unit that is i386's default:
# the x87 computes in extended precision and rounds to double only when it
# stores, so a double operation would round twice, and the double-double
# steps and once-rounded literal arithmetic rest on every double operation
# rounding once. Every x86 processor since the Pentium 4 has SSE2.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(rechner_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# An x86-64 kernel runs i386 programs itself, with no emulator. The programs
# are static (RECHNER_STATIC); the test binaries are linked dynamically (a
# static GoogleTest draws in getaddrinfo, and the linker warns), and name the
# cross libraries' own loader and folder, so that they start without an i386
# system installed.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,--dynamic-linker=/usr/i686-linux-gnu/lib/ld-linux.so.2 -Wl,-rpath,/usr/i686-linux-gnu/lib")
