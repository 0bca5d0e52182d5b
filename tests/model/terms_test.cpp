/*
 * Checks loading of terms files, whose numbered text lines and FONTn lines fill the global
 * TermsTable and FontSlots that Term and the UI read. Load writes a body to a temporary
 * terms_en.TXT, clears the tables with ResetTerms and loads the file, returning the status and
 * optionally the message, so each case starts with every term unset. The screen-resolution and
 * installed-font hooks are global, so a test that replaces one sets it back to nullptr straight
 * after loading. Notation tables and language suffixes are checked alongside, and the shipped
 * English and Japanese files are compared term by term.
 */
#include <gtest/gtest.h>

#include "model/notation.h"
#include "model/types.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::RecordingUi;
using twtest::TempDir;

namespace {
int Load(const std::string& body, std::string* message = nullptr) {
    TempDir dir;
    dir.Write("terms_en.TXT", body);
    ResetTerms();
    std::string m;
    int status = LoadTermsFile(dir.path() + "terms_en.TXT", "_en", m);
    if (message) *message = m;
    return status;
}
}  // namespace

struct TermLineCase {
    const char* line;
    int term;
    const char* text;
};

void PrintTo(const TermLineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class TermLines : public ::testing::TestWithParam<TermLineCase> {};

// A line is a number of up to three digits followed by a space, with the text starting at
// character column 11.
TEST_P(TermLines, ColumnRules) {
    const TermLineCase& c = GetParam();
    ASSERT_EQ(Load(std::string(c.line) + "\r\n"), TermsOk);
    EXPECT_EQ(Term(c.term), c.text) << c.line;
}

// "12" plus eight spaces fills ten columns, so "Hello" starts at column 11, and multibyte UTF-8
// text lines up because columns count characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TermLines,
    ::testing::Values(
        TermLineCase{"12        Hello", 12, "Hello"},
        TermLineCase{"12 short", 12, ""},                 // text ends before column 11
        TermLineCase{"12", 12, ""},                       // number at the end of the line
        TermLineCase{"7         Seven", 7, "Seven"},
        TermLineCase{"999       Last", 999, "Last"},
        TermLineCase{"1000      Too big", 100, UnsetTerm},  // four digits: skipped
        TermLineCase{"12x       Bad", 12, UnsetTerm},       // no space after the number
        TermLineCase{"x12       Bad", 12, UnsetTerm},
        TermLineCase{"* 12      comment", 12, UnsetTerm},
        TermLineCase{"13        Süd and Øst", 13, "Süd and Øst"},  // columns count characters
        TermLineCase{"14        日本語のテキスト", 14, "日本語のテキスト"}));

TEST(LoadTerms, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark is skipped whether the first line is a term line or a font line.
    ASSERT_EQ(Load("\xEF\xBB\xBF" "1         OK\r\n2         Cancel\r\n"), TermsOk);
    EXPECT_EQ(Term(1), "OK");
    EXPECT_EQ(Term(2), "Cancel");
    ASSERT_EQ(Load("\xEF\xBB\xBF" "FONT1SIZE=12\r\n"), TermsOk);
    EXPECT_EQ(FontSlots[1].Size, 12);
}

TEST(LoadTerms, TextIsCutAtOneHundredCharacters) {
    std::string text(120, 'x');
    ASSERT_EQ(Load("5         " + text + "\n"), TermsOk);
    // A 120-character text keeps only its first 100 characters.
    EXPECT_EQ(Term(5), std::string(100, 'x'));
}

TEST(LoadTerms, UnsetTermsAndOutOfRangeLookups) {
    ASSERT_EQ(Load("1         OK\n"), TermsOk);
    EXPECT_EQ(Term(1), "OK");
    // An unset number, a negative one and one past 999 all read back as "#####".
    EXPECT_EQ(Term(2), "#####");
    EXPECT_EQ(Term(-1), "#####");
    EXPECT_EQ(Term(1000), "#####");
}

TEST(LoadTerms, FontLines) {
    // SIZE sets Size and leaves UseHeight false, HEIG sets Height and turns UseHeight on, and BOLD
    // takes YES or NO.
    ASSERT_EQ(Load("FONT1NAME=DejaVu Serif\nFONT1SIZE=9\nFONT2HEIG=20\nFONT2BOLD=YES\nFONT3BOLD=NO\n"), TermsOk);
    EXPECT_EQ(FontSlots[1].Name, "DejaVu Serif");
    EXPECT_EQ(FontSlots[1].Size, 9);
    EXPECT_FALSE(FontSlots[1].UseHeight);
    EXPECT_EQ(FontSlots[2].Height, 20);
    EXPECT_TRUE(FontSlots[2].UseHeight);
    EXPECT_TRUE(FontSlots[2].Bold);
    EXPECT_FALSE(FontSlots[3].Bold);
    EXPECT_EQ(FontSlots[4].Name, "Courier New");  // untouched slots keep their defaults
}

