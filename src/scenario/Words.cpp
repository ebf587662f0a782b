// Splitting script and record lines into words.
#include "scenario/Words.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace jl::sim {

namespace {

// The cast to unsigned matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
// there, pass the `< 0x20` test and count as a control character.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escape at the start of `text` (which starts with a backslash) added to `value`: the
// number of characters it took, or 0 when it is not one (the backslash is then itself).
std::size_t readEscape(std::string_view text, std::string& value) {
    if (text.size() < 2) return 0;
    switch (text[1]) {
        case '"':
        case '\\':
            value += text[1];
            return 2;
        case 'n':
            value += '\n';
            return 2;
        case 'r':
            value += '\r';
            return 2;
        case 't':
            value += '\t';
            return 2;
        case 'x':
            // The length is tested first, so text[2] and text[3] are in range. `\x41` adds 4 * 16
            // + 1 = 65, the letter A. With a missing or wrong digit nothing is added and 0 goes
            // back, so the caller keeps the backslash as text.
            if (text.size() >= 4 && hexDigit(text[2]) >= 0 && hexDigit(text[3]) >= 0) {
                value += static_cast<char>(hexDigit(text[2]) * 16 + hexDigit(text[3]));
                return 4;
            }
            return 0;
        default:
            return 0;
    }
}

}  // namespace

SplitLine splitWords(std::string_view line) {
    SplitLine result;
    std::size_t i = 0;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') break;
        Word word;
        bool inQuotes = false;
        // A quote does not end a word, it only switches whether blanks do: `ab"c d"e` is one word
        // with the value `abc de`, and `""` is a word with an empty value.
        while (i < line.size() && (inQuotes || !isBlank(line[i]))) {
            char c = line[i];
            if (!inQuotes && c == '#') break;
            if (c == '"') {
                inQuotes = !inQuotes;
                word.quoted = true;
                word.raw += c;
                ++i;
                continue;
            }
            if (inQuotes && c == '\\') {
                // An escape is taken whole here, so the quote in `\"` never reaches the test above
                // that would close the quoted part. When nothing was used, control falls through
                // and the backslash is copied like any other character.
                if (std::size_t used = readEscape(line.substr(i), word.value); used > 0) {
                    word.raw += line.substr(i, used);
                    i += used;
                    continue;
                }
            }
            word.raw += c;
            word.value += c;
            ++i;
        }
        // The words finished before the open quote stay in the result and the unfinished one is
        // dropped, so a caller has to look at the error before it uses the words.
        if (inQuotes) {
            result.error = "a double quote is not closed";
            return result;
        }
        result.words.push_back(std::move(word));
        if (i < line.size() && line[i] == '#') break;
    }
    return result;
}

std::string quote(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (isControl(c)) {
            // Two digits are written even for small bytes, because readEscape takes exactly two:
            // byte 1 followed by the character 2 becomes `\x012` and reads back as those same two
            // characters.
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;  // bytes of UTF-8, or not, pass as they are: none of them ends a line
        }
    }
    out += '"';
    return out;
}

std::string word(std::string_view name) {
    // Space is the one blank listed, since tab and return are control characters and are caught by
    // the second test.
    if (name.empty() || name.find_first_of(" \"#\\") != std::string_view::npos ||
        std::any_of(name.begin(), name.end(), isControl))
        return quote(name);
    return std::string(name);
}

std::string oneLine(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), isControl)) return quote(text);
    return std::string(text);
}

std::optional<long long> parseInteger(std::string_view text) {
    // Twenty characters are enough for the smallest 64-bit value, a sign and 19 digits. Longer
    // text is refused even when it is only padded with zeros.
    if (text.empty() || text.size() > 20) return std::nullopt;
    // strtoll needs a terminating null, which a string_view does not promise, hence the copy.
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(copy.c_str(), &end, 10);
    // errno reports a value out of range, and is cleared beforehand because a successful call
    // leaves it as it was. The end pointer catches the rest: `12x` stops at the x, and text
    // without digits stops at its start.
    if (errno != 0 || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    // strtod reads `inf` and `nan` without reporting an error, so they are refused separately.
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace jl::sim
