#include "platform/ui/MFMailComposeViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(MFMailComposeViewController)

bool MFMailComposeViewController::canSendMail() { return DeviceProfile::shared().canSendMail; }

void MFMailComposeViewController::finishWithResult(MFMailComposeResult result)
{
    auto protectedSelf = self<MFMailComposeViewController>();
    if (auto delegate = mailComposeDelegate.lock())
        delegate->mailComposeController(*this, result);
}
