/*
 * Builds, signs and sends the app's POST, GET, upload and download requests, and turns their ends
 * into success or failure notifications. The direct style sends a given record at once; the queued
 * style takes records from maryParam_ one by one, through a gate counted in intSemNum_. Both
 * register the transfer under its tag in mdicReqContent_ before it starts. Leaving that registry
 * settles who ends a transfer: whichever of completion, cancel or replacement takes it out first
 * deals with it, and a late end finds nothing. A queued transfer's gate must be given back when it
 * leaves, or the queue stops.
 */
#include "src/network/SBASIDataRequest.h"

#include "src/foundation/TuloJSON.h"
#include "src/network/MobileAPIEnvelope.h"
#include "src/network/RequestFailure.h"
#include "src/network/SendIntentions.h"
#include "src/network/TLFFIleModel.h"
#include "src/network/TLFFileGetHelp.h"
#include "src/network/TLFRequestParam.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/SecIdentity.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>

TULO_REGISTER_CLASS(SBASIDataRequest)

namespace {

constexpr double defaultTimeOutSeconds = 10;
constexpr const char* jsonContentType = "application/json; charset=utf-8";
constexpr const char* downloadModelKey = "File";

// A byte count written as plain digits; nothing for any other text and for one beyond the range of long long (a
// reply head may say anything), which counts as an unknown size.
std::optional<long long> sizeOfText(std::string_view text)
{
    // The whole text must be digits: "12 " leaves a rest and is refused, "-5" parses but is
    // refused as negative.
    long long size = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || size < 0)
        return std::nullopt;
    return size;
}

// The tag is the whole key, so a second send with the same tag takes the first one's place in the
// registry.
std::string tagKey(long long tag) { return std::to_string(tag); }

// Only the scheme changes, so that "http:" inside a query or path stays as it was.
std::string withHTTPSScheme(const std::string& url)
{
    // Five characters are compared in lower case: "HTTP:" at the start becomes "https:", while a
    // URL that already starts with "https" does not match and stays as it is.
    if (Text::hasPrefix(Text::lowercase(url.substr(0, 5)), "http:"))
        return "https:" + url.substr(5);
    return url;
}

std::string valueText(const Json& value) { return JsonDescription::describe(value); }

// downLoadRequestparam stores the file model under this key, so its presence is what marks a
// transfer as a download.
bool isDownload(const HTTPRequest& request) { return request.userInfo.contains(downloadModelKey); }

// A call carries the id of the person's intention, so that the store carries out a retry after a lost answer once;
// the header is where the id is read back from when the store answers.
template <class Choices> void carryIntention(HTTPRequest& request, const Choices& choices)
{
    request.addRequestHeader(SendIntentions::headerName, SendIntentions::keyFor(request.url, choices));
}

// The store answered: a later send of the same choices is a new intention.
void settleIntention(const HTTPRequest& request)
{
    // Only a 2xx status settles the id. After any other one it is not reported as answered.
    if (request.responseStatusCode() < 200 || request.responseStatusCode() > 299)
        return;
    if (const auto* key = request.requestHeaders().find(SendIntentions::headerName))
        SendIntentions::answered(*key);
}

// Building the headers puts the cookies of the jar in the "Cookie" field, in place of one the request was given
// (a service's own session cookie): both go out, the request's own first.
void buildRequestHeadersKeepingOwnCookies(HTTPRequest& request)
{
    // Kept apart only when there is one: building the headers writes the jar's cookies over it.
    const auto* ownField = request.requestHeaders().find("Cookie");
    // A copy, because ownField points at the very field that building the headers writes over.
    std::string own = ownField ? *ownField : std::string();
    request.buildRequestHeaders();
    const auto* built = request.requestHeaders().find("Cookie");
    // An unchanged field means that the jar wrote nothing over it, and joining would send the same
    // cookies twice. With "a=1" of its own and "b=2" from the jar, the request sends "a=1; b=2".
    if (!own.empty() && built && *built != own)
        request.addRequestHeader("Cookie", own + "; " + *built);
}

}

// What one send needs, from the object's fields (direct style) or from its record (queued style).
struct SBASIDataRequest::Send {
    std::string url;
    // The record's own, which outlives the send it is read for: a send builds its request and lets it go.
    const Json* params { nullptr };
    // Points into the record as well. A record without parameters holds no text here, which the
    // senders turn into an empty body.
    const std::optional<std::string>* dataPost { nullptr };
    long long tag { 0 };
    double timeOutSeconds { defaultTimeOutSeconds };
    bool isIgnoreIsSuccess { false };
    // In sendCommonPost, 0 is a signed POST of one body field, 3 a POST with a field for each
    // parameter, 1 and 2 a signed GET, and anything else a GET without a signature. sendVirtual
    // only tells 0, a POST, from the rest.
    long long type { 0 };
    bool isHTTPS { false };
    // A queued send holds the gate: makeRequest records that with the transfer, so that whoever
    // ends it knows to give the gate back.
    bool isQueued { false };
    bool isSynchronous { false };
    bool isVirtual { false };
};

