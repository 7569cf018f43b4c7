# A library must not see the headers of a folder above it: each probe includes one such header in
# a library's own view and must fail to compile, for want of the file.
set(layeringProbes
  "lagunov_journey|app/MainUnit.h"
  "lagunov_encyclopedia|journey/GameUnit.h"
  "lagunov_encyclopedia|app/Windows.h"
  "lagunov_screens|journey/EndGameUnit.h"
  "lagunov_pictures|screens/ScreenLayout.h"
  "lagunov_audio|pictures/LoadPictureFile.h"
  "lagunov_toolkit|pictures/LoadPictureFile.h"
  # The rules stay free of Qt: the widgets' headers are there, Qt's are not.
  "lagunov_journey_rules|toolkit/Image.h"
)
set(index 0)
foreach(probe IN LISTS layeringProbes)
  string(REPLACE "|" ";" probe "${probe}")
  list(GET probe 0 library)
  list(GET probe 1 header)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/layering/probe_${index}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
  add_library(layering_probe_${index} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(layering_probe_${index} PRIVATE ${library})
  set_target_properties(layering_probe_${index} PROPERTIES AUTOMOC OFF)
  add_test(NAME "Layering.${library}.cannot_include.${header}"
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target layering_probe_${index})
  set_tests_properties("Layering.${library}.cannot_include.${header}" PROPERTIES
    PASS_REGULAR_EXPRESSION "No such file or directory" RESOURCE_LOCK build_tree)
  math(EXPR index "${index} + 1")
endforeach()

# The control: a probe of a header below the library compiles, so the failures above are the
# layering's and not the probes'.
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/layering/probe_allowed.cpp"
  CONTENT "#include \"screens/Shell.h\"\n#include \"audio/MediaPlayer.h\"\n")
add_library(layering_probe_allowed OBJECT EXCLUDE_FROM_ALL "${CMAKE_CURRENT_BINARY_DIR}/layering/probe_allowed.cpp")
target_link_libraries(layering_probe_allowed PRIVATE lagunov_journey)
set_target_properties(layering_probe_allowed PROPERTIES AUTOMOC OFF)
add_test(NAME Layering.lagunov_journey.includes.screens_and_audio
  COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target layering_probe_allowed)
set_tests_properties(Layering.lagunov_journey.includes.screens_and_audio PROPERTIES RESOURCE_LOCK build_tree)
