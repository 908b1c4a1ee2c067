#include "uniform_random.h"

namespace kelvor {

float UniformRandom::next() {
    // SplitMix64 step; the top 24 bits give every float in [0, 1) on a 2^-24
    // grid, so 1.0 can never come out.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * 0x1.0p-24f;
}

} // namespace kelvor
