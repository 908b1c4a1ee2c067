#pragma once

#include <QString>

namespace kelvor {

// "Version major.minor.revision" of this build, as shown to the user.
QString versionText();

} // namespace kelvor
