/*
 * Runs the SKU sheet: a header with picture, name and price, a table with picker, quantity and
 * hint, and a join button. A choice in the picker reaches skuChosen, which looks up the SKU, asks
 * the server for its stock and reloads the table; the answer passes through setRegionDict and a
 * later reload. The sheet and its owner share one dictionary, into which updateSkuBackDict writes
 * the choice and count. setSkuBackDict supplies the list that lookups need, so it comes before
 * them.
 */
#include "src/promotions/groupbuy/TLTuanGouSkuSelectView.h"

#include "src/promotions/groupbuy/TLTGGoodsDetailShuLiangCell.h"

#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/product/TLCSkuView.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLTuanGouSkuSelectView)

using GroupBuySupport::valueFor;

// Stops a stock request that is still running. The callbacks hold the view weakly, so they do not
// keep it from being destroyed.
TLTuanGouSkuSelectView::~TLTuanGouSkuSelectView()
{
    if (reqInventoryInquiry)
        reqInventoryInquiry->cancelRequest();
}

void TLTuanGouSkuSelectView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = GroupBuySupport::screenWidth();
    double height = frame.size.height;
    auto red = GroupBuySupport::hexColor("EF3030");
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 88));
    header->setBackgroundColor(UIColor::whiteColor());
    addSubview(header);
    goodsSkuImgV = TLBImageView::getWithFrame(CGRectMake(10, 9, 60, 60));
    goodsSkuImgV->setClipsToBounds(true);
    header->addSubview(goodsSkuImgV);
    goodsNameLabel = TLBLabel::getWithFrame(
        CGRectMake(80, 6, width - 125, 40), "", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    goodsNameLabel->numberOfLines = 0;
    header->addSubview(goodsNameLabel);
    goodsPriceLabel = TLBLabel::getWithFrame(CGRectMake(80, 53, 130, 25), "", red, GroupBuySupport::systemFont(18));
    header->addSubview(goodsPriceLabel);
    goodsStateLabel = TLBLabel::getWithFrame(
        CGRectMake(width - 110, 55, 65, 20), "", red, GroupBuySupport::systemFont(14), NSTextAlignment::Right);
    header->addSubview(goodsStateLabel);
    auto divider = std::make_shared<UIImageView>();
    divider->initWithImage(UIImage::imageNamed("line"));
    divider->setFrame(CGRectMake(0, 87, width, 1));
    header->addSubview(divider);

    // The bar takes the lowest 51 points and the header the top 88; updateTableView fits the table
    // between them. At a height of 400 the table covers 88 to 349, where the bar starts.
    _bottomBar = std::make_shared<UIImageView>();
    _bottomBar->initWithFrame(CGRectMake(0, std::floor(height - 51), width, 51));
    auto image = UIImage::imageNamed("goodsDetail_bottom");
    _bottomBar->setImage(image ? image->stretchableImageWithLeftCapWidth(5, 0) : nullptr);
    // An image view ignores touches by default, which would leave the button inside it dead.
    _bottomBar->userInteractionEnabled = true;
    canTuanButton = TLBButton::getTypeB20WithFrame(CGRectMake(20, 5.5, width - 40, 40), TLBControlAction(), "立即参团");
    canTuanButton->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    canTuanButton->setTitle("已结束", UIControlState::Disabled);
    _bottomBar->addSubview(canTuanButton);
    addSubview(_bottomBar);
}

// Takes over the owner's dictionary by reference, so each write here is seen by the owner.
void TLTuanGouSkuSelectView::setSkuBackDict(const GroupBuySupport::SharedDict& dictionary)
{
    // Compares the pointers, not the contents: handing in the same dictionary again does nothing,
    // even if its values have changed.
    if (!dictionary || dictionary == skuBackDict)
        return;
    skuBackDict = dictionary;
    auto& shared = *skuBackDict;
    auto skuId = valueFor(shared, "skuID");
    if (GroupBuySupport::isNonEmptyText(skuId))
        currentSkuId = skuId.get<std::string>();
    shared["needToShow"] = false;
    auto skus = valueFor(shared, "skuList");
    // The SKU id and the list have to be in place before setRegionDict below, which looks the
    // current SKU up in them.
    goodsSkuListArray = skus.is_array() ? skus : Json::array();
    auto values = valueFor(shared, "currentSkuValue");
    strCurSkuValue = values.is_string() ? std::optional(values.get<std::string>()) : std::nullopt;
    auto stock = valueFor(shared, "regionDict");
    if (stock.is_object())
        setRegionDict(stock);
    // Without the key the present count stays. The text that updateSkuBackDict writes is read back
    // as a number here.
    if (shared.contains("buyCount"))
        buyCount = JsonField::longLongValue(shared, "buyCount");
}

