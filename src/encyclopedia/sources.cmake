# Sources of src/encyclopedia, listed explicitly.
