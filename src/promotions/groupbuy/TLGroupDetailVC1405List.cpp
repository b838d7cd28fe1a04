// The group-buy goods screen's list: its sections, rows and heights, row taps and the pictures.

#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/promotions/groupbuy/TLGoodsTimeCell.h"
#include "src/promotions/groupbuy/TLGroupGoodsDetailCell.h"
#include "src/promotions/groupbuy/TLGroupSubDetailVC.h"
#include "src/promotions/groupbuy/TLPageControlGoodDetailView0.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailDianPuCell.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailPingJiaCell.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailZiXunCell.h"
#include "src/promotions/groupbuy/TLTuanGouDetailFuWuCell.h"
#include "src/promotions/groupbuy/TLTuanGouDetailShuXingCell.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLPuTongGoodXinXiVC.h"
#include "src/product/TLShangPinPingJiaVC.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using GroupBuySupport::valueFor;

namespace {

// Builds and drives a five-section table from dictionaries the screen already holds, such as
// goodsInfoDict, fuWuDict, addressDict, shuXingDict and pingJiaDict, plus the selected goods in
// currentSkuDict. Row heights are worked out from the same dictionaries that the cells are filled
// from, so the data must be in place before initTable or a reload. Heights, cells and taps pick
// their row by the number section * 10 + row, which ties those three switches together. The
// picture pager sits apart from cell reuse: it is rebuilt from sourceImgUrlSet, and the
// full-screen photo browser reads the same list.
constexpr long long limitLabelTag = 10;

// Takes a reusable cell or builds one with the shared look. The font, text colour and selection
// style are set just once, on creation, so code that changes them later on a cell must undo the
// change itself. An identifier has to stay with one Cell class: if the queue returned another
// class, the cast would give null and a new cell would be built instead.
template <class Cell> Ref<Cell> groupRowCell(UITableView& table, const std::string& identifier, bool isPlain)
{
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (cell)
        return cell;
    cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setAccessoryType(UITableViewCellAccessoryType::None);
    if (isPlain) {
        cell->textLabel()->setFont(UIFont::fontWithName("Arial", 15));
        cell->textLabel()->setTextColor(GroupBuySupport::hexColor("333333"));
    }
    return cell;
}

// Transparent spacer of full screen width, so the table's grey background shows through as the gap
// between sections.
Ref<UIView> clearView(double height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), height));
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

}

// Can be called after each stock answer: the first call builds the views, and later calls just
// reload the rows, so the table is never added twice.
void TLGroupDetailVC1405::initTable()
{
    if (tableView) {
        tableView->reloadData();
        return;
    }
    // Has to run before the end of this method, where bottomView is added to the screen.
    initBottomView();
    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    tableView = std::make_shared<UITableView>();
    // The table starts 64 points down and is shortened by the same amount, so it ends at the
    // screen's bottom edge: a 667-point screen gives a 603-point table.
    tableView->initWithFrame(CGRectMake(0, 64, width, height - 64), UITableViewStyle::Plain);
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->showsVerticalScrollIndicator = false;
    tableView->setBackgroundColor(GroupBuySupport::hexColor("F2F2F2"));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLGroupDetailVC1405>()));
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLGroupDetailVC1405>()));
    view()->addSubview(tableView);
    // Added after the table so that the bar lies over it; the 61-point footer of the last section
    // lets the final rows scroll clear of the bar's area.
    view()->addSubview(bottomView);
}

// Either sign is enough: the flag "Y", or a shop object with something in it. An empty object or a
// null does not count, and then section 4 has no rows.
bool TLGroupDetailVC1405::isShopGoods() const
{
    auto shop = valueFor(dataDict, "bbcShopInfo");
    return JsonField::textOrNumber(dataDict, "isBbc") == "Y" || (shop.is_object() && !shop.empty());
}

std::optional<long> TLGroupDetailVC1405::numberOfSectionsInTableView(UITableView&) { return 5; }

// A row added here also needs its number in the height, cell and tap switches. Those numbers stay
// unique only while a section has fewer than ten rows.
long TLGroupDetailVC1405::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    switch (section) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return isShopGoods() ? 1 : 0;
    default:
        return 0;
    }
}

