#include "core/io/ini_file.h"

#include <algorithm>
#include <cstring>

#include "core/base/text_codec.h"

namespace kuv {

namespace {

// Spans are 32-bit; files of the program are far smaller (maxFileBytes), so a text beyond this
// is read only this far.
constexpr std::size_t kMaxTextBytes = std::size_t{1} << 31;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view trimmed(std::string_view s) {
    // Names and values the program writes have no blanks around them.
    if (s.empty() || (!isBlank(s.front()) && !isBlank(s.back()))) return s;
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names are compared like the Windows profile functions do for the names this program uses:
// ASCII letters without regard to case, every other byte as it is.

bool sameName(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// Eight bytes with their ASCII capitals made small, as asciiLower does for each.
std::uint64_t lowerAsciiWord(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t low7 = w & (0x7F * ones);
    const std::uint64_t atLeastA = low7 + (0x80 - 'A') * ones;      // high bit: >= 'A'
    const std::uint64_t aboveZ = low7 + (0x80 - 'Z' - 1) * ones;    // high bit: > 'Z'
    const std::uint64_t capital = (atLeastA ^ aboveZ) & ~w & (0x80 * ones);
    return w | (capital >> 2);
}

// A hash of the name as sameName compares it, eight bytes at a time.
std::uint32_t nameHash(std::string_view name) {
    name = trimmed(name);
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    const auto mix = [&h](std::uint64_t w) {
        h = (h ^ lowerAsciiWord(w)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    for (; name.size() >= 8; name.remove_prefix(8)) {
        std::uint64_t w;
        std::memcpy(&w, name.data(), 8);
        mix(w);
    }
    if (!name.empty()) {
        // Gathered in a register: a copy of fewer bytes into memory, read back as a word,
        // would stall the load.
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < name.size(); ++i)
            w |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
        mix(w);
    }
    return static_cast<std::uint32_t>(h);
}

// The first '=' of a line, or npos. Lines are short and '=' comes early, where a call to
// memchr costs more than the search.
std::size_t equalsAt(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '=') return i;
    return std::string_view::npos;
}

// The name of a "[name]" line: up to the first ']' (or the line's end), without blanks.
std::string_view sectionNameOf(std::string_view line) {
    std::string_view name = trimmed(line).substr(1);
    const std::size_t close = name.find(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    return trimmed(name);
}

enum class LineKind { Blank, Header, Key, Other };

LineKind kindOf(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty()) return LineKind::Blank;
    if (t.front() == '[') return LineKind::Header;
    if (t.front() != ';' && equalsAt(line) != std::string_view::npos) return LineKind::Key;
    return LineKind::Other;
}

// Where the line starting at `pos` ends: at CR, LF or the end of the text. (string_view's
// find_first_of calls memchr on the two-character set for every byte.)
std::size_t lineEndFrom(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
    return pos;
}

// A span of one key line: a run of other lines has its line ends inside.
bool isKeyLine(std::string_view span) {
    return lineEndFrom(span, 0) == span.size() && kindOf(span) == LineKind::Key;
}

std::string_view keyNameOf(std::string_view line) { return line.substr(0, equalsAt(line)); }

// Length of the GB18030 character starting at `p` (of `left` bytes): one byte up to 0x80 (the
// euro sign), four when the second byte is a digit, two otherwise.
std::size_t gb18030CharLength(const unsigned char* p, std::size_t left) {
    std::size_t len = 1;
    if (p[0] > 0x80 && left >= 2) len = (p[1] >= 0x30 && p[1] <= 0x39) ? 4 : 2;
    return len <= left ? len : left;
}

// The reader gets at most 10239 bytes of the value in the file's encoding; the cut falls on a
// character boundary so that no half character reaches the grid.
std::string cutToProfileLimit(std::string_view value);

}  // namespace

bool fitsDocumentValue(std::string_view value) { return cutToProfileLimit(value).size() == value.size(); }

namespace {

std::string cutToProfileLimit(std::string_view value) {
    // GB18030 needs at most twice the bytes of UTF-8, so short values never need the check.
    if (value.size() * 2 <= IniFile::maxValueBytes) return std::string(value);
    const std::string encoded = utf8ToGb18030(value);
    if (encoded.size() <= IniFile::maxValueBytes) return std::string(value);
    const auto* p = reinterpret_cast<const unsigned char*>(encoded.data());
    std::size_t cut = 0;
    for (;;) {
        const std::size_t len = gb18030CharLength(p + cut, encoded.size() - cut);
        if (cut + len > IniFile::maxValueBytes) break;
        cut += len;
    }
    return gb18030ToUtf8(std::string_view(encoded).substr(0, cut));
}

// Appends `span` and the line end that closes it, every line end inside it as CRLF.
void appendLine(std::string& out, std::string_view span) {
    const std::size_t firstBreak = lineEndFrom(span, 0);
    out.append(span.substr(0, firstBreak));
    for (std::size_t i = firstBreak; i < span.size(); ++i) {
        const char c = span[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < span.size() && span[i + 1] == '\n') ++i;
            out.append("\r\n");
        } else {
            out.push_back(c);
        }
    }
    out.append("\r\n");
}

// Where a key's probe starts in a table of `mask` + 1 slots.
std::size_t slotStart(std::uint32_t section, std::uint32_t hash, std::size_t mask) {
    return (hash ^ (section * 0x9E3779B9u)) & mask;
}

}  // namespace

IniFile::Span IniFile::store(std::string_view line) {
    const Span span{static_cast<std::uint32_t>(m_text.size()),
                    static_cast<std::uint32_t>(line.size())};
    m_text.append(line);
    return span;
}

std::uint32_t IniFile::sectionEnd(std::uint32_t section) const {
    return section + 1 < m_sections.size() ? m_sections[section + 1].first
                                           : static_cast<std::uint32_t>(m_lines.size());
}

IniFile IniFile::parse(std::string_view text) {
    // Every mark: a file that kept one would show its first section as a line of text, and a
    // key set in that section would go into a second one that no reader looks at.
    while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.size() > kMaxTextBytes) text = text.substr(0, kMaxTextBytes);
    IniFile file;
    file.m_text.assign(text);
    file.m_sections.push_back({});
    // Consecutive blank lines, and consecutive other lines, are one span each.
    LineKind runKind = LineKind::Key;
    std::size_t runBegin = 0, runEnd = 0;
    bool inRun = false;
    const auto closeRun = [&] {
        if (!inRun) return;
        file.m_lines.push_back({static_cast<std::uint32_t>(runBegin),
                                static_cast<std::uint32_t>(runEnd - runBegin)});
        if (runKind != LineKind::Blank)
            file.m_sections.back().insertAt = static_cast<std::uint32_t>(file.m_lines.size());
        inRun = false;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Lines end at CRLF, LF or a lone CR.
        const std::size_t end = lineEndFrom(text, pos);
        const std::size_t begin = pos;
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;

        const LineKind kind = kindOf(text.substr(begin, end - begin));
        if ((kind == LineKind::Blank || kind == LineKind::Other) && inRun && kind == runKind) {
            runEnd = end;
            continue;
        }
        closeRun();
        if (kind == LineKind::Blank || kind == LineKind::Other) {
            runKind = kind;
            runBegin = begin;
            runEnd = end;
            inRun = true;
            continue;
        }
        file.m_lines.push_back(
            {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)});
        const auto next = static_cast<std::uint32_t>(file.m_lines.size());
        if (kind == LineKind::Header) file.m_sections.push_back({next - 1, next});
        else file.m_sections.back().insertAt = next;
    }
    closeRun();
    file.indexKeys();
    return file;
}

