#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// Letter case folded for ASCII letters only, as file names compared on the
// program's original file system: the same under every locale (the locale's
// tolower leaves 'I' alone under Turkish rules), and every other byte of a
// name as it is.
constexpr char foldedAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string foldedAsciiCase(std::string_view text);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace kelvor
