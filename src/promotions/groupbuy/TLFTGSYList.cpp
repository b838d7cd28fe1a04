/*
 * Loads the channel's page as a list of floors and shows each floor as one table section. The
 * request goes out as soon as the view is initialised; its success replaces aryTemps, reloads the
 * table and adds the back-to-top button, while its failure shows a warning on the owning screen.
 * The floor's templet code drives everything after that: cellClassOf turns it into a cell class,
 * which gives the row its height and its cell, and modelFor picks the data for that cell. Goods
 * floors are split into grid rows, while other floors take a single row.
 */
#include "src/promotions/groupbuy/TLFTGSYList.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLGroupSYActiveCell.h"
#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"
#include "src/promotions/groupbuy/TLGroupSYJiRiBiTuanCell.h"
#include "src/promotions/groupbuy/TLGroupSYPinPaiTuanCell.h"
#include "src/promotions/groupbuy/TLGroupSYShouJiaoCell.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMGoodsCarouselTemplet.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFTGSYList)

namespace {

// Shared by the header's height and its view, so the two agree. A floor without a display name has
// no header, nor has the focus photo floor, whose code is not in the list.
bool hasHeader(const TLMPromsCMSTempletItem& floor)
{
    static const char* codes[] = { "goodsCarouselTemplet", "bigSmallTemplet", "goodsTemplet", "floorPhotoTemplet" };
    return !floor.displayName.empty()
        && std::any_of(std::begin(codes), std::end(codes), [&](const char* code) { return floor.templetCode == code; });
}

}

TLFTGSYList::~TLFTGSYList()
{
    // The request can still be running when the view goes away, so it is cancelled here; after a
    // success the reference is already cleared.
    if (reqTuanGou)
        reqTuanGou->cancelRequest();
}

void TLFTGSYList::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    createTableView();
    // The reply handlers use the table, so it has to exist before the request starts.
    req_URL_promscms();
}

void TLFTGSYList::createTableView()
{
    if (sbTableView)
        return;
    sbTableView = TLBTableView::getWithFrame(
        CGRectMake(frame().origin.x, 0, GroupBuySupport::screenWidth(), frame().size.height), self<TLFTGSYList>());
    addSubview(sbTableView);
}

void TLFTGSYList::req_URL_promscms()
{
    auto request = std::make_shared<TLRPromsCMS_New>();
    reqTuanGou = request;
    request->strKeyProms = pageKey;
    // These five codes are the ones cellClassOf knows. A new kind of floor needs an entry here and
    // there, a height, a branch in modelFor and, if it is to have a title, an entry in hasHeader.
    request->dicVersionControl = { { "focusPhotoListTemplet", "1" }, { "goodsCarouselTemplet", "1" },
        { "bigSmallTemplet", "1" }, { "floorPhotoTemplet", "1" }, { "goodsTemplet", "1" } };
    request->setNetHUDShowView(self<TLFTGSYList>());
    request->setHttpReqType(0);
    // The view holds the request, so handlers with a strong reference could keep both alive. With
    // a weak one, a reply after the view is gone does nothing.
    WeakRef<TLFTGSYList> weakSelf = self<TLFTGSYList>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            // The handler receives the base request type; the page data is reachable only through
            // the concrete one.
            if (auto* page = dynamic_cast<TLRPromsCMS_New*>(&done); strongSelf && page)
                strongSelf->reqSucc_URL_promscms(*page);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_promscms();
        },
        [](TLBaseDataRequest&) {});
}

void TLFTGSYList::reqSucc_URL_promscms(TLRPromsCMS_New& request)
{
    // Recorded before the content is looked at, so a page without floors counts too. prop27 is
    // read at this moment, which lets the owner set it after initialisation as long as the reply
    // has not arrived.
    TLTuanGouMaiMa::tuanGouSYTrackStateBCL(Json(prop27));
    // The old floors go even when the reply has no model, which leaves an empty table. Null floors
    // are left out below, so a null from floorAt means only that the section is out of range.
    aryTemps.clear();
    if (request.modelCMS)
        for (const auto& floor : request.modelCMS->templetList)
            if (floor)
                aryTemps.push_back(floor);
    reqTuanGou = nullptr;
    // Must follow the change of aryTemps, because the table asks for its sections and rows from
    // that list.
    sbTableView->reloadData();
    initBackToTop();
}

void TLFTGSYList::reqFail_URL_promscms()
{
    if (auto owner = rootVc.lock())
        owner->showWarningViewWithImg(UIImage::imageNamed("icon_wuwangluo"), std::nullopt,
            std::string("网络被拐跑啦！"), std::vector<std::string>(), nullptr);
}

