/*
 * Lists services in a table whose rows grow with their explanation text. The view keeps the
 * services and answers the table's questions from them, going through serviceAt for both the
 * height and the content of a row. The cell computes its height statically, before any row exists,
 * so the numbers there and the frames set in handleData have to agree.
 */
#include "src/product/TLFPTGDFuWuDetailView.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <limits>

TULO_REGISTER_CLASS(TLFPTGDFuWuDetailCell)
TULO_REGISTER_CLASS(TLFPTGDFuWuDetailView)

namespace {

constexpr const char* fuWuDetailIdentifier = "TLFPTGDFuWuDetailCell";
// The icon's left edge 10, its width 14 and a gap of 10.
constexpr double fuWuDetailTextX = 34;
constexpr double fuWuDetailPlainHeight = 44;

// Measures at the width initWithStyle gives the explanation label and with the same 12-point font.
// If either differed, the text would wrap otherwise than measured and be cut off or leave a blank
// strip.
double fuWuDescHeight(const std::string& desc)
{
    return TLBUITools::getTextFrameWithText(desc, UIFont::systemFontOfSize(12),
        CGSizeMake(ControlStyle::screenWidth() - fuWuDetailTextX, std::numeric_limits<double>::max()),
        NSLineBreakMode::ByCharWrapping)
        .height;
}

}

std::string TLFPTGDFuWuDetailCell::iconNameForServiceType(long long serviceType)
{
    switch (serviceType) {
    case 0:
        return "icon_fuwu_huodaofukuan";
    case 2:
        return "icon_fuwu_ziti";
    case 3:
        return "icon_fuwu_jishida";
    case 4:
        return "icon_fuwu_xianshida";
    case 6:
        return "icon_fuwu_7huanhuo";
    case 7:
        return "icon_fuwu_not7huanhuo";
    case 8:
    case 9:
        return "icon_fuwu_quan";
    // Also reached by the -1 that handleData passes for a missing service.
    default:
        return {};
    }
}

void TLFPTGDFuWuDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth() - fuWuDetailTextX;
    imgvIcon_ = std::make_shared<UIImageView>();
    imgvIcon_->initWithFrame(CGRectMake(10, 12, 14, 14));
    contentView()->addSubview(imgvIcon_);
    labTitle_ = TLBLabel::getWithFrame(
        CGRectMake(fuWuDetailTextX, 12, width, 14), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labTitle_);
    labDesc_ = TLBLabel::getWithFrame(CGRectMake(fuWuDetailTextX, 36, width, 0), "",
        ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(12));
    // Zero lifts the line limit, so the label shows as many lines as its height allows.
    labDesc_->numberOfLines = 0;
    contentView()->addSubview(labDesc_);
}

void TLFPTGDFuWuDetailCell::handleData(const Ref<TLMPTGDSupportService>& service)
{
    auto icon = iconNameForServiceType(service ? service->serviceType : -1);
    // A reused row must not keep the previous service's icon.
    imgvIcon_->setImage(icon.empty() ? nullptr : UIImage::imageNamed(icon));
    labTitle_->setText(service ? service->serviceName : "");
    std::string desc = service ? service->serviceDesc : "";
    labDesc_->setText(desc);
    auto iconFrame = imgvIcon_->frame();
    auto title = labTitle_->frame();
    auto descFrame = labDesc_->frame();
    // Both branches set the icon and title positions, since a reused row may come from the other
    // layout.
    if (!desc.empty()) {
        iconFrame.origin.y = 12;
        title.origin.y = 12;
        // Needs the title moved first. From 12 it gives 12 + 14 + 10 = 36; a title still at 15
        // from a plain row would give 39 and push the text beyond what the row height allows for.
        descFrame.origin.y = CGRectGetMaxY(title) + 10;
        descFrame.size.height = fuWuDescHeight(desc);
    } else {
        iconFrame.origin.y = 15;
        // (44 - 14) / 2 = 15, level with the icon, which is also 14 high.
        title.origin.y = (fuWuDetailPlainHeight - title.size.height) / 2;
        descFrame.size.height = 0;
    }
    imgvIcon_->setFrame(iconFrame);
    labTitle_->setFrame(title);
    labDesc_->setFrame(descFrame);
}

double TLFPTGDFuWuDetailCell::cellHeightWithModel(const Ref<TLMPTGDSupportService>& service)
{
    if (!service || service->serviceDesc.empty())
        return fuWuDetailPlainHeight;
    // 36 is where the explanation starts and 12 the space below it, so a text 30 high makes a row
    // of 78.
    return fuWuDescHeight(service->serviceDesc) + 36 + 12;
}

void TLFPTGDFuWuDetailView::initWithFrame(
    const CGRect& frame, const std::vector<Ref<TLMPTGDSupportService>>& aryService)
{
    UIView::initWithFrame(frame);
    // Stored before the table is made, because the table asks this view for its rows.
    aryService_ = aryService;
    tabv_ = TLBTableView::getWithFrame(bounds(), self<TLFPTGDFuWuDetailView>(), UITableViewStyle::Plain);
    tabv_->setBackgroundColor(UIColor::whiteColor());
    addSubview(tabv_);
    tabv_->reloadData();
}

Ref<TLMPTGDSupportService> TLFPTGDFuWuDetailView::serviceAt(const NSIndexPath& indexPath) const
{
    auto row = static_cast<size_t>(indexPath.row());
    // The sign is tested on the original value, as a negative row turns into a huge number when
    // cast. Rows out of range give null, which the cell shows as a plain 44-point row with no
    // text.
    return indexPath.row() >= 0 && row < aryService_.size() ? aryService_[row] : nullptr;
}

long TLFPTGDFuWuDetailView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryService_.size());
}

Ref<UITableViewCell> TLFPTGDFuWuDetailView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDFuWuDetailCell>(
        table.dequeueReusableCellWithIdentifier(fuWuDetailIdentifier));
    // A new cell is made only when the table has none to reuse; handleData then overwrites
    // whatever a reused one showed.
    if (!cell) {
        cell = std::make_shared<TLFPTGDFuWuDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, fuWuDetailIdentifier);
    }
    cell->setFltCommonDividerX(10);
    cell->setIndexPath(indexPath);
    cell->handleData(serviceAt(indexPath));
    return cell;
}

std::optional<CGFloat> TLFPTGDFuWuDetailView::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return TLFPTGDFuWuDetailCell::cellHeightWithModel(serviceAt(indexPath));
}
