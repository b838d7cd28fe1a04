#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/PersonalNumberMask.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPPTXDDAddressCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

constexpr double defaultTagWidth = 28.5; // Points.

// A long name keeps about as many characters as five wide ones take, followed by "...".
std::string shownConsigneeName(const std::string& name, const UIFont& font)
{
    auto nameWidth = TextMetrics::widthOfText(name, font);
    if (nameWidth <= TextMetrics::widthOfText("占位字符串...", font) || nameWidth <= 0)
        return name;
    auto length = Text::utf16Length(name);
    auto kept = static_cast<size_t>(TextMetrics::widthOfText("占位字符串", font) / nameWidth * length);
    return name.substr(0, Text::utf16OffsetToByteOffset(name, kept)) + "...";
}

}

void TLFPPTXDDAddressCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    bgView = panelIn(*contentView(), CGRectZero, UIColor::whiteColor());
    arrow = imageIn(*bgView, CGRectZero, "Details_Btn_Right");
    strip = imageIn(*bgView, CGRectZero, "txdd_img_dizhi");
    nameLabel = labelIn(*bgView, CGRectZero, "", UIFont::boldSystemFontOfSize(16), grey(51));
    phoneLabel = labelIn(*bgView, CGRectZero, "", UIFont::boldSystemFontOfSize(16), grey(51));
    addressLabel = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), grey(153));
    addressLabel->numberOfLines = 0;
    addressLabel->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    promptLabel = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), grey(153));
}

std::string TLFPPTXDDAddressCell::joinedAddress(const Json& address)
{
    return JsonField::text(address, "provinceName") + JsonField::text(address, "cityName")
        + JsonField::text(address, "districtName")
        + TLAddressModel::shownTownName(JsonField::text(address, "townId"), JsonField::text(address, "townName"))
        + JsonField::text(address, "address");
}

bool TLFPPTXDDAddressCell::isCompleteAddress(const Json& address)
{
    for (auto* key : { "provinceName", "cityName", "districtName", "address" }) {
        if (JsonField::plainDescription(address, key).empty())
            return false;
    }
    return true;
}

std::string TLFPPTXDDAddressCell::getDefaultAddressString(const std::string& text)
{
    auto space = TextMetrics::advanceOfCharacter(U' ', *UIFont::systemFontOfSize(13));
    auto count = space > 0 ? static_cast<long>(std::ceil(defaultTagWidth / space)) : 0;
    return count > 0 ? std::string(count, ' ') + text : text;
}

void TLFPPTXDDAddressCell::shouHuoRenCell(double height, const Json& neiRong)
{
    auto width = screenWidth();
    bgView->setFrame(CGRectMake(0, 0, width, height));
    arrow->setFrame(CGRectMake(width - 24, (height - 14) / 2, 9, 14));
    strip->setFrame(CGRectMake(0, height - 2, width, 2));
    if (defaultTag)
        defaultTag->setHidden(true);
    bool isComplete = neiRong.is_object() && isCompleteAddress(neiRong);
    if (!isComplete) {
        nameLabel->setText("");
        phoneLabel->setText("");
        addressLabel->setText("");
        promptLabel->setFrame(CGRectMake(10, (height - 13) / 2, width - 20, 13));
        promptLabel->setText("请先填写收货地址");
        return;
    }

    auto nameFont = UIFont::boldSystemFontOfSize(16);
    auto name = shownConsigneeName(JsonField::plainDescription(neiRong, "name"), *nameFont);
    auto nameWidth = std::ceil(TextMetrics::widthOfText(name, *nameFont));
    nameLabel->setFrame(CGRectMake(14, 14, nameWidth, 16));
    nameLabel->setText(name);

    auto phone = JsonField::plainDescription(neiRong, "mobile");
    if (phone.empty())
        phone = JsonField::plainDescription(neiRong, "phone");
    phoneLabel->setFrame(CGRectMake(14 + nameWidth + 20, 14, width - (nameWidth + 48), 16));
    phoneLabel->setText(PersonalNumberMask::phone(phone));

    bool isDefault = consigneeFlagIsTrue(neiRong, "isDefault");
    auto address = joinedAddress(neiRong);
    if (isDefault)
        address = getDefaultAddressString(address);
    auto size = FillOrderRowSupport::textSize(address, 13, width - 47, NSLineBreakMode::ByCharWrapping);
    addressLabel->setFrame(CGRectMake(14, 35, width - 47, std::min(2000.0, size.height)));
    addressLabel->setText(address);

    if (isDefault) {
        if (!defaultTag) {
            defaultTag = labelIn(*bgView, CGRectZero, "默认", UIFont::systemFontOfSize(10), rgb(239, 48, 48));
            defaultTag->setTextAlignment(NSTextAlignment::Center);
            defaultTag->layer()->borderColor = rgb(239, 48, 48);
            defaultTag->layer()->borderWidth = 0.5;
            defaultTag->layer()->cornerRadius = 1;
        }
        defaultTag->setFrame(CGRectMake(14, 36, 26, 13));
        defaultTag->setHidden(false);
    }
    promptLabel->setText("");
    promptLabel->setFrame(CGRectZero);
}
