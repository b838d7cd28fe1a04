#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

class TLFJPTuiQianMod;

// The fare breakdown of one leg of an order, in whole yuan per person, with the ticket counts.
class TLFJPOrderDetailPriceInfoModel : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailPriceInfoModel, SBModel)
public:
    std::int32_t adTkCnt { 0 };
    std::int32_t adFareTulo { 0 };
    std::int32_t adConstFee { 0 };
    std::int32_t adFuelFee { 0 };
    std::int32_t chdTkCnt { 0 };
    std::int32_t chdFareTulo { 0 };
    std::int32_t chdConstFee { 0 };
    std::int32_t chdFuelFee { 0 };
    std::int32_t total { 0 };
};

// The flight facts of one flight: cities, airline, airports with their terminals, the times ("HH:mm…") and the
// duration ("2h35m").
class TLFJPOrderDetailCku : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailCku, SBModel)
public:
    std::string cfcsm;
    std::string ddcsm;
    std::string hkgsm;
    std::string hbh;
    bool gx { false };
    std::string qfjcm;
    std::string qfhzl;
    std::string qfsj;
    std::string ddjcm;
    std::string ddhzl;
    std::string ddsj;
    std::string xcls;
};

// One stopover: take-off, arrival and the airport's name.
class TLFJPOrderDetailJT : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailJT, SBModel)
public:
    std::string qf;
    std::string dd;
    std::string jcm;
};

// One flight of an order, or of a booking before its order exists: dates, cabin, aircraft, meal, the flight facts,
// the stopovers, the fare breakdown and the change rules (the last two only on an order).
class TLFJPOrderDetailTicketModel : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailTicketModel, SBModel)
public:
    // `jt` starts with one prototype element for the reply mapping.
    TLFJPOrderDetailTicketModel();

    std::string cfrq;
    std::string ddrq;
    bool cs { false };
    std::string jxdm;
    std::string jxdx;
    std::string c;
    std::string zc;
    Ref<TLFJPOrderDetailCku> cku;
    std::int32_t jtcs { 0 };
    std::vector<Ref<TLFJPOrderDetailJT>> jt;
    Ref<TLFJPOrderDetailPriceInfoModel> fareCalc;
    Ref<TLFJPTuiQianMod> tgqgz;
};

// One passenger of an order; `tickets` holds the ticket numbers in flight order as the reply gave them.
class TLFJPOrderDetailPeopleInfoModel : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailPeopleInfoModel, SBModel)
public:
    std::string certId;
    std::string certName;
    std::int32_t certType { 0 };
    std::string certNum;
    std::string birthDay;
    std::string phone;
    std::int32_t ageType { 0 };
    Json tickets;
    std::int32_t insuranceCount { 0 };
    bool gmbx { false };
};

class TLFJPOrderDetailContact : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailContact, SBModel)
public:
    std::string name;
    std::string phone;
    std::string email;
    std::string certId;
    std::string favorite;
    std::string profileID;
};

// How the reimbursement voucher reaches the customer: `deliver` 1 none, 2 courier, 3 post, 4 airport counter.
class TLFJPOrderDetailBaoXiaoInfoModel : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailBaoXiaoInfoModel, SBModel)
public:
    // The text the order detail shows for a delivery kind; empty for a kind outside 1 to 4.
    static std::string deliverText(std::int32_t deliver);

    std::int32_t deliver { 0 };
    std::string counterId;
    std::string name;
    std::string phone;
    std::string city;
    std::string detail;
    std::string postCode;
};

class TLFJPOrderDetailCouponUse : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailCouponUse, SBModel)
public:
    std::string couponid;
    std::int32_t price { 0 };
};

// An air-ticket order as "orders/detail" describes it. `payTotal` and the other order amounts are decimal texts
// in yuan; the per-leg breakdown and the insurance and coupon figures are whole yuan.
class TLFJPOrderDetailModel : public SBModel {
    TULO_OBJECT(TLFJPOrderDetailModel, SBModel)
public:
    // The arrays start with one prototype element each for the reply mapping.
    TLFJPOrderDetailModel();

    // A model of a reply's "data"; nullptr when it is no dictionary.
    static Ref<TLFJPOrderDetailModel> fromData(const Json& data);

    std::int32_t orderFrom { 0 };
    std::string fromCps;
    std::string orderId;
    std::string gys;
    std::int32_t travelType { 0 };
    std::string cancelTime;
    std::int32_t orderStatus { 0 };
    std::string orderTime;
    std::string payTime;
    std::string fareTotal;
    std::string balanceUse;
    std::string payTotal;
    std::int32_t couponTotal { 0 };
    std::int32_t insCount { 0 };
    std::int32_t insPrice { 0 };
    Ref<TLFJPOrderDetailContact> contact;
    Ref<TLFJPOrderDetailBaoXiaoInfoModel> itinerary;
    std::vector<Ref<TLFJPOrderDetailPeopleInfoModel>> passengers;
    std::vector<Ref<TLFJPOrderDetailTicketModel>> tickets;
    std::vector<Ref<TLFJPOrderDetailCouponUse>> couponUse;
    std::string payType;
};
