// The developer screen of test templates: a template under a chosen plug-in id, the SDK version and clearing.

#include "src/hybrid/container/TLFHybridAppTextVC.h"

#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "tests/hybrid/HybridPageStandIns.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <filesystem>

namespace {

class TemplateScreenTest : public HybridTest {
protected:
    void SetUp() override
    {
        HybridTest::SetUp();
        UIApplication::sharedApplication()->setTerminateHook([this](int code) { terminations.push_back(code); });
        screen = std::make_shared<TLFHybridAppTextVC>();
        auto host = HybridPageStandIns::makeScreenHost(screen);
        window = host.window;
        navigation = host.navigation;
        window->layoutIfNeeded();
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        NSUserDefaults::standardUserDefaults()->removeObjectForKey("SDKVersion");
        HybridTest::TearDown();
    }

    std::vector<int> terminations;
    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<TLFHybridAppTextVC> screen;
};

TEST_F(TemplateScreenTest, ATemplateOpensUnderTheChosenPlugInId)
{
    EXPECT_TRUE(UIDriver::findByText(window, "SDK Version 3.0"));
    ASSERT_EQ(screen->aryData_.size(), 18u);
    ASSERT_TRUE(UIDriver::selectRow(screen->tableView, NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(UIDriver::tapAlertButton("duobao"));
    auto page = std::dynamic_pointer_cast<TLFBybirdMainVC>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->plugId, "duobao");
    EXPECT_EQ(page->key, "saleShdvuTrl3KV");
    EXPECT_EQ(TLFHybridFileManager::defautHybridFileManager()->versionSDK(), "3");
    EXPECT_TRUE(terminations.empty());
}

TEST_F(TemplateScreenTest, AnotherSDKVersionIsStoredForTheNextStartAndClearingEmptiesTheTree)
{
    screen->selectSDKVersion(nullptr);
    auto picker = screen->picvChangeSDKVersion.lock();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->superview(), window);
    EXPECT_EQ(picker->selectedValue, std::vector<std::string> { "3" });
    screen->pickerFinished(*picker);
    EXPECT_TRUE(terminations.empty()) << "the same version changes nothing";
    picker->setSelectedValue({ "5" });
    screen->pickerFinished(*picker);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey("SDKVersion"), "5");
    EXPECT_EQ(terminations.size(), 1u);

    std::filesystem::create_directories(TLFGetwwwPath::getBoxChajianPath() + "/p1/src");
    ASSERT_TRUE(UIDriver::tapText(window, "清空"));
    EXPECT_FALSE(std::filesystem::exists(TLFGetwwwPath::getBoxChajianPath() + "/p1"));
    EXPECT_EQ(terminations.size(), 2u);
}

}
