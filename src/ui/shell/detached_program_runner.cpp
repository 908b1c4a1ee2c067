/*
 * Checks for and launches programs through Qt; a launch reports only whether the process started,
 * not how it ended.
 */
#include "detached_program_runner.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kelvor {

bool DetachedProgramRunner::fileExists(const QString& path) const {
    return QFileInfo(path).isFile();
}

bool DetachedProgramRunner::start(const QString& path) {
    return QProcess::startDetached(path, QStringList());
}

} // namespace kelvor
