/*
 * Shows the stored scan records in a table that grows page by page, with an extra last row for the
 * loading sign. allData holds everything read from the database, and dataArray is the front part
 * of it that the table shows, so the two must change together. Displaying the extra row adds the
 * next page until showIndicator turns false. Tapping a record rebuilds its screen from the reply
 * stored with it. Deleting one removes it from the database first, then from both lists and the
 * cell cache; once none is left, the table gives way to the empty view.
 */
#include "src/ShareModule/scan/TLQRScan_HistoryVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"
#include "src/ui/base/TLToast.h"

#include <nlohmann/json.hpp>

#include <numbers>

TULO_REGISTER_CLASS(TLQRScan_HistoryVC)

namespace {

// Copies from the front and stops at whichever ends first, the list or count, so a count past the
// end is allowed: with count 10, 23 records give 10 and 7 records give 7.
Json firstRecords(const Json& all, size_t count)
{
    Json shown = Json::array();
    for (size_t index = 0; index < all.size() && index < count; ++index)
        shown.push_back(all[index]);
    return shown;
}

// The goods list of a record's stored reply; an empty list when there is none.
Json recordGoods(const Json& record)
{
    // Only a JSON object is asked for goodsList, because value() throws on other types. A missing
    // or non-array list also ends as an empty array, so callers can take size() as the number of
    // goods.
    auto reply = ScanFlows::storedReply(JsonField::textOrNumber(record, "dataDict"));
    auto list = reply.is_object() ? reply.value("goodsList", Json()) : Json();
    return list.is_array() ? list : Json::array();
}

}

void TLQRScan_HistoryVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("历史记录");
    createNavLeftBtnWithItem(SBNavItem(""), { self<TLQRScan_HistoryVC>(), &TLQRScan_HistoryVC::btnClickBack });
    requestData();
}

void TLQRScan_HistoryVC::btnClickBack(UIControl&)
{
    // tView is null when the history was empty or has been emptied, hence the check. Otherwise
    // editing ends, without animation, before the screen goes.
    if (tView)
        tView->setEditing(false, false);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLQRScan_HistoryVC::requestData()
{
    // A query that returns nothing is treated like an empty history: the empty view appears, no
    // table is made and tView stays null.
    allData = TLSqlite::queryBarCodeSearchlInfo().value_or(Json::array());
    if (allData.empty()) {
        showEmptyViewOnSelf();
        return;
    }
    // Ten records exactly fill the first page with nothing behind it, so the sign needs more than
    // pageSize: 10 gives false, 11 gives true.
    showIndicator = allData.size() > pageSize;
    dataArray = firstRecords(allData, pageSize);
    auto protectedSelf = self<TLQRScan_HistoryVC>();
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(
        CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Plain);
    tView->setBackgroundColor(UIColor::clearColor());
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    // In UIKit a plain table draws separators for empty rows below its last one; a footer view of
    // zero size stops that.
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    tView->setTableFooterView(footer);
    view()->addSubview(tView);
}

// Lengthens the shown part by one page, copied again from allData without a database query. With
// 23 records the table goes from 10 to 20 and then, as 30 is past the end, to all 23, where
// showIndicator turns false and ends the paging.
void TLQRScan_HistoryVC::requestMoreData()
{
    // Stays set while the table reloads, so that a footer row displayed during reloadData does not
    // add another page through tableViewWillDisplayCell.
    loading = true;
    auto shown = dataArray.size() + pageSize;
    if (shown < allData.size()) {
        dataArray = firstRecords(allData, shown);
    } else {
        dataArray = allData;
        showIndicator = false;
    }
    tView->reloadData();
    tView->setContentInset(UIEdgeInsets {});
    loading = false;
}

// The footer row's index is the one just past the last record: with 10 records shown, row 10.
// Callbacks that read dataArray by row must test this first, as that index has no element.
bool TLQRScan_HistoryVC::isFooterRow(const NSIndexPath& indexPath) const
{
    return static_cast<size_t>(indexPath.row()) >= dataArray.size();
}

long TLQRScan_HistoryVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The extra row exists from a full page on, even when nothing more is to come; footerCell then
    // leaves it blank. 9 records give 9 rows, 10 give 11.
    return static_cast<long>(dataArray.size()) + (dataArray.size() >= pageSize ? 1 : 0);
}

