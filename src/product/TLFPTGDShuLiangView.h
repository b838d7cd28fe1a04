#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

class UIControl;

// The purchase count stepper: "数量", minus, the count, plus and a stock text. It keeps the count within 1 and the
// limit that stock and the per-order maximum set, and writes it to the page model's buyCount, its only output.
// Main thread only.
class TLFPTGDShuLiangView : public UIView {
    TULO_OBJECT(TLFPTGDShuLiangView, UIView)
public:
    // Count 1, shown as "1".
    void initWithFrame(const CGRect& frame) override;
    // Keeps the model and takes its buyCount; no redraw.
    void setModelPTGD(const Ref<TLMPTGDModel>& model);
    // Shows the stock text, sets the limit (the maximum when it is non-zero and not above the stock, else the
    // stock) and redraws. A count above a new limit comes down to the limit, but never below 1.
    void setStockNum(long long stockNum, const std::string& stockNumDesc, long long goodsMaxCount);
    void setNumTitleColor(const Ref<UIColor>& color);
    void btnDecreaseClicked(UIControl& sender);
    void btnAddClicked(UIControl& sender);
    // The count in the field and the two buttons' enabled flags.
    void updateUI();

    Ref<TLBLabel> labTitle_;
    Ref<TLBButton> btnDecrease_;
    Ref<TLBTextField> textfCount_;
    Ref<TLBButton> btnAdd_;
    Ref<TLBLabel> labStockNumDesc_;
    long long intBuyCount_ { 1 };
    long long intMaxCount_ { 0 };
    Ref<TLMPTGDModel> modelPTGD;
};
