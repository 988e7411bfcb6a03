# The main window's layout file as C++ constants: each control's place as a ControlBox (a control
# array as a std::array), the client area's size, all in twips as the file holds them. Run at
# configure time; the file is a configure dependency, so an edit regenerates the header.
function(pdc_main_layout_header json header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} layout)
  file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${json})
  string(JSON clientWidth GET "${layout}" client 0)
  string(JSON clientHeight GET "${layout}" client 1)
  set(lines "")
  string(JSON count LENGTH "${layout}" controls)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name MEMBER "${layout}" controls ${i})
    string(JSON container GET "${layout}" controls ${name} in)
    string(JSON kind TYPE "${layout}" controls ${name} at 0)
    if(kind STREQUAL "ARRAY")
      string(JSON elements LENGTH "${layout}" controls ${name} at)
      math(EXPR lastElement "${elements} - 1")
      set(boxes "")
      foreach(e RANGE ${lastElement})
        string(JSON place GET "${layout}" controls ${name} at ${e})
        string(REGEX REPLACE "^\\[ *(.*[^ ]) *\\]$" "{\\1}" place "${place}")
        list(APPEND boxes "${place}")
      endforeach()
      list(JOIN boxes ", " boxes)
      string(APPEND lines "inline constexpr std::array<ControlBox, ${elements}> ${name}{{${boxes}}};  // in ${container}\n")
    else()
      string(JSON place GET "${layout}" controls ${name} at)
      string(REGEX REPLACE "^\\[ *(.*[^ ]) *\\]$" "{\\1}" place "${place}")
      string(APPEND lines "inline constexpr ControlBox ${name}${place};  // in ${container}\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${header} CONTENT "#pragma once

// Generated from ${source} by CMake: edit that file, not this one.

#include <array>

#include \"diagrams/control_box.h\"

namespace pdc::layout {

inline constexpr double ClientWidth = ${clientWidth}, ClientHeight = ${clientHeight};
${lines}
}  // namespace pdc::layout
" @ONLY)
endfunction()
