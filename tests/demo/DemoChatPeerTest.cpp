/*
 * Drives a DemoChatPeer through the shared EaseMob kit and compares what comes back, as lines of
 * text, with what is expected. SetUp registers one account in the store's state, puts the peer
 * behind the kit and adds the log as delegate; a test then logs in, sends messages and reads the
 * log. Time moves in two ways: runUntil with a predicate that stays false spends its 0.05
 * allowance so that queued work can run, and Clock::advance releases the peer's delayed answers. A
 * test needs both, in that order, before it reads the log. The last test fetches the emoticon
 * package over HTTP and leaves the chat alone.
 */
#include "demo/store/DemoChatPeer.h"

#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/core/ZipArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* account = "D100000001u";

// What the account's chat shows: "<chatter>: <text or command> [ext keys]" per message or command.
class ChatLog final : public IChatManagerDelegate {
public:
    void didReceiveMessage(const Ref<EMMessage>& message) override { add(*message); }
    void didReceiveCmdMessage(const Ref<EMMessage>& message) override { add(*message); }
    void didFinishedReceiveOfflineMessages(const std::vector<Ref<EMMessage>>& messages) override
    {
        // The mark sets messages delivered as offline ones apart from live ones, so a greeting
        // that arrived by the other callback would fail the comparison.
        for (auto& message : messages)
            add(*message, "offline ");
    }
    void add(const EMMessage& message, const std::string& mark = "")
    {
        auto body = message.firstBody();
        // A body of type 7 is written by its action, any other by its text: "zoridireza3: cmd
        // chatRsp" against "zoridireza3: 收到...".
        std::string line
            = mark + message.from + ": " + (body->messageBodyType == 7 ? "cmd " + body->action : body->text);
        if (message.ext.is_object()) {
            // get<std::string> throws on a value that is not a string, so an ext such as
            // operatorID=1001 has to arrive as text, not as a number.
            for (auto& [key, value] : message.ext.items())
                line += " " + key + "=" + value.get<std::string>();
        }
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class DemoChatPeerTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        // The account must be among the chat's users before it logs in; a name that is not there
        // is refused with 1001.
        store->changeState([](DemoState& state) { state.section("chat")["users"][account] = true; });
        peer = std::make_shared<DemoChatPeer>(*store);
        kit = EaseMob::sharedInstance();
        // The kit is one instance shared by the whole process, so whatever an earlier test left in
        // it is cleared before this peer and log are attached.
        kit->resetForTesting();
        kit->setPeer(peer);
        kit->addDelegate(log);
    }
    void TearDown() override
    {
        // The kit is reset before the base class tears down, because its peer was built on the
        // store.
        kit->resetForTesting();
        DemoStoreRunTest::TearDown();
    }

    void logIn()
    {
        bool isDone = false;
        auto password = NSBundle::mainBundle()->setting("TLFZXKFEMRegistUtil.chatPassword").get<std::string>();
        kit->asyncLoginWithUsername(account, password, [&](const Json&, const std::optional<EMError>& error) {
            EXPECT_FALSE(error);
            isDone = true;
        });
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails at its own checks.
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        // The login callback can come before the offline messages do; this extra wait lets the
        // greeting reach the log before the caller reads it.
        TestSupport::runUntil([] { return false; }, 0.05);
    }

    std::shared_ptr<DemoChatPeer> peer;
    Ref<EaseMob> kit;
    std::shared_ptr<ChatLog> log { std::make_shared<ChatLog>() };
};

