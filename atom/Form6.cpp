#include "atom/Form6.h"

#include "app/Registry.h"

Form6::Form6()
    : Form("Form6", QString::fromUtf8("Form6"), 2895, 1650, 15120, 8610)
{
}

void Form6::Form_Close()
{
    app::forms::show("Form1");
    app::forms::hide("Form6");
}
