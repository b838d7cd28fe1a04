/*
 * Chains the two steps of SortNSDictionary and supplies the signing value that the second one
 * reads back from here.
 */
#include "src/cinema/api/TLFMovieReqParamTool.h"

#include "src/cinema/api/SortNSDictionary.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

Json TLFMovieReqParamTool::getReqParam(const Json& dictionary, const std::string& method)
{
    // The public parameters go in first, so that the signature covers them too.
    return SortNSDictionary::getsortDicMd5(SortNSDictionary::getPublicParam(dictionary, method));
}

std::string TLFMovieReqParamTool::signingValue()
{
    auto value = NSBundle::mainBundle()->setting("TLFMovieReqParamTool.signingValue");
    return value.is_string() ? value.get<std::string>() : std::string();
}
