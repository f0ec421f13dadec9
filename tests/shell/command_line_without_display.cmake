# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program (PROGRAM) with an empty environment: no DISPLAY, no WAYLAND_DISPLAY, no
# QT_QPA_PLATFORM, no XDG_RUNTIME_DIR. CASE help and version answer on standard output with exit
# code 0 and nothing on standard error; CASE unknown is refused in one line on standard error
# with exit code 2 and nothing on standard output.
if(CASE STREQUAL "help")
    set(arguments --help)
    set(expect_code 0)
    set(expect_out "^Usage: quorvil \\[options\\]\n.*  -v, --version  [^\n]*\n$")
    set(expect_err "^$")
elseif(CASE STREQUAL "version")
    set(arguments --version)
    set(expect_code 0)
    set(expect_out "^Quorvil [0-9]+\\.[0-9]+\n$")
    set(expect_err "^$")
elseif(CASE STREQUAL "unknown")
    set(arguments --no-such-option)
    set(expect_code 2)
    set(expect_out "^$")
    set(expect_err "^quorvil: unknown option '--no-such-option'[^\n]*\n$")
else()
    message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()

execute_process(COMMAND env -i ${PROGRAM} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
set(failed "")
if(NOT code STREQUAL expect_code)
    string(APPEND failed "exit code ${code}, expected ${expect_code}\n")
endif()
if(NOT out MATCHES "${expect_out}")
    string(APPEND failed "standard output does not match ${expect_out}\n")
endif()
if(NOT err MATCHES "${expect_err}")
    string(APPEND failed "standard error does not match ${expect_err}\n")
endif()
if(failed)
    message(FATAL_ERROR "quorvil ${arguments}:\n${failed}--- standard output:\n${out}"
                        "--- standard error:\n${err}")
endif()
