# Sources of src/audio, listed explicitly.
