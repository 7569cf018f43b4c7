#pragma once

#include <string>

// The full path of a file named relative to the working directory, as error texts show it.
// When the working directory cannot be read any more (it was deleted while the program ran),
// the one the program started in stands for it: the program never changes it.
std::string FullPath(const std::string& path);
