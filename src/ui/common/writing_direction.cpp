#include <QtGlobal>

namespace kelvor {

// Qt lays its windows out right to left where the catalogues in use
// translate this text as "RTL" (and left to right for "LTR"). Each catalogue
// says which, so Arabic and Hebrew run right to left even without Qt's own
// catalogues installed.
[[maybe_unused]] constexpr const char* WritingDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace kelvor
