#include "sys_info.h"

#include "detached_program_runner.h"
#include "get_key_value.h"
#include "program_runner.h"
#include "registry.h"

#ifdef Q_OS_WIN
#include "windows_registry.h"
#endif

#include <QStandardPaths>
#include <QString>

#include <string>

namespace kelvor {

bool startSysInfoFromRegistry(Registry& registry, ProgramRunner& runner) {
    std::string path;
    if (GetKeyValue(registry, RegistryLocalMachine, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)",
                    "PATH", path)) {
        return runner.start(QString::fromLocal8Bit(path));
    }
    if (GetKeyValue(registry, RegistryLocalMachine, R"(SOFTWARE\Microsoft\Shared Tools Location)",
                    "MSINFO", path)) {
        const QString program = QString::fromLocal8Bit(path) + QStringLiteral("\\MSINFO32.EXE");
        if (runner.fileExists(program)) {
            return runner.start(program);
        }
    }
    return false;
}

bool startSysInfoFromPath(ProgramRunner& runner, const QStringList& programs) {
    for (const QString& name : programs) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) {
            return runner.start(path);
        }
    }
    return false;
}

QStringList sysInfoPrograms() {
    return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

SysInfoStarter platformSysInfoStarter() {
#ifdef Q_OS_WIN
    return [] {
        WindowsRegistry registry;
        DetachedProgramRunner runner;
        return startSysInfoFromRegistry(registry, runner);
    };
#else
    return [] {
        DetachedProgramRunner runner;
        return startSysInfoFromPath(runner, sysInfoPrograms());
    };
#endif
}

} // namespace kelvor
