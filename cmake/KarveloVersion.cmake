# SPDX-License-Identifier: MIT
# The version is project()'s. The files below spell it because their formats
# want it written out; configuring fails, naming each file that gives another
# version, so that a release changes them together. Everything else takes
# PROJECT_VERSION. The window captions "Karvelo V.1.0.1" and "About Karvelo
# V.1.0.1" are fixed texts that no release changes: the files that spell
# them are checked against karvelo_caption_version instead.
# Each file is a configure dependency: editing one checks it again.

set(karvelo_caption_version 1.0.1)

# karvelo_version_in(FILE PATTERN [NEWEST] [VERSION V]): every match of
# PATTERN in FILE (with NEWEST, the first only: the newest entry of a
# history) holds the version (project()'s, or V) as its first group; a file
# with no match disagrees too.
function(karvelo_version_in file pattern)
  cmake_parse_arguments(V "NEWEST" "VERSION" "" ${ARGN})
  if(NOT DEFINED V_VERSION)
    set(V_VERSION ${PROJECT_VERSION})
  endif()
  set(path ${PROJECT_SOURCE_DIR}/${file})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} text)
  if(V_NEWEST)
    string(REGEX MATCH "${pattern}" found "${text}")
  else()
    string(REGEX MATCHALL "${pattern}" found "${text}")
  endif()
  set(wrong "")
  foreach(match IN LISTS found)
    string(REGEX REPLACE "${pattern}" "\\1" version "${match}")
    if(NOT version STREQUAL V_VERSION)
      list(APPEND wrong "${match}")
    endif()
  endforeach()
  if(NOT found)
    set_property(GLOBAL APPEND PROPERTY karvelo_version_wrong "  ${file}: nothing matches ${pattern}")
  elseif(wrong)
    list(REMOVE_DUPLICATES wrong)
    list(JOIN wrong ", " wrong)
    set_property(GLOBAL APPEND PROPERTY karvelo_version_wrong "  ${file}: ${wrong} (not ${V_VERSION})")
  endif()
endfunction()

set(caption [[Karvelo V\.([0-9]+(\.[0-9]+)*)]])
foreach(file src/windows/main/MainWindow.cpp src/windows/about/AboutWindow.cpp
             tests/windows/golden/layout.txt tests/windows/tst_chart.cpp
             tests/windows/tst_about.cpp tests/windows/tst_access.cpp tests/atspi/chart_atspi.py
             scripts/harness.sh)
  karvelo_version_in(${file} "${caption}" VERSION ${karvelo_caption_version})
endforeach()
# scripts/package.sh builds from a copy of the tree with packaging/debian
# moved to debian/.
set(changelog packaging/debian/changelog)
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/changelog)
  set(changelog debian/changelog)
endif()
karvelo_version_in(${changelog} [[^karvelo \(([^)]*)\)]] NEWEST)
karvelo_version_in(data/${KARVELO_APP_ID}.metainfo.xml [[<release version="([^"]*)"]] NEWEST)
karvelo_version_in(data/karvelo.1 [[\.TH KARVELO 1 "[^"]*" "Karvelo ([^"]*)"]])
karvelo_version_in(README.md [[karvelo_([^_]*)_amd64\.deb]])

get_property(wrong GLOBAL PROPERTY karvelo_version_wrong)
if(wrong)
  list(JOIN wrong "\n" wrong)
  message(FATAL_ERROR "These files give another version than they should (project()'s is "
                      "${PROJECT_VERSION}, the captions' ${karvelo_caption_version}):\n"
                      "${wrong}\nChange them with project(), or project() back; the captions "
                      "stay as they are.")
endif()
