#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <string_view>

class TLFFIleModel;

// The record of one queued send: everything the transport needs, taken when the send was asked for, so that
// later changes to the request object do not change it. Set the type and the parameters before the URL: the
// URL setter builds the query from them.
class TLFRequestParam : public NSObject {
    TULO_OBJECT(TLFRequestParam, NSObject)
public:
    long long intReqTag { 0 };
    Json dicParam; // Null: no parameters.
    std::optional<std::string> dataPost; // The parameters' JSON text, once the send starts.
    long long enumModeReq { 0 };
    long long enumTypeReq { 0 };
    Json dicUpLoadFilemessage; // Null: not an upload.
    Ref<TLFFIleModel> modelDownLoadFilemessage;
    bool isHttpsReq { false };
    bool isIgnoreIsSuccess { false };
    double timeinvSeconds { 10 };

    const std::string& strRequestURL() const { return _strRequestURL; }
    // Type 2: the URL with the query "body" = the parameters' pretty JSON text; type 1: the URL with the query of
    // the parameters (combinationURL); any other type: the URL unchanged.
    void setStrRequestURL(std::string_view url);

    // The URL followed by "?k=v" for the first pair of the dictionary and "&k=v" for each further one. Keys and
    // values are percent-escaped whole, so that "&", "=", "#" or "+" inside them cannot split or add
    // parameters; a dictionary or array value is written as its pretty JSON text, any other as its description.
    static std::string combinationURL(std::string_view url, const Json& parameters);

private:
    std::string _strRequestURL;
};
