/*
 * Fetches one page of contracts per call, appends its entries to tablearray and reports the
 * outcome to the delegate as a code. The model never advances floorcount itself: the caller moves
 * it before asking and moves it back when a page fails.
 */
#include "src/orders/warranty/TLYanBaoModel.h"

#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Check.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYanBaoModel, TULO_PROPERTY(floorcount))

void TLYanBaoModel::initWithDelegate(const WeakRef<TLBaseRequestDelegate>& newDelegate)
{
    delegate = newDelegate;
    tablearray = Json::array();
    // "0" stands before the first page, so the caller raises it to "1" before the first request.
    floorcount = "0";
    _isInitialised = true;
}

void TLYanBaoModel::Requestoflistwithcount(long)
{
    // The loader is made for a delegate: a plain one would load for no one.
    TULO_CHECK(_isInitialised);
    // An earlier request still under way is cancelled, so its page is not added beside the new
    // one.
    if (yanBaoRequset)
        yanBaoRequset->cancelRequest();
    yanBaoRequset = std::make_shared<SBRequest>();
    yanBaoRequset->setReqParams(Json { { "currentPage", floorcount }, { "pageSize", "10" } });
    yanBaoRequset->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/myWarrantyOrder.jsp");
    if (floorcount == "1") {
        auto screen = std::dynamic_pointer_cast<UIViewController>(std::dynamic_pointer_cast<NSObject>(delegate.lock()));
        if (screen)
            yanBaoRequset->setNetHUDShowView(screen->view());
    }
    // The model holds the request and the request holds these callbacks; a strong reference would
    // keep all of them alive.
    WeakRef<TLYanBaoModel> weakSelf = self<TLYanBaoModel>();
    yanBaoRequset->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& reply = request.idHandleredResult;
            // A missing, non-array or empty "warranty" counts as an empty page, not as a failure.
            auto entries = reply.is_object() ? reply.find("warranty") : reply.end();
            if (reply.is_object() && entries != reply.end() && entries->is_array() && !entries->empty()) {
                // The entries are stored before the report, so the delegate can reload from
                // tablearray at once.
                for (const auto& entry : *entries)
                    strongSelf->tablearray.push_back(entry);
                strongSelf->report(resultAdded, false);
            } else {
                strongSelf->report(resultEmpty, false);
            }
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->report(resultFailed, true);
        },
        [](TLBaseDataRequest&) {});
}

void TLYanBaoModel::report(long long code, bool isError)
{
    // Guards against the delegate releasing the model while it handles the result.
    auto protectedSelf = self<TLYanBaoModel>();
    auto listener = delegate.lock();
    if (!listener)
        return;
    if (isError)
        listener->requestError(Value(code), Value());
    else
        listener->requestFinish(Value(code), Value());
}
