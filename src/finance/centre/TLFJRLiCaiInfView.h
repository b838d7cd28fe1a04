#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBLabel;

// The red band of the user's finance figures: assets, accumulated and expected earnings side by side, "--" for a
// figure that is missing or blank, a long one shrinking to fit. Main thread.
class TLFJRLiCaiInfView : public UIView {
    TULO_OBJECT(TLFJRLiCaiInfView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setStrMyLiCaiMoney(const std::string& text);
    void setStrAllSY(const std::string& text);
    void setStrYQSY(const std::string& text);

    std::string strMyLiCaiMoney;
    std::string strAllSY;
    std::string strYQSY;
    Ref<TLBLabel> labBillBalanceAndProfit;
    Ref<TLBLabel> labTotalProfit;
    Ref<TLBLabel> labYQSY;
    Ref<TLBLabel> labMyFinanceProfit;
    Ref<TLBLabel> labAllProfit;
    Ref<TLBLabel> labYQSYTitle;
    Ref<UIView> viewVertical1;
    Ref<UIView> viewVertical2;
};
