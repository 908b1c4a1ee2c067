/*
 * Joins a journal record's values into lines, with a divider before index 4 and no line end after
 * the last value.
 */
#include "journal_view.h"

#include "model/codes.h"

namespace kelvor {

std::string journalViewText(const std::optional<JournalValues>& record) {
    if (!record) {
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < record->size(); ++i) {
        // Index 3 has already ended its line, so the divider starts a new one.
        if (i == 4) {
            text += "--------";
            text += LineEnd;
        }
        text += valueText((*record)[i]);
        if (i + 1 < record->size()) {
            text += LineEnd;
        }
    }
    return text;
}

} // namespace kelvor
