# The voice's clip list and the Czech of its texts, from the table alone: python3's standard
# library, no Festival.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

foreach(case ClipList Syllables)
  add_test(NAME voice.${case}
    COMMAND ${Python3_EXECUTABLE} -m unittest test_voice_clips.${case}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/voice)
  set_tests_properties(voice.${case} PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endforeach()
