#pragma once

#include "src/chat/core/TLFZXKFChatLoginWait.h"

#include "platform/core/NSObject.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>

class SBViewController;
class TLFZXKFGetKeFuStateRequest;
class UIView;

// What a screen outside the chat holds to reach customer service: it asks at once whether the wanted service is
// online (and, for the account centre, reports the unread count), and on the screen's tap logs the user in where
// needed and opens the chat that fits: a shop's, a supplier's or the call centre's, the consultation choice, the
// conversation list or, after an alert, the robot. Main thread, except the kit's unread callback.
class TLFZXKFJumpMethod final : public NSObject, public IChatManagerDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFJumpMethod, NSObject)
public:
    // Online, switched on.
    using OnlineBlock = std::function<void(bool isOnline, bool isOpen)>;
    // Unread count, switched on.
    using UnreadBlock = std::function<void(long long count, bool isOpen)>;

    ~TLFZXKFJumpMethod() override;

    // Entry types 0 account centre, 1 shop home, 2 goods order detail, 3 phone order; kinds "1" call centre,
    // "2" supplier, "3" shop.
    void initWithMessageFromVC(const Ref<SBViewController>& screen, unsigned long fromVCType,
        const std::string& pageName, const std::string& goodsType, const std::string& bbcShopId, OnlineBlock block);
    // The account centre's form: the call centre.
    void initWithMessageVC(
        const Ref<SBViewController>& screen, unsigned long fromVCType, const std::string& pageName, UnreadBlock block);

    void gotoNextVC();
    void cancelRequestAndHud();
    static long long getUnreadMessageTotalNum();

    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;
    void didUnreadMessagesCountChanged() override;

    WeakRef<SBViewController> viewController;
    std::string strPageName;
    unsigned long enumFromVCType { 0 };
    std::string strGoodsType;
    std::string strBbcShopId;
    WeakRef<UIView> viewHUD;

    bool isOnline() const { return _isOnline; }
    const Ref<TLFZXKFGetKeFuStateRequest>& stateRequest() const { return _request; }

private:
    void setUp();
    void reportUnread();
    void askState();
    void stateArrived();
    void stateFailed();
    void waitForLogin();
    void stopWaitingForLogin();
    void loginFinished(bool isSuccess);
    void showWaiting(bool show);
    void openChat();
    void openServiceChat(bool isShop);
    void openCallCentre();
    void track(bool isShop);

    OnlineBlock _onlineBlock;
    UnreadBlock _unreadBlock;
    Ref<TLFZXKFGetKeFuStateRequest> _request;
    long long _kind { 0 };
    bool _isOnline { false };
    bool _isDelegate { false };
    Ref<NSObject> _unreadObserver;
    TLFZXKFChatLoginWait _loginWait;
};
