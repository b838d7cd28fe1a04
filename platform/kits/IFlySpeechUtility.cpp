#include "platform/kits/IFlySpeechUtility.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"

TULO_REGISTER_CLASS(IFlySpeechUtility)

namespace {

Ref<IFlySpeechUtility>& sharedUtility()
{
    static Ref<IFlySpeechUtility> utility;
    return utility;
}

}

Ref<IFlySpeechUtility> IFlySpeechUtility::createUtility(const std::string& parameters)
{
    if (parameters.empty())
        return nullptr;
    auto utility = std::make_shared<IFlySpeechUtility>();
    utility->_parameters = parameters;
    sharedUtility() = utility;
    return utility;
}

Ref<IFlySpeechUtility> IFlySpeechUtility::getUtility() { return sharedUtility(); }

void IFlySpeechUtility::resetForTesting() { sharedUtility().reset(); }

std::optional<std::string> IFlySpeechUtility::parameterForKey(const std::string& key) const
{
    for (auto& pair : Text::componentsSeparatedByString(_parameters, ",")) {
        auto equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == key)
            return pair.substr(equals + 1);
    }
    return std::nullopt;
}
