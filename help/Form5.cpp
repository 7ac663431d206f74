#include "help/Form5.h"

#include "toolkit/Registry.h"

using namespace app;

Form5::Form5()
    : Form("Form5", QString::fromUtf8("Form5"), 1650, 1935, 11415, 4830),
      Text1(this, "Text1", QString::fromUtf8("Text1"), {120, 120, 11295, 3375}, 13.5)
{
    Text1.onClick([this] { Text1_Click(); });
}

// The help text is written into the box once: what the pupil types there
// afterwards stays.
void Form5::Form_Load()
{
    ТекстСправки = QString::fromUtf8(
        "Выберите вид атома, нажмите Пуск, меняйте направление, смотрите Следы - (орбиты) "
        "или орбиты по кнопке Рисунок в режиме Стоп. Клик левой кнопкой мыши - остановка "
        "анимации, двойной клик - продолжение анимации, клик правой кнопкой мыши - показ "
        "орбит. Выполните Тест, смотрите Спектры некоторых газов. Клик на справке - переход "
        "обратно. Вперёд!");
    Text1.setText(ТекстСправки);
}

void Form5::Form_Click()
{
    forms::hide("Form5");
    forms::show("Form1");
}

void Form5::Text1_Click()
{
    forms::hide("Form5");
    forms::show("Form1");
}

// Closing through the title bar leads back as a click on the window does.
void Form5::Form_Close()
{
    Form_Click();
}
