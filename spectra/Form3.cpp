#include "spectra/Form3.h"

#include "spectra/ColourBands.h"
#include "spectra/LineTables.h"
#include "spectra/Mixtures.h"
#include "toolkit/Clock.h"
#include "toolkit/EventPump.h"
#include "toolkit/Fonts.h"
#include "toolkit/NumberText.h"
#include "toolkit/Pictures.h"
#include "toolkit/Random.h"
#include "toolkit/Registry.h"

#include <cmath>

using namespace app;

namespace {

const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr auto Graphical = CheckBox::Style::Graphical;

const char* const FirstInstruction =
    "Выберите цвет линий, которые Вы видите в спектре излучения газа.";
const char* const SecondInstruction =
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите "
    "'Стоп'. Нажмите 'Очистка'";
const char* const SecondInstructionAfterClearing =
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите "
    "'Стоп'. Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей "
    "папке. Нажмите 'Очистка'";
const char* const MixtureInstructions =
    "Выберите кнопку 'Нажми', затем те газы, спектры которых есть в этой смеси газов. Если "
    "правильно выбран газ, то спектрограмма не меняется. При неверном выборе появятся новые "
    "линии. После каждого выбора, нажмите кнопку 'Проверка', после окончания выбора, нажмите "
    "'Очистить'";

// Black text on a light strip, white on a dark one, so that the probe's
// reading stays legible whatever colour it was taken from.
Colour legibleOn(Colour back)
{
    const int brightness = 299 * redOf(back) + 587 * greenOf(back) + 114 * blueOf(back);
    return brightness >= 128 * 1000 ? colour::Black : colour::White;
}

// Counts a refresh loop, or an exercise, while it runs.
class Running {
public:
    explicit Running(int& count) : count(count) { ++count; }
    ~Running() { --count; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count;
};

} // namespace

Form3::Form3()
    : Form("Form3", s("Спектры"), 1905, 2025, 15105, 8625),
      Command5(this, "Command5", s("Возврат"), {11640, 7800, 1335, 495}, 9.75),
      Picture1(this, "Picture1", {0, 1920, 11400, 3555}),
      Check1(this, "Check1", s("H"), {360, 120, 735, 300}, 12, Graphical),
      Check2(this, "Check2", s("He"), {1320, 120, 735, 300}, 12, Graphical),
      Check3(this, "Check3", s("Na"), {2280, 120, 735, 300}, 12, Graphical),
      Check4(this, "Check4", s("Ne"), {3240, 120, 735, 300}, 12, Graphical),
      Command2(this, "Command2", s("Очистить"), {8520, 960, 2055, 615}, 13.5,
               CommandButton::Style::Graphical, colour::LightYellow),
      HScroll1(this, "HScroll1", {3240, 960, 2775, 615}, 1, 10, 3),
      Check5(this, "Check5", s("Hg"), {4200, 120, 735, 300}, 12, Graphical),
      Check6(this, "Check6", s("Ar"), {5160, 120, 735, 300}, 12, Graphical),
      Check7(this, "Check7", s("Ca"), {6120, 120, 735, 300}, 12, Graphical),
      Check8(this, "Check8", s("Mg"), {7080, 120, 735, 300}, 12, Graphical),
      Check9(this, "Check9", s("Kr"), {8040, 120, 735, 300}, 12, Graphical),
      Check10(this, "Check10", s("Смесь газов"), {12000, 120, 2055, 300}, 12, Graphical),
      Command3(this, "Command3", s("Пуск"), {6240, 960, 1935, 615}, 13.5,
               CommandButton::Style::Graphical, colour::LightRed),
      Command1(this, "Command1", s("Смесь газов"), {10920, 960, 1815, 615}, 12),
      Command4(this, "Command4", s("Проверка"), {13080, 960, 1575, 615}, 12),
      Check11(this, "Check11", s("Xe"), {9000, 120, 735, 300}, 12, Graphical),
      Frame1(this, "Frame1", s("Автор"), {0, 5520, 4815, 2895}, 12),
      Image2(Frame1, "Image2", picture("Form1.Image2"), {120, 360, 1725, 2100}, false),
      Image3(Frame1, "Image3", picture("Form3.Image3"), {2040, 360, 2655, 2235}, true),
      Label1(this, "Label1", QString(), {120, 5640, 11295, 2415}, 13.5),
      Label2(this, "Label2", s("Ширина щели каллиматора"), {120, 840, 3015, 975}, 12),
      Label3(this, "Label3", s("Спектр  поглощения"), {11760, 2040, 3015, 1335}, 15),
      Label4(this, "Label4", s("Спектр излучения"), {11760, 3600, 3015, 1815}, 13.5),
      Label5(this, "Label5", QString(), {11640, 6480, 2895, 1095}, 13.5,
             Qt::AlignHCenter | Qt::AlignTop),
      Image1(this, "Image1", picture("Form3.Image1"), {13200, 7800, 1470, 390}, false),
      drawMixtureNumber(&spectra::drawMixtureNumber)
{
    Picture1.setBackColour(colour::Black);
    Picture1.setForeColour(colour::White);
    Picture1.setFont(captionFont(13.5));
    Picture1.setBackgroundPicture(picture("Form3.Picture1"));
    Label5.setBackColour(colour::LightCyan);
    // The author frame lies above the labels it overlaps and hides them,
    // as a frame does over the window's lightweight controls.
    Frame1.widget()->raise();

    Command5.onClick([this] { Command5_Click(); });
    Label5.onClick([this] { Label5_Click(); });
    Image1.onClick([this] { Image1_Click(); });
    Image2.onClick([this] { Image2_Click(); });
    Image3.onClick([this] { Image3_Click(); });
    Frame1.onMouseDown([this](int b, int sh, double x, double y) { Frame1_MouseDown(b, sh, x, y); });
    Frame1.onMouseMove([this](int b, int sh, double x, double y) { Frame1_MouseMove(b, sh, x, y); });
    Frame1.onMouseUp([this](int b, int sh, double x, double y) { Frame1_MouseUp(b, sh, x, y); });
    Command3.onClick([this] { Command3_Click(); });
    HScroll1.onChange([this] { HScroll1_Change(); });
    Picture1.onMouseDown([this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    Check1.onClick([this] { Check1_Click(); });
    Check2.onClick([this] { Check2_Click(); });
    Check3.onClick([this] { Check3_Click(); });
    Check4.onClick([this] { Check4_Click(); });
    Check5.onClick([this] { Check5_Click(); });
    Check6.onClick([this] { Check6_Click(); });
    Check7.onClick([this] { Check7_Click(); });
    Check8.onClick([this] { Check8_Click(); });
    Check9.onClick([this] { Check9_Click(); });
    Check10.onClick([this] { Check10_Click(); });
    Check11.onClick([this] { Check11_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

// ---- The window ------------------------------------------------------------

void Form3::setPlateScale()
{
    // x is the wavelength in nanometres, y grows downwards.
    Picture1.setUserScale({378, -200}, {770, 200});
}

void Form3::showSlitWidth()
{
    Label2.setCaption(s("Ширина щели каллиматора ") + numberToText(Щель / 10.0) + s(" мм"));
}

void Form3::showInstructions()
{
    Label1.setCaption(Инструкция1 + Инструкция2);
}

void Form3::Form_Load()
{
    Picture1.setVisible(true);
    Frame1.setVisible(false);
    Command4.setVisible(false);
    setPlateScale();
    random::seedFromTimeOfDay();
    Щель = static_cast<std::int16_t>(HScroll1.value());
    showSlitWidth();
    КоэфЗадержки = 1;
    ЧислоГазов = 0;
    Продолжать = 0;
    Label3.setVisible(true);
    Label4.setVisible(true);
    ПоказИдёт = 0;
    Перенос = 0;
    РежимСмеси = 0;
    ЖдётОчистки = 0;
    ВыборРазрешён = 0;
    Инструкция1 = s(FirstInstruction);
    Инструкция2 = s(SecondInstruction);
    Label5.setCaption(s("Спектры излучения и поглощения газов"));
    showInstructions();
}

// Fixed lefts; every top keeps its distance from the inner bottom edge.
// The author frame and the badge stay where they are.
void Form3::Form_Resize()
{
    const int h = innerHeight();
    Check1.move(300, h - 8300);
    Check2.move(1300, h - 8300);
    Check3.move(2300, h - 8300);
    Check5.move(4300, h - 8300);
    Check10.move(11300, h - 8300);
    Check11.move(9300, h - 8300);
    Check6.move(5300, h - 8300);
    Check7.move(6300, h - 8300);
    Check8.move(7300, h - 8300);
    Check9.move(8300, h - 8300);
    Check4.move(3300, h - 8300);
    Label2.move(100, h - 7500);
    HScroll1.move(3400, h - 7500);
    Command3.move(6700, h - 7500);
    Command2.move(9000, h - 7500);
    Command1.move(11300, h - 7500);
    Command4.move(13300, h - 7500);
    Command5.move(11600, h - 800);
    Label1.move(100, h - 2600);
    Label3.move(12000, h - 6400);
    Label4.move(12000, h - 4400);
    Label5.move(11700, h - 2300);
    Picture1.move(100, h - 6500);
}

void Form3::Form_Close()
{
    Command5_Click();
}

// "Возврат"
void Form3::Command5_Click()
{
    forms::show("Form1");
    forms::hide("Form3");
}

void Form3::Label5_Click()
{
    forms::show("Form1");
    forms::hide("Form3");
}

// The badge shows the author frame where it was last left.
void Form3::Image1_Click()
{
    Frame1.setVisible(true);
}

void Form3::Image2_Click()
{
    Frame1.setVisible(false);
}

void Form3::Image3_Click()
{
    Frame1.setVisible(false);
}

// A left press makes the frame follow the pointer; only a right-button
// release lets it go.
void Form3::Frame1_MouseDown(int Button, int, double, double)
{
    if (Button == mouse::Left)
        Перенос = True;
}

// The pointer's offset inside the frame becomes the frame's place in the
// window.
void Form3::Frame1_MouseMove(int, int, double X, double Y)
{
    if (Перенос == True) {
        Frame1.setLeft(static_cast<int>(std::lround(X)));
        Frame1.setTop(static_cast<int>(std::lround(Y)));
    }
}

void Form3::Frame1_MouseUp(int Button, int, double, double)
{
    if (Button == mouse::Right)
        Перенос = 0;
}

// ---- The spectrum plate ------------------------------------------------------

std::array<CheckBox*, 11> Form3::toggles()
{
    return {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6,
            &Check7, &Check8, &Check9, &Check10, &Check11};
}

void Form3::loadLineTable(int toggle)
{
    const auto lines = spectra::lineTable(toggle);
    ЧислоЛиний = static_cast<std::int16_t>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        Линия[i] = static_cast<std::int16_t>(lines[i]);
}

// The lines of one gas: each in the rainbow's colour at its wavelength,
// in the lower part, and cut black into the rainbow outside the exercise.
// A line runs from its starting point straight on, with flat ends, so that
// it covers exactly the rows of its part of the plate at every slit width.
void Form3::Показ1()
{
    for (int i = 0; i < ЧислоЛиний; ++i) {
        const double x = Линия[i];
        ЦветЛинии[i] = Picture1.pictureColour({x, -100});
        Picture1.setDrawWidth(Щель);
        Picture1.line({x, 0}, {x, 0 + 200}, ЦветЛинии[i]);
        if (РежимСмеси == 0)
            Picture1.line({x, -40}, {x, -40 - 160}, colour::Black);
    }
    Picture1.setDrawWidth(1);
}

// The wavelength scale from 380 to 770 nm: a base line, a tick every 2 nm,
// longer ones every 10 and 50 nm, and a number under every 50 nm. Each tick
// is a line from its point on the base line.
void Form3::Шкала()
{
    Picture1.setDrawWidth(1);
    Picture1.line({380, 5}, {380 + 400, 5}, colour::White);
    for (int i = 380; i <= 770; i += 2) {
        const double x = i;
        Picture1.setDrawWidth(1);
        Picture1.line({x, 5}, {x, 5 + 20}, colour::White);
        if (i == 10 * (i / 10)) {
            Picture1.setDrawWidth(2);
            Picture1.line({x, 5}, {x, 5 + 30}, colour::White);
        }
        if (i == 50 * (i / 50)) {
            Picture1.setDrawWidth(2);
            Picture1.line({x, 5}, {x, 5 + 50}, colour::White);
            // The label's dot takes whatever the plate shows below it.
            const Colour under = Picture1.pixel({x, 150});
            Picture1.point({x - 10, 65}, under);
            Picture1.printNumber(i);
        }
    }
    Picture1.setDrawWidth(1);
}

void Form3::стирание()
{
    Picture1.clear();
}

// ---- The refresh loop --------------------------------------------------------

void Form3::Показ()
{
    const Running loop(runningLoops);
    while (Продолжать != 0) {
        const double frameStart = clock::seconds();
        // 1, 2: the slit
        Щель = static_cast<std::int16_t>(HScroll1.value());
        showSlitWidth();
        // 3: the ticked gases, in the toggles' order
        const auto all = toggles();
        for (int t = 1; t <= spectra::ToggleCount; ++t) {
            if (all[t - 1]->value() == 1) {
                loadLineTable(t);
                Показ1();
            }
        }
        // 4: the exercise releases every toggle after its frame
        if (РежимСмеси == True) {
            untickAllToggles();
            ПоказИдёт = True;
        }
        // 5
        Шкала();
        // 6: the frame wait, handling the pupil's clicks meanwhile
        НачалоЗадержки = clock::seconds();
        ++statistics.frames;
        statistics.drawingSeconds += НачалоЗадержки - frameStart;
        while (clock::seconds() < НачалоЗадержки + 0.005 * КоэфЗадержки)
            pumpEvents(НачалоЗадержки + 0.005 * КоэфЗадержки);
        // 7: the demo clears its frame; the exercise and a stopped show keep theirs
        if (ПоказИдёт != 0 && РежимСмеси != True) {
            const double clearStart = clock::seconds();
            стирание();
            statistics.drawingSeconds += clock::seconds() - clearStart;
        }
    }
}

// "Пуск" / "Стоп"
void Form3::Command3_Click()
{
    КоэфЗадержки = 1;
    Шкала();
    РежимСмеси = 0;
    if (ПоказИдёт != 0) {
        Продолжать = 0;
        Command3.setCaption(s("Пуск"));
        ПоказИдёт = 0;
        return;
    }
    Продолжать = True;
    Command3.setCaption(s("Стоп"));
    Label3.setCaption(s("<= Спектр  поглощения"));
    Label4.setCaption(s("<= Спектр  излучения"));
    ПоказИдёт = True;
    // Deep inside nested loops the loop already running carries the demo on.
    if (runningLoops >= MaxNestedLoops)
        return;
    Показ();
}

void Form3::HScroll1_Change()
{
    Щель = static_cast<std::int16_t>(HScroll1.value());
    showSlitWidth();
}

// ---- The probe -----------------------------------------------------------------

void Form3::Picture1_MouseDown(int, int, double X, double Y)
{
    ДлинаВолны = static_cast<float>(std::floor(std::fabs(X)));
    if (const char* band = spectra::colourBandName(static_cast<int>(ДлинаВолны)))
        ИмяЦвета = s(band);
    ЦветПробы = Picture1.pixel({X, Y});
    const auto probed = static_cast<Colour>(ЦветПробы);
    Label1.setBackColour(probed);
    Label1.setForeColour(legibleOn(probed));
    Label1.setCaption(Инструкция1 + Инструкция2 + s("     ") + numberToText(ДлинаВолны)
                      + s(" нм   ") + numberToText(static_cast<double>(ДлинаВолны) / 1000)
                      + s(" мкм.  Цвет ") + ИмяЦвета);
    // The mark, as wide as the slit is set now, over the lower part; like
    // the lines it runs from its point with flat ends.
    ++ЧислоМеток;
    Picture1.setDrawWidth(HScroll1.value());
    Picture1.line({X, 50}, {X, 50 + 150}, probed);
    if (ПоложениеМетки.size() < static_cast<std::size_t>(ЧислоМеток)) {
        ПоложениеМетки.resize(ЧислоМеток);
        ЦветМетки.resize(ЧислоМеток);
    }
    ЦветМетки[ЧислоМеток - 1] = ЦветПробы;
    ПоложениеМетки[ЧислоМеток - 1] = static_cast<float>(X);
    Шкала();
}

// ---- The gas toggles and the exercise -------------------------------------------

void Form3::untickAllToggles()
{
    for (CheckBox* c : toggles())
        c->setValue(0);
}

// Every gas toggle records its symbol, and counts as the pupil's choice
// when a choice is armed, whether it was ticked or unticked.
void Form3::gasToggleClick(int toggle)
{
    const QString symbol = s(spectra::gasSymbol(toggle));
    СимволГаза[spectra::symbolSlot(toggle) - 1] = symbol;
    if (ВыборРазрешён == True) {
        ЧислоВыборов += 1;
        ВыборУченика += symbol;
    }
    ВыборРазрешён = 0;
}

void Form3::Check1_Click() { gasToggleClick(1); }
void Form3::Check2_Click() { gasToggleClick(2); }
void Form3::Check3_Click() { gasToggleClick(3); }
void Form3::Check4_Click() { gasToggleClick(4); }
void Form3::Check5_Click() { gasToggleClick(5); }
void Form3::Check6_Click() { gasToggleClick(6); }
void Form3::Check7_Click() { gasToggleClick(7); }
void Form3::Check8_Click() { gasToggleClick(8); }
void Form3::Check9_Click() { gasToggleClick(9); }
void Form3::Check11_Click() { gasToggleClick(11); }

// The demo mixture: hydrogen, helium and sodium together.
void Form3::Check10_Click()
{
    if (Check10.value() == 1) {
        Check1.setValue(1);
        Check2.setValue(1);
        Check3.setValue(1);
        ИмяСмеси = s(" H + He + Na");
        Label3.setCaption(s(" H He Na"));
    } else {
        Check1.setValue(0);
        Check2.setValue(0);
        Check3.setValue(0);
        Label3.setCaption(QString());
    }
}

// "Смесь газов": a random mixture drawn once, then the pupil's choices
// drawn over it until the exercise is ended; then its name.
void Form3::Command1_Click()
{
    ТекстСмеси = s(MixtureInstructions);
    Label1.setBackColour(colour::White);
    Label1.setForeColour(colour::Black);
    Label1.setCaption(ТекстСмеси);
    if (Command4.caption() == s("Проверка"))
        Command4.setCaption(s("Нажми"));
    Command4.setVisible(true);
    Picture1.clear();
    Label3.setBackColour(colour::White);
    Label3.setForeColour(colour::Black);
    Label3.setCaption(QString());
    КоэфЗадержки = 1;
    ПоказИдёт = True;
    Продолжать = True;
    Command3.setCaption(s("Пуск"));
    untickAllToggles();
    ЧислоМеток = 0;
    НомерСмеси = static_cast<float>(drawMixtureNumber());
    РежимСмеси = True;
    const spectra::Mixture& m = spectra::mixture(static_cast<int>(НомерСмеси));
    ЧислоГазов = static_cast<float>(m.gases);
    ВыборРазрешён = 0;
    const auto all = toggles();
    for (int t : m.toggles)
        all[t - 1]->setValue(1);
    ИмяСмеси = s(m.name);

    // Deep inside nested exercises the loop already running draws the new
    // mixture, and the exercise below closes it when the loops end.
    if (runningLoops >= MaxNestedLoops && runningExercises > 0)
        return;
    {
        const Running exercise(runningExercises);
        Показ();
    }

    untickAllToggles();
    ВыборУченика.clear();
    ЧислоВыборов = 0;
    Label3.setCaption(s("Спектры газов ") + ИмяСмеси);
}

// "Нажми" / "Проверка": arms one choice and reports the counts.
void Form3::Command4_Click()
{
    ВыборРазрешён = True;
    if (Command4.caption() == s("Нажми"))
        Command4.setCaption(s("Проверка"));
    Label1.setBackColour(colour::White);
    Label1.setForeColour(colour::Black);
    Label1.setCaption(ТекстСмеси);
    Label3.setCaption(s("cd1=") + numberToText(ЧислоГазов) + s(" n=") + numberToText(ЧислоВыборов));
    if (ЧислоГазов > ЧислоВыборов) {
        Label4.setCaption(s("Ещё!"));
    } else {
        Label4.setCaption(s("Нажмите 'Очистить' и Сравните с Вашим выбором ") + ВыборУченика);
        ЧислоВыборов = 0;
    }
    Шкала();
}

// "Очистить" / "Ещё раз": every press ends a running show; every second
// press also clears the plate.
void Form3::Command2_Click()
{
    if (ЖдётОчистки == True) {
        Picture1.clear();
        Command2.setCaption(s("Очистить"));
        Label4.setCaption(QString());
        ЖдётОчистки = 0;
        Шкала();
    } else {
        ЖдётОчистки = True;
        Command2.setCaption(s("Ещё раз"));
        ВыборРазрешён = 0;
    }
    Label1.setBackColour(colour::White);
    Label1.setForeColour(colour::Black);
    Продолжать = 0;
    Command3.setCaption(s("Пуск"));
    untickAllToggles();
    ПоказИдёт = 0;
    ЧислоМеток = 0;
    Инструкция1 = s(FirstInstruction);
    Инструкция2 = s(SecondInstructionAfterClearing);
    showInstructions();
}
