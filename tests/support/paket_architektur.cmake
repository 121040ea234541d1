# A cross build for Linux configures on any processor, and its package
# names the Debian architecture of that processor; where Debian has no
# name for it, cpack refuses the package rather than label it with the
# build machine's. Configures only, with the host's compilers standing in
# for the cross ones: the processor is all the package reads.
#   cmake -DQUELLE=<source> -DZIEL=<scratch> -DC=<cc> -DCXX=<c++> -P paket_architektur.cmake
cmake_minimum_required(VERSION 3.25)
# processor=Debian architecture; none: refused.
set(faelle
    riscv64=riscv64
    ppc64le=ppc64el
    arm=armhf
    armv7l=armhf
    aarch64=arm64
    i686=i386
    s390x=s390x
    z80=)
set(fehler "")
foreach(fall IN LISTS faelle)
    string(REGEX REPLACE "=.*" "" prozessor "${fall}")
    string(REGEX REPLACE "^[^=]*=" "" soll "${fall}")
    set(bau ${ZIEL}/${prozessor})
    file(REMOVE_RECURSE ${bau})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${QUELLE} -B ${bau}
                -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=${prozessor}
                -DCMAKE_C_COMPILER=${C} -DCMAKE_CXX_COMPILER=${CXX}
                -DRECHNER_TESTS=OFF -DRECHNER_TOOLS=OFF
        RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
    if(NOT status EQUAL 0)
        string(APPEND fehler "${prozessor}: configure failed (${status}):\n${ausgabe}\n")
        continue()
    endif()
    unset(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    include(${bau}/CPackConfig.cmake)
    if(soll)
        if(NOT "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}" STREQUAL "${soll}")
            string(APPEND fehler "${prozessor}: architecture '${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}', not '${soll}'\n")
        endif()
    else()
        # Refused before anything is installed, so the build is not needed.
        execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB WORKING_DIRECTORY ${bau}
                        RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
        if(status EQUAL 0 OR NOT ausgabe MATCHES "no Debian architecture known for ${prozessor}")
            string(APPEND fehler "${prozessor}: cpack was not refused (status ${status}):\n${ausgabe}\n")
        endif()
        file(GLOB pakete ${bau}/*.deb)
        if(pakete)
            string(APPEND fehler "${prozessor}: cpack left ${pakete}\n")
        endif()
    endif()
    file(REMOVE_RECURSE ${bau})
endforeach()
if(fehler)
    message(FATAL_ERROR "${fehler}")
endif()
