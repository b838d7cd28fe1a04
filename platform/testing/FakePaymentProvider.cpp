/*
 * Keeps a mutex-guarded map from order to paid flag, which `pay` sets and a fake back end route
 * reports to the app. The snapshot helpers below share no state with it: they let a test compare
 * recorded requests and sandbox files before and after a step.
 */
#include "platform/testing/FakePaymentProvider.h"

#include "platform/core/NSFileManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <filesystem>

void FakePaymentProvider::addOrder(const std::string& orderId)
{
    std::lock_guard lock(_mutex);
    // `emplace` leaves an existing entry alone, so adding an order again after it was paid keeps
    // it paid.
    _paid.emplace(orderId, false);
}

void FakePaymentProvider::pay(const std::string& orderId)
{
    {
        std::lock_guard lock(_mutex);
        _paid[orderId] = true;
    }
    // Called after the lock is released, so the sink may call `isPaid` or `orderState` without
    // deadlocking on the non-recursive mutex.
    if (paidSink)
        paidSink(orderId);
}

bool FakePaymentProvider::isPaid(const std::string& orderId) const
{
    std::lock_guard lock(_mutex);
    auto found = _paid.find(orderId);
    return found != _paid.end() && found->second;
}

Json FakePaymentProvider::orderState() const
{
    std::lock_guard lock(_mutex);
    Json state = Json::object();
    for (auto& [orderId, isPaid] : _paid)
        state[orderId] = isPaid ? "paid" : "unpaid";
    return state;
}

void FakePaymentProvider::serveOrderState(
    FakeBackEnd& backEnd, const std::string& method, const std::string& path) const
{
    // The route captures `this`, so the provider must outlive its use by the back end.
    backEnd.route(method, path, [this](const RecordedRequest& request) {
        auto orderId = request.queryField("orderId").value_or("");
        // With exceptions off, a missing or malformed body parses to a discarded value, which
        // fails `is_object` and leaves the query's order id in place.
        auto body = Json::parse(request.field("body").value_or(""), nullptr, false);
        if (body.is_object() && body.contains("orderId") && body["orderId"].is_string())
            orderId = body["orderId"].get<std::string>();
        Json reply { { "isSuccess", "Y" }, { "orderId", orderId }, { "payStatus", isPaid(orderId) ? "2" : "1" } };
        return FakeReply { .body = JsonDescription::jsonText(reply) };
    });
}

size_t TestSnapshots::markRequests(const FakeBackEnd& backEnd) { return backEnd.requestCount(); }

std::vector<RecordedRequest> TestSnapshots::requestsSince(const FakeBackEnd& backEnd, size_t mark)
{
    auto all = backEnd.requests();
    // With 5 requests recorded, mark 3 returns the last two and mark 5 returns none.
    if (mark >= all.size())
        return {};
    return std::vector<RecordedRequest>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
}

std::map<std::string, std::string> TestSnapshots::sandboxSnapshot()
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    auto root = TestSupport::sandboxRoot();
    std::error_code error;
    if (!fs::exists(root, error))
        return files;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        auto relative = fs::relative(it->path(), root, error).generic_string();
        if (relative.find("Library/Caches") != std::string::npos || relative.starts_with("tmp")) {
            // Skipping the folder's entry alone would still walk its contents.
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file())
            continue;
        files[relative] = FileIO::readFile(it->path().string()).value_or("");
    }
    return files;
}
