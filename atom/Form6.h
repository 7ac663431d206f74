#pragma once

#include "app/Form.h"

class Form6 : public app::Form {
public:
    Form6();
    void Form_Close() override;
};
