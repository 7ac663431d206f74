#pragma once
// The help window: one fixed help text in an editable box; a click on the
// text or on the window around it leads back to the main window.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QString>

class Form5 : public app::Form {
public:
    Form5();

    void Form_Load() override;
    void Form_Click() override;
    void Form_Close() override;

    app::TextBox Text1;

    QString ТекстСправки;

private:
    void Text1_Click();
};
