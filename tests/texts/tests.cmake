lagunov_add_rules_tests(texts_tests lagunov_texts texts/TextTableTest.cpp)

# The encyclopedia's pictures are generated from the same table, with the system's Python.
find_program(LAGUNOV_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
add_test(NAME PagePicturesAreMadeFromTheTextTable
  COMMAND ${LAGUNOV_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/texts/pages_from_table.py ${PROJECT_SOURCE_DIR})
set_tests_properties(PagePicturesAreMadeFromTheTextTable PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
