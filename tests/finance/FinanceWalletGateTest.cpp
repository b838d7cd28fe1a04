// The wallet's envelope, its gesture-lock store, gate and lock screen with the gesture view, and the binding
// requests, against the demo store's wallet service where a reply matters.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginRegisterManager.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/finance/centre/TLFJRMineVC.h"
#include "src/finance/wallet/GesturePasswordView.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLFWQDHomeReq.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWQDSSMMTool.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Keys, sign word and similar values are read from the program's settings, so the tests follow a
// changed setting without being edited.
std::string gateSetting(const char* name) { return NSBundle::mainBundle()->setting(name).get<std::string>(); }

std::string signUpper(std::string text)
{
    // The characters are taken as unsigned because toupper is undefined for negative values, which
    // a plain char may have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void logInLocally(const char* profileID)
{
    // Both values belong together: the flag says that somebody is logged in and the ID says who.
    // Nothing is sent to the store, so this suits tests that need no account there.
    TLFUserInfo::shared()->profileID = profileID;
    TLFBaseUserInfo::shared()->isLogined = true;
}

void logOutLocally()
{
    // The shared user outlives the test. Without this step the next one would sign and store under
    // the previous profile ID.
    TLFUserInfo::shared()->profileID.clear();
    TLFBaseUserInfo::shared()->isLogined = false;
}

}

TEST(WalletEnvelope, SignsTheSortedPairsWithTheSignWordThatNeverLeaves)
{
    logInLocally("D100000001");
    // The fields are given out of alphabetical order on purpose, so a signature made in the order
    // of writing would not match.
    Json parameters { { "verifyCode", "8888" }, { "amount", "100.00" }, { "password", "p" }, { "bankCardId", "C1" } };
    auto sent = TLFWQDPublicUnit::addTheGlobalParametersWithMutableDictionary(parameters);
    // The pairs are sorted by name and joined with "&". The sign word takes part as the pair named
    // key, which puts it between bankCardId and password, and the profile ID, system number and
    // version are sorted in among the caller's fields.
    auto signedText = "amount=100.00&bankCardId=C1&key=" + gateSetting("TLFWQDPublicUnit.signWord")
        + "&password=p&profileID=D100000001&systemNo=0201&verifyCode=8888&version=0.2";
    // In the body, the field named key holds the upper-case digest. The same name thus stands for
    // the sign word while signing and for the signature when sending.
    EXPECT_EQ(sent.value("key", ""), signUpper(IndependentSignature::md5Hex(signedText)));
    EXPECT_EQ(sent.value("version", ""), "0.2");
    EXPECT_EQ(sent.value("systemNo", ""), "0201");
    // The whole body is searched as text, so the sign word would be found under whatever name it
    // had slipped in.
    EXPECT_EQ(sent.dump().find(gateSetting("TLFWQDPublicUnit.signWord")), std::string::npos);

    // A number is signed as its text and stays a number in the body.
    Json page { { "currentPage", 1 } };
    auto paged = TLFWQDPublicUnit::addTheGlobalParametersWithMutableDictionary(page);
    EXPECT_EQ(paged["currentPage"], 1);
    EXPECT_EQ(paged.value("key", ""),
        signUpper(IndependentSignature::md5Hex("currentPage=1&key=" + gateSetting("TLFWQDPublicUnit.signWord")
            + "&profileID=D100000001&systemNo=0201&version=0.2")));

    logOutLocally();
    // Even a request without fields of its own is signed, over the sign word, the system number
    // and the version. Logged out, the profile ID is missing from the body and from the signed
    // text alike.
    Json home = Json::object();
    auto loggedOut = TLFWQDPublicUnit::addTheGlobalParametersWithMutableDictionary(home);
    EXPECT_FALSE(loggedOut.contains("profileID"));
    EXPECT_EQ(loggedOut.value("key", ""),
        signUpper(IndependentSignature::md5Hex(
            "key=" + gateSetting("TLFWQDPublicUnit.signWord") + "&systemNo=0201&version=0.2")));
}

namespace {

// Reads the transport choice a request made for itself.
template <class Request> struct SchemeProbe : Request {
    // Deriving from the request gives access to a member that is closed to outsiders. The "this->"
    // is needed because the base class depends on the template parameter and the name would not be
    // looked up there otherwise.
    bool https() const { return this->isHttpsReq_; }
};

}

