/*
 * Checks the cells of the delivery options: the option row with its title, mark and calendar icon,
 * and the two day rows with their time slots. Each cell is created, given its style, then filled
 * from JSON, and its frames, texts and images are read back directly, without a table or a window.
 * Taps are simulated by sending the control event to a button, and what the cells tell their
 * delegates is collected as text in one shared log, so both the messages and their order can be
 * compared.
 */
#include "src/checkout/options/TLPeiSongFangShiCell.h"
#include "src/checkout/options/TLPeiSongFangShiTimeCell.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hears every message of the three cells' protocols, in one log.
class DeliveryCellListener : public TLPeiSongFangShiCellDelegate,
                             public TLPeiSongFangShiTimeCellDelegate,
                             public TLPeiSongFangShiXianShiDaTimeCellDelegate {
public:
    // Each message leaves its own word in the log, so a button wired to the wrong message shows up
    // as a wrong word and not just as a missing call.
    void xuanZeZiTiMenDianBtn() override { log.push_back("stores"); }
    void yuNengTimeBtn() override { log.push_back("timed"); }
    void xianShiDaBtn() override { log.push_back("g3pp"); }
    void changeTime(const Json& selected, long index) override
    {
        // The states are dumped as compact JSON, which lets one string comparison cover the whole
        // array and the index.
        log.push_back("changeTime " + selected.dump() + " " + std::to_string(index));
    }
    void changeXianShiDaTime(const Json& selected, long index) override
    {
        log.push_back("changeXianShiDaTime " + selected.dump() + " " + std::to_string(index));
    }
    std::vector<std::string> log;
};

Ref<TLPeiSongFangShiCell> optionCell(
    const Json& option, int kind, const std::string& pickingUp = "N", bool isLine = false)
{
    // The style must be set before the content, as a table would do it. The defaults describe the
    // usual case: pick-up does not apply and there is no separator.
    auto cell = std::make_shared<TLPeiSongFangShiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "option");
    cell->initCell(option, 44, isLine, kind, pickingUp);
    return cell;
}

