#pragma once

#include <QLocale>
#include <QStringList>

namespace kelvor {

// Speaks the first of the desktop's languages (QLocale::system().uiLanguages())
// that the game has a catalogue for, with Qt's own texts (OK, Cancel, the
// context menus) in that language from Qt's catalogues; English, the game's
// own language, needs none. Call once the application object exists.
void useDesktopLanguage();

// The same for the given languages, most wanted first: gives the language
// taken, English where none has a catalogue or English comes first. A language
// no installed font can write is passed over.
QLocale::Language useLanguage(const QStringList& uiLanguages);

// Back to English: the catalogues installed by useLanguage() go.
void useEnglish();

// Whether the game speaks another language than English: only then may a
// caption need more room than the layout gives it.
bool speaksTranslation();

} // namespace kelvor
