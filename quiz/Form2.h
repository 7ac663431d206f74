#pragma once

#include "app/Form.h"

class Form2 : public app::Form {
public:
    Form2();
    void Form_Close() override;
};