TEST(WalletEnvelope, EveryWalletRequestGoesOverHTTPS)
{
    // Nothing is sent: the choice is already made when a request has been constructed, and that is
    // where a new wallet request has to make it too.
    EXPECT_TRUE(std::make_shared<SchemeProbe<TLFWQDHomeReq>>()->https());
    EXPECT_TRUE(std::make_shared<SchemeProbe<TLFWQDBankAbleReq>>()->https());
    EXPECT_TRUE(std::make_shared<SchemeProbe<TLFWQDBankInfReq>>()->https());
    EXPECT_TRUE(std::make_shared<SchemeProbe<TLFWQDKHCheckCodeReq>>()->https());
    EXPECT_TRUE(std::make_shared<SchemeProbe<TLFWQDBindCardReq>>()->https());
}

TEST(WalletEnvelope, BindingFieldsTravelEncryptedWithTheFieldKeyAndCodeTypesMap)
{
    logInLocally("D100000002");
    auto code = std::make_shared<TLFWQDKHCheckCodeReq>();
    code->strBankCardNo = "6222000011112222333";
    code->strMobileNumber = "13800138000";
    code->strUserName = "途洛";
    auto sent = code->getDicParam();
    auto opened = [&](const char* key) {
        // A field that is missing is read as an empty text instead of raising an error, so a lost
        // field shows up as a failed comparison.
        return TLBCommonCrypto::desDecrypt(sent.value(key, ""), gateSetting("TLFWQDPublicUnit.fieldKey"));
    };
    EXPECT_EQ(opened("bankCardNo"), "6222000011112222333");
    EXPECT_EQ(opened("mobileNumber"), "13800138000");
    EXPECT_FALSE(sent.value("certificateNo", "").empty()) << "the empty identity number is encrypted too";
    EXPECT_EQ(opened("certificateNo"), "");
    EXPECT_EQ(sent.value("userName", ""), "途洛");
    // The last pair, 7, stands for a number outside the known types. It yields an empty type and
    // not the value of some other type.
    for (auto [type, sentType] : std::vector<std::pair<long long, const char*>> {
             { 0, "011" }, { 1, "009" }, { 2, "010" }, { 3, "012" }, { 7, "" } }) {
        code->enumCodeType = type;
        // The "?" is what a missing field would give, so an empty type can be told from one that
        // was left out.
        EXPECT_EQ(code->getDicParam().value("type", "?"), sentType) << type;
    }

    auto banks = std::make_shared<TLFWQDBankAbleReq>();
    banks->intCurrentPage = 2;
    // The two codes were not set, yet they are sent as empty fields. The page number goes out as
    // text, although the request holds it as a number.
    auto listed = banks->getDicParam();
    EXPECT_EQ(listed.value("platformCode", "?"), "");
    EXPECT_EQ(listed.value("fundCode", "?"), "");
    EXPECT_EQ(listed.value("pageSize", ""), "20");
    EXPECT_EQ(listed.value("currentPage", ""), "2");
    for (auto url : { banks->getStrRequestURL(), code->getStrRequestURL() })
        EXPECT_NE(url.find("/mobile/profile/richTreasure/"), std::string::npos);
    logOutLocally();
}

