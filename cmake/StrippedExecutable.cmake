# moveform_stripped_executable(<target>): on Windows, where a user copies the executable as built,
# it has no symbols and no debug information in it. Where the build type compiles debug
# information, it goes to <file>.debug beside the executable, which a debugger finds through the
# executable's debug link. On Linux the program reaches users through the install, which strips it.
function(moveform_stripped_executable target)
  if(NOT WIN32)
    return()
  endif()
  if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
    set(file $<TARGET_FILE_NAME:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${file} ${file}.debug
      COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${file}.debug ${file}
      WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
      VERBATIM)
  else()
    target_link_options(${target} PRIVATE -s)
  endif()
endfunction()
