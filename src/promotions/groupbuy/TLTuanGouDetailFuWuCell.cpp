/*
 * Shows a freight text and, under it, a flow of service icons that is rebuilt for each dictionary.
 * setFuWuDict sizes the text first, because its height decides where the icons begin, then clears
 * the icons of the previous call and places new ones by the names from iconName. initWithStyle has
 * to run before it, as it creates the text label.
 */
#include "src/promotions/groupbuy/TLTuanGouDetailFuWuCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cmath>

TULO_REGISTER_CLASS(TLTuanGouDetailFuWuCell)

const char* TLTuanGouDetailFuWuCell::iconName(long long serviceType)
{
    switch (serviceType) {
    case 0:
        return "huodaofukuan";
    case 1:
        return "mianyunfei";
    case 2:
        return "ziti";
    default:
        return nullptr;
    }
}

void TLTuanGouDetailFuWuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = GroupBuySupport::screenWidth();
    contentView()->addSubview(TLBLabel::getWithFrame(
        CGRectMake(20, 10, 50, 18), "服务：", GroupBuySupport::hexColor("84898B"), GroupBuySupport::systemFont(14)));
    fuWuDesc = TLBLabel::getWithFrame(
        CGRectMake(62, 10, width - 85, 18), "", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    fuWuDesc->numberOfLines = 0;
    contentView()->addSubview(fuWuDesc);
}

void TLTuanGouDetailFuWuCell::setFuWuDict(const Json& dictionary)
{
    fuWuDict = dictionary.is_object() ? dictionary : Json::object();
    double width = GroupBuySupport::screenWidth();
    auto freight = JsonField::textOrNumber(fuWuDict, "freightLH");
    double height = std::ceil(GroupBuySupport::textHeight(freight, 14, width - 85, true));
    fuWuDesc->setText(freight);
    auto frame = fuWuDesc->frame();
    frame.size.height = height;
    fuWuDesc->setFrame(frame);
    // Goes through a copy of the list, since removal changes the original. The tags 15000 to 15002
    // mark the icons, so the labels stay and a reused row does not collect old icons.
    for (const auto& subview : std::vector<Ref<UIView>>(contentView()->subviews())) {
        if (subview->tag >= iconTagBase && subview->tag <= iconTagBase + 2)
            subview->removeFromSuperview();
    }
    // The old icons are already gone here, so a dictionary without a service list shows none.
    auto services = GroupBuySupport::valueFor(fuWuDict, "supportService");
    if (!services.is_array())
        return;
    double x = 20;
    double y = height + 15;
    for (const auto& service : services) {
        long long type = JsonField::longLongValue(service, "serviceType");
        const char* name = iconName(type);
        // An unknown type draws nothing but still moves the next icon 5 points to the right.
        if (!name) {
            x += 5;
            continue;
        }
        auto image = UIImage::imageNamed(name);
        auto size = image ? image->size() : CGSizeMake(0, 0);
        // With icons 60 points wide, x runs 20, 85, 150, 215; the fifth would end at 340, so it
        // starts a new line at 20.
        if (x + size.width > 300) {
            x = 20;
            y += size.height + 5;
        }
        auto icon = std::make_shared<UIImageView>();
        icon->initWithImage(image);
        icon->setFrame(CGRectMake(x, y, size.width, size.height));
        icon->tag = iconTagBase + type;
        contentView()->addSubview(icon);
        x += size.width + 5;
    }
}
