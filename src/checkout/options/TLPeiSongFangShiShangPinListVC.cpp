/*
 * Shows goods grouped by shop in a table with one section for each shop: row 0 is the shop's
 * heading and row n the goods entry n - 1. viewDidLoad builds the table over the groups handed in
 * and, in mode 1 only, starts a query whose answer replaces them in queryAnswered before the table
 * is reloaded. All the table callbacks that need goods go through goodsOf, which absorbs bad
 * sections and absent lists. goodsRowHeight repeats the vertical steps of the goods cell, so the
 * two have to change together.
 */
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFShopCartQueryRequest.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLPeiSongFangShiShangPinListVC)

using namespace DeliveryRecords;

namespace {

constexpr const char* overseasGoodsCell = "TLFHaiWaiGouShangPinListCell";

// The overseas goods row, reached by name; a plain cell of the row's height while it is missing.
Ref<UITableViewCell> overseasCell(const Json& goods, double height)
{
    // The registry creates the cell from its class name, so this screen needs no header of the
    // overseas row.
    auto& registry = ClassRegistry::shared();
    auto cell = dynamicCast<UITableViewCell>(registry.create(overseasGoodsCell));
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, overseasGoodsCell);
        cell->setFrame(CGRectMake(0, 0, DeviceProfile::shared().screenWidth, height));
        return cell;
    }
    // Initialising comes before filling, because a goods cell creates in initWithStyle the views
    // that initCell writes to.
    cell->initWithStyle(UITableViewCellStyle::Default, overseasGoodsCell);
    // A class derived from the goods row is filled through the virtual initCell. Another cell
    // class is filled only if it has registered a method under the selector's name; otherwise it
    // stays as initialised.
    if (auto goodsCell = dynamicCast<TLPeiSongFangShiShangPinListCell>(cell))
        goodsCell->initCell(goods, height);
    else if (registry.findInstanceMethod(overseasGoodsCell, "initCell:height:"))
        registry.performOn(*cell, "initCell:height:", { Value(goods), Value(height) });
    return cell;
}

}

TLPeiSongFangShiShangPinListVC::TLPeiSongFangShiShangPinListVC() = default;

TLPeiSongFangShiShangPinListVC::~TLPeiSongFangShiShangPinListVC()
{
    if (request)
        request->cancelRequest();
}

void TLPeiSongFangShiShangPinListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("商品清单");
    createNavLeftBtnWithItem(
        std::string(), { self<TLPeiSongFangShiShangPinListVC>(), &TLPeiSongFangShiShangPinListVC::backTapped });
    auto& screen = DeviceProfile::shared();
    tableView = std::make_shared<UITableView>();
    // The table begins below the top 64 points, and its height gives up the same 64 so that it
    // ends at the screen's bottom.
    tableView->initWithFrame(CGRectMake(0, 64, screen.screenWidth, screen.screenHeight - 64), UITableViewStyle::Plain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorColor = UIColor::clearColor();
    tableView->showsVerticalScrollIndicator = false;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPeiSongFangShiShangPinListVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPeiSongFangShiShangPinListVC>()));
    view()->addSubview(tableView);
    // In the other modes the groups already in shopCartInfoList are shown and no request is made.
    if (fromTypeVC != 1)
        return;
    if (request)
        request->cancelRequest();
    // The query runs on the pipeline's own queue; its answer comes back on the main thread.
    WeakRef<TLPeiSongFangShiShangPinListVC> weakSelf = self<TLPeiSongFangShiShangPinListVC>();
    // The screen owns the request, so the callback holds the screen weakly; a strong reference
    // could keep both alive after the screen has gone.
    request = TLFShopCartQueryRequest::getRequestWithFromType(1, isG3PP, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->queryAnswered();
    });
}

// An empty answer or one that is not an array leaves the earlier groups in place. The reload comes
// before the scroll, since the table must know the new sections first, and an index whose section
// lies beyond the groups is ignored.
void TLPeiSongFangShiShangPinListVC::queryAnswered()
{
    if (request && request->maryShopCartInfoList.is_array() && !request->maryShopCartInfoList.empty())
        shopCartInfoList = request->maryShopCartInfoList;
    tableView->reloadData();
    if (index && index->section() < static_cast<long>(shopCartInfoList.size()))
        tableView->scrollToRowAtIndexPath(*index, UITableViewScrollPosition::Top, true);
}

