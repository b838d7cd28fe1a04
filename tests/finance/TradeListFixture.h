#pragma once

#include "tests/finance/p2p/P2PFixture.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

#include <string>
#include <vector>

// The trade-list container's part: the indexes a family's page hands up.
class TradeListContainer : public NSObject {
    TULO_OBJECT(TradeListContainer, NSObject)
public:
    std::vector<long> indexes;
};

// What one finance family's trade-list page is, where the families differ.
struct TradeListFamily {
    const char* screenClass;
    const char* delegateSelector; // The QianHe page spells its setter its own way.
    const char* reqType; // The service code of a page of trades.
    const char* paidStateName; // What a trade that waits for nothing says of itself.
    const char* packageNm;
    const char* packageNo;
    const char* orderAmount;
    bool isServerTimeSealed { false }; // The bill service sends its time inside the sealed reply.
};

// A family's trade-list page against the loopback finance service: its trades, its pages, the page itself and its
// cards, and the container that hears the page's index.
template <class Screen, class Card> class TradeListFixture : public P2PTest {
protected:
    explicit TradeListFixture(const TradeListFamily& family)
        : _family(family)
    {
    }
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
    }
    static std::string serverNow()
    {
        NSDateFormatter format;
        format.setDateFormat("yyyyMMddHHmmss");
        return format.stringFromDate(NSDate::date());
    }
    Json trade(const std::string& orderNo, const std::string& stat, const std::string& leftTime = "") const
    {
        return { { "orderNo", orderNo }, { "orderStat", stat },
            { "orderStatNm", stat == "B001" ? "待支付" : _family.paidStateName }, { "packageNm", _family.packageNm },
            { "orderAmount", _family.orderAmount }, { "orderAmountUnit", "元" }, { "buyTime", "2026-12-19 10:00" },
            { "leftTime", leftTime }, { "packageNo", _family.packageNo } };
    }
    void page(Json orders, const std::string& totalPage = "1", Json states = Json::array(),
        const std::string& serverTime = serverNow(), int delay = 0)
    {
        Json data { { "orderList", orders }, { "totalPage", totalPage }, { "orderStatList", states } };
        Json outer = Json::object();
        (_family.isServerTimeSealed ? data : outer)["serverTime"] = serverTime;
        answer(_family.reqType, data, outer, delay);
    }
    Ref<Screen> open(bool waitPay = false)
    {
        auto screen = std::dynamic_pointer_cast<Screen>(ClassRegistry::shared().create(_family.screenClass));
        screen->performSelector(_family.delegateSelector, { Value(std::static_pointer_cast<NSObject>(container)) });
        screen->performSelector("setFltControllerH:", { Value(500.0) });
        if (waitPay)
            screen->performSelector("setIsWaitPay:", { Value(true) });
        return show(screen);
    }
    static Ref<Card> card(Screen& screen, long section)
    {
        return std::dynamic_pointer_cast<Card>(
            screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(0, section)));
    }
    // A finger's pull: 0 down, to load the first page again, else up, for the next.
    static void pull(Screen& screen, int type)
    {
        auto view = type == 0 ? screen.sbTableView->pullDownView : screen.sbTableView->pullUpView;
        screen.didBeginLoadData(*view);
    }

    Ref<TradeListContainer> container { std::make_shared<TradeListContainer>() };

private:
    TradeListFamily _family;
};
