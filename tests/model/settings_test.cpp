/*
 * Checks how settings are read from and written to TW.INI in the program folder, and the IniFile
 * class beneath them. ReadFrom points the program folder at a fresh temporary directory, then
 * reads the language settings and after them the rest into one Options. The parameterised cases
 * each write one [Tarnwick] section and check one field, covering mapped values and the fallbacks
 * taken for out-of-range or unparsable numbers. The writing tests compare the whole file text,
 * which shows that saves update keys in place, append missing ones, keep comments, foreign
 * sections and a byte-order mark, and leave the old file intact when a write fails.
 */
#include <gtest/gtest.h>

#include "model/ini.h"
#include "model/settings.h"
#include "platform/platform.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::TempDir;

namespace {
// The program folder is global, so every test that reads or saves must set it first.
Options ReadFrom(const TempDir& dir) {
    SetProgramFolder(dir.path());
    Options o;
    o.SymbolNo = o.Language = -7;  // must be overwritten
    ReadLanguageSettings(o);
    ReadSettings(o);
    return o;
}
}  // namespace

TEST(Settings, DefaultsWithoutAFile) {
    TempDir dir;
    Options o = ReadFrom(dir);
    // Without a file the language defaults to 1 and the symbol number to 10, the same pair
    // NotationOfLanguage(1) returns in the terms tests.
    EXPECT_EQ(o.Language, 1);
    EXPECT_EQ(o.SymbolNo, 10);
    EXPECT_EQ(o.YourSeat, South);
    EXPECT_EQ(o.PlayerMode, ModeNormal);
    EXPECT_EQ(o.PlayLevel, 2);
    EXPECT_EQ(o.T10, 1);
    EXPECT_EQ(o.CardFaceType, "");
    EXPECT_EQ(o.CardBackType, "1");
    EXPECT_EQ(o.ScreenSizeMax, 2);
    EXPECT_EQ(o.ShowInfo, 1);
    EXPECT_EQ(o.ControlFlags[South], 1);
    EXPECT_FALSE(dir.Exists("TW.INI"));  // reading creates nothing
}

// One case is an INI text, which may hold several CRLF-joined lines, a pointer to the Options
// field under test and the value expected in it.
struct SettingCase {
    const char* line;
    int Options::*field;
    int expected;
};

// Lets gtest name a failing case by its INI line instead of dumping the struct's bytes.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.line; }

class SettingValues : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SettingValues, ReadWithMappingAndRangeFallback) {
    TempDir dir;
    dir.Write("TW.INI", std::string("[Tarnwick]\r\n") + GetParam().line + "\r\n");
    Options o = ReadFrom(dir);
    EXPECT_EQ(o.*(GetParam().field), GetParam().expected) << GetParam().line;
}

