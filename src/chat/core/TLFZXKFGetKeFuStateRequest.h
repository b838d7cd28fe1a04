#pragma once

#include "src/network/SBRequest.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class TLFZXKFKeFuStateModel;

// Asks the mobile API which service companies are online ("/profile/ocs/csState.jsp") and whether the online
// service is switched on. The object is reused: every successful reply replaces the whole state table, which the
// main thread may question while a later reply is applied on the pipeline's queue.
class TLFZXKFGetKeFuStateRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFGetKeFuStateRequest, SBRequest)
public:
    TLFZXKFGetKeFuStateRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // Company entries: "companyType", "pinJie", "bbcShopId", "matchingType" (strings).
    Json aryDic = Json::array();
    // The last successful reply's list that had at least one entry, in reply order.
    std::vector<Ref<TLFZXKFKeFuStateModel>> aryState;
    // The last successful reply's "ocsSwitch" was "Y"; callers may clear it.
    bool isOpen { false };

    // YES when the table holds "1" for the chatter; always YES for the call centre.
    bool getStateForChartId(const std::string& chatter) const;
    // YES only when the table holds "1" for the chatter.
    bool getTrueStateForChartId(const std::string& chatter) const;

private:
    mutable std::mutex _tableLock;
    std::map<std::string, std::string> _stateTable; // Guarded by _tableLock; chatter → state.
};
