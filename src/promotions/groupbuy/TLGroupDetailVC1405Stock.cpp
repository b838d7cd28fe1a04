// The group-buy goods screen's delivery area and its stock check.

#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/MBProgressHUD.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

using GroupBuySupport::valueFor;

// Settles on a delivery area, asks the server whether the goods can be sent there, and merges the
// answer into the dictionaries the list draws from. The area comes from the saved "areaInfo" or,
// failing that, from a location lookup, and a choice in the address picker replaces it. These
// paths meet in post_inventoryInquiry_URL, which sends a request or fills in a cannot-deliver
// result locally. currentAddress drives the request while addressDict.address is what the list
// shows, so both are set to the same object. A saved area starts no stock check here, whereas a
// located one does.
void TLGroupDetailVC1405::buildAddress4level()
{
    currentAddress = std::make_shared<TLAddressModel>();
    auto preferred = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    if (preferred.is_object() && !preferred.empty()) {
        const char* levels[] = { "provinceDict", "cityDict", "districtDict", "townDict" };
        for (int level = 1; level <= 4; ++level) {
            auto division = valueFor(preferred, levels[level - 1]);
            currentAddress->setLevel(level, JsonField::textOrNumber(division, "divisionCode"),
                JsonField::textOrNumber(division, "divisionName"));
        }
        addressDict.address = currentAddress;
        return;
    }
    post_gpsArea_URL();
}

void TLGroupDetailVC1405::post_gpsArea_URL()
{
    // The located area is looked up in the background so that the main thread never waits for it; the stock check
    // that follows a detail reply goes out once the answer is in.
    currentAddress->currentLevel = 3;
    auto lookup = std::make_shared<TLLocationManager>();
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    // The callback holds the lookup object so that it outlives this method, but holds the screen
    // weakly, as the user may have left before the answer arrives.
    lookup->getAddressWithGps(Json(), false, [weakSelf, lookup](const Ref<TLAddressModel>& area) {
        auto strongSelf = weakSelf.lock();
        // Without a located area the address stays as it is and no stock check starts from here.
        if (!strongSelf || !area)
            return;
        strongSelf->currentAddress = area;
        strongSelf->currentAddress->currentLevel = 3;
        strongSelf->addressDict.address = area;
        strongSelf->post_inventoryInquiry_URL();
    });
}

// An absent or empty city list means no restriction, so stock is asked for. Otherwise the chosen
// city's code must be in the list as text: with ["A", "B"], city "B" asks the server and city "C"
// does not.
bool TLGroupDetailVC1405::needInventoryInquiry() const
{
    auto cities = valueFor(*currentSkuDict, "divisionCode");
    if (!cities.is_array() || cities.empty())
        return true;
    auto city = currentAddress ? currentAddress->addressLevelCode2.value_or("") : std::string();
    for (const auto& code : cities) {
        if (code.is_string() && code.get<std::string>() == city)
            return true;
    }
    return false;
}

void TLGroupDetailVC1405::post_inventoryInquiry_URL()
{
    // Province, city and district codes are all required; the town is optional and is not checked.
    bool hasArea = currentAddress && !currentAddress->addressLevelCode1.value_or("").empty()
        && !currentAddress->addressLevelCode2.value_or("").empty()
        && !currentAddress->addressLevelCode3.value_or("").empty();
    if (hasArea && needInventoryInquiry()) {
        // The previous area's result is dropped before asking, so it cannot pass for the new one
        // while the request runs.
        regionDict = Json();
        req_InventoryInquiry_URL();
        return;
    }
    // The failure data must be written before initTable, which draws from it. No reply will come
    // on this path, so the progress display is removed here as well.
    builDataForInventoryInquiryFail();
    MBProgressHUD::hideAllHUDsForView(view(), true);
    initTable();
    updataBuyingBtnState();
}

// Reads currentAddress without a null check, so call it only after the area check in
// post_inventoryInquiry_URL has passed.
Json TLGroupDetailVC1405::zuHeInventoryParams() const
{
    const auto& sku = *currentSkuDict;
    Json parameters = { { "provinceId", currentAddress->addressLevelCode1.value_or("") },
        { "cityId", currentAddress->addressLevelCode2.value_or("") },
        { "districtId", currentAddress->addressLevelCode3.value_or("") }, { "inventoryFlag", "Y" },
        { "supportFlag", "Y" }, { "priceFlag", "N" }, { "favoriteFlag", "N" }, { "serviceFlag", "N" },
        { "warrantyFlag", "N" }, { "activitiesFlag", "N" }, { "promFlag", "N" },
        { "goodsList",
            Json::array({ { { "activityId", salePromoItemId.value_or("") },
                { "goodsNo", JsonField::textOrNumber(sku, "goodsNo") },
                { "skuID", JsonField::textOrNumber(sku, "skuID") }, { "itemFlag", 3 } } }) } };
    auto town = currentAddress->addressLevelCode4.value_or("");
    // The town is sent only when known, so the server never gets an empty townId.
    if (!town.empty())
        parameters["townId"] = town;
    return parameters;
}

