#pragma once

#include "src/chat/core/TLFZXKFBaseObj.h"
#include "src/ui/base/SBViewController.h"

#include "platform/kits/EaseMob.h"

class MBProgressHUD;
class TLCusomAlertView;

// The base of every chat screen: listens to the instant-messaging kit on the main queue, hides the tab bar, and
// guards the chat account. While the account is logged out (or after a login on another device, on the screen the
// user sees) it offers to log in again, once at a time; TLFZXKFBaseObj carries that out. Main thread.
class TLFZXKFBaseVC : public SBViewController, public IChatManagerDelegate, public TLDZXKFBaseObjDelegate {
    TULO_OBJECT(TLFZXKFBaseVC, SBViewController)
public:
    TLFZXKFBaseVC();
    ~TLFZXKFBaseVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didLoginFromOtherDevice() override;
    void showNetView(bool show) override;
    void showTostView(const std::string& text) override;
    void showReLoginAlert();

    // Whether the screen listens to the kit; a screen shown inside another chat screen clears it before its view
    // loads.
    bool isRegestChat_ { true };
    Ref<TLFZXKFBaseObj> objAlertDeleagte();
    Ref<TLCusomAlertView> viewAlert;
    WeakRef<MBProgressHUD> viewHUD;

private:
    Ref<TLFZXKFBaseObj> _objAlertDeleagte;
};
