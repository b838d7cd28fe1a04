#pragma once

#include "src/hybrid/Forward.h"
#include "src/network/SBRequest.h"

#include <optional>
#include <string>
#include <vector>

// The plug-in list request: asks the promotion service (over verified HTTPS) which plug-ins the app may run,
// checks the list's signature and builds each entry's archive URLs.
class TLFCheckNewConfigReq : public SBRequest {
    TULO_OBJECT(TLFCheckNewConfigReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Background queue: reads "s", "h" and "pl"; the entries only when the signature holds and "h" lies on one of
    // the store's hosts or the list's own (the signature does not cover it); otherwise the list is not authentic.
    void handleReqSuccResult() override;
    // The lower-case HMAC-SHA1 of the "pl" text must equal "s" (compared in constant time); a reply with
    // neither is an authentic empty list.
    void checkSign(const std::optional<std::string>& list);
    // Builds the full and patch archive URLs of the entry and its components from "h".
    void addDownLoadUrl(TLFHybridServerPlugModel& entry);
    // The first occurrence of each id stays, in order.
    static std::vector<Ref<TLFHybridLocalMap>> deleteMultipleName(const std::vector<Ref<TLFHybridLocalMap>>& list);

    std::string strVersionSDK { "3" }; // Set by the manager before the send.
    std::string sign;
    std::string host;
    std::optional<std::vector<Ref<TLFHybridServerPlugModel>>> aryList; // Set only for an authentic list.
    bool isSignTrue { false };
};
