# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build (BUILD) into a fresh folder, as cpack does, and checks the licence files that
# land there with CHECK (check_licence.py, run by PYTHON).
set(prefix "${BUILD}/installed-licence-test")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
    RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${code}")
endif()
execute_process(COMMAND "${PYTHON}" "${CHECK}" "${prefix}" "${SOURCE}" RESULT_VARIABLE code)
file(REMOVE_RECURSE "${prefix}")
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed licence files are not right")
endif()
