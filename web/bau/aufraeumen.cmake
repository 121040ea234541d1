# cmake -DORDNER=<folder> -DNAMEN=<file;file;...> -P aufraeumen.cmake
# Removes from the page's folder what an older build left there under a name
# the page no longer has (a script, a style sheet, a program's file), so that
# the folder, and what the package takes of it, is the page as built now.
# Only files of the page's own kinds are touched.
cmake_minimum_required(VERSION 3.25)
file(GLOB da RELATIVE ${ORDNER} ${ORDNER}/*.js ${ORDNER}/*.css ${ORDNER}/*.html ${ORDNER}/*.svg
     ${ORDNER}/*.wasm ${ORDNER}/*.deflate)
foreach(d ${da})
    if(NOT d IN_LIST NAMEN AND NOT IS_DIRECTORY ${ORDNER}/${d})
        message(STATUS "Seite: ${d} ist nicht mehr Teil der Seite, entfernt")
        file(REMOVE ${ORDNER}/${d})
    endif()
endforeach()
