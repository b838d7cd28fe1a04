#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class SBViewController;
class TLMJRPackageInf;
class TLRJRPackageCheck;
class UIViewController;

// A product list's buy check and family dispatch: a buyable product is checked with the finance service and, when
// the service says it is open, its family's fill order opens; other products open their family's detail. Families
// without screens here (crowdfunding, QianHe) open nothing. The list screen owns it and is held weakly. One check at
// a time: a new one cancels the running one. Main thread.
class TLMJRPackageDB : public NSObject {
    TULO_OBJECT(TLMJRPackageDB, NSObject)
public:
    using CheckBlock = std::function<void(const Ref<TLMJRPackageInf>& product)>;

    void initWithVC(const Ref<SBViewController>& screen);
    // The block hears the product, its stock updated, only when the service refuses with the current stock.
    void reqCheckBuy(const Ref<TLMJRPackageInf>& product, CheckBlock fail);
    void jumpToPackageDetailPageWithInf(const Ref<TLMJRPackageInf>& product, const Ref<UIViewController>& currentVC);
    void JumpToFillOrderPage();

    // The fill order and detail screens of a family; nothing for other families.
    static const char* fillOrderScreen(const std::string& packageType);
    static const char* detailScreen(const std::string& packageType);

    std::string strPageName;
    WeakRef<SBViewController> vcSP;
    Ref<TLRJRPackageCheck> reqCheckBuyRequest;
    Ref<TLMJRPackageInf> modCheck;

private:
    void openFamilyScreen(
        const char* className, const Ref<TLMJRPackageInf>& product, const Ref<UIViewController>& from);
    void checkFailed(TLRJRPackageCheck& check, const CheckBlock& fail);
};
