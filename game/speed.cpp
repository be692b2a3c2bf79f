// The three speeds and what they set.
#include "game/speed.h"

SpeedFactors speedFactors(Speed speed)
{
    // The first number multiplies a hit's points, the second each second left when the field is
    // cleared: a Medium clear with 12 seconds left adds 3000.
    switch (speed) {
    case Speed::Slow:
        return {10, 100};
    case Speed::Medium:
        return {25, 250};
    case Speed::Fast:
        return {50, 500};
    case Speed::None:
        break;
    }
    return {};
}

// Milliseconds between steps: 200, 100 and 75 give five, ten and about 13 steps a second.
int movementPeriod(Speed speed)
{
    switch (speed) {
    case Speed::Medium:
        return 100;
    case Speed::Fast:
        return 75;
    case Speed::Slow:
    case Speed::None:
        break;
    }
    return 200;
}

QString speedWord(Speed speed)
{
    switch (speed) {
    case Speed::Slow:
        return QStringLiteral("Slow");
    case Speed::Medium:
        return QStringLiteral("Medium");
    case Speed::Fast:
        return QStringLiteral("Fast");
    case Speed::None:
        break;
    }
    return {};
}
