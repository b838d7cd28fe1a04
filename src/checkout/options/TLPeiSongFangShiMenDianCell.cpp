/*
 * Draws one pick-up store as a row with a round mark, name, phone, wrapped address and a dividing
 * line at the bottom. storeSheetCell makes a ready cell with its subviews, and initCell then fills
 * it from a store record and the row height it is given. The address is measured by addressHeight
 * with the same width, font and wrapping as its label, so the three have to change together.
 */
#include "src/checkout/options/TLPeiSongFangShiMenDianCell.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPeiSongFangShiMenDianCell)

TLPeiSongFangShiMenDianCell::TLPeiSongFangShiMenDianCell() = default;

TLPeiSongFangShiMenDianCell::~TLPeiSongFangShiMenDianCell() = default;

// Runs initWithStyle itself, so the caller can go straight to initCell. The selection style is
// off, which leaves the round mark as the sign of the chosen store.
Ref<TLPeiSongFangShiMenDianCell> TLPeiSongFangShiMenDianCell::storeSheetCell()
{
    auto cell = std::make_shared<TLPeiSongFangShiMenDianCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TableView_XuanZeZiTiMenDian_Cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    return cell;
}

void TLPeiSongFangShiMenDianCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    bgView = std::make_shared<UIView>();
    bgView->initWithFrame(CGRectZero);
    bgView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(bgView);
    selectBtn = UIButton::buttonWithType(UIButtonType::Custom);
    selectBtn->setImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
    selectBtn->setImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
    bgView->addSubview(selectBtn);
    // Makes a label and adds it to bgView, so initWithStyle must have made bgView first. The order
    // of the calls is also the stacking order.
    auto label = [this](double size, double colour) {
        auto made = std::make_shared<UILabel>();
        made->initWithFrame(CGRectZero);
        made->setFont(UIFont::systemFontOfSize(size));
        made->setTextColor(DeliveryRecords::grey(colour));
        made->setBackgroundColor(UIColor::clearColor());
        bgView->addSubview(made);
        return made;
    };
    storeName = label(15, 51);
    storePhone = label(14, 153);
    storeAddress = label(14, 153);
    // Zero lines means no limit, so a long address can use the full measured height. Breaking by
    // character matches the mode used in addressHeight.
    storeAddress->numberOfLines = 0;
    storeAddress->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    fenGeLine = std::make_shared<UIImageView>();
    fenGeLine->initWithFrame(CGRectZero);
    fenGeLine->setBackgroundColor(DeliveryRecords::grey(230));
    bgView->addSubview(fenGeLine);
}

// An empty address takes no height. Otherwise the text wraps at the screen width less 57, 318
// points on a 375-point screen, which is the 40-point left inset plus 17 on the right; heights are
// measured up to 2000.
double TLPeiSongFangShiMenDianCell::addressHeight(const std::string& address)
{
    if (address.empty())
        return 0;
    auto width = DeviceProfile::shared().screenWidth - 57;
    return TLBUITools::getTextFrameWithText(
        address, UIFont::systemFontOfSize(14), CGSizeMake(width, 2000), NSLineBreakMode::ByCharWrapping)
        .height;
}

// The height should be the row's own, since the background and the dividing line are placed by it.
// The address starts at 58, so a row that shows it whole needs at least 58 plus addressHeight, and
// room for the line.
void TLPeiSongFangShiMenDianCell::initCell(const Json& store, double height, const Json&)
{
    if (!store.is_object())
        return;
    auto width = DeviceProfile::shared().screenWidth;
    bgView->setFrame(CGRectMake(0, 0, width, height));
    selectBtn->setFrame(CGRectMake(15, 12, 19, 19));
    selectBtn->setSelected(DeliveryRecords::isY(store, "selected"));
    if (auto name = JsonField::plainDescription(store, "storeName"); !name.empty()) {
        storeName->setFrame(CGRectMake(40, 14, width - 57, 15));
        storeName->setText(name);
    }
    // Positions are fixed: the name fills 14 to 29 and the phone 37 to 51, so a store without a
    // phone does not move its address up.
    if (auto phone = JsonField::plainDescription(store, "storePhone"); !phone.empty()) {
        storePhone->setFrame(CGRectMake(40, 37, width - 57, 14));
        storePhone->setText(phone);
    }
    if (auto address = JsonField::plainDescription(store, "storeAddress"); !address.empty()) {
        storeAddress->setFrame(CGRectMake(40, 58, width - 57, addressHeight(address)));
        storeAddress->setText(address);
    }
    // The thickness is taken off the height so that the line ends exactly at the row's bottom: in
    // a 100-point row a 1-point line starts at 99.
    auto line = TLBUITools::scaleAdaptWidth(1);
    fenGeLine->setFrame(CGRectMake(0, height - line, width, line));
}
