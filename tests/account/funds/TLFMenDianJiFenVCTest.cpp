#include "src/account/points/TLFMenDianJiFenVC.h"
#include "src/account/points/TLFJiFenMingXiVC.h"
#include "src/account/points/TLFMDJFCouponView.h"
#include "src/account/points/TLMMDJFCouponModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/funds/FundsTestSupport.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* couponListPath = "/mobile/profile/point/pointConvertCouponList.jsp";
constexpr const char* convertPath = "/mobile/profile/point/pointConvert.jsp";

class TLFMenDianJiFenVCTest : public FundsTest {
protected:
    void SetUp() override
    {
        FundsTest::SetUp();
        ScreenStandIns::registerScreen("TLFActivateTicketVC", { "typeController" });
        backEnd.route("POST", couponListPath,
            CentreTests::success({ { "storePoints", "300" },
                { "storeTicketList",
                    Json::array({ { { "ticketAmount", "100" }, { "desc", "满500元可用" }, { "isAllowedSelect", "Y" } },
                        { { "ticketAmount", "200" }, { "desc", "满1000元可用" }, { "isAllowedSelect", "Y" } },
                        { { "ticketAmount", "500" }, { "desc", "满2000元可用" }, { "isAllowedSelect", "Y" } },
                        { { "ticketAmount", "50" }, { "desc", "仅限家电" }, { "isAllowedSelect", "N" } } }) } }));
        backEnd.route("POST", convertPath, CentreTests::success());
    }

    Ref<TLFMenDianJiFenVC> openStorePoints(bool fromAccount = true)
    {
        points = std::make_shared<TLFMenDianJiFenVC>();
        points->isFrmeMyTulo = fromAccount;
        points->typeController = 4;
        open(points);
        return points;
    }

    // Taps the tile's button as a person would: nothing happens while its mask shows.
    void tapTile(size_t index)
    {
        clearToasts();
        auto tile = tiles().at(index);
        (void)UIDriver::tap(tile->button);
        settle();
    }

    std::vector<Ref<TLFMDJFCouponView>> tiles()
    {
        std::vector<Ref<TLFMDJFCouponView>> found(points->storeTicketList.size());
        for (auto& view : UIDriver::findAllByClass(window, "TLFMDJFCouponView")) {
            auto tile = std::static_pointer_cast<TLFMDJFCouponView>(view);
            found.at(tile->model->index()) = tile;
        }
        return found;
    }

    // Which tiles show the picked corner mark.
    std::vector<bool> ticks()
    {
        std::vector<bool> shown;
        for (auto& tile : tiles()) {
            auto image = tile->cornerMark->image();
            shown.push_back(image && image->name() == "icon_jiaobiao2");
        }
        return shown;
    }

    std::vector<bool> masks()
    {
        std::vector<bool> shown;
        for (auto& tile : tiles())
            shown.push_back(!tile->mask->isHidden());
        return shown;
    }

    Ref<TLFMenDianJiFenVC> points;
};

}

TEST_F(TLFMenDianJiFenVCTest, PicksAreLimitedByTheFreePoints)
{
    openStorePoints();
    EXPECT_EQ(points->menDianPointsLab->text(), "300");
    EXPECT_EQ(points->sbTableView->numberOfSections(), 2);
    EXPECT_EQ(masks(), (std::vector<bool> { false, false, false, true }));

    tapTile(1);
    EXPECT_EQ(points->menDianPoints, 100);
    EXPECT_EQ(masks(), (std::vector<bool> { false, false, true, true }));
    tapTile(2);
    EXPECT_EQ(points->menDianPoints, 100);
    tapTile(0);
    EXPECT_EQ(points->menDianPoints, 0);
    EXPECT_EQ(points->pickedAmounts(), "100,200");
    EXPECT_EQ(ticks(), (std::vector<bool> { true, true, false, false })) << "every tile sent shows its tick";
    EXPECT_EQ(points->menDianPointsLab->text(), "300");

    // Unpicking frees its points; a tile that came disabled stays masked.
    tapTile(1);
    EXPECT_EQ(points->menDianPoints, 200);
    EXPECT_EQ(masks(), (std::vector<bool> { false, false, true, true }));
    tapTile(3);
    EXPECT_EQ(points->pickedAmounts(), "100");
    EXPECT_EQ(ticks(), (std::vector<bool> { true, false, false, false }));
}

TEST_F(TLFMenDianJiFenVCTest, AnExchangeGoesOnceAndComesBackUnpicked)
{
    openStorePoints();
    tap("立即兑换");
    settle();
    EXPECT_EQ(sent(convertPath), 0u);

    tapTile(0);
    tapTile(1);
    // Two taps while the first exchange is on its way spend the points once.
    points->liJiDuihuanBtnClick(*std::make_shared<TLBButton>());
    points->liJiDuihuanBtnClick(*std::make_shared<TLBButton>());
    settle();
    EXPECT_EQ(sent(convertPath), 1u);
    EXPECT_EQ(lastBody(convertPath), (Json { { "amount", "100,200" }, { "pointType", "1" } }));
    EXPECT_TRUE(toasted("兑换成功"));
    EXPECT_EQ(sent(couponListPath), 2u);
    EXPECT_EQ(points->pickedAmounts(), "");
    EXPECT_EQ(points->menDianPoints, 300);
    EXPECT_EQ(masks(), (std::vector<bool> { false, false, false, true }));

    backEnd.route("POST", convertPath, refusal({ { "failReason", "门店积分不足" } }));
    tapTile(0);
    points->liJiDuihuanBtnClick(*std::make_shared<TLBButton>());
    settle();
    EXPECT_TRUE(toasted("门店积分不足"));
    EXPECT_EQ(points->pickedAmounts(), "100");
    EXPECT_EQ(points->menDianPoints, 200);
}

TEST_F(TLFMenDianJiFenVCTest, TheRightButtonFollowsTheOpener)
{
    openStorePoints(true);
    tap("积分明细");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFJiFenMingXiVC>(navigation->topViewController()));

    openStorePoints(false);
    tap("激活优惠券");
    settle();
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFActivateTicketVC init", "TLFActivateTicketVC.typeController=4" }));
}