std::vector<std::vector<Ref<TLMGoodsListItem>>> TLFTGSYList::changDataToGirdValue(
    const std::vector<Ref<TLMGoodsListItem>>& goods, bool isPad)
{
    // Five goods make rows of 2, 2 and 1, or rows of 3 and 2 on a pad.
    size_t columns = isPad ? 3 : 2;
    std::vector<std::vector<Ref<TLMGoodsListItem>>> rows;
    for (size_t start = 0; start < goods.size(); start += columns)
        rows.emplace_back(goods.begin() + static_cast<long>(start),
            goods.begin() + static_cast<long>(std::min(goods.size(), start + columns)));
    return rows;
}

Ref<TLMPromsCMSTempletItem> TLFTGSYList::floorAt(long section) const
{
    if (section < 0 || section >= static_cast<long>(aryTemps.size()))
        return nullptr;
    return aryTemps[static_cast<size_t>(section)];
}

std::vector<std::vector<Ref<TLMGoodsListItem>>> TLFTGSYList::hotRows(long section) const
{
    auto floor = floorAt(section);
    if (!floor || floor->templetCode != "goodsTemplet" || !floor->goodsTemplet)
        return {};
    // modelFor splits the same list with the same column rule; if the two differed, the row count
    // would no longer match the rows it hands out.
    return changDataToGirdValue(floor->goodsTemplet->goodsList, GroupBuySupport::isPad());
}

std::optional<long> TLFTGSYList::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(aryTemps.size());
}

long TLFTGSYList::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto floor = floorAt(section);
    if (!floor)
        return 0;
    // A goods floor without goods has 0 rows, but its section and any header remain.
    if (floor->templetCode == "goodsTemplet")
        return static_cast<long>(hotRows(section).size());
    // Holds for an unknown code as well, whose single row then gets height 0.
    return 1;
}

std::optional<CGFloat> TLFTGSYList::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto floor = floorAt(indexPath.section());
    auto cellClass = floor ? cellClassOf(floor->templetCode) : std::string();
    // getCellHeight is static and cannot be chosen through the base class, so each cell class is
    // named here; one that is left out would fall through to 0 and not be seen.
    if (cellClass == "TLGroupSYShouJiaoCell")
        return TLGroupSYShouJiaoCell::getCellHeight();
    if (cellClass == "TLGroupSYJiRiBiTuanCell")
        return TLGroupSYJiRiBiTuanCell::getCellHeight();
    if (cellClass == "TLGroupSYPinPaiTuanCell")
        return TLGroupSYPinPaiTuanCell::getCellHeight();
    if (cellClass == "TLGroupSYActiveCell")
        return TLGroupSYActiveCell::getCellHeight();
    if (cellClass == "TLGroupSYBaoKuanTuanCell")
        return TLGroupSYBaoKuanTuanCell::getCellHeight();
    return 0.0;
}

std::optional<CGFloat> TLFTGSYList::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    auto floor = floorAt(section);
    return floor && hasHeader(*floor) ? headerHeight : noHeaderHeight;
}

std::optional<CGFloat> TLFTGSYList::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // Footers only separate floors: of three sections, 0 and 1 have one and the last has none.
    return section + 1 < static_cast<long>(aryTemps.size()) ? footerHeight : 0.0;
}

Ref<UIView> TLFTGSYList::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto floor = floorAt(section);
    if (!floor || !hasHeader(*floor))
        return nullptr;
    double width = GroupBuySupport::screenWidth();
    auto header = std::make_shared<UIView>();
    // One point taller than the height reported for the section; the rule of a goods floor is
    // drawn at headerHeight, in that extra point.
    header->initWithFrame(CGRectMake(0, 0, width, headerHeight + 1));
    header->setBackgroundColor(UIColor::whiteColor());
    auto accent = std::make_shared<UIView>();
    accent->initWithFrame(CGRectMake(0, 8, 3, 16));
    accent->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    header->addSubview(accent);
    auto font = GroupBuySupport::systemFont(16);
    auto title = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 80, headerHeight + 1), floor->displayName, ControlStyle::rgbColor(102, 102, 102), font);
    // The title is measured so it can be centred by its real height; its width stays at 80 at
    // most, even for a long display name.
    auto size = title->sizeThatFits(CGSizeMake(80, 2000));
    title->setFrame(CGRectMake(10, (headerHeight + 1 - size.height) / 2, std::min(80.0, size.width), size.height));
    header->addSubview(title);
    if (floor->templetCode == "goodsTemplet") {
        auto rule = std::make_shared<UIView>();
        rule->initWithFrame(CGRectMake(0, headerHeight, width, TLBUITools::scaleAdaptWidth(1)));
        rule->setBackgroundColor(ControlStyle::rgbColor(221, 221, 221));
        header->addSubview(rule);
    }
    return header;
}

