#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>

class TLFMovieBaseReq;

// What owns cinema requests: a screen, the module root or the web entry. It hears every request it started
// through the one pair of handlers and tells them apart by method (and tag).
class TLFMovieRequestOwner {
public:
    virtual ~TLFMovieRequestOwner() = default;
    // `result` is the reply dictionary.
    virtual void requestFinished(const Json& result, TLFMovieBaseReq& request) = 0;
    // `result` is the reply dictionary, or null when none came.
    virtual void requestFail(const Json& result, TLFMovieBaseReq& request) = 0;
};

// The base of every cinema API request: one endpoint, a form POST whose field "body" holds the signed parameters,
// the operation chosen by "method". The app-wide "sn" signature is off; the request signs its own parameters,
// afresh for each send. Main thread.
class TLFMovieBaseReq : public SBRequest {
    TULO_OBJECT(TLFMovieBaseReq, SBRequest)
public:
    static constexpr const char* endpointPath = "/virtual/platform/api.ashx";

    TLFMovieBaseReq();

    // The cinema API origin (a setting, not switched by the app's environment) and the endpoint path.
    std::string getStrRequestURL() override;
    // Marks the request as loading and answers the business parameters with the public ones and "sign".
    Json getReqSgin(const Json& business);

    // Starts the request in mode 0 with callbacks that hold the owner weakly; an owner that has gone hears
    // nothing.
    void startFor(const WeakRef<TLFMovieRequestOwner>& owner);

    // The logged-in user's profile id, read now; the method's fallback (" " or "") without one.
    static std::string userID(const char* fallback);

    std::string method;
    long long tag { 0 };
    bool isLoading { false };

private:
    bool _clearsLoadingWhenEnded { false };
    long long _sendsOnTheirWay { 0 }; // Main thread: sends whose parameters were made and that have not ended.
};
