#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLFJPCangWeiMod;

// One flight of the flight search: airline, number, airports with terminals, times, fees, aircraft, stops, the
// lowest price and its cabins, cheapest first once mapped.
class TLFJPHangBanMod : public SBModel {
    TULO_OBJECT(TLFJPHangBanMod, SBModel)
public:
    // The cabins start with one prototype element for the reply mapping.
    TLFJPHangBanMod();

    // Maps the reply, then puts the cabins in ascending order of their adult fare.
    void toSelf(const Json& value);
    // "<airline><number>  |  <size word><type>  |  准点率<rate>%" (with "(共享)" for a code-share flight); an
    // airline code the dictionary does not name reads as the empty name.
    std::string airHBInfDescription(const Json& airlines) const;
    // The distinct offer kinds other than 0 over all cabins, in the order first met.
    std::vector<long long> hbYHType() const;

    std::string hkgs;
    std::string hbh;
    bool gx { false };
    std::string qfjc;
    std::string qfhzl;
    std::string qfsj;
    std::string ddjc;
    std::string ddhzl;
    std::string ddsj;
    std::string xcls;
    long long jjf { 0 };
    long long ryf { 0 };
    bool cs { false };
    long long zdl { 0 };
    std::string jxdm;
    std::string jxdx;
    short jtcs { 0 };
    double hbzdj { 0 };
    std::vector<Ref<TLFJPCangWeiMod>> cwlb;
};
