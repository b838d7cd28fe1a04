#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextView.h"

class TLBTextView;
class TLDZSPingJiaReq;
class TLFJXDouZaiShaiDetailVC;
class TLMJXDouZaiShaiDetailFrame;

// Receives the pending reply the reply screen has just sent.
class TLDZSPingJiaVCDelegate {
public:
    virtual ~TLDZSPingJiaVCDelegate() = default;
    virtual void huoQuDouZaiShaiFrameModel(const Ref<TLMJXDouZaiShaiDetailFrame>& frame) = 0;
};

// "评价": writes a reply of up to 150 characters (UTF-16 units) to a shared-order post. After a successful send
// the pending reply, marked "审核中", goes to the delegate (and the screen pops back to it) or, without one, to
// the detail screen the feed prepared, which is pushed over this one. Main thread.
class TLDZSPingJiaVC : public SBViewController, public UITextViewDelegate {
    TULO_OBJECT(TLDZSPingJiaVC, SBViewController)
public:
    static constexpr const char* title = "评价";
    static constexpr size_t maximumLength = 150;
    static constexpr const char* tooLongMessage = "字数不能超过150字哦";
    static constexpr const char* pendingTime = "审核中";

    ~TLDZSPingJiaVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void initViews();
    void btnClickBack(UIControl& sender);
    void pingJiaBtnClick(UIControl& sender);
    void req_URL_PingJia();
    void jump();

    void textViewDidChange(UITextView& textView) override;
    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;

    std::string strShareId;
    std::string strProductId;
    WeakRef<TLDZSPingJiaVCDelegate> delegate;
    Ref<TLFJXDouZaiShaiDetailVC> vcDetail;
    Ref<TLBTextView> txtView;
    Ref<TLDZSPingJiaReq> reqPingJia;
    // The "发送" button of the bar.
    Ref<TLBButton> btnSend() const;
};
