/*
 * Creates its views once, then fills them from each new record's JSON. The picture and the theme
 * line have fixed places, while the description gets its frame in setModel, because its height
 * depends on the text. Taps end in ctrlClicked, which tells the picture from the link by comparing
 * the sender's address.
 */
#include "src/discovery/TLXFXFaXianXingCell.h"

#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXFXFaXianXingCell)

using namespace DiscoverySupport;

void TLXFXFaXianXingCell::initWithStyleReuseIdentifierRootVC(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC)
{
    TLXFXBaseCell::initWithStyleReuseIdentifierRootVC(style, reuseIdentifier, rootVC);
    createHeader(183, 105, 208);
    ctrlSbTitle->setHidden(true);
    double width = ControlStyle::screenWidth();
    ctrl = std::make_shared<TLXFXCtrol>();
    // The picture keeps a ratio of 31 to 17: on a 320-wide screen it is 290 wide and about 159
    // high, ending near y = 207. The theme line starts at that bottom edge.
    ctrl->initImageViewFrame(CGRectMake(15, 48, width - 30, (width - 30) * 17 / 31), false);
    ctrl->addTarget(self<TLXFXBaseCell>(), &TLXFXBaseCell::ctrlClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(ctrl);
    labBigTitle = std::make_shared<UILabel>();
    labBigTitle->initWithFrame(CGRectMake(15, CGRectGetMaxY(ctrl->frame()), width - 30, 36));
    labBigTitle->setTextColor(UIColor::whiteColor());
    labBigTitle->setFont(UIFont::systemFontOfSize(17));
    labBigTitle->numberOfLines = 1;
    // A theme of any length keeps to its one line and the description to its three, ending in an ellipsis.
    labBigTitle->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    auto hairline = std::make_shared<UIView>();
    // The line is a child of the theme label, half a point high along the bottom of its 36 points,
    // so it moves with the label and needs no placing of its own.
    hairline->initWithFrame(CGRectMake(0, 35.5, width - 30, 0.5));
    hairline->setBackgroundColor(UIColor::colorWithWhite(1, 0.2));
    labBigTitle->addSubview(hairline);
    contentView()->addSubview(labBigTitle);
    labSmallTitle = std::make_shared<UILabel>();
    labSmallTitle->initWithFrame(CGRectZero);
    labSmallTitle->setTextColor(UIColor::colorWithWhite(1, 0.5));
    labSmallTitle->setFont(UIFont::systemFontOfSize(12));
    labSmallTitle->numberOfLines = 3;
    labSmallTitle->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labSmallTitle);
}

void TLXFXFaXianXingCell::setModel(const Ref<SBModel>& newModel)
{
    // The cast gives null for a record of another kind, which leaves the cell as it was. Records
    // are compared by pointer, so handing in the same object again does no work, even if its
    // contents have changed since.
    auto record = std::dynamic_pointer_cast<TLXFXFaXianXingModel>(newModel);
    if (!record || record == modelFaXianXing)
        return;
    modelFaXianXing = record;
    model = record;
    fillHeader(record->name, record->inTip, record->url, "发现星", "发现新奇特之旅", false);
    double width = ControlStyle::screenWidth();
    labBigTitle->setText(JsonField::text(record->data, "theme"));
    auto description = JsonField::text(record->data, "skuShortDesc");
    // Measuring uses the label's own font size and width; if either changes in one place, the
    // height no longer fits the text. The 10000 is just a ceiling high enough not to limit the
    // result.
    double height = TLBUITools::getTextFrameWithText(
        description, UIFont::systemFontOfSize(12), CGSizeMake(width - 30, 10000), NSLineBreakMode::ByWordWrapping)
                        .height;
    labSmallTitle->setFrame(CGRectMake(15, CGRectGetMaxY(labBigTitle->frame()) + 9, width - 30, height));
    labSmallTitle->setText(description);
    ctrl->imageV->setImageURL(JsonField::text(record->data, "skuThumbImgUrl"));
}

void TLXFXFaXianXingCell::ctrlClicked(UIControl& sender)
{
    if (!modelFaXianXing)
        return;
    // The picture is reported as "1" and the link by its own text; both then open the same page.
    trackTap(modelFaXianXing->name, &sender == ctrl.get() ? std::string("1") : modelFaXianXing->inTip);
    openPage(modelFaXianXing->url, modelFaXianXing->inTip, nullptr);
}
