#pragma once

#include "platform/core/Json.h"

#include <string>

// Why a send failed, in the terms a screen tells a person: the network (nothing came back, or not with success),
// the store's refusal in its own words, or a reply that came but could not be read. A refusal is final for that
// send: sending it again gets the same answer, so a screen offers no reload for it.
struct RequestFailure {
    enum class Kind { None, Network, Refused, Unreadable };

    Kind kind { Kind::None };
    std::string reason; // The store's words, for Refused.

    static RequestFailure network() { return { Kind::Network, {} }; }
    // A reply that came and was not a success: refused when it gives a non-blank "failReason" text, else unreadable.
    static RequestFailure ofReply(const Json& reply);

    bool isRefused() const { return kind == Kind::Refused; }
    bool canRetry() const { return kind == Kind::Network || kind == Kind::Unreadable; }
    // What a toast or an alert says: the store's words, the network message or the one for an unreadable reply;
    // nothing for no failure.
    std::string message() const;

    static constexpr const char* networkMessage = "网络请求失败,请检查你的网络";
    static constexpr const char* unreadableMessage = "服务器开小差儿了，请稍后再试";

    // The failure a request's failure callback is reporting while it runs, so that the failure view a screen shows
    // from there tells what the store said; Kind::None outside such a callback. Main thread.
    static RequestFailure beingReported();
    // Held by the request stacks around their failure callbacks; scopes nest.
    class Reporting;
};

class RequestFailure::Reporting {
public:
    explicit Reporting(RequestFailure failure);
    ~Reporting();
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;

private:
    RequestFailure _previous;
};
