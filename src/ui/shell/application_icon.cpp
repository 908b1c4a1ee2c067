#include "application_icon.h"

#include <QString>

namespace kelvor {

QIcon applicationIcon() {
    QIcon builtIn;
    for (const int size : {48, 64, 128, 256}) {
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopEntryName),
                        QSize(size, size));
    }
    return QIcon::fromTheme(QString::fromLatin1(DesktopEntryName), builtIn);
}

} // namespace kelvor
