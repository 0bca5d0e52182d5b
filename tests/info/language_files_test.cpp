// The shipped language files and help pages, as the build lays them out beside the programs.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "deal/hand_file.h"
#include "model/notation.h"
#include "model/terms.h"
#include "support/temp_dir.h"
#include "support/term_collector.h"

using namespace tw;
using twtest::CollectedTerms;

namespace {

// The built run tree's bin folder, with a trailing slash. Every file these tests read is found
// here, so the build must have laid it out first.
const std::string Bin = std::string(TW_RUN_DIR) + "/bin/";
const int Languages[] = {0, 1, 2, 3, 4, 5, LanguageUserDefined};

struct LoadedFile {
    std::array<std::string, TermCount> Terms;
    std::array<FontSlot, 5> Fonts;
};

// Loads one language's terms file into the global tables and returns a copy of the terms and font
// slots. ResetTerms comes first so that a term the file lacks stays UnsetTerm instead of keeping a
// value from an earlier load. A failed load is recorded with the loader's message, but the tables
// are still returned.
LoadedFile Load(int language) {
    ResetTerms();
    std::string message;
    const std::string suffix = LanguageSuffix(language);
    EXPECT_EQ(LoadTermsFile(Bin + "terms" + suffix + ".TXT", suffix, message), TermsOk) << message;
    return {TermsTable, FontSlots};
}

// The function-local static scans the source tree only once, and every test shares the result.
// Numbers maps each term number to where the code shows it.
const CollectedTerms& CodeTerms() {
    static const CollectedTerms terms = twtest::CollectTermNumbers(std::string(TW_SOURCE_DIR) + "/src");
    return terms;
}

}  // namespace

TEST(LanguageFiles, TheTermsOfTheCodeAreFound) {
    const CollectedTerms& code = CodeTerms();
    std::string unresolved;
    for (const std::string& u : code.Unresolved) unresolved += u + "\n";
    // Any Term() argument the collector could not reduce to a number fails the test, and all of
    // them are printed together.
    EXPECT_TRUE(code.Unresolved.empty()) << "Term() arguments naming no known number:\n" << unresolved;
    // Every way the code names a term: a literal, a loop, a table, a parameter, an enumerator,
    // a member, a variable set by a condition.
    for (int n : {1, 53, 279, 805, 110, 801, 160, 45, 72, 180, 188, 662, 530}) EXPECT_TRUE(code.Numbers.count(n)) << n;
}

class LanguageFile : public ::testing::TestWithParam<int> {};

// Runs for each language. Each term the code names, and each term English defines, must be set in
// this file. Font slots 1 to 4 must name a font; slot 0 is not checked.
TEST_P(LanguageFile, DefinesEveryTermEitherProgramShows) {
    const LoadedFile english = Load(0);
    const LoadedFile file = Load(GetParam());
    for (const auto& [n, where] : CodeTerms().Numbers)
        EXPECT_NE(file.Terms[n], UnsetTerm) << "term " << n << " is shown by " << where;
    for (int n = 0; n < TermCount; ++n) {
        if (english.Terms[n] != UnsetTerm) {
            EXPECT_NE(file.Terms[n], UnsetTerm) << "term " << n << " is in English";
        }
    }
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(file.Fonts[slot].Name.empty());
}

// Each case is named by its suffix without the first character, so a suffix such as "_ud" gives
// "ud".
INSTANTIATE_TEST_SUITE_P(Every, LanguageFile, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return LanguageSuffix(info.param).substr(1); });

// Terms that are the same word in English and in the language.
struct TranslationCase {
    int Language;
    // Term numbers that may stay identical to English in this language.
    std::set<int> SameWord;
};

class Translation : public ::testing::TestWithParam<TranslationCase> {};

// Terms unset in English are skipped. Every other term must differ from its English text unless
// SameWord lists it.
TEST_P(Translation, NoTermIsLeftInEnglish) {
    const LoadedFile english = Load(0);
    const LoadedFile file = Load(GetParam().Language);
    for (int n = 0; n < TermCount; ++n) {
        if (english.Terms[n] == UnsetTerm || GetParam().SameWord.count(n)) continue;
        EXPECT_NE(file.Terms[n], english.Terms[n]) << "term " << n;
    }
}

// Languages 3 and 4 allow no term at all to match English.
INSTANTIATE_TEST_SUITE_P(Every, Translation,
                         ::testing::Values(TranslationCase{1, {1}},           // OK
                                           TranslationCase{2, {1, 11, 416, 713}},  // OK, Information, Total, Par
                                           TranslationCase{3, {}}, TranslationCase{4, {}},
                                           TranslationCase{5, {5, 10, 416, 713}}),  // No, Error, Total, Par
                         [](const auto& info) { return LanguageSuffix(info.param.Language).substr(1); });

