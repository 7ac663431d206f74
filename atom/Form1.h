#pragma once
// The main window: the model area, the element and direction options, the
// start/stop button, the launch buttons of the other windows, the author
// frame and the exit.

#include "app/Controls.h"
#include "app/DrawingSurface.h"
#include "app/Form.h"

#include <memory>

class Form1 : public app::Form {
public:
    Form1();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_DblClick() override;
    void Form_Close() override;

    // Controls, in their design order.
    app::DrawingSurface Picture1;
    app::Frame Frame2;
    app::Image Image2;
    app::Image Image1;
    app::Label Label1;
    app::Image Image4;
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
    app::CommandButton Command4;
    app::CommandButton Command6;
    app::Frame Frame1;
    app::OptionButton Option13;
    app::OptionButton Option14;
    app::CheckBox Check1;
    std::unique_ptr<app::CommandButton> Command8;  // "Объём", second edition only
    app::CommandButton Command7;
    app::CommandButton Command3;
    app::CommandButton Command5;
    app::CommandButton Command2;
    app::Image Image3;
    app::CommandButton Command1;

    // State.
    app::Flag КнопкаПуск = 0;
    app::Flag Продолжать = 0;
    double КоэфЗадержки = 0;
    double НачалоЗадержки = 0;
    int ЯдроПоказано = 0;
    double ШагУгла = 0;
    double Угол = 0;
    int Направление = 0;
    int Радиус = 0;
    double Сдвиг = 0;
    app::Flag ОрбитыПоказаны = 0;
    app::Flag БезОрбит = 0;
    app::Colour ЦветОрбит = 0;

private:
    void setModelScale();

    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Image4_Click();
    void Command1_Click();
    void Image3_Click();
    void Frame2_Click();
    void Image2_Click();
    void Image1_Click(int Index);
};
