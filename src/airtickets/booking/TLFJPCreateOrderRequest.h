#pragma once

#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

class TLFJPDengJiRenModel;
class TLFJPTicketsInfModel;

// Order creation ("orders/create") in the login envelope: the priced legs, the passengers, the contact, the
// receipt's delivery and the amounts (decimal texts in yuan, sent as numbers with their own digits). Fill it in
// the order the setters name: the cities before the tickets, `deliver` before `counterId`.
class TLFJPCreateOrderRequest : public SBRequest {
    TULO_OBJECT(TLFJPCreateOrderRequest, SBRequest)
public:
    TLFJPCreateOrderRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // The legs after the first fly back: their cities are swapped. Two or more legs take the first leg's supplier.
    void setTickets(const std::vector<Ref<TLFJPTicketsInfModel>>& given);
    // Also names the contact after the member: the nickname, else the login name.
    void setStrPhone(const std::string& phone);
    void setDeliver(std::int32_t kind);
    // Kept only for a pick-up at the airport (`deliver` 4).
    void setCounterId(const std::string& identifier);
    // The mail address of the receipt; null for none.
    void setDicAddress(const Json& address);

    Json tickets = Json::array();
    std::vector<Ref<TLFJPDengJiRenModel>> passengers;
    Json contact = Json::object();
    std::string payTotal;
    std::string fareTotal;
    std::string balanceUse;
    std::string gys;
    std::string qfcs;
    std::string ddcs;
    std::string strPhone;
    std::int32_t deliver { 0 };
    Json dicAddress;
    std::string counterId;
    std::string profileID;
    std::int32_t callFrom { 2 };
    std::int32_t travelType { 0 };
    Json itinerary = Json::object();
    std::string loginName;
};
