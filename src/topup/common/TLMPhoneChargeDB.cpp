/*
 * Runs the requests behind a top-up screen and hands their answers back through callbacks. The
 * main ones form a chain: the full list of denominations, those allowed for a number, the price,
 * the price check and the order. Later steps read what earlier ones left in their request objects:
 * price and check take the number and carrier from the allowed lookup, and the order copies the
 * price check. The list on display is switched between the full and the allowed items. Coupons,
 * adverts and banners stand outside the chain. Callbacks hold this object weakly, so an answer
 * that comes after its end is dropped.
 */
#include "src/topup/common/TLMPhoneChargeDB.h"

#include "src/network/RequestFailure.h"
#include "src/topup/common/TLFMobileADRequest.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/topup/phone/TLFChargeAllowItemRequest.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "src/topup/phone/TLFChargeItemRequest.h"
#include "src/topup/phone/TLFChargePriceRequest.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <utility>

TULO_REGISTER_CLASS(TLMPhoneChargeDB)

namespace {

long long replyCode(const Json& reply) { return JsonField::intValue(reply, "rpco"); }

// These helpers read by key, so they work on any SBModel whatever its class. A null item gives 0
// here and an empty text for the price.
long long itemCid(const Ref<SBModel>& item)
{
    return item ? JsonDescription::longLongValue(item->valueForKey("cid").jsonOr(Json())) : 0;
}
long long itemIsDef(const Ref<SBModel>& item)
{
    return item ? JsonDescription::longLongValue(item->valueForKey("isdef").jsonOr(Json())) : 0;
}
std::string itemPri(const Ref<SBModel>& item)
{
    auto value = item ? item->valueForKey("pri").jsonOr(Json()) : Json();
    // Only a text is accepted as the price; a number or a missing value gives an empty text.
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool isReachable() { return SBReachability::currentNetworkStatus() != 0; }

// The server may send past numbers as text or as JSON numbers, and both become text. Anything else
// becomes "", which the caller leaves out of the history.
std::string historyText(const Json& entry)
{
    if (entry.is_string())
        return entry.get<std::string>();
    if (entry.is_number())
        return JsonDescription::describe(entry);
    return {};
}

}

// Only the owner is set here; the requests are made on first use.
Ref<TLMPhoneChargeDB> TLMPhoneChargeDB::initWithVC(const Ref<SBViewController>& owner)
{
    auto broker = std::make_shared<TLMPhoneChargeDB>();
    broker->vcCharge = owner;
    return broker;
}

// Tells the two top-up screens from other owners. Only these two get toasts for failures and the
// empty-denominations view; for another owner those steps are skipped.
bool TLMPhoneChargeDB::isChargeOwner() const
{
    auto screen = owner();
    return screen && (screen->isKindOfClass("TLFPhoneChargeVC") || screen->isKindOfClass("TLFPhoneFlowChargeVC"));
}

// The request's own toast is turned off because routeFailure chooses and shows the text; otherwise
// a failure could be reported twice. The progress view goes over the parent's view, so that it
// covers the container and not just this tab. It must be applied again whenever a request object
// is replaced.
void TLMPhoneChargeDB::prepare(const Ref<SBRequest>& request)
{
    request->setIsNotShowToastView(true);
    auto screen = owner();
    auto parent = screen ? screen->parentViewController() : nullptr;
    request->setNetHUDShowView(parent ? parent->view() : nullptr);
}

void TLMPhoneChargeDB::ensureRequests()
{
    // The first request stands for all four, which are made together. Code after this call can
    // therefore use the others without a null test, as getPriceWithCid does with reqItemAble even
    // before a lookup. None of them may be reset alone.
    if (!reqAllItem) {
        reqAllItem = std::make_shared<TLFChargeItemRequest>();
        reqItemAble = std::make_shared<TLFChargeAllowItemRequest>();
        reqPrice = std::make_shared<TLFChargePriceRequest>();
        reqCheckPrice = std::make_shared<TLFChargeCheckPriceRequest>();
    }
}

void TLMPhoneChargeDB::routeFailure(long long kind, const Json& reply)
{
    auto screen = owner();
    // The message lookup comes before the owner tests because it also starts the expired-login
    // path for code 401, which must happen for any owner. It then gives an empty text, and the
    // toast is skipped.
    auto message = TLMMCErrorInf::getErrorMessageWithReq(kind, replyCode(reply), screen, screen);
    if (!message.empty() && screen && isChargeOwner())
        screen->showToastWithView(screen->view(), message);
}

void TLMPhoneChargeDB::showNoNetwork(long long type)
{
    auto screen = owner();
    if (!screen)
        return;
    WeakRef<SBViewController> weakScreen = screen;
    auto frame = screen->sbTableView ? screen->sbTableView->bounds() : CGRect {};
    // The retry block is kept by the screen's own view, so it holds the screen weakly. Only types
    // 501 and 601 start the request again; for others the retry does nothing.
    screen->showNoNetOnSelfWithFrame(frame, [weakScreen, type](long) {
        auto strongScreen = weakScreen.lock();
        if (strongScreen && (type == 501 || type == 601))
            strongScreen->performSelector("startRequest", {});
    });
}

// Loads the full list and reports the default price. The result callback runs only for a non-empty
// list: being offline, an empty reply and a failure end in a view on the screen without calling
// it.
void TLMPhoneChargeDB::getAllChargeItemWith(long long type, DefaultPriceResult result)
{
    auto screen = owner();
    if (!isReachable()) {
        if (block)
            block(true);
        showNoNetwork(type);
        if (screen && screen->sbTableView)
            screen->sbTableView->scrollEnabled = false;
        return;
    }
    // Undoes the lock that an earlier offline attempt put on the table.
    if (screen && screen->sbTableView)
        screen->sbTableView->scrollEnabled = true;
    ensureRequests();
    // The field may hold a different object after this call, so the settings below are applied
    // every time and not only at creation.
    requestFreeToSend(reqAllItem, [] { return std::make_shared<TLFChargeItemRequest>(); });
    prepare(reqAllItem);
    reqAllItem->intRt = type;
    if (screen)
        screen->hiddenWarningView();
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqAllItem->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& allItems = static_cast<TLFChargeItemRequest&>(request);
            // Both lists go before the reply is looked at, so an empty reply leaves no old
            // denominations behind. The phone history is replaced only further down, so an empty
            // reply leaves it as it was.
            strongSelf->maryShowItems.clear();
            strongSelf->aryAllItem.clear();
            if (allItems.modAllItem) {
                for (const auto& item : allItems.modAllItem->grps)
                    strongSelf->aryAllItem.push_back(item);
            }
            if (strongSelf->aryAllItem.empty()) {
                strongSelf->showEmptyNoDenominationView();
                return;
            }
            strongSelf->maryShowItems = strongSelf->aryAllItem;
            strongSelf->aryHistoryPhone.clear();
            if (allItems.modAllItem && allItems.modAllItem->ulrph.is_array()) {
                for (const auto& entry : allItems.modAllItem->ulrph) {
                    if (auto text = historyText(entry); !text.empty())
                        strongSelf->aryHistoryPhone.push_back(text);
                }
            }
            std::string defaultPrice;
            for (const auto& item : strongSelf->aryAllItem) {
                // The first item with a non-zero mark wins and later ones are ignored. Without any
                // mark the callback gets an empty price.
                if (itemIsDef(item) != 0) {
                    defaultPrice = itemPri(item);
                    break;
                }
            }
            if (result)
                result(defaultPrice);
        },
        [weakSelf, type](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Code 404 means there is nothing to sell here, not that loading failed. It gets the
            // same view as an empty list and skips the network view and its retry.
            if (replyCode(request.idHandleredResult) == 404) {
                strongSelf->showEmptyNoDenominationView();
                return;
            }
            if (strongSelf->block)
                strongSelf->block(true);
            strongSelf->showNoNetwork(type);
            strongSelf->routeFailure(1, request.idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

void TLMPhoneChargeDB::getAllowChargeItemWithPhone(const std::string& phone, long long type, AllowResult result)
{
    if (!isReachable())
        return;
    // The allowed items take their prices from the full list, so that list must be there first. It
    // is loaded and this function is entered again with the same arguments. The callback runs only
    // once the list has items, so this cannot go round in circles.
    if (aryAllItem.empty()) {
        auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
        getAllChargeItemWith(type, [weakSelf, phone, type, result](const std::string&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->getAllowChargeItemWithPhone(phone, type, result);
        });
        return;
    }
    ensureRequests();
    // The grid's reload in a lookup's answer may end the field's editing, which looks the number up again.
    requestFreeToSend(reqItemAble, [running = reqItemAble] {
        auto fresh = std::make_shared<TLFChargeAllowItemRequest>();
        // The price and the order read the carrier's answer until the new one comes.
        fresh->modelAllowItem = running->modelAllowItem;
        return fresh;
    });
    prepare(reqItemAble);
    // The field shows the number in groups. "138 0000 0000" becomes "13800000000" before it is
    // read as an integer; only spaces are taken out.
    std::string digits;
    for (char c : phone) {
        if (c != ' ')
            digits += c;
    }
    reqItemAble->longlongPn = JsonDescription::longLongValue(Json(digits));
    reqItemAble->intRt = type;
    if (auto screen = owner())
        screen->hiddenWarningView();
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqItemAble->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto model = static_cast<TLFChargeAllowItemRequest&>(request).modelAllowItem;
            strongSelf->maryShowItems.clear();
            strongSelf->aryAllowItem.clear();
            bool hasDefault = false;
            if (model) {
                for (const auto& allowed : model->grps) {
                    if (!allowed)
                        continue;
                    hasDefault = hasDefault || allowed->isdef != 0;
                    // The price is joined by cid: an allowed item with cid 12 takes the price text
                    // of the full list's item 12. Without a match it keeps the price it came with.
                    for (const auto& item : strongSelf->aryAllItem) {
                        if (itemCid(item) == allowed->cid) {
                            allowed->pri = itemPri(item);
                            break;
                        }
                    }
                    strongSelf->aryAllowItem.push_back(allowed);
                    strongSelf->maryShowItems.push_back(allowed);
                }
            }
            // When the server marks no default, the middle item gets the mark: index 2 of five
            // items, index 2 of four, index 0 of one. The emptiness test keeps the index inside
            // the list.
            if (!hasDefault && !strongSelf->maryShowItems.empty())
                strongSelf->maryShowItems[strongSelf->maryShowItems.size() / 2]->setValueForKey("isdef", Value(1LL));
            // Must follow the default mark. The other way round, the mark would be written into
            // the items shared with the full list and would stay there.
            if (strongSelf->maryShowItems.empty())
                strongSelf->maryShowItems = strongSelf->aryAllItem;
            // The table is refreshed once the lists are final and before the callback, so the
            // callback finds the new items on screen.
            if (auto screen = strongSelf->owner())
                screen->updateDefaultTableView();
            if (result)
                result(model ? model->rest + model->ropn : std::string(), true);
        },
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto code = replyCode(request.idHandleredResult);
            // Both codes mean that nothing can be sold to this number. The empty view is the whole
            // answer, and the callback is not called.
            if (code == 404 || code == 40402) {
                strongSelf->showEmptyNoDenominationView();
                return;
            }
            strongSelf->routeFailure(2, request.idHandleredResult);
            // False tells the caller that the lookup itself failed. The displayed list is not
            // touched on this path, so the refresh below shows the items from before.
            if (result)
                result("", false);
            if (auto screen = strongSelf->owner())
                screen->updateDefaultTableView();
        },
        [](TLBaseDataRequest&) {});
}