// The client's delegate for this object's transfers. The object owns it and the client holds it weakly, so a
// request that has gone hears nothing more.
class SBASIDataRequest::TransferDelegate final : public HTTPRequestDelegate {
public:
    explicit TransferDelegate(WeakRef<SBASIDataRequest> owner)
        : _owner(std::move(owner))
    {
    }

    void request(HTTPRequest& request, const HTTPHeaders& responseHeaders) override
    {
        if (auto owner = _owner.lock())
            owner->request(request, responseHeaders);
    }
    void request(HTTPRequest& request, long long bytes) override
    {
        if (auto owner = _owner.lock())
            owner->request(request, bytes);
    }
    void request_getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies) override
    {
        // The cookies go straight on to the owner's delegate; this object keeps nothing of them.
        if (auto owner = _owner.lock()) {
            if (auto delegate = owner->delegate())
                delegate->request_getReqCookDic(cookies);
        }
    }
    void requestFinished(HTTPRequest& request) override
    {
        if (auto owner = _owner.lock())
            owner->requestFinished(request);
    }
    void requestFailed(HTTPRequest& request) override
    {
        if (auto owner = _owner.lock())
            owner->requestFailed(request);
    }

private:
    WeakRef<SBASIDataRequest> _owner;
};

SBASIDataRequest::SBASIDataRequest() = default;

SBASIDataRequest::~SBASIDataRequest()
{
    // The requests are moved out because their cancelling may outlive this object: off the main
    // thread, cancelTransfers posts a block that owns them. No gate is returned and no
    // notification is sent, as nothing is left to run the queue.
    std::vector<Ref<HTTPRequest>> requests;
    for (auto& [key, transfer] : mdicReqContent_)
        requests.push_back(std::move(transfer.request));
    mdicReqContent_.clear();
    cancelTransfers(std::move(requests));
}

std::shared_ptr<SBASIDataRequest::TransferDelegate> SBASIDataRequest::transferDelegate()
{
    // Made on first use, since an object cannot hand out a weak reference to itself while it is
    // being constructed. The lock keeps two threads from making two delegates, and the member
    // keeps the one delegate alive for the client's weak references.
    std::lock_guard lock(_transfersMutex);
    if (!_transferDelegate)
        _transferDelegate = std::make_shared<TransferDelegate>(weakSelf<SBASIDataRequest>());
    return _transferDelegate;
}

// The direct style.

void SBASIDataRequest::doReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
    const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send)
{
    auto& param = *send;
    // Zero or a negative time-out means the default of 10 seconds.
    param.timeinvSeconds = timeOutSeconds > 0 ? timeOutSeconds : defaultTimeOutSeconds;
    // A send without parameters must not carry the body of an earlier one.
    param.dataPost = param.dicParam.is_null() ? std::nullopt : TuloJSON::prettyJSONString(param.dicParam);
    // Null means no upload. An empty object is already an upload, with isOnlyFile false; a value
    // that is neither null nor an object would make the lookup below throw.
    bool isUpload = !upLoadFilemessage.is_null();
    bool isOnlyFile = isUpload && upLoadFilemessage.value("isOnlyFile", false);
    // Any mode other than 0 and 1 sends nothing, though the record has already taken its time-out
    // and body.
    if (mode == 0) {
        if (isUpload)
            upLoadCommonPostRequest(isOnlyFile, param);
        else
            sendCommonPostRequest(isHTTPS, param);
    } else if (mode == 1) {
        if (isUpload)
            upLoadVirtualRequestOnlyFile(isOnlyFile, param);
        else
            sendVirtualRequest(type, param);
    }
}

void SBASIDataRequest::doSyncReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
    const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send)
{
    auto& param = *send;
    param.timeinvSeconds = timeOutSeconds > 0 ? timeOutSeconds : defaultTimeOutSeconds;
    param.dataPost = param.dicParam.is_null() ? std::nullopt : TuloJSON::prettyJSONString(param.dicParam);
    if (!upLoadFilemessage.is_null())
        upLoadCommonPostRequest(upLoadFilemessage.value("isOnlyFile", false), param);
    else
        sendSyncCommonPostRequest(false, param);
}

namespace {

enum class Style { Direct, Queued };

template <class Send> Send sendOf(const TLFRequestParam& param, Style style)
{
    // The result points into the record's dicParam and dataPost, so the record must stay alive and
    // unchanged until the send has built its request.
    Send send;
    send.url = param.strRequestURL();
    send.params = &param.dicParam;
    send.dataPost = &param.dataPost;
    send.tag = param.intReqTag;
    send.timeOutSeconds = param.timeinvSeconds;
    send.type = param.enumTypeReq;
    send.isQueued = style == Style::Queued;
    // A direct send leaves this false, so its reply goes through the success check whatever the
    // record says.
    if (send.isQueued)
        send.isIgnoreIsSuccess = param.isIgnoreIsSuccess;
    return send;
}

}

