#pragma once

#include "src/topup/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLCategaryScrollBar;
class UIControl;

// The top-up entry screen: the phone-credit, data and game tabs under one category bar, and the price-and-pay bar
// they share. It keeps the number, its owner's name and the device contacts that the phone-credit and data tabs
// share; the pay and help buttons act for the visible tab. It requests nothing itself. Main thread.
class TLFMobileChargeVC final : public SBViewController {
    TULO_OBJECT(TLFMobileChargeVC, SBViewController)
public:
    TLFMobileChargeVC();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Stores the visible tab and closes the other tabs' keyboards.
    void setEnumMainType(long long type);
    void btnPayClick(UIControl& sender);
    void btnHelpClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void JumpToSpecifyThePage(long long type);
    // The tab screen of a kind, nothing outside 0 to 2.
    Ref<UIViewController> tabOfType(long long type) const;

    bool isJump { false };
    long long enumJumpToType { 0 };
    long long enumMainType { 0 };
    std::string strPhoneShow;
    std::string strPeople;
    // "13900005555-张三", one a mobile number; empty without access or contacts.
    std::vector<std::string> aryBook;
    Ref<TLCMobileBottomView> viewPrice;
    Ref<TLCategaryScrollBar> categaryBar;
    Ref<TLFPhoneChargeVC> vcPhone;
    Ref<UIViewController> vcFlow;
    Ref<UIViewController> vcGame;
    Ref<TLMAddressBook> modelBook;
};
