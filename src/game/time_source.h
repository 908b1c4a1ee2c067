#pragma once

#include <string>

namespace kelvor {

// The time of day as "hh:mm:ss" on a 24-hour clock.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    virtual std::string timeOfDay() const = 0;
};

class SystemTimeSource final : public TimeSource {
  public:
    std::string timeOfDay() const override;
};

} // namespace kelvor
