// The update feed: reading its elements, comparing its version with the
// running one, and judging a whole reply.
#pragma once

#include "update/http/http.h"

#include <QString>
#include <QStringView>

#include <array>
#include <variant>

namespace feed {

// "<name>" and "</name>".
QString startTag(QStringView name);
QString endTag(QStringView name);

// The text between the first opening tag of `name` and the next closing tag,
// taken literally; tags are found in any letter case. Empty when either tag
// is missing.
QString returnValue(QStringView content, QStringView name);

// Whether `content` holds an opening tag of `name` followed by a closing one.
bool hasElement(QStringView content, QStringView name);

// Whether `text` names a version: runs of the digits 0-9 joined by single
// dots ("1", "1.0", "1.0.0.7", "01.2"), with blanks (spaces, tabs, line
// breaks) allowed before and after it but not inside. "", "abc", "1.0.0-beta",
// "1..0", "1.", "+1" and "1 .0" are not versions.
bool isVersion(QStringView text);

// Major, minor and bug number of a version text: Val of the first three
// "."-separated fields; a missing field is 0, later fields are ignored.
using Version = std::array<double, 3>;
Version versionFields(QStringView text);

// Whether the feed's version is strictly newer than the running one,
// comparing major, then minor, then bug number.
bool isNewer(QStringView feedVersion, const Version &running);

// A feed is a small text; anything larger is refused before it is read whole.
inline constexpr qint64 MaxBytes = 1 << 20;

// A feed's text as the upgrade dialog shows it: at most `maxLines` lines and
// `maxChars` characters, with "…" where it was cut. A dialog holding the
// whole of a feed near MaxBytes would be taller than any screen and take
// the interface minutes to lay out.
QString shownText(QStringView text, qsizetype maxChars, qsizetype maxLines);
inline constexpr qsizetype ShownDescriptionChars = 1000;
inline constexpr qsizetype ShownDescriptionLines = 20;
inline constexpr qsizetype ShownVersionChars = 40;

// `text` with a zero-width space (U+200B) between the characters of every
// word longer than `maxWordChars`, so that a label that wraps at word
// boundaries can wrap such a word anywhere rather than run past its edge.
// Shorter words and all blanks stay as they are; a character made of several
// code units (an emoji, a letter with its accent) is never split.
QString breakableText(QStringView text, qsizetype maxWordChars);
inline constexpr qsizetype ShownWordChars = 30;

// The code reported for a reply that grew past MaxBytes
// (QNetworkReply::UnknownContentError).
inline constexpr int TooLargeCode = 299;
// The code reported for a feed whose CurrentVersion is not a version (see
// isVersion). It lies above every HTTP status (100-599) and every
// QNetworkReply::NetworkError (0-499), the other codes the player is shown.
inline constexpr int BadVersionCode = 600;

// What came back from the server.
using Reply = http::Response;

// An empty reply: the check ends without a word.
struct Silent { };
struct Current { };
struct Upgrade {
    QString version;
    QString description;
    bool free = false;
};
// A communication error, with the code the player is shown.
struct Error {
    int code = 0;
};
using Outcome = std::variant<Silent, Current, Upgrade, Error>;

// What a reply means for a program running `running`: a failed transfer,
// an HTTP status other than 2xx, a body without a CurrentVersion element or
// one that is not a version is an error; an empty body is silent; otherwise
// the version decides, read without its surrounding blanks.
Outcome evaluate(const Reply &reply, const Version &running);

} // namespace feed
