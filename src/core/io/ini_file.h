#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kuv {

// An INI text read and written by the rules of the Windows profile functions, so that documents
// written on Windows read here exactly as they read there:
// - section and key names match without regard to letter case, the first match counts;
// - a missing key reads as the empty text; blanks around names and values are dropped;
// - lines starting with ';' and lines without '=' are kept but never match a key;
// - a value is cut where its GB18030 form would exceed 10239 bytes;
// - setting a key replaces its value in place, or adds it at the end of its section, or adds the
//   section at the end of the text; every other line is kept as it was. A line break in a value
//   becomes a blank, as a value cannot span lines.
class IniFile {
public:
    static IniFile parse(std::string_view utf8Text);

    std::string value(std::string_view section, std::string_view key) const;
    bool contains(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // UTF-8 text with CRLF line ends.
    std::string serialize() const;

    static constexpr std::size_t maxValueBytes = 10239;

private:
    struct Line {
        std::string text;         // the line as read or written, without its line end
        std::size_t valueAt = 0;  // for a key line: where the value starts in `text`
    };
    struct Section {
        std::vector<Line> lines;  // the header line first, except for the lines before any section
        // The blank lines after the last other line, kept apart so that adding a key before them
        // is an append, however many there are.
        std::vector<std::string> blankTail;
        // Lower-case key name -> its first line; lookups stay fast in documents of ~800 keys.
        std::unordered_map<std::string, std::size_t> keys;
    };
    const Section* findSection(std::string_view name) const;
    const Line* findLine(std::string_view section, std::string_view key) const;
    static void indexLine(Section& section, std::size_t lineIndex);

    std::vector<Section> m_sections;  // the first holds the lines before any section header
    std::unordered_map<std::string, std::size_t> m_sectionIndex;  // lower-case name -> first
};

}  // namespace kuv
