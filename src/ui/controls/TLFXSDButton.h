#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIButton.h"

#include <string>

// A button that carries the option it stands for (a delivery-time option of the checkout detail), so that the
// handler of a tap reads the option back from the button.
class TLFXSDButton : public UIButton {
    TULO_OBJECT(TLFXSDButton, UIButton)
public:
    TLFXSDButton();
    ~TLFXSDButton() override;

    // The option's whole dictionary.
    Json dictInfo;
    std::string code;
    std::string label;
    long count { 0 };
    // The option's row or position.
    long intRow { 0 };
};