TEST(WalletGestureStore, KeepsEachUsersGestureTriesAndSwitchApart)
{
    // The record is fetched anew at each call, since the steps below change it. All users share
    // this one object, and the profile ID at the end of each entry's name keeps them apart.
    auto stored = [] { return TLBTool::getNSUserDefaultsValueForKey("keyallkeywordsecret"); };
    logOutLocally();
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    // Without a user there is no counter to read, and the full five tries are reported.
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 5);
    // Both writes have no profile ID to file the value under. They must do nothing, or the value
    // would land under a name that belongs to nobody.
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    TLWenQianDaiSecret::setShouShiSwitch(true);
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch()) << "no profile id: nothing is written";
    EXPECT_TRUE(stored().is_null() || stored().empty());

    logInLocally("D1");
    // These reads are not without effect: for a new user they store the default values. The check
    // of the stored entries below relies on their having run first.
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch());
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 5);
    auto opened = [&](const std::string& key) {
        // The entries are encrypted with the login key, so they have to be opened before they can
        // be compared.
        return TLBCommonCrypto::desDecrypt(stored().value(key, ""), TLBCommonCrypto::keyOfLogin());
    };
    EXPECT_EQ(opened("keycurrentsecretstatueD1"), "0") << "first reads write their defaults";
    EXPECT_EQ(opened("keycurrentsecretnumD1"), "5");

    TLWenQianDaiSecret::changePassword(std::string("0124"));
    TLWenQianDaiSecret::setShouShiSwitch(true);
    EXPECT_EQ(TLWenQianDaiSecret::getPassWord(), "0124");
    // The search covers the complete record, entry names included, and not just the gesture's own
    // entry.
    EXPECT_EQ(stored().dump().find("0124"), std::string::npos) << "stored encrypted";

    logInLocally("D2");
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch());
    // A record moved under another user's key names the first user inside: no gesture for the second.
    auto all = stored();
    // The encrypted text is copied unchanged, so it can still be opened under D2. What gives it
    // away is the profile ID inside, which has to be compared with the current user on each read.
    all["keycurrentsecretD2"] = all["keycurrentsecretD1"];
    TLBTool::setNSUserDefaultsValue(all, "keyallkeywordsecret");
    EXPECT_FALSE(TLWenQianDaiSecret::getPassWord());

    logInLocally("D1");
    struct Step {
        bool reduced;
        int left;
    };
    // With the counter removed, a reduction starts from the full five tries, so the first one
    // leaves 4.
    TLWenQianDaiSecret::removeSecretNumber();
    EXPECT_TRUE(TLWenQianDaiSecret::reduceSecretNumber()) << "a missing counter becomes 4";
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 4);
    // The result tells whether a try was there to take. Going from 1 to 0 still counts as true; at
    // 0 the answer is false and the counter stays where it is instead of turning negative.
    for (auto step : std::vector<Step> { { true, 3 }, { true, 2 }, { true, 1 }, { true, 0 }, { false, 0 } }) {
        EXPECT_EQ(TLWenQianDaiSecret::reduceSecretNumber(), step.reduced);
        EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), step.left);
    }
    // Clearing removes the gesture and gives back the five tries, but leaves the user's switch
    // alone. Whoever wants the switch off has to turn it off separately.
    TLWenQianDaiSecret::clear();
    EXPECT_FALSE(TLWenQianDaiSecret::getPassWord());
    EXPECT_TRUE(stored().contains("keycurrentsecretD1")) << "the record holds the empty object";
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 5);
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch()) << "clear leaves the switch";
    logOutLocally();
}

TEST(GesturePasswordView, GridGeometryFollowsTheScreen)
{
    // The gap between points is 33/59 of a point's side. At a width of 320 the grid takes 3 x 59 +
    // 2 x 33 = 243, which leaves 38.5 on each side; at 414 it takes 3 x 76.7 + 2 x 42.9 = 315.9,
    // which leaves 49.05.
    struct Case {
        double width;
        double height;
        bool storedGesture;
        double top;
        double side;
        double margin;
    };
    const std::vector<Case> cases { { 320, 480, false, 170, 59, 38.5 }, { 375, 667, true, 217, 59, 66 },
        { 414, 736, false, 260.4, 76.7, 49.05 } };
    // A gesture is stored per user, so without a profile ID the one set in the loop would not be
    // kept.
    logInLocally("D1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The layout follows the size of the device's screen, so the profile is changed before the
        // view is built and the frame is given to match.
        DeviceProfile::shared().screenWidth = c.width;
        DeviceProfile::shared().screenHeight = c.height;
        // A stored gesture puts the view into checking mode; no value takes the gesture away, and
        // the view then starts with setting one.
        TLWenQianDaiSecret::changePassword(c.storedGesture ? std::optional<std::string>("0124") : std::nullopt);
        auto view = std::make_shared<GesturePasswordView>();
        view->initWithFrame(CGRect { 0, 0, c.width, c.height }, false);
        EXPECT_EQ(view->isChecking(), c.storedGesture);
        EXPECT_NEAR(view->viewGrid->frame().origin.y, c.top, 1e-4);
        ASSERT_EQ(view->buttonArray.size(), 9u);
        auto first = view->buttonArray[0]->frame();
        EXPECT_NEAR(first.origin.x, c.margin, 1e-4);
        EXPECT_NEAR(first.size.width, c.side, 1e-4);
        // The ninth point is in the third row, so two sides and two gaps lie above it: 2 x (59 +
        // 33) = 184 for the two narrower screens.
        auto last = view->buttonArray[8]->frame();
        EXPECT_NEAR(last.origin.y, 2 * (c.side + c.side * 33 / 59), 1e-4);
        // The view that takes the touches has to cover the grid exactly, or a finger on a point
        // would be matched to another place.
        EXPECT_EQ(view->tentacleView->frame(), view->viewGrid->frame());
    }
    DeviceProfile::shared().screenWidth = 320;
    DeviceProfile::shared().screenHeight = 568;
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    // With no nickname the label must fall back on the login name. Both are set here because the
    // shared user may still hold others.
    TLFUserInfo::shared()->nikeName.clear();
    TLFUserInfo::shared()->loginName = "tulo_demo";
    auto checking = std::make_shared<GesturePasswordView>();
    checking->initWithFrame(CGRect { 0, 0, 320, 568 }, false);
    ASSERT_TRUE(checking->labName);
    EXPECT_EQ(checking->labName->text(), "tulo_demo") << "no nickname: the login name";
    // Someone who checks a gesture may have forgotten it, so that button is shown. The one for
    // drawing anew belongs to setting and is not even created.
    EXPECT_FALSE(checking->btnForget->isHidden());
    EXPECT_FALSE(checking->btnChange);
    // The screen size is shared by the whole program, so it has to go back before other tests lay
    // out their views.
    DeviceProfile::resetForTesting();
    TLFUserInfo::shared()->loginName.clear();
    logOutLocally();
}

