// StepSpinBox: a spin box that holds only its steps.
#pragma once

#include <QSpinBox>

// A spin box whose value is always its minimum plus a whole number of
// single steps. A typed value between two steps is not taken: on leaving
// the box it goes back to the value it had.
class StepSpinBox final : public QSpinBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StepSpinBox)

public:
    explicit StepSpinBox(QWidget *parent = nullptr);
    ~StepSpinBox() override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
};
