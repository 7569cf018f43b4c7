# Sources of src/encyclopedia, listed explicitly.
list(APPEND LAGUNOV_SOURCES
  src/encyclopedia/EncyDetailUnit.cpp
  src/encyclopedia/EncyMenuUnit.cpp
)
