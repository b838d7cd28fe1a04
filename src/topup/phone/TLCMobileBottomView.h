#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class UIImageView;

// The price-and-pay bar that the top-up tabs share, 50 points high: "应付" and the amount, the number's operator
// line and "去支付". It shows what the visible tab gives it.
class TLCMobileBottomView final : public UIView {
    TULO_OBJECT(TLCMobileBottomView, UIView)
public:
    void initWithFrame(const CGRect& frame, const TLBControlAction& payAction);

    // A non-empty text shows "应付" and "￥" with it (layout 3: the text alone); anything else clears both.
    void setStrJE(const Json& amount);
    // A non-empty text shows "(text)"; anything else clears the line.
    void setStrYYS(const Json& operatorText);
    void setIsAllowPay(bool isAllowPay);
    // 1 phone credit and data, 2 game, 3 game without stock; other values are only stored.
    void setEnumBVType(unsigned long long type);

    std::string strJE;
    std::string strYYS;
    bool isAllowPay { false };
    unsigned long long enumBVType { 0 };
    Ref<TLBLabel> labYF;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labYYS;
    Ref<TLBButton> btnPay;
};
