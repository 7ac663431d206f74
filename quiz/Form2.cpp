#include "quiz/Form2.h"

#include "app/Registry.h"

Form2::Form2()
    : Form("Form2", QString::fromUtf8("Form2"), 1920, 2040, 12945, 8595)
{
}

void Form2::Form_Close()
{
    app::forms::show("Form1");
    app::forms::hide("Form2");
}
