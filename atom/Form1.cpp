#include "atom/Form1.h"

#include "app/Pictures.h"
#include "app/Program.h"
#include "app/Registry.h"

#include <QString>

using namespace app;

namespace {
const QString s(const char* utf8) { return QString::fromUtf8(utf8); }
} // namespace

Form1::Form1()
    : Form("Form1", s("Tevmar"), 2460, 1935, 15060, 8595),
      Picture1(this, "Picture1", {120, 120, 10575, 8415}),
      Frame2(Picture1, "Frame2", s("Автор"), {0, 5640, 4695, 2775}),
      Image2(Frame2, "Image2", picture("Form1.Image2"), {240, 360, 1725, 2100}, false),
      Image1(Frame2, "Image1", picture("Form1.Image1"), {2160, 360, 2235, 2145}, true),
      Label1(this, "Label1", s("Label1"), {11040, 240, 3735, 735}, 9.75),
      Image4(this, "Image4", picture("Form1.Image4"), {13320, 1080, 1095, 975}, true),
      Option12(this, "Option12", s("10 Неон"), {11040, 1320, 1335, 375}, 9.75),
      Option11(this, "Option11", s("9 Фтор"), {11040, 1800, 1455, 375}, 9.75),
      Option10(this, "Option10", s("8 Кислород"), {11040, 2280, 1695, 375}, 9.75),
      Option9(this, "Option9", s("7 Азот"), {11040, 2760, 1455, 375}, 9.75),
      Option8(this, "Option8", s("6 Углерод"), {11040, 3240, 1575, 375}, 9.75),
      Option7(this, "Option7", s("5 Бор"), {11040, 3720, 1215, 375}, 9.75),
      Option6(this, "Option6", s("4 Бериллий"), {11040, 4200, 1695, 375}, 9.75),
      Option5(this, "Option5", s("3 Литий"), {11040, 4800, 1575, 255}, 9.75),
      Option4(this, "Option4", s("2 Гелий"), {11040, 5280, 1575, 255}, 9.75),
      Option3(this, "Option3", s("1 Водород"), {11040, 5760, 1575, 240}, 9.75),
      Command4(this, "Command4", s("Очистка"), {13200, 2160, 1335, 435}, 9.75),
      Command6(this, "Command6", s("Спектры"), {13200, 2760, 1335, 375}, 12),
      Frame1(this, "Frame1", s("Направление"), {12960, 3480, 1695, 1575}, 9.75),
      Option13(Frame1, "Option13", s("Option13"), {120, 480, 1335, 375}, 9.75),
      Option14(Frame1, "Option14", s("Option14"), {120, 1080, 1335, 255}, 9.75),
      Check1(this, "Check1", s("Следы"), {13320, 5520, 1215, 375}, 9.75),
      Command8(edition() == Edition::Second
                   ? std::make_unique<CommandButton>(this, "Command8", s("Объём"),
                                                     Place{13320, 6000, 1335, 375}, 9.75)
                   : nullptr),
      Command7(this, "Command7", s("Справка"), {11160, 6360, 1455, 495}, 12),
      Command3(this, "Command3", s("Рисунок"), {13320, 6360, 1335, 495}, 12),
      Command5(this, "Command5", s("Тест"), {11160, 7080, 1455, 495}, 12),
      Command2(this, "Command2", s("Пуск"), {13320, 7080, 1335, 495}, 13.5),
      Image3(this, "Image3", picture("Form1.Image3"), {11160, 7800, 1455, 375}, true),
      Command1(this, "Command1", s("Выход"), {13320, 7800, 1335, 495}, 12)
{
    Picture1.setBackColour(colour::White);
    Picture1.setFillStyle(DrawingSurface::Solid);
    Picture1.setFillColour(colour::Red);

    Command5.onClick([this] { Command5_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command7.onClick([this] { Command7_Click(); });
    if (Command8)
        Command8->onClick([this] { Command8_Click(); });
    Image4.onClick([this] { Image4_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Image3.onClick([this] { Image3_Click(); });
    Frame2.onClick([this] { Frame2_Click(); });
    Image2.onClick([this] { Image2_Click(); });
    Image1.onClick([this] { Image1_Click(1); });
}

void Form1::setModelScale()
{
    Picture1.setUserScale({-110, 110}, {110, -110});
}

void Form1::Form_Load()
{
    setModelScale();
    КнопкаПуск = True;
    ОрбитыПоказаны = 0;
    Option13.setCaption(s("Назад"));
    Option14.setCaption(s("Вперёд"));
    Направление = 1;
    Радиус = 20;
    Сдвиг = static_cast<int>(6.283 / 7 * 10) / 10.0;
    ШагУгла = static_cast<int>(3.1415 / 180 * 100) / 100.0;
    Угол = ШагУгла;
    Option13.setValue(false);
    Option14.setValue(false);
    Frame2.setVisible(false);
}

// The controls keep their offsets from the inner right and bottom edges;
// the model area takes what the outer size leaves.
void Form1::Form_Resize()
{
    // A minimised or tiny window keeps its last layout.
    if (isMinimized() || outerWidth() < 4200 || outerHeight() < 600)
        return;

    Command1.move(innerWidth() - 1500, innerHeight() - 750);
    Command2.move(innerWidth() - 1500, innerHeight() - 1500);
    Command3.move(innerWidth() - 1500, innerHeight() - 2200);
    Command4.move(innerWidth() - 1500, innerHeight() - 6000);
    Command5.move(innerWidth() - 3800, innerHeight() - 1400);
    Command6.move(innerWidth() - 1500, innerHeight() - 5300);
    Command7.move(innerWidth() - 3800, innerHeight() - 2100);
    Picture1.move(50, 50);
    Picture1.setSize(outerWidth() - 4200, outerHeight() - 600);
    setModelScale();
    Check1.move(innerWidth() - 1700, innerHeight() - 3000);
    OptionButton* elements[] = {&Option3, &Option4, &Option5, &Option6, &Option7,
                                &Option8, &Option9, &Option10, &Option11, &Option12};
    for (int k = 0; k < 10; ++k)
        elements[k]->move(innerWidth() - 3800, innerHeight() - 2500 - 500 * k);
    Frame1.move(innerWidth() - 1800, innerHeight() - 4800);
    Image4.move(innerWidth() - 1800, innerHeight() - 7000);
    Image3.move(innerWidth() - 3800, innerHeight() - 750);
    Label1.move(innerWidth() - 3800, innerHeight() - 8300);
}

void Form1::Form_DblClick()
{
}

void Form1::Form_Close()
{
    Command1_Click();
}

// "Тест": the quiz opens beside the main window.
void Form1::Command5_Click()
{
    forms::show("Form2");
}

// "Спектры"
void Form1::Command6_Click()
{
    forms::show("Form3");
    forms::hide("Form1");
    forms::hide("Form2");
}

// "Справка"
void Form1::Command7_Click()
{
    forms::show("Form5");
    forms::hide("Form1");
}

// "Объём"
void Form1::Command8_Click()
{
    forms::show("Form6");
    forms::hide("Form1");
}

// The small atom picture opens the slides.
void Form1::Image4_Click()
{
    forms::show("Form4");
}

// "Выход"
void Form1::Command1_Click()
{
    endProgram();
}

void Form1::Image3_Click()
{
    Frame2.setVisible(true);
}

void Form1::Frame2_Click()
{
    Frame2.setVisible(false);
}

void Form1::Image2_Click()
{
    Frame2.setVisible(false);
}

void Form1::Image1_Click(int)
{
    Frame2.setVisible(false);
}
