# add_form_checker(<name> UNIT <library> CLASS <form class> HEADER <header>): a program that
# builds <form class> from its embedded description and reports a bad one as file:line:column.
function(add_form_checker name)
  cmake_parse_arguments(ARG "" "UNIT;CLASS;HEADER" "" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/formcheck/form_check.cpp
                         ${PROJECT_SOURCE_DIR}/formcheck/${MOVEFORM_PLATFORM}/check_platform.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/formcheck)
  target_compile_definitions(${name} PRIVATE FORM_CLASS=${ARG_CLASS} "FORM_HEADER=\"${ARG_HEADER}\"")
  target_link_libraries(${name} PRIVATE ${ARG_UNIT})
  if(MOVEFORM_PLATFORM STREQUAL "qt")
    target_link_libraries(${name} PRIVATE Qt6::Core)
  endif()
endfunction()

# check_form_at_build(<target> CHECKER <checker> DESCRIPTION <file>): <target> is built only
# after <checker> has read the description without fault.
function(check_form_at_build target)
  cmake_parse_arguments(ARG "" "CHECKER;DESCRIPTION" "" ${ARGN})
  get_filename_component(description "${ARG_DESCRIPTION}" ABSOLUTE)
  file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${description}")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${ARG_CHECKER}.checked")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${ARG_CHECKER} "${shown}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DEPENDS ${ARG_CHECKER} "${description}"
    COMMENT "Checking ${shown}"
    VERBATIM)
  add_custom_target(${ARG_CHECKER}-run DEPENDS "${stamp}")
  add_dependencies(${target} ${ARG_CHECKER}-run)
endfunction()
