/*
 * Builds a panel of up to two side-by-side pages for choosing where to deliver: the user's
 * consignee addresses and, to the right, the region chooser. The panel owns the pages and links
 * them with blocks that hold it weakly. A page stores the choice as the preferred area through
 * TLLocationManager before it calls its select block, which the panel forwards to its opener.
 * Moving between pages is a scroll by whole page widths through moveToPage. Pages lay themselves
 * out from their frame, so initWithFrame has to come before initWithAddresses.
 */
#include "src/checkout/area/TLFAddressManagerView.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressView.h"
#include "src/checkout/area/TLFAddressViewShouHuoDiZhiModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFAddressListView)
TULO_REGISTER_CLASS(TLF4LevelRegionView)
TULO_REGISTER_CLASS(TLFAddressManagerView)

namespace {

constexpr double panelTitleBarHeight = 40;
constexpr double panelOtherButtonHeight = 45;
constexpr double panelRowMinimumHeight = 44;
constexpr const char* panelCellIdentifier = "TLFAddressListViewCell";
// The tags find a reused cell's parts again; they must differ from one another within the cell.
constexpr long panelIconTag = 201;
constexpr long panelTextTag = 202;
constexpr long panelCheckTag = 203;
constexpr long panelLineTag = 204;

Ref<UIColor> panelRGB(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

// The title bar both pages share: a back button, "配送至" and a close button.
template <class Page>
Ref<UIButton> addPanelTitleBar(Page& page, void (Page::*back)(UIControl&), void (Page::*close)(UIControl&))
{
    double width = page.frame().size.width;
    auto pageRef = page.template self<Page>();
    auto backButton
        = TLBButton::getWithFrame(CGRect { 0, 0, 100, panelTitleBarHeight }, TLBControlAction { pageRef, back });
    backButton->setImage(UIImage::imageNamed("goodsList_icon_back"), UIControlState::Normal);
    backButton->setTitle(std::string(12, ' '), UIControlState::Normal);
    backButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    backButton->setImageEdgeInsets(UIEdgeInsets { 0, 0, 0, 20 });
    // Hidden at first; the button is returned so that the page can reveal it through
    // isShowBackBtn.
    backButton->setHidden(true);
    page.addSubview(backButton);

    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRect { (width - 50) / 2, 13, 50, 14 });
    title->setText("配送至");
    title->setFont(UIFont::systemFontOfSize(14));
    title->setTextColor(panelRGB(51, 51, 51));
    title->setTextAlignment(NSTextAlignment::Center);
    page.addSubview(title);

    auto closeImage = std::make_shared<UIImageView>();
    closeImage->initWithFrame(CGRect { width - 31, 12, 16, 16 });
    closeImage->setImage(UIImage::imageNamed("ptgd_icon_close"));
    page.addSubview(closeImage);
    // The icon is just 16 points wide, so a clear 40-point button lies over it to take the taps.
    // On a 375-point page the button spans 325 to 365 and the icon 344 to 360. Having no title, it
    // needs the label for accessibility.
    auto closeButton = TLBButton::getWithFrame(CGRect { width - 50, 0, 40, 40 }, TLBControlAction { pageRef, close });
    closeButton->setBackgroundColor(UIColor::clearColor());
    closeButton->accessibilityLabel = "关闭";
    page.addSubview(closeButton);
    return backButton;
}

std::string panelRowText(const TLFAddressViewShouHuoDiZhiListModel& row)
{
    // The street address follows the town, so a town coded with a leading "#" drops out without
    // leaving a gap.
    return row.provinceName + row.cityName + row.districtName + TLAddressModel::shownTownName(row.townId, row.townName)
        + row.address;
}

}

// The consignee page.

