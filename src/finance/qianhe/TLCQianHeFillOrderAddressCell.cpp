#include "src/finance/qianhe/TLCQianHeFillOrderAddressCell.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCQianHeFillOrderAddressCell)

void TLCQianHeFillOrderAddressCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    auto grey153 = ControlStyle::rgbColor(153, 153, 153);
    labNoAddress = TLBLabel::getWithFrame(
        CGRect { 9, 22, 110, 17 }, "请先填写收货地址", grey153, UIFont::fontWithName("Arial", 13));
    contentView()->addSubview(labNoAddress);
    viewAddress = std::make_shared<UIView>();
    viewAddress->initWithFrame(CGRectZero);
    labName = TLBLabel::getWithFrame(CGRect { 9, 10, 120, 17 }, "", grey51, UIFont::boldSystemFontOfSize(16));
    viewAddress->addSubview(labName);
    labPhone = TLBLabel::getWithFrame(CGRect { 130, 10, 120, 15 }, "", grey51, UIFont::boldSystemFontOfSize(16));
    viewAddress->addSubview(labPhone);
    labAddress
        = TLBLabel::getWithFrame(CGRect { 10, 35, width - 45, 0 }, "", grey153, UIFont::fontWithName("Arial", 13));
    labAddress->numberOfLines = 0;
    viewAddress->addSubview(labAddress);
    imgArrow = std::make_shared<UIImageView>();
    imgArrow->initWithImage(UIImage::imageNamed("Details_Btn_Right"));
    auto arrow = imgArrow->frame().size;
    imgArrow->setFrame(CGRect { width - 20, (60 - arrow.height) / 2, arrow.width, arrow.height });
    contentView()->addSubview(imgArrow);
    imgBottom = std::make_shared<UIImageView>();
    imgBottom->initWithImage(UIImage::imageNamed("txdd_img_dizhi"));
    imgBottom->setFrame(CGRect { 0, 59, width, 1 });
    contentView()->addSubview(imgBottom);
}

void TLCQianHeFillOrderAddressCell::accordingAddressAddViewsWithAddressDic(const Json& address)
{
    auto width = ControlStyle::screenWidth();
    if (!address.is_object() || address.empty()) {
        viewAddress->removeFromSuperview();
        imgBottom->setFrame(CGRect { 0, 59, width, 1 });
        contentView()->addSubview(labNoAddress);
        return;
    }
    auto value = [&](const char* key) { return address.contains(key) ? address[key] : Json(); };
    labNoAddress->removeFromSuperview();
    auto height = static_cast<double>(JsonDescription::floatValue(value("addressHeigh")));
    viewAddress->setFrame(CGRect { 0, 0, width - 35, height + 50 });
    labName->setText(qianHeText(value("name")));
    if (auto mobile = qianHeText(value("mobile")); !mobile.empty())
        labPhone->setText(PersonalNumberMask::phone(mobile));
    else if (auto phone = qianHeText(value("phone")); !phone.empty())
        labPhone->setText(PersonalNumberMask::phone(phone));
    std::string text;
    for (const char* key : { "provinceName", "cityName", "districtName", "townName", "address" })
        text += qianHeText(value(key));
    labAddress->setFrame(CGRect { 10, 35, width - 45, height });
    labAddress->setText(text);
    strAddressText = text;
    imgBottom->setFrame(CGRect { 0, height + 49, width, 1 });
    auto arrow = imgArrow->frame().size;
    imgArrow->setFrame(CGRect { width - 35, (height + 50 - arrow.height) / 2, arrow.width, arrow.height });
    contentView()->addSubview(viewAddress);
}
