#include "atom/Form6.h"

#include "toolkit/Registry.h"

#include <QString>

using namespace app;

namespace {

const ModelWindow::Design design = {
    .Picture1 = {120, 120, 10215, 8055},
    .Command1 = {13200, 7800, 1335, 495},
    .Command2 = {13200, 7080, 1335, 495},
    .command2Points = 12,
    .Command3 = {13200, 6360, 1335, 495},
    .Command4 = {13080, 2880, 1455, 375},
    .command4Points = 12,
    .elementOptions = {{
        {10800, 5520, 1575, 240},  // "1 Водород"
        {10800, 5040, 1575, 255},  // "2 Гелий"
        {10800, 4560, 1575, 255},  // "3 Литий"
        {10800, 3960, 1695, 375},  // "4 Бериллий"
        {10800, 3480, 1215, 375},  // "5 Бор"
        {10800, 3000, 1575, 375},  // "6 Углерод"
        {10800, 2520, 1455, 375},  // "7 Азот"
        {10800, 2040, 1695, 375},  // "8 Кислород"
        {10800, 1560, 1455, 375},  // "9 Фтор"
        {10800, 1080, 1335, 375},  // "10 Неон"
    }},
    .Frame1 = {12960, 3600, 1695, 1575},
    .Option13 = {120, 480, 1335, 375},
    .Option14 = {120, 1080, 1335, 255},
    .Check1 = {13440, 5520, 1095, 255},
    .Label1 = {10800, 240, 3735, 735},
};

} // namespace

Form6::Form6()
    : ModelWindow("Form6", QString::fromUtf8("Form6"), {2895, 1650, 15120, 8610}, design)
{
}

void Form6::Form_Load()
{
    ModelWindow::Form_Load();
    Ось1 = 1;
    Ось2 = 2;
}

// The title bar's close leads back as "Выход" does.
void Form6::Form_Close()
{
    Command1_Click();
}

// The volume model: every electron on its own ellipse.
void Form6::Рисование()
{
    beginRedraw();
    Ось1 = 1;
    Ось2 = 2;
    const atom::Positions at = atom::volumePositions(Угол, Направление, Радиус, Сдвиг, Ось1, Ось2);
    drawElectronsAndNucleus(at);
}

// The orbit picture: ten ellipses along the ten electron paths.
void Form6::рис()
{
    beginOrbitPicture();
    for (const atom::Ellipse& e : atom::volumeOrbitPicture(Радиус, Ось1, Ось2))
        Picture1.circleHere(e.radius, ЦветОрбит, e.aspect);
}

// The overlay toggle without an overlay: when it turns off, the model is
// drawn again.
void Form6::рис1()
{
    ОрбитыПоказаны = toggled(ОрбитыПоказаны);
    if (ОрбитыПоказаны == 0) {
        Picture1.clear();
        Рисование();
    }
}

// "Выход": back to the main window.
void Form6::Command1_Click()
{
    forms::show("Form1");
    forms::hide("Form6");
}

bool Form6::stopSelectsForward() const
{
    return true;
}
