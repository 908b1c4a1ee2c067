#pragma once

#include "journal/journal_value.h"

#include <optional>
#include <string>

namespace kelvor {

// A journal record as text: the four values of the first square, a
// "--------" line, the four of the second. No record (missing or short
// file) gives the empty text.
std::string journalViewText(const std::optional<JournalValues>& record);

} // namespace kelvor
