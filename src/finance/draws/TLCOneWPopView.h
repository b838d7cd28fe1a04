#pragma once

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLJRNumTextField;
class TLMOneWCheck;
class TLMOneWCheckDB;
class UIControl;
class UIViewController;

// The panel in which the user picks how many chances of a draw to buy: the goods picture, title, quick picks, a
// count between 1 and the chances left with minus and plus, the winning chance and a note. Its buy button runs
// the final purchase check and, when the service lets the purchase go on, opens the draw's hybrid order page
// with the count and the amount. It stays in its host's view between purchases, below the screen while hidden,
// and is refilled for each one. The host is held weakly. Main thread.
class TLCOneWPopView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCOneWPopView, UIView)
public:
    static constexpr long pickTagBase = 1200;
    // Points: the finance keypad's height and the gap kept above it.
    static constexpr double keypadLift = 280;

    void initWithSuperVC(const Ref<UIViewController>& host);
    void setModCheck(const Ref<TLMOneWCheck>& check);
    void showPopView();
    void closePopView();
    void removePopView(UIControl& sender);

    void btnBuyCountDown(UIControl& sender);
    void btnBuyCountAdd(UIControl& sender);
    void btnCountClick(UIControl& sender);
    void btnOneWinningBuy(UIControl& sender);

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    // The amount of a purchase: the count's integer value times the price of a chance, with six decimals.
    static std::string buyMoney(const std::string& count, const std::string& price);
    // The chance line for the count, or nothing when it is not shown (computation off, no total, or under
    // one in ten thousand).
    static std::optional<std::string> chanceText(
        const std::string& count, const std::string& totalNum, const std::string& enableComputation);

    Ref<TLMOneWCheck> modCheck;
    WeakRef<UIViewController> vcSuper;
    Ref<UIControl> ctrolBG;
    Ref<UIView> viewBG;
    Ref<TLBLabel> labTitle;
    Ref<TLBImageView> imgvGood;
    Ref<UIView> viewLine;
    Ref<TLBButton> btnClose;
    Ref<UIView> viewBtns;
    Ref<TLBButton> btnDown;
    Ref<TLJRNumTextField> textFInput;
    Ref<TLBButton> btnAdd;
    Ref<TLBLabel> labJL;
    Ref<TLBLabel> labDesc;
    Ref<UIView> viewBuy;
    Ref<TLMOneWCheckDB> modCheckDB;
    long intBtnSelected { 0 };

private:
    void createButtonsWithAry();
    void compareCountWithText(const std::string& count);
    void countToGetJiLv(const std::string& count);
    void setCount(const std::string& count);
    long long leftNum() const;
    void toastLeftNum();
    // Whether the count field's bottom, in the host's superview, lies where the keypad would cover it.
    bool fieldUnderKeypad() const;
    Ref<UIView> hostView() const;
};
