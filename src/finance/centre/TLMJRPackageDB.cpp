/*
 * Runs the buy check for one product and opens family screens by class name. The checked product
 * is kept in modCheck, which both outcomes read later: success opens the fill order for it,
 * failure shows a toast and may refresh its stock. Fill order and detail share one lookup table
 * and one opening routine, differing only in the class name they pass.
 */
#include "src/finance/centre/TLMJRPackageDB.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRCheckResult.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/finance/centre/TLRJRPackageCheck.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMJRPackageDB)

namespace {

constexpr float packageToastSeconds = 1.5f;

struct FamilyScreens {
    const char* packageType;
    const char* detail;
    const char* fillOrder;
};

constexpr FamilyScreens familyScreens[] = {
    { "010", "TLFPJXiangQingVC", "TLFPJFillOrderVC" },
    { "020", "TLFP2PGaiShuVC", "TLFP2PFillOrderVC" },
    { "040", "TLFGuShouGaiShuVC", "TLFGSFillOrderVC" },
};

const FamilyScreens* familyOf(const std::string& packageType)
{
    for (auto& family : familyScreens)
        if (packageType == family.packageType)
            return &family;
    // Null travels through fillOrderScreen and detailScreen to openFamilyScreen, which then opens
    // nothing; "030" ends here, while "010" yields the TLFPJ pair.
    return nullptr;
}

}

const char* TLMJRPackageDB::fillOrderScreen(const std::string& packageType)
{
    auto family = familyOf(packageType);
    return family ? family->fillOrder : nullptr;
}

const char* TLMJRPackageDB::detailScreen(const std::string& packageType)
{
    auto family = familyOf(packageType);
    return family ? family->detail : nullptr;
}

void TLMJRPackageDB::initWithVC(const Ref<SBViewController>& screen) { vcSP = screen; }

void TLMJRPackageDB::reqCheckBuy(const Ref<TLMJRPackageInf>& product, CheckBlock fail)
{
    if (!product)
        return;
    // Stored before the request starts, because the callbacks carry only the reply and take the
    // product from here.
    modCheck = product;
    if (reqCheckBuyRequest) {
        reqCheckBuyRequest->cancelRequest();
        reqCheckBuyRequest = nullptr;
    }
    auto check = std::make_shared<TLRJRPackageCheck>();
    check->setIsNotShowToastView(true);
    if (auto screen = vcSP.lock())
        check->setNetHUDShowView(screen->view());
    check->strPackageNo = product->packageNo;
    check->strPackageType = product->packageType;
    reqCheckBuyRequest = check;
    // Both callbacks ask current for the owner and do nothing when it gives none, so they don't
    // keep this object alive through a captured reference of their own.
    auto current = financeWhileCurrent(self<TLMJRPackageDB>(), &TLMJRPackageDB::reqCheckBuyRequest, check);
    check->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            auto strongSelf = current();
            auto& answer = static_cast<TLRJRPackageCheck&>(done).modCheckInf;
            if (strongSelf && answer && answer->packageStat == "05")
                strongSelf->JumpToFillOrderPage();
        },
        [current, fail](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                strongSelf->checkFailed(static_cast<TLRJRPackageCheck&>(done), fail);
        },
        nullptr);
}

// The toast is shown for each failure, with the first text found of resDesc, failReason and the
// general failure message. The block runs only further down, when the answer carries stock.
void TLMJRPackageDB::checkFailed(TLRJRPackageCheck& check, const CheckBlock& fail)
{
    // A failure without a reply (or one that says nothing) still tells the user why nothing opened.
    auto text = JsonField::text(check.idHandleredResult, "resDesc");
    if (text.empty())
        text = JsonField::text(check.idHandleredResult, "failReason");
    if (text.empty())
        text = RequestFailure::ofAnswer(check.idHandleredResult).message();
    if (auto screen = vcSP.lock())
        TLBUITools::showToastWithView(screen->view(), text, packageToastSeconds);
    auto& answer = check.modCheckInf;
    if (!answer || answer->failType != "1" || !modCheck)
        return;
    // modCheck is the caller's own object, not a copy, so these writes show in the list that
    // passed it. A product held as "05" whose answer says "06" is "06" from here on, before the
    // block hears of it.
    modCheck->leftAmount = answer->leftAmount;
    modCheck->leftAmountUnit = answer->leftAmountUnit;
    modCheck->soldPro = answer->soldPro;
    modCheck->soldProUnit = answer->soldProUnit;
    modCheck->packageStat = answer->packageStat;
    if (fail)
        fail(modCheck);
}

void TLMJRPackageDB::jumpToPackageDetailPageWithInf(
    const Ref<TLMJRPackageInf>& product, const Ref<UIViewController>& currentVC)
{
    if (product)
        openFamilyScreen(detailScreen(product->packageType), product, currentVC);
}

void TLMJRPackageDB::JumpToFillOrderPage()
{
    if (modCheck)
        openFamilyScreen(fillOrderScreen(modCheck->packageType), modCheck, vcSP.lock());
}

void TLMJRPackageDB::openFamilyScreen(
    const char* className, const Ref<TLMJRPackageInf>& product, const Ref<UIViewController>& from)
{
    // A null name means a family without screens; a null page means the weakly held list screen
    // has gone.
    if (!className || !from)
        return;
    auto screen
        = financeScreen(className, { { "strPackageNo", Value(product->packageNo) }, { "prop27", Value(strPageName) } });
    if (!screen)
        return;
    // A page with its own push method takes precedence, and the return keeps the same screen from
    // being pushed a second time on the navigation controller.
    if (from->respondsToSelector("pushToSubVC:")) {
        from->performSelector("pushToSubVC:", { Value(screen) });
        return;
    }
    if (auto navigation = from->navigationController())
        navigation->pushViewController(screen, true);
}
