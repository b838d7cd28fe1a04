/*
 * Offers a telephone number in an action sheet and dials it from the sheet's answer. The offer
 * tests the number and the device first, then the SIM, and stops at the first that fails. Nothing
 * is kept between the two calls: the number travels as the sheet's button title, from which the
 * answer builds the URL again.
 */
#include "src/orders/detail/OlderPhoneCall.h"

#include "src/foundation/TLBTool.h"
#include "src/foundation/TelephoneURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIApplication.h"

namespace OlderPhoneCall {

namespace {

    std::optional<std::string> olderCallURL(const std::string& number)
    {
        return TelephoneURL::urlWithScheme("tel", number);
    }

}

void offer(const Ref<UIView>& host, const WeakRef<UIActionSheetDelegate>& delegate, const std::string& number)
{
    // A number that makes no telephone URL cannot be called, whatever the device.
    if (!olderCallURL(number) || !TLBTool::isIPhone()) {
        TLBUITools::showToastWithMessage(std::string("此设备不支持拨打电话"));
        return;
    }
    if (!TLBTool::isHaveSim()) {
        TLBUITools::showAlertWithMessage("SIM卡未插入");
        return;
    }
    auto sheet = std::make_shared<UIActionSheet>();
    sheet->initWithTitle({}, delegate, NSBundle::mainBundle()->localizedStringForKey("取消"), std::nullopt, { number });
    sheet->showInView(host);
}

// The delegate that was given to offer must pass the tap on to here.
void answer(UIActionSheet& sheet, long buttonIndex)
{
    // Cancel ends without a toast; any other index is read as the number's button.
    if (buttonIndex == sheet.cancelButtonIndex)
        return;
    // The number of the sheet's button, not of a later configuration of a reused cell.
    auto url = olderCallURL(sheet.buttonTitleAtIndex(buttonIndex));
    auto application = UIApplication::sharedApplication();
    if (url && application->canOpenURL(*url)) {
        application->openURL(*url);
        return;
    }
    TLBUITools::showToastWithMessage(std::string("设备不支持电话功能"));
}

}
