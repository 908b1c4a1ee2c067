#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kelvor {

// One line of the journal as the reading rule sees it: unset (empty line),
// a number, or a name.
using JournalValue = std::variant<std::monostate, double, std::string>;
using JournalValues = std::array<JournalValue, 8>;

// Reading rule: surrounding spaces removed; text that reads as a decimal
// number is that number, other text a name, an empty line unset.
JournalValue parseJournalLine(std::string_view line);

// The whole number i when the value is one, else nothing.
std::optional<int> wholeNumber(const JournalValue& value);

// Decimal digits with a leading space when not negative (9 gives " 9"); a name
// unchanged; unset gives the empty text.
std::string numberText(int number);
std::string numberText(const std::optional<int>& number);
std::string valueText(const JournalValue& value);

} // namespace kelvor
