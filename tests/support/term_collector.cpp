/*
 * Reads every .cpp and .h file under a folder with its line comments stripped, finds each Term(
 * call and each literal index into a table of terms, and turns each call's argument into a set of
 * integers. Resolver::Values tells the argument's form by regular expressions (literal, ternary,
 * parentheses, sum, array element, member chain, bare word) and recurses on the parts, stopping
 * past depth 6. A bare word is tried in this order: the last counting loop, the last range loop
 * over a braced list, the last assignment before the call, the arguments of every call of the
 * enclosing function, then "name = number" in any file. Each nonzero number is stored with the
 * first "file:line" found for it, and arguments that do not resolve are listed with theirs.
 */
#include "term_collector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace twtest {

namespace {

// One file as the resolver sees it: its path relative to the source folder and its text with line
// comments removed.
struct SourceFile {
    std::string Path;
    std::string Text;
};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text between the parenthesis at open and its partner.
std::string Balanced(const std::string& text, std::size_t open, std::size_t* end = nullptr) {
    // Only round brackets count, and open must be the '(' itself: for "f(a(b))" with open 1 the
    // result is "a(b)" and end becomes 6. With no partner it returns "" and leaves end untouched.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) {
            if (end) *end = i;
            return text.substr(open + 1, i - open - 1);
        }
    }
    return {};
}

// The arguments of a call, split at the commas outside brackets.
std::vector<std::string> Arguments(const std::string& list) {
    // Starts with one empty argument, so an empty list gives {""}; "a, f(b, c)" gives {"a", "f(b,
    // c)"} because the inner comma is at depth 1.
    std::vector<std::string> out(1);
    int depth = 0;
    for (char c : list) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    for (auto& a : out) a = Trim(a);
    return out;
}

