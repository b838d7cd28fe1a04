#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIButton.h"

#include <string>

// The option button of the checkout lists: it carries the texts and the parameter dictionary that the screen
// drawing it sets and its tap handler reads back. Images per state through the button's own interface.
class TLFUIButton : public UIButton {
    TULO_OBJECT(TLFUIButton, UIButton)
public:
    TLFUIButton();
    ~TLFUIButton() override;

    std::string nameList;
    std::string couponId;
    std::string isSelected;
    std::string shippingId;
    Json dictParam = Json::object();
};
