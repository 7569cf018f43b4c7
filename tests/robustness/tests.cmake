lagunov_add_tests(robustness_tests
  robustness/DamagedAssetTest.cpp
  robustness/DamagedVoiceTest.cpp
  robustness/LongPlayTest.cpp
)
target_link_libraries(robustness_tests PRIVATE Qt6::Test)

# The real program under Xvfb and strace: nothing may be written outside the font cache.
add_test(NAME NothingWrittenByARun
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/robustness/nothing_written.py $<TARGET_FILE:lagunov>
          ${PROJECT_SOURCE_DIR}/assets)
set_tests_properties(NothingWrittenByARun PROPERTIES TIMEOUT 120)
