# What the Linux cross toolchains share: Debian's cross g++ for the triple in
# rechner_triple, with the target's headers and libraries under
# /usr/<triple>. A toolchain file sets CMAKE_SYSTEM_PROCESSOR and
# rechner_triple, then includes this one.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${rechner_triple}-gcc)
set(CMAKE_CXX_COMPILER ${rechner_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${rechner_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test binaries are linked dynamically (a static GoogleTest draws in
# getaddrinfo, and the linker warns) and run under qemu-user, which finds the
# loader under -L /usr/<triple>. They name the folder of the cross
# libraries too: the loader would otherwise take the libraries that the host
# lists in its own cache, and an x86-64 host with 32-bit libraries installed
# (libc6-i386) hands an i386 test its own, newer libc, whose fork hangs under
# qemu beside the cross loader.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath,/usr/${rechner_triple}/lib")
