# Each layer has a common part and a part per platform, in a folder of its own named so.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(moveform_default_platform win32)
else()
  set(moveform_default_platform qt)
endif()
set(MOVEFORM_PLATFORM ${moveform_default_platform} CACHE STRING
    "The platform part of every layer: qt (Qt 6 on X11 and Wayland), win32, or none (the common libraries alone)")
set_property(CACHE MOVEFORM_PLATFORM PROPERTY STRINGS qt win32 none)
if(NOT MOVEFORM_PLATFORM STREQUAL "none" AND NOT EXISTS ${PROJECT_SOURCE_DIR}/winapi/${MOVEFORM_PLATFORM})
  message(FATAL_ERROR "MOVEFORM_PLATFORM=${MOVEFORM_PLATFORM}: this tree has no such platform part (qt, win32 or none)")
endif()

# In a layer's CMakeLists.txt, after its common part: the layer's part for the chosen platform,
# from the folder of that name.
macro(moveform_add_platform_part)
  if(NOT MOVEFORM_PLATFORM STREQUAL "none")
    add_subdirectory(${MOVEFORM_PLATFORM})
  endif()
endmacro()