std::optional<CGFloat> TLQRScan_HistoryVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // 91 points hold the 75-point picture with 8 points above and below it.
    return isFooterRow(indexPath) ? 40 : 91;
}

Ref<UITableViewCell> TLQRScan_HistoryVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (isFooterRow(indexPath))
        return footerCell();
    return recordCell(dataArray[static_cast<size_t>(indexPath.row())]);
}

Ref<UITableViewCell> TLQRScan_HistoryVC::footerCell()
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "historyFooter");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setTextColor(TLBExtension::tlColorWithHexString("#999999"));
    cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
    if (showIndicator) {
        auto spinner = std::make_shared<UIActivityIndicatorView>();
        spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
        // Only the vertical centre is kept, 20 being half of the 40-point row; the x origin is
        // replaced by 50 just below.
        spinner->setCenter(CGPoint { ControlStyle::screenWidth() / 2, 20 });
        auto frame = spinner->frame();
        frame.origin.x = 50;
        spinner->setFrame(frame);
        spinner->startAnimating();
        cell->contentView()->addSubview(spinner);
        cell->textLabel()->setText("加载中");
    }
    return cell;
}

// Builds the row for a record, or hands back the one already made for its code. Cells are found by
// code alone, so a change in a record's other fields does not show until its entry leaves
// _cellsByCode.
Ref<UITableViewCell> TLQRScan_HistoryVC::recordCell(const Json& record)
{
    auto code = JsonField::textOrNumber(record, "barCode");
    if (auto found = _cellsByCode.find(code); found != _cellsByCode.end())
        return found->second;
    double width = ControlStyle::screenWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, code);
    auto background = std::make_shared<UIImageView>();
    background->setImage(UIImage::imageNamed("bg1")->stretchableImageWithLeftCapWidth(20, 10));
    cell->setBackgroundView(background);
    auto selected = std::make_shared<UIImageView>();
    selected->setImage(UIImage::imageNamed("cell_bg_selected"));
    cell->setSelectedBackgroundView(selected);
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    auto content = cell->contentView();

    auto picture = TLBImageView::getTypeI10WithFrame(CGRectMake(9, 8, 75, 75));
    picture->layer()->cornerRadius = 5;
    picture->setClipsToBounds(true);
    auto goods = recordGoods(record);
    auto productPage = ScanSupport::productPage(code);
    // With exactly one product the picture comes from the imagePath stored in the record.
    // Otherwise a local file is tried, named after goods and sku for a product page code, such as
    // "123-456", and after the code itself for the rest. Without such a file no image is set here.
    if (goods.size() == 1) {
        picture->setImageURL(JsonField::textOrNumber(record, "imagePath"));
    } else {
        auto name = productPage ? productPage->goodsNo + "-" + productPage->skuId : code;
        auto path = ScanSupport::picturePath(name);
        if (auto image = path ? UIImage::imageWithContentsOfFile(*path) : nullptr) {
            picture->setPlaceholderImage(image);
            picture->setImage(image);
            picture->contentMode = UIViewContentMode::Center;
            // A quarter turn about the centre; as the view is square, it still covers the same 75
            // by 75 points.
            picture->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
        }
    }
    content->addSubview(picture);

    auto codeLabel = TLBLabel::getWithFrame(CGRectMake(94, 10, width - 124, 20), code,
        TLBExtension::tlColorWithHexString("#333333"), UIFont::systemFontOfSize(16));
    // A code longer than the row is cut in its middle: two links of one store differ in their ends (the goods'
    // pages), which a cut at the end would hide behind the same start.
    codeLabel->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
    content->addSubview(codeLabel);
    // A code naming a product page opens that page whatever goods are stored, so it gets no count.
    // For other codes an empty list reads as 0.
    if (!productPage) {
        content->addSubview(TLBLabel::getWithFrame(CGRectMake(94, 35, width - 124, 20),
            "共扫出 " + std::to_string(goods.size()) + " 件商品", UIColor::blackColor(), UIFont::systemFontOfSize(15)));
    }
    content->addSubview(
        TLBLabel::getWithFrame(CGRectMake(94, 63, width - 144, 12), JsonField::textOrNumber(record, "time"),
            TLBExtension::tlColorWithHexString("#666666"), UIFont::systemFontOfSize(12)));
    _cellsByCode[code] = cell;
    return cell;
}

