/*
 * Builds one address row and lays it out for the address it is given. initWithStyle makes the
 * fixed parts once: a left button that carries the texts and a right one that carries the edit
 * mark. setAddressDict then fills the texts, moves the phone behind the name and shows or hides
 * the badge. The static functions derive the address text and its wrapped height from the
 * dictionary alone, so a row's height can be known before its cell exists. Taps leave through the
 * two callbacks.
 */
#include "src/checkout/consignee/TLAddressListCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/JustTouchButton.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLAddressListCell)

namespace {

Ref<UIColor> addressRowGrey() { return UIColor::colorWithRed(102.0 / 255, 102.0 / 255, 102.0 / 255, 1); }

// A 320-point screen gives 244 points, a 375-point one 285.9; the edit part takes the rest, less
// the margins.
double addressRowLeftWidth() { return consigneeScreenWidth() / 320 * 244; }

}

void TLAddressListCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    // The base call comes first, since frame() and contentView() below rely on it.
    UITableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    double width = consigneeScreenWidth();
    double height = frame().size.height;
    double leftWidth = addressRowLeftWidth();
    setBackgroundColor(UIColor::clearColor());

    btnLeft = std::make_shared<JustTouchButton>();
    btnLeft->initWithFrame(CGRect { 11, 1, leftWidth, height - 2 });
    // The button is built at the cell's initial height and follows when the table gives the row
    // its real one.
    btnLeft->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    btnLeft->setNormalBackColor(UIColor::clearColor());
    btnLeft->setHighlightBackColor(UIColor::colorWithRed(0, 0, 0, 0.1));
    btnLeft->setBackgroundColor(UIColor::clearColor());
    btnLeft->addTarget(self<TLAddressListCell>(), &TLAddressListCell::leftTapped, UIControlEvents::TouchUpInside);
    contentView()->addSubview(btnLeft);

    imgvSelect = std::make_shared<UIImageView>();
    imgvSelect->initWithFrame(CGRect { 19, 20, 15, 15 });
    imgvSelect->setImage(UIImage::imageNamed("white_round"));
    // The mark lies over btnLeft as a later sibling; without interaction of its own, a tap on it
    // reaches the button beneath.
    imgvSelect->userInteractionEnabled = false;
    contentView()->addSubview(imgvSelect);

    auto makeLabel = [&](const CGRect& labelFrame, double size, const Ref<UIColor>& color) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(labelFrame);
        label->setBackgroundColor(UIColor::clearColor());
        label->setTextColor(color);
        label->setFont(UIFont::systemFontOfSize(size));
        btnLeft->addSubview(label);
        return label;
    };
    // The labels sit in the left part, whose origin is (11, 1): frames below are in the cell's terms.
    labName = makeLabel(CGRect { 37 - 11, 17 - 1, leftWidth - 157, 19 }, 15, UIColor::blackColor());
    // A starting place only: setAddressDict moves the phone to 10 points after the name.
    labPhone = makeLabel(CGRect { leftWidth - 120 - 11, 17 - 1, 100, 19 }, 15, UIColor::blackColor());
    labAddress = makeLabel(CGRect { 37 - 11, 47 - 1, leftWidth - 45, 14 }, 13, addressRowGrey());
    // Zero means no limit on lines; the label's height is set later from the measured text.
    labAddress->numberOfLines = 0;
    labAddress->setLineBreakMode(NSLineBreakMode::ByCharWrapping);

    btnEdit = std::make_shared<JustTouchButton>();
    btnEdit->initWithFrame(CGRect { leftWidth + 11, 1, width - leftWidth - 22, height - 2 });
    btnEdit->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    btnEdit->setNormalBackColor(UIColor::clearColor());
    btnEdit->setHighlightBackColor(UIColor::colorWithRed(0, 0, 0, 0.1));
    btnEdit->setBackgroundColor(UIColor::clearColor());
    btnEdit->addTarget(self<TLAddressListCell>(), &TLAddressListCell::editTapped, UIControlEvents::TouchUpInside);
    contentView()->addSubview(btnEdit);
    auto icon = std::make_shared<UIImageView>();
    auto caption = std::make_shared<UILabel>();
    caption->setText("编辑");
    caption->setFont(UIFont::systemFontOfSize(12));
    caption->setTextColor(addressRowGrey());
    auto captionSize = TextMetrics::sizeWithFont("编辑", caption->font());
    double editWidth = btnEdit->frame().size.width;
    // Icon, gap and caption are centered as one block: with a caption 15 high in a button of 100,
    // the block is 44 high and starts at 28.
    double blockTop = (btnEdit->frame().size.height - (24 + 5 + captionSize.height)) / 2;
    icon->initWithFrame(CGRect { (editWidth - 24) / 2, blockTop, 24, 24 });
    icon->setImage(UIImage::imageNamed("icon_bianji2"));
    icon->contentMode = UIViewContentMode::Center;
    // Flexible margins above and below let the icon move with the button's middle as the row
    // grows; the caption does the same.
    icon->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    caption->initWithFrame(
        CGRect { (editWidth - captionSize.width) / 2, blockTop + 24 + 5, captionSize.width, captionSize.height });
    caption->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    btnEdit->addSubview(icon);
    btnEdit->addSubview(caption);

    imgvDivider = std::make_shared<UIImageView>();
    // Only the height is flexible, so 14 points stay free above and below in a row of any height.
    imgvDivider->initWithFrame(CGRect { leftWidth + 11, 14, 1, height - 28 });
    imgvDivider->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    imgvDivider->setImage(UIImage::imageNamed("line_shu_xuxian"));
    contentView()->addSubview(imgvDivider);
}