void TLFAddressListView::initWithAddresses(const std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>>& addresses,
    Block select, IndexBlock next, IndexBlock back, IndexBlock cancel)
{
    aryAddress = addresses;
    selectBlock = std::move(select);
    nextBlock = std::move(next);
    backBlock = std::move(back);
    cancelBlock = std::move(cancel);
    // Read once here; the check mark does not follow a preferred address that changes while the
    // page is open.
    preferredAddressId = TLLocationManager::getPrefreceAddressModel()->strAddressId.value_or("");

    auto size = frame().size;
    auto font = UIFont::systemFontOfSize(13);
    for (auto& row : aryAddress) {
        // A null row still gets an empty text, which keeps _texts and _heights in step with
        // aryAddress by index.
        _texts.push_back(row ? panelRowText(*row) : std::string());
        // The 65 points are those around the label and the 24 its top and bottom margins, both
        // repeated in the cell layout. On a 375-point page the text wraps at 310; a text 32 high
        // gives a row of 56, and one 16 high gives 40, raised to 44.
        _heights.push_back(
            std::max(panelRowMinimumHeight, TLBExtension::tlHeightWithFont(_texts.back(), font, size.width - 65) + 24));
    }
    backButton = addPanelTitleBar(*this, &TLFAddressListView::backTapped, &TLFAddressListView::closeTapped);

    tableView = std::make_shared<UITableView>();
    // The 85 is the title bar's 40 plus the bottom button's 45; a change to either constant has to
    // be made here too.
    tableView->initWithFrame(CGRect { 0, panelTitleBarHeight, size.width, size.height - 85 });
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFAddressListView>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFAddressListView>()));
    addSubview(tableView);

    otherAddressButton = TLBButton::getTypeB70WithFrame(
        CGRect { 0, size.height - panelOtherButtonHeight, size.width, panelOtherButtonHeight },
        TLBControlAction { self<TLFAddressListView>(), &TLFAddressListView::otherAddressTapped }, "选择其他地址");
    addSubview(otherAddressButton);
}

void TLFAddressListView::isShowBackBtn(bool isShow) { backButton->setHidden(!isShow); }

double TLFAddressListView::heightOfRow(size_t row) const
{
    // An index past the end gets the minimum height and reads nothing.
    return row < _heights.size() ? _heights[row] : panelRowMinimumHeight;
}

long TLFAddressListView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryAddress.size());
}

std::optional<CGFloat> TLFAddressListView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return heightOfRow(static_cast<size_t>(std::max(0L, indexPath.row())));
}

Ref<UITableViewCell> TLFAddressListView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier(panelCellIdentifier);
    double width = frame().size.width;
    // Parts are created once per cell with empty frames. All that depends on the row is set
    // further down on each pass, or a reused cell would show the previous row's state.
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, panelCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRect {});
        icon->tag = panelIconTag;
        auto text = std::make_shared<UILabel>();
        text->initWithFrame(CGRect {});
        text->setFont(UIFont::systemFontOfSize(13));
        text->numberOfLines = 0;
        text->tag = panelTextTag;
        auto check = std::make_shared<UIImageView>();
        check->initWithFrame(CGRect {});
        check->setImage(UIImage::imageNamed("btn_50_select_duihao"));
        check->tag = panelCheckTag;
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRect {});
        line->setBackgroundColor(panelRGB(230, 230, 230));
        line->tag = panelLineTag;
        for (auto& part : std::initializer_list<Ref<UIView>> { icon, text, check, line })
            cell->contentView()->addSubview(part);
    }
    size_t row = static_cast<size_t>(std::max(0L, indexPath.row()));
    double height = heightOfRow(row);
    // The ID must be non-empty: without a preferred address preferredAddressId is "", and rows
    // lacking an ID would otherwise all be marked as current.
    bool isCurrent = row < aryAddress.size() && aryAddress[row] && !aryAddress[row]->ID.empty()
        && aryAddress[row]->ID == preferredAddressId;
    auto icon = dynamicCast<UIImageView>(cell->contentView()->viewWithTag(panelIconTag));
    auto text = dynamicCast<UILabel>(cell->contentView()->viewWithTag(panelTextTag));
    auto check = cell->contentView()->viewWithTag(panelCheckTag);
    auto line = cell->contentView()->viewWithTag(panelLineTag);
    // A row of minimum height centres its 13-point label, 15.5 above and below in 44. A taller row
    // keeps 12 at both ends, so a height of 56 leaves 32 for the text, as measured in
    // initWithAddresses.
    bool isOneLine = height <= panelRowMinimumHeight;
    icon->setFrame(CGRect { 15, isOneLine ? 15.5 : 15, 9, 12 });
    icon->setImage(UIImage::imageNamed(isCurrent ? "goodsList_icon_address_select" : "goodsList_icon_address"));
    text->setFrame(CGRect { 33, isOneLine ? 15.5 : 12, width - 65, isOneLine ? 13 : height - 24 });
    text->setText(row < _texts.size() ? _texts[row] : std::string());
    text->setTextColor(isCurrent ? panelRGB(239, 48, 48) : panelRGB(51, 51, 51));
    check->setFrame(CGRect { width - 20, (height - 10) / 2, 10, 10 });
    check->setHidden(!isCurrent);
    // One device pixel: a third of a point at scale 3.
    double hairline = 1 / DeviceProfile::shared().screenScale;
    line->setFrame(CGRect { 15, height - 1, width - 15, hairline });
    return cell;
}

