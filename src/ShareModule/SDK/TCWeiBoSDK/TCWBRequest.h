#pragma once

#include "src/ShareModule/SDK/OrderedParams.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TCWBRequest;

// An error of the Tencent Weibo client, handed to a caller's failure selector as its one object.
class TCWBError final : public NSObject {
    TULO_OBJECT(TCWBError, NSObject)
public:
    static constexpr const char* sdkDomain = "TCSDKErrorDomain";

    static Ref<TCWBError> errorWithDomain(std::string domain, long long code, Json userInfo = Json());
    // What the authorisation page reports when the person leaves it without answering.
    static Ref<TCWBError> authorisationCancelled();
    bool isAuthorisationCancelled() const;

    std::string domain { sdkDomain };
    long long code { 0 };
    Json userInfo {};
};

// One parameter of a request: a text (escaped where it is sent), a number (written plainly), or a picture (PNG
// bytes) or byte buffer sent as a file part.
struct TCWBParam {
    enum class Kind { Text, Number, Picture, Data };
    Kind kind { Kind::Text };
    std::string value {};
};

// The parameters of a request, with a setter for each kind.
class TCWBParams : public OrderedParams<TCWBParam> {
public:
    void set(const std::string& key, std::string text) { put(key, { TCWBParam::Kind::Text, std::move(text) }); }
    void setNumber(const std::string& key, long long number)
    {
        put(key, { TCWBParam::Kind::Number, std::to_string(number) });
    }
    void setPicture(const std::string& key, std::string png) { put(key, { TCWBParam::Kind::Picture, std::move(png) }); }
    void setData(const std::string& key, std::string bytes) { put(key, { TCWBParam::Kind::Data, std::move(bytes) }); }
    // Sets every entry of a JSON object: texts as texts, anything else as its plain text.
    void merge(const Json& entries);
};

// What a request tells its delegate, on the main thread. Every method may be left as it is.
class WBRequestDelegate {
public:
    virtual ~WBRequestDelegate() = default;
    virtual void requestDidReceiveResponse(TCWBRequest*, int /*statusCode*/) { }
    virtual void requestDidReceiveRawData(TCWBRequest*, const std::string& /*data*/) { }
    virtual void requestDidFailWithError(TCWBRequest*, const Ref<TCWBError>&) { }
    // The parsed reply, or the raw bytes as a text when they parsed to nothing.
    virtual void requestDidFinishLoadingWithResult(TCWBRequest*, const Json&) { }
};

// One call of the Tencent Weibo open platform. A GET carries its parameters after the OAuth ones in its address;
// a POST carries them only in its body (form text for body type 1, multipart for 2). Main thread only, except the
// synchronous fetch.
class TCWBRequest final : public NSObject {
    TULO_OBJECT(TCWBRequest, NSObject)
public:
    static constexpr const char* boundary = "729aaraumkejfipuadek83zdtkbj785m51jxjblsuuvy5ua";
    static constexpr double timeoutSeconds = 180;
    // Body types of a POST.
    static constexpr int postDataTypeForm = 1;
    static constexpr int postDataTypeMultipart = 2;

    ~TCWBRequest() override;

    static Ref<TCWBRequest> requestWithURL(const std::string& url, const std::string& httpMethod, TCWBParams params,
        int postDataType, Json httpHeaderFields, std::weak_ptr<WBRequestDelegate> delegate);
    static Ref<TCWBRequest> requestWithURL(const std::string& url);
    // The address gains the form text of the OAuth parameters.
    static Ref<TCWBRequest> requestWithURL(const std::string& url, const std::string& accessToken,
        const std::string& appkey, const std::string& openId, const std::string& clientip,
        const std::string& oauthVersion, const std::string& scope, int postDataType, const std::string& httpMethod,
        TCWBParams params, Json httpHeaderFields, std::weak_ptr<WBRequestDelegate> delegate);

    // For a GET the address with the form text of the parameters after "?" or "&"; any other method keeps it.
    static std::string serializeURL(const std::string& url, const TCWBParams& params, const std::string& httpMethod);
    // "key=value" pairs joined by "&"; texts escaped, numbers plain, file parts left out.
    static std::string stringFromDictionary(const TCWBParams& params);
    // UTF-8 percent escaping that leaves only letters, digits and "-._~".
    static std::string URLEncodedString(const std::string& text);
    static void appendUTF8Body(std::string& body, const std::string& dataString) { body += dataString; }
    std::string postBody() const;

    void connect();
    // Fetches the address with a GET and answers the body bytes, or nothing on a transport failure. Blocks the
    // calling thread up to the time-out: never call it on the main thread.
    static std::optional<std::string> connect(const std::string& address);
    void disconnect();

    // The reply's outcome: the parsed value, or the error it makes.
    static std::pair<Json, Ref<TCWBError>> parseReply(const std::string& data);

    std::string url;
    std::string httpMethod { "GET" };
    TCWBParams params;
    int postDataType { postDataTypeForm };
    Json httpHeaderFields;
    std::weak_ptr<WBRequestDelegate> delegate;
    std::string responseData;
    bool complete { false };

private:
    void handleResponseData();
    void failedWithError(const Ref<TCWBError>& error);
    std::uint64_t _transfer { 0 };
};
