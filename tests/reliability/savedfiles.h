// Two versions of each of the game's files, written by the game's own save
// functions, for the tests that break saves: after any failed or interrupted
// save the file must still be one of them, whole.
#pragma once

#include "shell/module1.h"
#include "prefs/prefmodule.h"
#include "scores/scoretable.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace savedfiles {

using namespace Qt::StringLiterals;

enum class Kind { Prefs, Scores };

inline QString path(Kind kind)
{
    return kind == Kind::Prefs ? prefModule::prefsPath() : scores::scoreFilePath();
}

// Version 0 and version 1 differ in every line and in length, so a file cut
// short or mixed from both is told from either.
inline scores::ScoreRows scoreRows(int version)
{
    scores::ScoreRows rows;
    for (int i = 0; i < scores::TableRows; ++i) {
        if (version == 0)
            rows << scores::ScoreRow{u"P%1"_s.arg(i), QString::number(1000 - 100 * i), u"0"_s, u"Slow"_s};
        else
            rows << scores::ScoreRow{u"Player%1x"_s.arg(i), QString::number(98765 - 1111 * i), QString::number(250 * i),
                                     u"Medium"_s};
    }
    return rows;
}

// Saves `version` of the file as the game does; false when the save failed.
inline bool save(Kind kind, int version)
{
    if (kind == Kind::Scores) return scores::saveScoreFile(scores::scoreFilePath(), scoreRows(version));
    prefModule::MySpeed = version == 0 ? u"Slow"_s : u"Medium"_s;
    Module1::SoundFlag = version == 0;
    return version == 0 ? prefModule::savePrefs(50, 20) : prefModule::savePrefs(-12345, 67890);
}

inline QByteArray read(const QString &file)
{
    return support::readFile(file);
}

} // namespace savedfiles
