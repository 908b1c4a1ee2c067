/*
 * Replaces the clock and the random source with ones a test controls, so that game runs repeat
 * exactly.
 */
#pragma once

#include "game/clock.h"
#include "game/uniform_random.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelvor::test {

class FixedTime : public Clock {
  public:
    explicit FixedTime(std::string time) : time_(std::move(time)) {}
    // The text is returned as given, with no format check, and changes only through set().
    std::string timeOfDay() const override { return time_; }
    void set(std::string time) { time_ = std::move(time); }

  private:
    std::string time_;
};

// Hands out the given numbers in turn (then zeros) and counts the draws.
class ScriptedRandom : public UniformSource {
  public:
    explicit ScriptedRandom(std::vector<float> numbers = {}) : numbers_(std::move(numbers)) {}
    float next() override {
        // The draw count is also the read position: with two numbers given, the third call finds
        // draws at 2 and returns 0.0f.
        const float r = draws < numbers_.size() ? numbers_[draws] : 0.0f;
        ++draws;
        return r;
    }
    std::size_t draws = 0;

  private:
    std::vector<float> numbers_;
};

} // namespace kelvor::test
