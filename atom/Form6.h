#pragma once
// The volume view of the second edition: the same model area as the main
// window's, with every electron on an ellipse of its own.

#include "atom/ModelWindow.h"

class Form6 : public ModelWindow {
public:
    Form6();

    void Form_Load() override;
    void Form_Close() override;

    // The two multipliers that stretch the electron paths along x or y.
    int Ось1 = 0;
    int Ось2 = 0;

protected:
    void Рисование() override;
    void рис() override;
    void рис1() override;

    void Command1_Click() override;
    bool stopSelectsForward() const override;
};
