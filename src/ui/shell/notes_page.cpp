#include "notes_page.h"

#include "game/app_file_path.h"

#include <QUrl>

namespace kelvor {

QString notesPageAddress(const AppFilePath& files) {
    const QString path = QString::fromStdU16String(files("kelvor.html").generic_u16string());
    return QUrl::fromLocalFile(path).toString();
}

} // namespace kelvor
