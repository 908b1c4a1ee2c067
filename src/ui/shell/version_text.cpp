#include "version_text.h"

#include "version.h"

namespace kelvor {

QString versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(VersionMajor)
        .arg(VersionMinor)
        .arg(VersionRevision);
}

} // namespace kelvor
