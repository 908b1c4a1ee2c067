#pragma once

#include <string>

namespace kelvor {

// The time of day as "hh:mm:ss" on a 24-hour clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::string timeOfDay() const = 0;
};

class SystemClock final : public Clock {
  public:
    std::string timeOfDay() const override;
};

} // namespace kelvor
