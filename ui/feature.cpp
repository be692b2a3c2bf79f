// Parts of the program that are loaded only when first used.
#include "ui/feature.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>

#include <memory>

namespace ui {

namespace {

// Each library is looked up once; a failed one stays null.
QHash<QByteArray, std::shared_ptr<QLibrary>> &libraries()
{
    static QHash<QByteArray, std::shared_ptr<QLibrary>> loaded;
    return loaded;
}

std::shared_ptr<QLibrary> load(const char *name)
{
    const QString file = QStringLiteral("lib") + QLatin1String(name);
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &folder : QStringList{appDir, appDir + QStringLiteral("/../" TARVOLEN_FEATURE_DIR)}) {
        auto library = std::make_shared<QLibrary>(QDir(folder).filePath(file));
        if (library->load()) return library;
    }
    qWarning("Tarvolen: the %s library could not be loaded", name);
    return nullptr;
}

} // namespace

QFunctionPointer resolveFeature(const char *name, const char *symbol)
{
    auto &loaded = libraries();
    auto it = loaded.find(QByteArray(name));
    if (it == loaded.end()) it = loaded.insert(QByteArray(name), load(name));
    return *it ? (*it)->resolve(symbol) : nullptr;
}

} // namespace ui
