#include "platform/kits/IFlySpeechUtility.h"

#include "platform/core/FormText.h"
#include "platform/core/Registration.h"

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
    return FormText(_parameters, { .separator = ',' }).firstValue(key);
}
