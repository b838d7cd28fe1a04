// The group-buy channel's floor jumps: what each kind of entry opens from the owner screen, and the addresses it
// refuses.

#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/shell/JumpSupport.h"

namespace {

// Hands floor models to the jump dispatcher and compares what opened with an expected log. The
// kind number tells the dispatcher how to read the model: 0 is a banner, 2 a brand picture and 3 a
// promotion, each with a floor item, while 1 and 4 take a goods id as plain text. jumpLog() turns
// the outcome into text and pops back to the root, so the rows of a table can share one navigation
// stack. The dispatcher is a single shared instance, which is why the fixture resets it before and
// after each test.
template <class Item>
Ref<Item> floorItem(const std::string& keyProms, const std::string& url, const std::string& plugId,
    const std::string& target, long long promsType = 0)
{
    auto item = std::make_shared<Item>();
    item->keyProms = keyProms;
    item->promsUrl = url;
    item->plugId = plugId;
    item->promsName = "团购专场";
    item->productID = target;
    item->itemId = target;
    item->promsType = promsType;
    return item;
}

class GroupBuyChannelJump : public ChannelScreenTest {
protected:
    void SetUp() override
    {
        ChannelScreenTest::SetUp();
        TLMTuanGouSYJump::resetForTesting();
    }
    void TearDown() override
    {
        TLMTuanGouSYJump::resetForTesting();
        ChannelScreenTest::TearDown();
    }

    // What opened: the hybrid check's log, then the pushed screen.
    std::vector<std::string> jumpLog()
    {
        // The pushed screen has to have settled before the top of the stack is read.
        UIViewController::finishTransitionsInFlight();
        auto log = ScreenStandIns::log();
        // Clears the log after copying it, so the next row does not see this row's entries.
        ScreenStandIns::reset();
        auto top = navigation->topViewController();
        // With the root still on top nothing was pushed, and the log holds the hybrid check alone
        // or nothing.
        if (top && top != root) {
            // The address is cut at "?" so that added query parameters do not matter. A dicWebBCL
            // that is not null marks a page opened with list tracking.
            if (auto web = std::dynamic_pointer_cast<TLWebViewController>(top))
                log.push_back("web " + web->strCurUrl.substr(0, web->strCurUrl.find('?'))
                    + (web->dicWebBCL.is_null() ? "" : " with list tracking"));
            else if (auto goods = std::dynamic_pointer_cast<TLGroupDetailVC1405>(top))
                log.push_back("group " + goods->salePromoItemId.value_or(""));
            else
                log.push_back(top->className());
            // Without the pop, a following row that opens nothing would report this screen again.
            navigation->popToRootViewControllerAnimated(false);
            UIViewController::finishTransitionsInFlight();
        }
        return log;
    }
};

}

TEST_F(GroupBuyChannelJump, EachKindOpensItsScreen)
{
    // A key "abc" leads to the page "/digital-abc.html" on the mobile web host.
    std::string page = JumpSupport::mobileWebHost() + "/digital-abc.html";
    struct Case {
        const char* name;
        Value model;
        long long kind;
        std::vector<std::string> expected;
    };
    // Floor items pass the hybrid check first, logged as "bus " and the plug-in id, so an empty id
    // leaves "bus " alone. Plain goods ids skip that check. When the plug-in takes the jump, as
    // with "hy", no page follows although the key is set. For kind 3, type 5 goes to the group
    // detail by the item's id, and an empty id opens nothing rather than falling back to the web
    // page.
    const Case cases[] = {
        { "banner with a key", Value(floorItem<TLMFocusPhotoListItem>("abc", "", "", "P1")), 0,
            { "bus ", "web " + page } },
        { "banner with nothing to open", Value(floorItem<TLMFocusPhotoListItem>("", "", "", "P1")), 0, { "bus " } },
        { "banner the hybrid plug-in takes", Value(floorItem<TLMFocusPhotoListItem>("abc", "", "hy", "P1")), 0,
            { "bus hy" } },
        { "brand picture", Value(floorItem<TLMImgListItem>("abc", "", "", "TG3")), 2,
            { "bus ", "web " + page + " with list tracking" } },
        { "promotion of type 5", Value(floorItem<TLMImgListItem>("abc", "", "", "TG3", 5)), 3,
            { "bus ", "group TG3" } },
        { "promotion of type 5 without an id", Value(floorItem<TLMImgListItem>("abc", "", "", "", 5)), 3, { "bus " } },
        { "promotion of another type", Value(floorItem<TLMImgListItem>("abc", "", "", "TG3", 1)), 3,
            { "bus ", "web " + page } },
        { "today's goods", Value("TG1"), 1, { "group TG1" } },
        { "hot goods", Value("TG2"), 4, { "group TG2" } },
        { "an empty id", Value(""), 4, {} },
        { "no text", Value(Json(5)), 1, {} },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TLMTuanGouSYJump::jumpWithModel(row.model, root, row.kind);
        EXPECT_EQ(jumpLog(), row.expected);
    }
}

TEST_F(GroupBuyChannelJump, PageAddressesStayWebPagesOfTheirOwnFolder)
{
    std::string host = JumpSupport::mobileWebHost();
    // The space, "?" and "#" are escaped, so a key cannot begin a query or a fragment and stays
    // one file name.
    EXPECT_EQ(TLMTuanGouSYJump::promotionPageURL("a b?c#d"), host + "/digital-a%20b%3Fc%23d.html");
    // A key with a slash, a backslash or ".." gives an empty address instead of an escaped one.
    for (const char* key : { "a/b", "..", "x/../y", "..\\etc" })
        EXPECT_EQ(TLMTuanGouSYJump::promotionPageURL(key), "") << key;
    struct Case {
        const char* url;
        bool opens;
    };
    for (const auto& row : { Case { "https://m.tulo.example/groupon/TG1.html", true },
             Case { "HTTP://127.0.0.1:9/p.html", true }, Case { "javascript:alert(1)", false },
             Case { "file:///etc/passwd", false }, Case { "TuloEShop://home", false }, Case { "https://", false } }) {
        SCOPED_TRACE(row.url);
        TLMTuanGouSYJump::jumpWithModel(Value(floorItem<TLMFocusPhotoListItem>("", row.url, "", "")), root, 0);
        auto log = jumpLog();
        // Two entries are the hybrid check and the web page; one entry means the address was
        // refused after the check.
        EXPECT_EQ(log.size(), row.opens ? 2u : 1u);
    }
    // A key that would leave the folder opens nothing, even with an address beside it.
    TLMTuanGouSYJump::jumpWithModel(
        Value(floorItem<TLMFocusPhotoListItem>("../x", "https://m.tulo.example/a.html", "", "")), root, 0);
    EXPECT_EQ(jumpLog(), (std::vector<std::string> { "bus " }));
}

TEST_F(GroupBuyChannelJump, TheDispatcherDoesNotKeepAClosedScreenAlive)
{
    auto closed = std::make_shared<TLFQGSYBaseVC>();
    WeakRef<TLFQGSYBaseVC> watch = closed;
    TLMTuanGouSYJump::jumpWithModel(Value("TG1"), closed, 1);
    // This is the test's last strong reference. If the dispatcher held one from the jump, the
    // screen would live on and the weak reference would not expire.
    closed.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TLMTuanGouSYJump::shareInstance()->rootVC(), nullptr);
}
