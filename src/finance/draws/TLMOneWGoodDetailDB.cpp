/*
 * Fetches one draw again by its number and hands the fresh draw to the caller's block with the
 * server time. The block travels inside the success handler and is not kept in a field, so each
 * fetch answers its own caller. The request is built by hand from a plain base request, so the
 * reply is opened and mapped here.
 */
#include "src/finance/draws/TLMOneWGoodDetailDB.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMOneWGoodDetailDB,
    TULO_METHOD("initWithSuperVC:",
        [](TLMOneWGoodDetailDB& loader, const Values& arguments) {
            loader.initWithSuperVC(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("reqToGetNewGoodInfWithPackageNo:result:", [](TLMOneWGoodDetailDB& loader, const Values& arguments) {
        // A package number that is missing or not a string becomes "", and the request still goes
        // out.
        auto packageNo = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        Value block = arguments.size() > 1 ? arguments[1] : Value();
        loader.reqToGetNewGoodInfWithPackageNo(packageNo.is_string() ? packageNo.get<std::string>() : std::string(),
            [block](const Ref<TLMOneWGoodInf>& goods, const std::string& serverTime) {
                // A null draw reaches the block as an empty Value, with the server time still
                // second.
                block.call({ goods ? Value(goods) : Value(), Value(serverTime) });
            });
        return Value();
    }))

void TLMOneWGoodDetailDB::initWithSuperVC(const Ref<NSObject>& screen)
{
    vcSuper = std::dynamic_pointer_cast<SBViewController>(screen);
}

void TLMOneWGoodDetailDB::reqToGetNewGoodInfWithPackageNo(const std::string& packageNo, DetailBlock result)
{
    // Cancelled before the field is overwritten, while the old request can still be reached.
    if (reqGoodDetail)
        reqGoodDetail->cancelRequest();
    auto request = std::make_shared<TLJRBaseRequest>();
    request->setIsNotShowToastView(true);
    if (auto screen = vcSuper.lock())
        request->setNetHUDShowView(screen->view());
    Json params { { "reqType", "P1000000011" }, { "packageNo", packageNo } };
    // The user has to be added before sealing, which takes params over by move.
    DrawSupport::addLoggedInUser(params);
    request->setReqParams(DrawSupport::sealed(std::move(params)));
    request->setReqUrl(TLJRPublicUnit::servicesURL());
    reqGoodDetail = request;
    // The guard is tied to reqGoodDetail and this request, so the field is set first. Both
    // handlers stop when it gives no loader.
    auto current = financeWhileCurrent(self<TLMOneWGoodDetailDB>(), &TLMOneWGoodDetailDB::reqGoodDetail, request);
    request->reqSuccess(
        [current, result](TLBaseDataRequest& done, long long) {
            if (!current())
                return;
            auto detail = std::make_shared<TLMOneWGoodDetail>();
            // A reply that does not open to an object leaves the detail unmapped, with packageInfo
            // null.
            if (auto opened = DrawSupport::opened(done.idHandleredResult); opened.is_object())
                detail->toSelf(opened);
            // Written after the mapping, so the reply's own text replaces whatever the mapping put
            // in strError.
            if (detail->packageInfo)
                detail->packageInfo->strError = financeResDesc(done.idHandleredResult).value_or("");
            // Read from the outer reply, not from the opened part that holds the draw.
            if (result)
                result(detail->packageInfo, JsonField::text(done.idHandleredResult, "serverTime"));
        },
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                DrawSupport::toastFailure(strongSelf->vcSuper, done.idHandleredResult);
        },
        nullptr);
}
