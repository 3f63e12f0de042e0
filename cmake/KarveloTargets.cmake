# SPDX-License-Identifier: MIT
# One place for the warning flags and for registering test executables.

function(karvelo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# karvelo_test(NAME name SOURCES ... LIBS ... [QT] [ARGS ...] [LABELS ...])
# QT marks a Qt Test executable: moc runs over its sources, and it runs
# in-process on the offscreen platform. ARGS go on its command line.
function(karvelo_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS;ARGS;LABELS" ${ARGN})
  if(T_QT)
    qt_add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE karvelo_test_support ${T_LIBS})
    # QTEST_MAIN compiles in the folder where QFINDTESTDATA looks last, the
    # test's build folder unless told. No test uses QFINDTESTDATA, and CTest
    # runs each test in that folder anyway: "." names it without the path of
    # the clone, so that clones in other folders share the objects in ccache.
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON QT_TESTCASE_BUILDDIR .)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  endif()
  karvelo_warnings(${T_NAME})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS})
  set(env "")
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300
                       ENVIRONMENT "${env}")
endfunction()

# karvelo_offscreen_platform(VAR WIDTH HEIGHT): sets VAR to a QT_QPA_PLATFORM
# value for Qt's offscreen platform with one screen of WIDTH x HEIGHT pixels
# at 96 dpi, as the virtual X display of the end-to-end scripts has
# (scripts/xsession.sh), rather than the platform's own 800 x 600: a window
# that sizes itself to the screen opens there as it opens on that display.
# The screen's description is written into the build folder.
function(karvelo_offscreen_platform var width height)
  set(file ${CMAKE_BINARY_DIR}/offscreen-${width}x${height}.json)
  file(CONFIGURE OUTPUT ${file} CONTENT
       "{ \"screens\": [ { \"name\": \"offscreen\", \"x\": 0, \"y\": 0, \"width\": @width@, \"height\": @height@, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n"
       @ONLY)
  set(${var} "offscreen:configfile=${file}" PARENT_SCOPE)
endfunction()
