#pragma once

#include <QLocale>

namespace kelvor {

// Whether some installed font draws the script the language is written in;
// where none does, its texts would be rows of boxes (warned about). Always
// true without windows (a terminal draws --help with fonts of its own) and
// for scripts the font database does not tell apart.
bool fontsDrawLanguage(const QLocale& language);

} // namespace kelvor
