// The term numbers the programs show, collected from their source: every argument of a Term()
// call and every index into a table of terms, resolved to numbers as far as the source says
// (literals, "a ? b : c", sums, loops, arrays, variables, parameters of the function around the
// call, enumerators and struct members). What cannot be resolved is listed, so that a new way
// of naming a term is seen rather than skipped.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace twtest {

struct CollectedTerms {
    std::map<int, std::string> Numbers;   // each number and the first place that shows it
    std::vector<std::string> Unresolved;  // "file:line: argument"
};

// Reads every .cpp and .h file under sourceFolder.
CollectedTerms CollectTermNumbers(const std::string& sourceFolder);

}  // namespace twtest
