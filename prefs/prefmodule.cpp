// prefModule: reading and writing the preferences file.
#include "prefs/prefmodule.h"

#include "shell/module1.h"
#include "ui/files.h"
#include "ui/text.h"

using namespace ui;

namespace prefModule {

namespace {

void applyDirective(const directiveClass &directive)
{
    // Names arrive already lower-cased by extractDirectives(); a name matching none of these
    // leaves every value as it was.
    if (textEquals(directive.name, u"window1position")) {
        Window1Top = toInt32(Val(NthField(directive.text, u",", 1)));
        Window1Left = toInt32(Val(NthField(directive.text, u",", 2)));
    } else if (textEquals(directive.name, u"myspeed")) {
        MySpeed = directive.text;
    } else if (textEquals(directive.name, u"sound")) {
        // Only the text "True" turns sound on; any other text turns it off.
        Module1::SoundFlag = textEquals(directive.text, u"True");
    }
}

} // namespace

QString prefsPath()
{
    return preferencesFile(QStringLiteral("tarvolen.txt"));
}

void loadPrefs()
{
    // Defaults apply only when the file cannot be read. A readable file without some directive
    // leaves that value as it stood before.
    if (!extractDirectives(prefsPath())) {
        Window1Top = DefaultTop;
        Window1Left = DefaultLeft;
        MySpeed = QStringLiteral("Slow");
        Module1::SoundFlag = true;
        return;
    }
    applyDirectives();
}

void applyDirectives()
{
    // Index 0 is the empty placeholder, so the loop starts at 1; every later slot was pushed with
    // a value.
    for (std::size_t i = 1; i < gDirectives.size(); ++i)
        applyDirective(*gDirectives[i]);
}

bool extractDirectives(const QString &path)
{
    if (path.isEmpty()) return false;
    const auto in = TextInputStream::open(path, MaxFileBytes);
    if (!in) return false;
    extractDirectives(*in);
    return true;
}

void extractDirectives(TextInputStream &in)
{
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A line starting with an apostrophe is a comment; the first line that is neither a
        // comment nor a directive ends the reading.
        if (line.startsWith(u'\'')) continue;
        if (!line.startsWith(u'#')) break;
        const int space = InStr(line, u" ");
        // A line with no space is skipped. For "#MySpeed Fast" the space is found at 9, so the
        // name is the 7 characters from 2, lower-cased to "myspeed", and the text is "Fast".
        if (space == 0) continue;
        gDirectives.push_back(directiveClass{Lowercase(Mid(line, 2, space - 2)), Mid(line, space + 1)});
    }
}

QStringList prefsLines(std::int32_t windowTop, std::int32_t windowLeft)
{
    // The names are written in mixed case; reading lower-cases them, so they match
    // applyDirective().
    return {
        u"#Window1Position " + Str(windowTop) + u',' + Str(windowLeft),
        u"#MySpeed " + MySpeed,
        Module1::SoundFlag ? QStringLiteral("#Sound True") : QStringLiteral("#Sound False"),
    };
}

bool savePrefs(std::int32_t windowTop, std::int32_t windowLeft)
{
    // Saves the position passed in, not Window1Top and Window1Left.
    return writeTextLines(prefsPath(), prefsLines(windowTop, windowLeft));
}

void reset()
{
    MySpeed.clear();
    Window1Top = 0;
    Window1Left = 0;
    // Puts back the single empty slot at index 0 that applyDirectives() skips; Module1::SoundFlag
    // is not reset here.
    gDirectives.assign(1, std::nullopt);
}

} // namespace prefModule
