lagunov_add_tests(encyclopedia_tests
  encyclopedia/EncyclopediaTest.cpp
)
target_link_libraries(encyclopedia_tests PRIVATE Qt6::Test)
