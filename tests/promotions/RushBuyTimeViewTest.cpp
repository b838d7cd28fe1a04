// The rush-buy countdown view, the activity lists' load-more row and the small countdown views of the family.

#include "src/promotions/activity/TLMoreLikeGoodsImg.h"
#include "src/promotions/activity/TLNewRushBuyTimeView.h"
#include "src/promotions/activity/TLQGListModel.h"
#include "src/promotions/activity/TLQGLoadMoreCell.h"
#include "src/promotions/activity/TLQGTimerView.h"
#include "src/promotions/activity/TLTimeCountDown.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// One letter per UTF-16 unit of the label: the colour given to that range, "." where none was given.
std::string colourPattern(const TLBLabel& label)
{
    auto text = label.attributedText();
    std::string pattern;
    size_t length = Text::utf16Length(label.text());
    for (size_t index = 0; index < length; ++index) {
        auto colour
            = text ? text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>() : nullptr;
        double red = 0, green = 0, blue = 0, alpha = 0;
        if (!colour || !colour->getRed(&red, &green, &blue, &alpha)) {
            pattern += '.';
            continue;
        }
        int r = static_cast<int>(red * 255 + 0.5), g = static_cast<int>(green * 255 + 0.5),
            b = static_cast<int>(blue * 255 + 0.5);
        if (r == 239 && g == 48 && b == 48)
            pattern += 'R';
        else if (r == 51 && g == 168 && b == 32)
            pattern += 'G';
        else if (r == 103 && g == 159 && b == 70)
            pattern += 'g';
        else if (r == 255 && g == 255 && b == 255)
            pattern += 'W';
        else if (r == 51 && g == 51 && b == 51)
            pattern += 'k';
        else
            pattern += '?';
    }
    return pattern;
}

class StateRecorder : public NSObject, public NewRushBuyStateChangedDelegate {
public:
    void didRushBuyStateChanged() override { ++calls; }
    int calls { 0 };
};

class RushBuyTimeViewTest : public testing::Test {
protected:
    Ref<TLNewRushBuyTimeView> make(const Json& entry, int flag, int pastTime = 0)
    {
        auto view = std::make_shared<TLNewRushBuyTimeView>();
        view->initWithFrame(CGRectZero);
        view->delegate = recorder;
        view->dataDict = std::make_shared<Json>(entry);
        view->pastTime = pastTime;
        view->flag = flag;
        view->start();
        return view;
    }

    Ref<StateRecorder> recorder = std::make_shared<StateRecorder>();
};

}