// Goes back from a number's allowed items to the full list. It changes only the data; the caller
// has to refresh the table.
void TLMPhoneChargeDB::showAllItems()
{
    if (auto screen = owner())
        screen->hiddenWarningView();
    maryShowItems = aryAllItem;
}

void TLMPhoneChargeDB::getPriceWithCid(long long cid, PriceResult result)
{
    ensureRequests();
    requestFreeToSend(reqPrice, [] { return std::make_shared<TLFChargePriceRequest>(); });
    prepare(reqPrice);
    // The number and carrier are those of the latest lookup, not of the text field, so a lookup
    // has to come first. Until one has answered, the carrier is sent as 0.
    reqPrice->longlongPn = reqItemAble->longlongPn;
    reqPrice->intBid = reqItemAble->modelAllowItem ? reqItemAble->modelAllowItem->bid : 0;
    reqPrice->intCid = cid;
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqPrice->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto model = static_cast<TLFChargePriceRequest&>(request).modelPrice;
            auto price = model ? TLMCService::yuanOfFen(model->sp) : std::string();
            // A success without a price model still reports true, with both texts empty, so the
            // caller has to look at the texts too.
            if (result)
                result(model ? model->dtv : std::string(), price, true);
        },
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (result)
                result("", "", false);
            strongSelf->routeFailure(3, request.idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

void TLMPhoneChargeDB::checkPriceWithCid(long long cid, const Json& sid, const Json& sp, CheckPriceResult result)
{
    ensureRequests();
    requestFreeToSend(reqCheckPrice, [running = reqCheckPrice] {
        auto fresh = std::make_shared<TLFChargeCheckPriceRequest>();
        // The order reads the checked price from this field. A replacement therefore starts with
        // the last known result and does not leave a gap until the new reply.
        fresh->modCheckPrice = running->modCheckPrice;
        return fresh;
    });
    prepare(reqCheckPrice);
    reqCheckPrice->longlongPn = reqItemAble->longlongPn;
    reqCheckPrice->intBid = reqItemAble->modelAllowItem ? reqItemAble->modelAllowItem->bid : 0;
    reqCheckPrice->intCid = cid;
    reqCheckPrice->numSid = sid;
    reqCheckPrice->numSp = sp;
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqCheckPrice->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto model = static_cast<TLFChargeCheckPriceRequest&>(request).modCheckPrice;
            bool isNeedCode = false;
            if (model) {
                // One activity with nvc equal to 1 is enough to ask for a code. Null entries are
                // passed over.
                for (const auto& activity : model->act)
                    isNeedCode = isNeedCode || (activity && activity->nvc == 1);
            }
            strongSelf->modelCheckPrice = model;
            if (result)
                result(model, isNeedCode);
        },
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->routeFailure(4, request.idHandleredResult);
            // The null model marks the failure for the caller. modelCheckPrice keeps the result of
            // the last successful check.
            if (result)
                result(nullptr, false);
        },
        [](TLBaseDataRequest&) {});
}

