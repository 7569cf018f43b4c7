lagunov_add_tests(assets_tests
  assets/CatalogueTest.cpp
)
