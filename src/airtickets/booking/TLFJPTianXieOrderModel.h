#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

class TLFJPDengJiRenModel;

// One priced flight leg of an order: cabin, airports, times ("yyyy-MM-dd HH:mm") and fares. Amounts are decimal
// texts in yuan, as the reply wrote them.
class TLFJPTicketsInfModel : public SBModel {
    TULO_OBJECT(TLFJPTicketsInfModel, SBModel)
public:
    // The leg as the service takes it back: every field but `gys` under its own name, amounts as numbers with the
    // reply's digits; an empty text is left out.
    Json getDicParam() const;

    std::string adFare;
    std::string adFareTulo;
    std::string adTuloCode;
    std::string c;
    std::string chFare;
    std::string chFareTulo;
    bool cs { false };
    std::string ddhzl;
    std::string ddjc;
    std::string ddjcdm;
    std::string ddsj;
    std::string etryf;
    bool gx { false };
    std::string gyh;
    std::string gys;
    std::string hbh;
    std::string hkgs;
    std::string hkgsdm;
    std::string jcyj;
    std::string jjf;
    std::int32_t jtcs { 0 };
    std::string jxdm;
    std::string jxdx;
    std::string qfhzl;
    std::string qfjc;
    std::string qfjcdm;
    std::string qfsj;
    std::string ryf;
    std::int32_t sy { 0 };
    std::string xcls;
    std::string yej;
    std::string zc;
    std::int32_t zk { 0 };
    std::int32_t zkkz { 0 };
};

// An order as the service priced it: the amount payable `yfje`, the insurance copies and their unit price, the
// reduction, one ticket per leg and the passengers as priced. Amounts are decimal texts in yuan.
class TLFJPTianXieOrderModel : public SBModel {
    TULO_OBJECT(TLFJPTianXieOrderModel, SBModel)
public:
    // The arrays start with one prototype element each for the reply mapping.
    TLFJPTianXieOrderModel();

    // A new order filled from a reply's "data"; the passengers' insurance follows their "insuranceCount".
    static Ref<TLFJPTianXieOrderModel> fromData(const Json& data);
    // An amount text as a JSON number with the same digits; 0 for a text that is no number.
    static Json amountNumber(const std::string& amount);

    std::string yfje;
    std::int32_t bxzfs { 0 };
    std::string bxdj;
    std::string zjzj;
    std::vector<Ref<TLFJPTicketsInfModel>> tickets;
    std::vector<Ref<TLFJPDengJiRenModel>> scdjrxx;
};
