#pragma once
// The slides window: five illustration slides about atom models, one at a
// time, chosen with the scroll bar; a click on the margin leads back to the
// main window.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <cstdint>

class Form4 : public app::Form {
public:
    Form4();

    void Form_Load() override;
    void Form_Click() override;
    void Form_Close() override;

    // The five slides lie on top of each other; exactly one is visible.
    app::Image Image1;
    app::Image Image2;
    app::Image Image3;
    app::Image Image4;
    app::Image Image5;
    app::HScrollBar HScroll1;

    std::int16_t НомерКартинки = 0;

private:
    void HScroll1_Change();
    void Показ();
};
