#include "core/io/ini_file.h"

#include "core/io/text_codec.h"

namespace kuv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names are compared like the Windows profile functions do for the names this program uses:
// ASCII letters without regard to case, every other byte as it is.
std::string lowerName(std::string_view name) {
    std::string out(trimmed(name));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The name of a "[name]" line: up to the first ']' (or the line's end), without blanks.
std::string_view sectionNameOf(std::string_view trimmedLine) {
    std::string_view name = trimmedLine.substr(1);
    const size_t close = name.find(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    return trimmed(name);
}

// Length of the GB18030 character starting at `p` (of `left` bytes): one byte up to 0x80 (the
// euro sign), four when the second byte is a digit, two otherwise.
size_t gb18030CharLength(const unsigned char* p, size_t left) {
    size_t len = 1;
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
    size_t cut = 0;
    for (;;) {
        const size_t len = gb18030CharLength(p + cut, encoded.size() - cut);
        if (cut + len > IniFile::maxValueBytes) break;
        cut += len;
    }
    return gb18030ToUtf8(std::string_view(encoded).substr(0, cut));
}

}  // namespace

void IniFile::indexLine(Section& section, size_t lineIndex) {
    Line& line = section.lines[lineIndex];
    const std::string_view t = trimmed(line.text);
    if (t.empty() || t.front() == ';' || t.front() == '[') return;
    const size_t eq = line.text.find('=');
    if (eq == std::string::npos) return;
    line.valueAt = eq + 1;
    section.keys.try_emplace(lowerName(std::string_view(line.text).substr(0, eq)), lineIndex);
}

IniFile IniFile::parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    IniFile file;
    file.m_sections.emplace_back();
    size_t pos = 0;
    while (pos < text.size()) {
        // Lines end at CRLF, LF or a lone CR.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(pos, end - pos);
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;

        const std::string_view t = trimmed(raw);
        if (t.empty()) {
            file.m_sections.back().blankTail.push_back(std::string(raw));
            continue;
        }
        if (t.front() == '[') {
            file.m_sections.emplace_back();
            file.m_sectionIndex.try_emplace(lowerName(sectionNameOf(t)),
                                            file.m_sections.size() - 1);
        }
        Section& section = file.m_sections.back();
        // Blank lines followed by more of the section belong to its lines.
        for (std::string& blank : section.blankTail)
            section.lines.push_back(Line{std::move(blank)});
        section.blankTail.clear();
        section.lines.push_back(Line{std::string(raw)});
        indexLine(section, section.lines.size() - 1);
    }
    return file;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    const auto it = m_sectionIndex.find(lowerName(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

const IniFile::Line* IniFile::findLine(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return nullptr;
    const auto it = s->keys.find(lowerName(key));
    return it == s->keys.end() ? nullptr : &s->lines[it->second];
}

std::string IniFile::value(std::string_view section, std::string_view key) const {
    const Line* line = findLine(section, key);
    if (!line) return {};
    return cutToProfileLimit(trimmed(std::string_view(line->text).substr(line->valueAt)));
}

bool IniFile::contains(std::string_view section, std::string_view key) const {
    return findLine(section, key) != nullptr;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (m_sections.empty()) m_sections.emplace_back();
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text.append(key).append("=");
    for (char c : value) text += (c == '\r' || c == '\n') ? ' ' : c;
    Line line{std::move(text), key.size() + 1};

    auto found = m_sectionIndex.find(lowerName(section));
    if (found == m_sectionIndex.end()) {
        m_sections.emplace_back();
        m_sections.back().lines.push_back(Line{std::string("[").append(section).append("]")});
        found = m_sectionIndex.emplace(lowerName(section), m_sections.size() - 1).first;
    }
    Section& s = m_sections[found->second];
    const auto existing = s.keys.find(lowerName(key));
    if (existing != s.keys.end()) {
        s.lines[existing->second] = std::move(line);
        return;
    }
    // A new key goes after the section's last non-blank line, before its blank tail, so that
    // blank lines separating it from the next section stay where they are.
    s.lines.push_back(std::move(line));
    s.keys.emplace(lowerName(key), s.lines.size() - 1);
}

std::string IniFile::serialize() const {
    size_t size = 0;
    for (const Section& s : m_sections) {
        for (const Line& line : s.lines) size += line.text.size() + 2;
        for (const std::string& blank : s.blankTail) size += blank.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const Section& s : m_sections) {
        for (const Line& line : s.lines) out.append(line.text).append("\r\n");
        for (const std::string& blank : s.blankTail) out.append(blank).append("\r\n");
    }
    return out;
}

}  // namespace kuv
