/*
 * Lays the mail's fields out as labels when the view loads and turns taps on the bar into results
 * for the delegate. 发送 goes straight to finishWithResult, while 取消 first raises an action sheet
 * whose answer comes back through actionSheetClickedButtonAtIndex. The labels take the fields'
 * values once, in loadView, so a subject, body, recipient or attachment set later does not reach
 * them. One weak slot, shared by all composers, names the one on screen from viewWillAppear until
 * viewDidDisappear.
 */
#include "platform/ui/MFMailComposeViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/SystemScreenBar.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(MFMailComposeViewController)

namespace {

// Returns a reference, so callers read, fill and empty the same slot. Being weak, it does not keep
// a composer alive.
WeakRef<MFMailComposeViewController>& shownMailComposerSlot()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* shown = new WeakRef<MFMailComposeViewController>;
    return *shown;
}

constexpr double mailFieldHeight = 44; // Points.

}

bool MFMailComposeViewController::canSendMail() { return DeviceProfile::shared().canSendMail; }

Ref<MFMailComposeViewController> MFMailComposeViewController::shownComposer() { return shownMailComposerSlot().lock(); }

void MFMailComposeViewController::loadView()
{
    // The platform's composer in its Chinese face: 取消 and 发送 on the bar under the subject (新邮件 without one),
    // then the recipients, the subject, the body and the attachments' names.
    auto bounds = UIScreen::mainScreen()->bounds();
    double width = bounds.size.width;
    auto root = std::make_shared<UIView>();
    root->initWithFrame(bounds);
    root->setBackgroundColor(UIColor::whiteColor());
    setView(root);
    // Starts 15 points in and runs to the right edge: on a screen 320 wide, from 15 to 320.
    auto hairline = [&](double y) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(15, y, width - 15, 0.5));
        line->setBackgroundColor(UIColor::colorWithRed(0.8, 0.8, 0.8, 1));
        root->addSubview(line);
    };
    auto addLabel = [&](const std::string& text, const CGRect& frame, const Ref<UIFont>& font) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(frame);
        label->setFont(font);
        label->numberOfLines = 0;
        label->setText(text);
        root->addSubview(label);
        return label;
    };
    root->addSubview(SystemScreenBar::title(subject.empty() ? "新邮件" : subject, width));
    // The buttons' actions capture this weakly: the controller holds the view and the view its
    // buttons, so a strong capture would close a cycle.
    WeakRef<MFMailComposeViewController> weakComposer = self<MFMailComposeViewController>();
    root->addSubview(SystemScreenBar::button("取消", 10, [weakComposer] {
        if (auto composer = weakComposer.lock())
            composer->askBeforeDroppingTheDraft();
    }));
    root->addSubview(SystemScreenBar::button("发送", width - 70, [weakComposer] {
        if (auto composer = weakComposer.lock())
            composer->finishWithResult(MFMailComposeResult::Sent);
    }));

    std::string to;
    for (const auto& recipient : toRecipients)
        to += (to.empty() ? "" : ", ") + recipient;
    double y = SystemScreenBar::height;
    // With the bar's height as h, the fields start at h and h + 44, and y ends at h + 88. The body
    // then starts at h + 98 and the attachments' names at h + 208, 10 points below the body's
    // frame.
    for (const auto& field : { "收件人：" + to, "主题：" + subject }) {
        addLabel(field, CGRectMake(15, y, width - 30, mailFieldHeight), UIFont::systemFontOfSize(15));
        y += mailFieldHeight;
        hairline(y - 0.5);
    }
    std::string attached;
    for (const auto& attachment : attachments)
        attached += (attached.empty() ? "" : "\n") + attachment.fileName;
    addLabel(body, CGRectMake(15, y + 10, width - 30, 100), UIFont::systemFontOfSize(15));
    addLabel(attached, CGRectMake(15, y + 120, width - 30, 60), UIFont::systemFontOfSize(13))
        ->setTextColor(UIColor::colorWithWhite(0.55, 1));
}

void MFMailComposeViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    shownMailComposerSlot() = self<MFMailComposeViewController>();
}

void MFMailComposeViewController::viewDidDisappear(bool animated)
{
    UIViewController::viewDidDisappear(animated);
    // Another composer may have appeared before this one finished disappearing; its entry must
    // stay, so only the slot's own composer empties it.
    if (shownMailComposerSlot().lock().get() == this)
        shownMailComposerSlot().reset();
}

void MFMailComposeViewController::finishWithResult(MFMailComposeResult result)
{
    // The delegate may let go of the last reference to the composer while it handles the call;
    // this one keeps the object alive until the call returns.
    auto protectedSelf = self<MFMailComposeViewController>();
    if (auto delegate = mailComposeDelegate.lock())
        delegate->mailComposeController(*this, result);
}

void MFMailComposeViewController::askBeforeDroppingTheDraft()
{
    // As the platform asks before it drops what was written: delete the draft, keep it, or go on writing.
    auto sheet = std::make_shared<UIActionSheet>();
    sheet->initWithTitle({}, std::static_pointer_cast<UIActionSheetDelegate>(self<MFMailComposeViewController>()),
        std::string("取消"), std::string("删除草稿"), { "存储草稿" });
    sheet->showInView(view());
}

void MFMailComposeViewController::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    // The sheet's own 取消 matches neither branch, so no result is sent and the person goes on
    // writing.
    if (buttonIndex == sheet.destructiveButtonIndex)
        finishWithResult(MFMailComposeResult::Cancelled);
    else if (buttonIndex == sheet.firstOtherButtonIndex())
        finishWithResult(MFMailComposeResult::Saved);
}
