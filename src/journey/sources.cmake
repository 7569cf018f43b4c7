# Sources of src/journey, listed explicitly.
