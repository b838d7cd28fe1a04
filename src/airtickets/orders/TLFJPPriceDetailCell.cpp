/*
 * Builds the views of both legs and the insurance once in initWithStyle; setModel then only
 * rewrites texts, hides blocks and moves them. Positions are fixed numbers that depend on one or
 * two legs and on whether children travel, and they have to agree with the row heights used for
 * the cell.
 */
#include "src/airtickets/orders/TLFJPPriceDetailCell.h"

#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPPriceDetailCell)

void TLFJPPriceDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    go = TLFJPPriceGrid::addLegBlock(contentView(), 11, false);
    back = TLFJPPriceGrid::addLegBlock(contentView(), 122, true);
    // The starting state is a single leg without a heading; setModel brings the return parts out
    // when there are two legs.
    back.view->setHidden(true);
    go.icon->setHidden(true);
    go.title->setHidden(true);
    baoXianView = TLFJPPriceGrid::addInsuranceView(contentView(), 91, 5, 10, insurance);
}

void TLFJPPriceDetailCell::setModel(const Ref<TLFJPTianXieOrderModel>& newModel)
{
    model = newModel;
    // A null model leaves the texts and positions of the previous one on the cell.
    if (!model)
        return;
    // Null passengers are skipped, and an age type other than adult or child enters neither count.
    auto countOf = [this](std::int32_t age) {
        return std::count_if(model->scdjrxx.begin(), model->scdjrxx.end(),
            [age](const auto& passenger) { return passenger && passenger->ageType == age; });
    };
    long adults = countOf(TLFJPDengJiRenModel::adultAge);
    long children = countOf(TLFJPDengJiRenModel::childAge);
    bool hasChildren = children >= 1;
    auto fill = [&](const TLFJPPriceGrid::LegBlock& block, const TLFJPTicketsInfModel& leg) {
        block.adult.number->setText(TLFJPPriceGrid::count(adults));
        block.adult.price->setText(TLFJPPriceGrid::perPerson(leg.adFareTulo));
        block.adultFees.number->setText(TLFJPPriceGrid::count(adults));
        block.adultFees.price->setText(
            TLFJPPriceGrid::perPerson(TLBMoneyCompute::addNumberWithString(leg.jjf, leg.ryf)));
        block.child.number->setText(TLFJPPriceGrid::count(children));
        block.child.price->setText(TLFJPPriceGrid::perPerson(leg.chFareTulo));
        block.childFuel.number->setText(TLFJPPriceGrid::count(children));
        block.childFuel.price->setText(TLFJPPriceGrid::perPerson(leg.etryf));
        block.setChildrenHidden(!hasChildren);
    };
    auto legs = model->tickets.size();
    // Stands in for a null ticket, so that its leg is filled with default values instead of
    // keeping an earlier order's prices.
    auto empty = std::make_shared<TLFJPTicketsInfModel>();
    auto legAt = [&](size_t index) -> const TLFJPTicketsInfModel& {
        return model->tickets[index] ? *model->tickets[index] : *empty;
    };
    // Hidden flags and positions are written for both cases, so a reused cell can turn from a
    // return trip back into a single leg.
    if (legs == 1 || legs == 2) {
        bool isReturn = legs == 2;
        go.icon->setHidden(!isReturn);
        go.title->setHidden(!isReturn);
        back.view->setHidden(!isReturn);
        // Without the heading the lines move up into its 20 points.
        TLBExtension::setOriginY(*go.contentView, isReturn ? 20 : 0);
        fill(go, legAt(0));
        if (isReturn) {
            fill(back, legAt(1));
            TLBExtension::setOriginY(*back.view, hasChildren ? 122 : 82);
        }
        // Insurance starts where the last visible line ends. Return trip with children: the back
        // block at 122, 20 for its heading and four lines of 20 give 222; adding the view's 40
        // makes the 262 point row. One leg without children: 11 + 2 * 20 = 51, and the row is 91.
        double insuranceY = isReturn ? (hasChildren ? 222 : 142) : (hasChildren ? 91 : 51);
        TLBExtension::setOriginY(*baoXianView, insuranceY);
    }
    insurance.number->setText(TLFJPPriceGrid::count(model->bxzfs));
    insurance.price->setText(TLFJPPriceGrid::perCopy(model->bxdj));
}