void TLPeiSongFangShiShangPinListVC::backTapped(UIControl&)
{
    // Keeps the screen alive until the method returns, since popping may release the navigation
    // stack's reference to it.
    auto protectedSelf = self<TLPeiSongFangShiShangPinListVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Null stands for a section out of range as well as for a shop without a goods list, so callers
// test one pointer instead of the index and the record.
const Json* TLPeiSongFangShiShangPinListVC::goodsOf(long section) const
{
    if (!shopCartInfoList.is_array() || section < 0 || static_cast<size_t>(section) >= shopCartInfoList.size())
        return nullptr;
    return list(shopCartInfoList[static_cast<size_t>(section)], "shopGoodsList");
}

double TLPeiSongFangShiShangPinListVC::goodsRowHeight(const Json& goods) const
{
    if (!goods.is_object())
        return 97;
    double height = fromTypeVC == 2 ? 117 : 97;
    if (auto* promotions = list(goods, "itemPromList"); promotions && !promotions->empty()) {
        auto width = DeviceProfile::shared().screenWidth - 110;
        for (auto& promotion : TLPeiSongFangShiShangPinListCell::shownPromotions(goods)) {
            // Label and description are measured as one string over the whole text column, with
            // the same font and wrapping mode as in the cell.
            auto size = TLBUITools::getTextFrameWithText("[" + JsonField::plainDescription(promotion, "promLabel")
                    + "] " + JsonField::plainDescription(promotion, "promDesc"),
                UIFont::systemFontOfSize(12), CGSizeMake(width, 2000), NSLineBreakMode::ByCharWrapping);
            height += std::ceil(size.height) + 5;
        }
        height += 7;
    }
    if (count(goods, "supportService") > 0)
        height += 14;
    return height + 10;
}

std::optional<long> TLPeiSongFangShiShangPinListVC::numberOfSectionsInTableView(UITableView&)
{
    return shopCartInfoList.is_array() ? static_cast<long>(shopCartInfoList.size()) : 0;
}

long TLPeiSongFangShiShangPinListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto* goods = goodsOf(section);
    // The extra row is the shop heading. A shop without goods gets no rows, so its heading does
    // not appear either.
    return goods && !goods->empty() ? static_cast<long>(goods->size()) + 1 : 0;
}

std::optional<CGFloat> TLPeiSongFangShiShangPinListVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return 44;
    auto* goods = goodsOf(indexPath.section());
    // Row 0 has been answered above, so the subtraction cannot go below zero.
    auto item = static_cast<size_t>(indexPath.row() - 1);
    if (!goods || item >= goods->size())
        return 0;
    return goodsRowHeight((*goods)[item]);
}

Ref<UITableViewCell> TLPeiSongFangShiShangPinListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto section = static_cast<size_t>(indexPath.section());
    if (indexPath.row() == 0) {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLPeiSongFangShiShangPinListVC_Header");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        const Json& shop = shopCartInfoList[section];
        auto band = std::make_shared<UIView>();
        band->initWithFrame(CGRectMake(0, 0, width, 44));
        band->setBackgroundColor(grey(242));
        cell->contentView()->addSubview(band);
        // Either of the two flags is enough for the own-shop icon.
        bool isOwn = isY(shop, "isTulo") || isY(shop, "isFnShop");
        imageIn(*band, CGRectMake(10, 20, 14, 14), isOwn ? "icon_dianpu_tuluo" : "icon_dianpu");
        if (auto name = JsonField::plainDescription(shop, "shopName"); !name.empty()) {
            auto label = std::make_shared<UILabel>();
            label->initWithFrame(CGRectMake(34, 20, width - 29, 14));
            label->setFont(UIFont::systemFontOfSize(14));
            label->setTextColor(grey(51));
            label->setText(name);
            band->addSubview(label);
        }
        imageIn(*band, CGRectMake(0, 43, width, 1), "line");
        return cell;
    }
    auto* goods = goodsOf(indexPath.section());
    auto item = static_cast<size_t>(indexPath.row() - 1);
    // An entry out of range becomes null, which initCell takes as "background only".
    Json entry = goods && item < goods->size() ? (*goods)[item] : Json();
    // The height comes from the table's own callback, so the separator placed at height - 1 lands
    // on the row's lower edge.
    auto height = tableViewHeightForRowAtIndexPath(table, indexPath).value_or(0);
    Ref<UITableViewCell> cell;
    if (fromTypeVC == 2) {
        cell = overseasCell(entry, height);
    } else {
        auto goodsCell = std::make_shared<TLPeiSongFangShiShangPinListCell>();
        goodsCell->initWithStyle(UITableViewCellStyle::Default, "TLPeiSongFangShiShangPinListCell");
        goodsCell->initCell(entry, height);
        cell = goodsCell;
    }
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    // The last goods row closes the shop with the "line" image across the full width. Rows before
    // it use "xuline", which in mode 2 also starts 20 points further in.
    bool isLast = goods && item + 1 == goods->size();
    imageIn(*cell->contentView(), CGRectMake(isLast || fromTypeVC != 2 ? 0 : 20, height - 1, width, 1),
        isLast ? "line" : "xuline");
    return cell;
}

void TLPeiSongFangShiShangPinListVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // Selecting has no other effect than bringing the tapped row to the top of the table.
    table.scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, true);
}
