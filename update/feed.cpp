// The update feed.
#include "update/feed.h"

#include "ui/text.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace feed {

QString startTag(QStringView name)
{
    return u'<' + name.toString() + u'>';
}

QString endTag(QStringView name)
{
    return u"</"_s + name.toString() + u'>';
}

namespace {

// Position (from 1) just after the opening tag, and of the next closing tag;
// 0 for a missing tag.
struct Bounds {
    int start = 0;
    int end = 0;
};

// ui::InStr counts from 1 and gives 0 when nothing is found. For "<A>1</A>" and name "A", the
// opening tag is at 1, so start is 1 + 3 = 4. The closing tag is searched for from there and found
// at 5, so a closing tag standing before the opening one is never taken.
Bounds findElement(QStringView content, QStringView name)
{
    const QString open = startTag(name);
    const int at = ui::InStr(content, open);
    if (at == 0) return {};
    const int start = at + int(open.size());
    return {start, ui::InStr(start, content, endTag(name))};
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString returnValue(QStringView content, QStringView name)
{
    const Bounds b = findElement(content, name);
    // Either position being 0 means a tag is missing. With start 4 and end 5, Mid takes 5 - 4 = 1
    // character.
    if (b.start == 0 || b.end == 0) return {};
    return ui::Mid(content, b.start, b.end - b.start);
}

bool hasElement(QStringView content, QStringView name)
{
    const Bounds b = findElement(content, name);
    return b.start != 0 && b.end != 0;
}

Version versionFields(QStringView text)
{
    Version fields{};
    for (int i = 0; i < int(fields.size()); ++i)
        fields[i] = ui::Val(ui::NthField(text, u".", i + 1));
    return fields;
}

bool isVersion(QStringView text)
{
    const QStringView version = withoutBlanks(text);
    bool fieldStarted = false;
    // A digit opens a field and a dot closes one. A dot with no open field fails, so "1..0" and
    // ".1" fail at a dot. "1." fails because it ends with no field open.
    for (const QChar c : version) {
        if (isDigit(c)) {
            fieldStarted = true;
        } else if (c == u'.' && fieldStarted) {
            fieldStarted = false;
        } else {
            return false;
        }
    }
    return fieldStarted;
}

bool isNewer(QStringView feedVersion, const Version &running)
{
    // std::array compares element by element and the fields are numbers, so "1.10" gives {1, 10,
    // 0}, which is newer than {1, 9, 5}.
    return versionFields(withoutBlanks(feedVersion)) > running;
}

QString shownText(QStringView text, qsizetype maxChars, qsizetype maxLines)
{
    // A cut keeps room for the "…" that marks it.
    qsizetype end = text.size() > maxChars ? maxChars - 1 : text.size();
    qsizetype breaks = 0;
    // Reaching the maxLines-th line break moves end to that break, which also stops the loop. With
    // maxLines 1, "ab\ncd" gives "ab…".
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] == u'\n' && ++breaks == maxLines) end = i;
    }
    // Never between the two halves of a character beyond the BMP (an emoji).
    if (end > 0 && end < text.size() && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate()) --end;
    // When nothing was cut, the text comes back whole and unmarked.
    return end == text.size() ? text.toString() : text.first(end).toString() + u'\u2026';
}

namespace {

// A word as breakableText hands it on.
void appendWord(QString &out, QStringView word, qsizetype maxWordChars)
{
    // A longer word is rebuilt grapheme cluster by cluster, with U+200B before every cluster
    // except the first.
    if (word.size() <= maxWordChars) {
        out += word;
        return;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
        if (from > 0) out += QChar(0x200B);
        out += word.sliced(from, to - from);
        from = to;
    }
}

} // namespace

QString breakableText(QStringView text, qsizetype maxWordChars)
{
    QString out;
    out.reserve(text.size());
    qsizetype wordStart = 0;
    // Each whitespace character is copied unchanged. A run of blanks yields empty words, which add
    // nothing.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSpace()) continue;
        appendWord(out, text.sliced(wordStart, i - wordStart), maxWordChars);
        out += text[i];
        wordStart = i + 1;
    }
    // The text after the last blank, or all of it when there is no blank, is the final word.
    appendWord(out, text.sliced(wordStart), maxWordChars);
    return out;
}

Outcome evaluate(const Reply &reply, const Version &running)
{
    // The checks run in order: size first, then a non-2xx status, then the transfer error. A 404
    // reply therefore reports 404 even when a network error is also set, and a status of 0 falls
    // through to the network error.
    if (reply.tooLarge) return Error{TooLargeCode};
    const bool success = reply.httpStatus >= 200 && reply.httpStatus < 300;
    if (reply.httpStatus != 0 && !success) return Error{reply.httpStatus};
    if (reply.networkError != 0) return Error{reply.networkError};
    if (reply.content.isEmpty()) return Silent{};

    const QString content = QString::fromUtf8(reply.content);
    // A 2xx body without the element reports its status, such as 200.
    if (!hasElement(content, u"CurrentVersion")) return Error{reply.httpStatus};
    const QString version = withoutBlanks(returnValue(content, u"CurrentVersion")).toString();
    if (!isVersion(version)) return Error{BadVersionCode};
    if (!isNewer(version, running)) return Current{};
    return Upgrade{version, returnValue(content, u"Description"),
                   ui::textEquals(returnValue(content, u"Free"), u"Yes")};
}

} // namespace feed
