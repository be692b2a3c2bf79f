// Starts as the game does, with the player's languages taken from the
// environment, and prints what it then shows: its catalogue, one of its own
// texts and one of Qt's, separated by "|".
#include "i18n/language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const i18n::Translation translation(QLocale::system().uiLanguages());
    const QString shown = translation.catalogue() + u'|' + QCoreApplication::translate("GameScores", "Clear Scores")
        + u'|' + QCoreApplication::translate("QPlatformTheme", "Cancel");
    std::printf("%s\n", shown.toUtf8().constData());
    return 0;
}
