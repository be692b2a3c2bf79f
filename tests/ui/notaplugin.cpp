// A shared library that is no Qt plugin, for the tests of plugin loading.
#include <QtGlobal>

Q_DECL_EXPORT int tarvolenNotAPlugin();

int tarvolenNotAPlugin()
{
    return 1;
}
