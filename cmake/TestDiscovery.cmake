# discover_test_suites(<target>): the GoogleTest program's tests as ctest tests, found when
# ctest starts. A suite of single tests is one ctest test named by the suite; each row of a table
# of cases is one named <suite>/<row>, the row's label, running the row in every test of the
# table. So names stay as short as ctest's lines, which it pads to the longest name, need.
function(discover_test_suites target)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${list_file}]==])
set(working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
if(NOT EXISTS \"\${list_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${list_file}\")
  include([==[${PROJECT_SOURCE_DIR}/cmake/TestDiscoveryScript.cmake]==])
endif()
include(\"\${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
