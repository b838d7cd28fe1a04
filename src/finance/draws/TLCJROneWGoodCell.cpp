/*
 * Places two goods cards side by side and passes goods, times and list places on to them, keeping
 * a copy of the goods and times. initWithStyle must run first because it creates the cards. The
 * index should be set before a time, since a card whose countdown ends reports its place to the
 * screen at once.
 */
#include "src/finance/draws/TLCJROneWGoodCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/draws/TLCOneWGoodInfView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLCJROneWGoodCell)

double TLCJROneWGoodCell::getGoodCellHeight() { return (financeScreenWidth() - 30 - 20) / 2 + 135; }

void TLCJROneWGoodCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& screen)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    // On a 375 point screen each card is 165 wide: the first spans 15 to 180, the second 195 to
    // 360, leaving 15 on the right.
    auto width = (financeScreenWidth() - 45) / 2;
    viewGood1 = std::make_shared<TLCOneWGoodInfView>();
    // The height of 240 is only a starting value; the card sets its own height from its content.
    viewGood1->initWithFrame(CGRect { 15, 20, width, 240 }, screen);
    contentView()->addSubview(viewGood1);
    viewGood2 = std::make_shared<TLCOneWGoodInfView>();
    viewGood2->initWithFrame(CGRect { CGRectGetMaxX(viewGood1->frame()) + 15, 20, width, 240 }, screen);
    contentView()->addSubview(viewGood2);
}

void TLCJROneWGoodCell::setModGoodInf1(const Ref<TLMOneWGoodInf>& goods)
{
    modGoodInf1 = goods;
    viewGood1->setModGoodInf(goods);
}

void TLCJROneWGoodCell::setModGoodInf2(const Ref<TLMOneWGoodInf>& goods)
{
    modGoodInf2 = goods;
    viewGood2->setModGoodInf(goods);
}

void TLCJROneWGoodCell::setStrTime1(const std::string& time)
{
    strTime1 = time;
    viewGood1->setStrTime(time);
}

void TLCJROneWGoodCell::setStrTime2(const std::string& time)
{
    strTime2 = time;
    viewGood2->setStrTime(time);
}

void TLCJROneWGoodCell::setIndexPath(const NSIndexPath& path)
{
    TLBTableViewCell::setIndexPath(path);
    // With two cards a row, row 3 holds places 6 and 7 of the list.
    viewGood1->setNumIndex(2 * path.row());
    viewGood2->setNumIndex(2 * path.row() + 1);
}