TEST(GesturePasswordView, APointDrawsItsRingDotAndDiscInTheDrawingsColour)
{
    auto point = std::make_shared<GesturePasswordButton>();
    point->initWithFrame(CGRect { 0, 0, 60, 60 });
    // The drawing commands are turned into short texts, in the order of drawing, so one comparison
    // covers shape, colour and order.
    auto kinds = [&] {
        std::vector<std::string> drawn;
        for (const auto& command : UIDriver::drawing(point)) {
            if (command.kind == CGDrawCommand::Kind::StrokeEllipse)
                drawn.push_back("ring " + command.strokeColor->description());
            else if (command.kind == CGDrawCommand::Kind::FillEllipse)
                drawn.push_back((command.rect.size.width == 30 ? "dot " : "disc ") + command.fillColor->description());
        }
        return drawn;
    };
    auto colour = [](int r, int g, int b, double a) { return ControlStyle::rgbColor(r, g, b, a)->description(); };
    EXPECT_EQ(kinds(), (std::vector<std::string> { "ring " + UIColor::colorWithWhite(1, 0.5)->description() }));
    point->selected = true;
    // Setting the field does not redraw the point by itself, so a new drawing has to be asked for,
    // here and after the change to failure.
    point->setNeedsDisplay();
    // A selected point has its dot, then its ring, then its disc. The ring is still drawn but with
    // an opacity of 0, so it is in the list without being visible.
    EXPECT_EQ(kinds(),
        (std::vector<std::string> {
            "dot " + colour(2, 174, 240, 1), "ring " + colour(2, 174, 240, 0), "disc " + colour(30, 175, 235, 0.3) }));
    // Failure changes the colour alone: the shapes, their order and their opacities stay the same.
    point->success = false;
    point->setNeedsDisplay();
    EXPECT_EQ(kinds(),
        (std::vector<std::string> {
            "dot " + colour(208, 36, 36, 1), "ring " + colour(208, 36, 36, 0), "disc " + colour(208, 36, 36, 0.3) }));
}

