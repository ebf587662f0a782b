// Splitting a script or record line into words: blanks separate, double quotes keep blanks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jl::sim {

struct Word {
    std::string raw;    // as written, quotes and escapes included
    std::string value;  // quotes removed, escapes resolved
    bool quoted = false;
};

struct SplitLine {
    std::vector<Word> words;
    std::string error;  // "" when the line is well formed
};

// Blanks (space, tab) separate words; a '"' opens a quoted part that runs to the next '"', so
// a key or text may hold blanks; inside quotes \" is a quote, \\ a backslash, \n \r \t a
// newline, a return and a tab, and \xHH the byte of two hex digits (any other backslash is
// itself). A '#' outside quotes starts a comment that runs to the end of the line.
SplitLine splitWords(std::string_view line);

// A text written back as one quoted word that splitWords reads as the same text, on one line
// whatever it holds: quotes, backslashes and control characters are escaped, other bytes
// (UTF-8 or not) are written as they are.
std::string quote(std::string_view text);

// A name as one word: bare when it can be, quoted when it is empty or holds blanks,
// quotes, backslashes, '#' or control characters.
std::string word(std::string_view name);

// A text for the end of an answer line: as it is, or quoted when it holds control characters
// (which would break the line).
std::string oneLine(std::string_view text);

std::optional<long long> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

}  // namespace jl::sim