// The user-defined file must load to exactly the English terms and fonts. Its raw text must start
// with "* ====" (rfind at position 0 is a prefix test) and must mention "column 11".
TEST(LanguageFiles, TheUserDefinedLanguageIsEnglishUnderAHeader) {
    const LoadedFile english = Load(0);
    const LoadedFile user = Load(LanguageUserDefined);
    EXPECT_EQ(user.Terms, english.Terms);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(user.Fonts[slot].Name, english.Fonts[slot].Name);
        EXPECT_EQ(user.Fonts[slot].Size, english.Fonts[slot].Size);
        EXPECT_EQ(user.Fonts[slot].Bold, english.Fonts[slot].Bold);
    }
    const std::string text = twtest::ReadFileBytes(Bin + "terms_ud.TXT");
    EXPECT_EQ(text.rfind("* ====", 0), 0u);
    EXPECT_NE(text.find("column 11"), std::string::npos);
}

namespace {
// Characters written one way in simplified and another in traditional Chinese, pair by pair.
const std::u32string SimplifiedOnly =
    U"这张时设选开关间为发点号门赢数键显记录页帮说确认误错储载从读写继续练习队赛庄条满贯级对档图种样机电脑线约无将";
// Characters pair up by position with SimplifiedOnly, which is why the test checks that both have
// the same length.
const std::u32string TraditionalOnly =
    U"這張時設選開關間為發點號門贏數鍵顯記錄頁幫說確認誤錯儲載從讀寫繼續練習隊賽莊條滿貫級對檔圖種樣機電腦線約無將";

// A small UTF-8 decoder. The lead byte gives the length: below 0x80 one byte, below 0xE0 two,
// below 0xF0 three, otherwise four. The lead's payload is kept by masking with 0xFF >> (n+1), and
// each following byte adds six bits. Example: E8 BF 99 gives n=3, then 0xE8&0x0F=8,
// 8<<6|0x3F=0x23F, and 0x23F<<6|0x19=0x8FD9.
std::u32string Utf32(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// The characters of text that belong to the other script.
std::string ForeignCharacters(const std::string& text, const std::u32string& foreign) {
    // Lists the decimal code point of each foreign character, followed by a space, once per
    // occurrence. An empty result means none was found.
    std::string found;
    for (char32_t c : Utf32(text))
        if (foreign.find(c) != std::u32string::npos) found += std::to_string(static_cast<unsigned>(c)) + " ";
    return found;
}
}  // namespace

// Each terms file and help page must be non-empty before it is scanned. This keeps an absent file
// from passing as free of the other script.
TEST(LanguageFiles, SimplifiedAndTraditionalChineseKeepToTheirScript) {
    ASSERT_EQ(SimplifiedOnly.size(), TraditionalOnly.size());
    for (const auto& [suffix, foreign] : {std::pair{"_sc", TraditionalOnly}, std::pair{"_tc", SimplifiedOnly}}) {
        for (const std::string& name :
             {"terms" + std::string(suffix) + ".TXT", "help" + std::string(suffix) + ".htm"}) {
            const std::string text = twtest::ReadFileBytes(Bin + name);
            ASSERT_FALSE(text.empty()) << name;
            EXPECT_EQ(ForeignCharacters(text, foreign), "") << name;
        }
    }
}

// Each page needs the four anchors and a hand-file example that parses to two deals, dealt by
// North and then East. The first page's example becomes the reference that every later page must
// match exactly.
TEST(HelpPages, EveryLanguageHasItsPageWithTheFourAnchorsAndTheExampleFile) {
    std::string example;
    for (int language : Languages) {
        const std::string name = "help" + LanguageSuffix(language) + ".htm";
        const std::string page = twtest::ReadFileBytes(Bin + name);
        ASSERT_FALSE(page.empty()) << name;
        for (const char* anchor : {"Tarnwick", "TeamMatch", "HandFile", "Quillon"})
            EXPECT_NE(page.find("<a name=\"" + std::string(anchor) + "\">"), std::string::npos)
                << name << " #" << anchor;

        // The example file of the page is one the program reads.
        std::smatch m;
        // The block must open with a newline right after the tag, and [^<]* ends the capture at
        // the first '<', so the example cannot hold markup.
        ASSERT_TRUE(std::regex_search(page, m, std::regex("<pre class=\"handfile\">\n([^<]*)</pre>"))) << name;
        std::istringstream in(m[1].str());
        HandFileParse parsed;
        ParseHandFile(in, parsed);
        EXPECT_EQ(parsed.Status, HandFileOk) << name;
        ASSERT_EQ(parsed.Count, 2) << name;
        EXPECT_EQ(parsed.Deals[0].Dealer, North);
        EXPECT_EQ(parsed.Deals[1].Dealer, East);
        if (example.empty()) example = m[1].str();
        EXPECT_EQ(m[1].str(), example) << name;
    }
    // The user-defined page must be byte-for-byte the English page.
    EXPECT_EQ(twtest::ReadFileBytes(Bin + "help_ud.htm"), twtest::ReadFileBytes(Bin + "help_en.htm"));
}

namespace {
// The outline of a page: its anchors in order, then how many headings, tables, table rows, list
// items and preformatted blocks it has.
std::string PageOutline(const std::string& page) {
    // First the anchor names in order, then a count for each tag with its '<' dropped. An example
    // result is "#Tarnwick #Levels h2=4 h3=9 table=2 tr=11 li=6 pre=1 ". Counting is by prefix, so
    // "<tr" also counts any tag that starts with "tr".
    std::string outline;
    const std::regex anchor("<a name=\"([^\"]+)\">");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), anchor); it != std::sregex_iterator(); ++it)
        outline += "#" + (*it)[1].str() + " ";
    for (const char* tag : {"<h2", "<h3", "<table", "<tr", "<li", "<pre"}) {
        int count = 0;
        for (std::size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) ++count;
        outline += std::string(tag + 1) + "=" + std::to_string(count) + " ";
    }
    return outline;
}

