#pragma once

#include "platform/core/Json.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class FakeBackEnd;
struct RecordedRequest;

// The payment service behind the payment apps, for tests and the demo: it keeps the test's order state and marks
// an order paid when the user paid in the other app, whatever that app then tells this one. A kit's answer never
// changes it, so a test sees whether the app took a claim for a payment. Thread-safe (the back end's threads read it).
class FakePaymentProvider {
public:
    // Starts the order unpaid.
    void addOrder(const std::string& orderId);
    // The user paid: the order is paid from now on, and the sink (the demo store's state) hears of it.
    void pay(const std::string& orderId);
    bool isPaid(const std::string& orderId) const;
    // {"<orderId>": "paid" | "unpaid"}.
    Json orderState() const;
    // Answers the order's state on that path of the back end: "payStatus" "2" paid, "1" unpaid, read from the
    // mobile API's "body" field "orderId" or the query's "orderId".
    void serveOrderState(FakeBackEnd& backEnd, const std::string& method, const std::string& path) const;

    std::function<void(const std::string& orderId)> paidSink;

private:
    mutable std::mutex _mutex;
    std::map<std::string, bool> _paid; // Guarded by _mutex.
};

// Looks at what a test changed: the requests since a mark, and the files of the sandbox.
namespace TestSnapshots {

// A mark is the count of requests so far.
size_t markRequests(const FakeBackEnd& backEnd);
std::vector<RecordedRequest> requestsSince(const FakeBackEnd& backEnd, size_t mark);
// Every file of the test's sandbox with its contents, by path relative to the root; the caches are left out.
std::map<std::string, std::string> sandboxSnapshot();

}
