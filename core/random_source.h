#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace tamsel {

// Where the generators draw their indices from. Reseed() is called once per
// pass; Below(n) draws uniformly from 0 to n - 1 (n > 0).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual std::size_t Below(std::size_t n) = 0;
};

// Reseeds from the low 32 bits of the high-resolution clock.
class ClockRandomSource : public RandomSource {
public:
    void Reseed() override;
    std::size_t Below(std::size_t n) override;

private:
    std::mt19937 engine_;
};

// Repeatable draws for tests and scripts: seeded once, reseeding keeps the
// sequence going.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}
    void Reseed() override {}
    std::size_t Below(std::size_t n) override;

private:
    std::mt19937 engine_;
};

} // namespace tamsel