// Starts from a fixed height and takes off the parts that are not shown. A name measuring under 33
// points gives 122, a taller one 140; a missing ad line removes 18 and a missing regular price 25.
// A tall name with no ad and a regular price gives 140 - 18 = 122, and a short name with neither
// gives 79.
double TLGroupDetailVC1405::goodsInfoHeight() const
{
    double nameHeight = GroupBuySupport::textHeight(JsonField::textOrNumber(goodsInfoDict, "skuName"), 14, 280);
    double height = nameHeight < 33 ? 122 : 140;
    if (JsonField::textOrNumber(goodsInfoDict, "ad").empty())
        height -= 18;
    if (TLGroupGoodsDetailCell::isRegularPriceAbsent(JsonField::textOrNumber(goodsInfoDict, "skuOriginalPriceDesc")))
        height -= 25;
    return height;
}

// Height of the freight text plus 20 points of padding, with 26 more when there is a service to
// show.
double TLGroupDetailVC1405::serviceHeight() const
{
    auto freight = valueFor(fuWuDict, "freightLH");
    // With no freight text, a single character is measured in its place, so the row keeps the
    // height of one line instead of shrinking to its padding.
    auto shown = GroupBuySupport::isNonEmptyText(freight) ? freight.get<std::string>() : std::string("由");
    double height = std::floor(GroupBuySupport::textHeight(shown, 14, GroupBuySupport::screenWidth() - 85, true) + 20);
    auto services = valueFor(fuWuDict, "supportService");
    if (services.is_array() && !services.empty()) {
        for (const auto& service : services) {
            auto type = JsonField::longLongValue(service, "serviceType");
            // Only types 0 to 2 make room for the extra strip. The first match returns at once, so
            // three such services still add 26 points, not 78.
            if (type >= 0 && type <= 2)
                return height + 26;
        }
    }
    return height;
}

// Measures the area and the stock sentence separately, since they wrap at different widths, then
// adds 30 points around them. Without an address the area is measured as empty text.
double TLGroupDetailVC1405::deliveryHeight() const
{
    double width = GroupBuySupport::screenWidth();
    std::string area;
    if (auto address = addressDict.address) {
        auto city = address->addressLevelName2.value_or("");
        // A municipality's city level is left out, so the path has two parts (province＞district)
        // where other places have three (province＞city＞district). Measuring the longer form could
        // reserve a line too many.
        area = TLTGGoodsDetailSongZhiCell::isMunicipality(city)
            ? address->addressLevelName1.value_or("") + "＞" + address->addressLevelName3.value_or("")
            : address->addressLevelName1.value_or("") + "＞" + city + "＞" + address->addressLevelName3.value_or("");
    }
    double areaHeight = GroupBuySupport::textHeight(area, 14, width - 120);
    auto stock = "此区域 " + JsonField::textOrNumber(addressDict.texts, "stockStateDesc") + " "
        + JsonField::textOrNumber(addressDict.texts, "expDeliveryTime");
    double stockHeight = GroupBuySupport::textHeight(stock, 14, 200);
    return std::floor(areaHeight + stockHeight + 30);
}

// Fixed at 54 points when only the count is shown; specCell centres its limit label by the same
// 54, so the two must change together. Otherwise the height follows the wrapped attribute text
// plus 40.
double TLGroupDetailVC1405::specHeight() const
{
    if (valueFor(shuXingDict, "onlyShowCount") == "Y")
        return 54;
    auto shown = JsonField::textOrNumber(shuXingDict, "currentSkuAttributes");
    if (shuXingDict.contains("buyCount")) {
        // A stored count below 1 is measured as 1, so attributes "红色" with a count of 0 are
        // measured as "红色 1个".
        auto count = std::to_string(std::max(JsonField::count(shuXingDict, "buyCount"), 1LL));
        shown = Text::trimWhitespaceAndNewlines(shown) + " " + count + "个";
    }
    return std::floor(GroupBuySupport::textHeight(shown, 14, GroupBuySupport::screenWidth() - 120) + 40);
}

