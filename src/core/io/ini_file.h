#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kuv {

// An INI text read and written by the rules of the Windows profile functions, so that documents
// written on Windows read here exactly as they read there:
// - section and key names match without regard to letter case, the first match counts;
// - a missing key reads as the empty text; blanks around names and values are dropped;
// - lines starting with ';' and lines without '=' are kept but never match a key;
// - a value is cut where its GB18030 form would exceed 10239 bytes, when it is read and when it
//   is set;
// - setting a key replaces its value in place, or adds it at the end of its section, or adds the
//   section at the end of the text; every other line is kept as it was. A line break in a value
//   becomes a blank, as a value cannot span lines.
//
// The text is kept once; lines are spans of it, and a run of lines that hold no key (blank lines,
// comments, anything else) is a single span, so that memory stays a small multiple of the text
// whatever the text is made of.
// Whether a value is read back whole from a document file: values are cut at maxValueBytes in
// the file's encoding (GB18030).
bool fitsDocumentValue(std::string_view value);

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
    // A stretch of m_text: one key or section line, or a run of other lines with their line
    // ends inside (written back with CRLF), without the line end that closes it.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
    };
    struct Section {
        std::uint32_t first = 0;  // its header in m_lines (0 for the lines before any header)
        // Where a new key goes: after its last line that is not blank.
        std::uint32_t insertAt = 0;
    };
    // Where a key's line is: in m_lines, or among the lines added to its section. A key of a
    // section that another of the same name precedes is never indexed, as it is never read.
    struct KeySlot {
        std::uint32_t section = kEmptySlot;
        std::uint32_t hash = 0;  // of the key name as names compare
        // In m_lines, or with kAddedLine in the section's added lines.
        std::uint32_t line = 0;
    };
    static constexpr std::uint32_t kAddedLine = 0x80000000u;
    static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFFu;
    struct NameEntry {
        std::uint32_t hash;
        std::uint32_t section;
    };

    std::string_view text(Span span) const { return std::string_view(m_text).substr(span.begin, span.length); }
    Span store(std::string_view line);
    std::uint32_t sectionEnd(std::uint32_t section) const;
    bool findSection(std::string_view name, std::uint32_t& section) const;
    // The slot holding `key` of `section`, or the empty slot where it would go.
    std::size_t findSlot(std::uint32_t section, std::uint32_t hash, std::string_view key) const;
    // The slot of `key` in `section`, or null.
    const KeySlot* findKey(std::string_view section, std::string_view key) const;
    void addSlot(const KeySlot& slot);
    void growSlots(std::size_t keys);
    std::vector<Span>& addedLines(std::uint32_t section);
    const std::vector<Span>* addedLinesOf(std::uint32_t section) const;
    std::string_view lineOf(const KeySlot& slot) const;
    void indexKeys();

    std::string m_text;          // the parsed text, then every line set since
    std::vector<Span> m_lines;   // the parsed lines in order
    std::vector<Section> m_sections;  // the first holds the lines before any section header
    std::vector<NameEntry> m_sectionNames;  // sorted by hash, then section
    // Lines added by setValue, by section in section order; few sections ever get one.
    std::vector<std::pair<std::uint32_t, std::vector<Span>>> m_added;
    // Open addressing with linear probing, at most 70 % full; the size is a power of two.
    std::vector<KeySlot> m_keySlots;
    std::size_t m_keyCount = 0;
};

}  // namespace kuv
