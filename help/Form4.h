#pragma once

#include "app/Form.h"

class Form4 : public app::Form {
public:
    Form4();
    void Form_Close() override;
};
