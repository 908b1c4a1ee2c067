#include "version_text.h"

#include "version.h"

#include <QCoreApplication>

namespace kelvor {

QString versionText() {
    //: %1, %2 and %3 are the major, minor and revision numbers.
    return QCoreApplication::translate("VersionText", "Version %1.%2.%3")
        .arg(VersionMajor)
        .arg(VersionMinor)
        .arg(VersionRevision);
}

} // namespace kelvor
