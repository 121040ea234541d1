# Runs in cpack after the install into its staging folder: the directories
# that the install made carry the umask of whoever packs, and a package needs
# them 0755.
file(GLOB_RECURSE inhalt LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(pfad IN LISTS inhalt)
    if(IS_DIRECTORY "${pfad}")
        file(CHMOD "${pfad}" PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
