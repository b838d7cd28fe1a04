#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// The speech kit's utility, created once at launch with its parameters: "key=value" pairs joined by ",", among
// them the service's application id ("appid") and a time-out in milliseconds ("timeout"). The stand-in keeps
// the latest utility and reads the pairs back for tests; it never shows or logs them.
class IFlySpeechUtility final : public NSObject {
    TULO_OBJECT(IFlySpeechUtility, NSObject)
public:
    // Makes the utility and keeps it as the shared one; nothing for empty parameters.
    static Ref<IFlySpeechUtility> createUtility(const std::string& parameters);
    // The utility made last; nothing before the first.
    static Ref<IFlySpeechUtility> getUtility();
    static void resetForTesting();

    // The value of one pair; nothing when no pair has the key.
    std::optional<std::string> parameterForKey(const std::string& key) const;

private:
    std::string _parameters;
};