// Out-of-range values fall back to a default: PlayerMode 9 becomes 1, YourSeat 4 or -1 becomes 1,
// PlayLevel 0, 5 or abc becomes 2, SymbolNo 11 becomes 10, Language 31 becomes 1 and ShowInfo 5
// becomes 1, while PlayLevel accepts a leading plus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingValues,
    ::testing::Values(SettingCase{"PlayerMode=2", &Options::PlayerMode, 1},
                      SettingCase{"PlayerMode=3\r\nControlEast=1", &Options::PlayerMode, 3},
                      SettingCase{"PlayerMode=9", &Options::PlayerMode, 1},
                      // Multi-control with no seat is the computer playing every seat.
                      SettingCase{"PlayerMode=3\r\nControlNorth=0", &Options::PlayerMode, 0},
                      SettingCase{"YourSeat=3", &Options::YourSeat, 3},
                      SettingCase{"YourSeat=4", &Options::YourSeat, 1},
                      SettingCase{"YourSeat=-1", &Options::YourSeat, 1},
                      SettingCase{"PlayLevel=0", &Options::PlayLevel, 2},
                      SettingCase{"PlayLevel=3", &Options::PlayLevel, 3},
                      SettingCase{"PlayLevel=4", &Options::PlayLevel, 4},
                      SettingCase{"PlayLevel=5", &Options::PlayLevel, 2},
                      SettingCase{"PlayLevel=abc", &Options::PlayLevel, 2},
                      SettingCase{"SymbolNo=6", &Options::SymbolNo, 6},
                      SettingCase{"SymbolNo=11", &Options::SymbolNo, 10},
                      SettingCase{"Language=0", &Options::Language, 0},
                      SettingCase{"Language=7", &Options::Language, 7},  // no language: see the README
                      SettingCase{"Language=30", &Options::Language, 30},
                      SettingCase{"Language=31", &Options::Language, 1},
                      SettingCase{"HandDisplayMode=2", &Options::HandDisplayMode, 0},
                      SettingCase{"LeadFromAK=1", &Options::LeadFromAK, 1},
                      SettingCase{"ShowInfo=5", &Options::ShowInfo, 1},
                      SettingCase{"T-10=0", &Options::T10, 0},
                      SettingCase{"T-10=2", &Options::T10, 2},
                      SettingCase{"ScreenSizeMax=0", &Options::ScreenSizeMax, 0},
                      SettingCase{"PlayLevel=+3", &Options::PlayLevel, 3}));

TEST(Settings, AByteOrderMarkBeforeTheSectionIsSkipped) {
    TempDir dir;
    dir.Write("TW.INI", "\xEF\xBB\xBF[Tarnwick]\r\nPlayLevel=3\r\nLanguage=0\r\n");
    const Options o = ReadFrom(dir);
    EXPECT_EQ(o.PlayLevel, 3);
    EXPECT_EQ(o.Language, 0);
    // Saving keeps the mark where it was.
    ASSERT_TRUE(SaveOptionSettings(o));
    // The 15 bytes are the 3-byte mark, the 10 characters of "[Tarnwick]" and CRLF.
    EXPECT_EQ(dir.Read("TW.INI").substr(0, 15), "\xEF\xBB\xBF[Tarnwick]\r\n");
    EXPECT_EQ(ReadFrom(dir).PlayLevel, 3);
}

TEST(Settings, SectionAndKeysMatchWhateverTheirCase) {
    TempDir dir;
    // The file name, the section and the key are all lower case here and still match.
    dir.Write("tw.ini", "[tarnwick]\nplaylevel=3\n");
    EXPECT_EQ(ReadFrom(dir).PlayLevel, 3);
}

TEST(Settings, CardBackTypeNeverLeavesThePictureFolder) {
    TempDir dir;
    // A card-back name that climbs out with "../" is replaced by the default "1", while the plain
    // face name "j" is kept.
    dir.Write("TW.INI", "[Tarnwick]\r\nCardBackType=../../x\r\nCardFaceType=j\r\n");
    Options o = ReadFrom(dir);
    EXPECT_EQ(o.CardBackType, "1");
    EXPECT_EQ(o.CardFaceType, "j");
}

