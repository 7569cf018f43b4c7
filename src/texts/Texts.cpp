/*
 * Parses the embedded table on the first lookup into a map from key to shown and spoken text, and
 * answers later lookups from that map. The map is never changed after parsing, so the references
 * handed out stay valid while the program runs.
 */
#include "texts/Texts.h"

#include <map>
#include <span>
#include <stdexcept>

// The table's bytes, embedded by src/texts/sources.cmake.
std::span<const char> TextTableData();

namespace {

struct Entry {
    std::string shown;
    std::string spoken;
};

std::string Unescape(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash followed by n becomes a line feed; before any other character it just drops
        // out. One that ends the field is kept.
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            out += next == 'n' ? '\n' : next;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::map<std::string, Entry, std::less<>> Parse(std::string_view table)
{
    std::map<std::string, Entry, std::less<>> entries;
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t keyEnd = line.find('\t');
        const std::string_view key = line.substr(0, keyEnd);
        line.remove_prefix(keyEnd == std::string_view::npos ? line.size() : keyEnd + 1);
        const std::size_t textEnd = line.find('\t');
        Entry entry{Unescape(line.substr(0, textEnd)), {}};
        // Without a second tab the shown text is spoken too; a tab with nothing after it gives an
        // empty spoken text.
        entry.spoken = textEnd == std::string_view::npos ? entry.shown : Unescape(line.substr(textEnd + 1));
        // emplace keeps the first entry when a key is repeated.
        entries.emplace(std::string(key), std::move(entry));
    }
    return entries;
}

const Entry& Find(std::string_view key)
{
    static const auto entries = [] {
        const std::span<const char> data = TextTableData();
        return Parse({data.data(), data.size()});
    }();
    const auto found = entries.find(key);
    if (found == entries.end())
        throw std::out_of_range("no text " + std::string(key));
    return found->second;
}

} // namespace

const std::string& Text(std::string_view key)
{
    return Find(key).shown;
}

const std::string& SpokenText(std::string_view key)
{
    return Find(key).spoken;
}