// Kind 1 builds its title from the method name and freight, while kinds 2, 3 and 4 show the label.
// The mark comes from "selected", except that for kind 1 an applying pick-up overrides it.
TEST(TLPeiSongFangShiCell, KindsTitlesMarksAndCalendarButtons)
{
    const double width = DeviceProfile::shared().screenWidth;
    // Both stores are selected and the first has an empty name. The row must show no store, since
    // searching on to the second would show a name that was not the first choice.
    Json stores = Json::array(
        { { { "storeName", "" }, { "selected", "Y" } }, { { "storeName", "后一家" }, { "selected", "Y" } } });
    struct Case {
        const char* name;
        Json option;
        int kind;
        std::string pickingUp;
        std::string title;
        bool marked;
        CGRect calendar; // The calendar icon; zero when not placed.
    };
    // Freight may be text, a number or missing. "0", a missing value and text that is no number
    // all read as free, while "0.5" is a charge and must not be cut down to 0. With pick-up
    // applying, the pick-up row is marked despite "N" and the express row unmarked despite "Y".
    // The calendar icon needs a labelled SLOT or XSD option; on a screen 320 points wide it would
    // start at 320 - 42 = 278.
    std::vector<Case> cases {
        { "free", { { "shippingMethodName", "途洛快递" }, { "shippingFreight", "0" }, { "selected", "Y" } }, 1, "N",
            "途洛快递 (免运费)", true, CGRectZero },
        { "missing freight", { { "shippingMethodName", "途洛快递" }, { "selected", "N" } }, 1, "N", "途洛快递 (免运费)",
            false, CGRectZero },
        { "whole freight", { { "shippingMethodName", "商家配送" }, { "shippingFreight", 12 }, { "selected", "Y" } }, 1,
            "N", "商家配送 (运费 ¥12)", true, CGRectZero },
        { "half a yuan is a charge", { { "shippingMethodName", "同城" }, { "shippingFreight", "0.5" } }, 1, "N",
            "同城 (运费 ¥0.5)", false, CGRectZero },
        { "not a number", { { "shippingMethodName", "同城" }, { "shippingFreight", "待定" } }, 1, "N", "同城 (免运费)",
            false, CGRectZero },
        { "pick-up marked while pick-up applies",
            { { "shippingMethod", "Tulo Picking Up" }, { "shippingMethodName", "门店自提" }, { "selected", "N" },
                { "tuloStoreList", stores } },
            1, "Y", "门店自提 (免运费)", true, CGRectZero },
        { "another method unmarked while pick-up applies",
            { { "shippingMethod", "Tulo Express" }, { "shippingMethodName", "途洛快递" }, { "selected", "Y" } }, 1, "Y",
            "途洛快递 (免运费)", false, CGRectZero },
        { "timed SLOT", { { "code", "SLOT" }, { "label", "指定时间" }, { "selected", "N" } }, 2, "N", "指定时间", false,
            CGRectMake(width - 42, 12, 17, 16) },
        { "g3pp without a label", { { "code", "XSD" }, { "selected", "Y" } }, 3, "N", "", true, CGRectZero },
        { "g3pp XSD", { { "code", "XSD" }, { "label", "限时达" } }, 3, "N", "限时达", false,
            CGRectMake(width - 42, 12, 17, 16) },
        { "plain", { { "code", "Y" }, { "label", "是" }, { "selected", "Y" } }, 4, "N", "是", true, CGRectZero },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto cell = optionCell(entry.option, entry.kind, entry.pickingUp);
        EXPECT_EQ(cell->myLab->text(), entry.title);
        EXPECT_EQ(cell->selectBtn->isSelected(), entry.marked);
        EXPECT_EQ(cell->riliView->frame(), entry.calendar);
        // The mark only displays a state. With its interaction off, it does not take the touch
        // meant for the row.
        EXPECT_FALSE(cell->selectBtn->userInteractionEnabled);
        // The first selected store decides, and its empty name shows no store line.
        EXPECT_EQ(cell->storeName->text(), "");
    }

    // The first store is not selected, so the search has to pass over it and take the second one's
    // name.
    Json chosen { { "shippingMethod", "Tulo Picking Up" }, { "shippingMethodName", "门店自提" },
        { "tuloStoreList",
            Json::array({ { { "storeName", "朝阳店" }, { "selected", "N" } },
                { { "storeName", "西单店" }, { "selected", "Y" } } }) } };
    auto pickUp = optionCell(chosen, 1);
    EXPECT_EQ(pickUp->storeName->text(), "西单店");
    EXPECT_EQ(pickUp->storeName->frame().origin, CGPointMake(60, 34));
    EXPECT_EQ(pickUp->shippingMethod, "Tulo Picking Up");

    // A g3pp day with a chosen slot moves the limited-time button; the separator follows the flag alone.
    Json xsd { { "code", "XSD" }, { "label", "限时达" },
        { "fixDeliveryOptions",
            Json::array({ { { "slots", Json::array({ { { "selected", "N" } }, { { "selected", "Y" } } }) } } }) } };
    auto marked = optionCell(xsd, 3, "N", true);
    // The chosen slot sits inside the day's list, in second place, so the cell has to look through
    // the slots to find it. The button then takes a 40 by 40 square at the right edge and shows as
    // selected.
    EXPECT_EQ(marked->xianShiDaButton->frame(), CGRectMake(width - 40, 0, 40, 40));
    EXPECT_TRUE(marked->xianShiDaButton->isSelected());
    EXPECT_EQ(marked->lineView->frame(), CGRectMake(60, 0, width - 60, 1));
    // The same separator appears without a label or a slot, which shows that only the isLine
    // argument controls it.
    EXPECT_EQ(optionCell({ { "code", "XSD" } }, 3, "N", true)->lineView->frame(), CGRectMake(60, 0, width - 60, 1));

    auto listener = std::make_shared<DeliveryCellListener>();
    auto timed = optionCell({ { "code", "SLOT" }, { "label", "指定时间" } }, 2);
    // The delegate is set after the cell was filled and still hears the tap, so the button must
    // look it up at the time of the tap.
    timed->delegate = listener;
    timed->yuNengButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto g3pp = optionCell(xsd, 3);
    g3pp->delegate = listener;
    g3pp->xianShiDaButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(listener->log, (std::vector<std::string> { "timed", "g3pp" }));
}