// The tall row needs a positive review count sent as text and a newest review with a user name. If
// either is missing, the row falls back to 45 points.
double TLGroupDetailVC1405::reviewHeight() const
{
    auto count = valueFor(pingJiaDict, "appraiseNum");
    auto newest = valueFor(pingJiaDict, "newestGoodAppraise");
    bool hasReview = GroupBuySupport::isNonEmptyText(count) && JsonDescription::longLongValue(count) > 0
        && newest.is_object() && GroupBuySupport::isNonEmptyText(valueFor(newest, "userName"));
    return hasReview ? 105 : 45;
}

std::optional<CGFloat> TLGroupDetailVC1405::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    // Section and row are folded into one number: section 3, row 2 becomes 32. Unknown numbers get
    // height 0.
    switch (path.section() * 10 + path.row()) {
    case 0:
        return 236.0;
    case 10:
        return goodsInfoHeight();
    case 11:
        // Sale state 1 shows two lines, and the second one, placed at y 35 and 20 high by
        // countdownCell, ends at 55 and so needs the 65 points.
        return JsonField::longLongValue(*currentSkuDict, "saleState") == 1 ? 65.0 : 38.0;
    case 12:
        return serviceHeight();
    case 20:
        return deliveryHeight();
    case 21:
        return specHeight();
    case 30:
    case 31:
        return 45.0;
    case 32:
        return reviewHeight();
    case 40:
        return 102.0;
    default:
        return 0.0;
    }
}

// Keep these values equal to those in the matching view method, or the gap and its view would
// differ in size.
std::optional<CGFloat> TLGroupDetailVC1405::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 0.0 : 10.0;
}

Ref<UIView> TLGroupDetailVC1405::tableViewViewForHeaderInSection(UITableView&, long section)
{
    return clearView(section == 0 ? 0 : 10);
}

// The footer belongs to the last section, which exists even for goods without a shop row, so the
// space at the end is there in both cases.
std::optional<CGFloat> TLGroupDetailVC1405::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 4 ? 61.0 : 0.0;
}

Ref<UIView> TLGroupDetailVC1405::tableViewViewForFooterInSection(UITableView&, long section)
{
    return section == 4 ? clearView(61) : nullptr;
}

// Lays out the buyer count and the countdown by sale state: state 0 shows just the countdown,
// state 1 shows both, and other states show just the count. Visibility is set in each branch
// because a reused cell may come from another state.
Ref<UITableViewCell> TLGroupDetailVC1405::countdownCell(UITableView& table)
{
    auto cell = groupRowCell<TLGoodsTimeCell>(table, "daojishiCellString", true);
    cell->numImage->setImage(UIImage::imageNamed("gm-icon"));
    cell->timeImage->setImage(UIImage::imageNamed("sysj-icon"));
    cell->numLabel->setText(
        TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(*currentSkuDict, "boughtNum")) + " 人已参团");
    auto saleState = JsonField::longLongValue(*currentSkuDict, "saleState");
    if (saleState == 0) {
        cell->numImage->setHidden(true);
        cell->numLabel->setHidden(true);
        cell->timeImage->setHidden(false);
        cell->timeLabel->setHidden(false);
        // With the count hidden, the countdown takes over its place on the first line.
        cell->timeImage->setFrame(cell->numImage->frame());
        cell->timeLabel->setFrame(cell->numLabel->frame());
    } else if (saleState == 1) {
        for (auto view :
            { std::static_pointer_cast<UIView>(cell->numImage), std::static_pointer_cast<UIView>(cell->numLabel),
                std::static_pointer_cast<UIView>(cell->timeImage), std::static_pointer_cast<UIView>(cell->timeLabel) })
            view->setHidden(false);
        // The frames are set afresh here because a reused cell may still have the countdown on the
        // first line from state 0.
        cell->timeImage->setFrame(CGRectMake(20, 35, 20, 20));
        cell->timeLabel->setFrame(CGRectMake(
            CGRectGetMaxX(cell->timeImage->frame()) + 10, 35, cell->contentView()->frame().size.width - 40, 20));
    } else {
        cell->numImage->setHidden(false);
        cell->numLabel->setHidden(false);
        cell->timeImage->setHidden(true);
        cell->timeLabel->setHidden(true);
        // Leaves before the countdown is given data or started, since its label is hidden in these
        // states.
        return cell;
    }
    cell->timeLabel->setDataDict(currentSkuDict);
    // The time spent in the background is handed over once, after the label has its data and
    // before it starts. Clearing the flag keeps a later reload from applying the same seconds
    // again.
    if (isBackFromBackgroud) {
        cell->timeLabel->dealWithDataSubFromBackGround(static_cast<long long>(gBackgroundSeconds));
        isBackFromBackgroud = false;
    }
    cell->timeLabel->start();
    return cell;
}

