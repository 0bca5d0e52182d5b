// Deal files of either kind the program reads and writes: hand files (".hnd") and PBN files
// (".pbn"). The format of a file to read is told by its name or its first line.
#pragma once

#include <string>
#include <string_view>

#include "deal/hand_file.h"

namespace tw {

enum class DealFileFormat { Hand, Pbn };

// PBN when the name ends in ".pbn" (any case) or the first line that is not blank starts, after
// blanks, with "[", "%", ";" or "{" (which no hand file can); a hand file otherwise.
DealFileFormat DealFileFormatOf(std::string_view fileName, std::string_view firstBytes);

// The same for a file on disk (its first 4 KB). A file that cannot be read counts by its name.
DealFileFormat DealFileFormatOfFile(const std::string& fileName);

// Reads a hand file or a PBN file into the session or AppendBuffer as ReadHandFile does (a PBN
// file also brings each deal's vulnerability). On an error shows the error box and stores nothing.
// Returns 0 or the term number of the error.
int ReadDealFile(const std::string& fileName, int* dealNumbers, HandFileDestination destination);

// The same in a given format (ReadHandFile is the hand-file case).
int ReadDealFileAs(const std::string& fileName, DealFileFormat format, int* dealNumbers,
                   HandFileDestination destination);

// WriteHandFile in either format.
HandFileStatus WriteDealFile(const std::string& fileName, DealFileFormat format, const int* selected,
                             const int* sessionNumbers, bool renumber, int startPosition);

}  // namespace tw
