#include "src/ui/controls/PhotoSourceAccess.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using Source = PhotoSourceAccess::Source;

constexpr const char* cameraRefused = "未获得授权使用相机";
constexpr const char* albumRefused = "未获得授权使用照片";

struct AccessCase {
    const char* name;
    Source source;
    PermissionState state;
    // The button the person taps on the system's question; none where the device asks nothing.
    std::optional<std::string> answer;
    bool hasCamera;
    // The asker goes while the question is on screen.
    bool askerGoes;
    bool opens;
    // The refusal alert's title; empty for none.
    std::string alert;
};

const AccessCase accessCases[] = {
    { "allowed camera", Source::Camera, PermissionState::Authorized, {}, true, false, true, "" },
    { "allowed album", Source::Album, PermissionState::Authorized, {}, true, false, true, "" },
    { "undecided camera the device does not ask", Source::Camera, PermissionState::NotDetermined, {}, true, false, true,
        "" },
    { "denied camera", Source::Camera, PermissionState::Denied, {}, true, false, false, cameraRefused },
    { "restricted album", Source::Album, PermissionState::Restricted, {}, true, false, false, albumRefused },
    { "no camera though allowed", Source::Camera, PermissionState::Authorized, {}, false, false, false, cameraRefused },
    { "no camera does not matter to the album", Source::Album, PermissionState::Authorized, {}, false, false, true,
        "" },
    { "camera allowed at the question", Source::Camera, PermissionState::NotDetermined, "好", true, false, true, "" },
    { "album refused at the question", Source::Album, PermissionState::NotDetermined, "不允许", true, false, false,
        albumRefused },
    { "asker gone before an allowing answer", Source::Camera, PermissionState::NotDetermined, "好", true, true, false,
        "" },
    { "asker gone before a refusing answer", Source::Album, PermissionState::NotDetermined, "不允许", true, true, false,
        "" },
};

class PhotoSourceAccessTest : public ControlsTest, public testing::WithParamInterface<AccessCase> {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        DeviceProfile::resetForTesting();
        AlertPresenter::shared().resetForTesting();
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        DeviceProfile::resetForTesting();
        ControlsTest::TearDown();
    }

    // The titles of the app's alerts on screen, after the main loop has shown what it was asked to.
    static std::vector<std::string> alertTitles()
    {
        for (int turn = 0; turn < 4; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
        std::vector<std::string> titles;
        for (auto& alert : AlertPresenter::shared().visibleAlerts())
            if (auto shown = std::dynamic_pointer_cast<UIAlertView>(alert))
                titles.push_back(shown->title);
        return titles;
    }
};

TEST_P(PhotoSourceAccessTest, OpensOnlyWhatIsAllowedAndOtherwiseSaysWhereToAllowIt)
{
    const auto& test = GetParam();
    auto& device = DeviceProfile::shared();
    device.hasCamera = test.hasCamera;
    (test.source == Source::Camera ? device.cameraPermission : device.photosPermission) = test.state;
    if (test.answer)
        device.askedPermissions = { PermissionKind::Camera, PermissionKind::Photos };

    auto asker = std::make_shared<NSObject>();
    int opened = 0;
    PhotoSourceAccess::openWhenAllowed<NSObject>(test.source, WeakRef<NSObject>(asker), [&](NSObject& alive) {
        EXPECT_EQ(&alive, asker.get());
        ++opened;
    });
    if (test.answer) {
        EXPECT_EQ(opened, 0) << "nothing opens before the answer";
        if (test.askerGoes)
            asker.reset();
        ASSERT_TRUE(UIDriver::tapAlertButton(*test.answer));
    }

    EXPECT_EQ(opened, test.opens ? 1 : 0);
    auto titles = alertTitles();
    if (test.alert.empty()) {
        EXPECT_TRUE(titles.empty()) << titles.front();
    } else {
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0], test.alert);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoSourceAccessTest, testing::ValuesIn(accessCases), [](const testing::TestParamInfo<AccessCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

class PhotoSourceRefusalTest : public ControlsTest { };

TEST_F(PhotoSourceRefusalTest, EachRefusalSaysWhereToAllowItsSource)
{
    AlertPresenter::shared().resetForTesting();
    PhotoSourceAccess::showRefusal(Source::Camera);
    PhotoSourceAccess::showRefusal(Source::Album);
    for (int turn = 0; turn < 4; ++turn)
        NSRunLoop::mainRunLoop().runOnce();
    std::vector<std::string> shown;
    for (auto& alert : AlertPresenter::shared().visibleAlerts())
        if (auto view = std::dynamic_pointer_cast<UIAlertView>(alert))
            shown.push_back(view->title + ": " + view->message);
    EXPECT_EQ(shown,
        (std::vector<std::string> {
            "未获得授权使用相机: 请在iPhone的“设置-隐私-相机”选项中，允许途洛在线访问您的相机。",
            "未获得授权使用照片: 请在iPhone的“设置-隐私-照片”选项中，允许“途洛在线”访问您的照片。" }));
    AlertPresenter::shared().resetForTesting();
}

}
