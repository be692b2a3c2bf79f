// selfTest: the running version and the button that starts the update check.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

class QLabel;
class QPushButton;

class selfTest final : public ui::Window, public ui::Implicit<selfTest> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(selfTest)

public:
    selfTest();
    ~selfTest() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    // The default button: Return presses it.
    QPushButton *PushButton1 = nullptr;

    void Label2_Open();
    void PushButton1_Action();

protected:
    void Event_Open() override;

private:
    void layOut();
    // What a screen reader announces for the window and its controls.
    void describeControls();
};