void TLAddressListCell::leftTapped()
{
    // Without a callback the tap does nothing.
    if (selectedAddress)
        selectedAddress();
}

void TLAddressListCell::editTapped()
{
    if (editAddress)
        editAddress();
}

void TLAddressListCell::setIsShowSelectBtn(bool show)
{
    if (imgvSelect)
        imgvSelect->setHidden(!show);
}

bool TLAddressListCell::isShowSelectBtn() const { return imgvSelect && !imgvSelect->isHidden(); }

void TLAddressListCell::setIsSelected(bool selected)
{
    // The flag is kept even without a mark to draw it on, so isSelected() answers correctly either
    // way.
    _isSelected = selected;
    if (imgvSelect)
        imgvSelect->setImage(UIImage::imageNamed(selected ? "red_round" : "white_round"));
}

void TLAddressListCell::setAddressDict(const Json& addressDict)
{
    // _hasAddressDict tells "nothing set yet" from an address equal to the initial null Json;
    // without it a first call with null would be taken for a repeat and skipped.
    if (_hasAddressDict && addressDict == _addressDict)
        return;
    _hasAddressDict = true;
    _addressDict = addressDict;

    auto nameFont = labName->font();
    std::string name = JsonField::text(addressDict, "name");
    double nameWidth = TextMetrics::widthOfText(name, *nameFont);
    // The limit is five wide characters plus three dots. A name up to that width is shown whole,
    // and a longer one has a width above zero, so the division below holds.
    if (nameWidth > TextMetrics::widthOfText("占位字符串...", *nameFont)) {
        double ratio = TextMetrics::widthOfText("占位字符串", *nameFont) / nameWidth;
        // Cuts in proportion to the width: ten equally wide characters against the five of the
        // sample give a ratio of 0.5 and keep 5. With mixed widths the result only comes near the
        // target.
        auto keep = static_cast<size_t>(std::floor(static_cast<double>(Text::utf16Length(name)) * ratio));
        name = Text::substringToIndex(name, keep) + "...";
    }
    labName->setText(name);
    auto nameFrame = labName->frame();
    // Rounded up, so that the label is not a fraction narrower than its text and does not shorten
    // it again.
    nameFrame.size.width = std::ceil(TextMetrics::widthOfText(name, *nameFont));
    labName->setFrame(nameFrame);

    std::string phone = JsonField::text(addressDict, "mobile");
    // "phone" is read only when "mobile" is empty; whichever is taken passes through the mask
    // before it is shown.
    if (phone.empty())
        phone = JsonField::text(addressDict, "phone");
    phone = PersonalNumberMask::phone(phone);
    labPhone->setText(phone);
    auto phoneFrame = labPhone->frame();
    // Follows the real end of the name: a name at x 26 that is 60 wide puts the phone at 96.
    phoneFrame.origin.x = nameFrame.origin.x + nameFrame.size.width + 10;
    labPhone->setFrame(phoneFrame);

    labAddress->setText(getAddressString(addressDict));
    auto addressFrame = labAddress->frame();
    // The height comes from the same measure as getAddressCellHeight, so label and row grow
    // together.
    addressFrame.size.height = std::ceil(getDefaultAddressStringSize(addressDict).height);
    labAddress->setFrame(addressFrame);

    // The cell may have shown a default address before, so the badge is hidden first and brought
    // back only for a default one.
    if (labDefault)
        labDefault->setHidden(true);
    if (consigneeFlagIsTrue(addressDict, "isDefault")) {
        if (!labDefault) {
            labDefault = std::make_shared<UILabel>();
            labDefault->initWithFrame(CGRect {});
            labDefault->setText("默认");
            labDefault->setFont(UIFont::systemFontOfSize(10));
            labDefault->setTextAlignment(NSTextAlignment::Center);
            auto red = UIColor::colorWithRed(239.0 / 255, 48.0 / 255, 48.0 / 255, 1);
            labDefault->setTextColor(red);
            labDefault->setBackgroundColor(UIColor::clearColor());
            labDefault->layer()->borderWidth = 0.5;
            labDefault->layer()->borderColor = red;
            labDefault->layer()->cornerRadius = 1;
            btnLeft->addSubview(labDefault);
        }
        // The badge is 26 wide, and the leading spaces of the address cover at least 28.5, which
        // leaves 2.5 points or more before the text.
        labDefault->setFrame(CGRect { addressFrame.origin.x, addressFrame.origin.y + 1, 26, 13 });
        labDefault->setHidden(false);
    }
}

