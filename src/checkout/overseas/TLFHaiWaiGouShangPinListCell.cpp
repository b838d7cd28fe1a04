/*
 * Extends the inherited goods row with one line of tax text, drawn by overriding the step that
 * takes the next free y and returns the y after its own lines.
 */
#include "src/checkout/overseas/TLFHaiWaiGouShangPinListCell.h"

#include "src/checkout/options/DeliveryRecords.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFHaiWaiGouShangPinListCell,
    TULO_METHOD("initCell:height:", [](TLFHaiWaiGouShangPinListCell& cell, const Values& arguments) {
        auto goods = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        // A missing height counts as 0 and missing goods as a null Json, so a call with too few
        // arguments never reads past the list.
        auto height = arguments.size() > 1 ? JsonDescription::floatValue(arguments[1].jsonOr(Json())) : 0.0;
        cell.initCell(goods, height);
        return Value();
    }))

using namespace DeliveryRecords;

double TLFHaiWaiGouShangPinListCell::drawLinesBelowPrice(const Json& goods, double y)
{
    // The tax is the server's text, shown as received.
    auto tariff = JsonField::plainDescription(goods, "tariff");
    // Without a tax text y goes back unchanged, so no gap is left.
    if (tariff.empty())
        return y;
    labGuanShui = labelIn(*bgView, CGRectMake(100, y, DeviceProfile::shared().screenWidth - 110, 13), "税费: " + tariff,
        UIFont::systemFontOfSize(13), grey(153));
    // The label's 13 plus a gap of 7: a y of 60 comes back as 80.
    return y + 13 + 7;
}
