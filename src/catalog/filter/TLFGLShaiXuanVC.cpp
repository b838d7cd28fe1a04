/*
 * Runs the panel as a table of five sections over the filter kept in the shared query: spacer and
 * switches, delivery area, price, category, conditions. The controller itself holds the fold
 * flags, isShowAllBrands and the address list. A fold tap, a picker's callback or a reply changes
 * that state or the kept lists and then reloads the whole table, which asks for row counts,
 * heights and cells anew. Those three answers must judge the filter, fold and brand state alike,
 * or rows and heights drift apart.
 */
#include "src/catalog/filter/TLFGLShaiXuanVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLFFilterSelect4AddressVC.h"
#include "src/catalog/filter/TLFGLFilterAllCatCell.h"
#include "src/catalog/filter/TLFGLFilterBrandCell.h"
#include "src/catalog/filter/TLFGLFilterJiaGeCell.h"
#include "src/catalog/filter/TLFGLFilterOtherCell.h"
#include "src/catalog/filter/TLFGLFilterSpecialCell.h"
#include "src/catalog/filter/TLFGLPeiSongAddressCell.h"
#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/goodslist/TLGoodListRequest.h"
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGLShaiXuanVC)

namespace {

constexpr double bottomBarHeight = 45;
constexpr long conditionSection = 4;
constexpr const char* spacerCellIdentifier = "UITableViewCell";
constexpr const char* foldKeyPrefix = "foldStatusIsOpen";

template <class Cell> Ref<Cell> dequeueFilterCell(UITableView& table)
{
    // The class name doubles as the reuse identifier, so a recycled cell comes back as the class
    // asked for.
    return reusableCell<Cell>(table, Cell::staticClassName());
}

// The result can be null, so callers test it. The Ref they get keeps the filter alive while they
// use it, even if the query is given another one meanwhile.
Ref<TLMBigFilter> keptFilter() { return TLGLParameterModel::shared()->modelBigFilter; }

Ref<TLBButton> makeBottomButton(const CGRect& frame, const std::string& title, const Ref<UIColor>& titleColor,
    const Ref<UIColor>& background, const TLBControlAction& action)
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(titleColor, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    button->setBackgroundColor(background);
    return button;
}

}

// The condition reply's callback writes the kept lists even without a panel, so that request is
// cancelled along with the address request when the panel goes.
TLFGLShaiXuanVC::~TLFGLShaiXuanVC()
{
    if (requestShouHuoDiZhi)
        requestShouHuoDiZhi->cancelRequest();
    if (requestGoodList)
        requestGoodList->cancelRequest();
}

void TLFGLShaiXuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    mdicFoldStatus.clear();
    auto query = TLGLParameterModel::shared();
    // Rows start folded, with one flag per condition: two conditions give "foldStatusIsOpen0" and
    // "foldStatusIsOpen1", both false. The keys go by row number, not by condition.
    if (auto filter = keptFilter()) {
        for (size_t row = 0; row < filter->filterConList.size(); ++row)
            mdicFoldStatus[foldKeyPrefix + std::to_string(row)] = false;
    }
    // Marks the query unchanged for this opening; a switch tap or "重置" sets the flag to true.
    query->isHandled = false;

    double width = FilterRowLayout::panelWidth();
    double height = ControlStyle::screenHeight();
    view()->setBackgroundColor(UIColor::whiteColor());
    // The table stops 45 points above the bottom, so its last row can scroll clear of the two
    // buttons, which share that strip half and half.
    createTableViewWithFrame(
        CGRectMake(0, 0, width, height - bottomBarHeight), UITableViewStyle::Plain, false, false, true);
    btnChongZhi = makeBottomButton(CGRectMake(0, height - bottomBarHeight, width / 2, bottomBarHeight), "重置",
        ControlStyle::darkGrey(), ControlStyle::rgbColor(249, 249, 249),
        { self<TLFGLShaiXuanVC>(), &TLFGLShaiXuanVC::btnChongZhiClicked });
    view()->addSubview(btnChongZhi);
    btnQueDing = makeBottomButton(CGRectMake(width / 2, height - bottomBarHeight, width / 2, bottomBarHeight), "确定",
        UIColor::whiteColor(), ControlStyle::red(), { self<TLFGLShaiXuanVC>(), &TLFGLShaiXuanVC::btnQueDingClicked });
    view()->addSubview(btnQueDing);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, height - bottomBarHeight, width, 0.5));
    line->setBackgroundColor(ControlStyle::rgbColor(224, 224, 224));
    view()->addSubview(line);

    // Only a signed-in user's addresses are fetched. For a guest aryShouHuoDiZhi stays empty,
    // which also decides the picker in tableViewDidSelectRowAtIndexPath.
    if (TLFBaseUserInfo::shared()->isLogined)
        req_URL_ShouHuoDiZhi();
}

void TLFGLShaiXuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGLShaiXuanVC::reloadTable()
{
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFGLShaiXuanVC::btnQueDingClicked(UIControl&)
{
    // The callback may close the panel and let go of this controller; the local Ref holds it until
    // the method returns.
    auto protectedSelf = self<TLFGLShaiXuanVC>();
    if (blockBtnBottomClicked)
        blockBtnBottomClicked();
}

void TLFGLShaiXuanVC::btnChongZhiClicked(UIControl&)
{
    TLGLParameterModel::cleanData();
    // Set after cleanData, so that nothing the clean does to the query can take the mark back; the
    // reset itself counts as a change to apply.
    TLGLParameterModel::shared()->isHandled = true;
    request_URL_FilterConList();
    reloadTable();
}

// The selections were picked from lists that the reply replaces, so they are dropped before the
// request goes out. A newer call cancels the older request, so that an outdated reply does not
// overwrite a later one.
void TLFGLShaiXuanVC::request_URL_FilterConList()
{
    auto query = TLGLParameterModel::shared();
    query->marySelectFilterConList.clear();
    query->deliveryType = 0;
    query->stockState = 0;
    query->promoType = 0;
    // "20" is the value the market switch writes for off.
    query->market = "20";
    query->price.reset();
    query->priceTag = 0;
    query->strLowestPrice.reset();
    query->strHighestPrice.reset();
    if (requestGoodList)
        requestGoodList->cancelRequest();
    requestGoodList = std::make_shared<TLGoodListRequest>();
    // The lists-only search is this request's own: the shared searchType stays that of the goods pages.
    requestGoodList->searchTypeOverride = 3;
    // The controller owns the request, so a strong capture in a callback the request stores would
    // make the two keep each other alive.
    WeakRef<TLFGLShaiXuanVC> weakSelf = self<TLFGLShaiXuanVC>();
    requestGoodList->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& request) {
            if (!request.idHandleredResult.is_object())
                return;
            auto filter = std::make_shared<TLMBigFilter>();
            filter->toSelf(request.idHandleredResult);
            // Only two of the lists are taken over. filterCatList keeps what it had, so the
            // category row does not come and go with this reply.
            if (auto kept = keptFilter()) {
                kept->filterConList = filter->filterConList;
                kept->specialFilterConList = filter->specialFilterConList;
            }
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reloadTable();
        },
        [](TLBaseDataRequest&) {});
}

void TLFGLShaiXuanVC::req_URL_ShouHuoDiZhi()
{
    if (requestShouHuoDiZhi)
        requestShouHuoDiZhi->cancelRequest();
    requestShouHuoDiZhi = std::make_shared<TLFMTShouHuoDiZhiRequest>();
    WeakRef<TLFGLShaiXuanVC> weakSelf = self<TLFGLShaiXuanVC>();
    // The callback reads the request that carries it, so it holds it weakly: a strong Ref there
    // could keep the request alive through itself.
    WeakRef<TLFMTShouHuoDiZhiRequest> weakRequest = requestShouHuoDiZhi;
    requestShouHuoDiZhi->reqWithView(
        view(),
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto strongRequest = weakRequest.lock();
            if (!strongSelf || !strongRequest)
                return;
            strongSelf->aryShouHuoDiZhi = strongRequest->maryDiZhi;
            strongSelf->reloadTable();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reloadTable();
        });
}

// Null stands for no filter or a row out of range. The callers' brand test then fails, so such a
// row is handled as a TLFGLFilterOtherCell.
Ref<TLMFilterCon> TLFGLShaiXuanVC::conditionAt(long row) const
{
    auto filter = keptFilter();
    if (!filter || row < 0 || static_cast<size_t>(row) >= filter->filterConList.size())
        return nullptr;
    return filter->filterConList[static_cast<size_t>(row)];
}

bool TLFGLShaiXuanVC::isRowOpen(long row) const
{
    auto found = mdicFoldStatus.find(foldKeyPrefix + std::to_string(row));
    return found != mdicFoldStatus.end() && found->second;
}

void TLFGLShaiXuanVC::filterCellDidClickedFoldBtn(const NSIndexPath& indexPath)
{
    auto key = foldKeyPrefix + std::to_string(indexPath.row());
    // A missing key reads as folded, so the first tap on such a row stores true.
    mdicFoldStatus[key] = !isRowOpen(indexPath.row());
    // Folding or unfolding the brand row ends the show-all state, so the row next opens with the
    // flag false until the all-brands button is tapped again.
    if (auto condition = conditionAt(indexPath.row()); condition && condition->filterType == 1)
        isShowAllBrands = false;
    reloadTable();
}

void TLFGLShaiXuanVC::filterBrandCellDidClickedAllBrandBtn()
{
    isShowAllBrands = true;
    reloadTable();
}

// When the reload fills the address row, its handleData reads the stored area anew and with it
// sets the query's regionID.
void TLFGLShaiXuanVC::didChangefilterInventoryAddress() { reloadTable(); }

void TLFGLShaiXuanVC::didChangeFilterCateGory()
{
    reloadTable();
    request_URL_FilterConList();
}

std::optional<long> TLFGLShaiXuanVC::numberOfSectionsInTableView(UITableView&) { return 5; }

long TLFGLShaiXuanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto filter = keptFilter();
    switch (section) {
    case 0:
        // Row 0 is the spacer; the switches take row 1 only when there are some.
        return filter && !filter->specialFilterConList.empty() ? 2 : 1;
    case 1:
    case 2:
        return 1;
    case 3:
        return filter && !filter->filterCatList.empty() ? 1 : 0;
    case conditionSection:
        return filter ? static_cast<long>(filter->filterConList.size()) : 0;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLFGLShaiXuanVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto filter = keptFilter();
    auto query = TLGLParameterModel::shared();
    switch (indexPath.section()) {
    case 0: {
        if (indexPath.row() == 1 && filter) {
            auto cell = dequeueFilterCell<TLFGLFilterSpecialCell>(table);
            cell->setIsShowDivider(false);
            cell->handleData(filter->specialFilterConList);
            return cell;
        }
        auto cell = table.dequeueReusableCellWithIdentifier(spacerCellIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, spacerCellIdentifier);
        }
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        return cell;
    }
    case 1: {
        auto cell = dequeueFilterCell<TLFGLPeiSongAddressCell>(table);
        cell->handleData(aryShouHuoDiZhi);
        return cell;
    }
    case 2: {
        auto cell = dequeueFilterCell<TLFGLFilterJiaGeCell>(table);
        cell->handleData();
        return cell;
    }
    case 3: {
        auto cell = dequeueFilterCell<TLFGLFilterAllCatCell>(table);
        cell->handleData(query->receiveCatName);
        return cell;
    }
    default:
        break;
    }
    auto condition = conditionAt(indexPath.row());
    auto listener = std::static_pointer_cast<TLDGLFilterCell>(self<TLFGLShaiXuanVC>());
    bool open = isRowOpen(indexPath.row());
    if (condition && condition->filterType == 1) {
        auto cell = dequeueFilterCell<TLFGLFilterBrandCell>(table);
        cell->setDelegate(listener);
        cell->setIndexPath(indexPath);
        // The show-all flag is not among handleData's arguments, so it is handed to the cell
        // beforehand. It has to be the same flag that the height method passes to
        // cellHeightWithData.
        cell->setIsShowAllBrand(isShowAllBrands);
        cell->handleData(condition, open);
        return cell;
    }
    auto cell = dequeueFilterCell<TLFGLFilterOtherCell>(table);
    cell->setDelegate(listener);
    cell->setIndexPath(indexPath);
    cell->handleData(condition, open);
    return cell;
}

// Heights come from the cell classes' static methods, so no cell has to be built to answer. For a
// TLFGLFilterOtherCell, three rows of values make an open row 3 × 38 + 44 = 158 points, against 82
// folded.
std::optional<CGFloat> TLFGLShaiXuanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto filter = keptFilter();
    switch (indexPath.section()) {
    case 0:
        if (indexPath.row() == 0 || !filter)
            return 40.0;
        return TLFGLFilterSpecialCell::cellHeightWithData(filter->specialFilterConList);
    case 1:
    case 2:
    case 3:
        return FilterRowLayout::rowHeight;
    default:
        break;
    }
    auto condition = conditionAt(indexPath.row());
    bool open = isRowOpen(indexPath.row());
    if (condition && condition->filterType == 1)
        return TLFGLFilterBrandCell::cellHeightWithData(condition, isShowAllBrands, open);
    return TLFGLFilterOtherCell::cellHeightWithData(condition, open);
}

std::optional<CGFloat> TLFGLShaiXuanVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == conditionSection ? 8.0 : 0.0;
}

Ref<UIView> TLFGLShaiXuanVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != conditionSection)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, FilterRowLayout::panelWidth(), 8));
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

void TLFGLShaiXuanVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto protectedSelf = self<TLFGLShaiXuanVC>();
    if (indexPath.section() == 1) {
        // The address list picker needs a signed-in user and a loaded list. A guest, a user
        // without addresses, and a first request that failed or is still running all lead to the
        // other picker.
        if (TLFBaseUserInfo::shared()->isLogined && !aryShouHuoDiZhi.empty()) {
            auto picker = std::make_shared<TLFFilterAddressVC>();
            picker->initWithAddresses(aryShouHuoDiZhi);
            picker->setDelegate(std::static_pointer_cast<TLFFilterChangeInventoryAddressDelegate>(protectedSelf));
            navigation->pushViewController(picker, true);
        } else {
            auto picker = std::make_shared<TLFFilterSelect4AddressVC>();
            picker->setDelegate(std::static_pointer_cast<TLFFilterChangeInventoryAddressDelegate>(protectedSelf));
            navigation->pushViewController(picker, true);
        }
    } else if (indexPath.section() == 3) {
        auto picker = std::make_shared<TLFGLCategoryVC>();
        picker->setDelegate(std::static_pointer_cast<TLFGLCategoryVCDelegate>(protectedSelf));
        navigation->pushViewController(picker, true);
    }
}
