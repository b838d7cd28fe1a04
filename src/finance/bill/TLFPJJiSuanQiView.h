#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIControl.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLFPJXiangQingModel;

// What the yield calculator asks of its screen: lifting the panel over the keyboard about to show.
class TLDJiSuanQiDelegate {
public:
    virtual ~TLDJiSuanQiDelegate() = default;
    // The keyboard's end frame (screen coordinates) and its animation duration in seconds.
    virtual void tldReMovedViewDelegate(const CGRect& keyboardFrame, double durationSeconds) = 0;
};

// The dimming under the calculator: black at alpha 0.4.
class TLFPJBgView : public UIControl {
    TULO_OBJECT(TLFPJBgView, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;
};

// The bill yield calculator: amount, annual rate and days, prefilled from the product, and the expected profit the
// service worked out. The screen checks and sends; the panel only shows. It watches the keyboard from its set-up
// until released.
class TLFPJJiSuanQiView : public UIView {
    TULO_OBJECT(TLFPJJiSuanQiView, UIView)
public:
    static constexpr long amountTag = 1000001;
    static constexpr long rateTag = 1000002;
    static constexpr long daysTag = 1000003;

    ~TLFPJJiSuanQiView() override;
    // The target is also the three fields' delegate.
    void initJiSuanQiView(const Ref<TLFPJXiangQingModel>& model, const WeakRef<UITextFieldDelegate>& target,
        const TLBControlAction& jiSuan, const TLBControlAction& shouYiLvChanged, const TLBControlAction& jinEChanged,
        const TLBControlAction& closeBg);
    std::string getJinEValue() const;
    std::string getShouYiLvValue() const;
    std::string getDaysNumValue() const;
    // "预期收益：V元", V in red.
    void setYuQiShouYiValue(const std::string& value);

    WeakRef<TLDJiSuanQiDelegate> delegateJiSuanQi;
    Ref<TLBLabel> labViewTitle;
    Ref<TLBTextField> textfJinE;
    Ref<TLBTextField> textfShouYiLv;
    Ref<TLBTextField> textfDaysNum;
    Ref<TLBButton> btnJiSuan;
    Ref<TLBButton> btnClose;
    Ref<TLBLabel> labYuQiShouRu;

private:
    Ref<TLBTextField> addField(const CGRect& frame, const std::string& placeholder, const std::string& text, long tag,
        const WeakRef<UITextFieldDelegate>& target);
    Ref<TLBLabel> addUnit(const std::string& text, NSTextAlignment alignment);
};