TEST_F(DemoChatPeerTest, TheServiceGreetsOnceAnswersRequestsAndTextsAndSendsCommands)
{
    logIn();
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0],
        "offline 5521k: 您好，欢迎光临途洛！有什么可以帮您的吗？ companyID=5521 companyName=途洛供应商 "
        "operatorName=小途 "
        "operatorType=2");
    kit->asyncLogoffWithUnbindDeviceToken(false, nullptr);
    logIn();
    // The log was not cleared before the second login, so a size still at 1 means that no second
    // greeting came.
    EXPECT_EQ(log->lines.size(), 1u);

    log->lines.clear();
    kit->asyncSendMessage(EMMessage::make("zoridireza3", { IEMMessageBody::commandBody("chatReq") }));
    kit->asyncSendMessage(EMMessage::make("zoridireza3", { IEMMessageBody::textBody("在吗") }));
    kit->asyncSendMessage(EMMessage::make("vedavevar", { IEMMessageBody::textBody("退货") }));
    TestSupport::runUntil([] { return false; }, 0.05);
    // Nothing is answered yet although queued work has run: the replies wait for the app's clock,
    // which has not moved.
    EXPECT_TRUE(log->lines.empty());
    Clock::advance(1);
    ASSERT_EQ(log->lines.size(), 3u);
    EXPECT_EQ(log->lines[0], "zoridireza3: cmd chatRsp operatorID=1001 operatorName=小途 sessionId=S1");
    // rfind(text, 0) == 0 asks whether the line starts with the text; the rest of the answer's
    // wording is left open.
    EXPECT_EQ(log->lines[1].rfind("zoridireza3: 收到", 0), 0u);
    EXPECT_EQ(log->lines[2].rfind("vedavevar: 我是途洛智能助手", 0), 0u);

    log->lines.clear();
    // The commands come from zoridireza3, which got the chatReq, although vedavevar was the last
    // to be sent a text.
    for (auto* kind : { "busy", "offline", "end", "evaluate" })
        EXPECT_TRUE(peer->sendServiceCommand(kind, ""));
    EXPECT_TRUE(peer->sendServiceCommand("system", "维护"));
    // An unknown kind is refused and adds no line: six calls, five lines below.
    EXPECT_FALSE(peer->sendServiceCommand("dance", ""));
    Clock::advance(0.1);
    // The kind "offline" gives a chatRsp with operatorID -2, while the command whose action is
    // "offline" comes from the kind "end". The evaluation still names S1 after both.
    EXPECT_EQ(log->lines,
        (std::vector<std::string> { "zoridireza3: cmd chatRsp operatorID=-1 operatorName=小途",
            "zoridireza3: cmd chatRsp operatorID=-2 operatorName=小途", "zoridireza3: cmd offline operatorName=小途",
            "zoridireza3: cmd chatEvaluation operatorID=1001 operatorName=小途 sessionId=S1",
            "zoridireza3: cmd chatSystem operatorName=小途 system=维护" }));
}

TEST_F(DemoChatPeerTest, ShopsHaveAgentsTooAndOfflineAgentsStayOffline)
{
    logIn();
    log->lines.clear();
    kit->asyncSendMessage(EMMessage::make("80001k", { IEMMessageBody::commandBody("chatReq") }));
    // This request adds no line to the expected log, and the runner's command below still goes out
    // as 80001k, although 5521k was written to later.
    kit->asyncSendMessage(EMMessage::make("5521k", { IEMMessageBody::commandBody("chatReq") }));
    TestSupport::runUntil([] { return false; }, 0.05);
    Clock::advance(1);
    // The runner's commands go to the shop that was asked last; its agents then answer as offline.
    EXPECT_TRUE(peer->sendServiceCommand("offline", ""));
    Clock::advance(0.1);
    // The offline state set through 80001k holds for the call centre as well: this request gets -2
    // and no sessionId.
    kit->asyncSendMessage(EMMessage::make("zoridireza3", { IEMMessageBody::commandBody("chatReq") }));
    TestSupport::runUntil([] { return false; }, 0.05);
    Clock::advance(1);
    EXPECT_EQ(log->lines,
        (std::vector<std::string> { "80001k: cmd chatRsp operatorID=1001 operatorName=小途 sessionId=S1",
            "80001k: cmd chatRsp operatorID=-2 operatorName=小途",
            "zoridireza3: cmd chatRsp operatorID=-2 operatorName=小途" }));
}

TEST_F(DemoChatPeerTest, TheShopsAgentsAnswerOnlyInTheirHours)
{
    // The clock starts at 08:00 in the store's zone: the shop's agents until 20:00, the call centre at any hour.
    logIn();
    // Counted from 08:00 these are 19:59:24, 20:00:00 and 07:59:24 the next morning, so closing
    // time itself is already outside the hours.
    for (double hours : { 11.99, 12.0, 23.99 }) {
        SCOPED_TRACE(hours);
        Clock::useManual(Clock::manualStart + hours * 3600);
        log->lines.clear();
        kit->asyncSendMessage(EMMessage::make("80001k", { IEMMessageBody::commandBody("chatReq") }));
        kit->asyncSendMessage(EMMessage::make("zoridireza3", { IEMMessageBody::commandBody("chatReq") }));
        TestSupport::runUntil([] { return false; }, 0.05);
        Clock::advance(1);
        // Outside its hours the shop sends two lines, the -2 answer and a text with the hours; the
        // call centre adds one in each case. The size is asserted because the lines are indexed
        // next.
        ASSERT_EQ(log->lines.size(), hours < 12 ? 2u : 3u);
        EXPECT_EQ(log->lines[0].rfind(
                      hours < 12 ? "80001k: cmd chatRsp operatorID=1001" : "80001k: cmd chatRsp operatorID=-2", 0),
            0u)
            << log->lines[0];
        if (hours >= 12) {
            EXPECT_NE(log->lines[1].find("服务时间为每天08:00-20:00"), std::string::npos) << log->lines[1];
        }
        EXPECT_EQ(log->lines.back().rfind("zoridireza3: cmd chatRsp operatorID=1001", 0), 0u);
    }
}

