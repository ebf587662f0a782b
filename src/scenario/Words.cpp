// Splitting script and record lines into words.
#include "scenario/Words.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace jl::sim {

SplitLine splitWords(std::string_view line) {
    SplitLine result;
    std::size_t i = 0;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') break;
        Word word;
        bool inQuotes = false;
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
            if (inQuotes && c == '\\' && i + 1 < line.size() &&
                (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word.raw += c;
                word.raw += line[i + 1];
                word.value += line[i + 1];
                i += 2;
                continue;
            }
            word.raw += c;
            word.value += c;
            ++i;
        }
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
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string word(std::string_view name) {
    if (name.empty() || name.find_first_of(" \t\r\"#\\") != std::string_view::npos)
        return quote(name);
    return std::string(name);
}

std::optional<long long> parseInteger(std::string_view text) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(copy.c_str(), &end, 10);
    if (errno != 0 || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace jl::sim
