// updateWindow: the update check, which fetches the feed and confirms the
// running version or offers the newer one.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

class updateWindow final : public ui::Window, public ui::Implicit<updateWindow>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(updateWindow)

public:
    updateWindow();
    ~updateWindow() override;
};
