# Adds the folders named, each holding a CMakeLists.txt, in the order given.
# A folder that is missing stops the configuration with its name: the
# program is only ever built whole, never quietly without a part.
function(vorna_add_folders)
  foreach(dir IN LISTS ARGN)
    if(IS_ABSOLUTE ${dir})
      set(path ${dir})
    else()
      set(path ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    endif()
    if(NOT EXISTS ${path}/CMakeLists.txt)
      message(FATAL_ERROR "${path}/CMakeLists.txt is missing: the source tree is incomplete")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()