void SBASIDataRequest::sendCommonPostRequest(bool isHTTPS, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Direct);
    // The direct style sends mode 0 as type 0 whatever its type says.
    send.type = 0;
    if (isHTTPS) {
        send.url = withHTTPSScheme(send.url);
        // The object's URL keeps the form that went out; it is the main thread's to change.
        auto weakRequest = weakSelf<SBASIDataRequest>();
        // Posted even from the main thread, so the field changes only after this call has
        // returned. The request does not wait for it: it is built from send.url.
        DispatchQueue::main()->async([weakRequest, url = send.url] {
            if (auto strongSelf = weakRequest.lock())
                strongSelf->strRequestURL_ = url;
        });
    }
    sendCommonPost(send);
}

void SBASIDataRequest::sendSyncCommonPostRequest(bool, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Direct);
    send.type = 0;
    // The calling thread waits inside sendCommonPost until the transfer has ended.
    send.isSynchronous = true;
    sendCommonPost(send);
}

void SBASIDataRequest::upLoadCommonPostRequest(bool isOnlyFile, TLFRequestParam& param)
{
    upLoad(sendOf<Send>(param, Style::Direct), isOnlyFile);
}

void SBASIDataRequest::sendVirtualRequest(long long type, TLFRequestParam& param)
{
    // The type given by the caller replaces the one sendOf read from the record.
    auto send = sendOf<Send>(param, Style::Direct);
    send.type = type;
    sendVirtual(send);
}

void SBASIDataRequest::upLoadVirtualRequestOnlyFile(bool isOnlyFile, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Direct);
    send.isVirtual = true;
    upLoad(send, isOnlyFile);
}

// The queued style.

void SBASIDataRequest::sendCommonPostRequestNew(bool isHTTPS, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Queued);
    // Only the outgoing URL changes here; unlike the direct style, the queued one leaves
    // strRequestURL_ alone.
    if (isHTTPS)
        send.url = withHTTPSScheme(send.url);
    sendCommonPost(send);
}

void SBASIDataRequest::sendSyncCommonPostRequestNew(bool, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Queued);
    send.type = 0;
    send.isSynchronous = true;
    sendCommonPost(send);
}

void SBASIDataRequest::upLoadCommonPostRequestNew(bool isOnlyFile, TLFRequestParam& param)
{
    upLoad(sendOf<Send>(param, Style::Queued), isOnlyFile);
}

void SBASIDataRequest::sendVirtualRequestNew(long long type, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Queued);
    send.type = type;
    sendVirtual(send);
}

void SBASIDataRequest::upLoadVirtualRequestOnlyFileNew(bool isOnlyFile, TLFRequestParam& param)
{
    auto send = sendOf<Send>(param, Style::Queued);
    send.isVirtual = true;
    upLoad(send, isOnlyFile);
}

void SBASIDataRequest::downLoadRequestparam(TLFRequestParam& param)
{
    // The model must not be null; doReqHttpAll comes here only for a record that has one.
    auto model = param.modelDownLoadFilemessage;
    // The download takes the gate like other queued sends but leaves out the headers of
    // dicHeadParam, and it is not signed.
    auto request = makeRequest(model->fileURL, param.intReqTag, true, Envelope::Leave);
    request->ignoresSuccessCheck = param.isIgnoreIsSuccess;
    request->downloadDestinationPath = model->destinationPath;
    request->temporaryFileDownloadPath = model->tempPath;
    request->downloadProgressDelegate = transferDelegate();
    // The model travels with the transfer, so that the header, progress and completion callbacks
    // can find it from the request alone.
    request->userInfo[downloadModelKey] = Value(model);
    // With resuming allowed, a partial file at the temporary path can be continued; the server
    // then answers 206, which requestFinished accepts for downloads.
    request->allowResumeForFileDownloads = true;
    startAsynchronously(request);
}

bool SBASIDataRequest::tryTakeGate()
{
    std::lock_guard lock(lockSem_);
    // A count of 2 means the gate is free and 1 that it is taken. Taking it turns 2 into 1, and
    // the next caller is refused until dispatchSemAsign has brought it back to 2.
    if (intSemNum_ < 2)
        return false;
    --intSemNum_;
    return true;
}

void SBASIDataRequest::dispatchSemAsign()
{
    {
        std::lock_guard lock(lockSem_);
        // The cap lets cancelRequest give the gate back without knowing whether it was taken. A
        // surplus call ends here and does not wake the queue.
        if (intSemNum_ >= 2)
            return;
        ++intSemNum_;
    }
    auto weakRequest = weakSelf<SBASIDataRequest>();
    // Giving the gate back is also what moves the queue on: each successful return runs
    // doReqHttpAll once more.
    serialQueue()->async([weakRequest] {
        if (auto request = weakRequest.lock())
            request->doReqHttpAll();
    });
}

