#include "src/checkout/consignee/ConsigneeSupport.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/DeviceProfile.h"

std::string consigneeText(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return {};
    auto found = dictionary.find(std::string(key));
    if (found == dictionary.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

bool consigneeFlagIsTrue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    size_t index = 0;
    while (index < text.size() && (text[index] == ' ' || text[index] == '\t' || text[index] == '\n'))
        ++index;
    if (index == text.size())
        return false;
    char first = text[index];
    if (first == 'Y' || first == 'y' || first == 'T' || first == 't')
        return true;
    if (first == '+' || first == '-')
        ++index;
    while (index < text.size() && text[index] == '0')
        ++index;
    return index < text.size() && text[index] >= '1' && text[index] <= '9';
}

bool consigneeFlagIsTrue(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return false;
    auto found = dictionary.find(std::string(key));
    return found != dictionary.end() && consigneeFlagIsTrue(*found);
}

std::string consigneeEncryptedMobile(const std::string& mobile)
{
    return TLBCommonCrypto::desEncrypt(mobile, TLBCommonCrypto::keyOfPhone()).value_or(std::string());
}

double consigneeScreenWidth() { return DeviceProfile::shared().screenWidth; }
