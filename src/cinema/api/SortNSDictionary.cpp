/*
 * Completes a parameter dictionary with the fixed public fields, then signs it. getPublicParam has
 * to run before getsortDicMd5, because the signature covers what the dictionary holds at that
 * moment. getpinjieString gives the text that is hashed. The functions keep no state and work on
 * copies, so the caller's dictionary stays as it was.
 */
#include "src/cinema/api/SortNSDictionary.h"

#include "src/cinema/api/TLFMovieReqParamTool.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string sortLowercase(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which UTF-8 bytes have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string sortValueText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : JsonDescription::describe(value);
}

}

namespace SortNSDictionary {

Json getPublicParam(const Json& dictionary, const std::string& method)
{
    Json params = dictionary.is_object() ? dictionary : Json::object();
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    params["siteID"] = "3";
    params["version"] = "1.0";
    params["platform"] = "APP";
    params["method"] = method;
    params["format"] = "json";
    params["signType"] = "MD5";
    params["timeSpan"] = formatter.stringFromDate(NSDate::date());
    params["platformType"] = "IPHONE";
    return params;
}

Json getsortDicMd5(const Json& dictionary)
{
    Json params = dictionary.is_object() ? dictionary : Json::object();
    // The signing value goes into a second copy, so the dictionary that is returned does not hold
    // it. A "sign" already present is hashed with the rest and then replaced.
    Json signing = params;
    signing["key"] = TLFMovieReqParamTool::signingValue();
    params["sign"] = TLBCommonCrypto::md5EncryptLower32(getpinjieString(signing));
    return params;
}

std::string getpinjieString(const Json& dictionary)
{
    if (!dictionary.is_object())
        return {};
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it)
        pairs.emplace_back(it.key(), sortValueText(it.value()));
    // Keys that differ only in case keep their byte order, so the text is the same on every run.
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const auto& a, const auto& b) { return sortLowercase(a.first) < sortLowercase(b.first); });
    // For example, { "b": 1, "A": "x" } gives "A=x&b=1".
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty())
            text += "&";
        text += key + "=" + value;
    }
    return text;
}

}
