# A program that starts as fast as the machine lets it: linked as a static
# position-independent executable, it maps no shared objects and runs no
# dynamic loader, so a batch command costs about as much as /bin/true.
# Release builds turn it on; sanitizer builds cannot be static.
option(VORNA_STATIC "Link the vorna program statically (static-pie)" OFF)

if(VORNA_STATIC)
  # Static archives only, for every library found after this; a shared one
  # that an earlier configuration cached is looked for anew.
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  foreach(cached PNG_LIBRARY_RELEASE PNG_LIBRARY_DEBUG ZLIB_LIBRARY_RELEASE ZLIB_LIBRARY_DEBUG)
    if(${cached} MATCHES "\\.so")
      unset(${cached} CACHE)
    endif()
  endforeach()
endif()

function(vorna_static_program target)
  if(VORNA_STATIC)
    target_link_options(${target} PRIVATE -static-pie)
  endif()
endfunction()
