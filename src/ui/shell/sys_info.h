#pragma once

#include <functional>

#include <QStringList>

namespace kelvor {

class ProgramRunner;
class Registry;

// Starts the system's information tool; false when none could be started.
// May throw when the search for it fails.
using SysInfoStarter = std::function<bool()>;

// Windows: the tool named in the registry, or MSINFO32.EXE in the folder the
// registry names for it.
bool startSysInfoFromRegistry(Registry& registry, ProgramRunner& runner);

// Desktops without a registry: the first of `programs` found on the search path.
bool startSysInfoFromPath(ProgramRunner& runner, const QStringList& programs);

// The information tools tried in order where there is no registry.
QStringList sysInfoPrograms();

// The way this platform finds and starts its information tool.
SysInfoStarter platformSysInfoStarter();

} // namespace kelvor
