/*
 * Registers the cabin record's fields by name and turns fares into the whole-yuan values that
 * price comparison and display share.
 */
#include "src/airtickets/lists/TLFJPCangWeiMod.h"

#include "src/airtickets/lists/TLFJPYouHuiMod.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJPCangWeiMod, TULO_PROPERTY(gys), TULO_PROPERTY(gyh), TULO_PROPERTY(c), TULO_PROPERTY(zc),
    TULO_PROPERTY(sy), TULO_PROPERTY(zk), TULO_PROPERTY(zkkz), TULO_PROPERTY(etj), TULO_PROPERTY(yej),
    TULO_PROPERTY(crj), TULO_PROPERTY(adFareTulo), TULO_PROPERTY(adTuloCode), TULO_PROPERTY(chFareTulo),
    TULO_PROPERTY(jcyj), TULO_PROPERTY(yh))

TLFJPCangWeiMod::TLFJPCangWeiMod()
    : yh { std::make_shared<TLFJPYouHuiMod>() }
{
}

// Both signs are cut toward zero, which needs opposite modes: 3.7 goes down to 3 and -3.7 goes up
// to -3. NaN is caught before rounding.
Decimal TLFJPCangWeiMod::wholeYuan(double fare)
{
    auto exact = Decimal::fromDouble(fare);
    if (exact.isNaN())
        return Decimal::zero();
    return exact.roundedToScale(0, exact.isNegative() ? RoundingMode::Up : RoundingMode::Down);
}

std::string TLFJPCangWeiMod::yuanText(double fare) { return "￥" + wholeYuan(fare).toString(); }