TEST(LoadTerms, BadFontSizeFailsTheLoad) {
    // Non-digits, a three-digit height and an empty value each fail the whole load.
    for (const char* line : {"FONT1SIZE=ab", "FONT2HEIG=123", "FONT3SIZE="}) {
        std::string message;
        EXPECT_EQ(Load(std::string(line) + "\n", &message), TermsFontSizeError) << line;
        // The message ends with the file's language name without its extension.
        EXPECT_EQ(message, "Font size error.\nterms_en");
    }
}

TEST(LoadTerms, MissingFileShowsTheErrorBox) {
    TempDir dir;
    SetProgramFolder(dir.path());
    RecordingUi ui;
    SetUi(&ui);
    ResetTerms();
    // In an empty folder, language 0 finds no terms file, and the failure is shown once through
    // the UI with the caption "Error".
    EXPECT_EQ(LoadTerms(0), TermsCannotOpen);
    SetUi(nullptr);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Could not open the file.\nterms_en");
    EXPECT_EQ(ui.captions[0], "Error");
}

TEST(LoadTerms, FoundWhateverTheCaseOfItsName) {
    TempDir dir;
    // An upper-case name with a lower-case extension is still found for language 1.
    dir.Write("TERMS_JP.txt", "1         はい\n");
    SetProgramFolder(dir.path());
    ResetTerms();
    ASSERT_EQ(LoadTerms(1), TermsOk);
    EXPECT_EQ(Term(1), "はい");
}

TEST(LoadTerms, SizesFollowTheScreenResolution) {
    SetScreenPixelsPerInchHook([] { return 120; });
    ASSERT_EQ(Load("FONT1SIZE=13\n"), TermsOk);
    SetScreenPixelsPerInchHook(nullptr);
    EXPECT_EQ(FontSlots[1].Size, 10);  // 13 * 96.1 / 120 = 10.4
}

TEST(LoadTerms, MissingMeiryoFallsBackToAGothicFontScaledDown) {
    // The hook reports that no font is installed.
    SetFontInstalledHook([](const std::string&) { return false; });
    ASSERT_EQ(Load("FONT3NAME=メイリオ\nFONT3SIZE=10\n"), TermsOk);
    SetFontInstalledHook(nullptr);
    // The missing font is replaced by a Gothic font, and both the size and the height are scaled
    // by 0.78.
    EXPECT_EQ(FontSlots[3].Name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(FontSlots[3].Size, 8);     // 10 * 0.78
    // No height is given in the file, so slot 3's starting height of 13 is the one scaled.
    EXPECT_EQ(FontSlots[3].Height, 10);  // 13 * 0.78
}

// Notation takes a notation number, not a language; NotationOfLanguage maps language 1 to notation
// 10 and gives -1 for language 30, and language 7 gets a blank suffix.
TEST(Notation, TablesAndLanguages) {
    EXPECT_STREQ(Notation(6).Honour[0], "E");
    EXPECT_STREQ(Notation(6).SeatLetter[East], "Ø");
    EXPECT_STREQ(Notation(1).SuitSymbol[NoTrump], "SA");
    EXPECT_STREQ(Notation(1).Honour[1], "R");
    EXPECT_STREQ(Notation(2).SeatName[South], "Süd     ");
    EXPECT_STREQ(Notation(12).SuitSymbol[0], "* ");
    EXPECT_EQ(SeatNameTrimmed(0, West), "West");
    EXPECT_EQ(LanguageSuffix(0), "_en");
    EXPECT_EQ(LanguageSuffix(30), "_ud");
    EXPECT_EQ(LanguageSuffix(7), "_  ");
    EXPECT_EQ(NotationOfLanguage(1), 10);
    EXPECT_EQ(NotationOfLanguage(30), -1);
}

// The shipped language files load, and set every term the other shipped file sets.
TEST(ShippedLanguageFiles, LoadAndAgree) {
    std::string enMessage, jpMessage;
    ResetTerms();
    ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", enMessage), TermsOk);
    // The English table is copied because the next ResetTerms clears it.
    auto en = TermsTable;
    ResetTerms();
    ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT", "_jp", jpMessage), TermsOk);
    for (int n = 0; n < TermCount; ++n)
        EXPECT_EQ(en[n] == UnsetTerm, TermsTable[n] == UnsetTerm) << "term " << n;
    EXPECT_EQ(en[801], "Start Game");
    EXPECT_EQ(en[1], "OK");
}
