/*
 * Draws an atom's electrons and nucleus on a model area and animates them, leaving the electron
 * positions and the orbit drawing to its subclasses. Button, option and mouse handlers mostly just
 * set shared flags, which the loop in Anim3 reads on every frame. The loop runs inside the handler
 * that started it, and further clicks reach the window only while it waits in Задержка. Form_Load
 * must set the angle, radius and spacing before anything is drawn. Drawing goes from Рисование
 * through beginRedraw to drawElectronsAndNucleus, as Form6 shows.
 */
#include "atom/ModelWindow.h"

#include "toolkit/Clock.h"
#include "toolkit/EventPump.h"

#include <QString>

using namespace app;

namespace {
QString s(const char* utf8) { return QString::fromUtf8(utf8); }
QString elementCaption(int k) { return s(atom::elements[k].caption); }
} // namespace

// Members are built in the order the class declares them, whatever the order of this list, so
// Frame1 must be declared before Option13 and Option14, which take it as their parent.
ModelWindow::ModelWindow(const char* name, const QString& windowCaption, Place inner, const Design& d)
    : Form(name, windowCaption, inner.left, inner.top, inner.width, inner.height),
      Picture1(this, "Picture1", d.Picture1),
      Command1(this, "Command1", s("Выход"), d.Command1, 12),
      Command2(this, "Command2", s("Пуск"), d.Command2, d.command2Points),
      Command3(this, "Command3", s("Рисунок"), d.Command3, 12),
      Command4(this, "Command4", s("Очистка"), d.Command4, d.command4Points),
      Option12(this, "Option12", elementCaption(9), d.elementOptions[9], 9.75),
      Option11(this, "Option11", elementCaption(8), d.elementOptions[8], 9.75),
      Option10(this, "Option10", elementCaption(7), d.elementOptions[7], 9.75),
      Option9(this, "Option9", elementCaption(6), d.elementOptions[6], 9.75),
      Option8(this, "Option8", elementCaption(5), d.elementOptions[5], 9.75),
      Option7(this, "Option7", elementCaption(4), d.elementOptions[4], 9.75),
      Option6(this, "Option6", elementCaption(3), d.elementOptions[3], 9.75),
      Option5(this, "Option5", elementCaption(2), d.elementOptions[2], 9.75),
      Option4(this, "Option4", elementCaption(1), d.elementOptions[1], 9.75),
      Option3(this, "Option3", elementCaption(0), d.elementOptions[0], 9.75),
      Frame1(this, "Frame1", s("Направление"), d.Frame1, 9.75),
      Option14(Frame1, "Option14", s("Option14"), d.Option14, 9.75),
      Option13(Frame1, "Option13", s("Option13"), d.Option13, 9.75),
      Check1(this, "Check1", s("Следы"), d.Check1, 9.75),
      Label1(this, "Label1", s("Label1"), d.Label1, 9.75)
{
    setShrinksToFit(true);
    // The model area comes first in the tab order.
    setFirstFocus(Picture1.widget());
    Picture1.setBackColour(colour::White);

    // The handlers capture this and run only on a click, so a virtual one such as Command1_Click
    // reaches the subclass's override.
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    for (int k = 0; k < 10; ++k)
        elementOption(k).onClick([this, k] { ElementOption_Click(k); });
    Option13.onClick([this] { Option13_Click(); });
    Option14.onClick([this] { Option14_Click(); });
    Picture1.onMouseDown([this](int button, int shift, double x, double y) {
        Picture1_MouseDown(button, shift, x, y);
    });
    Picture1.onDblClick([this] { Picture1_DblClick(); });
}

// Maps an element index to its option button: 0 is Option3 and 9 is Option12, matching
// atom::elements. There is no range check, so k must stay within 0 to 9.
OptionButton& ModelWindow::elementOption(int k)
{
    OptionButton* options[] = {&Option3, &Option4, &Option5, &Option6, &Option7,
                               &Option8, &Option9, &Option10, &Option11, &Option12};
    return *options[k];
}

const OptionButton& ModelWindow::elementOption(int k) const
{
    return const_cast<ModelWindow*>(this)->elementOption(k);
}

// Returns the index of the chosen element, or -1 when none is chosen; drawElectronsAndNucleus then
// draws the nucleus alone.
int ModelWindow::selectedElement() const
{
    for (int k = 0; k < 10; ++k)
        if (elementOption(k).value())
            return k;
    return -1;
}

void ModelWindow::setModelScale()
{
    // The corners are top left and bottom right, so y grows upwards and the origin is the centre.
    Picture1.setUserScale({-110, 110}, {110, -110});
}

void ModelWindow::Form_Load()
{
    setModelScale();
    КнопкаПуск = True;
    ОрбитыПоказаны = 0;
    Option13.setCaption(s("Назад"));
    Option14.setCaption(s("Вперёд"));
    Направление = 1;
    Радиус = 20;
    // The cast cuts to one decimal: 6.283 / 7 * 10 is 8.97, which becomes 8 and then 0.8 radians.
    Сдвиг = static_cast<int>(6.283 / 7 * 10) / 10.0;
    // Cut to two decimals: 3.1415 / 180 * 100 is 1.74, which becomes 1 and then 0.01 radians, so a
    // full turn takes about 628 frames.
    ШагУгла = static_cast<int>(3.1415 / 180 * 100) / 100.0;
    Угол = ШагУгла;
    Option13.setValue(false);
    Option14.setValue(false);
}

