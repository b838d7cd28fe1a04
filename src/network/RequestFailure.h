#pragma once

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>

// Why a send failed, in the terms a screen tells a person: the network (nothing came back), the store's refusal in
// its own words, or a reply that came but could not be read (one in no form the app reads, a refusal without words,
// a success that names nothing, a status other than success). A refusal is final for that
// send: sending it again gets the same answer, so a screen offers no reload for it.
struct RequestFailure {
    enum class Kind { None, Network, Refused, Unreadable };

    Kind kind { Kind::None };
    std::string reason; // The store's words, for Refused.

    static RequestFailure network() { return { Kind::Network, {} }; }
    // A reply that came and cannot be used, such as a success that names no order.
    static RequestFailure unreadable() { return { Kind::Unreadable, {} }; }
    // A reply that came and was not a success: refused when it gives a non-blank "failReason" text, else unreadable.
    static RequestFailure ofReply(const Json& reply);
    // What a screen says for a send that did not give it what it needs, from the reply it holds: the network when a
    // failure callback reports that nothing came; else a reply that came (an object) gives the store's words under
    // the reason key, or, without them, is one the screen cannot use; anything else is the failure being reported,
    // or, outside a failure callback, a reply that could not be read.
    static RequestFailure ofAnswer(const Json& reply, const char* reasonKey = "failReason");
    // A send whose reply is no success to read: the network when no server answered (status 0); else the store's
    // refusal in its words when the body gives them, or a reply that could not be read (a 500's error page), never
    // the person's network.
    static RequestFailure ofFailedSend(int statusCode, const std::optional<Json>& body);

    bool isRefused() const { return kind == Kind::Refused; }
    // Whether nothing came back (a time-out, no network): the store may have carried the send out all the same.
    bool isAnswerLost() const { return kind == Kind::Network; }
    // After a send that may change what the store holds (a payment, a cancel, a claim, an exchange, a removal): one
    // whose answer was lost may have been carried out, so `readAgain` reads the store, and the screen shows what it
    // holds, before it says the send failed or offers it again. Runs it and answers true when the answer was lost;
    // answers false, running nothing, for a reply that came (a refusal, an unreadable one), which the caller tells.
    bool readAgainIfLost(const std::function<void()>& readAgain) const;
    bool canRetry() const { return kind == Kind::Network || kind == Kind::Unreadable; }
    // What a toast or an alert says: the store's words, the network message or the one for an unreadable reply;
    // nothing for no failure.
    std::string message() const;
    // What a screen with words of its own for a failed send says: the network's text when nothing came back, the
    // store's words when it refused, its own words otherwise (a reply that could not be read, or no failure).
    std::string messageOr(const std::string& ownWords) const;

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