// Copies picture, name, sale state and purchase limit of the current SKU into the view. When no
// entry matches, all of them stay as they were, and calling it repeatedly does no harm.
void TLTuanGouSkuSelectView::lookUpCurrentSku()
{
    for (const auto& entry : goodsSkuListArray) {
        // Ids are compared as text, so an id stored as a number matches too. The loop does not
        // stop at a match; if an id occurs twice, the later entry wins.
        if (JsonField::textOrNumber(entry, "skuID") != currentSkuId || !entry.is_object())
            continue;
        currentSkuItem = entry;
        auto picture = valueFor(entry, "skuThumbImgUrl");
        if (GroupBuySupport::isNonEmptyText(picture))
            goodsSkuImgV->setImageURL(picture.get<std::string>());
        auto name = valueFor(entry, "skuName");
        if (GroupBuySupport::isNonEmptyText(name))
            goodsNameLabel->setText(name.get<std::string>());
        saleState = JsonField::longLongValue(entry, "saleState");
        // An entry without its own limit leaves the present one in force.
        if (entry.contains("everyoneLimitBuyNum"))
            everyoneLimitBuyNum = JsonField::longLongValue(entry, "everyoneLimitBuyNum");
    }
}

// Merges a stock answer into the known one and refreshes the state text, the price and the button.
void TLTuanGouSkuSelectView::setRegionDict(const Json& stock)
{
    if (!regionDict.is_object())
        regionDict = Json::object();
    if (stock.is_object()) {
        // Only the keys in the new answer are replaced. The answer checkFailed makes has no
        // "stockNum", for example, so an earlier number stays.
        for (auto item = stock.begin(); item != stock.end(); ++item)
            regionDict[item.key()] = item.value();
    }
    currentGoodsNo = JsonField::textOrNumber(regionDict, "goodsNo");
    auto state = valueFor(regionDict, "stockStateDesc");
    if (saleState == 2)
        goodsStateLabel->setText("暂不可送");
    else if (GroupBuySupport::isNonEmptyText(state))
        goodsStateLabel->setText(state.get<std::string>());
    // Has to come before the price and the button, which use the currentSkuItem and saleState it
    // refreshes.
    lookUpCurrentSku();
    auto price = valueFor(currentSkuItem, "skuGrouponPriceDesc");
    if (GroupBuySupport::isNonEmptyText(price))
        goodsPriceLabel->setText(price.get<std::string>());
    // Joining needs both: stock for the region and sale state 1. Any other sale state disables the
    // button even with stock.
    bool isEnabled = valueFor(regionDict, "stockState") == "Y" && saleState == 1;
    canTuanButton->setEnabled(isEnabled);
    if (!isEnabled)
        canTuanButton->setTitle(GroupBuySupport::joinDisabledTitle(saleState), UIControlState::Disabled);
}

void TLTuanGouSkuSelectView::updateTableView()
{
    // The table is made on the first call and only reloaded later, so its place is fixed by the
    // bounds at that moment.
    if (!tView) {
        double height = std::floor(bounds().size.height - 88 - 51);
        tView = std::make_shared<UITableView>();
        tView->initWithFrame(CGRectMake(0, 88, bounds().size.width, height), UITableViewStyle::Plain);
        tView->setBackgroundColor(UIColor::whiteColor());
        tView->separatorStyle = UITableViewCellSeparatorStyle::None;
        auto footer = std::make_shared<UIView>();
        footer->initWithFrame(CGRectZero);
        tView->setTableFooterView(footer);
        tView->setSectionHeaderHeight(0);
        tView->setSectionFooterHeight(0);
        tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLTuanGouSkuSelectView>()));
        tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLTuanGouSkuSelectView>()));
        addSubview(tView);
        // The table was added after the bar and would lie above it.
        bringSubviewToFront(_bottomBar);
    } else {
        tView->reloadData();
    }
    lookUpCurrentSku();
}

long TLTuanGouSkuSelectView::tableViewNumberOfRowsInSection(UITableView&, long) { return 3; }

