/*
 * Fills the rows of the gift order form from one shared order model. A factory takes a cell for
 * the table, sets its divider and hands it the model, and setModelOrder then writes the texts and
 * frames. Subviews are made once and kept by the cell, so a reused cell is refilled and gets no
 * second set of labels. The count travels the other way too: the selector reports a wanted count
 * to the screen through a block, and resetCount writes a count into the model and shows it.
 */
#include "src/promotions/gifts/TLCSLWOrderCells.h"

#include "src/promotions/gifts/GiftViews.h"
#include "src/promotions/gifts/TLFCountSelectorView.h"
#include "src/promotions/gifts/TLMSLWOrderModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

TULO_REGISTER_CLASS(TLCSLWOrderProductCell)
TULO_REGISTER_CLASS(TLCSLWOrderCountCell)
TULO_REGISTER_CLASS(TLCSLWOrderAmountCell)
TULO_REGISTER_CLASS(TLCSLWDefaultCell)

namespace {

Ref<UIColor> orderCellGrey(int level) { return ControlStyle::rgbColor(level, level, level); }
Ref<UIColor> orderCellOrderRed() { return ControlStyle::rgbColor(239, 48, 48); }

// Returns the label behind the weak member, making it on first use. The host owns the label, so
// the member stays valid as long as the label is in the view tree. Callers set the frame and
// colour afterwards, as a new label has an empty frame and no colour.
template <class Label> Ref<Label> orderCellEnsure(WeakRef<Label>& weak, UIView& host)
{
    auto label = weak.lock();
    if (!label) {
        label = GiftViews::label(CGRectZero, std::string(), nullptr, 13);
        host.addSubview(label);
        weak = label;
    }
    return label;
}

}

// MARK: - Goods

Ref<TLCSLWOrderProductCell> TLCSLWOrderProductCell::oProdCell(UITableView& table, const Ref<TLMSLWOrderModel>& model)
{
    auto cell = reusableCell<TLCSLWOrderProductCell>(table, identifier());
    // Set at each use and not once at creation, because the cell may come back from the table's
    // reuse.
    cell->setIsDivider(false);
    cell->setModelOrder(model);
    return cell;
}

std::string TLCSLWOrderProductCell::attribute(const Json& attributes)
{
    std::string text;
    if (!attributes.is_array())
        return text;
    for (auto& entry : attributes) {
        if (!entry.is_object() || entry.empty())
            continue;
        auto name = JsonField::text(entry, "name");
        auto value = JsonField::text(entry, "value");
        // Colour "red" and size "M" give "colour: red; size: M; ", with the separator after the
        // last pair as well. A pair lacking its name or its value is left out whole.
        if (!name.empty() && !value.empty())
            text += name + ": " + value + "; ";
    }
    return text;
}

void TLCSLWOrderProductCell::setModelOrder(const Ref<TLMSLWOrderModel>& model)
{
    modelOrder = model;
    if (!model)
        return;
    auto& host = *contentView();
    double width = ControlStyle::screenWidth();
    auto shop = orderCellEnsure(labShopname, host);
    shop->setFrame(CGRectMake(15, 10, width - 30, 13));
    shop->setTextColor(orderCellGrey(153));
    shop->setText(model->shopName);

    auto picture = imgvProd.lock();
    if (!picture) {
        picture = TLBImageView::getTypeI00WithFrame(CGRectMake(15, CGRectGetMaxY(shop->frame()) + 20, 80, 80));
        picture->layer()->borderWidth = 1;
        picture->layer()->borderColor = orderCellGrey(230);
        picture->layer()->cornerRadius = 0;
        host.addSubview(picture);
        imgvProd = picture;
    }
    // Type 2 shows a fixed bundle picture in place of the goods' own, so the row does not reveal
    // them. The image is set on each pass, as a reused cell may hold the other kind.
    if (model->intSLWType == 2)
        picture->setImage(GiftViews::bundlePNG("img_gift_list"));
    else
        picture->setImageURL(model->skuThumbImgUrl);

    double x = CGRectGetMaxX(picture->frame()) + 11;
    // Leaves 100 points at the right for the price. On a width of 320 the texts start at 106 and
    // are 114 wide, ending at 220; the price starts at 228 and ends at 305, 15 points from the
    // edge.
    double textWidth = width - x - 100;
    auto name = orderCellEnsure(labProdname, host);
    // The text is cut to two rows and comes with the height of the cut text, so the label fits it
    // and the attributes can follow 11 points below.
    auto nameText = GiftViews::trunk(model->skuName, std::string(), textWidth, 13, 2);
    name->setFrame(CGRectMake(x, picture->frame().origin.y, textWidth, nameText.height));
    name->setTextColor(orderCellGrey(102));
    name->numberOfLines = 2;
    name->setText(nameText.text);

    auto attributes = orderCellEnsure(labProdAttr, host);
    auto attributeText = attribute(model->attributes);
    // Measured at 12 points, so the label's font must be set to 12 below; orderCellEnsure makes it
    // with 13. The height is that of three rows at the most.
    auto attributeHeight = GiftViews::trunk(attributeText, std::string(), textWidth, 12, 3).height;
    attributes->setFrame(CGRectMake(x, CGRectGetMaxY(name->frame()) + 11, textWidth, attributeHeight));
    attributes->setFont(UIFont::systemFontOfSize(12));
    attributes->setTextColor(orderCellGrey(153));
    attributes->numberOfLines = 0;
    attributes->setText(attributeText);

    auto price = orderCellEnsure(labProdPrice, host);
    price->setFrame(CGRectMake(width - 92, name->frame().origin.y, 77, 13));
    price->setTextAlignment(NSTextAlignment::Right);
    price->setTextColor(orderCellOrderRed());
    price->setText("¥" + model->originalPrice);
}

