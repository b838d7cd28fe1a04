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

class SinaWeibo;
class SinaWeiboRequest;

// An error of the Weibo client: its domain, code and the words a person may read.
struct SinaWeiboError {
    static constexpr const char* domain = "SinaWeiboSDKErrorDomain";
    static constexpr long long parseErrorCode = 200;
    static constexpr long long tokenExpiredCode = 21315;

    std::string errorDomain { domain };
    long long code { 0 };
    std::string localizedDescription {};
    Json userInfo {};
};

// One parameter of a request: a text, or a picture (PNG bytes) or a byte buffer sent as a file part.
struct SinaWeiboParam {
    enum class Kind { Text, Picture, Data };
    Kind kind { Kind::Text };
    std::string value {}; // The text, or the bytes of a file part.
};

// The parameters of a request, with a setter for each kind.
class SinaWeiboParams : public OrderedParams<SinaWeiboParam> {
public:
    void set(const std::string& key, std::string text) { put(key, { SinaWeiboParam::Kind::Text, std::move(text) }); }
    void setPicture(const std::string& key, std::string png)
    {
        put(key, { SinaWeiboParam::Kind::Picture, std::move(png) });
    }
    void setData(const std::string& key, std::string bytes)
    {
        put(key, { SinaWeiboParam::Kind::Data, std::move(bytes) });
    }
};

// What a request tells its delegate, on the main thread. Every method may be left as it is.
class SinaWeiboRequestDelegate {
public:
    virtual ~SinaWeiboRequestDelegate() = default;
    virtual void requestDidReceiveResponse(SinaWeiboRequest*, int /*statusCode*/) { }
    virtual void requestDidReceiveRawData(SinaWeiboRequest*, const std::string& /*data*/) { }
    // The request is nullptr when the client refused it before sending.
    virtual void requestDidFailWithError(SinaWeiboRequest*, const SinaWeiboError&) { }
    // The parsed reply; a reply carrying "error_code" and "error" comes here too, as a result.
    virtual void requestDidFinishLoadingWithResult(SinaWeiboRequest*, const Json&) { }
};

// One call of the Weibo open API. A GET carries its text parameters in the address; a POST carries them only in
// its multipart body, so that the secret, the token and the code never stand in an address. Main thread only.
class SinaWeiboRequest final : public NSObject {
    TULO_OBJECT(SinaWeiboRequest, NSObject)
public:
    static constexpr const char* boundary = "729aaraumkejfipuadek83zdtkbj785m51jxjblsuuvy5ua";
    static constexpr double timeoutSeconds = 180;

    ~SinaWeiboRequest() override;

    static Ref<SinaWeiboRequest> requestWithURL(const std::string& url, const std::string& httpMethod,
        SinaWeiboParams params, std::weak_ptr<SinaWeiboRequestDelegate> delegate);
    // The same with "access_token" added to the parameters.
    static Ref<SinaWeiboRequest> requestWithAccessToken(const std::string& accessToken, const std::string& url,
        const std::string& httpMethod, SinaWeiboParams params, std::weak_ptr<SinaWeiboRequestDelegate> delegate);

    // The address with the text parameters as its query, each value escaped; file parameters are left out.
    static std::string serializeURL(
        const std::string& url, const SinaWeiboParams& params, const std::string& httpMethod);
    // The value of the first occurrence of the name in the address when it starts a parameter; nothing otherwise.
    static std::optional<std::string> getParamValueFromUrl(const std::string& url, std::string paramName);
    // The multipart body, and whether it holds a file part.
    std::pair<std::string, bool> postBody() const;

    void connect();
    void disconnect();
    bool isRunning() const { return _transfer != 0; }

    std::weak_ptr<SinaWeibo> sinaweibo;
    std::string url;
    std::string httpMethod { "GET" };
    SinaWeiboParams params;
    std::weak_ptr<SinaWeiboRequestDelegate> delegate;
    std::string responseData;

private:
    void handleResponseData();
    void finished();
    std::uint64_t _transfer { 0 };
};
