/*
 * Creates a uniquely named folder under the system temporary directory, hands out paths inside it
 * for writing and reading raw bytes, and removes the whole tree when the object is destroyed.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace twtest {

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "twtest-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX of tmpl in place with the name of the folder it made.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::string p = path_ + name;
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

std::string TempDir::Read(const std::string& name) const { return ReadFileBytes(path_ + name); }

bool TempDir::Exists(const std::string& name) const { return fs::exists(path_ + name); }

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace twtest
