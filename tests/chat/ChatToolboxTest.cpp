/*
 * Tests the chat helpers that cache server lists, translate face codes, find large emoticon
 * pictures and play bounce animations. The emoticon tests run two local servers, one standing for
 * the chat's picture host and one for a host named inside the message, and count requests to see
 * where a picture was sought. A picture comes either at once from the unpacked package or later
 * through a callback, and one helper hides that difference. The animation test moves a manual
 * clock instead of waiting.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFViewModel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 1×1 GIF.
const std::string tinyGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,"
                          "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                          "D\x01\x00;",
    43);

TEST(TLFZXKFEMRegistUtil, CachedListsKeepTheirVerifyCodes)
{
    using Save = void (*)(const Json&);
    using Get = Json (*)();
    // One row for each cached list: its two setters and its two getters, held as plain function
    // pointers so that the same steps run on all four.
    struct Case {
        Save saveCode;
        Save saveList;
        Get getCode;
        Get getList;
    };
    const Case cases[] = {
        { TLFZXKFEMRegistUtil::saveUsualWordOnlyVerifyCode, TLFZXKFEMRegistUtil::saveUsualWords,
            TLFZXKFEMRegistUtil::getUsualWordOnlyVerify, TLFZXKFEMRegistUtil::getUsualWordAry },
        { TLFZXKFEMRegistUtil::saveAllOperationOnlyVerifyCode, TLFZXKFEMRegistUtil::saveAllOperations,
            TLFZXKFEMRegistUtil::getAllOperationOnlyVerify, TLFZXKFEMRegistUtil::getAllOperationAry },
        { TLFZXKFEMRegistUtil::savePartOperationOnlyVerifyCode, TLFZXKFEMRegistUtil::savePartOperations,
            TLFZXKFEMRegistUtil::getPartOperationOnlyVerify, TLFZXKFEMRegistUtil::getPartOperationAry },
        { TLFZXKFEMRegistUtil::saveManYiDuOnlyVerifyCode, TLFZXKFEMRegistUtil::saveManYiDus,
            TLFZXKFEMRegistUtil::getManYiDuOnlyVerify, TLFZXKFEMRegistUtil::getManYiDuAry },
    };
    int index = 0;
    for (auto& row : cases) {
        SCOPED_TRACE(index);
        // Before the first save the code reads as null, which tells "never cached" from a stored
        // value.
        EXPECT_TRUE(row.getCode().is_null());
        row.saveCode("v" + std::to_string(++index));
        row.saveList(Json::array({ "list", index }));
    }
    // Reading starts only after all four pairs are written, so two lists that shared a storage key
    // would show the later value. The first row must still give "v1" and ["list", 1].
    index = 0;
    for (auto& row : cases) {
        ++index;
        EXPECT_EQ(row.getCode(), "v" + std::to_string(index));
        EXPECT_EQ(row.getList(), Json::array({ "list", index }));
    }
}

TEST(TLFZXKFEMRegistUtil, FacesByNameAndByMeaning)
{
    EXPECT_FALSE(TLFZXKFEMRegistUtil::dictFace().empty());
    EXPECT_TRUE(TLFZXKFEMRegistUtil::stringIsFace("[赞]"));
    EXPECT_FALSE(TLFZXKFEMRegistUtil::stringIsFace("[不是表情]"));
    // The result is optional and is dereferenced below, so a missing name has to stop the test
    // here. The name found must lead back to the same meaning.
    auto name = TLFZXKFEMRegistUtil::imgNameForFaceMean("[赞]");
    ASSERT_TRUE(name);
    EXPECT_EQ(TLFZXKFEMRegistUtil::faceMeanForImgName(*name), "[赞]");
    EXPECT_FALSE(TLFZXKFEMRegistUtil::imgNameForFaceMean("[不是表情]"));
    EXPECT_FALSE(TLFZXKFEMRegistUtil::faceMeanForImgName("nothing"));
}

// Fixture with both servers and a signed-in profile id, which the emoticon folder path depends on.
class BigEmoticonTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        ASSERT_TRUE(elsewhere.start());
        // Both host names resolve to this machine but to different ports, so each server's request
        // count tells which host was asked.
        HTTPTransferEngine::shared().setResolveTable({ { "img.tulo.example", 80, "127.0.0.1", backEnd.port() },
            { "evil.example", 80, "127.0.0.1", elsewhere.port() } });
        backEnd.route("GET", "/360/tiger_1",
            [](const RecordedRequest&) { return FakeReply { .contentType = "image/gif", .body = tinyGif }; });
        // Begins like the valid GIF but is 3 MiB longer, to test that a picture of that size is
        // not accepted.
        backEnd.route("GET", "/360/huge", [](const RecordedRequest&) {
            return FakeReply { .contentType = "image/gif", .body = tinyGif + std::string(3 * 1024 * 1024, '\0') };
        });
        TLFUserInfo::shared()->profileID = "U1";
    }
    void TearDown() override
    {
        TLFZXKFViewModel::resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        backEnd.stop();
        elsewhere.stop();
    }

    // The message names a domain of its own next to the emoticon name, so a lookup that followed
    // it would show up as a request to the second server.
    static Ref<EMMessage> emoticon(const std::string& name)
    {
        return ScriptedChatPeer::message("zoridireza3", "U1u", IEMMessageBody::textBody("[动画表情]"),
            Json { { "emoticon", { { "name", name }, { "domain", "http://evil.example" } } } });
    }

    // The picture the hub hands over for the message, waiting for a fetch when one starts.
    Ref<UIImage> picture(const std::string& name, bool& isFetched)
    {
        Ref<UIImage> fetched;
        isFetched = false;
        auto image = TLFZXKFEMRegistUtil::getBigEmotionImgWithEMMessage(emoticon(name), [&](const Ref<UIImage>& got) {
            fetched = got;
            isFetched = true;
        });
        // A picture that is available locally is returned directly; isFetched then stays false, so
        // callers can tell the two ways apart.
        if (image)
            return image;
        TestSupport::settleNetwork();
        // The result is ignored on purpose: for a refused name or reply the callback never comes,
        // and the short limit ends the wait with a null picture.
        TestSupport::runUntil([&] { return isFetched; }, 1);
        return fetched;
    }

    FakeBackEnd backEnd;
    FakeBackEnd elsewhere;
};

TEST_F(BigEmoticonTest, WithoutThePackageThePictureComesFromTheChatsOwnHostOnly)
{
    EXPECT_TRUE(TLFZXKFEMRegistUtil::isEmotionMessageWithEMMessage(emoticon("tiger_1")));
    EXPECT_FALSE(TLFZXKFEMRegistUtil::isExitEmotionPackage());
    bool isFetched = false;
    // The name is given in brackets, yet the route that answers is /360/tiger_1, so the brackets
    // are dropped before the path is built.
    auto image = picture("[tiger_1]", isFetched);
    ASSERT_TRUE(image);
    EXPECT_TRUE(isFetched);
    EXPECT_EQ(image->size(), (CGSize { 1, 1 }));
    EXPECT_EQ(elsewhere.requestCount(), 0u);

    // For the oversized reply there is no picture and the callback is not called either.
    EXPECT_FALSE(picture("huge", isFetched));
    EXPECT_FALSE(isFetched);
    // Names that could change the path, and the empty name, are refused before any request is
    // sent. The requests are cleared for each name so that the count belongs to that name alone.
    for (auto* name : { "../../config", "a/b", "..", "" }) {
        SCOPED_TRACE(name);
        backEnd.clearRequests();
        EXPECT_FALSE(picture(name, isFetched));
        EXPECT_EQ(backEnd.requestCount(), 0u);
    }
}

TEST_F(BigEmoticonTest, WithThePackageThePictureIsReadFromItsFolderAndNothingOutside)
{
    // Lays out an unpacked package by hand: the folder, its config.txt and a GIF named after the
    // icon. The folder path can be dereferenced because SetUp has set a profile id.
    auto folder = *TLFZXKFViewModel::shareInstance()->getEmotionFilePath();
    NSFileManager::defaultManager()->createDirectoryAtPath(folder);
    FileIO::writeFileAtomically(folder + "/config.txt", R"([{"name":"笑一个","icon":"tiger_1"}])");
    FileIO::writeFileAtomically(folder + "/tiger_1.gif", tinyGif);
    // This file lies one level above the package folder. The name that points to it yields no
    // picture, and no request goes out in its place.
    FileIO::writeFileAtomically(folder + "/../secret.gif", tinyGif);
    EXPECT_TRUE(TLFZXKFEMRegistUtil::isExitEmotionPackage());
    bool isFetched = false;
    // No callback is passed, so the picture must come as the direct result.
    EXPECT_TRUE(TLFZXKFEMRegistUtil::getBigEmotionImgWithEMMessage(emoticon("tiger_1"), nullptr));
    EXPECT_FALSE(picture("../secret.gif", isFetched));
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST(TLFZXKFEMRegistUtil, BouncesEndAtTheIdentity)
{
    auto view = std::make_shared<UIView>();
    // Each step shows its end at once and hands on to the next when its time is up.
    TLFZXKFEMRegistUtil::aninamtionShrink(view);
    EXPECT_EQ(view->transform(), CGAffineTransformMakeScale(1.2, 1.2));
    // The steps last 0.2 and 0.15: scale 1.2 gives way to 0.8, then to 1.05. Advancing by 1
    // afterwards runs out whatever remains and ends at the identity, so no scale sticks to the
    // view.
    Clock::advance(0.2);
    EXPECT_EQ(view->transform(), CGAffineTransformMakeScale(0.8, 0.8));
    Clock::advance(0.15);
    EXPECT_EQ(view->transform(), CGAffineTransformMakeScale(1.05, 1.05));
    Clock::advance(1);
    EXPECT_EQ(view->transform(), CGAffineTransformIdentity);
    TLFZXKFEMRegistUtil::aninamtionShrinkQuick(view);
    EXPECT_EQ(view->transform(), CGAffineTransformMakeScale(0.5, 0.5));
    Clock::advance(1);
    EXPECT_EQ(view->transform(), CGAffineTransformIdentity);
}

}