// The eleven keys are PlayLevel, YourSeat, PlayerMode, the four Control keys, HandDisplayMode,
// ShowHCPMode, TrustSignals and LeadFromAK.
TEST(Settings, SaveOptionSettingsWritesItsElevenKeysAndKeepsEverythingElse) {
    TempDir dir;
    const std::string before =
        "; my settings\r\n"
        "[Tarnwick]\r\n"
        "SymbolNo=1\r\n"
        "Language=0\r\n"
        "PlayLevel=1\r\n"
        "T-10=2\r\n"
        "CardFaceType=j\r\n"
        "ShowInfo=0\r\n"
        "\r\n"
        "[Development Options]\r\n"
        "AutoplayDebugMode=1\r\n";
    dir.Write("TW.INI", before);
    SetProgramFolder(dir.path());
    Options o;
    o.YourSeat = West;
    o.PlayerMode = ModeMulti;
    o.ControlFlags[North] = 1;
    o.ControlFlags[South] = 0;
    o.ControlFlags[East] = 1;
    o.ControlFlags[West] = 0;
    o.HandDisplayMode = 1;
    o.PlayLevel = 3;
    o.LeadFromAK = 1;
    o.SymbolNo = 5;  // not saved by this command
    ASSERT_TRUE(SaveOptionSettings(o));
    // PlayLevel is rewritten on its own line, the ten absent keys are appended at the end of
    // [Tarnwick] before its blank line, and SymbolNo keeps its old value 1.
    EXPECT_EQ(dir.Read("TW.INI"),
              "; my settings\r\n"
              "[Tarnwick]\r\n"
              "SymbolNo=1\r\n"
              "Language=0\r\n"
              "PlayLevel=3\r\n"
              "T-10=2\r\n"
              "CardFaceType=j\r\n"
              "ShowInfo=0\r\n"
              "YourSeat=3\r\n"
              "PlayerMode=3\r\n"
              "ControlNorth=1\r\n"
              "ControlSouth=0\r\n"
              "ControlEast=1\r\n"
              "ControlWest=0\r\n"
              "HandDisplayMode=1\r\n"
              "ShowHCPMode=0\r\n"
              "TrustSignals=0\r\n"
              "LeadFromAK=1\r\n"
              "\r\n"
              "[Development Options]\r\n"
              "AutoplayDebugMode=1\r\n");
}

TEST(Settings, WritingCreatesTheFileAndSection) {
    TempDir dir;
    SetProgramFolder(dir.path());
    // With no file in the folder, the first write creates both the file and the [Tarnwick]
    // section.
    ASSERT_TRUE(WriteShowInfo(0));
    EXPECT_EQ(dir.Read("TW.INI"), "[Tarnwick]\r\nShowInfo=0\r\n");
    EXPECT_EQ(ReadShowInfo(), 0);
    Options o;
    o.SymbolNo = 1;
    o.Language = 2;
    ASSERT_TRUE(WriteLanguageSettings(o));
    // Later keys are appended in the order they are written, SymbolNo before Language.
    EXPECT_EQ(dir.Read("TW.INI"), "[Tarnwick]\r\nShowInfo=0\r\nSymbolNo=1\r\nLanguage=2\r\n");
}

TEST(IniFile, UpdatesInPlaceAndReadsLfFiles) {
    TempDir dir;
    // The file uses LF line ends and has spaces around the key, the equals sign and the value.
    std::string path = dir.Write("x.ini", "[A]\nk=1\n[B]\nk = 2 \n");
    IniFile ini(path);
    // Key lookup ignores case and the padded value " 2 " reads as 2, while a missing section gives
    // the default passed in.
    EXPECT_EQ(ini.ReadInteger("B", "K", 0), 2);
    EXPECT_EQ(ini.ReadInteger("C", "k", 7), 7);
    ini.WriteInteger("A", "k", 5);
    ini.Write("B", "new", "v");
    ASSERT_TRUE(ini.Save());
    // Saving writes every line end as CRLF, keeps the untouched "k = 2 " line exactly as it was,
    // and adds the new key at the end of its own section.
    EXPECT_EQ(dir.Read("x.ini"), "[A]\r\nk=5\r\n[B]\r\nk = 2 \r\nnew=v\r\n");
}

TEST(IniFile, AFailedSaveKeepsTheOldFile) {
    TempDir dir;
    // Save reports failure when the file's folder does not exist.
    IniFile nowhere(dir.path() + "missing-folder/x.ini");
    nowhere.Write("A", "k", "1");
    EXPECT_FALSE(nowhere.Save());

    const std::string before = "[A]\r\nk=0\r\n";
    IniFile ini(dir.Write("x.ini", before));
    ini.Write("A", "k", "1");
    {
        // Saves fail while this object lives, and afterwards the file on disk must still read
        // exactly as before.
        twtest::FailingWrites full(3);
        EXPECT_FALSE(ini.Save());
    }
    EXPECT_EQ(dir.Read("x.ini"), before);
}
