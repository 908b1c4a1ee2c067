/*
 * Finds a system information tool and hands its path to a ProgramRunner to start. The search goes
 * through the registry on Windows and through the executable search path elsewhere.
 * platformSysInfoStarter() makes that choice at compile time and returns a callable without
 * arguments.
 */
#include "sys_info.h"

#include "detached_program_runner.h"
#include "program_runner.h"
#include "sysinfo/find_system_info_program.h"
#include "sysinfo/registry.h"

#ifdef Q_OS_WIN
#include "sysinfo/windows_registry.h"
#endif

#include <QStandardPaths>
#include <QString>

#include <string>

namespace kelvor {

bool startSysInfoFromRegistry(Registry& registry, ProgramRunner& runner) {
    // The registry speaks the system's narrow code page.
    const auto program = findSystemInfoProgram(registry, [&runner](const std::string& path) {
        return runner.fileExists(QString::fromLocal8Bit(path));
    });
    return program && runner.start(QString::fromLocal8Bit(*program));
}

bool startSysInfoFromPath(ProgramRunner& runner, const QStringList& programs) {
    for (const QString& name : programs) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) {
            // The first program found decides the result: when it fails to start, the later names
            // are not tried.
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
        // Registry and runner are made anew on each call, so the callable captures nothing that
        // could go away before it.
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
