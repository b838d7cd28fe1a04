/*
 * Builds the cell's dividers and places them again at each layout. The style initialiser makes the
 * top divider, and tableViewCell() makes the bottom one the first time the cell serves as the last
 * row of its section. layoutSubviews() then sizes both from the row, the image flag and the inset
 * fields, so a list hands over the index path before layout. Without an index path the row reads
 * as 0, and the cell is laid out as a first row. Systems before 7 also get white backgrounds and a
 * content view stretched over the whole cell.
 */
#include "src/ui/base/SBTableViewCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <cstdlib>

TULO_REGISTER_CLASS(SBTableViewCell)

namespace {

double systemVersion() { return DeviceProfile::shared().systemVersionNumber(); }

double cellScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The divider's picture with its caps. Pictures never change once made, so every cell's divider shares the one
// made from the bundle's current picture; a new picture (the bundle changed) makes a new one.
Ref<UIImage> resizableDivider(const Ref<UIImage>& image)
{
    // One pair per thread, so no lock is needed. Holding the source keeps its address from being
    // reused, so comparing the pointers is enough to notice a new picture.
    thread_local Ref<UIImage> source;
    thread_local Ref<UIImage> resizable;
    if (image != source) {
        resizable = image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2));
        source = image;
    }
    return resizable;
}

}

void SBTableViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    if (systemVersion() < 7) {
        setBg();
        setSubViews();
    }
    textLabel()->setFont(UIFont::systemFontOfSize(15));
    textLabel()->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    auto divider = makeDivider();
    divider->tag = dividerTag;
    contentView()->addSubview(divider);
    _imgvDivider = divider;
    isFirstCellFltX0 = true;
    isLastCellFltX0 = true;
}

// Sets only the older systems' backgrounds. The top divider comes from initWithStyle(), which is
// one reason the divider methods test for null.
void SBTableViewCell::awakeFromNib()
{
    if (systemVersion() < 7) {
        setBg();
        setSubViews();
    }
}

void SBTableViewCell::setBg()
{
    auto background = std::make_shared<UIView>();
    background->initWithFrame(bounds());
    background->setBackgroundColor(UIColor::whiteColor());
    setBackgroundView(background);
    setBackgroundColor(UIColor::whiteColor());
}

void SBTableViewCell::setSubViews()
{
    textLabel()->setBackgroundColor(UIColor::clearColor());
    if (auto detail = detailTextLabel())
        detail->setBackgroundColor(UIColor::clearColor());
}

Ref<UIImageView> SBTableViewCell::makeDivider() const
{
    auto divider = std::make_shared<UIImageView>();
    // The frame stays empty until layoutSubviews() gives the real one. With no "divider" picture
    // in the bundle the view is still made, without an image.
    divider->initWithFrame(CGRectZero);
    if (auto image = UIImage::imageNamed("divider"))
        divider->setImage(resizableDivider(image));
    return divider;
}

// The pad is decided before the version. On a phone, version 6 gives 10 and version 7 gives 15;
// from 8 on, a screen 736 points high gives 20 and one of exactly 667 gives 15.
double SBTableViewCell::setDefaultFltDivX() const
{
    auto& device = DeviceProfile::shared();
    if (device.userInterfaceIdiom == UserInterfaceIdiom::Pad)
        return 15;
    double version = systemVersion();
    if (version < 7)
        return 10;
    if (version < 8)
        return 15;
    if (UIScreen::mainScreen()->bounds().size.height > 667)
        return 20;
    return 15;
}

void SBTableViewCell::setFltCommonDividerX(double x)
{
    isFirstCellFltX0 = false;
    fltDividerX = x;
}

void SBTableViewCell::setFrame(const CGRect& frame)
{
    fltCellW = frame.size.width;
    UITableViewCell::setFrame(frame);
}