void IniFile::indexKeys() {
    for (std::uint32_t s = 1; s < m_sections.size(); ++s)
        m_sectionNames.push_back({nameHash(sectionNameOf(text(m_lines[m_sections[s].first]))), s});
    std::sort(m_sectionNames.begin(), m_sectionNames.end(), [](const auto& a, const auto& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.section < b.section;
    });
    std::size_t keys = 0;
    for (const Span& line : m_lines)
        if (isKeyLine(text(line))) ++keys;
    growSlots(keys);
    for (std::uint32_t s = 1; s < m_sections.size(); ++s) {
        // Only the first section of a name is ever read.
        std::uint32_t first = 0;
        if (!findSection(sectionNameOf(text(m_lines[m_sections[s].first])), first) || first != s)
            continue;
        for (std::uint32_t line = m_sections[s].first + 1; line < sectionEnd(s); ++line) {
            const std::string_view t = text(m_lines[line]);
            if (!isKeyLine(t)) continue;
            // The first line of a name is the one read.
            const std::string_view key = keyNameOf(t);
            const std::uint32_t h = nameHash(key);
            if (m_keySlots[findSlot(s, h, key)].section == kEmptySlot) addSlot({s, h, line});
        }
    }
}

bool IniFile::findSection(std::string_view name, std::uint32_t& section) const {
    const std::uint32_t h = nameHash(name);
    auto it = std::lower_bound(
        m_sectionNames.begin(), m_sectionNames.end(), h,
        [](const NameEntry& e, std::uint32_t hash) { return e.hash < hash; });
    for (; it != m_sectionNames.end() && it->hash == h; ++it) {
        if (sameName(sectionNameOf(text(m_lines[m_sections[it->section].first])), name)) {
            section = it->section;
            return true;
        }
    }
    return false;
}

std::string_view IniFile::lineOf(const KeySlot& slot) const {
    if ((slot.line & kAddedLine) == 0) return text(m_lines[slot.line]);
    return text((*addedLinesOf(slot.section))[slot.line & ~kAddedLine]);
}

std::size_t IniFile::findSlot(std::uint32_t section, std::uint32_t hash,
                              std::string_view key) const {
    const std::size_t mask = m_keySlots.size() - 1;
    for (std::size_t i = slotStart(section, hash, mask);; i = (i + 1) & mask) {
        const KeySlot& slot = m_keySlots[i];
        if (slot.section == kEmptySlot) return i;
        if (slot.section == section && slot.hash == hash && sameName(keyNameOf(lineOf(slot)), key))
            return i;
    }
}

