#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class DXChatBarMoreView;

// What the more panel's items ask of the chat. Each has a default that does nothing, so a chat answers only the
// items it offers.
class DXChatBarMoreViewDelegate {
public:
    virtual ~DXChatBarMoreViewDelegate() = default;
    virtual void moreViewPhotoAction(DXChatBarMoreView&) { }
    virtual void moreViewTakePicAction(DXChatBarMoreView&) { }
    virtual void moreViewMyOrderAction(DXChatBarMoreView&) { }
    virtual void moreViewBrowseAction(DXChatBarMoreView&) { }
    virtual void moreViewCommonQuestionsAction(DXChatBarMoreView&) { }
    virtual void moreViewCommentAction(DXChatBarMoreView&) { }
};

// The panel under the chat's input bar with the chat's extra actions, four to a row; a supplier's chat has no
// "我的订单". Main thread.
class DXChatBarMoreView final : public UIView {
    TULO_OBJECT(DXChatBarMoreView, UIView)
public:
    // The middle value is not used; the last is the service kind (1 a supplier).
    void initWithFrame(const CGRect& frame, long type, unsigned long long goodsType);
    using UIView::initWithFrame;

    void photoAction();
    void takePicAction();
    void btnMyOrderAction();
    void btnBrowseAction();
    void btnCommonQuestionsAction();
    void btnCommentAction();

    // The items shown, in order: "imageNormal", "imageH", "title", "selAction".
    Json aryItems = Json::array();
    WeakRef<DXChatBarMoreViewDelegate> delegate;

private:
    void runAction(const std::string& name);
};
