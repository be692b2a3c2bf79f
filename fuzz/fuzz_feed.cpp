// The update feed under arbitrary replies: the elements found, the version
// comparison, the decision and the texts the dialog shows, each checked
// against what the reply holds.
#include "fuzz/fuzzcheck.h"
#include "ui/text.h"
#include "update/feed.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// An element found is exactly the text between its opening tag and the
// next closing tag.
void checkElement(const QString &content, const QString &name)
{
    // When the element is absent, the value found must be empty; otherwise the rest checks the
    // value against the raw content.
    const QString value = feed::returnValue(content, name);
    if (!feed::hasElement(content, name)) {
        FUZZ_CHECK(value.isEmpty());
        return;
    }
    const QString open = feed::startTag(name);
    const QString close = feed::endTag(name);
    // InStr counts from 1 and gives 0 when nothing is found, so `at - 1` is the 0-based index of
    // the opening tag. For example, an opening tag of 5 characters found at 3 means the value
    // starts at index 7.
    const int at = ui::InStr(content, open);
    FUZZ_CHECK(at > 0);
    const qsizetype start = at - 1 + open.size();
    FUZZ_CHECK(content.mid(start, value.size()) == value);
    // Directly after the value comes the closing tag, which shows that the value ends where the
    // first closing tag begins.
    FUZZ_CHECK(ui::textEquals(content.mid(start + value.size(), close.size()), close));
    // The value never holds a closing tag, so it cannot run past the first one.
    FUZZ_CHECK(ui::InStr(value, close) == 0);
}

void checkVersions(const QString &a, const QString &b)
{
    // Whatever the text, parsing gives numbers and never NaN.
    const feed::Version va = feed::versionFields(a);
    for (double field : va)
        FUZZ_CHECK(!std::isnan(field));
    // Only the first three fields count.
    const QString firstThree
        = ui::NthField(a, u".", 1) + u'.' + ui::NthField(a, u".", 2) + u'.' + ui::NthField(a, u".", 3);
    // A version rebuilt from its first three dot-separated fields parses the same, so a fourth
    // field or anything after it is ignored.
    FUZZ_CHECK(feed::versionFields(firstThree) == va);
    // The remaining checks hold only when both texts pass as versions.
    if (!feed::isVersion(a) || !feed::isVersion(b)) return;
    // A version is digits and dots within its blanks; it is not newer than
    // its own numbers, and of two versions at most one is newer.
    const QString trimmedA = a.trimmed();
    FUZZ_CHECK(
        std::all_of(trimmedA.cbegin(), trimmedA.cend(), [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); }));
    // A version is never newer than its own parsed fields.
    FUZZ_CHECK(!feed::isNewer(a, feed::versionFields(trimmedA)));
    // The two versions cannot each be newer than the other.
    FUZZ_CHECK(
        !(feed::isNewer(a, feed::versionFields(b.trimmed())) && feed::isNewer(b, feed::versionFields(trimmedA))));
}

// What the upgrade dialog shows of a text: within its limits, the text
// itself or a beginning of it marked with "…", still valid Unicode.
void checkShown(const QString &text, qsizetype maxChars, qsizetype maxLines)
{
    const QString shown = feed::shownText(text, maxChars, maxLines);
    FUZZ_CHECK(shown.size() <= maxChars);
    // Valid UTF-16 stays valid after cutting, so a surrogate pair is never split.
    FUZZ_CHECK(!text.isValidUtf16() || shown.isValidUtf16());
    // With maxLines 2, a text holding one '\n' has two lines and still fits.
    const bool fits = text.size() <= maxChars && text.count(u'\n') < maxLines;
    if (fits) {
        FUZZ_CHECK(shown == text);
        return;
    }
    // A cut text ends in the ellipsis, and what precedes it is a beginning of the original within
    // the line limit.
    FUZZ_CHECK(shown.endsWith(u'\u2026'));
    const QString kept = shown.chopped(1);
    FUZZ_CHECK(text.startsWith(kept) && kept.count(u'\n') < maxLines);
}

