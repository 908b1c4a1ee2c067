#pragma once

#include "program_runner.h"

namespace kelvor {

// Starts programs as independent processes that outlive this one.
class DetachedProgramRunner : public ProgramRunner {
  public:
    bool fileExists(const QString& path) const override;
    bool start(const QString& path) override;
};

} // namespace kelvor
