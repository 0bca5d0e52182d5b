/*
 * Checks program start-up against a temporary folder. A missing or faulty language file ends the
 * start with exactly one recorded error box. A settings file picks the language, and that
 * language's term lines set the box captions. Table-driven cases pin how screen size and an
 * allowed maximum choose the table size, and how screens beyond a threshold scale the large table.
 */
#include "flow/startup.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::RecordingUi;
using twtest::TempDir;

TEST(Startup, WithoutLanguageFileTheProgramEndsAfterOneErrorBox) {
    TempDir dir;
    RecordingUi ui;
    // The recording UI collects each box's text and caption instead of showing them. It is removed
    // before the checks so that no later test writes into it.
    SetUi(&ui);
    EXPECT_FALSE(StartProgram(dir.path()));
    SetUi(nullptr);
    EXPECT_TRUE(Startup.TermsFailed);
    ASSERT_EQ(ui.texts.size(), 1u);
    // No settings file: Japanese.
    EXPECT_EQ(ui.texts[0], "Could not open the file.\nterms_jp");
    EXPECT_EQ(ui.captions[0], "Error");
}

TEST(Startup, ReadsSettingsThenTheirLanguageAndSetsTheBoxCaptions) {
    TempDir dir;
    dir.Write("TW.INI", "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nPlayLevel=3\r\n");
    // Each term line is a number, padding and its text. As the checked captions show, term 10
    // names the Error box and term 13 the Warning box.
    dir.Write("terms_en.TXT", "10        Oops\r\n11        Note\r\n12        Asking\r\n13        Careful\r\n");
    EXPECT_TRUE(StartProgram(dir.path()));
    EXPECT_EQ(Opt.Language, 0);
    EXPECT_EQ(Opt.PlayLevel, 3);
    EXPECT_EQ(BoxCaption(BoxKind::Error), "Oops");
    EXPECT_EQ(BoxCaption(BoxKind::Warning), "Careful");
}

TEST(Startup, FaultyLanguageFileEndsTheProgram) {
    TempDir dir;
    dir.Write("TW.INI", "[Tarnwick]\r\nLanguage=0\r\n");
    // A font size that is not a number fails the language load, and the single box names the file
    // that failed.
    dir.Write("terms_en.TXT", "FONT1SIZE=x\r\n");
    RecordingUi ui;
    SetUi(&ui);
    EXPECT_FALSE(StartProgram(dir.path()));
    SetUi(nullptr);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Font size error.\nterms_en");
}

struct SizeCase {
    int width, height, max, expected;
};

TEST(Startup, TableSize) {
    // The edges are where 1023x767 still gives the large table but 1022x767 only the middle one,
    // and where 799x599 is middle while one pixel less on either side is small. A maximum of 1
    // caps the result at middle, and 0 or below always gives small.
    const SizeCase cases[] = {
        {1280, 1024, 2, TableLarge},  {1024, 768, 2, TableLarge},  {1024, 768, 1, TableMiddle},
        {1023, 767, 2, TableLarge},   {1022, 767, 2, TableMiddle}, {799, 599, 2, TableMiddle},
        {798, 599, 2, TableSmall},    {799, 598, 2, TableSmall},   {1280, 1024, 0, TableSmall},
        {1280, 1024, -3, TableSmall},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(TableSizeFor(ScreenSizeClass(c.width, c.height), c.max), c.expected)
            << c.width << "x" << c.height << " max " << c.max;
}

TEST(Startup, LargeScreensScaleTheLargeTable) {
    struct ScaleCase {
        int width, height, tableSize;
        double scale;
    };
    // Screens up to 1600x900 keep scale 1.0, and only the large table is scaled; the height
    // matters too, as 1920x1050 gets 1.35 against 1.4 for 1920x1080.
    const ScaleCase cases[] = {
        {1024, 768, TableLarge, 1.0},  {1280, 1024, TableLarge, 1.0}, {1600, 900, TableLarge, 1.0},
        {1920, 1080, TableLarge, 1.4}, {1920, 1050, TableLarge, 1.35}, {2560, 1440, TableLarge, 1.85},
        {1920, 1080, TableMiddle, 1.0},
    };
    for (const ScaleCase& c : cases)
        EXPECT_DOUBLE_EQ(TableScaleFor(c.width, c.height, c.tableSize), c.scale) << c.width << "x" << c.height;
}
