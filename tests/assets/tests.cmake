lagunov_add_tests(assets_tests
  assets/CatalogueTest.cpp
  assets/VoiceClipsTest.cpp
)
# Calls SDL itself, the library the program loads at run time.
target_link_libraries(assets_tests PRIVATE PkgConfig::SDL2_MIXER)

# The voice's clips, listed by the module the renderer uses; measured with the sound tools'
# EBU R128 meter.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
set(voiceClipList "${CMAKE_CURRENT_BINARY_DIR}/voice-clips.tsv")
add_custom_command(OUTPUT "${voiceClipList}"
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
          ${Python3_EXECUTABLE} "${PROJECT_SOURCE_DIR}/tools/sound/voice/clips.py" --list "${voiceClipList}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/sound/voice/clips.py" "${PROJECT_SOURCE_DIR}/src/texts/texts.tsv"
          "${PROJECT_SOURCE_DIR}/tools/art/common/texts.py"
  COMMENT "Listing the voice's clips")
add_custom_target(voice_clip_list DEPENDS "${voiceClipList}")
add_dependencies(assets_tests voice_clip_list)
target_compile_definitions(assets_tests PRIVATE LAGUNOV_VOICE_CLIPS="${voiceClipList}")
# Reads the sound manifest with the synthesiser's own reader.
target_include_directories(assets_tests PRIVATE "${PROJECT_SOURCE_DIR}/tools/sound")
target_link_libraries(assets_tests PRIVATE PkgConfig::EBUR128)
