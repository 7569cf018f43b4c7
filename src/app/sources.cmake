# Sources of src/app, listed explicitly.