// Puts one hook on a request object, while the callback it runs sits in a member that each call
// fills anew. It must be added once per object; adding it per call would stack up hooks.
void TLMPhoneChargeDB::runWhenEnded(TLBaseDataRequest& request, std::function<void()> TLMPhoneChargeDB::*slot)
{
    request.addBlockRequestEnded([weakSelf = this->weakSelf<TLMPhoneChargeDB>(), slot] {
        // The slot is emptied before the callback runs. It therefore runs at most once for each
        // time it is set, and a callback that starts the next request can fill the slot again
        // without having it wiped afterwards.
        if (auto strongSelf = weakSelf.lock())
            if (auto ended = std::exchange((*strongSelf).*slot, nullptr))
                ended();
    });
}

void TLMPhoneChargeDB::createChargeOrderResult(CreateOrderResult result, std::function<void()> ended)
{
    ensureRequests();
    // Unlike the price requests, this object is created once and reused, so its settings and the
    // ended hook are applied a single time.
    if (!reqCreateOrder) {
        reqCreateOrder = std::make_shared<TLRMCGenOrderRequest>();
        TLMCService::configure(*reqCreateOrder, false);
        prepare(reqCreateOrder);
        runWhenEnded(*reqCreateOrder, &TLMPhoneChargeDB::_orderEnded);
    }
    // Set before the request is sent, so that a request which ends at once still finds it.
    _orderEnded = std::move(ended);
    auto order = reqCreateOrder;
    order->isHasCoupon = false;
    order->isHasVerCode = false;
    // The order repeats the values of the last price check, not what the screen shows now, so
    // checkPriceWithCid must have run for this item. Without a checked price the shop and all
    // amounts are sent as 0.
    order->longlongPhoneNumber = reqCheckPrice->longlongPn;
    order->intBrandID = reqCheckPrice->intBid;
    order->intCategoryID = reqCheckPrice->intCid;
    auto price = reqCheckPrice->modCheckPrice;
    order->intShopID = price ? price->sid : 0;
    order->intSalePrice = price ? price->sp : 0;
    order->aryActivity = price ? price->act : std::vector<Ref<TLMActInf>>();
    order->intActivitiesAMounT = price ? price->aamt : 0;
    order->intPayAMounT = price ? price->osp : 0;
    order->intCouponAMounT = 0;
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    order->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& created = static_cast<TLRMCGenOrderRequest&>(request);
            // A success without the order it promises opens no cashier, as the fill order refuses it.
            if (!created.hasPayableOrder()) {
                // The code can be one without a text of its own, because the request as such
                // succeeded. The general unreadable-reply text then stands in, so the person is
                // not left without a message.
                auto screen = strongSelf->owner();
                auto message = TLMMCErrorInf::getErrorMessageWithReq(14, created.intResPonseCOde, screen, screen);
                if (screen && strongSelf->isChargeOwner())
                    screen->showToastWithView(
                        screen->view(), message.empty() ? RequestFailure::unreadable().message() : message);
                if (result)
                    result(nullptr, std::nullopt, created.longlongResponseTimestamp);
                return;
            }
            if (result)
                result(created.modelGenOrder, std::nullopt, created.longlongResponseTimestamp);
        },
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& created = static_cast<TLRMCGenOrderRequest&>(request);
            auto code = created.intResPonseCOde;
            auto newAmount = TLMCService::positiveFen(created.strFailReason);
            // The server refuses the old price and sends the new amount in fen as the failure
            // text. With code 41203 and "4990", osp becomes 4990, and the next
            // createChargeOrderResult sends 4990 as the amount to pay. The person sees it in yuan.
            if ((code == 412 || code == 41203) && newAmount) {
                auto newPrice = TLMCService::yuanOfFen(*newAmount);
                if (auto model = strongSelf->reqCheckPrice->modCheckPrice)
                    model->osp = *newAmount;
                if (auto screen = strongSelf->owner()) {
                    screen->showAlertWithMessage("亲，您要购买的商品价格有变动 实际应付：￥" + newPrice,
                        strongSelf->weakSelf<TLMPhoneChargeDB>(), std::string("取消"), std::string("继续支付"));
                }
                // The only failure that reaches this callback, with the new price in second place.
                // Other failures show their text and leave the caller with just the ended
                // callback.
                if (result)
                    result(nullptr, newPrice, created.longlongResponseTimestamp);
                return;
            }
            // A price change without a readable amount cannot be paid at a known price: the order is refused.
            strongSelf->routeFailure(14, request.idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

void TLMPhoneChargeDB::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    auto screen = owner();
    // Index 1 is "继续支付", the second title given to the price-change alert; "取消" has index 0 and
    // does nothing. The screen starts the order again itself, so its own steps before an order are
    // repeated.
    if (buttonIndex == 1 && screen && screen->respondsToSelector("req_URL_CreateOrder"))
        screen->performSelector("req_URL_CreateOrder", {});
}

