// Parts of the program that are loaded only when first used (sound and
// speech, printing, the network), so that start-up loads none of them.
#pragma once

#include <QFunctionPointer>

namespace ui {

// The function `symbol` of the feature library `name` ("tarvolen_media"),
// loaded on the first call from beside the program or from its installed
// library folder, and kept loaded. Null when the library or the function
// cannot be found; the lookup is not repeated for a library that failed.
QFunctionPointer resolveFeature(const char *name, const char *symbol);

template <typename Function>
Function *featureFunction(const char *name, const char *symbol)
{
    return reinterpret_cast<Function *>(resolveFeature(name, symbol));
}

} // namespace ui
