/*
 * Builds the main window on top of the shared model window: it supplies the design places, adds
 * the author frame, the pictures and the launch buttons, and fills in the drawing procedures for
 * the planar model. The base class holds the model state and runs the animation loop, which calls
 * back the redraw defined here. That redraw takes its positions from the geometry functions and
 * hands them to the base class's electron drawing. The launch buttons open and swap windows by
 * form name.
 */
#include "atom/Form1.h"

#include "toolkit/Pictures.h"
#include "toolkit/Program.h"
#include "toolkit/Registry.h"

#include <QString>

using namespace app;

namespace {

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// Places are left, top, width and height. Form_Resize later overrides the left and top of all but
// Option13 and Option14, which stay put inside Frame1, and changes the size of Picture1 alone.
const ModelWindow::Design design = {
    .Picture1 = {120, 120, 10575, 8415},
    .Command1 = {13320, 7800, 1335, 495},
    .Command2 = {13320, 7080, 1335, 495},
    .command2Points = 13.5,
    .Command3 = {13320, 6360, 1335, 495},
    .Command4 = {13200, 2160, 1335, 435},
    .command4Points = 9.75,
    .elementOptions = {{
        {11040, 5760, 1575, 240},  // "1 Водород"
        {11040, 5280, 1575, 255},  // "2 Гелий"
        {11040, 4800, 1575, 255},  // "3 Литий"
        {11040, 4200, 1695, 375},  // "4 Бериллий"
        {11040, 3720, 1215, 375},  // "5 Бор"
        {11040, 3240, 1575, 375},  // "6 Углерод"
        {11040, 2760, 1455, 375},  // "7 Азот"
        {11040, 2280, 1695, 375},  // "8 Кислород"
        {11040, 1800, 1455, 375},  // "9 Фтор"
        {11040, 1320, 1335, 375},  // "10 Неон"
    }},
    .Frame1 = {12960, 3480, 1695, 1575},
    .Option13 = {120, 480, 1335, 375},
    .Option14 = {120, 1080, 1335, 255},
    .Check1 = {13320, 5520, 1215, 375},
    .Label1 = {11040, 240, 3735, 735},
};

} // namespace

