#include "application_icon.h"

#include "icon_theme_files.h"

#include <QString>

namespace kelvor {

QIcon applicationIcon() {
    QIcon builtIn;
    for (const int size : {48, 64, 128, 256}) {
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopEntryName),
                        QSize(size, size));
    }
    const QString name = QString::fromLatin1(DesktopEntryName);
    // Qt's first look-up in a theme reads its whole index into thousands of
    // small strings: tens of milliseconds and most of a megabyte at start-up.
    // Where no theme has a file of the name, it could only give the built-in icon.
    if (!iconThemesHaveFile(name)) {
        return builtIn;
    }
    return QIcon::fromTheme(name, builtIn);
}

} // namespace kelvor