feed::Reply consumeReply(FuzzedDataProvider &data)
{
    // Status 0 and the edges 200 and 299 sit beside failing codes.
    static constexpr int statuses[] = {0, 200, 203, 204, 299, 301, 404, 500};
    // Three of the eight error values are 0, so replies without a network error come up more
    // often.
    static constexpr int errors[] = {0, 0, 0, 1, 3, 5, 203, 299};
    feed::Reply reply;
    reply.httpStatus = data.PickValueInArray(statuses);
    reply.networkError = data.PickValueInArray(errors);
    // The reply is too large about once in sixteen inputs.
    reply.tooLarge = data.ConsumeIntegralInRange(0, 15) == 0;
    return reply;
}

void checkOutcome(const feed::Reply &reply, const feed::Version &running)
{
    const feed::Outcome outcome = feed::evaluate(reply, running);
    // Status 0 is not a failure; any other status outside 200 to 299 is.
    const bool httpFailed = reply.httpStatus != 0 && (reply.httpStatus < 200 || reply.httpStatus >= 300);
    // Any transport failure must give Error before the content is looked at.
    if (reply.tooLarge || httpFailed || reply.networkError != 0) {
        FUZZ_CHECK(std::holds_alternative<feed::Error>(outcome));
        return;
    }
    const QString content = QString::fromUtf8(reply.content);
    if (reply.content.isEmpty()) {
        FUZZ_CHECK(std::holds_alternative<feed::Silent>(outcome));
        return;
    }
    const QString version = feed::returnValue(content, u"CurrentVersion");
    if (!feed::hasElement(content, u"CurrentVersion")) {
        FUZZ_CHECK(std::holds_alternative<feed::Error>(outcome));
    } else if (!feed::isVersion(version)) {
        // Text that is present but not a version gives the specific BadVersionCode error.
        const auto *error = std::get_if<feed::Error>(&outcome);
        FUZZ_CHECK(error && error->code == feed::BadVersionCode);
    } else if (const auto *upgrade = std::get_if<feed::Upgrade>(&outcome)) {
        FUZZ_CHECK(upgrade->version == version.trimmed() && feed::isNewer(version, running));
        FUZZ_CHECK(upgrade->description == feed::returnValue(content, u"Description"));
        FUZZ_CHECK(upgrade->free == ui::textEquals(feed::returnValue(content, u"Free"), u"yes"));
    } else {
        FUZZ_CHECK(std::holds_alternative<feed::Current>(outcome) && !feed::isNewer(version, running));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Consumption order matters: reply fields, running version, limits and name come first, and
    // the body takes every remaining byte.
    feed::Reply reply = consumeReply(data);
    // Running fields from 0 to 3 let small versions in the content fall on either side of it.
    const feed::Version running{double(data.ConsumeIntegralInRange(0, 3)), double(data.ConsumeIntegralInRange(0, 3)),
                                double(data.ConsumeIntegralInRange(0, 3))};
    const qsizetype maxChars = data.ConsumeIntegralInRange(1, 64);
    const qsizetype maxLines = data.ConsumeIntegralInRange(1, 4);
    const std::string name = data.ConsumeRandomLengthString(32);
    const std::string body = data.ConsumeRemainingBytesAsString();
    reply.content = QByteArray(body.data(), qsizetype(body.size()));

    const QString content = QString::fromUtf8(reply.content);
    for (const QString &element : {u"CurrentVersion"_s, u"Description"_s, u"Free"_s})
        checkElement(content, element);
    checkElement(content, QString::fromUtf8(name.data(), qsizetype(name.size())));
    // The Description stands in as an arbitrary second version.
    checkVersions(feed::returnValue(content, u"CurrentVersion"), feed::returnValue(content, u"Description"));
    checkOutcome(reply, running);
    const QString description = feed::returnValue(content, u"Description");
    checkShown(description, feed::ShownDescriptionChars, feed::ShownDescriptionLines);
    checkShown(feed::returnValue(content, u"CurrentVersion"), feed::ShownVersionChars, 1);
    // The random limits, as small as 1 character and 1 line, force cutting far more often than the
    // dialog's own limits.
    checkShown(description, maxChars, maxLines);
    // Places to wrap are all that a long word gains.
    const QChar wrap(0x200B);
    // Removing U+200B from both sides must give equal texts, so breakableText only inserts wrap
    // points.
    FUZZ_CHECK(feed::breakableText(description, maxChars).remove(wrap) == QString(description).remove(wrap));
    return 0;
}
