#include "spectra/Form3.h"

#include "app/Registry.h"

Form3::Form3()
    : Form("Form3", QString::fromUtf8("Спектры"), 1905, 2025, 15105, 8625)
{
}

void Form3::Form_Close()
{
    app::forms::show("Form1");
    app::forms::hide("Form3");
}