namespace {

// A guarded wallet screen over a stack the test lays out, on a shown window.
class WalletGateTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        ScreenStandIns::registerScreen("TLFYBPOrderMainVC", {});
        ScreenStandIns::reset();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // The root is kept as a member so that the tests can recognise it when backing out leads
        // there.
        nav->initWithRootViewController(root);
        window->setRootViewController(nav);
        // The flag is down and the first run is off, so whether a lock appears depends on what the
        // test itself sets.
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = false;
        TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
        logInLocally("D100000001");
    }
    void TearDown() override
    {
        window->setHidden(true);
        TLFUserInfo::shared()->virtualAccountStatus.clear();
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = false;
        logOutLocally();
        DemoStoreRunTest::TearDown();
    }
    static void settle(double seconds = 0.5)
    {
        Clock::advance(seconds);
        TestSupport::settleNetwork();
    }
    // The screens below the guarded one, bottom first after the root.
    void stack(const std::vector<Ref<UIViewController>>& below)
    {
        // The guarded screen is always on top and the root at the bottom. The given screens
        // therefore start at index 1, which the expected landing places count on.
        std::vector<Ref<UIViewController>> screens { root };
        screens.insert(screens.end(), below.begin(), below.end());
        screens.push_back(guarded);
        nav->setViewControllers(screens, false);
        settle();
    }
    Ref<TLWQDGesturePasswordController> shownLock() const
    {
        // The result is null both when nothing is presented and when it is some other screen, so
        // it can be used directly as a condition.
        return std::dynamic_pointer_cast<TLWQDGesturePasswordController>(nav->presentedViewController());
    }
    static Ref<UIViewController> standIn(const char* name)
    {
        return std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(name));
    }
    // A lock over the guarded screen, loaded.
    Ref<TLWQDGesturePasswordController> lockOver(const Ref<SBViewController>& last)
    {
        auto lock = std::make_shared<TLWQDGesturePasswordController>();
        // The screen below has to be known before the view is loaded, because building the lock
        // screen depends on it, for instance for the skip button. The lock is not presented here,
        // so no dismissal is involved.
        lock->VCLast = last;
        lock->view();
        return lock;
    }
    std::string state(const Ref<TLWQDGesturePasswordController>& lock) const
    {
        return lock->gesturePasswordView->labState->text();
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<SBViewController> root { std::make_shared<SBViewController>() };
    Ref<SBViewController> guarded { std::make_shared<SBViewController>() };
};

// Each callback adds its own word, so a single comparison shows which callbacks came, in what
// order and how often.
class RecordingLockDelegate : public GestureSecretBackDelegate {
public:
    void succeedInputSecret() override { calls.push_back("input"); }
    void succeedSetSecret() override { calls.push_back("set"); }
    void backNoJump() override { calls.push_back("back"); }
    std::vector<std::string> calls;
};

// It has everything the mine tab has except the exact class, which is the point in question when
// backing out of the lock.
class MineTabSubclass : public TLFJRMineVC {
    TULO_OBJECT(MineTabSubclass, TLFJRMineVC)
};

}

TEST_F(WalletGateTest, TheEntryCheckFollowsTheFlagTheSwitchAndTheFirstRun)
{
    stack({});
    struct Case {
        bool passed;
        bool switchOn;
        bool firstRun;
        bool locks;
    };
    // A lock that was passed settles the matter, whatever the other two say. If it was not passed,
    // either the switch or a first run is enough to bring the lock up, and with neither the action
    // runs straight away.
    const std::vector<Case> cases { { true, true, true, false }, { false, false, false, false },
        { false, false, true, true }, { false, true, false, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passed << c.switchOn << c.firstRun);
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = c.passed;
        TLWenQianDaiSecret::setShouShiSwitch(c.switchOn);
        TLBAppInfo::shared()->isFirstInstallOrUpdate = c.firstRun;
        // The unit holds the action while the lock is up, so each case gets its own and cannot run
        // an action left by the case before.
        auto unit = std::make_shared<TLFWQDPublicUnit>();
        int ran = 0;
        unit->showShouShiViewOnVC(guarded, [&ran] { ++ran; });
        settle();
        // Behind a lock the action has to wait. Without one it has already run, exactly once.
        EXPECT_EQ(ran, c.locks ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(shownLock()), c.locks);
        if (shownLock()) {
            // Passing the lock closes it and runs the stored action.
            unit->succeedInputSecret();
            settle();
            // Passing the lock runs the held action once, and the lock has gone by then.
            EXPECT_EQ(ran, 1);
            EXPECT_FALSE(shownLock());
        }
    }

    // The background step and a login clear the flag by class name.
    TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
    // The setter is reached by class and method name, as callers do that do not include the
    // wallet's headers. Renaming either would break them without an error from the compiler.
    ClassRegistry::shared().perform("TLWQDSSMMTool", "setIsHasValidSYMM:", { Value(false) });
    EXPECT_FALSE(TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM);
    TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
    TLFLoginRegisterManager::loginSuccessOperation();
    EXPECT_FALSE(TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM);
}