Form1::Form1()
    : ModelWindow("Form1", s("Tevmar"), {2460, 1935, 15060, 8595}, design),
      Frame2(Picture1, "Frame2", s("Автор"), {0, 5640, 4695, 2775}),
      Image2(Frame2, "Image2", picture("Form1.Image2"), {240, 360, 1725, 2100}, false),
      Image1(Frame2, "Image1", picture("Form1.Image1"), {2160, 360, 2235, 2145}, true),
      Image4(this, "Image4", picture("Form1.Image4"), {13320, 1080, 1095, 975}, true),
      Command6(this, "Command6", s("Спектры"), {13200, 2760, 1335, 375}, 12),
      Command8(edition() == Edition::Second
                   ? std::make_unique<CommandButton>(this, "Command8", s("Объём"),
                                                     Place{13320, 6000, 1335, 375}, 9.75)
                   : nullptr),
      Command7(this, "Command7", s("Справка"), {11160, 6360, 1455, 495}, 12),
      Command5(this, "Command5", s("Тест"), {11160, 7080, 1455, 495}, 12),
      Image3(this, "Image3", picture("Form1.Image3"), {11160, 7800, 1455, 375}, true)
{
    Picture1.setFillStyle(DrawingSurface::Solid);
    Picture1.setFillColour(colour::Red);

    Command5.onClick([this] { Command5_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command7.onClick([this] { Command7_Click(); });
    // Command8 is null except in the second edition, so its uses are guarded by a test.
    if (Command8)
        Command8->onClick([this] { Command8_Click(); });
    Image4.onClick([this] { Image4_Click(); });
    Image3.onClick([this] { Image3_Click(); });
    Frame2.onClick([this] { Frame2_Click(); });
    Image2.onClick([this] { Image2_Click(); });
    Image1.onClick([this] { Image1_Click(1); });
}

void Form1::Form_Load()
{
    ModelWindow::Form_Load();
    Frame2.setVisible(false);
}

// "Объём" keeps the offsets its design place has at the design size.
void Form1::layOutOwnControls()
{
    // At the design size of 15060 by 8595 this gives 13320 and 6000. The offsets below do not
    // reproduce the design places: Command5 goes from 11160, 7080 to 11260, 7195.
    if (Command8)
        Command8->move(innerWidth() - 1740, innerHeight() - 2595);
    Command5.move(innerWidth() - 3800, innerHeight() - 1400);
    Command6.move(innerWidth() - 1500, innerHeight() - 5300);
    Command7.move(innerWidth() - 3800, innerHeight() - 2100);
    Image4.move(innerWidth() - 1800, innerHeight() - 7000);
    Image3.move(innerWidth() - 3800, innerHeight() - 750);
}

void Form1::Form_Close()
{
    Command1_Click();
}

// The planar model: two shells of circles.
void Form1::Рисование()
{
    // Has to come first: it may clear the area and draw the overlay, and the electrons go on top
    // of both.
    beginRedraw();
    const atom::Positions at = atom::planarPositions(Угол, Направление, Радиус, Сдвиг);
    drawElectronsAndNucleus(at);
}

// The orbit picture: eight ellipses crossed in pairs round the nucleus.
void Form1::рис()
{
    beginOrbitPicture();
    // The circles share the origin, which beginOrbitPicture leaves as the current point. An aspect
    // of 2.2 gives a tall ellipse, 0.2 a flat one.
    Picture1.circleHere(90, ЦветОрбит, 2.2);
    Picture1.circleHere(40, ЦветОрбит, 0.2);
    Picture1.circleHere(90, ЦветОрбит, 0.2);
    Picture1.circleHere(40, ЦветОрбит, 2.2);
    Picture1.circleHere(80, ЦветОрбит, 0.2);
    Picture1.circleHere(30, ЦветОрбит, 2.2);
    Picture1.circleHere(80, ЦветОрбит, 2.2);
    Picture1.circleHere(30, ЦветОрбит, 0.2);
}

// The orbit overlay: drawn when it turns on; when it turns off, the model
// is drawn again without it, which turns it on once more.
void Form1::рис1()
{
    ОрбитыПоказаны = toggled(ОрбитыПоказаны);
    ЦветОрбит = colour::Blue;
    if (ОрбитыПоказаны == True) {
        // When beginRedraw is the caller the fill is still solid red, which would paint over the
        // inside of the rings.
        Picture1.setFillStyle(DrawingSurface::Transparent);
        Picture1.setFillColour(colour::Black);
        Picture1.point({0, 0}, colour::White);
        // The fixed aspects 0.8 and 0.78 lie near 8415 / 10575 = 0.796, the height over width of
        // the model area at the design size.
        Picture1.circleHere(Радиус, ЦветОрбит, 0.8);
        // Hydrogen and helium have no outer electrons, so they get no outer ring. With no element
        // selected both rings are drawn.
        if (!Option3.value() && !Option4.value())
            Picture1.circleHere(Радиус + 65, ЦветОрбит, 0.78);
    }
    if (ОрбитыПоказаны == 0) {
        Picture1.clear();
        // With traces off and БезОрбит at 0, Рисование comes back here through beginRedraw; the
        // flag then turns True, so the nesting ends after one level. With traces on or БезОрбит
        // set, the overlay stays off.
        Рисование();
    }
}

// The first edition turns the model forwards after every stop.
bool Form1::stopSelectsForward() const
{
    // If "Вперёд" is still selected when Anim3 next draws a frame, it sets Направление to -1.
    return edition() == Edition::First;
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
    // The quiz may stand open beside the main window, so it is hidden too.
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
    // The frame stays up until a click on it or on either of its pictures.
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
