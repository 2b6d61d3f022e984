# Run by ctest, from the include file of discover_test_suites, with program, list_file and
# working_directory set: lists the program's tests and writes list_file, an add_test for each
# suite of single tests and for each row of a table.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...), which ctest's own policies leave out
execute_process(COMMAND "${program}" --gtest_list_tests WORKING_DIRECTORY "${working_directory}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()
# What follows '#' is a value's or type's printed form; names hold no ';'.
string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(content "")
set(names "")
macro(add_discovered name filter)
  if(NOT "${name}" IN_LIST names)
    list(APPEND names "${name}")
    string(APPEND content "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
                          "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==])\n")
  endif()
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    set(table OFF)
    if(suite MATCHES "^(.*)/([^/]+)$")
      set(table ON)
      set(table_name "${CMAKE_MATCH_2}")
    elseif(NOT suite MATCHES "^DISABLED_")
      add_discovered("${suite}" "${suite}.*")
    endif()
  elseif(table AND line MATCHES "^  [^/]+/(.+)$")
    add_discovered("${table_name}/${CMAKE_MATCH_1}" "${suite}.*/${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${list_file}" "${content}")
cmake_policy(POP)
