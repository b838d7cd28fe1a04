/*
 * Puts the parameters of the draw requests together, opens their replies and shows their failures.
 * orderParameters adds the member before it builds the envelope, so that userNo is sealed in with
 * the order.
 */
#include "src/finance/draws/DrawSupport.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBUITools.h"

#include <nlohmann/json.hpp>

namespace DrawSupport {

void addLoggedInUser(Json& params)
{
    if (financeUserLoggedIn())
        params["userNo"] = TLFUserInfo::shared()->profileID;
}

Json sealed(Json params) { return TLJRBookReply::sealed(std::move(params)); }

Json orderParameters(const char* reqType, const std::string& orderNo)
{
    // This goes to TLJRPublicUnit directly and not through sealed(), which leaves out empty texts
    // and would drop an empty orderNo.
    Json params { { "reqType", reqType }, { "orderNo", orderNo } };
    addLoggedInUser(params);
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

Json opened(const Json& handledResult) { return TLJRBookReply::opened(handledResult); }

bool hasArray(const Json& dictionary, const char* key)
{
    // The order of the tests matters: reading a missing key from a const Json is undefined, so
    // contains() must succeed first.
    return dictionary.is_object() && dictionary.contains(key) && dictionary[key].is_array();
}

void toastFailure(const WeakRef<SBViewController>& screen, const Json& handledResult)
{
    if (auto strongScreen = screen.lock())
        TLBUITools::showToastWithView(strongScreen->view(), financeResDesc(handledResult));
}

}
