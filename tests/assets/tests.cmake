lagunov_add_tests(assets_tests
  assets/CatalogueTest.cpp
)
# Calls SDL itself, the library the program loads at run time.
target_link_libraries(assets_tests PRIVATE PkgConfig::SDL2_MIXER)
