/*
 * Reads and writes deal files in hand format or PBN. The format is taken from the file name first,
 * then from the first bytes on disk. Reading opens the file, parses it into a static buffer of the
 * matching kind and stores the deals only on success; any failure shows an error box. Writing
 * fills AppendBuffer with the deals already held from startPosition onward plus the selected
 * session deals, then replaces the whole file.
 */
#include "deal/deal_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "deal/pbn_file.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

namespace {
// Whether s ends in the lower-case suffix, in any case.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    // Only s is lowered, so suffix must be lower case; "DEALS.PBN" matches ".pbn".
    if (s.size() < suffix.size()) return false;
    s.remove_prefix(s.size() - suffix.size());
    return std::equal(suffix.begin(), suffix.end(), s.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

void ShowError(const std::string& text) { ShowBox(BoxKind::Error, text); }
}  // namespace

DealFileFormat DealFileFormatOf(std::string_view fileName, std::string_view firstBytes) {
    if (EndsWithNoCase(fileName, ".pbn")) return DealFileFormat::Pbn;
    // A UTF-8 byte order mark is skipped before looking for the first character.
    if (firstBytes.substr(0, 3) == "\xEF\xBB\xBF") firstBytes.remove_prefix(3);
    const std::size_t at = firstBytes.find_first_not_of(" \t\r\n");
    // An empty or all-blank start counts as a hand file.
    if (at == std::string_view::npos) return DealFileFormat::Hand;
    const char c = firstBytes[at];
    return c == '[' || c == '%' || c == ';' || c == '{' ? DealFileFormat::Pbn : DealFileFormat::Hand;
}

DealFileFormat DealFileFormatOfFile(const std::string& fileName) {
    std::string head(4096, '\0');
    std::error_code ec;
    std::ifstream in;
    // A directory is never opened, so the read fails and the size becomes 0, leaving only the name
    // to decide.
    if (!std::filesystem::is_directory(fileName, ec)) in.open(fileName, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // gcount is the number of bytes actually read, which can be below 4096.
    head.resize(in.is_open() ? static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)) : 0);
    return DealFileFormatOf(fileName, head);
}

namespace {
// Opens, parses and stores the deals, or shows the error box. Returns 0 or the error's term.
template <class Parse>
int ReadParsed(const std::string& fileName, Parse& parsed, void (*parse)(std::istream&, Parse&),
               std::string (*errorText)(const Parse&), int* dealNumbers, HandFileDestination destination) {
    {
        // The block closes the stream before any deals are stored.
        std::error_code ec;
        std::ifstream in;
        if (!std::filesystem::is_directory(fileName, ec)) in.open(fileName, std::ios::binary);
        if (!in.is_open()) {
            ShowError(Term(HandFileCannotOpen));
            return HandFileCannotOpen;
        }
        parse(in, parsed);
        // Only a bad stream is an error here; reaching end of file is normal.
        if (in.bad()) {
            ShowError(Term(HandFileCannotOpen));
            return HandFileCannotOpen;
        }
    }
    // A parse failure shows its text and returns its status, and nothing is stored.
    if (parsed.Status != HandFileOk) {
        ShowError(errorText(parsed));
        return parsed.Status;
    }
    StoreReadDeals(parsed.Deals, parsed.Count, dealNumbers, destination);
    return HandFileOk;
}
}  // namespace

int ReadDealFileAs(const std::string& fileName, DealFileFormat format, int* dealNumbers,
                   HandFileDestination destination) {
    // 32 deals each: kept off the stack.
    static HandFileParse hand;
    static PbnParse pbn;
    if (format == DealFileFormat::Hand)
        return ReadParsed(fileName, hand, &ParseHandFile, &HandFileErrorText, dealNumbers, destination);
    return ReadParsed(fileName, pbn, &ParsePbn, &PbnErrorText, dealNumbers, destination);
}

int ReadDealFile(const std::string& fileName, int* dealNumbers, HandFileDestination destination) {
    return ReadDealFileAs(fileName, DealFileFormatOfFile(fileName), dealNumbers, destination);
}

HandFileStatus WriteDealFile(const std::string& fileName, DealFileFormat format, const int* selected,
                             const int* sessionNumbers, bool renumber, int startPosition) {
    // Step 1. The buffered deals, then the selected session deals.
    AppendBuffer.Count = std::clamp(startPosition, 0, MaxDeals);
    const int sessionCount = std::min<int>(SessionDeals.NumberOfDeals, MaxDeals);
    for (int i = 0; i < sessionCount; ++i) {
        // A null selected takes no session deal.
        if (!selected || !selected[i]) continue;
        if (AppendBuffer.Count == MaxDeals) {
            ShowError(Term(HandFileTooManyDeals));
            return HandFileTooManyDeals;
        }
        HandFileDeal& d = AppendBuffer.Deals[AppendBuffer.Count++];
        // Without sessionNumbers, deals are numbered by their 1-based session index.
        d.Number = sessionNumbers ? sessionNumbers[i] : i + 1;
        d.Dealer = SessionDeals.Dealer[i];
        d.Vulnerability = SessionDeals.Vulnerability[i];
        for (int s = 0; s < 4; ++s)
            for (int u = 0; u < 4; ++u) d.Masks[s][u] = SessionDeals.Hands[i][s][u];
    }
    // With nothing buffered, the call succeeds and the file is left untouched.
    if (AppendBuffer.Count == 0) return HandFileOk;

    // Step 2. Rewrite the file with every buffered deal. A PBN file keeps its own text (the
    // auctions, play and notes of other programs) and gets the new deals after it.
    std::string text;
    if (format == DealFileFormat::Hand) {
        text = HandFileText(AppendBuffer.Deals, AppendBuffer.Count, renumber, Opt.T10 != 2);
    } else if (startPosition <= 0) {
        text = PbnFileText(AppendBuffer.Deals, AppendBuffer.Count, renumber);
    } else {
        // Otherwise the file's text is kept and only the new games follow it. For example, with
        // startPosition 5 the games written are Deals[5] onward, numbered from 6 when renumbering
        // and with 0 otherwise.
        std::ifstream in(fileName, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            ShowError(Term(HandFileCannotOpen) + "\n" + fileName);
            return HandFileCannotOpen;
        }
        // This makes the new games start on a fresh line.
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        const int start = std::clamp(startPosition, 0, MaxDeals);  // the deals the file holds
        text += PbnGamesText(AppendBuffer.Deals + start, AppendBuffer.Count - start, renumber ? start + 1 : 0);
    }
    // BusyFlag is raised only for the pause and then restored to its earlier value.
    const bool wasBusy = Game.BusyFlag;
    Game.BusyFlag = true;
    PauseWithMessages(50);
    Game.BusyFlag = wasBusy;
    if (!WriteFileReplacing(fileName, text)) {
        ShowError(Term(HandFileCannotOpen) + "\n" + fileName);
        return HandFileCannotOpen;
    }
    return HandFileOk;
}

}  // namespace tw
