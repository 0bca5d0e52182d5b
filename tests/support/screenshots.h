// Where the widget tests put the pictures they take: <build>/screenshots/.
#pragma once

#include <filesystem>
#include <string>

namespace twtest {

inline std::string ScreenshotPath(const std::string& name) {
    const std::string dir = std::string(TW_RUN_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

}  // namespace twtest
