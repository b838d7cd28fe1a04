#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

// One flight of an order's pay summary; times are "yyyy-MM-dd HH:mm".
class TLFJPOrderSucHBInfoModel : public SBModel {
    TULO_OBJECT(TLFJPOrderSucHBInfoModel, SBModel)
public:
    bool gx { false };
    bool jtcs { false };
    // 1 outbound, 2 return.
    std::int32_t flightType { 0 };
    std::string startCity;
    std::string arriveCity;
    std::string startTime;
    std::string arriveTime;
    std::string airline;
    std::string airlineNo;
    std::string startPort;
    std::string arrivePort;
    std::string startTerminal;
    std::string arriveTerminal;
};

// The pay summary of an air-ticket order ("orders/sdetail"). The amounts are decimal texts in yuan, as exact as the
// reply gave them; `restTime` is milliseconds.
class TLFJPOrderSucInfoModel : public SBModel {
    TULO_OBJECT(TLFJPOrderSucInfoModel, SBModel)
public:
    // `tickets` starts with one prototype element for the reply mapping.
    TLFJPOrderSucInfoModel();
    // The model of a reply's "data"; nullptr when it is not a dictionary.
    static Ref<TLFJPOrderSucInfoModel> fromData(const Json& data);

    std::string tuloOrderId;
    std::string totoalCount;
    std::string quanCount;
    std::string yuerCount;
    std::string payCount;
    std::int64_t restTime { 0 };
    std::vector<Ref<TLFJPOrderSucHBInfoModel>> tickets;
};