TEST_F(RushBuyTimeViewTest, TextsAndColoursOfTheUnitAndDigitStyles)
{
    struct Case {
        int flag;
        int state;
        long long seconds;
        std::string text;
        std::string colours;
    };
    const Case cases[] = {
        // Whole days are told, however many: a countdown days away never reads as one ending today.
        { 3, 1, 432000, "距离结束: 5 天 00 时 00 分 00 秒 ", "......R...RR...RR...RR..." },
        { 3, 1, 410596, "距离结束: 4 天 18 时 03 分 16 秒 ", "......R...RR...RR...RR..." },
        { 3, 1, 86399, "距离结束: 23 时 59 分 59 秒 ", "......RR...RR...RR..." },
        { 3, 1, 1000 * 86400LL, "距离结束: 1000 天 00 时 00 分 00 秒 ", "......RRRR...RR...RR...RR..." },
        { 3, 0, 11107, "距离开抢: 03 时 05 分 07 秒 ", "......GG...GG...GG..." },
        { 2, 1, 432000, "距离结束 5天 0  0 : 0  0 : 0  0", "RRRRRRR.WWWWWkkWWWWWkkWWWW" },
        { 2, 1, 431999, "距离结束 4天 2  3 : 5  9 : 5  9", "RRRRRRR.WWWWWkkWWWWWkkWWWW" },
        { 2, 1, 86399, "距离结束  2  3 : 5  9 : 5  9", "RRRRR.WWWWWkkWWWWWkkWWWW" },
        { 2, 0, 11107, "距离开抢  0  3 : 0  5 : 0  7", "ggggg.WWWWWkkWWWWWkkWWWW" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        auto view = make({ { "rushBuyState", row.state }, { "delayTime", row.seconds } }, row.flag);
        EXPECT_EQ(view->label->text(), row.text);
        EXPECT_EQ(colourPattern(*view->label), row.colours);
        EXPECT_EQ(view->text(), "") << "the view's own text stays empty";
    }
}

TEST_F(RushBuyTimeViewTest, AStartThatRunsOutMovesToSaleThenToTheEndTellingTheOwnerEachTime)
{
    auto view = make({ { "rushBuyState", 0 }, { "delayTime", 2 }, { "delayEndTime", 4 } }, 3);
    auto entry = view->dataDict;
    std::vector<std::string> seen;
    for (int second = 0; second < 10; ++second) {
        Clock::advance(1);
        seen.push_back(std::to_string(recorder->calls) + " " + view->label->text());
    }
    EXPECT_EQ(seen,
        (std::vector<std::string> { "0 距离开抢: 00 时 00 分 02 秒 ", "0 距离开抢: 00 时 00 分 01 秒 ",
            "1 距离结束: 00 时 00 分 04 秒 ", "1 距离结束: 00 时 00 分 03 秒 ", "1 距离结束: 00 时 00 分 02 秒 ",
            "1 距离结束: 00 时 00 分 01 秒 ", "2 距离结束: 00 时 00 分 04 秒 ", "2 距离结束: 00 时 00 分 00 秒 ",
            "2 距离结束: 00 时 00 分 00 秒 ", "2 距离结束: 00 时 00 分 00 秒 " }))
        << [&] {
               std::string all;
               for (auto& line : seen)
                   all += line + "|";
               return all;
           }();
    EXPECT_EQ((*entry)["rushBuyState"], "3") << "written back as text";
}

TEST_F(RushBuyTimeViewTest, SoldOutRestartsEndedStartsNoTimerAndTheSeedCounts)
{
    auto soldOut = make({ { "rushBuyState", 2 }, { "delayTime", 1 }, { "delayEndTime", 60 } }, 3);
    Clock::advance(2);
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_EQ((*soldOut->dataDict)["rushBuyState"], "2");
    EXPECT_EQ(soldOut->label->text(), "距离结束: 00 时 01 分 00 秒 ");

    auto ended = make({ { "rushBuyState", 3 }, { "delayTime", 100 } }, 3);
    EXPECT_EQ(ended->timer, nullptr);
    EXPECT_EQ(ended->pastTimer, nullptr);
    EXPECT_EQ(ended->label->text(), "距离结束: 00 时 00 分 00 秒 ");

    auto seeded = make({ { "rushBuyState", 1 }, { "delayTime", 100 } }, 3, 30);
    EXPECT_EQ(seeded->label->text(), "距离结束: 00 时 01 分 10 秒 ");

    recorder->calls = 0;
    auto late = make({ { "rushBuyState", 0 }, { "delayTime", -5 }, { "delayEndTime", "x" } }, 3);
    EXPECT_EQ(recorder->calls, 1) << "a negative delay is due at once";
    EXPECT_EQ((*late->dataDict)["rushBuyState"], "1");

    auto none = std::make_shared<TLNewRushBuyTimeView>();
    none->initWithFrame(CGRectZero);
    none->flag = 3;
    none->start();
    EXPECT_EQ(none->label->text(), "");
    EXPECT_EQ(none->timer, nullptr);
}

TEST_F(RushBuyTimeViewTest, TheEndTextsOfStyleOne)
{
    auto ended = make({ { "rushBuyState", 3 } }, 1);
    EXPECT_EQ(ended->label->text(), "真遗憾，已结束！");
    auto soldOut = make({ { "rushBuyState", 2 }, { "delayTime", 50 } }, 1);
    EXPECT_EQ(soldOut->label->text(), "它太火了，已被抢光");
    Clock::advance(1);
    EXPECT_EQ(soldOut->timer, nullptr) << "sold out stops both timers";
    EXPECT_EQ(soldOut->pastTimer, nullptr);
    auto running = make({ { "rushBuyState", 1 }, { "delayTime", 65 } }, 1);
    EXPECT_EQ(running->label->text(), "距离结束  0  0 : 0  1 : 0  5");
    EXPECT_EQ(colourPattern(*running->label).substr(0, 5), "kkkkk");
}

TEST_F(RushBuyTimeViewTest, ALeftViewStopsTicking)
{
    WeakRef<TLNewRushBuyTimeView> weak;
    {
        auto view = make({ { "rushBuyState", 0 }, { "delayTime", 3 } }, 3);
        weak = view;
    }
    EXPECT_TRUE(weak.expired()) << "the timers do not hold the view";
    Clock::advance(5);
    EXPECT_EQ(recorder->calls, 0);
}

namespace {

class MoreLoader : public NSObject, public TLQGLoadMoreCellDelegate {
public:
    void loadMore() override { ++calls; }
    int calls { 0 };
};

}

TEST(TLQGLoadMoreCell, StatesAndTheRetryTap)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    auto cell = std::make_shared<TLQGLoadMoreCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
    cell->setFrame(CGRectMake(0, 0, 320, 44));
    window->addSubview(cell);
    auto loader = std::make_shared<MoreLoader>();
    cell->delegate = loader;
    auto spinning = [&] { return !cell->mbHudLoadingV_->isHidden(); };
    struct Step {
        unsigned long long state;
        std::string text;
        bool spinner;
    };
    const Step steps[] = { { 1, "加载中...", true }, { 3, "加载中...", false }, { 2, "加载更多...", false },
        { 1, "加载中...", true }, { 4, "加载中...", true }, { 0, "加载中...", false } };
    for (auto& step : steps) {
        SCOPED_TRACE(step.state);
        cell->setCellState(step.state);
        EXPECT_EQ(cell->textLabel()->text(), step.text);
        EXPECT_EQ(spinning(), step.spinner);
    }
    for (unsigned long long state : { 1ULL, 3ULL }) {
        cell->setCellState(state);
        UIDriver::tap(cell);
    }
    EXPECT_EQ(loader->calls, 0) << "taps while loading or complete do nothing";
    cell->setCellState(2);
    UIDriver::tap(cell);
    EXPECT_EQ(loader->calls, 1);
    EXPECT_EQ(cell->cellState(), 1u);
    EXPECT_EQ(cell->textLabel()->text(), "加载中...");
    EXPECT_TRUE(spinning());
    window->setHidden(true);
}