void TLFAddressListView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // The select block may lead the opener to remove the panel, and this page with it, while this
    // method is still running.
    auto protectedSelf = self<TLFAddressListView>();
    table.deselectRowAtIndexPath(indexPath, true);
    // A null or out-of-range row stores nothing, but the select block below is still called.
    if (indexPath.row() >= 0 && static_cast<size_t>(indexPath.row()) < aryAddress.size()
        && aryAddress[static_cast<size_t>(indexPath.row())]) {
        auto& row = *aryAddress[static_cast<size_t>(indexPath.row())];
        TLAddressModel address;
        address.setLevel(1, row.provinceId, row.provinceName);
        address.setLevel(2, row.cityId, row.cityName);
        address.setLevel(3, row.districtId, row.districtName);
        address.setLevel(4, row.townId, row.townName);
        // The ID is saved along with the levels because the page marks its current row by
        // comparing IDs, not regions.
        address.strAddressId = row.ID;
        address.strAddress = row.address;
        TLLocationManager::addressSaveWithModel(address, true);
    }
    if (selectBlock)
        selectBlock();
}

void TLFAddressListView::backTapped(UIControl&)
{
    // The number is the page to go to. The panel's block for this page ignores it and calls the
    // opener's back block, just as the close button does.
    if (backBlock)
        backBlock(0);
}

void TLFAddressListView::closeTapped(UIControl&)
{
    if (cancelBlock)
        cancelBlock(0);
}

void TLFAddressListView::otherAddressTapped(UIControl&)
{
    // Page 1 is the region page, which lies to the right of this one.
    if (nextBlock)
        nextBlock(1);
}

// The region page.

void TLF4LevelRegionView::initWithAddresses(
    const Json& addressCodes, long long kind, long long origin, SelectBlock select, IndexBlock back, IndexBlock cancel)
{
    // The codes, kind and origin are stored first, since the chooser set up below is configured
    // from these fields.
    aryAddressCode = addressCodes;
    urlType = kind;
    fromVC = origin;
    selectBlock = std::move(select);
    backBlock = std::move(back);
    cancelBlock = std::move(cancel);
    backButton = addPanelTitleBar(*this, &TLF4LevelRegionView::backTapped, &TLF4LevelRegionView::closeTapped);

    auto size = frame().size;
    addressView = std::make_shared<TLFAddressView>();
    addressView->initWithFrame(CGRect { 0, panelTitleBarHeight, size.width, size.height - panelTitleBarHeight });
    addressView->setBackgroundColor(UIColor::clearColor());
    addressView->setAddressRequestType(urlType);
    addressView->setAddress4FormVC(fromVC);
    // The page owns the chooser, so the chooser's block must not own the page.
    WeakRef<TLF4LevelRegionView> weakSelf = self<TLF4LevelRegionView>();
    addressView->setAddress4Data([weakSelf](const Json& levels) {
        auto strongSelf = weakSelf.lock();
        // An empty or non-array result is ignored: nothing is stored and the panel stays as it is.
        if (!strongSelf || !levels.is_array() || levels.empty())
            return;
        // Stored before the select block runs, so an opener that reads the preferred area there
        // gets the new one.
        TLLocationManager::saveAddress4Level(levels);
        if (strongSelf->selectBlock)
            strongSelf->selectBlock(levels);
    });
    addSubview(addressView);
    // Comes last, when the chooser has its type, origin and block and is in the view tree.
    addressView->drawAddressView(aryAddressCode);
}

