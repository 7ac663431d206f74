#pragma once
// The window registry: one instance per window class, created (and its Load
// run) the first time any window shows or hides it, reached by class name.

#include "toolkit/Form.h"

#include <QString>

#include <functional>

namespace app {

namespace forms {

using Factory = std::function<Form*()>;

// Makes a window class known to the program.
void define(const QString& name, Factory make);
bool defined(const QString& name);

// The window, created and loaded first if it does not exist yet.
Form& get(const QString& name);
template <class F>
F& get(const QString& name)
{
    return static_cast<F&>(get(name));
}

// The window if it exists, without creating it.
Form* existing(const QString& name);

void show(const QString& name);
void hide(const QString& name);

// Destroys every window and forgets every class, so that a test can start
// the program afresh.
void reset();

} // namespace forms

} // namespace app