void IniFile::growSlots(std::size_t keys) {
    std::size_t size = 16;
    while (size * 7 < keys * 10) size *= 2;
    if (size <= m_keySlots.size()) return;
    std::vector<KeySlot> old(size);
    old.swap(m_keySlots);
    const std::size_t mask = size - 1;
    for (const KeySlot& slot : old) {
        if (slot.section == kEmptySlot) continue;
        std::size_t i = slotStart(slot.section, slot.hash, mask);
        while (m_keySlots[i].section != kEmptySlot) i = (i + 1) & mask;
        m_keySlots[i] = slot;
    }
}

// For a key that findSlot did not find.
void IniFile::addSlot(const KeySlot& slot) {
    growSlots(m_keyCount + 1);
    const std::size_t mask = m_keySlots.size() - 1;
    std::size_t i = slotStart(slot.section, slot.hash, mask);
    while (m_keySlots[i].section != kEmptySlot) i = (i + 1) & mask;
    m_keySlots[i] = slot;
    ++m_keyCount;
}

std::vector<IniFile::Span>& IniFile::addedLines(std::uint32_t section) {
    auto it = std::lower_bound(m_added.begin(), m_added.end(), section,
                               [](const auto& entry, std::uint32_t s) { return entry.first < s; });
    if (it == m_added.end() || it->first != section) it = m_added.insert(it, {section, {}});
    return it->second;
}

const std::vector<IniFile::Span>* IniFile::addedLinesOf(std::uint32_t section) const {
    const auto it = std::lower_bound(
        m_added.begin(), m_added.end(), section,
        [](const auto& entry, std::uint32_t s) { return entry.first < s; });
    return it == m_added.end() || it->first != section ? nullptr : &it->second;
}

const IniFile::KeySlot* IniFile::findKey(std::string_view section, std::string_view key) const {
    std::uint32_t s = 0;
    if (m_keyCount == 0 || !findSection(section, s)) return nullptr;
    const KeySlot& slot = m_keySlots[findSlot(s, nameHash(key), key)];
    return slot.section == kEmptySlot ? nullptr : &slot;
}

std::string IniFile::value(std::string_view section, std::string_view key) const {
    const KeySlot* slot = findKey(section, key);
    if (!slot) return {};
    const std::string_view line = lineOf(*slot);
    return cutToProfileLimit(trimmed(line.substr(equalsAt(line) + 1)));
}

bool IniFile::contains(std::string_view section, std::string_view key) const {
    return findKey(section, key) != nullptr;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    // What the reader would cut off is not written either.
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append("=");
    const std::size_t valueAt = line.size();
    line.append(value);
    for (std::size_t i = valueAt; i < line.size(); ++i)
        if (line[i] == '\r' || line[i] == '\n') line[i] = ' ';
    if (line.size() - valueAt > maxValueBytes / 2) {
        std::string cut = cutToProfileLimit(std::string_view(line).substr(valueAt));
        line.resize(valueAt);
        line.append(cut);
    }
    if (m_sections.empty()) m_sections.push_back({});
    if (m_keySlots.empty()) growSlots(0);

    std::uint32_t s = 0;
    if (!findSection(section, s)) {
        m_lines.push_back(store(std::string("[").append(section).append("]")));
        const auto header = static_cast<std::uint32_t>(m_lines.size() - 1);
        s = static_cast<std::uint32_t>(m_sections.size());
        m_sections.push_back({header, header + 1});
        const NameEntry entry{nameHash(section), s};
        m_sectionNames.insert(
            std::upper_bound(m_sectionNames.begin(), m_sectionNames.end(), entry,
                             [](const NameEntry& a, const NameEntry& b) {
                                 return a.hash != b.hash ? a.hash < b.hash : a.section < b.section;
                             }),
            entry);
    }
    const std::uint32_t h = nameHash(key);
    const KeySlot& slot = m_keySlots[findSlot(s, h, key)];
    if (slot.section != kEmptySlot) {
        const Span span = store(line);
        if ((slot.line & kAddedLine) == 0) m_lines[slot.line] = span;
        else addedLines(s)[slot.line & ~kAddedLine] = span;
        return;
    }
    std::vector<Span>& added = addedLines(s);
    added.push_back(store(line));
    addSlot({s, h, static_cast<std::uint32_t>(added.size() - 1) | kAddedLine});
}

std::string IniFile::serialize() const {
    std::string out;
    out.reserve(m_text.size() + 2 * m_lines.size());
    auto added = m_added.begin();
    for (std::uint32_t s = 0; s < m_sections.size(); ++s) {
        const std::vector<Span>* lines = nullptr;
        if (added != m_added.end() && added->first == s) lines = &(added++)->second;
        const std::uint32_t end = sectionEnd(s);
        for (std::uint32_t line = m_sections[s].first; line <= end; ++line) {
            // A new key goes after the section's last line that is not blank, before its blank
            // tail, so that blank lines separating it from the next section stay where they are.
            if (line == m_sections[s].insertAt && lines)
                for (const Span& span : *lines) appendLine(out, text(span));
            if (line < end) appendLine(out, text(m_lines[line]));
        }
    }
    return out;
}

}  // namespace kuv