void SBASIDataRequest::doReqHttpAll()
{
    {
        // The queue is looked at before the gate, so that a run with nothing to send does not take
        // it.
        std::lock_guard lock(lockParam_);
        if (maryParam_.empty())
            return;
    }
    // Another queued send is under way. Its end gives the gate back, and that runs this method
    // again for the record left waiting.
    if (!tryTakeGate())
        return;
    Ref<TLFRequestParam> record;
    {
        // A cancel may have emptied the queue since the first look, as the lock was not held while
        // the gate was taken. The record is only read here and stays in the queue until its send
        // has been built.
        std::lock_guard lock(lockParam_);
        if (!maryParam_.empty())
            record = maryParam_.front();
    }
    if (!record) {
        // No transfer will end to give the gate back, so it is returned by hand. The run this
        // schedules stops at the empty queue.
        dispatchSemAsign();
        return;
    }
    if (!record->dicParam.is_null()) {
        dataPost_ = TuloJSON::prettyJSONString(record->dicParam);
        record->dataPost = dataPost_;
    }
    bool isUpload = !record->dicUpLoadFilemessage.is_null();
    bool isOnlyFile = isUpload && record->dicUpLoadFilemessage.value("isOnlyFile", false);
    // Mode 1 goes the virtual way and every other mode the common way. In both, a record with an
    // upload message is an upload even when it also has a download model.
    if (record->enumModeReq == 1) {
        if (isUpload)
            upLoadVirtualRequestOnlyFileNew(isOnlyFile, *record);
        else if (record->modelDownLoadFilemessage)
            downLoadRequestparam(*record);
        else
            sendVirtualRequestNew(record->enumTypeReq, *record);
    } else {
        if (isUpload)
            upLoadCommonPostRequestNew(isOnlyFile, *record);
        else if (record->modelDownLoadFilemessage)
            downLoadRequestparam(*record);
        else
            sendCommonPostRequestNew(record->isHttpsReq, *record);
    }
    bool wasDropped = false;
    {
        std::lock_guard lock(lockParam_);
        // Looked up by identity, because a cancel may have changed the queue during the send:
        // removing the front blindly could drop a record that was never sent.
        auto position = std::find(maryParam_.begin(), maryParam_.end(), record);
        if (position != maryParam_.end())
            maryParam_.erase(position);
        else
            wasDropped = true;
    }
    // A cancel emptied the queue while this send was starting: the transfer goes too.
    if (wasDropped)
        cancelRequestByTag(record->intReqTag);
}

// Building the wire forms.

Ref<HTTPRequest> SBASIDataRequest::makeRequest(const std::string& url, long long tag, bool holdsGate, Envelope envelope)
{
    auto request = HTTPRequest::requestWithURL(url);
    // The headers go on before anything is signed, because getPublicSign reads the "tsp" header
    // back from the request.
    if (envelope == Envelope::Add)
        addRequestHeader(*request);
    request->tag = tag;
    // Registering cancels an older transfer with the same tag. It must come before the start:
    // startAsynchronously skips a request that is not registered, and requestFinished ignores its
    // end.
    addReqToMdicReq(request, tag, holdsGate);
    request->delegate = transferDelegate();
    return request;
}

void SBASIDataRequest::sendCommonPost(const Send& send)
{
    auto request = makeRequest(send.url, send.tag, send.isQueued, Envelope::Add);
    request->ignoresSuccessCheck = send.isIgnoreIsSuccess;
    // Set before signing, as getPublicSign looks for the "SCN" cookie on the request.
    setCookiesWithRequest(*request);
    switch (send.type) {
    case 0: {
        // A named empty text gives both branches the same kind of value, so body refers to the
        // text in place and is not a copy.
        static const std::string noBody;
        const auto& body = *send.dataPost ? **send.dataPost : noBody;
        if (!isIgnoreCommentReqSign_)
            request->addPostValue("sn", getPublicSign(*request, body, 0));
        request->requestMethod = "POST";
        request->addPostValue("body", body);
        carryIntention(*request, std::string_view(body));
        request->buildPostBody();
        break;
    }
    case 3:
        request->requestMethod = "POST";
        if (send.params->is_object()) {
            // Objects go out as JSON text and other values as their description. This form carries
            // no "sn".
            for (const auto& [key, value] : send.params->items())
                request->addPostValue(key, value.is_object() ? JSONRepresentation(value) : valueText(value));
        }
        carryIntention(*request, *send.params);
        request->buildPostBody();
        break;
    case 1:
    case 2:
        request->requestMethod = "GET";
        if (!isIgnoreCommentReqSign_) {
            // Signed before "sn" joins the URL, so the signature covers the query as it was:
            // "/a/list?p=1" signs "p=1" with the path "list", then gets "&sn=" and the value.
            // Without a query the value follows "?sn=".
            auto sn = getPublicSign(*request, {}, send.type);
            request->url += (request->url.find('?') == std::string::npos ? "?sn=" : "&sn=") + sn;
        }
        carryIntention(*request, Json());
        break;
    default:
        request->requestMethod = "GET";
        carryIntention(*request, Json());
        break;
    }
    request->timeOutSeconds = send.timeOutSeconds;
    setUserAgentString(*request);
    // Built last, once the intention's id and the user agent are on the request.
    buildRequestHeadersKeepingOwnCookies(*request);
    // A synchronous send starts right here, without the registry check that startAsynchronously
    // makes on the main thread.
    if (send.isSynchronous)
        request->startSynchronous();
    else
        startAsynchronously(request);
}