// Fills the specification row, adds the purchase limit label to it and listens for changes of the
// count.
Ref<UITableViewCell> TLGroupDetailVC1405::specCell(UITableView& table)
{
    auto cell = std::dynamic_pointer_cast<TLTuanGouDetailShuXingCell>(
        table.dequeueReusableCellWithIdentifier("shuliangCellString"));
    bool isNew = !cell;
    if (isNew)
        cell = groupRowCell<TLTuanGouDetailShuXingCell>(table, "shuliangCellString", true);
    cell->setShuXingDict(shuXingDict);
    // The label is looked up by its tag so that a reused cell keeps the one it has instead of
    // gaining another on top. No other view inside this cell may use tag 10, or the lookup could
    // stop at that view.
    auto limitLabel = std::dynamic_pointer_cast<TLBLabel>(cell->viewWithTag(limitLabelTag));
    if (!limitLabel) {
        limitLabel = TLBLabel::getWithFrame(
            CGRectZero, "", GroupBuySupport::hexColor("84898B"), GroupBuySupport::systemFont(12));
        limitLabel->tag = limitLabelTag;
        limitLabel->adjustsFontSizeToFitWidth = true;
        cell->addSubview(limitLabel);
    }
    auto limit = valueFor(*currentSkuDict, "everyoneLimitBuyNum");
    // Set in both directions, because a reused cell may have been hidden for goods without a
    // limit.
    limitLabel->setHidden(limit.is_null());
    if (!limit.is_null()) {
        limitLabel->setText("限购" + std::to_string(JsonField::count(*currentSkuDict, "everyoneLimitBuyNum")) + "件");
        limitLabel->setTextAlignment(NSTextAlignment::Left);
        if (valueFor(shuXingDict, "onlyShowCount") == "Y") {
            auto stepper = cell->contentView()->viewWithTag(GroupBuySupport::Stepper::containerTag);
            // The label goes just right of the stepper, or at x 172 if there is none. Its y is (54
            // - 20) / 2 = 17, which centres it in the 54-point row, and the flexible margins keep
            // it centred when the cell is resized.
            double x = stepper ? CGRectGetMaxX(stepper->frame()) : 172;
            limitLabel->setFrame(CGRectMake(x, (54 - 20) / 2.0, 100, 20));
            limitLabel->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
        } else {
            // Placed 2 points below the attribute text, so this has to come after setShuXingDict
            // has filled the cell.
            limitLabel->setFrame(CGRectMake(62, CGRectGetMaxY(cell->attribute2->frame()) + 2, 100, 20));
        }
    }
    // The screen holds the table and so its cells; a strong reference in the callback would close
    // a circle and keep the screen alive.
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    cell->setGoodsCountChange([weakSelf](long long count) {
        if (auto strongSelf = weakSelf.lock()) {
            // The count is kept twice, as text for the row and specHeight and as a number in
            // buyCount, and both must change together.
            strongSelf->shuXingDict["buyCount"] = std::to_string(count);
            strongSelf->buyCount = count;
        }
    });
    return cell;
}