void TLQRScan_HistoryVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Without the showIndicator test, a footer row with nothing left to load would reload the
    // table each time it came into view.
    if (isFooterRow(indexPath) && showIndicator && !loading)
        requestMoreData();
}

void TLQRScan_HistoryVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (isFooterRow(indexPath))
        return;
    const auto record = dataArray[static_cast<size_t>(indexPath.row())];
    auto code = JsonField::textOrNumber(record, "barCode");
    auto reply = ScanFlows::storedReply(JsonField::textOrNumber(record, "dataDict"));
    auto goods = recordGoods(record);
    auto navigation = navigationController();
    // The code is tested before the stored reply, so a product page code opens its page even if no
    // usable reply was kept.
    if (auto page = ScanSupport::productPage(code)) {
        ScanFlows::pushProductPage(navigation, page->goodsNo, page->skuId, "条码购");
        return;
    }
    auto type = JsonField::intValue(reply, "scanResultType");
    // Type 1 with one product goes straight to its page. Type 1 with none or several, and the
    // other types, go on to the result screen.
    if (type == 1 && goods.size() == 1) {
        ScanFlows::pushProductPage(navigation, JsonField::textOrNumber(goods[0], "goodsNo"),
            JsonField::textOrNumber(goods[0], "skuID"), "条码购");
        return;
    }
    auto result = ScanFlows::resultScreen(type, code, reply);
    // Set before the push, so the list is in place when the screen is shown; it is an array even
    // if the reply had none.
    result->dataArray = goods;
    if (navigation)
        navigation->pushViewController(result, true);
}

std::optional<bool> TLQRScan_HistoryVC::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return !isFooterRow(indexPath);
}

std::optional<UITableViewCellEditingStyle> TLQRScan_HistoryVC::tableViewEditingStyleForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return isFooterRow(indexPath) ? UITableViewCellEditingStyle::None : UITableViewCellEditingStyle::Delete;
}

std::optional<std::string> TLQRScan_HistoryVC::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    UITableView&, const NSIndexPath&)
{
    return std::string("删除");
}

void TLQRScan_HistoryVC::tableViewCommitEditingStyle(
    UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath)
{
    if (style != UITableViewCellEditingStyle::Delete || isFooterRow(indexPath))
        return;
    auto code = JsonField::textOrNumber(dataArray[static_cast<size_t>(indexPath.row())], "barCode");
    // The database goes first: if the deletion fails there, lists and table stay as they are, and
    // no record vanishes from the screen while still stored.
    if (!TLSqlite::deleteBarCodeHistory(code))
        return;
    showToastWithMessage(std::string("删除成功"));
    // Drops every record with this code, not just the swiped row.
    auto without = [&code](const Json& records) {
        Json kept = Json::array();
        for (auto& record : records) {
            if (JsonField::textOrNumber(record, "barCode") != code)
                kept.push_back(record);
        }
        return kept;
    };
    // The page keeps its length from the records after it: a shorter page would lose its footer row, and with it
    // every record not yet shown.
    auto shownCount = dataArray.size();
    // allData is filtered first because dataArray is cut from it. With 20 of 23 records shown,
    // deleting one leaves 20 of 22 and showIndicator true; with 20 of 20 it leaves 19 of 19 and
    // false.
    allData = without(allData);
    dataArray = firstRecords(allData, shownCount);
    showIndicator = dataArray.size() < allData.size();
    // The cache would otherwise hold the deleted record's cell for as long as the screen lives.
    _cellsByCode.erase(code);
    tableView.reloadData();
    if (allData.empty()) {
        // tableView may be the very object tView owns, so its last use, reloadData, comes before
        // the reset.
        tView->removeFromSuperview();
        tView.reset();
        showEmptyViewOnSelf();
    }
}
