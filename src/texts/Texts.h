#pragma once

#include <string>
#include <string_view>

// The texts a child meets, from the one table (texts.tsv) built into the program; the picture
// and voice generators read the same file.
//
// The text as shown, byte for byte. Throws std::out_of_range for a key the table lacks.
const std::string& Text(std::string_view key);
// The text as the voice reads it: its own spoken form where the table gives one.
const std::string& SpokenText(std::string_view key);
