#include "notes_page.h"

#include "files/program_folder.h"

#include <QByteArray>
#include <QUrl>

namespace kelvor {

QString notesPageAddress(const ProgramFolder& folder) {
    // From the path's bytes, so that a folder name in any encoding gives an
    // address that leads to it.
    const std::string path = folder.file("kelvor.html").native();
    const QByteArray bytes(path.data(), qsizetype(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode).toString();
}

} // namespace kelvor
