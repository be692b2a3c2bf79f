// A random number generator with an inclusive range draw.
#pragma once

#include <QRandomGenerator>

#include <cstdint>

namespace ui {

class Random final {
public:
    // Seeded from the system's entropy, like every new generator of the game.
    Random();
    // A fixed seed gives a repeatable sequence (tests).
    explicit Random(std::uint32_t seed);

    // A uniformly drawn integer with min <= result <= max.
    int InRange(int min, int max);

private:
    QRandomGenerator m_generator;
};

} // namespace ui
