# Read by cpack before it packs, for a cross build whose processor has no
# Debian architecture (CPACK_RECHNER_PROZESSOR): dpkg would name the build
# machine's instead.
if(CPACK_GENERATOR STREQUAL "DEB")
    message(FATAL_ERROR "no Debian architecture known for ${CPACK_RECHNER_PROZESSOR}")
endif()
