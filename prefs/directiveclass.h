// One "#name value" line of the preferences file.
#pragma once

#include <QString>

class directiveClass {
public:
    QString name; // without the "#", in lower case
    QString text; // everything after the first space, untrimmed
};
