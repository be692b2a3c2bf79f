// The preferences reader under arbitrary file contents: the directives it
// keeps, the values they set, and that what the game writes back from those
// values reads back the same.
#include "shell/module1.h"
#include "fuzz/fuzzcheck.h"
#include "prefs/prefmodule.h"
#include "ui/files.h"
#include "ui/text.h"

#include <QFile>

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Values {
    std::int32_t top = 0;
    std::int32_t left = 0;
    QString speed;
    bool sound = false;
    std::size_t directives = 0;

    bool operator==(const Values &) const = default;
};

Values values()
{
    return {prefModule::Window1Top, prefModule::Window1Left, prefModule::MySpeed, Module1::SoundFlag,
            prefModule::gDirectives.size() - 1};
}

void startOfRun()
{
    prefModule::reset();
    Module1::reset();
}

void checkDirectives(const QByteArray &bytes)
{
    FUZZ_CHECK(!prefModule::gDirectives.front());
    const std::optional<directiveClass> *lastPosition = nullptr;
    const std::optional<directiveClass> *lastSpeed = nullptr;
    const std::optional<directiveClass> *lastSound = nullptr;
    for (std::size_t i = 1; i < prefModule::gDirectives.size(); ++i) {
        const auto &directive = prefModule::gDirectives[i];
        FUZZ_CHECK(directive);
        FUZZ_CHECK(directive->name == directive->name.toLower());
        FUZZ_CHECK(!directive->name.contains(u' '));
        FUZZ_CHECK(!directive->text.contains(u'\n') && !directive->text.contains(u'\r'));
        if (directive->name == u"window1position")
            lastPosition = &directive;
        else if (directive->name == u"myspeed")
            lastSpeed = &directive;
        else if (directive->name == u"sound")
            lastSound = &directive;
    }
    FUZZ_CHECK(qsizetype(prefModule::gDirectives.size() - 1) <= bytes.count('\n') + 1);

    // The last directive of each name decides; a missing one leaves the
    // start-up value.
    FUZZ_CHECK(prefModule::MySpeed == (lastSpeed ? (*lastSpeed)->text : QString()));
    FUZZ_CHECK(Module1::SoundFlag == (lastSound && ui::textEquals((*lastSound)->text, u"True")));
    if (!lastPosition) FUZZ_CHECK(prefModule::Window1Top == 0 && prefModule::Window1Left == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzPreferencesFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    startOfRun();
    const auto in = ui::TextInputStream::fromBytes(bytes);
    FUZZ_CHECK(in);
    prefModule::extractDirectives(*in);
    prefModule::applyDirectives();
    checkDirectives(bytes);
    const Values read = values();

    // The same bytes in the real file give the same values.
    {
        QFile file(prefModule::prefsPath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    startOfRun();
    prefModule::loadPrefs();
    FUZZ_CHECK(values() == read);

    // Saved and loaded again, the values come back unchanged, in three
    // directives. UTF-8 cannot carry a lone surrogate (a file read as UTF-16
    // can hold one); such a speed comes back as it was first saved.
    FUZZ_CHECK(prefModule::savePrefs(read.top, read.left));
    startOfRun();
    prefModule::loadPrefs();
    const QString speed = prefModule::MySpeed;
    FUZZ_CHECK(values() == (Values{read.top, read.left, speed, read.sound, 3}));
    FUZZ_CHECK(speed == read.speed || !read.speed.isValidUtf16());
    FUZZ_CHECK(prefModule::savePrefs(read.top, read.left));
    startOfRun();
    prefModule::loadPrefs();
    FUZZ_CHECK(prefModule::MySpeed == speed);
    return 0;
}
