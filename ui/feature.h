// Parts of the program that are loaded only when first used (sound and
// speech, printing, the network), so that start-up loads none of them. Each
// is a Qt plugin whose interface is declared with Q_DECLARE_INTERFACE in a
// header that the game and the plugin share.
#pragma once

#include <QObject>

namespace ui {

// The plugin `name` ("tarvolen_media") made for the interface `iid`, loaded
// on the first call from beside the program or from its installed library
// folder, and kept loaded. Null when no such plugin is there: a missing
// file, a file that is no plugin and a plugin of another interface are all
// missing. The lookup is not repeated for a plugin that failed.
QObject *loadFeature(const char *name, const char *iid);

// The interface of the plugin `name`, or null when the plugin is missing.
template <typename Interface>
Interface *feature(const char *name)
{
    return qobject_cast<Interface *>(loadFeature(name, qobject_interface_iid<Interface *>()));
}

} // namespace ui