void SBASIDataRequest::sendVirtual(const Send& send)
{
    auto request = makeRequest(send.url, send.tag, send.isQueued, Envelope::Add);
    request->ignoresSuccessCheck = send.isIgnoreIsSuccess;
    request->timeOutSeconds = send.timeOutSeconds;
    if (send.type == 0) {
        request->requestMethod = "POST";
        // The JSON text is the whole body, not a form field, and no "sn" is added. A record
        // without parameters posts an empty body.
        request->setPostBody(send.dataPost->value_or(""));
        carryIntention(*request, std::string_view(send.dataPost->value_or("")));
    } else {
        request->requestMethod = "GET";
        carryIntention(*request, Json());
    }
    setCookiesWithRequest(*request);
    request->addRequestHeader("Content-Type", jsonContentType);
    setUserAgentString(*request);
    buildRequestHeadersKeepingOwnCookies(*request);
    startAsynchronously(request);
}

void SBASIDataRequest::upLoad(const Send& send, bool isOnlyFile)
{
    auto request = makeRequest(send.url, send.tag, send.isQueued, Envelope::Add);
    request->ignoresSuccessCheck = send.isIgnoreIsSuccess;
    request->requestMethod = "POST";
    setUserAgentString(*request);
    request->timeOutSeconds = send.timeOutSeconds;
    Json sentFields = Json::object();
    std::string filePath;
    if (send.params->is_object()) {
        for (const auto& [key, value] : send.params->items()) {
            // The "file" member is a path: it becomes the file part and stays out of sentFields,
            // so the path has no share in the key worked out below.
            if (key == "file") {
                filePath = valueText(value);
                request->addFile(filePath, "file");
                continue;
            }
            request->addPostValue(key, valueText(value));
            sentFields[key] = value;
        }
    }
    if (!isOnlyFile) {
        // A file that cannot be read or is none of the known picture types sends an empty type.
        auto type = getFileType(filePath).value_or("");
        sentFields["type"] = type;
        request->addPostValue("type", type);
        // The key is the MD5 of the fields as JSON text, with "type" already among them and "key"
        // not yet. Changing this order, or the way the text is written, changes the key.
        auto key = tlEncryptByMD5Lower32(JSONRepresentation(sentFields));
        sentFields["key"] = key;
        request->addPostValue("key", key);
    }
    // The picture chosen is its bytes, not the path it was written to: every upload of a screen reuses one path.
    auto choices = *send.params;
    if (!filePath.empty() && choices.is_object()) {
        auto bytes = FileIO::readFile(filePath);
        // Two different pictures saved at the same path get different digests, and so count as
        // different choices. Only the copy is changed; the record keeps its path.
        choices["file"] = bytes ? "sha256:" + SendIntentions::digestOf(*bytes) : "unreadable:" + filePath;
    }
    carryIntention(*request, choices);
    if (send.isVirtual)
        request->addRequestHeader("Content-Type", jsonContentType);
    // FIXME: an unreadable file is reported when the request starts, as a failed transfer.
    (void)request->buildPostBody();
    setCookiesWithRequest(*request);
    // No text is signed for an upload, so the signature rests on the time stamp, the path and the
    // session cookie. It is worked out after the cookies are set and before the URL is changed.
    auto sn = getPublicSign(*request, {}, 0);
    request->url += "?sn=" + sn;
    buildRequestHeadersKeepingOwnCookies(*request);
    startAsynchronously(request);
}

void SBASIDataRequest::startAsynchronously(const Ref<HTTPRequest>& request)
{
    auto weakRequest = weakSelf<SBASIDataRequest>();
    // The start is posted even from the main thread. The block keeps the request alive but not
    // this object: if the object goes first, the request does not start.
    DispatchQueue::main()->async([weakRequest, request] {
        auto strongSelf = weakRequest.lock();
        if (!strongSelf)
            return;
        {
            std::lock_guard lock(strongSelf->_transfersMutex);
            // A cancel or a newer send with the same tag may have come in before this block ran.
            // The request itself is compared, since the tag alone would also match the
            // replacement.
            auto registered = strongSelf->mdicReqContent_.find(tagKey(request->tag));
            if (registered == strongSelf->mdicReqContent_.end() || registered->second.request != request)
                return;
        }
        // Started after the lock is released, because a callback that came at once would need the
        // same mutex in remReqToMidcReq.
        request->startAsynchronous();
    });
}

