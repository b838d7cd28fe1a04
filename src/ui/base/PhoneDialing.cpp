/*
 * Asks the application whether it can open a telprompt address for the number, then either opens
 * it or shows a toast.
 */
#include "src/ui/base/PhoneDialing.h"

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIApplication.h"

void dialWithPrompt(SBViewController& screen, const std::string& number)
{
    auto url = "telprompt://" + number;
    auto application = UIApplication::sharedApplication();
    if (application->canOpenURL(url))
        application->openURL(url);
    else
        screen.showToastWithMessage(std::string("此设备不支持拨打电话"));
}
