/*
 * Keeps an INI file in memory as its list of lines. Every lookup is a linear scan: first for a
 * header, then for a key up to the next header. Writes edit the list in place or insert lines.
 * Save rewrites the whole file, so comments, order and unknown keys are kept as read.
 */
#include "model/ini.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "model/utf8.h"
#include "platform/platform.h"

namespace tw {

namespace {
// Removes spaces and tabs only; a line of just blanks becomes empty.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Case-insensitive byte by byte via tolower, so only ASCII letters fold.
bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsHeader(const std::string& line, std::string* name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    // The name inside the brackets is trimmed too, so "[ Options ]" matches "Options".
    if (name) *name = Trim(t.substr(1, t.size() - 2));
    return true;
}

bool IsComment(const std::string& line) {
    std::string t = Trim(line);
    return t.empty() || t[0] == ';' || t[0] == '#';
}
}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        // Drops the CR of a CR LF ending so that keys and values never end in '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // An editor's byte-order mark would hide the first section header.
        if (lines_.empty()) bom_ = DropUtf8Bom(line);
        lines_.push_back(line);
    }
}

// The first matching header wins; a later section with the same name is never searched.
int IniFile::FindSection(const std::string& section) const {
    std::string name;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
        if (IsHeader(lines_[i], &name) && SameNoCase(name, section)) return i;
    return -1;
}

int IniFile::SectionEnd(int header) const {
    // Runs to the next header or to the end of the file.
    int i = header + 1;
    while (i < static_cast<int>(lines_.size()) && !IsHeader(lines_[i], nullptr)) ++i;
    return i;
}

int IniFile::FindKey(int header, const std::string& key) const {
    int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (IsComment(lines_[i])) continue;
        std::size_t eq = lines_[i].find('=');
        // Lines without '=' and comment lines are skipped; the first matching key in the section
        // wins.
        if (eq != std::string::npos && SameNoCase(Trim(lines_[i].substr(0, eq)), key)) return i;
    }
    return -1;
}

std::optional<std::string> IniFile::Read(const std::string& section, const std::string& key) const {
    int h = FindSection(section);
    if (h < 0) return std::nullopt;
    int k = FindKey(h, key);
    if (k < 0) return std::nullopt;
    // Splits at the first '=', so the line "a = b=c" reads as "b=c".
    return Trim(lines_[k].substr(lines_[k].find('=') + 1));
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    auto v = Read(section, key);
    return v ? *v : def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    auto v = Read(section, key);
    if (!v || v->empty()) return def;
    const char* first = v->data();
    const char* last = v->data() + v->size();
    // std::from_chars accepts no leading '+', so it is skipped here; "+5" reads as 5, while "+",
    // "5x" or an overflowing number give def.
    if (*first == '+') ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return def;
    return value;
}

void IniFile::Write(const std::string& section, const std::string& key, const std::string& value) {
    int h = FindSection(section);
    if (h < 0) {
        // A blank line separates a new section from a previous non-blank line.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
        lines_.push_back("[" + section + "]");
        lines_.push_back(key + "=" + value);
        return;
    }
    int k = FindKey(h, key);
    if (k >= 0) {
        // Keeps the key exactly as written before '=', including its case and spacing, and
        // replaces only the value.
        std::string name = lines_[k].substr(0, lines_[k].find('='));
        lines_[k] = name + "=" + value;
        return;
    }
    // After the section's last non-empty line, so a blank line before the next section stays.
    int end = SectionEnd(h);
    while (end > h + 1 && Trim(lines_[end - 1]).empty()) --end;
    lines_.insert(lines_.begin() + end, key + "=" + value);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    Write(section, key, std::to_string(value));
}

bool IniFile::Save() const {
    std::string text = bom_ ? std::string(Utf8Bom) : std::string();
    // Every line, the last one included, ends in CR LF.
    for (const std::string& l : lines_) text += l + "\r\n";
    return WriteFileReplacing(path_, text);
}

// Reads and parses the whole file on each call.
int IniReadInteger(const std::string& path, const std::string& section, const std::string& key, int def) {
    return IniFile(path).ReadInteger(section, key, def);
}

}  // namespace tw