void TLMPhoneChargeDB::getYHQAbleType(long long type, long long brandID, long long categoryID, CouponResult result,
    std::function<void()> ended, CouponFailure failed)
{
    // Type 501 becomes 0, 601 becomes 1 and 701 becomes 2. For any other type no request goes out,
    // so ended is called right here; a caller waiting for it would otherwise wait forever.
    long long kind = type == 701 ? 2 : type == 601 ? 1 : type == 501 ? 0 : -1;
    if (kind < 0) {
        if (ended)
            ended();
        return;
    }
    if (!reqYHQInf) {
        reqYHQInf = std::make_shared<TLRMobileUseCouponList>();
        TLMCService::configure(*reqYHQInf, false);
        prepare(reqYHQInf);
        runWhenEnded(*reqYHQInf, &TLMPhoneChargeDB::_couponEnded);
    }
    _couponEnded = std::move(ended);
    reqYHQInf->emunMCType = kind;
    reqYHQInf->intBrandID = brandID;
    reqYHQInf->intCategoryID = categoryID;
    // One page with one entry is enough, because the question is only whether there is any coupon
    // at all.
    reqYHQInf->intCurpg = 1;
    reqYHQInf->intPageSize = 1;
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqYHQInf->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            auto& list = static_cast<TLRMobileUseCouponList&>(request);
            bool hasCoupon = !list.maryUseCoupon.empty();
            if (weakSelf.lock() && result)
                result(hasCoupon, hasCoupon ? list.intTele : 0);
        },
        [weakSelf, result, failed](TLBaseDataRequest& request, long long) {
            if (!weakSelf.lock())
                return;
            // Just one of the two callbacks hears of a failure. A caller that gave no failure
            // callback gets the same answer as for an empty coupon list.
            if (failed)
                failed(request.failure());
            else if (result)
                result(false, 0);
        },
        [](TLBaseDataRequest&) {});
}

