/*
 * Checks that the Qt platform's date-time text ends in an h:mm:ss time and names no UTC zone.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/platform.h"
#include "platform/platform_qt.h"
#include "platform/ui.h"

using namespace tw;

TEST(QtPlatform, DateTimeTextIsShortDateAndLongTimeWithoutTheZone) {
    InstallQtPlatform();
    const std::string text = DateTimeText();
    // The hook and the Ui are undone before the checks, so a failed expectation leaves neither
    // behind.
    SetDateTimeTextHook(nullptr);
    SetUi(nullptr);
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\d.* \d{1,2}:\d{2}:\d{2}$)"))) << text;
    EXPECT_EQ(text.find("UTC"), std::string::npos) << text;
}
