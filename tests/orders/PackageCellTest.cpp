/*
 * Tests how an order's packages are drawn in the order lists. A cell takes either a list order or
 * a bin order, makes one block for each package and stacks the blocks in a container that sits
 * below the split notice or, without a notice, below the header. The block is then tested alone
 * for its pictures, its taps and the slide that uncovers the delete control. Labels and containers
 * are weak references kept alive by the view tree, so they can be locked only while their cell or
 * block lives, and animations move on only when the test advances Clock.
 */
#include "src/orders/list/TLBaoGuoView.h"
#include "src/orders/list/TLDSHViewCell.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

Ref<TLDSHViewCell> packageCell()
{
    auto cell = std::make_shared<TLDSHViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "quanbu2");
    return cell;
}

// Numbering starts at 0, so a list of one holds just 商品0.
Json packageGoods(int count)
{
    Json goods = Json::array();
    for (int index = 0; index < count; ++index)
        goods.push_back({ { "skuid", std::to_string(index) }, { "prodName", "商品" + std::to_string(index) },
            { "imageurl", "https://img.tulo.test/" + std::to_string(index) + ".jpg" } });
    return goods;
}

// The order goes through toSelf, as a JSON reply does, so the tests also depend on how field names
// map to the model.
Ref<TLOrderListBaseModel> listOrder(const Json& reply)
{
    auto order = std::make_shared<TLOrderListBaseModel>();
    order->toSelf(reply);
    return order;
}

// Locks without a check, so the view that owns the label must still be alive.
std::string text(const WeakRef<UILabel>& label) { return label.lock()->text(); }

// The notice label sits in a yellow box inside the white notice box.
bool isNoticeShown(const TLDSHViewCell& cell) { return !cell.tipLabel.lock()->superview()->superview()->isHidden(); }

TEST(TLDSHViewCell, OneBlockPerPackageBelowTheNoticeOrTheHeader)
{
    auto cell = packageCell();
    Json ships = Json::array();
    for (auto* id : { "S1", "S2", "S3" })
        ships.push_back({ { "shipId", id }, { "shipStatus", "已出库" }, { "shipamout", "10.00" },
            { "shipProducts", packageGoods(1) } });
    cell->setModel(listOrder({ { "orderId", "O1" }, { "ordertype", "5" }, { "isShowSplitOrderMsg", "Y" },
        { "shipcount", "3" }, { "submitTime", "2026-12-01 10:00:00" }, { "ships", ships } }));
    cell->layoutIfNeeded();
    ASSERT_EQ(cell->marrBaoGuo.size(), 3u);
    // This strong reference is used again after the second setModel, so the later checks pass only
    // if the cell refills the same container.
    auto container = cell->allBaoGuo.lock();
    EXPECT_EQ(container->frame(), CGRectMake(0, 139.5, 320, 750));
    for (size_t index = 0; index < 3; ++index) {
        auto& block = cell->marrBaoGuo[index];
        // Tops are 245 apart from 20 on: 20, 265 and 510.
        EXPECT_DOUBLE_EQ(block->frame().origin.y, 20 + 245.0 * static_cast<double>(index));
        // Packages are named from 1 while the index runs from 0.
        EXPECT_EQ(text(block->baoGuo), "包裹" + std::to_string(index + 1));
        EXPECT_EQ(text(block->dhID), "S" + std::to_string(index + 1));
        EXPECT_EQ(text(block->money), "￥10.00");
        EXPECT_EQ(text(block->orderTimeLabel), "下单时间：2026-12-01 10:00:00");
    }
    EXPECT_EQ(text(cell->tipLabel),
        "尊敬的客户，由于您购买的商品不在同一库房，您的订单将分为3个包裹分开配送，给您带来的不便敬请谅解。");
    EXPECT_TRUE(isNoticeShown(*cell));
    EXPECT_EQ(cell->orderType.lock()->currentTitle(), "预售");
    // The tag is 16 points wide for each character: 32 for 预售 here and 16 for 普 below.
    EXPECT_DOUBLE_EQ(cell->orderType.lock()->frame().size.width, 32);

    // The notice follows the flag alone; a reused cell drops its old blocks.
    cell->setModel(listOrder({ { "ordertype", "7" }, { "isShowSplitOrderMsg", "N" },
        { "ships", Json::array({ { { "shipId", "A" } }, { { "shipId", "B" } } }) } }));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->marrBaoGuo.size(), 2u);
    // Counts the views as well as the array, since an old block dropped only from marrBaoGuo would
    // still be on the screen.
    EXPECT_EQ(container->subviews().size(), 2u);
    // With the notice gone the container moves up from 139.5 to 57.
    EXPECT_DOUBLE_EQ(container->frame().origin.y, 57);
    // Two packages alone do not bring up the notice here; for a bin order they do.
    EXPECT_FALSE(isNoticeShown(*cell));
    EXPECT_EQ(cell->orderType.lock()->currentTitle(), "普");
    EXPECT_DOUBLE_EQ(cell->orderType.lock()->frame().size.width, 16);
}

