# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The tests of the real program on Linux: on a private X server, on a headless Wayland
# compositor and without any display; the packages and the sources' checks. Included in
# the tests' folder by the Linux build (cmake/platform/linux.cmake), with the tests'
# helper functions and on_x_server, the command that runs a test on a private X server.

# What a screen reader finds: an X server and a session with the accessibility bus.
set(on_accessibility_bus ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_bus.sh)
zielfeld_test(tst_accessibility system 60 WRAPPER ${on_accessibility_bus})
zielfeld_script_test(accessibility_game system 60
    ${on_accessibility_bus} --late /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_game.py $<TARGET_FILE:zielfeld>)
zielfeld_script_test(program_exit system 60
    ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/program_exit.sh $<TARGET_FILE:zielfeld> ${PROJECT_SOURCE_DIR}/src/eventhandler.xml)
zielfeld_script_test(missing_fonts system 60
    ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/missing_fonts.sh $<TARGET_FILE:zielfeld>)
zielfeld_script_test(small_screens system 60
    bash ${CMAKE_CURRENT_SOURCE_DIR}/small_screens.sh $<TARGET_FILE:zielfeld>)
zielfeld_script_test(no_display system 60 bash ${CMAKE_CURRENT_SOURCE_DIR}/no_display.sh $<TARGET_FILE:zielfeld>)
zielfeld_script_test(program_options system 60
    bash ${CMAKE_CURRENT_SOURCE_DIR}/program_options.sh $<TARGET_FILE:zielfeld> ${PROJECT_VERSION})
zielfeld_script_test(wayland system 60
    bash ${CMAKE_CURRENT_SOURCE_DIR}/wayland.sh $<TARGET_FILE:zielfeld> ${ZIELFELD_APP_ID})
zielfeld_script_test(licensing system 60 bash ${CMAKE_CURRENT_SOURCE_DIR}/licensing.sh ${PROJECT_SOURCE_DIR})
zielfeld_script_test(rooms system 60 python3 ${CMAKE_CURRENT_SOURCE_DIR}/rooms.py ${PROJECT_SOURCE_DIR})
if(ZIELFELD_PACKAGING)
    zielfeld_script_test(package slow 300
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/package.sh ${PROJECT_BINARY_DIR} ${ZIELFELD_APP_ID})
    zielfeld_script_test(reproducible slow 900
        bash ${CMAKE_CURRENT_SOURCE_DIR}/reproducible.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_BUILD_TYPE})
endif()
zielfeld_script_test(lint slow 1500 bash ${PROJECT_SOURCE_DIR}/scripts/lint.sh ${PROJECT_BINARY_DIR})
# A cross build that fails stops the tests of what it builds.
zielfeld_script_test(failed_builds windows 900 bash ${CMAKE_CURRENT_SOURCE_DIR}/failed_builds.sh ${PROJECT_SOURCE_DIR})
set_property(TEST failed_builds APPEND PROPERTY LABELS web)
# After the cross builds, whose own files it checks with their compile commands where
# these tests made them (tests/windows/, tests/web/).
set_tests_properties(lint PROPERTIES DEPENDS "windows_build;web_build;web_faults")
