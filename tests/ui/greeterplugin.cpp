// A Greeter plugin for the tests of plugin loading. Its metadata names the
// interface it was built for, PLUGIN_IID, which need not be Greeter's.
#include "tests/ui/greeter.h"

#include <QObject>

namespace {

class GreeterPlugin final : public QObject, public Greeter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLUGIN_IID)
    Q_INTERFACES(Greeter)
    Q_DISABLE_COPY_MOVE(GreeterPlugin)

public:
    GreeterPlugin() = default;
    QString greeting() const override { return QStringLiteral("hello"); }
};

} // namespace

#include "greeterplugin.moc"
