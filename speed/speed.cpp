// The three speeds and what they set.
#include "speed/speed.h"

#include <QCoreApplication>

#include <array>

namespace {

// The words stay English in the files; only what is shown is translated.
constexpr char SpeedContext[] = "Speed";
constexpr std::array SpeedNames{
    //: A speed of the game: the targets move slowly and a hit scores ten times its points. A radio button caption, a
    //: word in the high scores table's Speed column and in the statistics
    QT_TRANSLATE_NOOP("Speed", "Slow"),
    //: A speed of the game: the targets move twice as often as at Slow. A radio button caption, a word in the high
    //: scores table's Speed column and in the statistics
    QT_TRANSLATE_NOOP("Speed", "Medium"),
    //: A speed of the game, the quickest. A radio button caption, a word in the high scores table's Speed column and in
    //: the statistics
    QT_TRANSLATE_NOOP("Speed", "Fast"),
};

} // namespace

SpeedFactors speedFactors(Speed speed)
{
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

QString speedName(Speed speed)
{
    return shownSpeedWord(speedWord(speed));
}

QString shownSpeedWord(const QString &word)
{
    for (const char *name : SpeedNames) {
        if (word == QLatin1String(name)) return QCoreApplication::translate(SpeedContext, name);
    }
    return word;
}
