#include "program_folder.h"

#include "model/square_pictures.h"

#include <QCoreApplication>
#include <QFile>

#include <system_error>

namespace kelvor {

ProgramFolder::ProgramFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path ProgramFolder::file(std::string_view name) const {
    std::filesystem::path exact = directory_ / std::filesystem::path(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    // Case-sensitive file systems: look for the same name in another case. The
    // smallest match wins so that the choice does not depend on directory order.
    std::filesystem::path found;
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path candidate = it->path();
        if (equalsIgnoringCase(candidate.filename().string(), name) &&
            (found.empty() || candidate < found)) {
            found = candidate;
        }
    }
    return found.empty() ? exact : found;
}

std::filesystem::path executableDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.is_absolute()) {
        return executable.parent_path();
    }
    // Where /proc is missing, Qt's own idea of it, in the file system's encoding.
    return std::filesystem::path(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

} // namespace kelvor
