// A plugin interface of the tests' own, for the loading of plugins.
#pragma once

#include <QString>
#include <QtPlugin>

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual QString greeting() const = 0;
};

#define GREETER_IID "org.example.tarvolen.test.Greeter/1"
Q_DECLARE_INTERFACE(Greeter, GREETER_IID)
