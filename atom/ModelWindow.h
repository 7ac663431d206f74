#pragma once
// What the main window and the volume view have in common: the model area
// with its element and direction options, "Следы", "Рисунок", "Очистка",
// the start/stop button and "Выход"; the model and run state; the
// animation loop with its frame wait; the mouse on the model area; the
// axes. Each window adds its own three drawing procedures (the redraw, the
// orbit picture and the overlay toggle), its own design places and its own
// extras.

#include "atom/Geometry.h"
#include "toolkit/Controls.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Form.h"

#include <array>

class ModelWindow : public app::Form {
public:
    // The design places (twips) and the fonts in which the two windows differ.
    struct Design {
        app::Place Picture1;
        app::Place Command1;
        app::Place Command2;
        double command2Points;
        app::Place Command3;
        app::Place Command4;
        double command4Points;
        std::array<app::Place, 10> elementOptions;  // Option3 ("1 Водород") to Option12 ("10 Неон")
        app::Place Frame1;
        app::Place Option13;  // inside Frame1
        app::Place Option14;  // inside Frame1
        app::Place Check1;
        app::Place Label1;
    };

    // inner: the design place and size of the window's inner area.
    ModelWindow(const char* name, const QString& caption, app::Place inner, const Design& design);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_DblClick() override;

    // How many animation loops of this window are running: 0 or 1.
    int animationLoops() const { return runningLoops; }

    // Controls, in the order the tab key visits them.
    app::DrawingSurface Picture1;
    app::CommandButton Command1;
    app::CommandButton Command2;
    app::CommandButton Command3;
    app::CommandButton Command4;
    app::OptionButton Option12;
    app::OptionButton Option11;
    app::OptionButton Option10;
    app::OptionButton Option9;
    app::OptionButton Option8;
    app::OptionButton Option7;
    app::OptionButton Option6;
    app::OptionButton Option5;
    app::OptionButton Option4;
    app::OptionButton Option3;
    app::Frame Frame1;
    app::OptionButton Option14;
    app::OptionButton Option13;
    app::CheckBox Check1;
    app::Label Label1;

    // Run state.
    app::Flag КнопкаПуск = 0;
    app::Flag Продолжать = 0;
    double КоэфЗадержки = 0;
    // Double precision: a single-precision reading of a clock that has run
    // for hours no longer resolves the 4.5 ms of a frame.
    double НачалоЗадержки = 0;
    int ЯдроПоказано = 0;
    double ШагУгла = 0;

    // Model state.
    double Угол = 0;
    int Направление = 0;
    int Радиус = 0;
    double Сдвиг = 0;
    app::Flag ОрбитыПоказаны = 0;
    app::Flag БезОрбит = 0;
    app::Colour ЦветОрбит = 0;

protected:
    // The window's own drawing procedures.
    virtual void Рисование() = 0;
    virtual void рис() = 0;
    virtual void рис1() = 0;

    // What "Выход" does in this window.
    virtual void Command1_Click() = 0;
    // Whether a stop by the start/stop button also selects "Вперёд".
    virtual bool stopSelectsForward() const = 0;
    // The window's controls beyond the model area, placed on resize.
    virtual void layOutOwnControls() {}

    void Anim3();
    void Задержка();
    void стирание();
    void Оси();

    // Steps the two redraws share: the fill and the clearing with the
    // overlay before the positions are worked out, and the electrons of the
    // chosen element with the nucleus after.
    void beginRedraw();
    void drawElectronsAndNucleus(const atom::Positions& at);
    // The nucleus that both orbit pictures start with; the ellipses follow.
    void beginOrbitPicture();

    app::OptionButton& elementOption(int k);  // 0 is Option3, 9 is Option12
    const app::OptionButton& elementOption(int k) const;
    int selectedElement() const;  // -1 when none is selected

private:
    void setModelScale();

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void ElementOption_Click(int k);
    void Option13_Click();
    void Option14_Click();
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void Picture1_DblClick();

    // This window's animation loops on the stack, running or in their frame
    // wait; a call of Anim3 from inside that wait must not start another.
    int runningLoops = 0;
};
