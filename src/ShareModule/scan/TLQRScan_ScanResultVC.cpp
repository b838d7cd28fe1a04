/*
 * Shows the outcome of a bar-code lookup as a table of goods or as a plain not-found view.
 * viewDidLoad chooses between them from the network state and scanResultType, so the result fields
 * have to be filled before the view loads. The table methods share entryCount, which counts
 * anything but an array as empty, and an empty result still gets one placeholder row. Tapping a
 * product passes its numbers on to the product page.
 */
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PromotionIcon.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLQRScan_ScanResultVC)

std::string TLQRScan_ScanResultVC::promotionImageName(long long promType) { return promotionIconName(promType); }

void TLQRScan_ScanResultVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLQRScan_ScanResultVC>();
    // The count is put into the title once, here; a later change to dataArray would not update it.
    createNavBarViewWithTitle("扫描结果 ( " + std::to_string(entryCount()) + " )");
    createNavLeftBtnWithItem(SBNavItem(""), { protectedSelf, &TLQRScan_ScanResultVC::btnClickBack });
    double width = ControlStyle::screenWidth();
    // Tested after the bar is built, so the user can still go back. Being offline wins over any
    // result already held, and tView stays null on this path.
    if (SBReachability::currentNetworkStatus() == 0) {
        showWarningViewWithImg(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), {}, [](long) {});
        return;
    }
    if (scanResultType == 3) {
        auto text = "抱歉，没有找到与条码“" + barCode + "”相关的商品";
        // Measured with the same text, font, width and wrapping as the label below, so the label's
        // frame fits its text, up to 1000 points high.
        double height = TextMetrics::sizeWithFont(
            text, UIFont::boldSystemFontOfSize(17), CGSize { width - 20, 1000 }, NSLineBreakMode::ByCharWrapping)
                            .height;
        auto label = TLBLabel::getWithFrame(
            CGRectMake(10, 89, width - 20, height), text, UIColor::blackColor(), UIFont::boldSystemFontOfSize(17));
        label->setTextAlignment(NSTextAlignment::Center);
        // Zero lifts the line limit, which lets a long bar code wrap over as many lines as were
        // measured.
        label->numberOfLines = 0;
        label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        view()->addSubview(label);
        auto picture = std::make_shared<UIImageView>();
        picture->initWithFrame(CGRectMake((width - 261) / 2, 89 + height, 261, 175));
        // Moves the picture to the middle of the screen, so only the size of the frame above, 261
        // by 175, still counts; on a 568-point-high screen its top lands at 196.5 whatever the
        // label's height.
        picture->setCenter(CGPoint { width / 2, ControlStyle::screenHeight() / 2 });
        picture->setImage(UIImage::imageNamed("scan_error"));
        view()->addSubview(picture);
        return;
    }
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Plain);
    tView->setBackgroundColor(UIColor::clearColor());
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    // An empty footer keeps a plain table from drawing separator lines for blank rows below the
    // last entry.
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    tView->setTableFooterView(footer);
    if (scanResultType == 2) {
        auto header = std::make_shared<UIView>();
        header->initWithFrame(CGRectMake(0, 0, width, 64));
        header->setBackgroundColor(UIColor::whiteColor());
        header->addSubview(TLBLabel::getWithFrame(CGRectMake(10, 24, width - 20, 18), "抱歉，没有找到相关扫描结果",
            TLBExtension::tlColorWithHexString("#333333"), UIFont::boldSystemFontOfSize(16)));
        tView->setTableHeaderView(header);
    }
    view()->addSubview(tView);
}

void TLQRScan_ScanResultVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLQRScan_ScanResultVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The extra row for an empty result carries the "no goods" text. Height, cell and tap handling
    // make the same entryCount test, so they must change together.
    return entryCount() == 0 ? 1 : static_cast<long>(entryCount());
}

std::optional<CGFloat> TLQRScan_ScanResultVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // 92 leaves room for the 75-point picture frame, which starts at 8 and ends at 83; the
    // placeholder needs only a text line.
    return entryCount() == 0 ? 44 : 92;
}

std::optional<std::string> TLQRScan_ScanResultVC::tableViewTitleForHeaderInSection(UITableView&, long)
{
    if (scanResultType == 2)
        return std::string("同类推荐");
    return std::nullopt;
}

