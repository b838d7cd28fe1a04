#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>

// One passenger (登机人) kept under the member's profile: the name and certificate, the birthday ("yyyy-MM-dd"),
// the age class the service assigns (1 adult, 2 child) and whether the passenger buys insurance. A new record buys
// insurance; a mapped reply decides it by its "insuranceCount".
class TLFJPDengJiRenModel : public SBModel {
    TULO_OBJECT(TLFJPDengJiRenModel, SBModel)
public:
    static constexpr std::int32_t adultAge = 1;
    static constexpr std::int32_t childAge = 2;

    // The text of a certificate type code (1 to 7); empty for any other code.
    static std::string certTypeText(std::int32_t code);

    // Maps the reply and then sets `gmbx` from its "insuranceCount" (a missing count is 0: no insurance).
    void toSelfWithInsurance(const Json& reply);
    // The passenger as the price calculation and order creation send it; absent texts are left out, "sex" never
    // goes.
    Json getParams() const;
    // A record of its own with every field of this one: what an editor changes until its save succeeds.
    Ref<TLFJPDengJiRenModel> copy() const;
    // Takes what the member's stored passenger holds from a saved record (name, certificate, birthday, sex, age class);
    // the insurance stays this record's own, the choice of the order it stands in.
    void takeStoredFields(const TLFJPDengJiRenModel& saved);

    std::int32_t ageType { 0 };
    std::string birthDay;
    // The service's id of the stored passenger, which may lie beyond 32 bits.
    std::int64_t certId { 0 };
    std::string certName;
    std::int32_t certType { 0 };
    std::int32_t sex { 0 };
    bool gmbx { true };
    std::string certNum;
};