// Signing.

std::optional<std::string> SBASIDataRequest::getCookieSCNFromReq(HTTPRequest& request)
{
    // The first cookie with this name wins; an empty entry in the list is skipped.
    for (const auto& cookie : request.requestCookies) {
        if (cookie && cookie->name() == "SCN")
            return cookie->value();
    }
    return std::nullopt;
}

namespace {

// The three public parameters of a signature, moved in rather than copied from a list.
std::vector<std::string> publicParameters(std::string tsp, std::string path, std::string scn)
{
    std::vector<std::string> parameters;
    parameters.reserve(3);
    // The same order as the list in MobileAPIEnvelope::sign: time stamp, path, session cookie.
    parameters.push_back(std::move(tsp));
    parameters.push_back(std::move(path));
    parameters.push_back(std::move(scn));
    return parameters;
}

}

std::string SBASIDataRequest::getPublicSign(HTTPRequest& request, std::string_view text, long long reqType)
{
    auto tsp = request.requestHeaders().value("tsp").value_or("");
    auto scn = MobileAPIEnvelope::signingSCN(getCookieSCNFromReq(request));
    const std::string& url = request.url;
    if (reqType == 0 || reqType == 3) {
        // For a POST the path is all that follows the last slash, a query included: "/m/add?x=1"
        // gives "add?x=1".
        auto path = MobileAPIEnvelope::pathAfterLastSlash(url);
        if (!path)
            return {};
        return publicInterfaceEncryptJson(text, publicParameters(std::move(tsp), std::move(*path), std::move(scn)));
    }
    if (reqType == 1 || reqType == 2) {
        auto question = url.find('?');
        std::string data = question == std::string::npos ? std::string() : url.substr(question + 1);
        // For a GET the query is cut off first, so a slash inside it cannot be taken for the last
        // one: "/m/get?u=a/b" gives the path "get" and the data "u=a/b". Without a "?" the whole
        // URL is searched.
        auto path = MobileAPIEnvelope::pathAfterLastSlash(std::string_view(url).substr(0, question));
        if (!path)
            return {};
        return publicInterfaceEncryptUrl(data, publicParameters(std::move(tsp), std::move(*path), std::move(scn)));
    }
    return {};
}

// Transport hooks.

void SBASIDataRequest::addRequestHeader(HTTPRequest& request)
{
    // Anything but an object, null included, adds no headers.
    if (!dicHeadParam.is_object())
        return;
    for (const auto& [name, value] : dicHeadParam.items())
        request.addRequestHeader(name, valueText(value));
}

std::string SBASIDataRequest::JSONRepresentation(const Json& value)
{
    // This layout is part of what is sent: type 3 fields carry it and the upload key is a digest
    // of it. A value that cannot be written gives an empty text.
    return TuloJSON::prettyJSONString(value).value_or("");
}

std::optional<Json> SBASIDataRequest::tlDataJSONSerializationToObject(std::string_view data)
{
    // An empty body is no reply at all, which requestFinished and doSyncWithParams tell apart from
    // a reply that parsed.
    if (data.empty())
        return std::nullopt;
    return JsonDescription::parse(std::string(data));
}

// File types.

std::optional<std::string> SBASIDataRequest::getFileType(const std::string& path)
{
    auto contents = FileIO::readFile(path);
    if (!contents)
        return std::nullopt;
    return getFileTypeWithData(*contents);
}

std::optional<std::string> SBASIDataRequest::getFileTypeWithData(std::string_view data)
{
    if (data.size() < 2)
        return std::nullopt;
    // The two leading bytes themselves: their decimal texts run together would take 7, 173 for "GI".
    auto first = static_cast<unsigned char>(data[0]);
    auto second = static_cast<unsigned char>(data[1]);
    // The two leading bytes alone decide, so the start of a file is enough to tell its type.
    if (first == 71 && second == 73)
        return "gif";
    if (first == 137 && second == 80)
        return "png";
    if (first == 255 && second == 216)
        return "jpg";
    return std::nullopt;
}

bool SBASIDataRequest::judgeIsImageFile(std::string_view data) { return getFileTypeWithData(data).has_value(); }

bool SBASIDataRequest::extractIdentity(
    std::optional<SecIdentity>& outIdentity, std::optional<SecTrust>& outTrust, std::string_view PKCS12Data)
{
    auto imported = SecPKCS12::import(PKCS12Data, getHTTPSKey());
    // On a failed import both results keep what the caller had in them; they are written only on
    // success.
    if (!imported) {
        Log::warning("A client identity could not be imported: " + imported.error().message);
        return false;
    }
    outIdentity = std::move(imported->identity);
    outTrust = std::move(imported->trust);
    return true;
}

