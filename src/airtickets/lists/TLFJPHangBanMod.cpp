/*
 * Maps one flight of the search reply, keeps its cabins in ascending fare order and derives
 * display values from the mapped fields. The description line and the offer kinds are worked out
 * anew on each call, so they follow the current fields and need toSelf to have run first. The
 * airline names come from the caller, because the flight holds only the code.
 */
#include "src/airtickets/lists/TLFJPHangBanMod.h"

#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPYouHuiMod.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

TULO_REGISTER_CLASS(TLFJPHangBanMod, TULO_PROPERTY(hkgs), TULO_PROPERTY(hbh), TULO_PROPERTY(gx), TULO_PROPERTY(qfjc),
    TULO_PROPERTY(qfhzl), TULO_PROPERTY(qfsj), TULO_PROPERTY(ddjc), TULO_PROPERTY(ddhzl), TULO_PROPERTY(ddsj),
    TULO_PROPERTY(xcls), TULO_PROPERTY(jjf), TULO_PROPERTY(ryf), TULO_PROPERTY(cs), TULO_PROPERTY(zdl),
    TULO_PROPERTY(jxdm), TULO_PROPERTY(jxdx), TULO_PROPERTY(jtcs), TULO_PROPERTY(hbzdj), TULO_PROPERTY(cwlb))

TLFJPHangBanMod::TLFJPHangBanMod()
    : cwlb { std::make_shared<TLFJPCangWeiMod>() }
{
}

void TLFJPHangBanMod::toSelf(const Json& value)
{
    SBModel::toSelf(value);
    // The exchange sort the lists have always shown: cabins of equal fare move only through swaps with others.
    for (size_t i = 0; i + 1 < cwlb.size(); ++i) {
        for (size_t j = i + 1; j < cwlb.size(); ++j) {
            // Equal fares are not swapped with each other, but a cheaper cabin further down can
            // turn them round: 300a, 300b, 200 ends as 200, 300b, 300a.
            if (cwlb[i] && cwlb[j] && cwlb[i]->crj > cwlb[j]->crj)
                std::swap(cwlb[i], cwlb[j]);
        }
    }
}

std::string TLFJPHangBanMod::airHBInfDescription(const Json& airlines) const
{
    std::string airline;
    if (airlines.is_object()) {
        auto found = airlines.find(hkgs);
        if (found != airlines.end() && found->is_string())
            airline = found->get<std::string>();
    }
    // Any other jxdx gives an empty size word, so jxdm then stands alone.
    std::string size = jxdx == "S" ? "小型机" : jxdx == "M" ? "中型机" : jxdx == "L" ? "大型机" : "";
    return airline + hbh + (gx ? "  (共享)  |  " : "  |  ") + size + jxdm + "  |  " + "准点率" + std::to_string(zdl)
        + "%";
}

std::vector<long long> TLFJPHangBanMod::hbYHType() const
{
    std::vector<long long> kinds;
    for (auto& cabin : cwlb) {
        if (!cabin)
            continue;
        for (auto& offer : cabin->yh) {
            if (offer && offer->l != 0 && std::find(kinds.begin(), kinds.end(), offer->l) == kinds.end())
                kinds.push_back(offer->l);
        }
    }
    return kinds;
}