Ref<UITableViewCell> TLFTGSYList::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto floor = floorAt(indexPath.section());
    auto cellClass = floor ? cellClassOf(floor->templetCode) : std::string();
    if (cellClass.empty()) {
        // A floor of another code reaches the table only without a version; it stands in a 0-high row.
        auto cell = table.dequeueReusableCellWithIdentifier("TLFTGSYBaseSubCell");
        if (!cell)
            cell
                = TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLFTGSYBaseSubCell", rootVc.lock());
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFTGSYBaseCell>(table.dequeueReusableCellWithIdentifier(cellClass));
    if (!cell)
        cell = TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, cellClass, rootVc.lock());
    // Creation gives null when the class name yields no floor cell, and the table must still get a
    // cell, so a plain one stands in.
    if (!cell)
        return std::make_shared<UITableViewCell>();
    cell->setIsDivider(false);
    cell->style = 1;
    cell->prop27 = prop27;
    // Comes last, so the style and prop27 are already in place when the cell takes its model. A
    // reused cell goes through the same steps and is filled with the new floor's data.
    cell->setModel(modelFor(floor, indexPath.row()));
    return cell;
}

std::string TLFTGSYList::cellClassOf(const std::string& templetCode)
{
    if (templetCode == "focusPhotoListTemplet")
        return "TLGroupSYShouJiaoCell";
    if (templetCode == "goodsCarouselTemplet")
        return "TLGroupSYJiRiBiTuanCell";
    if (templetCode == "floorPhotoTemplet")
        return "TLGroupSYPinPaiTuanCell";
    if (templetCode == "bigSmallTemplet")
        return "TLGroupSYActiveCell";
    if (templetCode == "goodsTemplet")
        return "TLGroupSYBaoKuanTuanCell";
    return "";
}

// The floor is dereferenced without a test, so callers must pass one that exists; the table's cell
// method does so by turning away empty class names first.
TLFTGSYCellModel TLFTGSYList::modelFor(const Ref<TLMPromsCMSTempletItem>& floorRef, long row) const
{
    const auto& floor = *floorRef;
    const auto& code = floor.templetCode;
    if (code == "focusPhotoListTemplet")
        return TLFTGSYObjects(floor.focusPhotoListTemplet);
    if (code == "goodsCarouselTemplet")
        return floor.goodsCarouselTemplet ? TLFTGSYObjects(floor.goodsCarouselTemplet->goodsList)
                                          : std::vector<Ref<NSObject>>();
    // Pictures are handed over only when rowNum is 3. With another number the cell gets an empty
    // list, while the row keeps its full height.
    if (code == "floorPhotoTemplet")
        return floor.floorPhotoTemplet && floor.floorPhotoTemplet->rowNum == 3
            ? TLFTGSYObjects(floor.floorPhotoTemplet->imgList)
            : std::vector<Ref<NSObject>>();
    // This cell takes the floor itself as a single object, where the other known codes give a
    // list.
    if (code == "bigSmallTemplet")
        return Ref<NSObject>(floorRef);
    if (code == "goodsTemplet") {
        auto rows = floor.goodsTemplet ? changDataToGirdValue(floor.goodsTemplet->goodsList, GroupBuySupport::isPad())
                                       : std::vector<std::vector<Ref<TLMGoodsListItem>>>();
        // A row outside the split gives an empty list instead of reading past the end.
        return row >= 0 && row < static_cast<long>(rows.size()) ? TLFTGSYObjects(rows[static_cast<size_t>(row)])
                                                                : std::vector<Ref<NSObject>>();
    }
    return std::monostate();
}

void TLFTGSYList::initBackToTop()
{
    // Runs after every successful load, but the button is made only once.
    if (btnBackToTop)
        return;
    btnBackToTop = std::make_shared<TLBButton>();
    // 51 is the button's 44 plus a margin of 7 from the right and bottom edges. It is added after
    // the table and so lies above it.
    btnBackToTop->initWithFrame(CGRectMake(frame().size.width - 51, frame().size.height - 51, 44, 44));
    btnBackToTop->setImage(UIImage::imageNamed("btn_UpToTop"), UIControlState::Normal);
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->addTarget(self<TLFTGSYList>(), &TLFTGSYList::goToTopOnClick, UIControlEvents::TouchUpInside);
    // Starts hidden, as the table may be at the top; scrolling decides from then on.
    btnBackToTop->setHidden(true);
    addSubview(btnBackToTop);
}

void TLFTGSYList::goToTopOnClick(UIControl&)
{
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(0, 0), true);
}

void TLFTGSYList::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The button does not exist until the first load succeeds, though the table can scroll before
    // that. With a table 600 high it appears once the offset reaches 900.
    if (btnBackToTop && &scrollView == sbTableView.get())
        btnBackToTop->setHidden(scrollView.contentOffset().y < 1.5 * scrollView.frame().size.height);
}