// MARK: - Count

Ref<TLCSLWOrderCountCell> TLCSLWOrderCountCell::oCountCell(UITableView& table, const Ref<TLMSLWOrderModel>& model)
{
    auto cell = reusableCell<TLCSLWOrderCountCell>(table, identifier());
    cell->setIsDivider(true);
    cell->setModelOrder(model);
    return cell;
}

void TLCSLWOrderCountCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    auto label = GiftViews::label(CGRectMake(15, 21.5, width / 2, 13), "赠送数量", orderCellGrey(51), 13);
    contentView()->addSubview(label);
    labCount = label;
    // On a width of 320 the selector spans 209 to 305, which leaves the same margin of 15 points
    // as at the left.
    auto selector = TLFCountSelectorView::csViewWithFrame(CGRectMake(width - 111, 14, 96, 28));
    // The cell owns the selector and the selector owns this block, so a strong capture would keep
    // the cell alive for ever. The cell's own block is looked up at the time of the change, which
    // lets the screen set it after the cell was made.
    WeakRef<TLCSLWOrderCountCell> weakSelf = self<TLCSLWOrderCountCell>();
    selector->blockChangeCount = [weakSelf](int newCount, int oldCount) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockChangeCount)
            strongSelf->blockChangeCount(*strongSelf, newCount, oldCount);
    };
    contentView()->addSubview(selector);
    viewSelectCount = selector;
}

void TLCSLWOrderCountCell::setModelOrder(const Ref<TLMSLWOrderModel>& model)
{
    modelOrder = model;
    if (!model)
        return;
    // "%.0f" rounds to the nearest whole number; the clamp keeps a wild reply from overflowing the count.
    double rounded = std::nearbyint(model->goodsCount);
    // Infinity and NaN become 0 first: clamping does not help with NaN, and turning it into an int
    // is undefined.
    if (!std::isfinite(rounded))
        rounded = 0;
    // Showing the order also writes the whole number back to it: a goodsCount of 2.6 becomes 3 in
    // the model.
    resetCount(static_cast<int>(std::clamp<double>(rounded, INT_MIN, INT_MAX)));
}

void TLCSLWOrderCountCell::resetCount(int count)
{
    if (modelOrder)
        modelOrder->goodsCount = count;
    // The selector gets the order's purchase limit along with the count, or 0 as the limit when
    // there is no order.
    if (auto selector = viewSelectCount.lock())
        selector->currentCount(std::to_string(count), modelOrder ? modelOrder->maxBuyQuantity : 0);
}

// MARK: - Amount

Ref<TLCSLWOrderAmountCell> TLCSLWOrderAmountCell::oAmountCell(UITableView& table, const Ref<TLMSLWOrderModel>& model)
{
    auto cell = reusableCell<TLCSLWOrderAmountCell>(table, identifier());
    cell->setIsDivider(false);
    cell->setModelOrder(model);
    return cell;
}

void TLCSLWOrderAmountCell::setModelOrder(const Ref<TLMSLWOrderModel>& model)
{
    modelOrder = model;
    if (!model)
        return;
    auto& host = *contentView();
    double half = ControlStyle::screenWidth() / 2;
    struct Row {
        WeakRef<UILabel>& label;
        CGRect frame;
        NSTextAlignment alignment;
        std::string text;
    };
    // Each entry refers to the cell's own weak member, so the label that the loop makes is
    // remembered by the cell. On a width of 320 the captions span 15 to 160 and the amounts 160 to
    // 305.
    Row rows[] = {
        { labOrderAmount, CGRectMake(15, 15, half - 15, 13), NSTextAlignment::Left, "订单金额" },
        { labAmount, CGRectMake(half, 15, half - 15, 13), NSTextAlignment::Right, "¥" + model->totalPrice },
        { labOrderFreight, CGRectMake(15, 38, half - 15, 13), NSTextAlignment::Left, "运费" },
        { labFreight, CGRectMake(half, 38, half - 15, 13), NSTextAlignment::Right, "+ ¥" + model->shippingFreight },
    };
    for (auto& row : rows) {
        auto label = orderCellEnsure(row.label, host);
        label->setFrame(row.frame);
        label->setTextAlignment(row.alignment);
        label->setTextColor(orderCellGrey(51));
        label->setText(row.text);
    }
}

// MARK: - Spacer

Ref<TLCSLWDefaultCell> TLCSLWDefaultCell::oDefaultCell(UITableView& table)
{
    auto cell = reusableCell<TLCSLWDefaultCell>(table, identifier());
    // Both layers are cleared, since the content view lies over the cell and its colour would hide
    // the table's background.
    cell->setBackgroundColor(UIColor::clearColor());
    cell->contentView()->setBackgroundColor(UIColor::clearColor());
    cell->setIsDivider(false);
    return cell;
}