// The type decides how many slot buttons a day row places, and the state array decides how each
// one looks and whether it can be tapped.
TEST(TLPeiSongFangShiTimeCell, DayRowsShowSlotStatesAndReportTaps)
{
    // The slots are empty objects and there are three of them for every type, so neither their
    // content nor their number can explain the layouts below.
    Json day { { "dateStr", "12月18日" },
        { "slots", Json::array({ Json::object(), Json::object(), Json::object() }) } };
    struct Case {
        long type;
        CGRect date;
        std::vector<double> xs;
    };
    // Type 3 places buttons 81 points apart from 104, type 2 places two 116 points apart from 148,
    // and type 1 a single one at 230. Type 4 is not a known layout, so neither the date nor a
    // button gets a frame.
    for (auto& entry : std::vector<Case> { { 3, CGRectMake(14, 22, 60, 14), { 104, 185, 266 } },
             { 2, CGRectMake(20, 22, 60, 14), { 148, 264 } }, { 1, CGRectMake(50, 22, 60, 14), { 230 } },
             { 4, CGRectZero, {} } }) {
        SCOPED_TRACE(entry.type);
        auto cell = std::make_shared<TLPeiSongFangShiTimeCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "day");
        cell->initTimeCell(day, entry.type, Json::array({ "0", "Y", "N" }), 5);
        EXPECT_EQ(cell->dateStr->frame(), entry.date);
        std::vector<double> placed;
        for (auto& button : { cell->one_Btn, cell->two_Btn, cell->three_Btn }) {
            // A button that was not placed keeps a zero width, which is how the placed ones are
            // told apart.
            if (button->frame().size.width > 0)
                placed.push_back(button->frame().origin.x);
        }
        EXPECT_EQ(placed, entry.xs);
        EXPECT_EQ(cell->line->frame(), CGRectMake(0, 49, DeviceProfile::shared().screenWidth, 1));
    }

    auto listener = std::make_shared<DeliveryCellListener>();
    auto cell = std::make_shared<TLPeiSongFangShiTimeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "day");
    cell->delegate = listener;
    // The three states side by side: "0" cannot be chosen, "Y" is the current choice, and a value
    // that is neither, here "other", counts as free to choose.
    cell->initTimeCell(day, 3, Json::array({ "0", "Y", "other" }), 2);
    std::vector<std::string> images;
    // A trailing "-" marks a button that ignores touches, so image and interaction are compared
    // together; only the "0" slot has it.
    for (auto& button : { cell->one_Btn, cell->two_Btn, cell->three_Btn })
        images.push_back(
            button->imageForState(UIControlState::Normal)->name() + (button->userInteractionEnabled ? "" : "-"));
    EXPECT_EQ(images, (std::vector<std::string> { "rlbkx-", "rlyx", "rlkx" }));
    // A tap moves the choice: the tapped slot becomes "Y", the earlier "Y" becomes "N" and "0"
    // stays, so ["0","Y","other"] is reported as ["0","N","Y"].
    cell->three_Btn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);

    // This cell shares the layout and the slot buttons but reports through its own delegate
    // property and its own message, so the log tells the two apart. Tapping its first slot turns
    // ["N","Y"] into ["Y","N"].
    auto twin = std::make_shared<TLPeiSongFangShiXianShiDaTimeCell>();
    twin->initWithStyle(UITableViewCellStyle::Default, "day");
    twin->xianShiDaDelegate = listener;
    twin->initXianShiDaTimeCell(day, 2, Json::array({ "N", "Y" }), 0);
    twin->one_Btn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(listener->log,
        (std::vector<std::string> { R"(changeTime ["0","N","Y"] 2)", R"(changeXianShiDaTime ["Y","N"] 0)" }));
}

}