std::set<int> Literals(const std::string& s) {
    std::set<int> out;
    // \b on both sides takes whole digit runs only, so "12" in "{3, 12}" is found but the 2 of
    // "x2" is not.
    static const std::regex number(R"(\b\d+\b)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it)
        out.insert(std::stoi(it->str()));
    return out;
}

// Keeps a reference to the file list, so that list must outlive the resolver; Constant results are
// cached per name for the resolver's lifetime.
class Resolver {
public:
    explicit Resolver(const std::vector<SourceFile>& files) : files_(files) {}

    // The values expr can take at pos of file; false when the source does not say.
    bool Values(const std::string& rawExpr, const SourceFile& file, std::size_t pos, std::set<int>& out,
                int depth = 0) {
        // The depth limit ends chains such as a variable set from a parameter whose argument is
        // another variable, and an empty part cannot be resolved.
        const std::string expr = Trim(rawExpr);
        if (depth > 6 || expr.empty()) return false;
        std::smatch m;
        if (std::regex_match(expr, std::regex(R"(\d+)"))) {
            out.insert(std::stoi(expr));
            return true;
        }
        // a ? b : c
        if (const auto q = expr.find('?'); q != std::string::npos) {
            // The expression is split at its first '?' and the first ':' after it; the condition
            // is ignored and both branches must resolve, so "x ? 3 : 5" gives {3, 5}.
            const auto colon = expr.find(':', q);
            if (colon == std::string::npos) return false;
            return Values(expr.substr(q + 1, colon - q - 1), file, pos, out, depth + 1) &&
                   Values(expr.substr(colon + 1), file, pos, out, depth + 1);
        }
        if (expr.front() == '(' && expr.back() == ')')
            return Values(expr.substr(1, expr.size() - 2), file, pos, out, depth + 1);
        // a + b
        if (const auto plus = expr.rfind('+'); plus != std::string::npos) {
            // Split at the last '+', and every left value is added to every right value: "base +
            // i" with base {100} and i {0, 1} gives {100, 101}.
            std::set<int> left, right;
            if (!Values(expr.substr(0, plus), file, pos, left, depth + 1) ||
                !Values(expr.substr(plus + 1), file, pos, right, depth + 1))
                return false;
            for (int a : left)
                for (int b : right) out.insert(a + b);
            return true;
        }
        // name[index]: the initializer of the array before pos.
        if (std::regex_match(expr, m, std::regex(R"((\w+)\s*\[\s*\w+\s*\])"))) {
            // Any index text is accepted, and only the literals of the last "name[...] = { ... }"
            // written before pos are kept, whichever element the index picks.
            const std::regex init("\\b" + m[1].str() + R"(\s*\[\s*\d*\s*\]\s*=\s*\{([^}]*)\})");
            std::smatch found;
            std::string before = file.Text.substr(0, pos);
            bool any = false;
            for (auto it = std::sregex_iterator(before.begin(), before.end(), init); it != std::sregex_iterator();
                 ++it) {
                out.clear();
                for (int n : Literals((*it)[1].str())) out.insert(n);
                any = true;
            }
            return any;
        }
        // object.member, object->member
        if (std::regex_match(expr, m, std::regex(R"((?:[\w:]+(?:\.|->))+(\w+))"))) return Member(m[1].str(), out);
        // A single word that is not all digits is looked up as a variable, parameter or constant;
        // other forms, such as calls or differences, resolve to nothing.
        if (std::regex_match(expr, std::regex(R"(\w+)"))) return Identifier(expr, file, pos, out, depth);
        return false;
    }

private:
    // A loop variable, a variable set before pos, a parameter of the function around pos, or a
    // named constant anywhere.
    bool Identifier(const std::string& name, const SourceFile& file, std::size_t pos, std::set<int>& out, int depth) {
        // The function around pos lies within the text just before it.
        const std::size_t from = pos > 8000 ? pos - 8000 : 0;
        // Loops and assignments are searched for only in the 8000 characters before pos.
        const std::string before = file.Text.substr(from, pos - from);
        std::smatch m;
        // Only "for (int name = A; name < B" is read; the last such loop gives A to B - 1, so "for
        // (int i = 2; i < 5" gives {2, 3, 4}.
        const std::regex loop("for\\s*\\(\\s*int\\s+" + name + R"(\s*=\s*(\d+)\s*;\s*)" + name + R"(\s*<\s*(\d+))");
        std::string lastLoop;
        for (auto it = std::sregex_iterator(before.begin(), before.end(), loop); it != std::sregex_iterator(); ++it)
            lastLoop = it->str();
        if (!lastLoop.empty() && std::regex_search(lastLoop, m, loop)) {
            for (int i = std::stoi(m[1].str()); i < std::stoi(m[2].str()); ++i) out.insert(i);
            return true;
        }
        // for (int name : {530, 531})
        const std::regex listLoop("for\\s*\\(\\s*(?:const\\s+)?(?:int|auto)\\s+" + name + R"(\s*:\s*\{([^}]*)\})");
        // A range loop over a braced list gives every literal of the last such list before pos.
        std::string lastList;
        for (auto it = std::sregex_iterator(before.begin(), before.end(), listLoop); it != std::sregex_iterator(); ++it)
            lastList = (*it)[1].str();
        if (!lastList.empty()) {
            for (int n : Literals(lastList)) out.insert(n);
            return true;
        }
        // The class [^;={] after the '=' keeps "==" comparisons and braced initialisers from
        // counting as assignments; the last assignment before pos wins.
        const std::regex assigned("\\b" + name + R"(\s*=\s*([^;={][^;]*);)");
        std::string rhs;
        std::size_t rhsPos = 0;
        for (auto it = std::sregex_iterator(before.begin(), before.end(), assigned); it != std::sregex_iterator();
             ++it) {
            rhs = (*it)[1].str();
            // The position is that of the assignment, so a nested lookup of its right side sees
            // only text written before it.
            rhsPos = from + static_cast<std::size_t>(it->position());
        }
        if (!rhs.empty()) return Values(rhs, file, rhsPos, out, depth + 1);
        // A parameter is tried before a constant of the same name elsewhere in the sources.
        if (Parameter(name, file, pos, out, depth)) return true;
        return Constant(name, out);
    }

    // A parameter "int name" of the function or lambda declared last before pos: the argument
    // in its place in every call of that function in the file.
    bool Parameter(const std::string& name, const SourceFile& file, std::size_t pos, std::set<int>& out, int depth) {
        const std::string before = file.Text.substr(0, pos);
        // The pattern takes a word, an optional lambda capture "= [...]", a parameter list with no
        // nested brackets that holds "int name", an optional trailing return type and an opening
        // brace; the last such match before pos stands for the enclosing function.
        const std::regex declaration(R"((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*?)\bint\s+)" + name +
                                     R"(\b[^()]*\)\s*(?:->[^{]*)?\{)");
        std::string function, earlier;
        std::size_t declaredAt = 0;
        for (auto it = std::sregex_iterator(before.begin(), before.end(), declaration); it != std::sregex_iterator();
             ++it) {
            function = (*it)[1].str();
            earlier = (*it)[2].str();  // the parameters before this one
            declaredAt = static_cast<std::size_t>(it->position());
        }
        if (function.empty()) return false;
        // Appending "x" turns the parameters before this one into an index: "int a, int b, " plus
        // "x" splits into three parts, so index 2; with none before, "x" alone gives 0.
        const std::size_t index = Arguments(earlier + "x").size() - 1;
        bool any = false;
        // Calls are matched by name in the whole file, before and after the declaration.
        const std::regex call("\\b" + function + R"(\s*\()");
        for (auto it = std::sregex_iterator(file.Text.begin(), file.Text.end(), call); it != std::sregex_iterator();
             ++it) {
            const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
            // The declaration itself also matches the call pattern and is skipped by its position.
            if (static_cast<std::size_t>(it->position()) == declaredAt) continue;
            const std::vector<std::string> args = Arguments(Balanced(file.Text, open));
            // Each argument is resolved at its call; one resolved call is enough for true, and
            // calls that do not resolve add nothing.
            if (index < args.size() && Values(args[index], file, open, out, depth + 1)) any = true;
        }
        return any;
    }

    // "name = 12" anywhere (enumerators, constants, member initialisers).
    bool Constant(const std::string& name, std::set<int>& out) {
        // Empty results are cached too, so a name with no definition is searched for only once.
        auto cached = constants_.find(name);
        if (cached == constants_.end()) {
            std::set<int> values;
            // Matches both "name = 12" and "name{12}" in every file, and keeps every value, so a
            // name given different values in two places yields both.
            const std::regex defined("\\b" + name + R"(\s*(?:=|\{)\s*(\d+)\b)");
            // The plain find spares the regular expression search in files that never mention the
            // name.
            for (const SourceFile& f : files_)
                if (f.Text.find(name) != std::string::npos)
                    for (auto it = std::sregex_iterator(f.Text.begin(), f.Text.end(), defined);
                         it != std::sregex_iterator(); ++it)
                        values.insert(std::stoi((*it)[1].str()));
            cached = constants_.emplace(name, values).first;
        }
        out.insert(cached->second.begin(), cached->second.end());
        return !cached->second.empty();
    }

    // A struct member: every number an enum type of the member holds, else every number
    // assigned to the member anywhere.
    bool Member(const std::string& member, std::set<int>& out) {
        // The first file that declares "Type member" followed by '=', ';' or '{' gives the type;
        // an enum of that type in any file then supplies its nonzero literals, as "enum Kind {
        // None = 0, A = 3, B = 7 }" gives {3, 7}, and true is returned even when it holds none.
        const std::regex declared(R"((\w+)\s+)" + member + R"(\s*(?:=|;|\{))");
        for (const SourceFile& f : files_) {
            std::smatch m;
            if (f.Text.find(member) == std::string::npos || !std::regex_search(f.Text, m, declared)) continue;
            const std::regex enumeration("enum\\s+" + m[1].str() + R"(\s*(?::\s*\w+)?\s*\{([^}]*)\})");
            for (const SourceFile& g : files_) {
                std::smatch e;
                if (!std::regex_search(g.Text, e, enumeration)) continue;
                for (int n : Literals(e[1].str()))
                    if (n != 0) out.insert(n);
                return true;
            }
        }
        // With no enum found, every "member = number" in any file is used.
        return Constant(member, out);
    }

    // Borrowed from the caller; only read.
    const std::vector<SourceFile>& files_;
    // Constant's results per name, filled on first lookup.
    std::map<std::string, std::set<int>> constants_;
};

}  // namespace

