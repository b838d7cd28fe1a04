#pragma once

#include "src/hybrid/web/TLWebViewController.h"

class TLBLabel;

// The appliance-housekeeper service page: housekeeper mode, the page's bar buttons call the page back, and a city
// button opens a province-and-city picker whose choice goes to the page ("addrSwitchIndex"). The picker and the
// address model are reached by class name.
class TLFJDGJMainWabVC final : public TLWebViewController {
    TULO_OBJECT(TLFJDGJMainWabVC, TLWebViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void createRightLocationBtnWithTarget();
    void changeRightLocationBtnTitle(const std::string& title);
    void setHiddenWithRightLocationBtn(bool isHidden) override;

    void locationClick(UIControl* sender);
    // Only an address model counts; anything else is ignored.
    void addressSelectDidConfirmAddress(const Ref<NSObject>& address);
    void getAddress4levelFail() { }

    bool answersPageAction(const std::string& action) const override;
    void performPageAction(const std::string& action, UIControl* sender) override;

    WeakRef<TLBButton> btnLocationRight;
    WeakRef<TLBLabel> labLocationBtnTitle;
    WeakRef<NSObject> viewAddress2Level;
    Ref<NSObject> modelAddress;

protected:
    // The bar comes after the view: the city button moves onto it here.
    void initNecessaryViews() override;
};
