#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIButton.h"

#include <string>

// A slot or option button of the delivery-time sheets: carries the record it stands for, so that the tap handler
// reads the choice back from the button.
class TLFSMIButton : public UIButton {
    TULO_OBJECT(TLFSMIButton, UIButton)
public:
    TLFSMIButton();
    ~TLFSMIButton() override;

    Json dictInfo;
    std::string code;
    std::string label;
    // In a day row, the day's number of slots.
    long long count { 0 };
    // The day's row in the time-slot sheet.
    long long intRow { 0 };
};