// Registration and cancelling.

void SBASIDataRequest::addReqToMdicReq(const Ref<HTTPRequest>& request, long long tag, bool holdsGate)
{
    Transfer replaced;
    {
        std::lock_guard lock(_transfersMutex);
        auto& slot = mdicReqContent_[tagKey(tag)];
        // For a new tag the slot starts empty, so the exchange gives back no request and the
        // method ends below. The old transfer is only taken out here; it is cancelled after the
        // lock is released.
        replaced = std::exchange(slot, Transfer { request, holdsGate });
    }
    if (!replaced.request)
        return;
    cancelTransfers({ replaced.request });
    // The replaced transfer will report no end of its own, so its gate has to be given back here.
    if (replaced.holdsGate)
        dispatchSemAsign();
}

std::optional<bool> SBASIDataRequest::remReqToMidcReq(const HTTPRequest& request)
{
    std::lock_guard lock(_transfersMutex);
    for (auto entry = mdicReqContent_.begin(); entry != mdicReqContent_.end(); ++entry) {
        // Matched by identity and not by tag, so the late end of a replaced transfer cannot remove
        // its successor. No value means the request is no longer registered; otherwise the answer
        // is whether it held the gate, read before the entry is erased.
        if (entry->second.request.get() == &request) {
            bool holdsGate = entry->second.holdsGate;
            mdicReqContent_.erase(entry);
            return holdsGate;
        }
    }
    return std::nullopt;
}

void SBASIDataRequest::cancelTransfers(std::vector<Ref<HTTPRequest>> requests)
{
    if (requests.empty())
        return;
    auto cancel = [requests = std::move(requests)] {
        // With its delegates cleared, a cancelled request calls neither requestFinished nor
        // requestFailed. Whoever cancels it must therefore return the gate and tell that the
        // request ended.
        for (const auto& request : requests)
            request->clearDelegatesAndCancel();
    };
    // Requests start and complete on the main thread; cancelling there too keeps each one on one thread.
    if (NSRunLoop::isMainThread())
        cancel();
    else
        DispatchQueue::main()->async(std::move(cancel));
}

void SBASIDataRequest::cancelRequestByTag(long long tag)
{
    Transfer cancelled;
    {
        std::lock_guard lock(_transfersMutex);
        // A registered transfer comes first. A waiting record with the same tag is removed only
        // when no transfer is found, and then only the first such record.
        auto registered = mdicReqContent_.find(tagKey(tag));
        if (registered != mdicReqContent_.end()) {
            cancelled = std::move(registered->second);
            mdicReqContent_.erase(registered);
        }
    }
    if (cancelled.request) {
        cancelTransfers({ cancelled.request });
        if (cancelled.holdsGate)
            dispatchSemAsign();
    } else {
        std::lock_guard lock(lockParam_);
        auto queued = std::find_if(maryParam_.begin(), maryParam_.end(),
            [tag](const Ref<TLFRequestParam>& record) { return record->intReqTag == tag; });
        if (queued != maryParam_.end())
            maryParam_.erase(queued);
    }
    // Sent even when nothing carried the tag.
    endRequestNotification();
}

void SBASIDataRequest::cancelRequest()
{
    countCancel();
    std::vector<Ref<HTTPRequest>> requests;
    {
        // The two mutexes are taken one after the other and never together, so no lock order has
        // to be kept with the other methods.
        std::lock_guard lock(_transfersMutex);
        for (auto& [key, transfer] : mdicReqContent_)
            requests.push_back(std::move(transfer.request));
        mdicReqContent_.clear();
    }
    cancelTransfers(std::move(requests));
    {
        std::lock_guard lock(lockParam_);
        // Emptying the queue also reaches a send that is just being built: doReqHttpAll no longer
        // finds its record and cancels the transfer it made.
        maryParam_.clear();
    }
    // One return is enough whether or not a queued transfer was running, since the count stops at
    // 2.
    dispatchSemAsign();
    endRequestNotification();
}

long long SBASIDataRequest::getReqTotailNum()
{
    {
        std::lock_guard lock(lockParam_);
        // The two counts are not added. With three records waiting and one transfer the answer is
        // 3; with one record and two transfers it is 2.
        if (maryParam_.size() > 1)
            return static_cast<long long>(maryParam_.size());
    }
    std::lock_guard lock(_transfersMutex);
    return static_cast<long long>(mdicReqContent_.size());
}

// Completion.

void SBASIDataRequest::request(HTTPRequest& request, const HTTPHeaders& responseHeaders)
{
    if (!modelDownLoadFilemessage_)
        return;
    auto model = request.userInfo.contains(downloadModelKey)
        ? request.userInfo.at(downloadModelKey).objectAs<TLFFIleModel>()
        : nullptr;
    if (!model)
        return;
    auto length = responseHeaders.value("Content-Length");
    // A missing or unreadable length counts as 0.
    long long contentLength = length ? sizeOfText(*length).value_or(0) : 0;
    // A resumed download is told only the length of the rest, so what was loaded before is added:
    // 300 loaded and 700 to come give "1000". A fresh one gets its size from getFileSizeString
    // instead.
    if (model->loaded <= 0)
        model->fileSize = TLFFileGetHelp::getFileSizeString(std::to_string(contentLength));
    else
        model->fileSize = std::to_string(saturatingAdd(model->loaded, contentLength));
}