Ref<UITableViewCell> TLGroupDetailVC1405::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    switch (path.section() * 10 + path.row()) {
    case 0: {
        // This cell is held by the screen and not taken from the reuse queue, so the pager keeps
        // its place while scrolling and the thin line is added just once.
        if (!_pictureCell) {
            _pictureCell = GroupBuySupport::plainCell("picCell");
            _pictureCell->setBackgroundColor(UIColor::whiteColor());
            auto line = std::make_shared<UIView>();
            line->initWithFrame(CGRectMake(0, pagerHeight, GroupBuySupport::screenWidth(), 0.5));
            line->setBackgroundColor(GroupBuySupport::hexColor("cccccc"));
            _pictureCell->contentView()->addSubview(line);
        }
        // The pager may be created or replaced after the cell, so it is attached whenever it is
        // not yet inside this one.
        if (pageC && pageC->superview() != _pictureCell->contentView())
            _pictureCell->contentView()->addSubview(pageC);
        if (pageC && pageC->favoriteStateBtn)
            pageC->favoriteStateBtn->setHidden(true);
        return _pictureCell;
    }
    case 10: {
        auto cell = groupRowCell<TLGroupGoodsDetailCell>(table, "shangpinCell", true);
        cell->setGoodsInfoDict(goodsInfoDict);
        return cell;
    }
    case 11:
        return countdownCell(table);
    case 12: {
        auto cell = groupRowCell<TLTuanGouDetailFuWuCell>(table, "goodsFuWuIdentifier", false);
        cell->setFuWuDict(fuWuDict);
        return cell;
    }
    case 20: {
        auto cell = groupRowCell<TLTGGoodsDetailSongZhiCell>(table, "goodsSongZhiIdentifier", false);
        cell->setAddressDict(addressDict);
        return cell;
    }
    case 21:
        return specCell(table);
    case 30:
    case 31: {
        auto cell = groupRowCell<TLTGGoodsDetailZiXunCell>(table, "canshuguigecell", true);
        // Both rows share one cell class and identifier, so icon and text are set each time to
        // overwrite what a reused cell showed.
        bool isIntroduction = path.row() == 0;
        cell->iconImgV->setImage(UIImage::imageNamed(isIntroduction ? "spjs-icon" : "csgg-icon"));
        cell->ziXunCount->setText(isIntroduction ? "商品介绍" : "规格参数");
        return cell;
    }
    case 32: {
        auto cell = groupRowCell<TLTGGoodsDetailPingJiaCell>(table, "goodsPingJiaIdentifier", false);
        cell->setPingJiaDict(pingJiaDict);
        return cell;
    }
    case 40: {
        auto cell = groupRowCell<TLTGGoodsDetailDianPuCell>(table, "dianpuCellString", true);
        auto shop = valueFor(dataDict, "bbcShopInfo");
        if (valueFor(shop, "isOn") == "Y")
            cell->setBbcShopInfoDict(shop);
        return cell;
    }
    default:
        return GroupBuySupport::plainCell("groupEmptyCell");
    }
}

