/*
 * Registers the fields of the flat flight record and of its offer rules by name, and starts each
 * record with one rule element.
 */
#include "src/airtickets/lists/TLFJPFlightDetailModel.h"

#include "platform/core/Registration.h"

// The names listed here match the members declared in the header, so a renamed or added member has
// to be changed in both places to stay reachable by name.
TULO_REGISTER_CLASS(
    TLFJPCouponRuleModel, TULO_PROPERTY(l), TULO_PROPERTY(z), TULO_PROPERTY(i), TULO_PROPERTY(g), TULO_PROPERTY(j))
TULO_REGISTER_CLASS(TLFJPFlightDetailModel, TULO_PROPERTY(gys), TULO_PROPERTY(gyh), TULO_PROPERTY(hkgsdm),
    TULO_PROPERTY(hkgs), TULO_PROPERTY(hbh), TULO_PROPERTY(gx), TULO_PROPERTY(qfjcdm), TULO_PROPERTY(qfjc),
    TULO_PROPERTY(qfhzl), TULO_PROPERTY(qfsj), TULO_PROPERTY(ddjcdm), TULO_PROPERTY(ddjc), TULO_PROPERTY(ddhzl),
    TULO_PROPERTY(ddsj), TULO_PROPERTY(xcls), TULO_PROPERTY(jjf), TULO_PROPERTY(ryf), TULO_PROPERTY(cs),
    TULO_PROPERTY(jxdm), TULO_PROPERTY(jxdx), TULO_PROPERTY(jtcs), TULO_PROPERTY(c), TULO_PROPERTY(zc),
    TULO_PROPERTY(sy), TULO_PROPERTY(zk), TULO_PROPERTY(etj), TULO_PROPERTY(yej), TULO_PROPERTY(gj),
    TULO_PROPERTY(tuloj), TULO_PROPERTY(yh))

TLFJPFlightDetailModel::TLFJPFlightDetailModel()
    : yh { std::make_shared<TLFJPCouponRuleModel>() }
{
}
