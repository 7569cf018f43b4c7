# Sources of src/encyclopedia, listed explicitly.
set(LAGUNOV_ENCYCLOPEDIA_SOURCES
  src/encyclopedia/EncyDetailUnit.cpp
  src/encyclopedia/EncyMenuUnit.cpp
)
