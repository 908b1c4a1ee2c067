/*
 * Turns one line of the journal into an unset, number or name value, and such a value back into
 * the text of a line. Reading first sorts the line by its characters and converts it only if they
 * form a decimal number. Writing tries the value as an int first, so whole numbers come out
 * without a fraction. Nothing is kept between calls.
 */
#include "journal_value.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace kelvor {

namespace {

// One leading sign, one point and at least one digit: "-.5" and "5." pass, while "", "+" and "."
// do not. "1e5", "inf" and "nan" stay names, although from_chars would accept them.
bool isDecimal(std::string_view text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

JournalValue parseJournalLine(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::monostate{};
    }
    const auto last = line.find_last_not_of(" \t");
    const std::string_view text = line.substr(first, last - first + 1);
    if (!isDecimal(text)) {
        return std::string(text);
    }
    // from_chars reads the same text whatever the locale, but takes no '+'.
    const std::string_view unsignedText = text[0] == '+' ? text.substr(1) : text;
    double number = 0;
    const auto [end, error] =
        std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), number);
    if (error != std::errc() || end != unsignedText.data() + unsignedText.size()) {
        return std::string(text); // too large to be a number of ours
    }
    return number;
}

// The range is tested before the cast because converting a double that int cannot hold is
// undefined. 3.0 gives 3, 3.5 gives nothing.
std::optional<int> wholeNumber(const JournalValue& value) {
    const double* number = std::get_if<double>(&value);
    if (number == nullptr || !std::isfinite(*number) || std::trunc(*number) != *number ||
        *number < INT_MIN || *number > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::string numberText(int number) {
    std::string text = number < 0 ? std::string() : std::string(" ");
    text += std::to_string(number);
    return text;
}

std::string numberText(const std::optional<int>& number) {
    return number ? numberText(*number) : std::string();
}

std::string valueText(const JournalValue& value) {
    if (const auto* name = std::get_if<std::string>(&value)) {
        return *name;
    }
    if (const auto whole = wholeNumber(value)) {
        return numberText(*whole);
    }
    // Left for fractions and for values beyond int: 2.5 gives " 2.5".
    if (const auto* number = std::get_if<double>(&value)) {
        char digits[64];
        const auto result = std::to_chars(digits, digits + sizeof digits, *number);
        const std::string text(digits, result.ptr);
        return *number < 0 ? text : " " + text;
    }
    return {};
}

} // namespace kelvor