TEST(TLDSHViewCell, BinOrdersShowTheNoticeByGroupCountAndNeverSlide)
{
    auto cell = packageCell();
    // A bin order is another model with its own keys, such as shipGroups and shippingGroupId in
    // place of ships and shipId.
    auto order = std::make_shared<TLHSZOrderListModel>();
    order->toSelf({ { "orderId", "B1" }, { "orderState", "已删除" }, { "submitedTime", "T" },
        { "shipGroups",
            Json::array({ { { "shippingGroupId", "G1" }, { "shipPrice", "1.00" } },
                { { "shippingGroupId", "G2" }, { "shipPrice", "2.00" } } }) } });
    cell->setModelTrash(order);
    ASSERT_EQ(cell->marrBaoGuo.size(), 2u);
    // Read without a layout pass, so setModelTrash itself has to place the container.
    EXPECT_DOUBLE_EQ(cell->allBaoGuo.lock()->frame().origin.y, 139.5);
    // This wording differs from the list notice in one character: the comma before 给您带来 is the
    // half-width one.
    EXPECT_EQ(text(cell->tipLabel),
        "尊敬的客户，由于您购买的商品不在同一库房，您的订单将分为2个包裹分开配送,给您带来的不便敬请谅解。");
    auto& second = cell->marrBaoGuo[1];
    EXPECT_EQ(text(second->dhID), "G2");
    // The groups carry no state, so each block shows the order's own.
    EXPECT_EQ(text(second->orderStatus), "已删除");
    EXPECT_EQ(text(second->money), "￥2.00");
    EXPECT_FALSE(second->recognizer->isEnabled());
    std::vector<std::string> titles;
    // The menu may keep buttons that are hidden for this order, so only the visible ones are
    // collected, in their stored order.
    for (auto& button : second->bottomView->marrBaoGuoBtns)
        if (auto shown = button.lock(); shown && !shown->isHidden())
            titles.push_back(shown->currentTitle());
    EXPECT_EQ(titles, (std::vector<std::string> { "永久删除", "还原" }));

    // The same order object is cut to one group and set again. The notice goes, and the container
    // starts at 55, not at the 57 of a list order.
    order->shipGroups.pop_back();
    cell->setModelTrash(order);
    EXPECT_DOUBLE_EQ(cell->allBaoGuo.lock()->frame().origin.y, 55);
    EXPECT_FALSE(isNoticeShown(*cell));
}

