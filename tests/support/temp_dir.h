// A temporary folder for one test, removed with everything in it at the end.
#pragma once

#include <string>

namespace twtest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, with a trailing "/".
    const std::string& path() const { return path_; }

    // Writes a file in the folder (bytes as given) and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder ("" when missing).
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
};

// The bytes of a file ("" when missing).
std::string ReadFileBytes(const std::string& path);

}  // namespace twtest
