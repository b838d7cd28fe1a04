#include "platform/ui/MFMailComposeViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(MFMailComposeViewController)

namespace {

WeakRef<MFMailComposeViewController>& shownMailComposerSlot()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* shown = new WeakRef<MFMailComposeViewController>;
    return *shown;
}

}

bool MFMailComposeViewController::canSendMail() { return DeviceProfile::shared().canSendMail; }

Ref<MFMailComposeViewController> MFMailComposeViewController::shownComposer() { return shownMailComposerSlot().lock(); }

void MFMailComposeViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    shownMailComposerSlot() = self<MFMailComposeViewController>();
}

void MFMailComposeViewController::viewDidDisappear(bool animated)
{
    UIViewController::viewDidDisappear(animated);
    if (shownMailComposerSlot().lock().get() == this)
        shownMailComposerSlot().reset();
}

void MFMailComposeViewController::finishWithResult(MFMailComposeResult result)
{
    auto protectedSelf = self<MFMailComposeViewController>();
    if (auto delegate = mailComposeDelegate.lock())
        delegate->mailComposeController(*this, result);
}