TEST_F(DemoChatPeerTest, AnUnregisteredAccountOrAWrongPasswordCannotLogIn)
{
    EXPECT_EQ(peer->loginWithUsername("D999u", "907731")->errorCode, 1001);
    // The account is registered, so only the password is at fault and the code is 1002 instead of
    // 1001.
    EXPECT_EQ(peer->loginWithUsername(account, "wrong")->errorCode, 1002);
    // "busy" is a valid kind, but nobody has sent a chatReq here, so the command is refused.
    EXPECT_FALSE(peer->sendServiceCommand("busy", ""));
}

// A peer started again on the same state (the next launch) opens its sessions after those kept, so an evaluation
// names the session it is of and never one of an earlier run; an older file's list reads as it stands.
TEST_F(DemoChatPeerTest, ASessionAfterARestartHasAnIdOfItsOwnAndItsEvaluationNamesIt)
{
    auto sessionOfRequest = [&] {
        // Clearing first makes the last line belong to this request and not to the one before.
        log->lines.clear();
        kit->asyncSendMessage(EMMessage::make("zoridireza3", { IEMMessageBody::commandBody("chatReq") }));
        TestSupport::runUntil([] { return false; }, 0.05);
        Clock::advance(1);
        // back() on an empty vector is undefined, so a missing answer becomes an empty string and
        // fails the comparison instead.
        return log->lines.empty() ? std::string() : log->lines.back();
    };
    logIn();
    EXPECT_EQ(sessionOfRequest(), "zoridireza3: cmd chatRsp operatorID=1001 operatorName=小途 sessionId=S1");
    EXPECT_EQ(sessionOfRequest(), "zoridireza3: cmd chatRsp operatorID=1001 operatorName=小途 sessionId=S2");

    // Only the peer is replaced; the store keeps S1 and S2, and the kit is not logged in again.
    // The next request must therefore open S3.
    peer = std::make_shared<DemoChatPeer>(*store);
    kit->setPeer(peer);
    EXPECT_EQ(sessionOfRequest(), "zoridireza3: cmd chatRsp operatorID=1001 operatorName=小途 sessionId=S3");
    log->lines.clear();
    EXPECT_TRUE(peer->sendServiceCommand("evaluate", ""));
    Clock::advance(0.1);
    EXPECT_EQ(log->lines,
        std::vector<std::string> { "zoridireza3: cmd chatEvaluation operatorID=1001 operatorName=小途 sessionId=S3" });
    Json sessions;
    store->changeState([&](DemoState& state) { sessions = state.section("chat")["sessions"]; });
    EXPECT_EQ(sessions, (Json::array({ "S1", "S2", "S3" })));
}

TEST_F(DemoChatPeerTest, TheEmoticonPackageResumesAndHoldsThreeEmoticons)
{
    auto url = NSBundle::mainBundle()->setting("TLFZXKFDefaultUrl.download.production").get<std::string>()
        + "/zxkf/emoticon/tiger/360.zip";
    auto whole = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = url });
    ASSERT_EQ(whole.response.statusCode, 200);
    // "bytes=100-" asks for everything from offset 100 on, as a resumed download does; the 206
    // body must equal the whole one without its first 100 bytes.
    auto rest = HTTPTransferEngine::shared().performSynchronously(
        HTTPTransfer { .URL = url, .headers = HTTPHeaders { { "Range", "bytes=100-" } } });
    EXPECT_EQ(rest.response.statusCode, 206);
    EXPECT_EQ(rest.body, whole.body.substr(100));

    auto zip = Sandbox::tmpPath() + "/360.zip";
    FileIO::writeFileAtomically(zip, whole.body);
    ASSERT_TRUE(ZipArchive::unzipFileAtPath(zip, Sandbox::tmpPath() + "/tiger").ok());
    auto files = NSFileManager::defaultManager()->contentsOfDirectoryAtPath(Sandbox::tmpPath() + "/tiger").value();
    // A directory listing has no promised order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
        (std::vector<std::string> { "config.txt", "cover_g1.png", "cover_g2.png", "cover_g3.png", "tiger_1.gif",
            "tiger_2.gif", "tiger_3.gif" }));
    auto config = Json::parse(FileIO::readFile(Sandbox::tmpPath() + "/tiger/config.txt").value());
    EXPECT_EQ(config.size(), 3u);
    // The icon is a file name without its extension: "tiger_1" stands for tiger_1.gif in the
    // package.
    EXPECT_EQ(config[0], (Json { { "name", "笑一个" }, { "icon", "tiger_1" } }));

    // Cutting the URL at "/zxkf" leaves the server's base, to which the single picture's path is
    // added.
    auto picture = HTTPTransferEngine::shared().performSynchronously(
        HTTPTransfer { .URL = url.substr(0, url.find("/zxkf")) + "/360/tiger_2" });
    EXPECT_EQ(picture.response.statusCode, 200);
    EXPECT_EQ(picture.body.substr(0, 6), "GIF89a");
}

}
