# Compiler and linker options of the project's own targets. They are set on each target, not for
# the whole directory tree, so that imported and third-party targets keep their own flags.

option(MOVEFORM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

include(CheckIPOSupported)
check_ipo_supported(RESULT moveform_ipo_supported LANGUAGES CXX)

# moveform_target_options(<target>...): warnings, section garbage collection and, when sanitizing,
# the sanitizers.
function(moveform_target_options)
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # Start-up pays for every page and symbol binding of the binary: drop the code nothing calls.
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    if(type STREQUAL "EXECUTABLE" AND WIN32)
      # One executable that needs nothing but the system's libraries: the C++ runtime and the
      # thread library are linked in. The PE linker has no --as-needed; it takes only what is used.
      target_link_options(${target} PRIVATE -static -Wl,--gc-sections -Wl,-O1)
    elseif(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,--as-needed -Wl,-O1)
    endif()
    if(MOVEFORM_SANITIZE)
      # A double out of an int's range converts to garbage; g++ leaves that check out of "undefined".
      target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                                               -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
      target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
    endif()
  endforeach()
endfunction()

# moveform_program_options(<target>...): the shipped program's code keeps its symbols to itself,
# so calls inside it are direct, and is compiled as one unit at link time, which lets the linker
# drop and fold more of it than per-file sections can.
function(moveform_program_options)
  set_target_properties(${ARGN} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # The loader applies each of the program's own relocations at start; packed, they take a few
  # words instead of a table entry each.
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    # An ELF linker's option, which the Windows (PE) linker has not.
    if(type STREQUAL "EXECUTABLE" AND NOT WIN32)
      target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
    endif()
  endforeach()
  if(NOT moveform_ipo_supported OR MOVEFORM_SANITIZE)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
  endforeach()
endfunction()

# moveform_options_for_tree(<dir>): applies moveform_target_options to every target defined in
# <dir> and the directories below it.
function(moveform_options_for_tree dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  moveform_target_options(${targets})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    moveform_options_for_tree(${subdir})
  endforeach()
endfunction()