// The controls keep their offsets from the inner right and bottom edges;
// the model area takes what the outer size leaves.
void ModelWindow::Form_Resize()
{
    // A minimised or tiny window keeps its last layout.
    if (isMinimized() || outerWidth() < 4200 || outerHeight() < 600)
        return;

    Command1.move(innerWidth() - 1500, innerHeight() - 750);
    Command2.move(innerWidth() - 1500, innerHeight() - 1500);
    Command3.move(innerWidth() - 1500, innerHeight() - 2200);
    Command4.move(innerWidth() - 1500, innerHeight() - 6000);
    Picture1.move(50, 50);
    // The size check above keeps both of these differences from going negative.
    Picture1.setSize(outerWidth() - 4200, outerHeight() - 600);
    setModelScale();
    Check1.move(innerWidth() - 1700, innerHeight() - 3000);
    // The options stack upwards from the bottom: element 0 sits 2500 above the inner edge, element
    // 9 sits 7000 above it.
    for (int k = 0; k < 10; ++k)
        elementOption(k).move(innerWidth() - 3800, innerHeight() - 2500 - 500 * k);
    Frame1.move(innerWidth() - 1800, innerHeight() - 4800);
    Label1.move(innerWidth() - 3800, innerHeight() - 8300);
    layOutOwnControls();
    Anim3();
}

// A double click on the window's background, outside every control.
void ModelWindow::Form_DblClick()
{
    Оси();
}

// The animation: frame after frame until the run flag is found 0.
void ModelWindow::Anim3()
{
    // Selects "Назад" only while the button still offers a start. Callers that start the animation
    // set КнопкаПуск to 0 first, so the direction the user chose is kept.
    if (КнопкаПуск == True)
        Option13.setValue(true);
    // Events handled during Задержка can call Anim3 again, for instance through Form_Resize. The
    // nested call returns here and the outer loop carries on with the changed flags.
    if (runningLoops > 0)
        return;

    ++runningLoops;
    while (Продолжать != 0) {
        if (Check1.value() == 0)
            стирание();
        Угол = atom::nextAngle(Угол, ШагУгла);
        if (Option13.value())
            Направление = 1;
        if (Option14.value())
            Направление = -1;
        // The spacing changes sign on every frame, 0.8 then -0.8, so successive frames place the
        // outer positions on opposite sides of position 0.
        Сдвиг = -Сдвиг;
        КоэфЗадержки = 0.5;
        Рисование();
        Задержка();
    }
    --runningLoops;
}

// Lets every window's events through until the frame's time is up.
void ModelWindow::Задержка()
{
    НачалоЗадержки = clock::seconds();
    // With the factor 0.5 a frame waits 0.0045 seconds.
    while (clock::seconds() < НачалоЗадержки + КоэфЗадержки * 0.009)
        pumpEvents(НачалоЗадержки + КоэфЗадержки * 0.009);
}

void ModelWindow::стирание()
{
    Picture1.clear();
}

// The start/stop button.
void ModelWindow::Command2_Click()
{
    if (КнопкаПуск != 0) {
        Command2.setCaption(s("Стоп"));
        КнопкаПуск = 0;
        Продолжать = True;
        // Only the first start after loading or "Очистка" shows this caption, and a selected
        // element's name replaces it when the next frame is drawn.
        if (ЯдроПоказано != 1)
            Label1.setCaption(s("Ядро атома"));
        ЯдроПоказано = 1;
        Anim3();
    } else {
        Command2.setCaption(s(" Пуск"));
        КнопкаПуск = True;
        // Makes the next press of "Рисунок" draw the model rather than the orbits.
        ОрбитыПоказаны = True;
        Check1.setValue(0);
        Продолжать = 0;
        if (stopSelectsForward()) {
            Option13.setValue(false);
            Option14.setValue(true);
        }
    }
}

// "Рисунок": the orbit picture in turn with the model.
void ModelWindow::Command3_Click()
{
    if (ОрбитыПоказаны != 0) {
        Рисование();
        // Set after the drawing, because Рисование can flip this flag through beginRedraw and
        // рис1.
        ОрбитыПоказаны = 0;
    } else {
        Picture1.clear();
        рис();
        ОрбитыПоказаны = True;
    }
}

// "Очистка": no element, no direction, no traces, and the loop stops.
void ModelWindow::Command4_Click()
{
    for (int k = 0; k < 10; ++k)
        elementOption(k).setValue(false);
    Option13.setValue(false);
    Option14.setValue(false);
    Check1.setValue(0);
    // Anim3 tests this flag before it draws again, so a loop waiting in Задержка ends without
    // painting over the cleared area.
    Продолжать = 0;
    стирание();
    Label1.setCaption(s("Очищено"));
    ЯдроПоказано = 0;
}

