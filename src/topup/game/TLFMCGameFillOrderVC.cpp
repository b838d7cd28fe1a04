/*
 * Fills the shared order confirmation page with the choices made for a game top-up. The codes in
 * aryGameInfo decide which information rows appear and in what order, and infoText turns each code
 * into its text. The remaining overrides give the base class the price figures, the order request,
 * the hand-over to the cashier and the failure message. Rows and request read the same members, so
 * these have to be set before the page is shown and stay unchanged until the order is placed.
 */
#include "src/topup/game/TLFMCGameFillOrderVC.h"

#include "src/topup/common/TLCMCFillOrderCells.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGenGameOderRequest.h"

#include "platform/core/Registration.h"

#include <map>

TULO_REGISTER_CLASS(TLFMCGameFillOrderVC, TULO_PROPERTY(modelTlPrice), TULO_PROPERTY(strGameName),
    TULO_PROPERTY(strGamePlatform), TULO_PROPERTY(strFangShi), TULO_PROPERTY(strGamePass), TULO_PROPERTY(strAcco),
    TULO_PROPERTY(intBuyCount), TULO_PROPERTY(enumMCMainType), TULO_PROPERTY(modelPlatform),
    TULO_PROPERTY(modelValueType), TULO_PROPERTY(modelArea), TULO_PROPERTY(modelServe), TULO_PROPERTY(modelLeiXing),
    TULO_PROPERTY(modelOwner))

void TLFMCGameFillOrderVC::initVariable()
{
    // An empty price stands in when none was set, because newOrderRequest reads modelTlPrice
    // without a check.
    TLFMCFillOrderBaseVC::initVariable();
    if (!modelTlPrice)
        modelTlPrice = std::make_shared<TLFPhoneGameChargeVIPPriceModel>();
}

// These four give 0 for a missing price, so they also work before initVariable has run.
long long TLFMCGameFillOrderVC::osp() const { return modelTlPrice ? modelTlPrice->osp : 0; }
long long TLFMCGameFillOrderVC::aamt() const { return modelTlPrice ? modelTlPrice->aamt : 0; }
long long TLFMCGameFillOrderVC::bid() const { return modelTlPrice ? modelTlPrice->bid : 0; }
long long TLFMCGameFillOrderVC::cid() const { return modelTlPrice ? modelTlPrice->cid : 0; }

std::string TLFMCGameFillOrderVC::infoText(const std::string& code) const
{
    if (code == "A")
        return strGameName;
    if (code == "B")
        return strGamePlatform;
    // Either part may be missing: area "一区" with server "烈火" gives "一区烈火", and without a server
    // just "一区".
    if (code == "C")
        return (modelArea ? modelArea->gafn : std::string()) + (modelServe ? modelServe->gsfn : std::string());
    if (code == "D")
        return strFangShi;
    if (code == "E")
        return strGamePass;
    if (code == "F")
        return strAcco;
    if (code == "G")
        return modelLeiXing ? modelLeiXing->acfn : std::string();
    if (code == "H")
        return modelOwner ? modelOwner->aofn : std::string();
    if (code == "I")
        return modelValueType ? modelValueType->gdfn : std::string();
    if (code == "J")
        return std::to_string(intBuyCount);
    return {};
}

void TLFMCGameFillOrderVC::fillInfoCell(TLCMCFillOrderInfoCell& cell, long row) const
{
    // The row types of the information cell, by code.
    static const std::map<std::string, long> types { { "A", 5 }, { "B", 6 }, { "C", 7 }, { "D", 8 }, { "E", 9 },
        { "F", 10 }, { "G", 11 }, { "H", 12 }, { "I", 3 }, { "J", 13 } };
    // Information rows count from 1, so row 1 reads aryGameInfo[0]. Row 0 would wrap to a huge
    // index, fail the bounds check and give an empty code.
    auto index = static_cast<size_t>(row - 1);
    auto code = index < aryGameInfo.size() ? aryGameInfo[index] : std::string();
    auto type = types.find(code);
    // An unknown or empty code gives type 0 with empty text.
    cell.setCellcontent(type == types.end() ? 0 : type->second, type == types.end() ? std::string() : infoText(code));
}

// Must run after initVariable. It copies the page's choices as they stand at the time of the call;
// only the password and key time come from the caller.
Ref<TLRMCGenOrderBaseRequest> TLFMCGameFillOrderVC::newOrderRequest(const std::string& payPassword, long long keyTime)
{
    auto request = std::make_shared<TLRMCGenGameOderRequest>();
    request->modelPlatform = modelPlatform;
    request->modelTLPrice = modelTlPrice;
    request->strGamePassort = strGamePass;
    request->modelLeiXing = modelLeiXing;
    request->modelOwner = modelOwner;
    request->modelValueType = modelValueType;
    request->modelArea = modelArea;
    request->modelServe = modelServe;
    request->strGameAccoun = strAcco;
    request->intGoodsDemandCount = intBuyCount;
    request->strPayPassWorD = payPassword;
    request->longlongKeyTime = keyTime;
    request->aryACTivities = modelTlPrice->act;
    return request;
}

void TLFMCGameFillOrderVC::handOrderToCashier(const TLMMCGenOrderModel& order)
{
    // Takes the order's own values from the argument but the quantity from this page, as text.
    TLMCService::openCashier(
        navigationController(), order.oid, order.ots, 10, 1, 3, std::to_string(intBuyCount), order.pp, "N", prop27);
}

std::string TLFMCGameFillOrderVC::orderFailureMessage(int code)
{
    // The local variable hides the member function of the same name, hence the explicit this->.
    auto self = this->self<TLFMCGameFillOrderVC>();
    return TLMMCGameErrorInf::getErrorMessageWithReq(7, code, self, self);
}
