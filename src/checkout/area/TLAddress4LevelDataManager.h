#pragma once

#include "src/checkout/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

class SBRequest;

// The blocking division-list lookup ("/product/addressArea.jsp"): the divisions of one level under one parent.
// One object runs one lookup at a time; a new lookup cancels the running one, whose waiter then answers
// nothing. Any thread: on the main thread the loop turns while it waits, elsewhere the thread sleeps.
class TLAddress4LevelDataManager final : public NSObject {
    TULO_OBJECT(TLAddress4LevelDataManager, NSObject)
public:
    TLAddress4LevelDataManager();
    ~TLAddress4LevelDataManager() override;

    // The "divisionList" entries ({"divisionCode", "divisionName"}) of a successful reply, an empty array when it
    // has none; nothing after a failure, an expired session, a cancellation or waitTimeOutSeconds without an end.
    std::optional<Json> getAddressListWithLevel(const std::string& level, const std::string& parentAddressCode);

    // Real seconds a lookup waits at most: the request's own 10-second time-out and a margin.
    double waitTimeOutSeconds { 12 };

    // The running request; nothing between lookups.
    Ref<SBRequest> levelDataRequest();

private:
    struct Wait;

    std::mutex _mutex;
    Ref<SBRequest> _levelDataRequest; // guarded by _mutex
    std::shared_ptr<Wait> _wait; // guarded by _mutex; the running lookup's.
};
