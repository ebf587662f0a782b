// How a component's field reads as text for the tools' queries: a number as digits, a flag as
// "1" or "0", a list of numbers joined by commas.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace jl {

inline std::string fieldText(int value) {
    return std::to_string(value);
}
inline std::string fieldText(bool value) {
    return value ? "1" : "0";
}
inline std::string fieldText(const std::string& value) {
    return value;
}
// Six significant digits, as a stream writes them ("1.5", "0.333333").
inline std::string fieldText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
inline std::string fieldText(double value) {
    return fieldText(static_cast<float>(value));
}
inline std::string fieldText(const std::vector<int>& values) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) joined += ',';
        joined += std::to_string(values[i]);
    }
    return joined;
}

}  // namespace jl
