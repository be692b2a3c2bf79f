// Measurements made inside one game process (tick, click, timers, idle,
// the statistics' line chart), each printed as one JSON object on standard
// output.
#pragma once

#include <QJsonObject>

QJsonObject measureTickAndClick();
QJsonObject measureTimers(int seconds);
QJsonObject measureIdle(int seconds);
QJsonObject measureChartPaint();
// Loading the German texts, the game's and Qt's, once, as the start-up does.
QJsonObject measureTranslationLoad();
