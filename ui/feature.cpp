// Parts of the program that are loaded only when first used.
#include "ui/feature.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QPluginLoader>

namespace ui {

namespace {

// Each plugin is looked up once; a failed one stays null.
QHash<QByteArray, QObject *> &plugins()
{
    static QHash<QByteArray, QObject *> loaded;
    return loaded;
}

// The plugin in `folder`, or null when it is not there or not usable. Its
// interface is read from the file before the file is loaded, so a plugin
// made for another interface never runs.
QObject *loadFrom(const QString &folder, const char *name, const char *iid)
{
    QPluginLoader loader(QDir(folder).filePath(QStringLiteral("lib") + QLatin1String(name)));
    if (loader.fileName().isEmpty()) return nullptr; // no such file here
    if (loader.metaData().value(QLatin1String("IID")).toString() != QLatin1String(iid)) {
        qWarning("Tarvolen: %s is not a plugin for %s", qPrintable(loader.fileName()), iid);
        return nullptr;
    }
    QObject *plugin = loader.instance();
    if (!plugin) qWarning("Tarvolen: %s", qPrintable(loader.errorString()));
    return plugin;
}

QObject *load(const char *name, const char *iid)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &folder : QStringList{appDir, appDir + QStringLiteral("/../" TARVOLEN_FEATURE_DIR)}) {
        if (QObject *plugin = loadFrom(folder, name, iid)) return plugin;
    }
    qWarning("Tarvolen: the %s plugin could not be loaded", name);
    return nullptr;
}

} // namespace

QObject *loadFeature(const char *name, const char *iid)
{
    auto &loaded = plugins();
    auto it = loaded.find(QByteArray(name));
    if (it == loaded.end()) it = loaded.insert(QByteArray(name), load(name, iid));
    return *it;
}

} // namespace ui
