# One library per source folder: every .cpp and .h of the folder, no
# hand-kept file lists.
function(quelt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A folder whose code has not been written yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test program per test folder: every .cpp of the folder. WITHOUT_WIDGETS
# builds it on the test support that links no widget library.
function(quelt_tests name)
  cmake_parse_arguments(ARG "WITHOUT_WIDGETS" "" "DEPS" ${ARGN})
  set(support quelt_testsupport)
  if(ARG_WITHOUT_WIDGETS)
    set(support quelt_testsupport_core)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${support} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  # The environment of every test found, set by a script ctest runs after
  # the one that finds them (gtest_discover_tests' PROPERTIES would split
  # a list of variables into properties of their own). Tests read the
  # source and build trees from QUELT_SOURCE_DIR and QUELT_BUILD_DIR.
  # The same script labels "wire" the cases of a suite whose name holds
  # "OverACable": they run over a paced line and wait on the line's time,
  # not on a core, so a run may start many more of them at once than the
  # machine has cores (scripts/run-tests).
  set(environment "QT_QPA_PLATFORM=offscreen;QUELT_BUILD_DIR=${PROJECT_BINARY_DIR};QUELT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${script}
       "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
       "  set(wire)\n"
       "  foreach(test IN LISTS ${name}_TESTS)\n"
       "    if(test MATCHES [==[^[^.]*OverACable]==])\n"
       "      list(APPEND wire \${test})\n"
       "    endif()\n"
       "  endforeach()\n"
       "  if(wire)\n"
       "    set_tests_properties(\${wire} PROPERTIES LABELS wire)\n"
       "  endif()\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# A program of its own folder: the source folders in build order (one
# library each), the program's assembly (every .cpp and .h of the folder
# but main.cpp) linked to every folder's library but res and core (which
# come with app), and the executable of main.cpp.
function(quelt_program prefix executable)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  set(libs)
  foreach(folder ${ARG_FOLDERS})
    add_subdirectory(${folder})
    if(NOT folder STREQUAL "res" AND NOT folder STREQUAL "core")
      list(APPEND libs ${prefix}_${folder})
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${prefix}_program STATIC ${sources})
  target_include_directories(${prefix}_program PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${prefix}_program PUBLIC ${libs})
  add_executable(${executable} main.cpp)
  target_link_libraries(${executable} PRIVATE ${prefix}_program)
endfunction()