void SBASIDataRequest::request(HTTPRequest& request, long long bytes)
{
    auto model = request.userInfo.contains(downloadModelKey)
        ? request.userInfo.at(downloadModelKey).objectAs<TLFFIleModel>()
        : nullptr;
    if (!model)
        return;
    const auto& text = model->fileReceivedSize();
    // The running total is kept as text: "300" and 200 more bytes become "500". An empty or
    // unreadable text starts again from 0, and the sum stops at the limit of its type instead of
    // wrapping.
    long long received = sizeOfText(text).value_or(0);
    model->setFileReceivedSize(std::to_string(saturatingAdd(received, bytes)));
}

void SBASIDataRequest::requestFinished(HTTPRequest& request)
{
    // A callback below may drop the last outside reference to this object, which has to live until
    // the gate is returned.
    auto protectedSelf = self<SBASIDataRequest>();
    // A transfer cancelled or replaced while its end was on its way to the main thread reports nothing.
    auto holdsGate = remReqToMidcReq(request);
    if (!holdsGate)
        return;
    // Set before the notifications, so that a callback can already read the status and the body.
    responseStatusCode = request.responseStatusCode();
    settleIntention(request);
    // A registered transfer is this object's own, read by nothing once it has ended: its body moves over.
    responseData = request.takeResponseData();
    auto reply = tlDataJSONSerializationToObject(responseData);
    // A picture or an ".html" page is no JSON reply: its bytes go to dataHandleredResult, and a
    // reply made here says "Y" so that the success check passes. It does not hide a bad status,
    // because the branch below still looks at the code.
    if (judgeIsImageFile(responseData) || Text::hasSuffix(request.url, ".html")) {
        dataHandleredResult = responseData;
        reply = Json { { "isSuccess", "Y" } };
    }
    // A resumed download answers 206; any complete download is a success.
    bool isCompleteDownload = isDownload(request) && responseStatusCode >= 200 && responseStatusCode <= 299;
    // Other requests succeed only with 200; a 204, for example, goes to the failure side.
    if (responseStatusCode == 200 || isCompleteDownload)
        notifyRequestDidSuccess(std::move(reply), request.tag, request.ignoresSuccessCheck);
    else
        notifyRequestDidFailed(request.tag, RequestFailure::ofFailedSend(static_cast<int>(responseStatusCode), reply));
    // Returned after the notifications, so the next queued send starts only once this one's
    // callbacks have run.
    if (*holdsGate)
        dispatchSemAsign();
}

void SBASIDataRequest::requestFailed(HTTPRequest& request)
{
    auto protectedSelf = self<SBASIDataRequest>();
    // As in requestFinished, a transfer that is no longer registered reports nothing and returns
    // no gate, since whoever removed it has done that.
    auto holdsGate = remReqToMidcReq(request);
    if (!holdsGate)
        return;
    notifyRequestDidFailed(request.tag);
    if (*holdsGate)
        dispatchSemAsign();
}

// The synchronous call without life cycle.

std::optional<Json> SBASIDataRequest::doSyncWithParams(const std::string& params, const std::string& URL)
{
    // This call blocks its thread and stays out of the registry, the queue and the gate, so
    // cancelRequest and cancelRequestByTag do not reach it.
    auto request = HTTPRequest::requestWithURL(URL);
    addRequestHeader(*request);
    setCookiesWithRequest(*request);
    // The headers and cookies above must come first, because the signature reads the time stamp
    // and the "SCN" cookie from the request.
    request->addPostValue("sn", getPublicSign(*request, params, 0));
    request->requestMethod = "POST";
    request->addPostValue("body", params);
    carryIntention(*request, std::string_view(params));
    request->timeOutSeconds = defaultTimeOutSeconds;
    setUserAgentString(*request);
    buildRequestHeadersKeepingOwnCookies(*request);
    request->startSynchronous();
    settleIntention(*request);
    // The request has no transfer delegate to pass its cookies on, so they are handed over here,
    // before the reply is judged.
    if (auto target = delegate())
        target->request_getReqCookDic(request->responseCookies());
    auto reply = tlDataJSONSerializationToObject(request->responseData());
    // A transport error, a body that does not parse, a reply that is no object and, below, one
    // that reports failure all give nothing; the caller cannot tell them apart.
    if (request->error() || !reply || !reply->is_object())
        return std::nullopt;
    if (getIsSuccess(reply, false) == TLRequestCheckResult::Failure)
        return std::nullopt;
    return reply;
}
