/*
 * Keeps the last file saved to for each save mode and checks and writes the chosen file.
 * CheckSaveFile probes that the file opens for writing before anything is written. SaveTextToFile
 * then, for an append, reads the old content and hands old content plus new text to
 * WriteFileReplacing. Both show Term(32) on failure.
 */
#include "deal/save_options.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/game.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

std::string LastHandRecordFile;
std::string LastScoreSheetFile;

// Hand-record mode has its own string; every other mode shares the score-sheet one.
std::string& LastSaveFile(int mode) { return mode == SaveModeHandRecords ? LastHandRecordFile : LastScoreSheetFile; }

std::string WithDefaultExtension(const std::string& name, int mode, bool firstFileType) {
    const std::size_t slash = name.find_last_of('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    // Only the last path component is checked, so "dir.v2/name" still gets an extension.
    if (last.find('.') != std::string::npos) return name;
    if (mode == SaveModeText) return name + ".txt";
    return name + (firstFileType ? ".hnd" : ".pbn");
}

int CheckSaveFile(const std::string& name, int choice) {
    // Any other choice gives SaveNothing without a message.
    if (choice != SaveAppend && choice != SaveNew) return SaveNothing;
    std::error_code ec;
    const bool exists = std::filesystem::exists(name, ec);
    bool ok = false;
    if (choice == SaveNew) {
        const bool wasBusy = Game.BusyFlag;
        Game.BusyFlag = true;
        PauseWithMessages(50);
        Game.BusyFlag = wasBusy;
    }
    // Appending needs an existing file; a directory never passes.
    if (!name.empty() && (exists || choice == SaveNew) && !std::filesystem::is_directory(name, ec)) {
        // "r+" opens an existing file for writing without touching it; a new one is created.
        std::FILE* f = std::fopen(name.c_str(), exists ? "r+b" : "wb");
        if (f) {
            ok = true;
            std::fclose(f);
        }
    }
    if (!ok) {
        ShowBox(BoxKind::Error, Term(32));
        return SaveNothing;
    }
    return choice;
}

bool SaveTextToFile(const std::string& name, const std::string& text, int choice) {
    std::string content;
    bool ok = choice == SaveAppend || choice == SaveNew;
    // Append reads the whole old file first; a file that cannot be opened fails the save.
    if (ok && choice == SaveAppend) {
        std::ifstream in(name, std::ios::binary);
        ok = static_cast<bool>(in);
        if (ok) {
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ok = !in.bad();
        }
    }
    // For SaveNew the content is empty, so only text is written.
    if (ok) ok = WriteFileReplacing(name, content + text);
    if (!ok) ShowBox(BoxKind::Error, Term(32));
    return ok;
}

}  // namespace tw
