lagunov_add_tests(assets_tests
  assets/CatalogueTest.cpp
)
# Calls SDL itself, the library the program loads at run time.
target_link_libraries(assets_tests PRIVATE PkgConfig::SDL2_MIXER)
# Reads the sound manifest with the synthesiser's own reader.
target_include_directories(assets_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/sound)