// An element option: its model, with its orbits outlined over it.
void ModelWindow::ElementOption_Click(int k)
{
    Label1.setCaption(s(atom::elements[k].name));
    Рисование();
    // The model drawing leaves a solid red fill, which would turn the outlines into discs.
    Picture1.setFillStyle(DrawingSurface::Transparent);
    Picture1.setFillColour(colour::Black);
    Picture1.point({0, 0}, colour::White);
    Picture1.circleHere(Радиус, ЦветОрбит, 0.8);
    // The first two electrons fill the inner shell, so helium gets one outline and lithium, with
    // three, gets two.
    if (atom::elements[k].electrons > 2)
        Picture1.circleHere(Радиус + 65, ЦветОрбит, 0.78);
}

// "Назад"
void ModelWindow::Option13_Click()
{
    Направление = 1;
    БезОрбит = 0;
}

// "Вперёд": the other way round, without the overlay.
void ModelWindow::Option14_Click()
{
    Направление = -1;
    БезОрбит = True;
}

// The left button pauses; the right one toggles the overlay.
void ModelWindow::Picture1_MouseDown(int Button, int, double, double)
{
    if (Button == mouse::Left)
        Продолжать = 0;
    else if (Button == mouse::Right)
        рис1();
}

// Resumes the animation, or starts it without touching the button.
void ModelWindow::Picture1_DblClick()
{
    // If the old loop is still waiting in Задержка, it finds the flag set again and continues,
    // while the Anim3 call below returns at once.
    Продолжать = True;
    КнопкаПуск = 0;
    Anim3();
}

// The axes with a tick every 2 units and a number every 10.
void ModelWindow::Оси()
{
    Picture1.setFontSize(10);
    Picture1.point({0, 0}, colour::Black);
    // From the origin the line starts 110 to the left and runs 220, the full width of the scale.
    Picture1.lineStep({-110, 0}, {220, 0});
    Picture1.point({0, 0}, colour::Black);
    Picture1.lineStep({0, -110}, {0, 220});
    for (int i = -100; i <= 100; i += 2) {
        Picture1.point({double(i), 0}, colour::Black);
        Picture1.lineBy({0, 2});
        if (i % 10 == 0) {
            // Continues from the end of the short tick, making every tenth unit's tick 5 long. For
            // i = 20 the number goes to (15, -3) here and to (-10, 23) on the vertical axis.
            Picture1.lineBy({0, 3});
            if (i != 0) {
                Picture1.point({i - 5.0, -3}, colour::White);
                Picture1.printNumber(i);
            }
        }
        Picture1.point({0, double(i)}, colour::Black);
        Picture1.lineBy({-2, 0});
        if (i % 10 == 0) {
            Picture1.lineBy({-3, 0});
            if (i != 0) {
                Picture1.point({-10, i + 3.0}, colour::White);
                Picture1.printNumber(i);
            }
        }
    }
}

void ModelWindow::beginRedraw()
{
    Picture1.setFillStyle(DrawingSurface::Solid);
    Picture1.setFillColour(colour::Red);
    if (Check1.value() == 0) {
        Picture1.clear();
        // In Form6, рис1 may call Рисование and so come back here. It flips ОрбитыПоказаны before
        // redrawing, so the nested call takes the other path and the recursion stops after one
        // level.
        if (БезОрбит == 0)
            рис1();
    }
}

void ModelWindow::drawElectronsAndNucleus(const atom::Positions& at)
{
    ЦветОрбит = colour::Cyan;
    // Set again because the overlay drawn in beginRedraw may have left another fill.
    Picture1.setFillStyle(DrawingSurface::Solid);
    Picture1.setFillColour(colour::Red);
    if (const int k = selectedElement(); k >= 0) {
        Label1.setCaption(s(atom::elements[k].name));
        for (int e = 0; e < atom::elements[k].electrons; ++e) {
            // The drawing order turns a count into positions: carbon, with 6 electrons, takes the
            // first six entries.
            const atom::Point p = at[atom::drawingOrder[e]];
            // The surface takes its coordinates in single precision.
            Picture1.point({static_cast<float>(p.x), static_cast<float>(p.y)}, colour::White);
            Picture1.circleHere(1, ЦветОрбит);
        }
    }
    Picture1.point({0, 0}, colour::White);
    Picture1.circleHere(3, colour::Red);
}

void ModelWindow::beginOrbitPicture()
{
    ЦветОрбит = colour::Blue;
    Picture1.setFillStyle(DrawingSurface::Solid);
    Picture1.setFillColour(colour::Red);
    Picture1.point({0, 0}, colour::White);
    Picture1.circleHere(3, colour::Red);
    Picture1.setFillStyle(DrawingSurface::Transparent);
    Picture1.setFillColour(colour::Black);
    // Leaves the current point at the centre with a transparent fill, which the circleHere calls
    // in the subclass's рис rely on.
    Picture1.point({0, 0}, colour::White);
}