TEST_F(WalletGateTest, BackingOutOfTheLockLandsOnTheFinanceScreenBelowOrTheRoot)
{
    struct Case {
        const char* name;
        std::vector<Ref<UIViewController>> below;
        long landing; // index in the stack; 0 is the root
    };
    auto mine = std::make_shared<TLFJRMineVC>();
    auto booking = standIn("TLFJRBookFillOrderVC");
    // The search goes down from the guarded screen and stops at the first finance screen. With
    // root, mine tab, booking and guarded at 0 to 3, it lands on the booking at 2 and not on the
    // mine tab. With no such screen it goes to the root; a subclass of the mine tab does not count
    // as one.
    const std::vector<Case> cases {
        { "mine tab", { mine }, 1 },
        { "booking over mine", { mine, booking }, 2 },
        { "app home", { std::make_shared<SBViewController>() }, 0 },
        { "a subclass of the mine tab", { std::make_shared<MineTabSubclass>() }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stack(c.below);
        // The target is noted beforehand, since backing out takes screens off the stack and the
        // index would then mean something else.
        auto landing = nav->viewControllers()[static_cast<size_t>(c.landing)];
        auto unit = std::make_shared<TLFWQDPublicUnit>();
        // With the passed flag down and no first run, the switch is what makes the lock appear.
        TLWenQianDaiSecret::setShouShiSwitch(true);
        unit->showShouShiViewOnVC(guarded, [] {});
        settle();
        ASSERT_TRUE(shownLock());
        UIControl sender;
        shownLock()->BackButtonClick(sender);
        settle();
        EXPECT_FALSE(shownLock());
        EXPECT_EQ(nav->topViewController(), landing);
    }
}

TEST_F(WalletGateTest, WithoutAPayPasswordTheUserIsOfferedToSetOne)
{
    stack({});
    auto unit = std::make_shared<TLFWQDPublicUnit>();
    TLFUserInfo::shared()->virtualAccountStatus = "1";
    // With a pay password the check just answers true and stays silent, so a caller can go on at
    // once.
    EXPECT_TRUE(unit->checkIsHasPayPassWordWithVC(guarded));
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    TLFUserInfo::shared()->virtualAccountStatus = "0";
    // The false tells the caller to stop; the offer to set a password is made in the same call.
    EXPECT_FALSE(unit->checkIsHasPayPassWordWithVC(guarded));
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "您还没有设置支付密码，是否现在设置？");
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    settle();
    auto password = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(nav->topViewController());
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSetPayPassword);
}

TEST_F(WalletGateTest, SettingAGestureNeedsFourPointsTwiceAlike)
{
    stack({});
    // This user has no gesture stored, so the lock opens for setting one.
    auto lock = lockOver(guarded);
    EXPECT_EQ(state(lock), "绘制解锁图案");
    EXPECT_FALSE(lock->resetPassword("012"));
    EXPECT_EQ(state(lock), "至少连接4个点，请重新输入");
    // A drawing that is too short is not kept as the first one. Otherwise the next valid drawing
    // would be compared with it.
    EXPECT_TRUE(lock->strFirstSecret.empty());
    EXPECT_TRUE(lock->resetPassword("0124"));
    EXPECT_EQ(state(lock), "再次绘制解锁图案");
    // The small copy of the grid shows the first drawing while it is repeated; point 4 is part of
    // 0124 and so is marked.
    EXPECT_TRUE(lock->gesturePasswordView->viewYuaDianBiaoShi->buttonArray[4]->isSelected());
    EXPECT_FALSE(lock->resetPassword("0125"));
    EXPECT_EQ(state(lock), "与上次绘制不一致，请重新绘制");
    // After a mismatch the user can start over with this button, because the first drawing is
    // still the one to match.
    EXPECT_FALSE(lock->gesturePasswordView->btnChange->isHidden());
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    // The first drawing stays: a third drawing like it saves.
    EXPECT_TRUE(lock->resetPassword("0124"));
    EXPECT_EQ(state(lock), "已保存手势密码");
    // Saving also turns the switch on, so the lock guards the wallet from then on without a
    // separate step.
    EXPECT_EQ(TLWenQianDaiSecret::getPassWord(), "0124");
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch());
    EXPECT_FALSE(TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM) << "only a save over the wallet home passes";
}

TEST_F(WalletGateTest, SkipIsOfferedOnlyOnTheFirstSettingOverAWalletScreen)
{
    stack({});
    auto skip = [](const Ref<TLWQDGesturePasswordController>& lock) {
        // A lock screen may have no bar or no right-hand button, and both count as not offering to
        // skip.
        auto right = lock->superNavBarView ? lock->superNavBarView->btnRight() : nullptr;
        return right && right->titleForState(UIControlState::Normal) == "跳过";
    };
    EXPECT_TRUE(skip(lockOver(guarded)));
    EXPECT_FALSE(skip(lockOver(nullptr)));
    // This one is built by hand because lockOver loads the view at once, and the mark for changing
    // a gesture has to be set before that.
    auto changing = std::make_shared<TLWQDGesturePasswordController>();
    changing->VCLast = guarded;
    changing->isResetSecret = true;
    changing->view();
    EXPECT_FALSE(skip(changing));
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    // With a gesture stored the screen asks for it, and a way to skip would defeat the lock.
    EXPECT_FALSE(skip(lockOver(guarded)));
}