// Does not touch isLastRow or the bottom divider; tableViewCell() works those out.
void SBTableViewCell::setIndexPath(const NSIndexPath& indexPath)
{
    _indexPath = indexPath;
    if (auto divider = imgvDivider())
        divider->setHidden(indexPath.row() == 0);
}

void SBTableViewCell::tableViewCell(UITableView& tableView, const NSIndexPath& indexPath, bool isExistImg)
{
    _indexPath = indexPath;
    this->isExistImg = isExistImg;
    // Rows count from 0: in a section of 3, row 2 gives 2 + 1 == 3 and is the last.
    isLastRow = indexPath.row() + 1 == tableView.numberOfRowsInSection(indexPath.section());
    auto lastDivider = imgvLastDivider();
    if (isLastRow) {
        if (!lastDivider) {
            lastDivider = makeDivider();
            contentView()->addSubview(lastDivider);
            _imgvLastDivider = lastDivider;
        }
        lastDivider->setHidden(false);
    } else if (lastDivider) {
        // A reused cell keeps its bottom divider, hidden while it serves inner rows and shown
        // again for a last one.
        lastDivider->setHidden(true);
    }
}

// Writes the same hidden flags as the other divider setters, so the latest call wins; true shows
// the top divider even on row 0.
void SBTableViewCell::setIsDivider(bool isDivider)
{
    _isDivider = isDivider;
    if (auto divider = imgvDivider())
        divider->setHidden(!isDivider);
    if (auto divider = imgvLastDivider())
        divider->setHidden(!isDivider);
}

void SBTableViewCell::setIsShowDivider(bool show)
{
    if (auto divider = imgvDivider())
        divider->setHidden(!show && row() == 0);
}

void SBTableViewCell::setIsShowLastDivider(bool show)
{
    if (auto divider = imgvLastDivider())
        divider->setHidden(!show);
}

void SBTableViewCell::tableViewCellHiddenDiv(double section, double row)
{
    auto divider = imgvDivider();
    if (!divider)
        return;
    // With no index path nothing matches and the divider is shown, unlike row(), which reads a
    // missing path as 0.
    bool matches = _indexPath && static_cast<double>(_indexPath->section()) == section
        && static_cast<double>(_indexPath->row()) == row;
    divider->setHidden(matches);
}

void SBTableViewCell::layoutSubviews()
{
    // The base lays out first, since the frames set below replace its own.
    UITableViewCell::layoutSubviews();
    bool isOldSystem = systemVersion() < 7;
    auto size = bounds().size;
    if (isOldSystem) {
        if (auto background = backgroundView())
            background->setFrame(CGRectMake(0, 0, size.width, size.height));
        contentView()->setFrame(CGRectMake(0, 0, size.width, size.height));
    }

    bool isFirstRow = row() == 0;
    double dx;
    if (isFirstCellFltX0 && isExistImg) {
        // An image row takes fltDividerX as the caller left it, so the inset has to be set before
        // layout.
        dx = isFirstRow ? 0 : fltDividerX;
    } else if (isFirstCellFltX0) {
        dx = isFirstRow ? 0 : setDefaultFltDivX();
        // The inset is stored as well as used: row 0 stores 0, and the same cell reused for row 2
        // on a pad stores 15.
        fltDividerX = dx;
    } else {
        if (fltDividerX == 0)
            fltDividerX = setDefaultFltDivX();
        // The inset set for every row, or the default just stored in place of 0.
        dx = fltDividerX;
    }

    double pixel = TLBUITools::scaleAdaptWidth(0.5);
    double width = cellScreenWidth();
    if (auto divider = imgvDivider())
        divider->setFrame(CGRectMake(dx, isFirstRow && isOldSystem ? -1 : 0, width - dx, pixel));
    if (isLastRow) {
        if (auto divider = imgvLastDivider())
            divider->setFrame(CGRectMake(isLastCellFltX0 ? 0 : dx, size.height - 1, width, pixel));
    }
}
