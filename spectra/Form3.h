#pragma once
// The spectra laboratory: the gas toggles, the slit bar, the spectrum plate
// with its line drawing and wavelength scale, the refresh loop, the
// wavelength and colour probe, the gas-mixture exercise and the author frame.

#include "toolkit/Controls.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Form.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Form3 : public app::Form {
public:
    Form3();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Close() override;

    // Controls, in their design order.
    app::CommandButton Command5;
    app::DrawingSurface Picture1;
    app::CheckBox Check1;
    app::CheckBox Check2;
    app::CheckBox Check3;
    app::CheckBox Check4;
    app::CommandButton Command2;
    app::HScrollBar HScroll1;
    app::CheckBox Check5;
    app::CheckBox Check6;
    app::CheckBox Check7;
    app::CheckBox Check8;
    app::CheckBox Check9;
    app::CheckBox Check10;
    app::CommandButton Command3;
    app::CommandButton Command1;
    app::CommandButton Command4;
    app::CheckBox Check11;
    app::Frame Frame1;
    app::Image Image2;
    app::Image Image3;
    app::Label Label1;
    app::Label Label2;
    app::Label Label3;
    app::Label Label4;
    app::Label Label5;
    app::Image Image1;

    // State of the window and its refresh loop.
    std::int16_t Щель = 0;
    double КоэфЗадержки = 0;
    double НачалоЗадержки = 0;
    app::Flag Продолжать = 0;
    app::Flag ПоказИдёт = 0;
    app::Flag Перенос = 0;
    app::Flag РежимСмеси = 0;
    app::Flag ЖдётОчистки = 0;
    app::Flag ВыборРазрешён = 0;
    QString Инструкция1;
    QString Инструкция2;

    // The lines of the gas being drawn.
    std::int16_t ЧислоЛиний = 0;
    std::array<std::int16_t, 1000> Линия{};
    std::array<app::Colour, 50> ЦветЛинии{};

    // The probe and its record of marks. The record grows with the marks,
    // however many the pupil makes between two resets.
    float ДлинаВолны = 0;
    double ЦветПробы = 0;
    QString ИмяЦвета;
    int ЧислоМеток = 0;
    std::vector<float> ПоложениеМетки;
    std::vector<double> ЦветМетки;

    // The gas-mixture exercise.
    float НомерСмеси = 0;
    float ЧислоГазов = 0;
    int ЧислоВыборов = 0;
    QString ВыборУченика;
    std::array<QString, 10> СимволГаза;
    QString ИмяСмеси;
    QString ТекстСмеси;

    // The draw of the mixture number; tests put a fixed number in its place.
    std::function<int()> drawMixtureNumber;

    // The refresh loop's own account of its frames, for the benchmark.
    struct FrameStatistics {
        long long frames = 0;
        double drawingSeconds = 0;  // steps that draw and clear, without the waits
    } statistics;

    // Refresh loops running one inside another's frame wait, and how deep
    // they may go: a pupil who keeps pressing "Смесь газов" starts no
    // further loop beyond this depth, and the loop that runs goes on with
    // the new mixture instead.
    int runningLoops = 0;
    int runningExercises = 0;
    static constexpr int MaxNestedLoops = 64;

    // Procedures of the plate and the loop.
    void Показ();
    void Показ1();
    void Шкала();
    void стирание();

private:
    void setPlateScale();
    void showSlitWidth();
    void loadLineTable(int toggle);
    std::array<app::CheckBox*, 11> toggles();
    void untickAllToggles();
    void showInstructions();

    void Command5_Click();
    void Label5_Click();
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    void Frame1_MouseDown(int Button, int Shift, double X, double Y);
    void Frame1_MouseMove(int Button, int Shift, double X, double Y);
    void Frame1_MouseUp(int Button, int Shift, double X, double Y);

    void Command3_Click();
    void HScroll1_Change();

    void Picture1_MouseDown(int Button, int Shift, double X, double Y);

    void gasToggleClick(int toggle);
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Check7_Click();
    void Check8_Click();
    void Check9_Click();
    void Check10_Click();
    void Check11_Click();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
};