TEST_F(WalletGateTest, FiveTriesThenTheLockOutAndARightLastTryRestoresThem)
{
    stack({});
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    auto delegate = std::make_shared<RecordingLockDelegate>();
    auto lock = lockOver(guarded);
    lock->delegate = delegate;
    ASSERT_TRUE(lock->gesturePasswordView->isChecking());
    // Each wrong drawing takes one try away and the message names what is left, so four of them
    // bring five down to one.
    for (int left : { 4, 3, 2, 1 }) {
        EXPECT_FALSE(lock->verification("8765"));
        EXPECT_EQ(state(lock), "密码错误，还可以再输入" + std::to_string(left) + "次");
    }
    EXPECT_TRUE(lock->verification("0124")) << "the last try still unlocks";
    // Success puts the counter back to five, so the earlier mistakes do not add up over several
    // visits.
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 5);
    EXPECT_TRUE(TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM);
    EXPECT_EQ(delegate->calls, (std::vector<std::string> { "input" }));

    // With a pay password in place the lock-out asks for it. Without one it would lead to the
    // offer to set one.
    TLFUserInfo::shared()->virtualAccountStatus = "1";
    for (int i = 0; i < 5; ++i)
        lock->verification("8765");
    EXPECT_EQ(state(lock), "您手势密码设置已超上限,请输入支付密码重新设置");
    // At zero the drawing is no longer compared, so even the right one fails. The counter stays at
    // 0, and the way out is the pay password.
    EXPECT_FALSE(lock->verification("0124")) << "locked out, a right drawing locks out again";
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 0);

    // Opened with no try left: the lock-out at once, the pay-password alert half a second later.
    auto reopened = lockOver(guarded);
    EXPECT_EQ(state(reopened), "您手势密码设置已超上限,请输入支付密码重新设置");
    // The alert exists as soon as the lock is loaded but becomes visible only after the delay,
    // hence the two separate checks and the 0.6 seconds between them.
    ASSERT_TRUE(reopened->alertSwitch);
    EXPECT_EQ(reopened->alertSwitch->tag, TLWQDGesturePasswordController::tagLockedOut);
    EXPECT_FALSE(reopened->alertSwitch->isVisible());
    settle(0.6);
    EXPECT_TRUE(reopened->alertSwitch->isVisible());
    // Both locks have an alert of their own, and alerts are shown outside the stack, so each is
    // closed before the test ends.
    reopened->alertSwitch->dismiss();
    lock->alertSwitch->dismiss();
}

TEST_F(WalletGateTest, AProvenPayPasswordClearsTheGestureAndTurnsToSetting)
{
    // The pay password is verified by the store, so this test needs a real login and not just the
    // local flag.
    ASSERT_TRUE(logIn("tulo_demo"));
    stack({});
    TLFUserInfo::shared()->virtualAccountStatus = "1";
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    TLWenQianDaiSecret::setShouShiSwitch(true);
    auto lock = lockOver(guarded);
    lock->forgetPassword();
    settle(0.6);
    auto alert = lock->alertSwitch;
    ASSERT_TRUE(alert && alert->textField);
    EXPECT_TRUE(alert->textField->secureTextEntry);
    // Button 1 confirms. An empty entry is answered in the alert itself, which stays open for
    // another go.
    lock->customAlertViewClickedButtonAtIndex(*alert, 1);
    EXPECT_EQ(alert->subTitleLabel()->text(), "支付密码不能为空");
    alert->textField->setText("000000");
    lock->customAlertViewClickedButtonAtIndex(*alert, 1);
    settle();
    // This count is for the pay password and has nothing to do with the gesture's tries. The
    // stored gesture survives a wrong entry.
    EXPECT_EQ(alert->subTitleLabel()->text(), "支付密码错误，还可输入4次");
    EXPECT_TRUE(TLWenQianDaiSecret::exist());
    alert->textField->setText("135790");
    lock->customAlertViewClickedButtonAtIndex(*alert, 1);
    settle();
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    // On this way the switch goes off as well, which clearing the gesture alone does not do. A
    // switch left on without a gesture would bring up the lock with nothing to check.
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch());
    // The same lock screen changes over from checking to setting, so the user can draw a new
    // gesture straight away.
    EXPECT_FALSE(lock->gesturePasswordView->isChecking());
    EXPECT_EQ(state(lock), "绘制解锁图案");
    EXPECT_FALSE(alert->isVisible());
}

