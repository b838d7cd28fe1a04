/*
 * Shows one browsed product as a picture, a name line and a price line stacked in a fixed column.
 * The getters make the three views on first use and initWithStyle adds them, so setModelHistory
 * only has to fill them. The static getCellheight repeats the same sums without a cell, so a table
 * can ask for the row height before it has one.
 */
#include "src/product/TLFPTGDHistoryCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/product/TLMPTGDHistoryModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <limits>

TULO_REGISTER_CLASS(TLFPTGDHistoryCell)

namespace {

constexpr double historyItemX = 27.5;
constexpr double historyItemWidth = 90;

}

void TLFPTGDHistoryCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    setIsDivider(false);
    contentView()->addSubview(imgGoods());
    contentView()->addSubview(labGoodsName());
    contentView()->addSubview(labGoodsPrice());
}

Ref<TLBImageView> TLFPTGDHistoryCell::imgGoods()
{
    if (!_imgGoods)
        _imgGoods = TLBImageView::getTypeI20WithFrame(CGRectMake(historyItemX, 0, historyItemWidth, historyItemWidth));
    return _imgGoods;
}

Ref<TLBLabel> TLFPTGDHistoryCell::labGoodsName()
{
    if (!_labGoodsName) {
        auto font = UIFont::systemFontOfSize(12);
        _labGoodsName
            = TLBLabel::getWithFrame(CGRectMake(historyItemX, 100, historyItemWidth, getLableHeightWithFont(font)), "",
                ControlStyle::rgbColor(51, 51, 51), font, NSTextAlignment::Left);
    }
    return _labGoodsName;
}

Ref<TLBLabel> TLFPTGDHistoryCell::labGoodsPrice()
{
    if (!_labGoodsPrice) {
        auto font = UIFont::systemFontOfSize(13);
        // Going through the getter creates the name label if needed, so the price can be placed
        // whichever getter is called first.
        double top = CGRectGetMaxY(labGoodsName()->frame()) + 6;
        _labGoodsPrice
            = TLBLabel::getWithFrame(CGRectMake(historyItemX, top, historyItemWidth, getLableHeightWithFont(font)), "",
                ControlStyle::rgbColor(239, 48, 48), font, NSTextAlignment::Left);
    }
    return _labGoodsPrice;
}

// Each view is set in every case, because a reused cell would otherwise keep the last product's
// values; a null model empties the cell. A hidden price leaves the row height as it is.
void TLFPTGDHistoryCell::setModelHistory(const Ref<TLMPTGDHistoryModel>& model)
{
    _modelHistory = model;
    imgGoods()->setImageURL(model ? model->GOODSIMGURL : std::string());
    labGoodsName()->setText(model ? model->GOODSNAME : std::string());
    bool hasPrice = model && !model->SALEPRICE.empty();
    labGoodsPrice()->setHidden(!hasPrice);
    labGoodsPrice()->setText(hasPrice ? "￥" + model->SALEPRICE : std::string());
}

double TLFPTGDHistoryCell::getCellheight()
{
    // Must match the positions in the getters. With line heights of 15 and 16 the sum is 100 + 15
    // + 6 + 16 + 15 = 152.
    return 100 + getLableHeightWithFont(UIFont::systemFontOfSize(12)) + 6
        + getLableHeightWithFont(UIFont::systemFontOfSize(13)) + 15;
}

double TLFPTGDHistoryCell::getLableHeightWithFont(const Ref<UIFont>& font)
{
    // A single character cannot wrap, so its height is that of one line.
    return TLBExtension::tlHeightWithFont("测", font, std::numeric_limits<double>::max());
}
