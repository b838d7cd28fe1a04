#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <string>

// One step of a voucher order's processing history: a tick, the time, and the free text below it over as many
// 20-point lines as it needs. Main thread.
class TLZKQOrderInfoView : public UIView {
    TULO_OBJECT(TLZKQOrderInfoView, UIView)
public:
    // A trace entry: "dealTime" and "dealValue".
    void initWithFrame(const CGRect& frame, const Json& data);
    using UIView::initWithFrame;

    // The row height for the text: 20 points a line (13-point text wrapped by characters at 250 points) plus 30.
    static double getOrderHeight(const std::string& dealValue);
    static long lineCount(const std::string& dealValue);
};