std::string TLAddressListCell::getAddressString(const Json& addressDict)
{
    std::string text = JsonField::text(addressDict, "provinceName") + JsonField::text(addressDict, "cityName")
        + JsonField::text(addressDict, "districtName")
        + TLAddressModel::shownTownName(
            JsonField::text(addressDict, "townId"), JsonField::text(addressDict, "townName"))
        + JsonField::text(addressDict, "address");
    if (consigneeFlagIsTrue(addressDict, "isDefault"))
        return getDefaultAddressString(text);
    return text;
}

std::string TLAddressListCell::getDefaultAddressString(const std::string& text)
{
    double space = TextMetrics::advanceOfCharacter(U' ', *UIFont::systemFontOfSize(13));
    // Rounded up so the spaces are never too few: with a space 3.6 points wide, 28.5 / 3.6 is 7.9,
    // which gives 8. The font must stay the one labAddress uses.
    auto count = static_cast<size_t>(std::ceil(28.5 / space));
    return std::string(count, ' ') + text;
}

CGSize TLAddressListCell::getDefaultAddressStringSize(const Json& addressDict)
{
    // The measured text includes the badge's spaces, so a default address can wrap sooner than the
    // same address without the badge.
    return TextMetrics::sizeWithFont(getAddressString(addressDict), UIFont::systemFontOfSize(13),
        CGSize { consigneeScreenWidth() / 320 * 210, 2000 }, NSLineBreakMode::ByCharWrapping);
}

double TLAddressListCell::getAddressCellHeight(const Json& addressDict)
{
    // 47 is the top of the address label in the cell and 15 the room under it: a text 32 points
    // high gives a row of 94.
    return std::ceil(getDefaultAddressStringSize(addressDict).height) + 15 + 47;
}
