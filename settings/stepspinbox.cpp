// StepSpinBox: a spin box that holds only its steps.
#include "settings/stepspinbox.h"

StepSpinBox::StepSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

StepSpinBox::~StepSpinBox() = default;

QValidator::State StepSpinBox::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Acceptable || singleStep() <= 1) return state;
    // Values must sit a whole number of steps above the minimum: with minimum 10 and step 5, 20
    // gives 0 and passes, 22 gives 2 and stays Intermediate.
    return (valueFromText(input) - minimum()) % singleStep() == 0 ? state : QValidator::Intermediate;
}
