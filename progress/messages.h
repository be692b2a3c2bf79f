// The context of the history's messages for translators: Messages::tr().
#pragma once

#include <QCoreApplication>

namespace progress {

class Messages final {
    Q_DECLARE_TR_FUNCTIONS(RoundHistory)
};

} // namespace progress
