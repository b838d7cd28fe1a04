#pragma once

#include "platform/core/Json.h"

#include <string>

// Turns a cinema request's business parameters into what is sent: the public parameters and the signature.
class TLFMovieReqParamTool {
public:
    static Json getReqParam(const Json& dictionary, const std::string& method);
    // The signing value of the cinema API client, a setting. A secret: it enters only the signature and is never
    // sent or logged.
    static std::string signingValue();
};