// Opens the screen or sheet that belongs to the row. The picture, countdown and service rows have
// no case and only lose their selection.
void TLGroupDetailVC1405::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto protectedSelf = self<TLGroupDetailVC1405>();
    auto navigation = navigationController();
    const auto& sku = *currentSkuDict;
    switch (path.section() * 10 + path.row()) {
    case 10: {
        auto information = std::make_shared<TLPuTongGoodXinXiVC>();
        information->dataDict = sku;
        information->goodsNo = JsonField::textOrNumber(sku, "goodsNo");
        information->curSkuId = JsonField::textOrNumber(sku, "skuID");
        information->strIsTuanGou = "团购";
        auto pictures = valueFor(sku, "goodsImgUrlList");
        // Indexing is guarded, as an empty or missing picture list would have no first entry; the
        // address is then empty text.
        information->strImagUrl = pictures.is_array() && !pictures.empty()
            ? JsonField::textOrNumber(pictures[0], "thumbImgUrl")
            : std::string();
        if (navigation)
            navigation->pushViewController(information, true);
        break;
    }
    case 20:
        showAddressPicker();
        break;
    case 21:
        // Where only the count is shown, it is changed in the row itself, so no sheet opens.
        if (valueFor(shuXingDict, "onlyShowCount") != "Y")
            showSkuSheet();
        break;
    case 30:
    case 31: {
        auto detail = std::make_shared<TLGroupSubDetailVC>();
        detail->title = path.row() == 0 ? "商品介绍" : "规格参数";
        detail->goodsNo = JsonField::textOrNumber(sku, "goodsNo");
        detail->curSkuId = currentSkuId;
        detail->isGoodsIntroduce = path.row() == 0;
        if (navigation)
            navigation->pushViewController(detail, true);
        break;
    }
    case 32: {
        auto reviews = std::make_shared<TLShangPinPingJiaVC>();
        reviews->goodsId = JsonField::textOrNumber(sku, "goodsNo");
        if (navigation)
            navigation->pushViewController(reviews, true);
        break;
    }
    case 40: {
        auto shop = valueFor(dataDict, "bbcShopInfo");
        auto page = valueFor(shop, "fnShopUrl");
        // A type 1 shop with its own page takes this branch for good: an address that is not a web
        // address opens nothing and does not fall back to the merchant screen below.
        if (JsonField::longLongValue(shop, "shopType") == 1 && GroupBuySupport::isNonEmptyText(page)) {
            // Only web addresses open; the dispatcher shows a store page natively.
            auto address = page.get<std::string>();
            if (Text::hasPrefix(Text::lowercase(address), "http://")
                || Text::hasPrefix(Text::lowercase(address), "https://"))
                JumpSupport::openSchemeLink(self<TLGroupDetailVC1405>(), { .strURL = address });
        } else if (valueFor(shop, "isOn") == "Y") {
            JumpSupport::openScreen(navigation, "TLDPHomeVC", {},
                "initWithMerchantId:", { Value(JsonField::textOrNumber(shop, "bbcShopId")) });
        }
        break;
    }
    default:
        break;
    }
}

// Throws away the old pages and builds one picture per address, in the order of sourceImgUrlSet.
// Does nothing until the pager exists.
void TLGroupDetailVC1405::rebuildPager(const CGRect& pageFrame, bool aspectFit)
{
    if (!pageC)
        return;
    // Walks over a copy, because removing a view changes the pager's own list during the loop.
    for (const auto& subview : std::vector<Ref<UIView>>(pageC->subviews()))
        subview->removeFromSuperview();
    std::vector<Ref<UIView>> pages;
    for (const auto& url : sourceImgUrlSet) {
        auto picture = TLBImageView::getWithFrame(pageFrame);
        if (aspectFit)
            picture->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
        picture->setImageURL(url);
        // Image views ignore touches by default, and without this the tap would not arrive.
        picture->userInteractionEnabled = true;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLGroupDetailVC1405>(), &TLGroupDetailVC1405::thumbBtnClick);
        picture->addGestureRecognizer(tap);
        pages.push_back(picture);
    }
    pageC->scrollViewInit(pages, 0);
    if (pageC->favoriteStateBtn)
        pageC->favoriteStateBtn->setHidden(true);
}

void TLGroupDetailVC1405::updateTopScrollView()
{
    rebuildPager(CGRectMake(0, 10, GroupBuySupport::screenWidth(), 215), true);
}

// Opens the photo browser at the page given by the tapped view's tag. A negative tag is raised to
// 0 first, as the cast to unsigned would turn -1 into a huge index.
void TLGroupDetailVC1405::thumbBtnClick(UITapGestureRecognizer& sender)
{
    auto picture = sender.view();
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(std::static_pointer_cast<MWPhotoBrowserDelegate>(self<TLGroupDetailVC1405>()));
    browser->setDisplayActionButton(false);
    browser->setInitialPageIndex(picture ? static_cast<unsigned long>(std::max(picture->tag, 0LL)) : 0);
    if (auto navigation = navigationController())
        navigation->pushViewController(browser, true);
}

unsigned long TLGroupDetailVC1405::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) { return sourceImgUrlSet.size(); }

// The index is unsigned, so checking the upper end is enough; past the end the browser gets null.
Ref<MWPhoto> TLGroupDetailVC1405::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    if (index >= sourceImgUrlSet.size())
        return nullptr;
    return MWPhoto::photoWithURL(sourceImgUrlSet[index]);
}
