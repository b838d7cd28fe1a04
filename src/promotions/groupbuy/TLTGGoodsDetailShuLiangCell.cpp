/*
 * Lets the buyer choose a quantity with a minus and a plus button around a number field. The
 * field's text is the current count: each button reads it, works out the next count, writes it
 * back, refreshes both buttons and then reports it through goodsNumCountChange. The upper limit
 * and the starting count come from setShuLiangMDict. The buttons do not write to that dictionary,
 * so a later call shows whatever buyCount it brings.
 */
#include "src/promotions/groupbuy/TLTGGoodsDetailShuLiangCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLTGGoodsDetailShuLiangCell)

void TLTGGoodsDetailShuLiangCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = GroupBuySupport::screenWidth();
    auto caption = TLBLabel::getWithFrame(
        CGRectMake(13, 1, 50, 53), "数量 : ", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    contentView()->addSubview(caption);
    auto self = this->self<TLTGGoodsDetailShuLiangCell>();
    auto stepper = GroupBuySupport::makeStepper(63, 12,
        TLBControlAction { self, &TLTGGoodsDetailShuLiangCell::decreaseBtnClick },
        TLBControlAction { self, &TLTGGoodsDetailShuLiangCell::addGoodBtnClick });
    decreaseBtn = stepper.minus;
    addGoodBtn = stepper.plus;
    tField = stepper.field;
    tField->setText("1");
    contentView()->addSubview(stepper.container);
    kunCunDesc = TLBLabel::getWithFrame(
        CGRectMake(180, 1, width - 185, 53), "", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    contentView()->addSubview(kunCunDesc);
}

void TLTGGoodsDetailShuLiangCell::setShuLiangMDict(const Json& dictionary)
{
    shuLiangMDict = dictionary.is_object() ? dictionary : Json::object();
    long long maximum = JsonField::longLongValue(shuLiangMDict, "goodsMaxCount");
    // A maximum of 0 means there is nothing to choose: the field shows 1 and both buttons are off,
    // whatever buyCount says.
    if (maximum != 0) {
        showCount(JsonField::longLongValue(shuLiangMDict, "buyCount"));
        // Has to follow showCount, because the button states are read from the field's text.
        updateJiaJianBtnState();
    } else {
        tField->setText("1");
        decreaseBtn->setEnabled(false);
        addGoodBtn->setEnabled(false);
    }
    auto stock = GroupBuySupport::valueFor(shuLiangMDict, "stockNumDesc");
    if (stock.is_string())
        kunCunDesc->setText(stock.get<std::string>());
}

void TLTGGoodsDetailShuLiangCell::showCount(long long count) { tField->setText(std::to_string(count)); }

// With a maximum of 5, a count of 1 leaves only plus enabled, 3 enables both and 5 leaves only
// minus. With a maximum of 1 neither can be pressed.
void TLTGGoodsDetailShuLiangCell::updateJiaJianBtnState()
{
    long long count = JsonDescription::longLongValue(Json(tField->text()));
    long long maximum = JsonField::longLongValue(shuLiangMDict, "goodsMaxCount");
    decreaseBtn->setEnabled(count > 1);
    addGoodBtn->setEnabled(count < maximum);
}

void TLTGGoodsDetailShuLiangCell::decreaseBtnClick(UIControl&)
{
    long long count = JsonDescription::longLongValue(Json(tField->text()));
    // The count does not go below 1: 3 becomes 2, 2 becomes 1, and 1, 0 or a negative number
    // becomes 1.
    long long next = count < 3 ? 1 : count - 1;
    // Keeps the cell, and the callback stored in it, alive until the method ends, even if the
    // callback lets go of the cell's last other owner.
    auto protectedSelf = self<TLTGGoodsDetailShuLiangCell>();
    showCount(next);
    updateJiaJianBtnState();
    if (goodsNumCountChange)
        goodsNumCountChange(next);
}

void TLTGGoodsDetailShuLiangCell::addGoodBtnClick(UIControl&)
{
    long long count = JsonDescription::longLongValue(Json(tField->text()));
    long long maximum = JsonField::longLongValue(shuLiangMDict, "goodsMaxCount");
    // A count already above the maximum is brought back to it: with a maximum of 5, 4 becomes 5
    // and 7 becomes 5 as well.
    long long next = count >= maximum ? maximum : count + 1;
    auto protectedSelf = self<TLTGGoodsDetailShuLiangCell>();
    showCount(next);
    // Done before the callback, so that if the callback fills the cell anew, the states set by
    // that fill are the ones that stay.
    updateJiaJianBtnState();
    if (goodsNumCountChange)
        goodsNumCountChange(next);
}
