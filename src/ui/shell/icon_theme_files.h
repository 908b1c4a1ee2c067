#pragma once

#include <QString>

namespace kelvor {

// Whether a file for icon `name` is where QIcon::fromTheme() would look: in
// the icon folders that the index of the desktop's icon theme, of the
// fallback theme and of the themes they inherit names, under every theme
// search path, or directly in a fallback search path. Asks the file system only, without
// Qt's reading of whole theme indexes.
bool iconThemesHaveFile(const QString& name);

} // namespace kelvor
