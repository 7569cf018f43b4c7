lagunov_add_tests(robustness_tests
  robustness/DamagedAssetTest.cpp
  robustness/LongPlayTest.cpp
)
target_link_libraries(robustness_tests PRIVATE Qt6::Test)
