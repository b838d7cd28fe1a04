/*
 * Rations the rating prompt through one stored number: resetPingFenLogin fills it,
 * checkPingFenLogic spends one for each prompt shown, and choosing to rate sets it to zero.
 */
#include "src/shell/TLPingFenLogic.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

TULO_REGISTER_CLASS(TLPingFenLogic,
    TULO_CLASS_METHOD("resetPingFenLogin",
        [](const Values&) {
            TLPingFenLogic::resetPingFenLogin();
            return Value();
        }),
    TULO_METHOD("checkPingFenLogic", [](TLPingFenLogic& logic, const Values&) {
        logic.checkPingFenLogic();
        return Value();
    }))

void TLPingFenLogic::resetPingFenLogin()
{
    if (TLBAppInfo::shared()->isFirstInstallOrUpdate)
        NSUserDefaults::standardUserDefaults()->setInteger(promptsPerVersion, countKey);
}

void TLPingFenLogic::checkPingFenLogic()
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    // A key that was never set reads as 0, so no prompt appears until resetPingFenLogin has run.
    // From 2 the count goes to 1, then 0, and the third call returns early.
    auto count = defaults->integerForKey(countKey);
    if (count <= 0)
        return;
    showPingFenAlertView();
    defaults->setInteger(count - 1, countKey);
}

void TLPingFenLogic::showPingFenAlertView()
{
    TLBUITools::showAlertWithTitle("提示", "如果你觉得还不错，评分鼓励一下吧！",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLPingFenLogic>()), std::string("稍后提醒"),
        std::string("去评分"));
}

void TLPingFenLogic::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Button 0 is "稍后提醒", which leaves the count as checkPingFenLogic lowered it, so a remaining
    // prompt can still appear.
    if (buttonIndex != 1)
        return;
    NSUserDefaults::standardUserDefaults()->setInteger(0, countKey);
    UIApplication::sharedApplication()->openURL(TLBAppInfo::shared()->urlAppStore);
}
