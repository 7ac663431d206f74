#include "help/Form4.h"

#include "app/Registry.h"

Form4::Form4()
    : Form("Form4", QString::fromUtf8("Form4"), 1860, 2025, 10740, 8625)
{
}

void Form4::Form_Close()
{
    app::forms::show("Form1");
    app::forms::hide("Form4");
}
