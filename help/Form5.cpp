#include "help/Form5.h"

#include "app/Registry.h"

Form5::Form5()
    : Form("Form5", QString::fromUtf8("Form5"), 1650, 1935, 11415, 4830)
{
}

void Form5::Form_Close()
{
    app::forms::show("Form1");
    app::forms::hide("Form5");
}
