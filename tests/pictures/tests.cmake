lagunov_add_tests(pictures_tests
  pictures/BuiltinPicturesTest.cpp
  pictures/DecodersTest.cpp
  pictures/ImageTest.cpp
  pictures/LoadPictureFileTest.cpp
  pictures/PictureAtScaleTest.cpp
  pictures/PictureWriters.cpp
)
