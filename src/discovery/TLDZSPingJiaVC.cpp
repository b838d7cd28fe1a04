/*
 * Takes a reply from typing to its hand-over. Edits pass through the text view callbacks, which
 * keep the send button in step with the text and stop typing past the limit; pingJiaBtnClick then
 * checks the whole text, req_URL_PingJia sends it, and jump builds a local copy of the reply and
 * gives it to the previous screen or the prepared detail screen. The text view stays the one
 * source of the text, read again at each of these steps.
 */
#include "src/discovery/TLDZSPingJiaVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/discovery/TLDZSPingJiaReq.h"
#include "src/discovery/TLFJXDouZaiShaiDetailVC.h"
#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLDZSPingJiaVC)

namespace {

constexpr float messageSeconds = 1;
constexpr float successSeconds = 2;

}

TLDZSPingJiaVC::~TLDZSPingJiaVC()
{
    // A request still on its way is of no use once the screen is gone.
    if (reqPingJia)
        reqPingJia->cancelRequest();
}

Ref<TLBButton> TLDZSPingJiaVC::btnSend() const { return superNavBarView ? superNavBarView->btnRight() : nullptr; }

void TLDZSPingJiaVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
}

void TLDZSPingJiaVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLDZSPingJiaVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // The input can take the keyboard only once it is on screen.
    if (!txtView->isFirstResponder())
        txtView->becomeFirstResponder();
}

void TLDZSPingJiaVC::initViews()
{
    auto protectedSelf = self<TLDZSPingJiaVC>();
    // The bar has to be made before btnSend is used, which gives null without one.
    createNavBarViewWithTitle(std::string(title));
    createNavLeftBtnWithItem(std::string(), TLBControlAction { protectedSelf, &TLDZSPingJiaVC::btnClickBack });
    createNavRightBtnWithItem(
        std::string("发送"), TLBControlAction { protectedSelf, &TLDZSPingJiaVC::pingJiaBtnClick });
    double width = ControlStyle::screenWidth();
    txtView = TLBTextView::getWithFrame(CGRectMake(15, 81, width - 30, ControlStyle::screenHeight() - 64),
        std::static_pointer_cast<UITextViewDelegate>(protectedSelf));
    txtView->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    txtView->setFont(UIFont::systemFontOfSize(14));
    txtView->setBackgroundColor(UIColor::clearColor());
    txtView->returnKeyType = UIReturnKeyType::Done;
    view()->addSubview(txtView);
    if (auto send = btnSend()) {
        send->setTitleColor(ControlStyle::rgbColor(33, 33, 33, 0.2), UIControlState::Disabled);
        // The input starts empty, so there is nothing to send; textViewDidChange enables the
        // button with the first character.
        send->setEnabled(false);
    }
    txtView->becomeFirstResponder();
}

void TLDZSPingJiaVC::btnClickBack(UIControl&)
{
    view()->endEditing(true);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLDZSPingJiaVC::textViewDidChange(UITextView& textView)
{
    if (auto send = btnSend())
        send->setEnabled(!textView.text().empty());
}

std::optional<bool> TLDZSPingJiaVC::textView(UITextView& textView, NSRange range, const std::string& text)
{
    // The return key works as "Done" here: it closes the keyboard, or shows the message and leaves
    // it open when the text is too long. The line break itself is refused in both cases.
    if (text == "\n") {
        if (Text::utf16Length(textView.text()) > maximumLength)
            TLBUITools::showToastWithView(view(), std::string(tooLongMessage), messageSeconds);
        else
            view()->endEditing(true);
        return false;
    }
    // Looks at where the edit starts, not at the resulting length. Typing at position 150 is
    // refused, but pasting 10 characters at 149 passes and gives 159, which pingJiaBtnClick then
    // rejects. Deletions come with an empty text and pass, so a text that is too long can be
    // shortened.
    if (!text.empty() && range.location >= maximumLength) {
        TLBUITools::showToastWithView(view(), std::string(tooLongMessage), messageSeconds);
        return false;
    }
    return true;
}

void TLDZSPingJiaVC::pingJiaBtnClick(UIControl&)
{
    auto text = txtView->text();
    if (text.empty()) {
        TLBUITools::showToastWithView(view(), std::string("请输入您的评价内容"), messageSeconds);
        return;
    }
    // Counted in UTF-16 units like the positions in textView, so an emoji outside the basic plane
    // counts as two; exactly 150 is accepted.
    if (Text::utf16Length(text) > maximumLength) {
        TLBUITools::showToastWithView(view(), std::string(tooLongMessage), messageSeconds);
        return;
    }
    req_URL_PingJia();
}

void TLDZSPingJiaVC::req_URL_PingJia()
{
    // One send at a time: a second tap cancels the first request and replaces it.
    if (reqPingJia) {
        reqPingJia->cancelRequest();
        reqPingJia.reset();
    }
    auto request = std::make_shared<TLDZSPingJiaReq>();
    request->strProductId = strProductId;
    request->strShareId = strShareId;
    request->strContent = txtView->text();
    request->setIsNotShowToastView(true);
    reqPingJia = request;
    // The screen holds the request, so a strong reference in its callbacks could keep both alive.
    WeakRef<TLDZSPingJiaVC> weakSelf = self<TLDZSPingJiaVC>();
    request->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->jump();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                TLBUITools::showToastWithView(strongSelf->view(), std::string("提交失败，请重试"), messageSeconds);
        });
}

void TLDZSPingJiaVC::jump()
{
    // Popping may drop the navigation controller's reference to this screen, so it is held until
    // the method ends.
    auto protectedSelf = self<TLDZSPingJiaVC>();
    // On the window, so that it stays while this screen leaves.
    TLBUITools::showToastWithView(TPTabBarManager::share()->delegateWindow(),
        std::string("提交成功，审核后大家才能看到您的评论"), successSeconds);
    // The reply shown next is made here from the user's name and the typed text, not read from the
    // server's answer.
    auto record = std::make_shared<TLMJXDouZaiShaiDetailData>();
    record->userName = TLFUserInfo::shared()->nikeName;
    record->content = txtView->text();
    // The status text takes the place of a time.
    record->replyTime = pendingTime;
    auto frame = std::make_shared<TLMJXDouZaiShaiDetailFrame>();
    frame->setModelData(record);
    view()->endEditing(true);
    auto navigation = navigationController();
    // The delegate comes first: when there is one, vcDetail is not used. With neither, the screen
    // stays open and only the toast tells of the success.
    if (auto listener = delegate.lock()) {
        listener->huoQuDouZaiShaiFrameModel(frame);
        if (navigation)
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (!vcDetail)
        return;
    // Set before the push, so the detail screen has the reply when its view loads.
    vcDetail->modelDetailFrame = frame;
    if (navigation)
        navigation->pushViewController(vcDetail, true);
}
