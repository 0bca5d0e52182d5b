// A small INI file of "[section]" headers and "key=value" lines. Sections and keys match
// whatever their case. Writing changes one key in place and keeps every other line, comment
// and section; a missing key or section is added.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

class IniFile {
public:
    // Reads the file (a missing or unreadable file reads as empty).
    explicit IniFile(std::string path);

    // The value of a key, or nothing when the section or key is missing.
    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // A missing key, or a value that is not a decimal integer, gives def.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;

    // Sets a key in memory; Save writes the file.
    void Write(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);

    // Writes the whole file (UTF-8, CR LF) through a temporary file. Returns false on failure,
    // leaving the old file as it was.
    bool Save() const;

private:
    // Index of the section's header line, or -1.
    int FindSection(const std::string& section) const;
    // Index of the key's line within the section starting at header, or -1.
    int FindKey(int header, const std::string& key) const;
    // One past the last line of the section starting at header.
    int SectionEnd(int header) const;

    std::string path_;
    std::vector<std::string> lines_;
    bool bom_ = false;  // the file starts with a UTF-8 byte-order mark, kept when saving
};

// Reads one integer key of a file (opened and closed at once).
int IniReadInteger(const std::string& path, const std::string& section, const std::string& key, int def);

}  // namespace tw
