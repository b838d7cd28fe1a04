/*
 * Lays out a browsing history row and fills it from a product with its related goods. The views
 * are created once in initWithStyle, and setContent may then run many times as the table reuses
 * the cell. The related buttons are not kept in fields but found again by tag, and a tap passes
 * that tag to blockBtnXGTJ, whose owner works out the position.
 */
#include "src/account/history/TLMyFootprintCell.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLMyFootprintCell)

std::string TLMyFootprintCell::priceText(const std::string& price)
{
    // Zero, a negative price and text that is not above zero as a number all read as no price.
    if (!TLBMoneyCompute::isAboveZero(price))
        return "暂无价格";
    return "¥ " + TLBMoneyCompute::twoPlacesOrUnknown(price);
}

void TLMyFootprintCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    // The picture fills the row's height evenly: 15 above, 120 of picture and 15 below make 150.
    ivHead = TLBImageView::getWithFrame(CGRectMake(15, 15, 120, 120));
    contentView()->addSubview(ivHead);

    labName = TLBLabel::getWithFrame(CGRectMake(150, 15, width - 165, 30), "商品名称",
        ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 13));
    labName->numberOfLines = 0;
    // A goods name of any length in the row's fixed two lines ends in an ellipsis.
    labName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labName);

    labPrice = TLBLabel::getWithFrame(CGRectMake(150, 48, width - 165, 20), "商品价格",
        ControlStyle::rgbColor(239, 48, 48), UIFont::boldSystemFontOfSize(15));
    contentView()->addSubview(labPrice);

    labXGTJ = TLBLabel::getWithFrame(CGRectMake(150, 67, width - 165, 20), "相关推荐",
        ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 12));
    contentView()->addSubview(labXGTJ);

    auto cell = self<TLMyFootprintCell>();
    for (long i = 0; i < relatedCount; ++i) {
        // On a screen 375 wide the step is (375 - 295) / 2 + 45 = 85, so the buttons start at 150,
        // 235 and 320 and the last ends at 365.
        auto button = TLBButton::getWithFrame(CGRectMake(150 + i * ((width - 295) / 2 + 45), 90, 45, 45),
            TLBControlAction { cell, &TLMyFootprintCell::btnXGTJClicked });
        // relatedButton finds the button by this tag, so both must use the same base and position.
        button->tag = relatedButtonTag + i;
        button->setHidden(true);
        contentView()->addSubview(button);
    }
}

Ref<TLBButton> TLMyFootprintCell::relatedButton(long position) const
{
    return std::dynamic_pointer_cast<TLBButton>(contentView()->viewWithTag(relatedButtonTag + position));
}

void TLMyFootprintCell::setContent(const Ref<TLMBigDataProductList>& item)
{
    // A reused cell may still show buttons of its former product, so all are hidden first; with
    // two related goods the third then stays hidden.
    for (long i = 0; i < relatedCount; ++i) {
        if (auto button = relatedButton(i))
            button->setHidden(true);
    }
    if (!item)
        return;
    ivHead->setImageURL(item->strProductImageUrl);
    labName->setText(item->strProductName);
    labPrice->setText(priceText(item->strProductPrice));
    auto& related = item->lst;
    labXGTJ->setHidden(related.empty());
    for (long i = 0; i < relatedCount && i < static_cast<long>(related.size()); ++i) {
        auto button = relatedButton(i);
        if (!button)
            continue;
        // A null entry still shows its button, with an empty picture address, so that later goods
        // keep their positions.
        button->setImageURL(related[static_cast<size_t>(i)] ? related[static_cast<size_t>(i)]->iurl : std::string());
        button->setHidden(false);
    }
}

void TLMyFootprintCell::btnXGTJClicked(UIControl& sender)
{
    // The block is optional; without one a tap does nothing.
    if (blockBtnXGTJ)
        blockBtnXGTJ(sender.tag);
}
