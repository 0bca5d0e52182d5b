/*
 * Switches the language and the notation in three stages. First it reads the new language file
 * and, when a table exists, the notation pictures into locals. If either fails, it puts back the
 * saved TermsTable and FontSlots and reports the problem in the old language. Only after both
 * succeed does it store the choice in Opt, install the pictures, retext every window and write the
 * settings file.
 */
#include "info/language_switch_qt.h"

#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

bool SwitchLanguage(int language, int symbolNo, int tableSize) {
    // 1. The new texts, read before anything changes.
    const auto oldTerms = TermsTable;
    const auto oldFonts = FontSlots;
    // Restores both tables because ResetTerms and LoadTermsFile have already overwritten them, so
    // a failure leaves everything as it was.
    auto refuse = [&](const std::string& problem) {
        TermsTable = oldTerms;
        FontSlots = oldFonts;
        // Runs after the restore, so term 663 comes out in the old language.
        ShowBox(BoxKind::Error, problem + "\n" + Term(663));
        return false;
    };
    const std::string suffix = LanguageSuffix(language);
    const std::string path = FindFileNoCase(DataFolder(), "terms" + suffix + ".TXT");
    ResetTerms();
    std::string message;
    const int status = LoadTermsFile(path, suffix, message);
    // Builds the message from oldTerms because TermsTable now holds the reset or half-loaded
    // texts: term 32 when the file cannot be opened, term 662 for any other failure.
    if (status != TermsOk) return refuse((status == TermsCannotOpen ? oldTerms[32] : oldTerms[662]) + "\n" + path);

    // 2. The honour and notrump pictures of the notation.
    TablePictures pictures;
    if (tableSize > 0) {
        // Opt.SymbolNo holds the new notation only while the pictures load and is put back before
        // the result is checked, so a failed load leaves the options untouched.
        const int inUse = Opt.SymbolNo;
        Opt.SymbolNo = symbolNo;
        const std::string missing = LoadTablePictures(pictures, CardFolder(), tableSize);
        Opt.SymbolNo = inUse;
        if (!missing.empty()) return refuse(oldTerms[32] + "\n" + missing);
    }

    // 3. Everything at once; the deal on the table stays as it is.
    Opt.Language = language;
    Opt.SymbolNo = symbolNo;
    if (tableSize > 0) Pictures() = pictures;
    ApplyBoxCaptionsFromTerms();
    RetextTableView(oldTerms);
    ApplyTermsToAllWindows();
    // A settings file that cannot be written is only reported, already in the new language; the
    // switch itself still counts as done.
    if (!WriteLanguageSettings(Opt)) ShowBox(BoxKind::Error, Term(32) + "\n" + SettingsPath());
    return true;
}

}  // namespace tw