std::optional<CGFloat> TLTuanGouSkuSelectView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    switch (path.row()) {
    case 0:
        // Without a dictionary there is nothing to pick from, so the row takes no space; the cell
        // for it then stays empty as well.
        if (!skuBackDict)
            return 0.0;
        if (!skuView) {
            // Handing the new picker its dictionary yields 0; asking again gives the height of its rows, so the
            // first pass already lays the picker out.
            skuView = std::make_shared<TLCSkuView>();
            // This picker has no superview and serves only for measuring. The cell for row 0 sees
            // that it is not in place and puts a new one there with the height found here.
            skuView->initWithFrame(CGRectZero);
            skuView->getTableHeightWithSkuDic(*skuBackDict);
        }
        {
            cftSkuViewHeight = skuView->getTableHeightWithSkuDic();
        }
        return cftSkuViewHeight;
    case 1:
        return 53.0;
    case 2:
        return 90.0;
    default:
        return 0.0;
    }
}

void TLTuanGouSkuSelectView::addHairline(UIView& contentView, double y)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, y, GroupBuySupport::screenWidth(), 0.3));
    line->setBackgroundColor(UIColor::colorWithWhite(0.5, 0.5));
    contentView.addSubview(line);
}

Ref<UITableViewCell> TLTuanGouSkuSelectView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    switch (path.row()) {
    case 0: {
        auto cell = table.dequeueReusableCellWithIdentifier("skuPickerCell");
        if (!cell)
            cell = GroupBuySupport::plainCell("skuPickerCell");
        // True once the picker sits in this very cell. Without the test each reload would throw
        // the picker away and build another.
        bool holdsPicker = skuView && skuView->superview() == cell->contentView();
        if (!holdsPicker && skuBackDict) {
            for (const auto& subview : std::vector<Ref<UIView>>(cell->contentView()->subviews()))
                subview->removeFromSuperview();
            skuView = std::make_shared<TLCSkuView>();
            skuView->initWithFrame(CGRectMake(0, 0, bounds().size.width, cftSkuViewHeight));
            skuView->setSkuBackDict(*skuBackDict);
            // The view owns the picker and the picker owns the block, so a strong reference here
            // would keep both alive for good.
            WeakRef<TLTuanGouSkuSelectView> weakSelf = self<TLTuanGouSkuSelectView>();
            skuView->setBlockButtonClick([weakSelf](const std::optional<std::string>& skuId, const std::string& values,
                                             const std::string& missing, double height) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->skuChosen(skuId, values, missing, height);
            });
            cell->contentView()->addSubview(skuView);
        }
        return cell;
    }
    case 1: {
        auto cell = std::dynamic_pointer_cast<TLTGGoodsDetailShuLiangCell>(
            table.dequeueReusableCellWithIdentifier("goodsShuLiangIdentifier"));
        if (!cell) {
            cell = std::make_shared<TLTGGoodsDetailShuLiangCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "goodsShuLiangIdentifier");
            cell->setBackgroundColor(UIColor::clearColor());
        }
        // A reused cell already has its line. The tag goes on the last subview because addHairline
        // has just appended it.
        if (!cell->contentView()->viewWithTag(hairlineTag)) {
            addHairline(*cell->contentView(), 1);
            cell->contentView()->subviews().back()->tag = hairlineTag;
        }
        // Until a stock number is known, one piece is assumed, so the quantity cannot be raised.
        long long stock = regionDict.is_object() && regionDict.contains("stockNum")
            ? JsonField::longLongValue(regionDict, "stockNum")
            : 1;
        // The smaller of stock and limit counts: stock 8 and limit 3 give 3.
        long long maximum = stock < everyoneLimitBuyNum ? stock : everyoneLimitBuyNum;
        // A stock or limit below one turns buying off rather than becoming the quantity.
        auto allowed = GroupBuySupport::quantityWithin(buyCount, maximum);
        // A corrected count is also written to the shared dictionary; otherwise the owner would go
        // on with a quantity that the row no longer shows.
        if (buyCount != allowed.value_or(1)) {
            buyCount = allowed.value_or(1);
            updateSkuBackDict();
        }
        // Stock 0 with limit 3 ends here: the count becomes 1, the stepper gets a maximum of 0,
        // which fixes it at 1, and the button is off with the title for sale state 2.
        if (!allowed) {
            canTuanButton->setEnabled(false);
            canTuanButton->setTitle(GroupBuySupport::joinDisabledTitle(2), UIControlState::Disabled);
        }
        Json quantity
            = { { "buyCount", std::to_string(buyCount) }, { "goodsMaxCount", std::to_string(std::max(maximum, 0LL)) } };
        GroupBuySupport::setIfPresent(quantity, "stockNumDesc", valueFor(regionDict, "stockNumDesc"));
        cell->setShuLiangMDict(quantity);
        WeakRef<TLTuanGouSkuSelectView> weakSelf = self<TLTuanGouSkuSelectView>();
        // Set on each pass, since the cell may be a reused one. The stepper has already updated
        // its own display, so only the stored count and the shared dictionary follow, without a
        // reload.
        cell->setGoodsNumCountChange([weakSelf](long long count) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->buyCount = count;
                strongSelf->updateSkuBackDict();
            }
        });
        return cell;
    }
    default: {
        // The hint never changes, so a reused cell is returned as it is, with lines and label
        // already inside.
        auto cell = table.dequeueReusableCellWithIdentifier("skuHintCell");
        if (cell)
            return cell;
        cell = GroupBuySupport::plainCell("skuHintCell");
        addHairline(*cell->contentView(), 1);
        addHairline(*cell->contentView(), 90);
        auto hint = TLBLabel::getWithFrame(CGRectMake(14, 10, GroupBuySupport::screenWidth() - 28, 40),
            "提示：选择不同规则参数，请留意商品价格及信息的变化", GroupBuySupport::hexColor("FE6C00"),
            GroupBuySupport::systemFont(13));
        hint->setBackgroundColor(UIColor::clearColor());
        hint->numberOfLines = 0;
        cell->contentView()->addSubview(hint);
        return cell;
    }
    }
}

