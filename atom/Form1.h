#pragma once
// The main window: the planar shell model on the model area, with the
// launch buttons of the other windows, the small atom picture, the author
// frame and the exit.

#include "atom/ModelWindow.h"

#include <memory>

class Form1 : public ModelWindow {
public:
    Form1();

    void Form_Load() override;
    void Form_Close() override;

    // Controls beyond the model area's, in their design order.
    app::Frame Frame2;
    app::Image Image2;
    app::Image Image1;
    app::Image Image4;
    app::CommandButton Command6;
    std::unique_ptr<app::CommandButton> Command8;  // "Объём", second edition only
    app::CommandButton Command7;
    app::CommandButton Command5;
    app::Image Image3;

protected:
    void Рисование() override;
    void рис() override;
    void рис1() override;

    void Command1_Click() override;
    bool stopSelectsForward() const override;
    void layOutOwnControls() override;

private:
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Image4_Click();
    void Image3_Click();
    void Frame2_Click();
    void Image2_Click();
    void Image1_Click(int Index);
};