// The footer's words stay readable on the ground under the list: white on the activity pages' dark and coloured
// grounds, the store's grey on a pale opaque one; a clear list shows the screen's ground behind it.
TEST(TLQGLoadMoreCell, ItsWordsReadOnTheListsGround)
{
    struct Ground {
        const char* name;
        Ref<UIColor> colour;
        bool isGrey;
    };
    const Ground grounds[] = { { "pale grey", UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1), true },
        { "white", UIColor::whiteColor(), true }, { "red", UIColor::colorWithRed(0.9, 0.2, 0.2, 1), false },
        { "dark", UIColor::colorWithRed(0.2, 0.2, 0.2, 1), false },
        { "clear on the red screen", UIColor::clearColor(), false },
        { "translucent white on the red screen", UIColor::colorWithWhite(1, 0.5), false } };
    for (auto& ground : grounds) {
        SCOPED_TRACE(ground.name);
        auto screen = std::make_shared<UIView>();
        screen->initWithFrame(CGRectMake(0, 0, 320, 568));
        screen->setBackgroundColor(UIColor::colorWithRed(0.9, 0.2, 0.2, 1));
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 200));
        table->setBackgroundColor(ground.colour);
        screen->addSubview(table);
        auto cell = std::make_shared<TLQGLoadMoreCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
        cell->setFrame(CGRectMake(0, 0, 320, 44));
        table->addSubview(cell);
        cell->setCellState(3);
        cell->textLabel()->setText("没有更多商品了");
        cell->layoutIfNeeded();
        auto ink = cell->textLabel()->textColor();
        EXPECT_NEAR(ink->red(), ground.isGrey ? 0.6 : 1, 0.01);
        EXPECT_NEAR(ink->blue(), ground.isGrey ? 0.6 : 1, 0.01);
    }
    // A clear list on a pale screen takes the grey, unless the screen's picture lies behind it.
    for (bool hasPicture : { false, true }) {
        SCOPED_TRACE(hasPicture ? "a picture behind" : "no picture");
        auto screen = std::make_shared<UIView>();
        screen->initWithFrame(CGRectMake(0, 0, 320, 568));
        screen->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
        if (hasPicture) {
            auto picture = std::make_shared<UIImageView>();
            picture->initWithFrame(screen->bounds());
            picture->setImage(UIImage::imageNamed("default_100"));
            screen->addSubview(picture);
        }
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 200));
        table->setBackgroundColor(UIColor::clearColor());
        screen->addSubview(table);
        auto cell = std::make_shared<TLQGLoadMoreCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
        table->addSubview(cell);
        cell->layoutIfNeeded();
        EXPECT_NEAR(cell->textLabel()->textColor()->red(), hasPicture ? 1 : 0.6, 0.01);
    }
    // A clear list on a white screen lies on the backdrop the screen lays under the whole list (the grids' red page
    // colour or their page picture), not on the screen's white; a backdrop under part of the list only does not count.
    struct Backdrop {
        const char* name;
        Ref<UIColor> colour;
        CGRect frame;
        bool isGrey;
    };
    auto red = UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1);
    const Backdrop backdrops[] = { { "red under the list", red, CGRectMake(0, 64, 320, 504), false },
        { "red under part of the list", red, CGRectMake(0, 64, 320, 100), true },
        { "pale under the list", UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1),
            CGRectMake(0, 0, 320, 568), true },
        { "a pattern picture under the list", UIColor::colorWithPatternImage(UIImage::imageNamed("default_100")),
            CGRectMake(0, 64, 320, 504), false },
        { "clear under the list", UIColor::clearColor(), CGRectMake(0, 64, 320, 504), true } };
    for (auto& backdrop : backdrops) {
        SCOPED_TRACE(backdrop.name);
        auto screen = std::make_shared<UIView>();
        screen->initWithFrame(CGRectMake(0, 0, 320, 568));
        screen->setBackgroundColor(UIColor::whiteColor());
        auto under = std::make_shared<UIView>();
        under->initWithFrame(backdrop.frame);
        under->setBackgroundColor(backdrop.colour);
        screen->addSubview(under);
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 64, 320, 504));
        table->setBackgroundColor(UIColor::clearColor());
        screen->addSubview(table);
        auto cell = std::make_shared<TLQGLoadMoreCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
        cell->setFrame(CGRectMake(0, 400, 320, 44));
        table->addSubview(cell);
        cell->layoutIfNeeded();
        EXPECT_NEAR(cell->textLabel()->textColor()->green(), backdrop.isGrey ? 0.6 : 1, 0.01);
    }
}

