/*
 * Feeds the shared order screen from one checked price, modelTlPrice: the information rows, the
 * amounts and the order request all read it. Once the order exists, the current charge type
 * decides which pair of codes the cashier is opened with.
 */
#include "src/topup/common/TLFMobileChargeFillOrderVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/topup/common/TLCMCFillOrderCells.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLFMobileChargeFillOrderVC, TULO_PROPERTY(modelTlPrice), TULO_PROPERTY(strAttribution), TULO_PROPERTY(strCnname))

void TLFMobileChargeFillOrderVC::initVariable()
{
    TLFMCFillOrderBaseVC::initVariable();
    // fillInfoCell and newOrderRequest use the price without a null test, so an opener that set
    // none gets an empty one here.
    if (!modelTlPrice)
        modelTlPrice = std::make_shared<TLMCheckPrice>();
}

// These four getters answer 0 while there is no price, so they can be called before initVariable
// has run.
long long TLFMobileChargeFillOrderVC::osp() const { return modelTlPrice ? modelTlPrice->osp : 0; }
long long TLFMobileChargeFillOrderVC::aamt() const { return modelTlPrice ? modelTlPrice->aamt : 0; }
long long TLFMobileChargeFillOrderVC::bid() const { return modelTlPrice ? modelTlPrice->bid : 0; }
long long TLFMobileChargeFillOrderVC::cid() const { return modelTlPrice ? modelTlPrice->cid : 0; }

void TLFMobileChargeFillOrderVC::fillInfoCell(TLCMCFillOrderInfoCell& cell, long row) const
{
    std::string texts[] = { std::to_string(modelTlPrice->pn), strAttribution, strCnname, std::to_string(osp()) };
    // Rows count from 1 and the array from 0: row 4 shows texts[3], the amount. Any other row
    // leaves the cell untouched.
    if (row >= 1 && row <= 4)
        cell.setCellcontent(row, texts[row - 1]);
}

Ref<TLRMCGenOrderBaseRequest> TLFMobileChargeFillOrderVC::newOrderRequest(
    const std::string& payPassword, long long keyTime)
{
    auto request = std::make_shared<TLRMCGenOrderRequest>();
    request->longlongPhoneNumber = modelTlPrice->pn;
    request->intBrandID = modelTlPrice->bid;
    request->intCategoryID = modelTlPrice->cid;
    request->intShopID = modelTlPrice->sid;
    request->intSalePrice = modelTlPrice->sp;
    request->strPayPassWord = payPassword;
    request->longKeyTime = keyTime;
    request->aryActivity = modelTlPrice->act;
    return request;
}

void TLFMobileChargeFillOrderVC::handOrderToCashier(const TLMMCGenOrderModel& order)
{
    // The type comes from shared state, not from this screen, so it must still be 0 or 1 when the
    // order arrives; otherwise no cashier opens.
    long chargeType = TLFMCMaiMa::currentChargeType();
    if (chargeType != 0 && chargeType != 1)
        return;
    bool isData = chargeType == 1;
    TLMCService::openCashier(
        navigationController(), order.oid, order.ots, isData ? 9 : 8, 1, isData ? 2 : 1, "1", order.pp, "N", prop27);
}

std::string TLFMobileChargeFillOrderVC::orderFailureMessage(int code)
{
    auto self = this->self<TLFMobileChargeFillOrderVC>();
    return TLMMCErrorInf::getErrorMessageWithReq(14, code, self, self);
}
