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
