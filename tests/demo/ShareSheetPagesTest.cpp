#include "tests/demo/DemoStoreRun.h"

#include "platform/ui/UIImage.h"

namespace {

using ShareSheetPagesTest = DemoStoreRunTest;

// What a share leads to when its payload names nothing: the default logo on the mobile API host and the store's
// mobile web home page.
TEST_F(ShareSheetPagesTest, TheDefaultShareLogoAndTheMobileHomePageAreServed)
{
    auto logo = HTTPTransferEngine::shared().performSynchronously(
        HTTPTransfer { .URL = TLComUtilReqURL::getDefaultUrl() + "/mobile/images/logo/share/logo.png" });
    ASSERT_FALSE(logo.error) << logo.error->message;
    EXPECT_EQ(logo.response.statusCode, 200);
    auto image = UIImage::imageWithData(logo.body);
    ASSERT_TRUE(image);
    EXPECT_GT(image->size().width, 0);

    auto home
        = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = TLComUtilReqURL::wapDefaultUrl() });
    ASSERT_FALSE(home.error) << home.error->message;
    EXPECT_EQ(home.response.statusCode, 200);
    EXPECT_NE(home.body.find("<title>途洛在线</title>"), std::string::npos) << home.body;
}

}
