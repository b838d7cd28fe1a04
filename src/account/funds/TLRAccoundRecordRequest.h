#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class SBModel;

// The balance records and the withdrawal records, each asked for whole in one reply. Which list a reply holds
// follows from the path the request was last sent to.
class TLRAccoundRecordRequest : public SBRequest {
    TULO_OBJECT(TLRAccoundRecordRequest, SBRequest)
public:
    static constexpr const char* yuEPath = "/profile/virtualAccountDetail.jsp";
    static constexpr const char* tiXianPath = "/profile/account/withdrawalsList.jsp";

    // Sends the whole-history parameters to the list's path, the indicator over the view. Main thread.
    void sendForPath(const std::string& path, const Ref<UIView>& view, RequestBlock success, RequestBlock failed);
    // Background queue: the records of the list (TLMAccountYuERecordModel or TLMAccountTiXianRecordModel), in
    // reply order, and the two balances.
    void handleReqSuccResult() override;

    std::vector<Ref<SBModel>> maryTemp;
    std::string balance;
    std::string balanceAuthorized;

private:
    std::string _path; // Set on the main thread before each send, read by the hook of that send.
};
