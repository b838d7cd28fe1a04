#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

// The app-search kit: it hears of every start of the app and of the URLs the app is opened with, so that the
// search service can tell which visits it brought. The stand-in records what it was told, in order.
// Main thread only.
class BaiDuAppSearch final : public NSObject {
    TULO_OBJECT(BaiDuAppSearch, NSObject)
public:
    static Ref<BaiDuAppSearch> sharedInstance();

    void onAppStart();
    void parseRequest(const std::string& url);

    // "onAppStart" and "parseRequest:<url>", in the order they came.
    const std::vector<std::string>& calls() const { return _calls; }
    void resetForTesting() { _calls.clear(); }

private:
    std::vector<std::string> _calls;
};
