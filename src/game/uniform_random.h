#pragma once

#include <cstdint>

namespace kelvor {

// A uniform sequence over [0, 1) in single precision.
class UniformSource {
  public:
    virtual ~UniformSource() = default;
    virtual float next() = 0;
};

// Never reseeded: every run starts the same sequence.
class UniformRandom final : public UniformSource {
  public:
    float next() override;

  private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

} // namespace kelvor
