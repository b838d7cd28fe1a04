#include "src/cart/TLFSCHomeVC.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLFSCHomeNetWorkManager.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/YouLikeHandle.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLNetRequestModel.h"
#include "src/network/TLNetWorking.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

namespace {

// The mobile API base every cart path is appended to.
std::string cartOpsURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

// The ordinary and the overseas path of each queued change; nothing for types the entry point does not send.
struct CartOpsPaths {
    const char* ordinary;
    const char* overseas;
};

std::optional<CartOpsPaths> cartOpsPaths(TLSCReqInfoType type)
{
    switch (type) {
    case TLSCReqInfoTypeSelect:
        return CartOpsPaths { "/order/cart/cartSelect.jsp", "/haiwaigou/cart/cartSelect.jsp" };
    case TLSCReqInfoTypeModify:
        return CartOpsPaths { "/order/cart/cartModify.jsp", "/haiwaigou/cart/cartModify.jsp" };
    case TLSCReqInfoTypeEditCollect:
        return CartOpsPaths { "/order/cart/cartEditCollect.jsp", "/haiwaigou/cart/cartEditCollect.jsp" };
    case TLSCReqInfoTypeDelete:
        return CartOpsPaths { "/order/cart/cartDel.jsp", "/haiwaigou/cart/cartDel.jsp" };
    case TLSCReqInfoTypeApplyShopPromo:
        return CartOpsPaths { "/order/cart/applyShopPromo.jsp", "/haiwaigou/cart/applyShopPromo.jsp" };
    case TLSCReqInfoTypeAdd:
        // Exchange-buy goods always go to the ordinary cart.
        return CartOpsPaths { "/order/cart/cartAdd.jsp", "/order/cart/cartAdd.jsp" };
    default:
        return std::nullopt;
    }
}

// A reply flag is yes only as "Y"; a missing key, null or any other value is no.
bool cartOpsIsYes(const Json& reply, const char* key)
{
    if (!reply.is_object())
        return false;
    auto found = reply.find(key);
    return found != reply.end() && found->is_string() && found->get_ref<const std::string&>() == "Y";
}

bool cartOpsIsExpired(const TLFSCHomeRequest& request)
{
    return request.failureKind && *request.failureKind == ErrorKind::SessionExpired;
}

// The tab bar's cart count is every piece the member's carts hold: the ordinary or combined cart's, and beside a
// separate ordinary cart the overseas one's, as the tab shows them both.
void cartOpsShowCount(const Ref<TLMSCInfoModel>& ordinary, const Ref<TLMSCInfoModel>& overseas)
{
    if (!ordinary)
        return;
    auto count = ordinary->totalCount + (overseas ? overseas->totalCount : 0);
    auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (application && application->respondsToSelector("setBadgeNumber:"))
        application->performSelector("setBadgeNumber:", { Value(std::to_string(count)) });
}

// Runs the block on the main queue later, while the screen lives, with the request kept alive until then.
void cartOpsLater(TLFSCHomeVC& screen, TLFSCHomeRequest& request,
    std::function<void(TLFSCHomeVC& screen, TLFSCHomeRequest& request)> block)
{
    auto weakScreen = screen.weakSelf<TLFSCHomeVC>();
    auto protectedRequest = request.self<TLFSCHomeRequest>();
    DispatchQueue::main()->async([weakScreen, protectedRequest, block = std::move(block)] {
        if (auto strongScreen = weakScreen.lock())
            block(*strongScreen, *protectedRequest);
    });
}

}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Json& params, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, params, Json(), nullptr, view(), isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Ref<UIView>& inView, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, Json(), Json(), nullptr, inView, isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(
    TLSCReqInfoType type, const Json& params, Completion completion, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, params, Json(), std::move(completion), view(), isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(
    TLSCReqInfoType type, const Json& params, const Json& otherDict, Completion completion, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, params, otherDict, std::move(completion), view(), isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Json& params, const Json& otherDict,
    Completion completion, const Ref<UIView>& inView, bool isHaiWaiGou)
{
    // The combined back end keeps overseas goods in the ordinary cart.
    bool isOverseas = addressesOverseasCart(isHaiWaiGou);
    // The mark travels beside the parameters, so that the change and its follow-up query address one cart.
    TLFSCHomeParams marked(params, isOverseas);
    if (params.is_null())
        marked.kTLFSCHomeRequestHaiWaiGouIdentifier.reset();
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    auto manager = TLFSCHomeNetWorkManager::scHomeNetWorkManager();

    switch (type) {
    case TLSCReqInfoTypeQuery: {
        bool hasView = inView != nullptr;
        if (hasView)
            _isSCReqLoading = true;
        auto request = isOverseas ? reqHWGSCNetInfo() : reqSCNetInfo();
        request->enumReqInfoType = TLSCReqInfoTypeQuery;
        request->isHaiWaiGouRequest = isOverseas;
        // The stack calls neither block after an expired session; the query still has to end its waits.
        request->setBlockHuiHuaGuoQi([weakScreen, hasView] {
            DispatchQueue::main()->async([weakScreen, hasView] {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                screen->cartQueryEnded(hasView);
                screen->controlPushLoadFinish();
            });
        });
        request->reqWithView(
            inView,
            [weakScreen, hasView](TLBaseDataRequest& sent) {
                auto screen = weakScreen.lock();
                auto* reply = dynamic_cast<TLFSCHomeRequest*>(&sent);
                if (!screen || !reply)
                    return;
                screen->cartQueryEnded(hasView);
                bool isOrdinary = !reply->isHaiWaiGouRequest;
                screen->handleReqSuccessEvent(*reply);
                // On the separate back end the overseas goods lie in a cart of their own that the ordinary cart's
                // query does not bring: a load of the ordinary cart brings it too once its reply is applied, or
                // goods put in it could be neither seen nor bought (an empty ordinary cart offers nothing that
                // would ask for it).
                if (isOrdinary)
                    DispatchQueue::main()->async([weakScreen] {
                        auto strongScreen = weakScreen.lock();
                        if (strongScreen && strongScreen->modelSCInfoNormal && !strongScreen->_isSwitch2ZhuoYa)
                            strongScreen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeQuery, Ref<UIView>(), true);
                    });
            },
            [weakScreen, hasView](TLBaseDataRequest& sent) {
                auto screen = weakScreen.lock();
                auto* reply = dynamic_cast<TLFSCHomeRequest*>(&sent);
                if (!screen || !reply)
                    return;
                screen->cartQueryEnded(hasView);
                screen->handleReqFailedEvent(*reply);
                screen->_isNeedReloadProm = true;
            });
        return;
    }
    case TLSCReqInfoTypeSelect:
    case TLSCReqInfoTypeApplyShopPromo:
    case TLSCReqInfoTypeAdd: {
        bool isSelect = type == TLSCReqInfoTypeSelect;
        auto paths = *cartOpsPaths(type);
        manager->addOperationWithView(
            view(), marked, type, cartOpsURL(isOverseas ? paths.overseas : paths.ordinary),
            [weakScreen, isSelect](TLFSCHomeRequest& request) {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                if (isSelect)
                    request.isSelectedRequest = true;
                screen->handleReqSuccessEvent(request);
            },
            [weakScreen, isSelect, completion](TLFSCHomeRequest& request) {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                if (isSelect) {
                    request.isSelectedRequest = true;
                    screen->handleReqFailedEvent(request, completion);
                } else {
                    screen->handleReqFailedEvent(request);
                }
            });
        return;
    }
    case TLSCReqInfoTypeModify:
    case TLSCReqInfoTypeEditCollect:
    case TLSCReqInfoTypeDelete: {
        auto paths = *cartOpsPaths(type);
        // The server took the change itself; its follow-up query comes next.
        TLFSCHomeNetWorkManager::Block tracking = [type, params, otherDict](TLFSCHomeRequest&) {
            if (type == TLSCReqInfoTypeModify) {
                if (!params.is_null())
                    TLFSCHomeMaiMa::sendMaimaDataModifyHandle(params);
            } else if (!otherDict.is_null()) {
                if (type == TLSCReqInfoTypeEditCollect)
                    TLFSCHomeMaiMa::sendMaimaDataCollectionHandle(otherDict);
                else
                    TLFSCHomeMaiMa::sendMaimaDeleteGoodsHandle(otherDict);
            }
        };
        TLFSCHomeNetWorkManager::Block succeeded;
        TLFSCHomeNetWorkManager::Block failed;
        if (type == TLSCReqInfoTypeModify) {
            succeeded = [weakScreen](TLFSCHomeRequest& request) {
                if (auto screen = weakScreen.lock()) {
                    request.isSelectedRequest = true;
                    screen->handleReqSuccessEvent(request);
                }
            };
            failed = [weakScreen](TLFSCHomeRequest& request) {
                if (auto screen = weakScreen.lock()) {
                    request.isSelectedRequest = true;
                    screen->handleReqFailedEvent(request);
                }
            };
        } else if (type == TLSCReqInfoTypeEditCollect) {
            succeeded = [weakScreen, completion](TLFSCHomeRequest& request) {
                if (auto screen = weakScreen.lock())
                    screen->handleReqSuccessEventOfCollection(request, completion);
            };
            // A failed move keeps the line's busy mark: the completion that clears it is not run.
            failed = [weakScreen](TLFSCHomeRequest& request) {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                if (cartOpsIsExpired(request)) {
                    screen->endCheckoutWait();
                    return;
                }
                screen->changeFailedWhileCheckoutWaits();
                // The store may have moved the goods before its answer was lost: the cart is read again, so that it
                // agrees with the favourites; the pipeline's toast told the failure.
                if (request.failure().readAgainIfLost([&] { screen->readCartAgainAfterLostAnswer(request); }))
                    return;
                TLBUITools::showToastWithMessage(std::string("移入收藏失败"));
            };
        } else {
            succeeded = [weakScreen, completion](TLFSCHomeRequest& request) {
                if (auto screen = weakScreen.lock())
                    screen->handleReqSuccessEventOfDelete(request, completion);
            };
            failed = [weakScreen](TLFSCHomeRequest& request) {
                if (auto screen = weakScreen.lock())
                    screen->handleReqFailedEvent(request);
            };
        }
        manager->addOperationWithView(view(), marked, type, cartOpsURL(isOverseas ? paths.overseas : paths.ordinary),
            std::move(tracking), std::move(succeeded), nullptr, std::move(failed));
        return;
    }
    case TLSCReqInfoTypeGuessLike: {
        auto composed = modelSCInfoComposed();
        YouLikeHandle::req_URL_YLHRecommed_ModelSCInfo(
            composed ? composed->modelSCInfo() : nullptr,
            [weakScreen](const Ref<TLFSCGuessLikeModel>& model) {
                if (auto screen = weakScreen.lock()) {
                    screen->modelGuessLike = model;
                    screen->reloadData();
                }
            },
            [weakScreen] {
                if (auto screen = weakScreen.lock()) {
                    screen->modelGuessLike = nullptr;
                    screen->reloadData();
                }
            });
        return;
    }
    case TLSCReqInfoTypeRecommend: {
        // The cart reply and this one may come in either order: whichever is second reloads.
        TLNetRequestModel::defaultModel()
            ->url(cartOpsURL("/order/cart/cartRecommend.jsp"))
            ->success([weakScreen](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                auto model = std::make_shared<TLMSCEmptyPromModel>();
                if (sent && sent->responseObject().is_object())
                    model->toSelf(sent->responseObject());
                screen->modelSCEmptyProm = model;
                if (screen->_isNeedReloadProm)
                    screen->reloadData();
            })
            ->failed([weakScreen](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                screen->modelSCEmptyProm = nullptr;
                if (screen->_isNeedReloadProm)
                    screen->reloadData();
            })
            ->request();
        return;
    }
    default:
        // Types 4 and 6 are unassigned; nothing above 10 exists.
        return;
    }
}

