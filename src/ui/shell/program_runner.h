#pragma once

class QString;

namespace kelvor {

// Starts other programs on behalf of the window; replaceable in tests.
class ProgramRunner {
  public:
    virtual ~ProgramRunner() = default;

    // Whether `path` names an existing file.
    virtual bool fileExists(const QString& path) const = 0;

    // Starts the program at `path` with no arguments, without a shell and
    // without waiting for it. False when it could not be started.
    virtual bool start(const QString& path) = 0;
};

} // namespace kelvor
