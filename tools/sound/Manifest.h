// Reads tools/sound/manifest.tsv, the list of every sound the game plays; its header
// describes the columns. Shared by the synthesiser and the asset catalogue's test.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// One checked row of the manifest. ParseSoundManifest is what fills it, so a row it returns has a
// positive shortest length no greater than the longest, a known check and at least one player,
// none of them an empty string.
struct SoundRow {
    std::string file;  // under assets/; a "*" in its last part makes it a group
    std::string tool;  // before the ":" of the maker
    std::string name;  // after it
    double lufs = 0.0;
    double shortest = 0.0; // seconds
    double longest = 0.0;
    std::string check; // effect, loop or clip
    std::vector<std::string> players;
};

namespace detail {

// Keeps empty parts, so a missing column is counted rather than swallowed. An empty line gives no
// parts at all, which is how a row without players is recognised further down.
inline std::vector<std::string> Split(const std::string& line, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, by))
        parts.push_back(part);
    // getline reports nothing after a final separator, so the empty last part is added by hand:
    // "P.Q," becomes "P.Q" and "".
    if (!line.empty() && line.back() == by)
        parts.emplace_back();
    return parts;
}

// The whole text has to be a number. stod stops at the first character it can't use, so "-15dB"
// reads as -15 with 3 of 5 characters used and is refused.
inline double Number(const std::string& text, const std::string& where)
{
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        // Text with no number in it and a value out of double's range both end in the same message
        // below.
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw std::runtime_error(where + ": \"" + text + "\" is not a number");
    return value;
}

} // namespace detail

// Throws std::runtime_error naming the line of the first row that does not follow the header.
inline std::vector<SoundRow> ParseSoundManifest(std::istream& in, const std::string& name)
{
    std::vector<SoundRow> rows;
    std::string line;
    // Skipped lines are counted too, so the number in a message is the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = name + ":" + std::to_string(number);
        const std::vector<std::string> f = detail::Split(line, '\t');
        if (f.size() != 6)
            throw std::runtime_error(where + ": " + std::to_string(f.size()) + " columns, expected 6");
        SoundRow row;
        row.file = f[0];
        if (row.file.empty() || row.file.find('*') < row.file.rfind('/'))
            throw std::runtime_error(where + ": no file, or a \"*\" outside its last part");
        // The first colon divides the maker, so a later one stays in the name.
        const std::size_t colon = f[1].find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == f[1].size())
            throw std::runtime_error(where + ": the maker \"" + f[1] + "\" is not TOOL:NAME");
        row.tool = f[1].substr(0, colon);
        row.name = f[1].substr(colon + 1);
        row.lufs = detail::Number(f[2], where);
        const std::size_t dash = f[3].find('-');
        if (dash == std::string::npos)
            throw std::runtime_error(where + ": the length \"" + f[3] + "\" is not LOW-HIGH");
        row.shortest = detail::Number(f[3].substr(0, dash), where);
        row.longest = detail::Number(f[3].substr(dash + 1), where);
        if (row.shortest <= 0.0 || row.longest < row.shortest)
            throw std::runtime_error(where + ": the length \"" + f[3] + "\" is empty");
        row.check = f[4];
        if (row.check != "effect" && row.check != "loop" && row.check != "clip")
            throw std::runtime_error(where + ": no check named \"" + row.check + "\"");
        row.players = detail::Split(f[5], ',');
        for (const std::string& p : row.players)
            if (p.empty())
                throw std::runtime_error(where + ": an empty player");
        if (row.players.empty())
            throw std::runtime_error(where + ": no player");
        // A maker is the pair of tool and name: two tools may use the same name, but one pair
        // can't make two rows.
        for (const SoundRow& earlier : rows)
            if (earlier.file == row.file || (earlier.tool == row.tool && earlier.name == row.name))
                throw std::runtime_error(where + ": " + row.file + " or its maker is listed twice");
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<SoundRow> ReadSoundManifest(const std::string& path)
{
    // The path also becomes the prefix of every parse error, in front of the line number.
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return ParseSoundManifest(in, path);
}

} // namespace synth
