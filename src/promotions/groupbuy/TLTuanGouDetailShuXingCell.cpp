/*
 * Switches one row between two layouts: two labels for the chosen attributes, or a caption with a
 * stepper. setShuXingDict picks the layout by "onlyShowCount" and rebuilds the content view when
 * the other one was there before. In the stepper layout the two press handlers take the count from
 * the text field, keep it between 1 and maxCount and report each change through goodsCountChange.
 */
#include "src/promotions/groupbuy/TLTuanGouDetailShuXingCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLTuanGouDetailShuXingCell)

void TLTuanGouDetailShuXingCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    buildAttributeViews();
}

// Fills an empty content view. It runs from initWithStyle and again when the label layout returns
// after a stepper has cleared the views.
void TLTuanGouDetailShuXingCell::buildAttributeViews()
{
    double width = GroupBuySupport::screenWidth();
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    arrow->setFrame(CGRectMake(width - 30, 13, 9, 19));
    contentView()->addSubview(arrow);
    attribute1 = TLBLabel::getWithFrame(
        CGRectMake(20, 10, 50, 18), "", GroupBuySupport::hexColor("84898B"), GroupBuySupport::systemFont(14));
    attribute1->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(attribute1);
    attribute2 = TLBLabel::getWithFrame(
        CGRectMake(62, 10, width - 120, 18), "", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    attribute2->numberOfLines = 0;
    attribute2->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    contentView()->addSubview(attribute2);
}

void TLTuanGouDetailShuXingCell::setShuXingDict(const Json& dictionary)
{
    shuXingDict = dictionary.is_object() ? dictionary : Json::object();
    double width = GroupBuySupport::screenWidth();
    if (GroupBuySupport::valueFor(shuXingDict, "onlyShowCount") == "Y") {
        // Everything goes, the stepper of an earlier call included, so a second dictionary does
        // not stack a second one. attribute1 keeps its label but loses its superview, which the
        // label layout checks for later.
        for (const auto& subview : std::vector<Ref<UIView>>(contentView()->subviews()))
            subview->removeFromSuperview();
        auto caption = TLBLabel::getWithFrame(
            CGRectMake(20, 18, 50, 20), "数量：", GroupBuySupport::hexColor("84898B"), GroupBuySupport::systemFont(14));
        caption->tag = 1001;
        contentView()->addSubview(caption);
        long long stock = JsonField::longLongValue(shuXingDict, "stockNum");
        long long limit = JsonField::longLongValue(shuXingDict, "everyoneLimitBuyNum");
        auto self = this->self<TLTuanGouDetailShuXingCell>();
        auto stepper = GroupBuySupport::makeStepper(62, 10,
            TLBControlAction { self, &TLTuanGouDetailShuXingCell::decreaseBtnClick },
            TLBControlAction { self, &TLTuanGouDetailShuXingCell::addGoodBtnClick });
        stepper.minus->tag = minusTag;
        stepper.field->tag = fieldTag;
        stepper.plus->tag = plusTag;
        auto buyCount = GroupBuySupport::valueFor(shuXingDict, "buyCount");
        stepper.field->setText(JsonField::textOrNumber(shuXingDict, "buyCount"));
        tField = stepper.field;
        _minus = stepper.minus;
        _plus = stepper.plus;
        auto allowed
            = GroupBuySupport::quantityWithin(JsonDescription::longLongValue(buyCount), std::min(stock, limit));
        // The bound is at least 1 even without stock: stock 5 and limit 3 give 3, stock 0 and
        // limit 3 give 1.
        maxCount = std::max(std::min(stock, limit), 1LL);
        long long count = allowed.value_or(1);
        tField->setText(std::to_string(count));
        // Both tests can hold at once: with a maxCount of 1 the count is 1 and neither button can
        // be pressed.
        if (count >= maxCount)
            _plus->setEnabled(false);
        if (count <= 1)
            _minus->setEnabled(false);
        // Without an allowed quantity the row still shows 1, but as a fixed number.
        if (!allowed) {
            _minus->setEnabled(false);
            _plus->setEnabled(false);
        }
        contentView()->addSubview(stepper.container);
        return;
    }
    // The labels are missing from the content view after a stepper was shown, so they are built
    // anew; otherwise the existing ones are reused.
    if (!attribute1 || attribute1->superview() != contentView()) {
        for (const auto& subview : std::vector<Ref<UIView>>(contentView()->subviews()))
            subview->removeFromSuperview();
        buildAttributeViews();
    }
    attribute1->setText("已选:");
    auto attributes = JsonField::textOrNumber(shuXingDict, "currentSkuAttributes");
    auto shown = attributes;
    if (shuXingDict.contains("buyCount")) {
        // A count below 1 is shown as 1: "红色 " with a "buyCount" of 0 reads "红色 1个". Without the
        // key the attributes are shown as they are.
        auto count = std::to_string(std::max(JsonField::count(shuXingDict, "buyCount"), 1LL));
        shown = Text::trimWhitespaceAndNewlines(attributes) + " " + count + "个";
    }
    attribute2->setText(shown);
    attribute2->setFrame(CGRectMake(62, 10, width - 120, GroupBuySupport::textHeight(shown, 14, width - 120)));
}

void TLTuanGouDetailShuXingCell::decreaseBtnClick(UIControl&)
{
    if (!tField)
        return;
    // The field's text is the current count; the dictionary keeps the value it was set with.
    long long count = JsonDescription::longLongValue(Json(tField->text()));
    if (count <= 1)
        return;
    // The block at the end may drop the last other reference to this row, so the row holds itself
    // until the method returns.
    auto protectedSelf = self<TLTuanGouDetailShuXingCell>();
    tField->setText(std::to_string(count - 1));
    if (count - 1 == 1)
        _minus->setEnabled(false);
    // One less than a count within the bound is below it, so adding is possible again: with a
    // maxCount of 3, going from 3 to 2 enables plus.
    if (count <= maxCount)
        _plus->setEnabled(true);
    // The block comes last, so if it sets a new dictionary, nothing here then overwrites the new
    // buttons.
    if (goodsCountChange)
        goodsCountChange(count - 1);
}

void TLTuanGouDetailShuXingCell::addGoodBtnClick(UIControl&)
{
    if (!tField)
        return;
    long long count = JsonDescription::longLongValue(Json(tField->text()));
    if (count >= maxCount)
        return;
    auto protectedSelf = self<TLTuanGouDetailShuXingCell>();
    tField->setText(std::to_string(count + 1));
    // Reaching the bound switches plus off: with a maxCount of 3, the press from 2 to 3 is the
    // last one.
    _plus->setEnabled(count + 1 < maxCount);
    if (count + 1 > 1)
        _minus->setEnabled(true);
    if (goodsCountChange)
        goodsCountChange(count + 1);
}