void TLGroupDetailVC1405::req_InventoryInquiry_URL()
{
    // A second area chosen quickly cancels the first request, so an answer for the old area does
    // not overwrite the new one.
    if (reqKuCunQuery)
        reqKuCunQuery->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqKuCunQuery = request;
    request->setNetHUDShowView(view());
    request->setReqParams(zuHeInventoryParams());
    request->setReqUrl(JumpSupport::mobileAPIBase() + stockPath);
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    auto analyse = [weakSelf](TLBaseDataRequest& done, long long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->dataAnalysis_inventoryInquiry_With(done.idHandleredResult);
    };
    // One handler serves the first two callbacks: a reply without isSuccess "Y" ends as unmatched
    // there, which still fills the failure data and refreshes the screen.
    request->reqSuccess(analyse, analyse, [](TLBaseDataRequest&) {});
}

// Looks for the selected goods in the stock list and copies that entry's values into the row
// dictionaries. A failed reply, a missing list or a list without this skuID all end in the same
// failure data.
void TLGroupDetailVC1405::dataAnalysis_inventoryInquiry_With(const Json& reply)
{
    bool isMatched = false;
    auto stocks = valueFor(reply, "stockList");
    if (valueFor(reply, "isSuccess") == "Y" && stocks.is_array()) {
        auto skuId = JsonField::textOrNumber(*currentSkuDict, "skuID");
        for (const auto& entry : stocks) {
            if (!entry.is_object() || JsonField::textOrNumber(entry, "skuID") != skuId)
                continue;
            isMatched = true;
            regionDict = entry;
            auto services = valueFor(entry, "supportService");
            // An empty service list leaves the services from the goods detail in place.
            if (services.is_array() && !services.empty())
                fuWuDict["supportService"] = services;
            fuWuDict["freightLH"] = JsonField::textOrNumber(entry, "freightLH");
            GroupBuySupport::setIfPresent(addressDict.texts, "stockState", valueFor(entry, "stockState"));
            // In sale state 2 the text is fixed to not deliverable, whatever description the
            // server sent.
            if (JsonField::longLongValue(*currentSkuDict, "saleState") == 2)
                addressDict.texts["stockStateDesc"] = "暂不可送";
            else
                GroupBuySupport::setIfPresent(addressDict.texts, "stockStateDesc", valueFor(entry, "stockStateDesc"));
            GroupBuySupport::setIfPresent(addressDict.texts, "isPreSell", valueFor(entry, "isPreSell"));
            GroupBuySupport::setIfPresent(addressDict.texts, "expDeliveryTime", valueFor(entry, "expDeliveryTime"));
            auto promotions = valueFor(entry, "promList");
            promList = promotions.is_array() ? promotions : Json::array();
            GroupBuySupport::setIfPresent(shuXingDict, "stockNum", valueFor(entry, "stockNum"));
            GroupBuySupport::setIfPresent(shuXingDict, "stockNumDesc", valueFor(entry, "stockNumDesc"));
            // The first entry with the right skuID wins; later duplicates are ignored.
            break;
        }
    }
    if (!isMatched)
        builDataForInventoryInquiryFail();
    updateKeFuGoodsData(tlPinGoodsDetailData());
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    // View work is passed to the main queue, after the dictionaries above are complete.
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->refreshAfterStock();
    });
}

// initTable goes first because its first run also sets up the bottom bar; the button state and the
// pictures are updated after it.
void TLGroupDetailVC1405::refreshAfterStock()
{
    MBProgressHUD::hideAllHUDsForView(view(), true);
    initTable();
    updataBuyingBtnState();
    updateTopScrollView();
}

void TLGroupDetailVC1405::builDataForInventoryInquiryFail()
{
    Json failure = { { "stockStateDesc", "暂不可送" },
        { "skuPriceDesc", JsonField::textOrNumber(*currentSkuDict, "skuPriceDesc") }, { "promList", promList } };
    GroupBuySupport::setIfPresent(failure, "goodsNo", valueFor(*currentSkuDict, "goodsNo"));
    regionDict = failure;
    addressDict.texts["stockStateDesc"] = "暂不可送";
    addressDict.texts["stockState"] = "N";
}

// Closes a picker that is still open before making a new one, so two never overlap. An empty
// address is created if none exists, as the picker is given one to start from.
void TLGroupDetailVC1405::showAddressPicker()
{
    if (address4levelView)
        address4levelView->dismiss();
    address4levelView = nullptr;
    if (!currentAddress)
        currentAddress = std::make_shared<TLAddressModel>();
    currentAddress->currentLevel = 3;
    address4levelView = std::make_shared<TLAddress4levelView>();
    address4levelView->init();
    address4levelView->setAddressRequestType(1);
    address4levelView->setConfirmDelegate(
        std::static_pointer_cast<TLAddress4levelViewCompleteDelegate>(self<TLGroupDetailVC1405>()));
    address4levelView->showAddressViewWith(currentAddress);
}

void TLGroupDetailVC1405::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address)
{
    // Keeps the screen alive to the end of the method, even if an observer of the notification
    // below lets go of it.
    auto protectedSelf = self<TLGroupDetailVC1405>();
    // A null address keeps the current area, which is still saved and checked again.
    if (address) {
        currentAddress = address;
        addressDict.address = address;
    }
    if (currentAddress)
        TLLocationManager::addressSaveWithModel(*currentAddress, true);
    NSNotificationCenter::defaultCenter().postNotificationName("goodsDetailAddressChange");
    post_inventoryInquiry_URL();
    // The new area shows at once, without waiting for the stock reply, which reloads the table
    // again.
    if (tableView)
        tableView->reloadData();
}

// Only records that the area changed elsewhere; nothing is requested or redrawn at this point.
void TLGroupDetailVC1405::addressOfChangeFromNotification_UPdata() { isReceivedNoticeOfUpdataAddress = true; }