// Called by the picker after a press. An id that is absent or empty means the choice is not
// complete yet.
void TLTuanGouSkuSelectView::skuChosen(
    const std::optional<std::string>& skuId, const std::string& values, const std::string& missing, double height)
{
    auto protectedSelf = self<TLTuanGouSkuSelectView>();
    // The picker's height can change with the choice. Row 0 and the picker's frame have to agree,
    // so both are updated before the table is reloaded.
    cftSkuViewHeight = height;
    if (skuView) {
        auto frame = skuView->frame();
        frame.size.height = height;
        skuView->setFrame(frame);
    }
    if (!skuBackDict)
        return;
    auto& shared = *skuBackDict;
    // Written for both outcomes, so the owner can see which values are missing, and an incomplete
    // choice clears "skuID".
    shared["needValue"] = missing;
    shared["skuID"] = skuId.value_or("");
    if (skuId && !skuId->empty()) {
        currentSkuId = *skuId;
        strCurSkuValue = values;
        // Has to precede the stock request, which reads the cities served from the current item.
        lookUpCurrentSku();
        shared["needToShow"] = false;
        post_inventoryInquiry_URL();
        updateTableView();
        return;
    }
    // currentSkuId is left alone, so header and stock still belong to the last complete choice.
    shared["needToShow"] = true;
    if (blockIncompleteChoice)
        blockIncompleteChoice(values);
    updateTableView();
}

