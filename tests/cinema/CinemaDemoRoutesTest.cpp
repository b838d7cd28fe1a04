// The demo store's cinema API answers the module's signed calls and refuses a forged signature.

#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

// The site configuration with its signature changed after signing.
class ForgedSiteConfigRequest : public TLSiteConfigGetRequest {
    TULO_OBJECT(ForgedSiteConfigRequest, TLSiteConfigGetRequest)
public:
    Json getDicParam() override
    {
        auto params = TLSiteConfigGetRequest::getDicParam();
        params["timeSpan"] = "2000-01-01 00:00:00";
        return params;
    }
};

using CinemaDemoRoutesTest = DemoStoreRunTest;

}

TEST_F(CinemaDemoRoutesTest, ASignedCallIsAnsweredAndAForgedOneRefused)
{
    auto request = std::make_shared<TLSiteConfigGetRequest>();
    ASSERT_TRUE(send(*request));
    auto settings = TLSiteConfigGetRequest::settingsFromReply(request->idHandleredResult);
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["MovieShareMessage_SeatMaxKey"], "4");
    EXPECT_EQ((*settings)["MovieShareMessage_CouponMaxKey"], "10");
    EXPECT_TRUE(request->idHandleredResult["timeSpan"].is_string());

    auto forged = std::make_shared<ForgedSiteConfigRequest>();
    EXPECT_FALSE(send(*forged));
    EXPECT_EQ(forged->idHandleredResult.value("failReason", ""), "签名错误");
}