// A menu caption as a sentence names it: without its "&" mnemonic, "(&X)" or trailing "...".
std::string MenuText(std::string caption) {
    // "Save &As..." becomes "Save As", and "开始(&S)" becomes "开始". The "(&X)" form is removed
    // before single ampersands, and "..." is cut only when something is left before it.
    caption = std::regex_replace(caption, std::regex("\\(&.\\)"), "");
    caption = std::regex_replace(caption, std::regex("&"), "");
    if (caption.size() > 3 && caption.compare(caption.size() - 3, 3, "...") == 0) caption.resize(caption.size() - 3);
    return caption;
}
}  // namespace

// Each translated page must match the English outline exactly: the same anchors in the same order
// and the same tag counts. English must hold Levels, Analysis and TeamMatch as consecutive
// anchors.
TEST(HelpPages, EveryLanguageCoversWhatTheEnglishPageCovers) {
    const std::string english = PageOutline(twtest::ReadFileBytes(Bin + "help_en.htm"));
    EXPECT_NE(english.find("#Levels #Analysis #TeamMatch"), std::string::npos) << english;
    for (int language : {1, 2, 3, 4, 5}) {
        const std::string name = "help" + LanguageSuffix(language) + ".htm";
        EXPECT_EQ(PageOutline(twtest::ReadFileBytes(Bin + name)), english) << name;
    }
}

TEST(HelpPages, TheMessagesAndMenusAPageNamesAreTheProgramsOwn) {
    // File messages, the hand-file and PBN errors, and the menus the pages lead the reader through.
    const int messages[] = {32, 38, 39, 40, 41, 42, 44, 45, 46, 47, 48, 700, 702, 703, 704, 705, 706, 707, 708};
    const int menus[] = {110, 111, 112, 117, 120, 121, 122, 123, 127, 131, 135, 137, 138, 140, 143, 144, 146, 660, 810};
    // The user-defined language is not looped over here; its page is compared with English in the
    // test above.
    for (int language : {0, 1, 2, 3, 4, 5}) {
        const LoadedFile file = Load(language);
        const std::string name = "help" + LanguageSuffix(language) + ".htm";
        // The page as the browser shows it: a line end or a no-break space inside a sentence is a space.
        const std::string page =
            std::regex_replace(twtest::ReadFileBytes(Bin + name), std::regex("(\\s|&nbsp;)+"), " ");
        for (int n : messages) EXPECT_NE(page.find(file.Terms[n]), std::string::npos) << name << ": term " << n;
        // Menu captions are compared without their mnemonic marks and trailing ellipsis, as a
        // sentence would name them.
        for (int n : menus)
            EXPECT_NE(page.find(MenuText(file.Terms[n])), std::string::npos)
                << name << ": menu term " << n << " \"" << MenuText(file.Terms[n]) << "\"";
    }
}