void TLFSCHomeVC::handleReqSuccessEvent(TLFSCHomeRequest& request)
{
    cartOpsLater(*this, request, [](TLFSCHomeVC& screen, TLFSCHomeRequest& reply) { screen.applyCartReply(reply); });
}

void TLFSCHomeVC::handleReqSuccessEventOfCollection(TLFSCHomeRequest& request, Completion completion)
{
    if (!cartOpsIsYes(request.idHandleredResult, "isSuccess"))
        return;
    cartOpsLater(*this, request, [completion](TLFSCHomeVC& screen, TLFSCHomeRequest& reply) {
        screen.editSucceeded(reply, completion, "移入收藏成功");
    });
}

void TLFSCHomeVC::handleReqSuccessEventOfDelete(TLFSCHomeRequest& request, Completion completion)
{
    if (cartOpsIsYes(request.idHandleredResult, "isSuccess")) {
        cartOpsLater(*this, request, [completion](TLFSCHomeVC& screen, TLFSCHomeRequest& reply) {
            screen.editSucceeded(reply, completion, "删除成功");
        });
    }
    maimaDataQueryHandle();
}

void TLFSCHomeVC::handleReqFailedEvent(TLFSCHomeRequest& request, Completion completion)
{
    cartOpsLater(*this, request, [completion](TLFSCHomeVC& screen, TLFSCHomeRequest& reply) {
        bool isExpired = cartOpsIsExpired(reply);
        bool isSelect = reply.enumReqInfoType == TLSCReqInfoTypeSelect;
        // An expired session ends a pending checkout without it: the user is logged out now.
        if (isExpired) {
            screen.endCheckoutWait();
        } else {
            screen.changeFailedWhileCheckoutWaits();
        }
        const auto& result = reply.idHandleredResult;
        auto reason = result.is_object() ? result.find("failReason") : result.end();
        bool isRefused = result.is_object() && reason != result.end() && reason->is_string()
            && result.value("isSuccess", Json()) == Json("N");
        if (isRefused && !isExpired) {
            TLBUITools::showToastWithMessage(reason->get<std::string>());
            screen.controlPushLoadFinish();
            if (completion && isSelect)
                completion(false);
            screen.reloadData();
        } else if (reply.enumReqInfoType != TLSCReqInfoTypeQuery) {
            // Told outside the failure callback: the request's own failure, not its last reply, says what went wrong.
            auto failure = reply.failure();
            if (failure.kind == RequestFailure::Kind::None)
                failure = RequestFailure::ofAnswer(result);
            if (!isExpired)
                TLBUITools::showToastWithMessage(failure.message());
            // The saved state goes back before the redraw, so that the screen shows it.
            if (completion && isSelect)
                completion(false);
            if (reply.isSelectedRequest)
                screen.reloadDataWithSelected(true);
            else
                screen.reloadData();
            // A change whose answer was lost may have been made: the cart is read again.
            if (!isExpired)
                failure.readAgainIfLost([&screen, &reply] { screen.readCartAgainAfterLostAnswer(reply); });
        } else {
            screen.controlPushLoadFinish();
            // A first load that got nothing leaves no cart to show: the network's view, whose 重新加载 reads it again.
            if (!isExpired && !screen.modelSCInfoNormal && !screen.modelSCInfoHaiWaiGou) {
                screen.showFirstLoadFailedView(reply.failure());
                return;
            }
            // One of the two carts got nothing while the other holds no goods: the empty cart's picture would say
            // there is nothing in the cart, where the goods may lie in the one that failed.
            if (!isExpired && screen.shownList().empty()) {
                screen.showFirstLoadFailedView(reply.failure());
                return;
            }
            // The goods shown stay. A read without a view (the overseas cart after the ordinary one) had no toast of
            // the request stack's: the person learns that part did not come.
            if (!isExpired && !reply.viewIndicator.lock()) {
                auto failure = reply.failure();
                if (failure.kind == RequestFailure::Kind::None)
                    failure = RequestFailure::ofAnswer(reply.idHandleredResult);
                TLBUITools::showToastWithMessage(failure.message());
            }
        }
        screen.showNoNetWarningView();
    });
}

