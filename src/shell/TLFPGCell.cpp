#include "src/shell/TLFPGCell.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLFPGCell)

Ref<TLFPGCell> TLFPGCell::pgCell(UITableView& tableView)
{
    static const std::string identifier = "TLFPGCell";
    if (auto cell = std::dynamic_pointer_cast<TLFPGCell>(tableView.dequeueReusableCellWithIdentifier(identifier)))
        return cell;
    auto cell = std::make_shared<TLFPGCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    return cell;
}

void TLFPGCell::setTile1(const std::string& title1, const std::string& title2)
{
    auto width = DeviceProfile::shared().screenWidth - 20;
    auto make = [&](double y, double height, double fontSize, const Ref<UIColor>& color) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(10, y, width, height));
        label->setFont(UIFont::systemFontOfSize(fontSize));
        label->setTextColor(color);
        label->numberOfLines = 2;
        label->adjustsFontSizeToFitWidth = true;
        contentView()->addSubview(label);
        return label;
    };
    if (!label1) {
        label1 = make(4, 20, 10, UIColor::purpleColor());
        label1->setBackgroundColor(UIColor::colorWithWhite(0.9, 1));
    }
    if (!label2)
        label2 = make(28, 18, 9, UIColor::colorWithWhite(0.4, 1));
    label1->setText(title1);
    label2->setText(title2);
}
