#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class SBRequest;
class TLShareHelper;

// The result page of a paid gift order: confirms the purchase, loads the gift's share content and shares the claim
// link to a WeChat chat. Leaving goes to the sent gifts of the account centre, never back to the cashier. Main
// thread.
class TLSYTSongLiWuPaySucVC : public SBViewController {
    TULO_OBJECT(TLSYTSongLiWuPaySucVC, SBViewController)
public:
    // Keeps the order number only when it is not empty.
    void initWithOrderId(const std::string& orderId);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_giftOrderPaySucess_URL();
    void btnGetGiftClick(UIControl&);
    void closeBtnClick(UIControl&);

    const Ref<TLShareHelper>& shareHelper() const { return _shareHelper; }
    // Shown once the share content is known.
    Ref<UIView> contentView() const { return _contentView.lock(); }

    std::string strSendGiftUrl;
    std::string strMemo;
    std::string strGreetingWords;
    // What the payment took, as the store says; "" when it did not say.
    std::string strPayAmount;
    // The pay app whose payment answered ("支付宝"), set by the opener; "" when it is not known.
    std::string strPaidBy;

private:
    void reqSucc_URL_GiftOrderPaySucess(const Json& reply);
    void reqFail_URL_giftOrderPaySucess();
    // The store does not hold the gift as paid: the title says its payment is being confirmed, and the alert offers
    // to ask again or to open the sent gifts.
    void showPaymentNotConfirmed();
    void initMainViews();

    std::string _orderId;
    Ref<TLShareHelper> _shareHelper;
    Ref<SBRequest> _reqGift; // The share-content request in flight or last sent.
    WeakRef<UIView> _contentView;
};
