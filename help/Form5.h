#pragma once

#include "app/Form.h"

class Form5 : public app::Form {
public:
    Form5();
    void Form_Close() override;
};
