// A random number generator with an inclusive range draw.
#include "ui/random.h"

namespace ui {

Random::Random()
    : m_generator(QRandomGenerator::securelySeeded())
{
}

Random::Random(std::uint32_t seed)
    : m_generator(seed)
{
}

int Random::InRange(int min, int max)
{
    if (max < min) std::swap(min, max);
    return int(m_generator.bounded(qint64(min), qint64(max) + 1));
}

} // namespace ui
