/*
 * Drives logins and shares through the kit engines and checks what the waiting caller hears once
 * the other app answers. The fixture clears the shared kits around each test, because they are
 * singletons that would carry a waiting request into the next one. A table then starts each
 * operation, answers it with a word and compares the text its callback produced. Two further tests
 * cover refused words and the mail composer, which is answered through its delegate instead of a
 * return URL.
 */
#include "app/ShareKitVerb.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"

#include "platform/kits/APOpenAPI.h"
#include "platform/kits/QQApiInterface.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class ShareKitVerbTest : public testing::Test {
protected:
    void SetUp() override
    {
        resetKits();
        // Comes after the reset so the waiting mode is set on freshly cleared kits.
        makeShareKitsWaitForTheRunner();
    }
    void TearDown() override { resetKits(); }
    static void resetKits()
    {
        WXApi::shared()->resetForTesting();
        TencentOAuth::shared()->resetForTesting();
        QQApiInterface::shared()->resetForTesting();
        APOpenAPI::shared()->resetForTesting();
    }

    // Hands the return URL to the kits in the app delegate's order: WeChat, QQ, then Alipay.
    std::optional<std::string> answer(std::string_view action)
    {
        // Returns nullopt when nothing waits, an empty string when the answer was delivered, and
        // otherwise the text of the problem.
        return answerWaitingShareOrLogin(action, [](const std::string& url) -> std::optional<bool> {
            for (long type : { 2, 1, 6 }) {
                auto engine = TLAuthShareEngine::authShareEngine(type);
                // The first engine that recognises the URL takes it, and its result is final;
                // later kits are not asked.
                if (engine->canHandleOpenURL(url))
                    return engine->handleOpenURL(url);
            }
            return false;
        });
    }

    // Starts the operation, answers it as the runner does and tells what the blocks heard.
    std::string outcome(const std::function<void(TLFAuthShareCallbacks::Block)>& start, std::string_view action)
    {
        std::string heard;
        // One block serves as both success and failure callback, so the text must tell them apart:
        // "ok {}" for a success with an empty response, "-2 用户取消" for a failure code and its
        // reason.
        start([&heard](TLFAuthShareResult& result) {
            heard = result.isSuccessed ? "ok " + result.mdicResponse.dump()
                                       : std::to_string(result.intFailCode) + " " + result.strFailReason;
        });
        // "none" is no valid answer, so it only probes: any value, even a complaint, shows that a
        // request waits, and the request stays open for the real action below.
        if (!TestSupport::runUntil([&] { return answer("none").has_value(); }, 3))
            return "nothing waits";
        auto problem = answer(action);
        if (!problem || !problem->empty())
            return "not answered: " + problem.value_or("");
        // The callback may arrive after the answer returns, so the loop runs until it has written
        // something, or for 3 at most, which leaves an empty string.
        TestSupport::runUntil([&] { return !heard.empty(); }, 3);
        return heard;
    }

    // Returns a starter instead of starting at once, so the table can be built before any request
    // waits.
    static std::function<void(TLFAuthShareCallbacks::Block)> login(long type)
    {
        return [type](TLFAuthShareCallbacks::Block block) {
            TLAuthShareEngine::authShareEngine(type)->authWithSuccessCallBack(block, block);
        };
    }
    static std::function<void(TLFAuthShareCallbacks::Block)> share(long type, long scene)
    {
        return [type, scene](TLFAuthShareCallbacks::Block block) {
            auto content = std::make_shared<TLMShareModel>();
            content->strTitle = "好东西";
            content->strPlaceHolder = "快来看看";
            content->strShareUrl = "https://m.tulo.test/item/1";
            content->aryThumbImgUrlSet = { Value(UIImage::imageNamed("share_logo")) };
            TLAuthShareEngine::authShareEngine(type)->shareWithContent(content, 0, scene, block, block);
        };
    }
};

TEST_F(ShareKitVerbTest, TheOtherAppAnswersTheWaitingLoginOrShare)
{
    // Checked before any row starts, as a login left waiting would make this return a value.
    EXPECT_EQ(answer("ok"), std::nullopt) << "nothing waits";
    struct Row {
        const char* name;
        std::function<void(TLFAuthShareCallbacks::Block)> start;
        const char* action;
        std::string heard;
    } rows[] = {
        { "WeChat login", login(2), "ok", R"(ok {"code":"demo-wechat-code"})" },
        { "WeChat login", login(2), "cancel", "-2 用户取消" },
        { "QQ login", login(1), "ok", "ok " + Json(TencentOAuth::shared()->scriptedAnswer).dump() },
        { "QQ login", login(1), "fail", "16711693 授权失败" },
        { "WeChat share", share(2, 17), "ok", "ok {}" },
        { "WeChat share", share(2, 16), "fail", "-3 发送失败" },
        { "QQ share", share(1, 1), "cancel", "-4 用户取消" },
        { "Alipay share", share(6, 128), "ok", "ok {}" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + row.action);
        EXPECT_EQ(outcome(row.start, row.action), row.heard);
        // The answer must use up the request; otherwise the next row's probe could find this one
        // still waiting.
        EXPECT_EQ(answer("ok"), std::nullopt) << "answered once";
    }
}

TEST_F(ShareKitVerbTest, WrongWordsAreRefused)
{
    // Leaves a WeChat login waiting, since without one the wrong word would give nullopt and not
    // the complaint.
    login(2)([](TLFAuthShareResult&) {});
    EXPECT_EQ(answer("pay"), "kit needs ok, cancel or fail for a waiting share or login");
    EXPECT_EQ(answerMessageComposer("send"), "no message or mail composer shows");
}

namespace {

    class MailListener final : public NSObject, public MFMailComposeViewControllerDelegate {
        TULO_OBJECT(MailListener, NSObject)
    public:
        void mailComposeController(MFMailComposeViewController&, MFMailComposeResult result) override
        {
            results.push_back(result);
        }
        std::vector<MFMailComposeResult> results;
    };

}

TEST_F(ShareKitVerbTest, AMailComposerOnScreenIsAnsweredToo)
{
    auto listener = std::make_shared<MailListener>();
    auto composer = std::make_shared<MFMailComposeViewController>();
    // The composer's reference is weak, so the local listener pointer must outlive the answers.
    composer->mailComposeDelegate = WeakRef<MFMailComposeViewControllerDelegate>(listener);
    // The appearance calls stand in for presenting the screen: the composer can be answered from
    // here until viewDidDisappear.
    composer->viewWillAppear(false);
    EXPECT_EQ(answerMessageComposer("fail"), "");
    EXPECT_EQ(answerMessageComposer("again"), "compose needs send, cancel or fail");
    composer->viewDidDisappear(false);
    EXPECT_EQ(answerMessageComposer("send"), "no message or mail composer shows");
    // One entry proves that neither the unknown word nor the send after disappearing reached the
    // delegate.
    EXPECT_EQ(listener->results, (std::vector<MFMailComposeResult> { MFMailComposeResult::Failed }));
}

}