TEST(TLTimeCountDown, FormatsEachNumberWithAtLeastTwoDigits)
{
    auto strip = std::make_shared<TLTimeCountDown>();
    strip->initWithFrame(CGRectMake(0, 0, 138, 21));
    EXPECT_EQ(strip->labtian->text(), "") << "empty until set";
    strip->setstarttimewithtime(1, 2, 3, 4);
    EXPECT_EQ(UIDriver::visibleTexts(strip), (std::vector<std::string> { "01", "天", "02", ":", "03", ":", "04" }));
    strip->setstarttimewithtime(100, 0, 0, 0);
    EXPECT_EQ(strip->labtian->text(), "100");
}

namespace {

class TimerEndRecorder : public NSObject, public TLQGTimerViewDelegate {
public:
    void didRushBuyStateChanged(TLQGTimerView&) override { ++calls; }
    int calls { 0 };
};

}

TEST(TLQGTimerView, CapsTheHoursAtNinetyNineAndReportsTheEnd)
{
    auto recorder = std::make_shared<TimerEndRecorder>();
    auto view = std::make_shared<TLQGTimerView>();
    view->initWithFrame(CGRectMake(0, 0, 105, 14));
    view->delegate = recorder;
    auto model = std::make_shared<TLQGListModel>();
    model->delayEndTime = "400000";
    view->setModel(model);
    EXPECT_EQ(view->digitsText(), "990640");
    model->delayEndTime = "2";
    view->setModel(model);
    EXPECT_EQ(view->digitsText(), "000002");
    Clock::advance(1);
    EXPECT_EQ(view->digitsText(), "000001");
    EXPECT_EQ(recorder->calls, 0);
    Clock::advance(1);
    EXPECT_EQ(view->digitsText(), "000000");
    EXPECT_EQ(recorder->calls, 1);
    Clock::advance(3);
    EXPECT_EQ(recorder->calls, 1);
}

TEST(RushBuyTimingModels, EachMapsEveryKeyOfItsReply)
{
    struct Case {
        const char* className;
        Json sample;
    };
    const Case cases[] = {
        { "TLQGListModel",
            { { "rushBuyBeginTime", "2026-12-18 10:00:00" }, { "skuID", "S1" }, { "goodsNo", "G1" }, { "skuNo", "N1" },
                { "skuName", "好货" }, { "rushBuyItemId", "R1" }, { "skuThumbImgUrl", "a.png" },
                { "skuOriginalPrice", "99.00" }, { "skuRushBuyPrice", "49.90" }, { "limitNum", "20" },
                { "remainNum", "3" }, { "delayTime", "65" }, { "delayEndTime", "3600" }, { "rushBuyState", "0" },
                { "discountRate", "5.0" }, { "imageUrl", "b.png" }, { "noticeElemenlDescription", "提醒" },
                { "salePriceSecrecy", "N" }, { "salePriceMessage", "" },
                { "bbcShopInfo", { { "shopId", "8" }, { "shopName", "店" } } } } },
        { "TLQGRushBuyInfoModel",
            { { "backColor", "#ffffff" }, { "rondaId", "1" }, { "startTime", "10:00" }, { "endTime", "12:00" },
                { "imageUrl", "c.png" }, { "noticeRondaId", "2" }, { "noticeElemenlDescription", "下一场" },
                { "noticeRushday", "明天" }, { "startAndEndTime", "10:00-12:00" }, { "delayEndTime", "7200" },
                { "delayStartTime", "0" }, { "rondaMark", "Y" } } },
        { "TLYYModel",
            { { "delayEndTime", "60" }, { "isReserve", "Y" }, { "reserveState", "1" }, { "userReserveState", "0" },
                { "rushBuyDelayEndTime", "600" }, { "reserveDelayEndTime", "300" } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.className);
        EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey(row.className, row.sample));
    }
}