void TLF4LevelRegionView::isShowBackBtn(bool isShow) { backButton->setHidden(!isShow); }

void TLF4LevelRegionView::backTapped(UIControl&)
{
    if (backBlock)
        backBlock(0);
}

void TLF4LevelRegionView::closeTapped(UIControl&)
{
    if (cancelBlock)
        cancelBlock(0);
}

// The panel.

void TLFAddressManagerView::initWithManagerView(const std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>>& addresses,
    const Json& addressCodes, const CGRect& frame, long long kind, long long origin, Block addressListBlock,
    RegionBlock addressRegionBlock, Block back)
{
    aryAddress = addresses;
    // Other values leave maryAddressCode as it was, so the region page is not given an empty array
    // from here.
    if (addressCodes.is_array() && !addressCodes.empty())
        maryAddressCode = addressCodes;
    urlType = kind;
    fromVC = origin;
    selectListBlock = std::move(addressListBlock);
    selectRegionBlock = std::move(addressRegionBlock);
    backBlock = std::move(back);

    initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    // Turns off swiping, so that pages change through moveToPage, which also brings up the region
    // page's back button.
    scrollEnabled = false;
    auto size = frame.size;
    // The list needs both a logged-in user and at least one address. Otherwise the region page
    // stands alone at x = 0 and the content is one page wide; with the list, a 375-point panel has
    // 750 points of content.
    bool hasListPage = !aryAddress.empty() && TLFBaseUserInfo::shared()->isLogined;
    setContentSize(CGSize { size.width * (hasListPage ? 2 : 1), size.height });
    // The pages keep the blocks built from this and the panel owns the pages, so a strong
    // reference would be a cycle.
    WeakRef<TLFAddressManagerView> weakSelf = self<TLFAddressManagerView>();
    // Shared by both of the list page's exits and the region page's close button: they lead to the
    // opener's back block.
    auto callBack = [weakSelf] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->backBlock)
            strongSelf->backBlock();
    };

    if (hasListPage) {
        listView = std::make_shared<TLFAddressListView>();
        listView->initWithFrame(CGRect { 0, 0, size.width, size.height });
        listView->initWithAddresses(
            aryAddress,
            [weakSelf] {
                if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->selectListBlock)
                    strongSelf->selectListBlock();
            },
            [weakSelf](long page) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->moveToPage(page);
            },
            [callBack](long) { callBack(); }, [callBack](long) { callBack(); });
        // This page is the first, with nothing to its left to go back to.
        listView->isShowBackBtn(false);
        addSubview(listView);
    }
    regionView = std::make_shared<TLF4LevelRegionView>();
    // With a list page this one starts a full width to the right, where moveToPage(1) scrolls to.
    regionView->initWithFrame(CGRect { hasListPage ? size.width : 0, 0, size.width, size.height });
    regionView->initWithAddresses(
        maryAddressCode, urlType, fromVC,
        [weakSelf](const Json& levels) {
            if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->selectRegionBlock)
                strongSelf->selectRegionBlock(levels);
        },
        [weakSelf](long page) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->moveToPage(page);
        },
        [callBack](long) { callBack(); });
    // Hidden until moveToPage runs, so a region page that stands alone offers no way back to a
    // list that does not exist.
    regionView->isShowBackBtn(false);
    addSubview(regionView);
}

void TLFAddressManagerView::moveToPage(long page)
{
    // Needs initWithManagerView to have made the region page. The button is shown on a move to
    // page 0 as well, which does no harm because the region page then scrolls out of view.
    regionView->isShowBackBtn(true);
    // The page number times the panel's width: page 1 of a 375-point panel is offset 375, page 0
    // the list.
    setContentOffset(CGPoint { static_cast<double>(page) * frame().size.width, 0 }, true);
}