void TLMPhoneChargeDB::getAdInfWithBoxId(long long chargeType, ADResult result)
{
    if (!reqAD)
        reqAD = std::make_shared<TLFMobileADRequest>();
    reqAD->setEnumChargeType(chargeType);
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqAD->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            if (!weakSelf.lock() || !result)
                return;
            auto model = static_cast<TLFMobileADRequest&>(request).modelAD;
            std::string title;
            std::string link;
            bool isCouponEntry = false;
            // Only the first group is looked at, and only if its type is 5; otherwise the callback
            // gets empty texts and false.
            if (model && !model->grps.empty() && model->grps[0] && model->grps[0]->type == 5) {
                const auto& ads = model->grps[0]->ads;
                for (size_t index = 0; index < ads.size(); ++index) {
                    if (!ads[index])
                        continue;
                    // A first advert of a type other than 0 is read as the coupon entry, and the
                    // search goes on for the text advert. Types 3, 0 give true with the second
                    // advert's title; types 0, 3 give false with the first one's; types 3, 2 give
                    // true with an empty title.
                    if (index == 0 && ads[index]->type != 0) {
                        isCouponEntry = true;
                        continue;
                    }
                    if (ads[index]->type == 0) {
                        title = ads[index]->title;
                        link = ads[index]->furl;
                        break;
                    }
                }
            }
            result(title, isCouponEntry, link);
        },
        [weakSelf, result](TLBaseDataRequest&, long long) {
            if (weakSelf.lock() && result)
                result("", false, "");
        },
        [](TLBaseDataRequest&) {});
}

