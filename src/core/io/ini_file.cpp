#include "core/io/ini_file.h"

#include <algorithm>

#include "core/io/text_codec.h"

namespace kuv {

namespace {

// Spans are 32-bit; files of the program are far smaller (maxFileBytes), so a text beyond this
// is read only this far.
constexpr std::size_t kMaxTextBytes = std::size_t{1} << 31;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names are compared like the Windows profile functions do for the names this program uses:
// ASCII letters without regard to case, every other byte as it is.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// FNV-1a over the name as sameName compares it.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : trimmed(name)) {
        h ^= static_cast<unsigned char>(lowerAscii(c));
        h *= 16777619u;
    }
    return h;
}

std::string lowerName(std::string_view name) {
    std::string out(trimmed(name));
    for (char& c : out) c = lowerAscii(c);
    return out;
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
    if (t.front() != ';' && line.find('=') != std::string_view::npos) return LineKind::Key;
    return LineKind::Other;
}

// A span of one key line: a run of other lines has its line ends inside.
bool isKeyLine(std::string_view span) {
    return span.find_first_of("\r\n") == std::string_view::npos &&
           kindOf(span) == LineKind::Key;
}

std::string_view keyNameOf(std::string_view line) { return line.substr(0, line.find('=')); }

// Length of the GB18030 character starting at `p` (of `left` bytes): one byte up to 0x80 (the
// euro sign), four when the second byte is a digit, two otherwise.
std::size_t gb18030CharLength(const unsigned char* p, std::size_t left) {
    std::size_t len = 1;
    if (p[0] > 0x80 && left >= 2) len = (p[1] >= 0x30 && p[1] <= 0x39) ? 4 : 2;
    return len <= left ? len : left;
}

// The reader gets at most 10239 bytes of the value in the file's encoding; the cut falls on a
// character boundary so that no half character reaches the grid.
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
    for (std::size_t i = 0; i < span.size(); ++i) {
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

std::string addedKeyName(std::uint32_t section, std::string_view key) {
    return std::to_string(section).append("/").append(lowerName(key));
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
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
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
    for (std::uint32_t s = 1; s < m_sections.size(); ++s) {
        // Only the first section of a name is ever read.
        std::uint32_t first = 0;
        if (!findSection(sectionNameOf(text(m_lines[m_sections[s].first])), first) || first != s)
            continue;
        for (std::uint32_t line = m_sections[s].first + 1; line < sectionEnd(s); ++line) {
            const std::string_view t = text(m_lines[line]);
            if (isKeyLine(t)) m_keys.push_back({s, nameHash(keyNameOf(t)), line});
        }
    }
    // Already in section and line order; the hash joins the order, the line keeps first-wins.
    std::sort(m_keys.begin(), m_keys.end(), [](const KeyEntry& a, const KeyEntry& b) {
        if (a.section != b.section) return a.section < b.section;
        return a.hash != b.hash ? a.hash < b.hash : a.line < b.line;
    });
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

bool IniFile::findLine(std::string_view sectionName, std::string_view key, LineRef& ref) const {
    std::uint32_t s = 0;
    if (!findSection(sectionName, s)) return false;
    const std::uint32_t h = nameHash(key);
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), KeyEntry{s, h, 0},
                               [](const KeyEntry& a, const KeyEntry& b) {
                                   return a.section != b.section ? a.section < b.section
                                                                 : a.hash < b.hash;
                               });
    for (; it != m_keys.end() && it->section == s && it->hash == h; ++it) {
        if (sameName(keyNameOf(text(m_lines[it->line])), key)) {
            ref = {false, it->line, s};
            return true;
        }
    }
    const auto added = m_addedKeys.find(addedKeyName(s, key));
    if (added == m_addedKeys.end()) return false;
    ref = {true, added->second, s};
    return true;
}

const IniFile::Span& IniFile::spanOf(const LineRef& ref) const {
    return ref.added ? m_added.at(ref.section)[ref.index] : m_lines[ref.index];
}

std::string IniFile::value(std::string_view section, std::string_view key) const {
    LineRef ref;
    if (!findLine(section, key, ref)) return {};
    const std::string_view line = text(spanOf(ref));
    return cutToProfileLimit(trimmed(line.substr(line.find('=') + 1)));
}

bool IniFile::contains(std::string_view section, std::string_view key) const {
    LineRef ref;
    return findLine(section, key, ref);
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string flat(value);
    for (char& c : flat)
        if (c == '\r' || c == '\n') c = ' ';
    // What the reader would cut off is not written either.
    std::string line(key);
    line.append("=").append(cutToProfileLimit(flat));
    if (m_sections.empty()) m_sections.push_back({});

    LineRef ref;
    if (findLine(section, key, ref)) {
        const Span span = store(line);
        if (ref.added) m_added[ref.section][ref.index] = span;
        else m_lines[ref.index] = span;
        return;
    }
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
    std::vector<Span>& added = m_added[s];
    added.push_back(store(line));
    m_addedKeys.emplace(addedKeyName(s, key), static_cast<std::uint32_t>(added.size() - 1));
}

std::string IniFile::serialize() const {
    std::string out;
    out.reserve(m_text.size() + 2 * m_lines.size());
    static const std::vector<Span> none;
    for (std::uint32_t s = 0; s < m_sections.size(); ++s) {
        const auto found = m_added.find(s);
        const std::vector<Span>& added = found == m_added.end() ? none : found->second;
        const std::uint32_t end = sectionEnd(s);
        for (std::uint32_t line = m_sections[s].first; line <= end; ++line) {
            // A new key goes after the section's last line that is not blank, before its blank
            // tail, so that blank lines separating it from the next section stay where they are.
            if (line == m_sections[s].insertAt)
                for (const Span& span : added) appendLine(out, text(span));
            if (line < end) appendLine(out, text(m_lines[line]));
        }
    }
    return out;
}

}  // namespace kuv
