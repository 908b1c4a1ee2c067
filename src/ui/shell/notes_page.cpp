#include "notes_page.h"

#include "journal/program_folder.h"

#include <QUrl>

namespace kelvor {

QString notesPageAddress(const ProgramFolder& folder) {
    const QString path = QString::fromStdU16String(folder.file("kelvor.html").generic_u16string());
    return QUrl::fromLocalFile(path).toString();
}

} // namespace kelvor
