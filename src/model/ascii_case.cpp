/*
 * Extends the header's folding of one character to whole texts, byte by byte; texts of different
 * length are never equal.
 */
#include "ascii_case.h"

#include <algorithm>

namespace kelvor {

std::string foldedAsciiCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return foldedAsciiCase(c); });
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](char x, char y) { return foldedAsciiCase(x) == foldedAsciiCase(y); });
}

} // namespace kelvor
