// AboutBox: the product's name and running version, the credits, and the
// author's e-mail address and the web site handed to the system.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

class QLabel;
class QPushButton;

class AboutBox final : public ui::Window, public ui::Implicit<AboutBox> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)

public:
    AboutBox();
    ~AboutBox() override;

    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

    void Label4_Open();
    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void Event_Open() override;

private:
    void layOut();
    // What a screen reader announces for the window and its controls.
    void describeControls();
};