Ref<UITableViewCell> TLQRScan_ScanResultVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    double width = ControlStyle::screenWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "scanResult");
    // Has to return before dataArray is indexed, because the placeholder's row 0 has no entry
    // behind it.
    if (entryCount() == 0) {
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->textLabel()->setText("暂无相关商品");
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->setTextColor(TLBExtension::tlColorWithHexString("#999999"));
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        return cell;
    }
    const auto& entry = dataArray[static_cast<size_t>(indexPath.row())];
    auto background = std::make_shared<UIImageView>();
    // The caps of 20 and 10 points keep the image's edges unstretched while its middle fills the
    // row.
    background->setImage(UIImage::imageNamed("bg1")->stretchableImageWithLeftCapWidth(20, 10));
    cell->setBackgroundView(background);
    auto selected = std::make_shared<UIImageView>();
    selected->setImage(UIImage::imageNamed("cell_bg_selected"));
    cell->setSelectedBackgroundView(selected);
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    auto content = cell->contentView();

    auto frame = TLBImageView::getTypeI10WithFrame(CGRectMake(9, 8, 75, 75));
    auto thumbnail = std::make_shared<TLBImageView>();
    // An inset of 3 on each side centres the 69-point thumbnail in its 75-point frame.
    thumbnail->initWithFrame(CGRectMake(3, 3, 69, 69));
    thumbnail->setImageURL(JsonField::textOrNumber(entry, "skuThumbImgUrl"));
    frame->addSubview(thumbnail);
    content->addSubview(frame);

    // Name and advert share one label so that they wrap as a single text of at most two lines;
    // only the advert part is coloured afterwards.
    auto name = JsonField::textOrNumber(entry, "skuName");
    auto advert = JsonField::textOrNumber(entry, "ad");
    auto nameLabel = TLBLabel::getWithFrame(
        CGRectMake(94, 10, width - 124, 31), name + advert, UIColor::blackColor(), UIFont::systemFontOfSize(12));
    nameLabel->numberOfLines = 2;
    // The range counts UTF-16 units, not the bytes of the std::string. A name of 5 Chinese
    // characters from the basic plane with an advert of 3 gives {5, 3}, where UTF-8 byte lengths
    // would give {15, 9} and colour the wrong part.
    nameLabel->setTextColor(UIColor::orangeColor(), UIFont::systemFontOfSize(12),
        NSRange { Text::utf16Length(name), Text::utf16Length(advert) });
    content->addSubview(nameLabel);
    content->addSubview(TLBLabel::getWithFrame(CGRectMake(94, 45, width - 144, 16),
        "¥ " + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(entry, "skuOriginalPrice")),
        TLBExtension::tlColorWithHexString("#EF3030"), UIFont::boldSystemFontOfSize(16)));
    content->addSubview(TLBLabel::getWithFrame(CGRectMake(94, 67, width - 144, 12),
        "条码 : " + JsonField::textOrNumber(entry, "barCode"), TLBExtension::tlColorWithHexString("#999999"),
        UIFont::systemFontOfSize(12)));
    // value() throws on JSON that is not an object, hence the test first. A missing "promList"
    // becomes null and fails the array test below, so no icon is added.
    auto promotions = entry.is_object() ? entry.value("promList", Json()) : Json();
    if (promotions.is_array() && !promotions.empty()) {
        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectMake(width - 45, 40, 16, 16));
        // Only the first promotion decides the icon, however many the entry has.
        auto image = promotionImageName(JsonField::intValue(promotions[0], "promType"));
        // A type without an icon leaves the image view in place but blank.
        if (!image.empty())
            icon->setImage(UIImage::imageNamed(image));
        content->addSubview(icon);
    }
    return cell;
}

void TLQRScan_ScanResultVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The placeholder row can still be tapped, and there is no entry to open for it.
    if (entryCount() == 0)
        return;
    const auto& entry = dataArray[static_cast<size_t>(indexPath.row())];
    ScanFlows::pushProductPage(navigationController(), JsonField::textOrNumber(entry, "goodsNo"),
        JsonField::textOrNumber(entry, "skuID"), "条码购");
}