// Asks for the stock of the current SKU in the saved area, or goes straight to checkFailed when
// the question cannot be put.
void TLTuanGouSkuSelectView::post_inventoryInquiry_URL()
{
    std::string province;
    std::string city;
    std::string district;
    std::string town;
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    // With no saved area the codes stay empty, and the test further down ends in checkFailed.
    if (area.is_object() && !area.empty()) {
        province = JsonField::textOrNumber(valueFor(area, "provinceDict"), "divisionCode");
        city = JsonField::textOrNumber(valueFor(area, "cityDict"), "divisionCode");
        district = JsonField::textOrNumber(valueFor(area, "districtDict"), "divisionCode");
        town = JsonField::textOrNumber(valueFor(area, "townDict"), "divisionCode");
    }
    bool isServed = true;
    auto cities = valueFor(currentSkuItem, "divisionCode");
    // A non-empty list restricts the SKU to the cities in it; with no list or an empty one it is
    // served everywhere. With "1001" and "1002" in the list, city "1002" passes and "1003" fails
    // without a request.
    if (cities.is_array() && !cities.empty()) {
        isServed = false;
        for (const auto& code : cities)
            isServed = isServed || (!city.empty() && code.is_string() && code.get<std::string>() == city);
    }
    if (currentSkuId.empty() || province.empty() || city.empty() || district.empty() || !isServed) {
        checkFailed();
        return;
    }
    // Quick changes of choice would otherwise leave several requests running, and the answer for
    // an older SKU could arrive last.
    if (reqInventoryInquiry)
        reqInventoryInquiry->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqInventoryInquiry = request;
    // The progress view covers the whole window, or just this view while it is not in one.
    request->setNetHUDShowView(window() ? std::static_pointer_cast<UIView>(window()) : self<UIView>());
    request->setReqUrl(JumpSupport::mobileAPIBase() + stockPath);
    Json parameters = { { "provinceId", province }, { "cityId", city }, { "districtId", district },
        { "goodsList",
            Json::array({ { { "grouponActivityId", grouponActivityId }, { "goodsNo", currentGoodsNo },
                { "skuID", currentSkuId }, { "itemFlag", "Y" } } }) } };
    // The town is the one optional level: its absence does not stop the request, the key is just
    // left out.
    if (!town.empty())
        parameters["townId"] = town;
    request->setReqParams(parameters);
    WeakRef<TLTuanGouSkuSelectView> weakSelf = self<TLTuanGouSkuSelectView>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& reply = done.idHandleredResult;
            strongSelf->allRegionDict = reply;
            // A reply without success is kept in allRegionDict, but the stock shown and the shared
            // dictionary stay as they are.
            if (valueFor(reply, "isSuccess") != "Y")
                return;
            auto stocks = valueFor(reply, "stockList");
            // Only the first entry is looked at, since one SKU was asked for. Its id has to match
            // the current choice, which may have changed since the request was sent.
            if (stocks.is_array() && !stocks.empty() && stocks[0].is_object()
                && JsonField::textOrNumber(stocks[0], "skuID") == strongSelf->currentSkuId) {
                strongSelf->setRegionDict(stocks[0]);
                if (strongSelf->skuBackDict)
                    (*strongSelf->skuBackDict)["StockResutType"] = "0";
            }
            strongSelf->updateSkuBackDict();
            strongSelf->refreshLater();
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->checkFailed();
        },
        [](TLBaseDataRequest&) {});
}

// Stands in for a server answer when there is none: it builds a stock of state "N" and sends it
// through setRegionDict, so the button goes off in the usual way.
void TLTuanGouSkuSelectView::checkFailed()
{
    // "1" marks a failed check, as "0" marks a successful one in the reply handler.
    if (skuBackDict)
        (*skuBackDict)["StockResutType"] = "1";
    auto promotions = valueFor(currentSkuItem, "promList");
    Json failure = { { "stockStateDesc", "暂不可送" },
        { "skuPriceDesc", JsonField::textOrNumber(currentSkuItem, "skuPriceDesc") },
        { "promList", promotions.is_array() ? promotions : Json::array() }, { "stockState", "N" } };
    // allRegionDict is replaced as a whole below and passed to the owner, so the goods number is
    // carried over.
    if (!currentGoodsNo.empty())
        failure["goodsNo"] = currentGoodsNo;
    setRegionDict(failure);
    allRegionDict = failure;
    // Reset before updateSkuBackDict, so that the owner receives 1 and not the count of an earlier
    // choice.
    buyCount = 1;
    updateSkuBackDict();
    refreshLater();
}

// Puts the reload off to a later turn of the main queue. checkFailed can run inside skuChosen,
// which still has its own table update to do. The view may be gone by then, hence the weak
// reference.
void TLTuanGouSkuSelectView::refreshLater()
{
    WeakRef<TLTuanGouSkuSelectView> weakSelf = self<TLTuanGouSkuSelectView>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateTableView();
    });
}

// Publishes the state to the owner. It has to follow any change of count, SKU or stock that the
// owner should see.
void TLTuanGouSkuSelectView::updateSkuBackDict()
{
    if (!skuBackDict)
        return;
    auto& shared = *skuBackDict;
    if (!currentSkuId.empty())
        shared["currentSkuId"] = currentSkuId;
    // Null until a reply or a failure has come in, so until then the stock the owner supplied is
    // not overwritten.
    if (!allRegionDict.is_null())
        shared["regionDict"] = allRegionDict;
    // The count is stored as text, and a missing value text as an empty string.
    shared["buyCount"] = std::to_string(buyCount);
    shared["currentSkuValue"] = strCurSkuValue.value_or("");
}
