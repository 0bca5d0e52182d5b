// Choosing and checking the file that hand records and score sheets are saved to. The Save
// Options dialog asks the question; these functions carry out the answer.
#pragma once

#include <string>

namespace tw {

// What is saved: a score sheet as text, or hand records as a hand file.
enum SaveFileMode : int { SaveModeText = 1, SaveModeHandRecords = 2 };

// How the chosen file is written: nothing (cancelled or failed), appended to, or started anew.
enum SaveChoice : int { SaveNothing = 0, SaveAppend = 1, SaveNew = 2 };

// The files last saved to in this run ("" until then): one for hand records, one for sheets.
extern std::string LastHandRecordFile;
extern std::string LastScoreSheetFile;
std::string& LastSaveFile(int mode);

// The name with ".txt" (text mode) or ".hnd" (hand records, first file type) or ".pbn" (hand
// records, another type) added when its last path component has no ".".
std::string WithDefaultExtension(const std::string& name, int mode, bool firstFileType);

// Checks that the chosen file can be written without changing it: a file to append to must
// exist and open for writing; a new file is created empty when it does not exist. On failure
// shows text 32 and returns SaveNothing; otherwise returns the choice.
int CheckSaveFile(const std::string& name, int choice);

// Writes text as the file's whole content (SaveNew) or after its old content (SaveAppend),
// through a temporary file, so that a failure leaves the old file as it was. Shows text 32 on
// failure. Returns whether the file was written.
bool SaveTextToFile(const std::string& name, const std::string& text, int choice);

}  // namespace tw
