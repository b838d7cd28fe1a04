/*
 * Shows the recipients and the body as labels under a bar with a title and two buttons, and passes
 * the button tapped on to the delegate as a result. Both buttons end in finishWithResult, with no
 * question asked before cancelling. The texts are read once, in loadView, so they must be set
 * before the view loads. A weak slot shared by all composers follows which one is on screen, from
 * viewWillAppear to viewDidDisappear.
 */
#include "platform/ui/MFMessageComposeViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(MFMessageComposeViewController)

namespace {

// Holds no ownership: once the composer is gone, lock() gives nullptr even if viewDidDisappear
// never ran.
WeakRef<MFMessageComposeViewController>& shownComposerSlot()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* shown = new WeakRef<MFMessageComposeViewController>;
    return *shown;
}

}

bool MFMessageComposeViewController::canSendText() { return DeviceProfile::shared().canSendText; }

Ref<MFMessageComposeViewController> MFMessageComposeViewController::shownComposer()
{
    return shownComposerSlot().lock();
}

void MFMessageComposeViewController::loadView()
{
    auto bounds = UIScreen::mainScreen()->bounds();
    auto root = std::make_shared<UIView>();
    root->initWithFrame(bounds);
    root->setBackgroundColor(UIColor::whiteColor());
    setView(root);

    // The action is a pointer to a member of this class, so a button can only be wired to a method
    // taking a UIControl&.
    auto addButton
        = [&](const std::string& title, double x, void (MFMessageComposeViewController::*action)(UIControl&)) {
              auto button = UIButton::buttonWithType(UIButtonType::System);
              button->setFrame(CGRect { { x, 20 }, { 60, 44 } });
              button->setTitle(title, UIControlState::Normal);
              button->addTarget(self<MFMessageComposeViewController>(), action, UIControlEvents::TouchUpInside);
              root->addSubview(button);
          };
    auto addLabel = [&](const std::string& text, const CGRect& frame, double fontSize) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(frame);
        label->setFont(UIFont::systemFontOfSize(fontSize));
        label->numberOfLines = 0;
        label->setText(text);
        root->addSubview(label);
        return label;
    };
    // The title leaves 80 points free on each side for the buttons. On a screen 320 wide, 取消
    // covers 10 to 70, the title 80 to 240 and 发送 250 to 310.
    auto titleLabel = addLabel("新信息", CGRect { { 80, 20 }, { bounds.size.width - 160, 44 } }, 17);
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    addButton("取消", 10, &MFMessageComposeViewController::cancelTapped);
    addButton("发送", bounds.size.width - 70, &MFMessageComposeViewController::sendTapped);
    std::string to;
    for (auto& recipient : recipients)
        to += (to.empty() ? "" : ", ") + recipient;
    addLabel("收件人: " + to, CGRect { { 15, 64 }, { bounds.size.width - 30, 40 } }, 15);
    // The body's frame ends 10 points above the bottom: on a screen 480 high it starts at 110 and
    // is 360 high, ending at 470.
    addLabel(body, CGRect { { 15, 110 }, { bounds.size.width - 30, bounds.size.height - 120 } }, 15);
}

void MFMessageComposeViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    shownComposerSlot() = self<MFMessageComposeViewController>();
}

void MFMessageComposeViewController::viewDidDisappear(bool animated)
{
    UIViewController::viewDidDisappear(animated);
    // Leaves the slot alone when a composer shown later has already taken it.
    if (shownComposerSlot().lock().get() == this)
        shownComposerSlot().reset();
}

void MFMessageComposeViewController::finishWithResult(MessageComposeResult result)
{
    // Keeps the composer alive through the delegate's call, which may drop its last owner. With no
    // delegate left, the result goes nowhere.
    auto protectedSelf = self<MFMessageComposeViewController>();
    if (auto delegate = messageComposeDelegate.lock())
        delegate->messageComposeViewController(*this, result);
}

void MFMessageComposeViewController::cancelTapped(UIControl&) { finishWithResult(MessageComposeResult::Cancelled); }

void MFMessageComposeViewController::sendTapped(UIControl&) { finishWithResult(MessageComposeResult::Sent); }
