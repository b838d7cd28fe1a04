/*
 * Checks that a request hands a result to its delegate only if the delegate takes that kind and is
 * still alive, and that the return value tells whether it did.
 */
#include "src/promotions/TLQGBaseDataRequest.h"

#include <gtest/gtest.h>

namespace {

// Takes only the finished and the failed results.
class PartialDelegate : public NSObject, public TLQGBaseDataRequestDelegate {
    TULO_OBJECT(PartialDelegate, NSObject)
public:
    bool respondsToOperation(TLQGBaseDataRequestOperation operation) const override
    {
        // Refuses one kind, although the method for it exists below and records, so a call made
        // without asking first would show up in the list.
        return operation != TLQGBaseDataRequestOperation::MoreFinished;
    }
    void requestFinished(TLQGBaseDataRequest&, const Value& resultData) override
    {
        heard.push_back("finished " + resultData.jsonOr("?").dump());
    }
    void requestMoreFinished(TLQGBaseDataRequest&, const Value&) override { heard.push_back("more"); }
    void requestFailed(TLQGBaseDataRequest&, const Value&) override { heard.push_back("failed"); }
    std::vector<std::string> heard;
};

}

TEST(TLQGBaseDataRequest, CallsOnlyWhatItsLivingDelegateTakes)
{
    auto delegate = std::make_shared<PartialDelegate>();
    auto request = std::make_shared<TLQGBaseDataRequest>();
    request->initWithDelegate(delegate);
    EXPECT_TRUE(request->callRequestFinished(Value(Json { { "page", 1 } })));
    EXPECT_FALSE(request->callRequestMoreFinished(Value()));
    EXPECT_TRUE(request->callRequestFailed(Value()));
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "finished {\"page\":1}", "failed" }));
    // This drops the test's only strong reference; the delegate dies here only if the request
    // holds it weakly.
    delegate.reset();
    EXPECT_FALSE(request->callRequestFinished(Value()));
    EXPECT_FALSE(request->delegate());
}
