#include "src/ui/controls/TLBTableViewCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLBTableViewCell)

void TLBTableViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    textLabel()->setFont(UIFont::systemFontOfSize(15));
    textLabel()->setTextColor(ControlStyle::midGrey());
    auto image = UIImage::imageNamed("divider");
    auto divider = TLBImageView::getWithFrame(
        CGRectZero, image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)) : nullptr);
    contentView()->addSubview(divider);
    _imgvDivider = divider;
    setFltDividerX(0);
}

void TLBTableViewCell::setFltDividerX(double x)
{
    if (x == 0) {
        bool isLargePhone = ControlStyle::systemVersion() >= 8 && ControlStyle::screenHeight() > 667;
        x = DeviceProfile::shared().userInterfaceIdiom == UserInterfaceIdiom::Pad ? 15 : isLargePhone ? 20 : 15;
    }
    _fltDividerX = x;
    if (auto divider = imgvDivider())
        divider->setFrame(CGRectMake(x, 0, ControlStyle::screenWidth() - x, TLBUITools::scaleAdaptWidth(0.5)));
}

void TLBTableViewCell::setDividerHidden(bool hidden)
{
    if (auto divider = imgvDivider())
        divider->setHidden(hidden);
}

void TLBTableViewCell::setIndexPath(const NSIndexPath& indexPath)
{
    _indexPath = indexPath;
    setDividerHidden(indexPath.row() == 0);
}

void TLBTableViewCell::setIsDivider(bool isDivider)
{
    _isDivider = isDivider;
    setDividerHidden(!isDivider);
}

void TLBTableViewCell::tableViewCellHiddenDiv(CGFloat section, CGFloat row)
{
    bool isHere = _indexPath && static_cast<CGFloat>(_indexPath->section()) == section
        && static_cast<CGFloat>(_indexPath->row()) == row;
    setDividerHidden(isHere);
}