TEST_F(WalletGateTest, NoPayPasswordOpensTheHostScreenFromTheFirstListedScreen)
{
    auto mine = std::make_shared<TLFJRMineVC>();
    // From the bottom the stack is root, mine tab, a plain screen and the guarded one. The plain
    // screen is passed over on the way down to the mine tab.
    stack({ mine, std::make_shared<SBViewController>() });
    TLFUserInfo::shared()->virtualAccountStatus = "0";
    TLWenQianDaiSecret::setShouShiSwitch(true);
    auto unit = std::make_shared<TLFWQDPublicUnit>();
    unit->showShouShiViewOnVC(guarded, [] {});
    settle();
    auto lock = shownLock();
    ASSERT_TRUE(lock);
    lock->LockGestureSecret();
    ASSERT_TRUE(lock->alertSwitch);
    // The tag tells the alert's handler which question was asked, since the lock-out and this
    // offer share one handler.
    EXPECT_EQ(lock->alertSwitch->tag, TLWQDGesturePasswordController::tagNoPayPassword);
    lock->customAlertViewClickedButtonAtIndex(*lock->alertSwitch, 1);
    settle();
    EXPECT_FALSE(shownLock());
    auto password = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(nav->topViewController());
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSetPayPassword);
    auto& screens = nav->viewControllers();
    // The password screen is opened from the mine tab, so going back from it cannot lead into the
    // wallet past the lock.
    EXPECT_EQ(std::find(screens.begin(), screens.end(), guarded), screens.end()) << "the wallet screen left";
}

TEST_F(WalletGateTest, ADrawingJoinsEachPointOnceAndClearsHalfASecondLater)
{
    stack({});
    auto lock = lockOver(guarded);
    // This time the lock is really presented, because touches need a view that is in a shown
    // window.
    guarded->presentViewController(lock, false);
    settle();
    auto touch = lock->gesturePasswordView->tentacleView;
    auto centre = [&](int number) {
        // The points' frames are measured within the touch view, so their centres can be used
        // directly as places for the finger.
        auto frame = touch->buttonArray[static_cast<size_t>(number)]->frame();
        return CGPoint { CGRectGetMidX(frame), CGRectGetMidY(frame) };
    };
    // Through 0, 1, back over 0, then 2 and 4: the second pass over 0 adds nothing.
    ASSERT_TRUE(UIDriver::pan(touch, { centre(0), centre(1), centre(0), centre(2), centre(4) }).ok());
    EXPECT_EQ(lock->strFirstSecret, "0124");
    ASSERT_TRUE(UIDriver::pan(touch, { centre(0), centre(3), centre(6) }).ok());
    // Three points would be too few for a first drawing, yet the message is about the mismatch:
    // once a first drawing is held, the comparison comes before the count of points.
    EXPECT_EQ(state(lock), "与上次绘制不一致，请重新绘制");
    EXPECT_TRUE(touch->buttonArray[3]->selected);
    EXPECT_FALSE(touch->buttonArray[3]->success);
    // The refused drawing: its two lines in the failure colour, without the line to the finger.
    long lines = 0;
    std::string stroke;
    for (const auto& command : UIDriver::drawing(touch)) {
        // The comparison yields 0 or 1, so adding it up counts the lines. Three joined points give
        // two lines; a third would be the one that follows the finger.
        lines += command.kind == CGDrawCommand::Kind::AddLineToPoint;
        if (command.kind == CGDrawCommand::Kind::StrokePath)
            stroke = command.strokeColor->description() + " " + std::to_string(static_cast<int>(command.lineWidth));
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(stroke, ControlStyle::rgbColor(208, 36, 36, 0.7)->description() + " 5");
    // The delay lets the user see the failure colour. Afterwards both the marks and the recorded
    // sequence have to be empty, or the next drawing would start with old points in it.
    settle(0.6);
    EXPECT_FALSE(touch->buttonArray[3]->selected);
    EXPECT_TRUE(touch->sequence().empty());
    lock->dismissViewControllerAnimated(false);
}