void TLFSCHomeVC::handleReqFailedEvent(TLFSCHomeRequest& request) { handleReqFailedEvent(request, nullptr); }

void TLFSCHomeVC::readCartAgainAfterLostAnswer(const TLFSCHomeRequest& request)
{
    req_SCQueryInfo_URL_Type(TLSCReqInfoTypeQuery, view(), request.isHaiWaiGouRequest);
}

void TLFSCHomeVC::applyCartReply(TLFSCHomeRequest& request)
{
    addSCModel(request.modelSCInfo, request.isHaiWaiGouRequest);
    cartOpsShowCount(modelSCInfoNormal, modelSCInfoHaiWaiGou);
    if (request.isSelectedRequest)
        reloadDataWithSelected(true);
    else
        reloadData();
    _isNeedReloadProm = true;
    controlPushLoadFinish();
    // A fresh guess-you-like list after every cart reply.
    req_SCQueryInfo_URL_Type(TLSCReqInfoTypeGuessLike, Json(), false);
    maimaDataQueryHandle();
    hiddenNoNetWarningView();
}

// In edit mode the kept rows are shown and the refreshed cart waits for edit mode to end; outside it the refreshed
// cart is applied before the completion runs.
void TLFSCHomeVC::editSucceeded(TLFSCHomeRequest& request, const Completion& completion, const char* toast)
{
    if (_isEditing) {
        aryModelSCInfo = aryCache2CollectionOrDeleteOfGoods;
        if (auto composed = modelSCInfoComposed())
            TLFSCInfoPlugModel::updateMainItemsOfEditingStatusInArray(aryModelSCInfo, *composed);
        reloadData();
        if (_isAllSelected)
            btnEditShopCart(nullptr);
        TLBUITools::showToastWithMessage(std::string(toast));
    } else if (completion) {
        applyCartReply(request);
        completion(false);
    }
    hiddenNoNetWarningView();
}
