/*
 * Judges a text by the Unicode scripts of its characters. One from a listed script is enough, so
 * mixed English and Japanese counts as upright, while an empty text does not.
 */
#include "upright_script.h"

#include <algorithm>

namespace kelvor {

bool writtenUpright(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar letter) {
        switch (letter.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Bopomofo:
        case QChar::Script_Hangul:
        case QChar::Script_Arabic:
        case QChar::Script_Hebrew:
            return true;
        // Digits and spaces land here, so they do not decide.
        default:
            return false;
        }
    });
}

} // namespace kelvor
