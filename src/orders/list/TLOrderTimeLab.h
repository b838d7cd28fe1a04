#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// The pay countdown of an order row: hour, minute and second boxes with colons between, always 70 × 15.
class TLOrderTimeLab : public UIView {
    TULO_OBJECT(TLOrderTimeLab, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Keeps the origin; the size stays 70 × 15.
    void setFrame(const CGRect& frame) override;
    // "HH:mm:ss": the first three parts go into the boxes.
    void setText(const std::string& text);

    Ref<TLBLabel> labHour;
    Ref<TLBLabel> labMinute;
    Ref<TLBLabel> labSecond;
};
