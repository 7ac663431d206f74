#pragma once

#include "app/Form.h"

class Form3 : public app::Form {
public:
    Form3();
    void Form_Close() override;
};
