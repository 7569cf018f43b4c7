# Sources of src/pictures, listed explicitly.