TEST(TLBaoGuoView, GoodsPicturesNameTapsAndTheDeleteSlide)
{
    // In a window, so that taps go through hit testing.
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto block = std::make_shared<TLBaoGuoView>();
    block->initWithFrame(CGRectMake(0, 20, 320, 225));
    window->addSubview(block);
    int details = 0;
    int deletions = 0;

    // Six lines: six pictures in a strip that cannot scroll, four of them inside its width.
    block->setBaoGuoNum(1);
    block->setModelShip(listOrder({ { "ships", Json::array({ { { "shipProducts", packageGoods(6) } } }) } })->ships[0]);
    auto strip = block->goodsScrollView.lock();
    EXPECT_FALSE(strip->scrollEnabled);
    ASSERT_EQ(strip->subviews().size(), 6u);
    int inside = 0;
    // A picture counts as inside when its right edge does not pass the strip's width, so the fifth
    // and sixth are left out.
    for (auto& picture : strip->subviews())
        inside += CGRectGetMaxX(picture->frame()) <= strip->frame().size.width ? 1 : 0;
    EXPECT_EQ(inside, 4);
    EXPECT_TRUE(block->goodsName.lock()->isHidden());
    block->goodsDetialBlock = [&] { ++details; };
    // The third picture is among the four inside the strip, so the tap can reach it.
    ASSERT_TRUE(UIDriver::tap(strip->subviews()[2]).ok());
    EXPECT_EQ(details, 1);

    // One line: its picture and name, both tappable; a missing goods list shows nothing.
    block->setModelShip(listOrder({ { "ships", Json::array({ { { "shipProducts", packageGoods(1) } } }) } })->ships[0]);
    EXPECT_EQ(text(block->goodsName), "商品0");
    EXPECT_TRUE(strip->isHidden());
    ASSERT_TRUE(UIDriver::tap(block->goodsImage).ok());
    // The name is covered by a clear button of its frame, which takes the tap.
    Ref<UIView> nameButton;
    for (auto& button : UIDriver::findAllByClass(block->goodsView.lock(), "UIButton"))
        if (button->frame() == block->goodsName.lock()->frame())
            nameButton = button;
    // Stays null when no button has exactly the name's frame, and the test stops before tapping.
    ASSERT_TRUE(nameButton);
    ASSERT_TRUE(UIDriver::tap(nameButton).ok());
    // One tap in the strip, one on the single picture and one on the name make three.
    EXPECT_EQ(details, 3);
    // Comes right after a one-line package, so it also shows that the old picture and name do not
    // linger.
    block->setModelShip(listOrder({ { "ships", Json::array({ { { "shipId", "X" } } }) } })->ships[0]);
    EXPECT_TRUE(block->goodsName.lock()->isHidden());
    EXPECT_TRUE(block->goodsImage->isHidden());
    EXPECT_TRUE(strip->subviews().empty());

    // The slide follows "isCanBedelete": 70 points left in 0.15 s, the delete control's tap, a right swipe back.
    EXPECT_FALSE(block->recognizer->isEnabled());
    block->setModelShip(listOrder({ { "ships", Json::array({ { { "isCanBedelete", "Y" } } }) } })->ships[0]);
    ASSERT_TRUE(block->recognizer->isEnabled());
    // The handler is called directly with the block's own recognizer, which stands for the swipe
    // to the left, as the shift of -70 shows.
    block->handleSwipeFrom(*block->recognizer);
    // Takes the clock to the end of the animation, so that the final transform can be compared.
    Clock::advance(TLBaoGuoView::swipeSeconds);
    EXPECT_EQ(block->goodsView.lock()->transform(), CGAffineTransformMakeTranslation(-70, 0));
    block->goodsDeleteBlock = [&] { ++deletions; };
    block->deleteBtn.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(deletions, 1);
    // A recognizer unknown to the block does as well, so the handler goes by the direction it is
    // given and not by which object calls.
    UISwipeGestureRecognizer right;
    right.direction = UISwipeGestureRecognizerDirectionRight;
    block->handleSwipeFrom(right);
    Clock::advance(TLBaoGuoView::swipeSeconds);
    EXPECT_EQ(block->goodsView.lock()->transform(), CGAffineTransformIdentity);
    // Takes the window off the screen so that it does not stay visible for later tests.
    window->setHidden(true);
}

}
