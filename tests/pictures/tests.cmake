lagunov_add_tests(pictures_tests
  pictures/BuiltinPicturesTest.cpp
  pictures/DecodersTest.cpp
  pictures/ImageTest.cpp
  pictures/LoadPictureFileTest.cpp
  pictures/PictureWriters.cpp
)