void TLMPhoneChargeDB::getMCCMSAd(long long bannerType, BannerResult result)
{
    if (!reqCMSAd) {
        reqCMSAd = std::make_shared<TLRMobileChargeAdRequest>();
        reqCMSAd->setReqMode(0);
        reqCMSAd->setHttpReqType(0);
        reqCMSAd->setIsNotShowToastView(true);
    }
    // The request object is reused, so a value outside 0 to 2 leaves the type it already has.
    if (bannerType >= 0 && bannerType <= 2)
        reqCMSAd->enumCMSAdType = bannerType;
    auto weakSelf = this->weakSelf<TLMPhoneChargeDB>();
    reqCMSAd->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& request, long long) {
            if (weakSelf.lock() && result)
                result(static_cast<TLRMobileChargeAdRequest&>(request).aryCMSAd);
        },
        [weakSelf, result](TLBaseDataRequest&, long long) {
            // No value means the request failed, which the caller can tell apart from a successful
            // reply with an empty list.
            if (weakSelf.lock() && result)
                result(std::nullopt);
        },
        [](TLBaseDataRequest&) {});
}

void TLMPhoneChargeDB::showEmptyNoDenominationView()
{
    auto screen = owner();
    // Called by selector because the two screens that have this view are reached here only through
    // their common base class.
    if (screen && isChargeOwner())
        screen->performSelector("showEmptyNoDenominationView", {});
}

std::string TLMPhoneChargeDB::conversionIntToStrMoney(const std::string& fen)
{
    // A text that cannot be read as an amount gives an empty text, so a caller joining it into a
    // label needs no extra test.
    return TLMCService::yuanOfFenText(fen).value_or("");
}
