/*
 * Checks how TLFRoutes picks a handler for a URL, what it hands over and what it answers. Handlers
 * made by recordRoute write each call as one line of text into the fixture's list, which the tests
 * compare with the expected lines. The route table is static and outlives a test, so it is emptied
 * before and after each one.
 */
#include "src/shell/TLFRoutes.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TLFRoutesTest : public testing::Test {
protected:
    void SetUp() override { TLFRoutes::resetForTesting(); }
    void TearDown() override { TLFRoutes::resetForTesting(); }

    // Registers a handler that logs "<name> <parameters> <navigation> <block>" and answers the name.
    void recordRoute(const std::string& URL, const std::string& name)
    {
        // The handler keeps a pointer to the fixture, so it must not stay registered after the
        // test; the reset in TearDown sees to that.
        TLFRoutes::addRoute(URL,
            [this, name](const std::optional<Json>& parameters, const Ref<UINavigationController>& navigation,
                const Value& rtn) {
                calls.push_back(name + " " + (parameters ? parameters->dump() : "nil") + " "
                    + (navigation ? "nav" : "nil") + (rtn.isCallback() ? " block" : ""));
                return Value(name);
            });
    }

    std::vector<std::string> calls;
};

TEST_F(TLFRoutesTest, TuloURLsGoToTheirHostsHandlerAndOtherURLsOnlyByTheHybridPath)
{
    recordRoute("tulo://h5.pt.product.detail", "product");
    recordRoute("tulo://h5.global", "hybrid");
    auto navigation = std::make_shared<UINavigationController>();
    // The block is passed with each row's URL, but the expected lines show it reaching the handler
    // on the hybrid path alone: the "tulo" rows end in "nav" without " block".
    Value block(Value::Callback([](const Values&) { return Value(); }));
    struct Row {
        const char* URL;
        bool answer;
        const char* call; // "" when no handler ran.
    };
    // In a hybrid URL the segment after "/hybrid/" becomes "id" and the last one, joined to the
    // query by "?", becomes "html". The "?" stays even without a query, hence "index.html?". One
    // more segment, as in "shop/a/b.html", is no match.
    const Row rows[] = {
        { "tulo://h5.pt.product.detail?goodsNo=1&skuId=2", true, "product {\"goodsNo\":\"1\",\"skuId\":\"2\"} nav" },
        { "tulo://h5.pt.product.detail/any/path", true, "product nil nav" },
        // No route: a "tulo" URL never tries the hybrid path.
        { "tulo://h5.unknown/hybrid/shop/index.html", false, "" },
        { "https://m.tulo.example/hybrid/shop/index.html?a=1", true,
            "hybrid {\"html\":\"index.html?a=1\",\"id\":\"shop\"} nav block" },
        { "https://m.tulo.example/hybrid/shop/index.html", true,
            "hybrid {\"html\":\"index.html?\",\"id\":\"shop\"} nav block" },
        { "https://m.tulo.example/hybrid/shop/a/b.html", false, "" },
        { "https://m.tulo.example/web/shop/index.html", false, "" },
        { "not a url", false, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.URL);
        calls.clear();
        EXPECT_EQ(ClassRegistry::shared()
                      .perform("TLFRoutes", "routeURL:withNav:rtn:", { Value(row.URL), Value(navigation), block })
                      .isYes(),
            row.answer);
        // An empty text stands for no call at all, so it must become an empty list and not a list
        // holding "".
        EXPECT_EQ(
            calls, std::string(row.call).empty() ? std::vector<std::string> {} : std::vector<std::string> { row.call });
    }
    // Without the container's route the hybrid path opens nothing.
    TLFRoutes::removeRoute("tulo://h5.global");
    EXPECT_FALSE(TLFRoutes::routeURL("https://m.tulo.example/hybrid/shop/index.html", navigation));
    // The product route is the one left.
    EXPECT_EQ(TLFRoutes::getTotallRoutes().size(), 1u);
}

TEST_F(TLFRoutesTest, TheReturningFormAnswersTheHandlersValueOrNo)
{
    recordRoute("tulo://value.route/ignored?x=1", "first");
    recordRoute("tulo://value.route", "second");
    recordRoute("tulo://h5.global", "hybrid");
    EXPECT_EQ(TLFRoutes::routeURLReturn("tulo://value.route?n=7", nullptr).description(), "second");
    EXPECT_EQ(calls, (std::vector<std::string> { "second {\"n\":\"7\"} nil" }));
    auto none = TLFRoutes::routeURLReturn("tulo://other.route", nullptr);
    // No route gives a JSON false, not an empty Value, so callers can read the answer as a
    // boolean.
    ASSERT_TRUE(none.json());
    EXPECT_EQ(*none.json(), Json(false));
    EXPECT_FALSE(TLFRoutes::routeURLReturn("https://m.tulo.example/hybrid/a/b.html", nullptr).isYes());
    EXPECT_EQ(TLFRoutes::getSchemeKey("tulo://finance.newComer.home/x?y=1"), "tulo://finance.newComer.home");
    EXPECT_EQ(TLFRoutes::getSchemeKey(""), std::nullopt);
}

TEST_F(TLFRoutesTest, ParametersAreSplitBeforeTheyAreDecoded)
{
    struct Row {
        const char* URL;
        std::optional<Json> expected;
    };
    // Splitting first keeps an encoded "&" inside its value: "a=1%262" stays one pair and decodes
    // to "1&2". A part without exactly one "=" keeps its name with an empty value, so "a=b=c"
    // gives "a" and "". The last of two equal names wins. A bare "?" still yields one pair with an
    // empty name, while no "?" yields nullopt.
    const Row rows[] = {
        { "tulo://r?a=1%262&b=%3D&c=%E7%B2%BE", Json { { "a", "1&2" }, { "b", "=" }, { "c", "精" } } },
        { "tulo://r?k%26=v", Json { { "k&", "v" } } },
        { "tulo://r?a=b=c&flag", Json { { "a", "" }, { "flag", "" } } },
        { "tulo://r?id=a&id=b", Json { { "id", "b" } } },
        { "tulo://r?", Json { { "", "" } } },
        { "tulo://r", std::nullopt },
        { "no url at all?x=1", Json { { "x", "1" } } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(TLFRoutes::getParameterWithURL(row.URL), row.expected);
    }
}

}