CollectedTerms CollectTermNumbers(const std::string& sourceFolder) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        const std::string ext = entry.path().extension().string();
        // Only the extensions exactly ".cpp" and ".h" are read.
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Comments say which terms they mean in words; only the code counts.
        const std::string code = std::regex_replace(text.str(), std::regex(R"(//[^\n]*)"), std::string(""));
        // The relative path is what the "file:line" texts show.
        files.push_back({entry.path().lexically_relative(sourceFolder).string(), code});
    }

    CollectedTerms result;
    Resolver resolver(files);
    // One plus the count of newlines before pos.
    auto lineOf = [](const SourceFile& f, std::size_t pos) {
        return f.Path + ":" + std::to_string(1 + std::count(f.Text.begin(), f.Text.begin() + pos, '\n'));
    };
    for (const SourceFile& f : files) {
        // Term(argument)
        for (std::size_t at = f.Text.find("Term("); at != std::string::npos; at = f.Text.find("Term(", at + 5)) {
            // A word character just before the match means a longer name that merely ends in Term,
            // such as "GetTerm(", which is passed over.
            if (at > 0 && IsWordChar(f.Text[at - 1])) continue;
            // at + 4 is the '(' of "Term(".
            const std::string argument = Trim(Balanced(f.Text, at + 4));
            // The declaration, and texts set again from a number a control keeps.
            if (argument.rfind("int ", 0) == 0 || argument.find("property(") != std::string::npos) continue;
            std::set<int> values;
            // 0 is what a member holds while no text is shown; it is never shown itself.
            if (resolver.Values(argument, f, at, values)) {
                for (int n : values)
                    if (n != 0) result.Numbers.emplace(n, lineOf(f, at));
            } else {
                // Listed as "path:line: argument".
                result.Unresolved.push_back(lineOf(f, at) + ": " + argument);
            }
        }
        // A table of terms indexed directly: oldTerms[662] (not the size of an array declared).
        static const std::regex indexed(R"(\b\w*[Tt]erms(?:Table)?\s*\[\s*(\d+)\s*\](?!\s*=))");
        // \w* lets any prefix through, so "oldTerms[662]", "terms[3]" and "TermsTable[9]" all
        // match; the lookahead drops any index followed by '='.
        for (auto it = std::sregex_iterator(f.Text.begin(), f.Text.end(), indexed); it != std::sregex_iterator(); ++it)
            result.Numbers.emplace(std::stoi((*it)[1].str()), lineOf(f, static_cast<std::size_t>(it->position())));
    }
    // Numbers are sorted by the map; Unresolved keeps the order of the files and calls.
    return result;
}

}  // namespace twtest
