#include "tests/app/RunnerOverOwnScreen.h"

#include "app/AppRunner.h"

#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTargetAction.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/SwipeBackNavigation.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

// A screen with the shared picture-only back button, which leaves by its own action.
class ScreenWithBackButton final : public SBViewController {
public:
    void viewDidLoad() override
    {
        SBViewController::viewDidLoad();
        createBackBtnAddTarget({ self<ScreenWithBackButton>(), &ScreenWithBackButton::btnClickBack });
    }
    void btnClickBack(UIControl&)
    {
        ++backs;
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(false);
    }
    int backs { 0 };
};

// The runner over a screen of the test's own, with the pictures, layers and fields its tests lay on it.
class AppRunnerFingerTest : public RunnerOverOwnScreen {
protected:
    // A view over the whole screen, filled with the colour, that any tap takes away (a guide, a picture viewer).
    Ref<UIView> layerClosedByATap(const Ref<UIColor>& fill)
    {
        auto layer = std::make_shared<UIView>();
        layer->initWithFrame(CGRectMake(0, 0, 320, 568));
        layer->setBackgroundColor(fill);
        layer->userInteractionEnabled = true;
        auto close = std::make_shared<UITapGestureRecognizer>();
        close->addTarget(WeakRef<NSObject> {}, [weakLayer = WeakRef<UIView>(layer)](UIGestureRecognizer&) {
            if (auto strongLayer = weakLayer.lock())
                strongLayer->removeFromSuperview();
        });
        layer->addGestureRecognizer(close);
        content->addSubview(layer);
        return layer;
    }
    // A label, or a field known by its placeholder, laid on the host.
    static Ref<UILabel> addLabel(CGRect frame, const std::string& text, const Ref<UIView>& host)
    {
        auto made = std::make_shared<UILabel>();
        made->initWithFrame(frame);
        made->setText(text);
        host->addSubview(made);
        return made;
    }
    static Ref<UITextField> addField(CGRect frame, const std::string& placeholder, const Ref<UIView>& host)
    {
        auto made = std::make_shared<UITextField>();
        made->initWithFrame(frame);
        made->setPlaceholder(placeholder);
        host->addSubview(made);
        return made;
    }
    static Ref<UIImage> downloaded(const std::string& address)
    {
        auto image = UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(40, 40));
        image->setSourceURL(address);
        return image;
    }
};

TEST_F(AppRunnerFingerTest, PicturesThatTakeATapAreListedByNameAndTapped)
{
    // Two banners of one address, a bundle icon, a picture beside a text (tapped by the text) and a picture that
    // takes no tap.
    button(CGRectMake(0, 70, 160, 80), "first banner")
        ->setBackgroundImage(downloaded("https://img.tulo.example/ad/banner.jpg?w=640"), UIControlState::Normal);
    button(CGRectMake(160, 70, 160, 80), "second banner")
        ->setBackgroundImage(downloaded("https://img.tulo.example/ad/banner.jpg"), UIControlState::Normal);
    button(CGRectMake(0, 160, 40, 40), "icon")->setImage(UIImage::imageNamed("guanbi"), UIControlState::Normal);
    auto titled = button(CGRectMake(0, 210, 200, 40), "titled");
    titled->setImage(downloaded("https://img.tulo.example/goods/1.jpg"), UIControlState::Normal);
    titled->setTitle("松风手机", UIControlState::Normal);
    auto plain = std::make_shared<UIImageView>();
    plain->initWithImage(downloaded("https://img.tulo.example/deco.png"));
    plain->setFrame(CGRectMake(0, 260, 40, 40));
    content->addSubview(plain);

    auto listed = run("texts");
    EXPECT_TRUE(shows(listed, "[picture banner.jpg]\n[picture banner.jpg 2]\n[picture guanbi]\n---")) << listed;
    EXPECT_FALSE(shows(listed, "[picture 1.jpg]")) << listed;
    EXPECT_FALSE(shows(listed, "[picture deco.png]")) << listed;

    for (auto* line : { "tap banner.jpg 2", "tap banner.jpg", "tap guanbi" })
        EXPECT_EQ(run(line).find("error:"), std::string::npos) << line;
    EXPECT_EQ(tapped, (std::vector<std::string> { "second banner", "first banner", "icon" }));
}

TEST_F(AppRunnerFingerTest, EachOfARowOfLikePicturesIsAPlaceToTap)
{
    // Five stars read from the bundle's file, in a view that grades where the finger lands, and a filled star laid
    // over the first outline; a row of unlike icons in one button-like view stays one place.
    auto row = std::make_shared<UIView>();
    row->initWithFrame(CGRectMake(10, 80, 200, 30));
    row->userInteractionEnabled = true;
    std::vector<double> landed;
    auto grade = std::make_shared<UITapGestureRecognizer>();
    // The row holds its recognizer, so the target reaches the row weakly: a strong hold would keep both for good.
    grade->addTarget(WeakRef<NSObject> {}, [&landed, weakRow = WeakRef<UIView>(row)](UIGestureRecognizer& sender) {
        if (auto strongRow = weakRow.lock())
            landed.push_back(sender.locationInView(strongRow).x);
    });
    row->addGestureRecognizer(grade);
    auto star = [&](double x, const std::string& name) {
        auto view = std::make_shared<UIImageView>();
        view->initWithImage(UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource(name, "png")));
        view->setFrame(CGRectMake(x, 5, 20, 20));
        row->addSubview(view);
    };
    for (int index = 0; index < 5; ++index)
        star(index * 40, "xingxing");
    star(0, "guanbi");
    content->addSubview(row);

    auto listed = run("texts");
    EXPECT_TRUE(shows(listed,
        "[picture xingxing]\n[picture xingxing 2]\n[picture xingxing 3]\n"
        "[picture xingxing 4]\n[picture xingxing 5]\n---"))
        << listed;
    EXPECT_FALSE(shows(listed, "[picture guanbi]")) << listed;
    EXPECT_EQ(run("tap xingxing 3").find("error:"), std::string::npos);
    EXPECT_EQ(landed, (std::vector<double> { 90 }));
}

TEST_F(AppRunnerFingerTest, ATextUnderAControlAndAFieldByItsPlaceholderOrLabelTakeTheTap)
{
    // A search field's placeholder under the button that opens the search, as the home bar has it.
    auto search = std::make_shared<UITextField>();
    search->initWithFrame(CGRectMake(10, 70, 300, 30));
    search->setPlaceholder("保温杯");
    content->addSubview(search);
    button(CGRectMake(10, 70, 300, 30), "search");
    // A label over a row that a transparent button covers.
    auto amount = std::make_shared<UILabel>();
    amount->initWithFrame(CGRectMake(10, 110, 100, 30));
    amount->setText("100积分");
    content->addSubview(amount);
    button(CGRectMake(0, 105, 320, 40), "amount");
    // A field headed by a label, and a password field known by its placeholder.
    auto phoneLabel = std::make_shared<UILabel>();
    phoneLabel->initWithFrame(CGRectMake(10, 160, 60, 30));
    phoneLabel->setText("手机号");
    content->addSubview(phoneLabel);
    auto phone = std::make_shared<UITextField>();
    phone->initWithFrame(CGRectMake(80, 160, 230, 30));
    content->addSubview(phone);
    auto password = std::make_shared<UITextField>();
    password->initWithFrame(CGRectMake(10, 200, 300, 30));
    password->setPlaceholder("密码");
    password->secureTextEntry = true;
    content->addSubview(password);

    EXPECT_EQ(run("tap 保温杯").find("error:"), std::string::npos);
    EXPECT_EQ(run("tap 100积分").find("error:"), std::string::npos);
    EXPECT_EQ(tapped, (std::vector<std::string> { "search", "amount" }));

    run("tap 手机号");
    EXPECT_TRUE(phone->isFirstResponder());
    run("type 13800001234");
    run("tap 密码");
    run("type Tulo");
    // Typed into, the field shows bullets; a person still knows it as the password field.
    run("tap 手机号");
    run("tap 密码");
    run("type 2026");
    EXPECT_EQ(phone->text(), "13800001234");
    EXPECT_EQ(password->text(), "Tulo2026");
    EXPECT_FALSE(runner->hasFailed()) << out.str();
    // The delete key: pressed a number of times, then held until the field is empty.
    run("tap 手机号");
    run("delete 4");
    EXPECT_EQ(phone->text(), "1380000");
    run("delete");
    EXPECT_EQ(phone->text(), "");
    run("type 13900001111");
    EXPECT_EQ(phone->text(), "13900001111");
    EXPECT_FALSE(runner->hasFailed()) << out.str();
    EXPECT_TRUE(shows(run("delete two"), "error: delete takes a number of key presses, or none to empty the field"));
    EXPECT_TRUE(shows(run("tap 没有的字段"), "error: no visible view shows \"没有的字段\""));
}

TEST_F(AppRunnerFingerTest, TheLabelOfAFormRowTapsItsFieldOrSwitchRatherThanTheRow)
{
    // Rows that select themselves on a tap, each headed by a label: one holds a switch, one an empty field.
    int rowTaps = 0;
    auto row = [&](double y, const std::string& title) {
        auto made = std::make_shared<UIView>();
        made->initWithFrame(CGRectMake(0, y, 320, 44));
        made->userInteractionEnabled = true;
        auto select = std::make_shared<UITapGestureRecognizer>();
        select->addTarget(WeakRef<NSObject> {}, [&rowTaps](UIGestureRecognizer&) { ++rowTaps; });
        made->addGestureRecognizer(select);
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(10, 7, 100, 30));
        label->setText(title);
        made->addSubview(label);
        content->addSubview(made);
        return made;
    };
    auto balance = std::make_shared<UISwitch>();
    balance->initWithFrame(CGRectMake(250, 7, UISwitch::width, UISwitch::height));
    row(80, "使用账户余额")->addSubview(balance);
    auto number = std::make_shared<UITextField>();
    number->initWithFrame(CGRectMake(120, 7, 190, 30));
    row(130, "证件号码:")->addSubview(number);

    EXPECT_EQ(run("tap 使用账户余额").find("error:"), std::string::npos);
    EXPECT_TRUE(balance->isOn());
    run("tap 证件号码:");
    run("type 110101");
    EXPECT_EQ(number->text(), "110101");
    EXPECT_EQ(rowTaps, 0);
}

// A settings row as the app builds it: a label that shows nothing first, then the one a person reads, and the app's own
// switch of three pictures. The switch is listed by the label a person reads, on or off, and its pictures are not.
TEST_F(AppRunnerFingerTest, ASwitchIsListedByTheLabelAPersonReadsAndNotByItsPictures)
{
    auto row = std::make_shared<UIView>();
    row->initWithFrame(CGRectMake(0, 80, 320, 44));
    for (auto* text : { "", "接收新消息通知" }) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(15, 0, 220, 44));
        label->setText(text);
        row->addSubview(label);
    }
    auto notices = std::make_shared<TLCSwitch>();
    notices->initWithFrame(CGRectMake(256, 6, 49, 33));
    notices->setIsOn(true);
    row->addSubview(notices);
    content->addSubview(row);

    auto listed = run("texts");
    EXPECT_TRUE(shows(listed, "[switch 接收新消息通知: on]")) << listed;
    EXPECT_EQ(listed.find("[picture"), std::string::npos) << listed;
}

TEST_F(AppRunnerFingerTest, TheKeyboardsAccessoryBarIsListedAndTakesTaps)
{
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 80, 300, 30));
    field->setPlaceholder("金额");
    content->addSubview(field);
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, 320, 40));
    auto done = UIButton::buttonWithType(UIButtonType::Custom);
    done->setFrame(CGRectMake(250, 0, 70, 40));
    done->setTitle("完成", UIControlState::Normal);
    done->addTarget(
        WeakRef<NSObject> {}, [&](UIControl&) { field->resignFirstResponder(); }, UIControlEvents::TouchUpInside);
    bar->addSubview(done);
    field->inputAccessoryView = bar;

    EXPECT_FALSE(shows(run("texts"), "[keyboard] 完成"));
    auto focused = run("tap 金额");
    EXPECT_TRUE(shows(focused, "[keyboard] 完成")) << focused;
    auto closed = run("tap 完成");
    EXPECT_EQ(closed.find("error:"), std::string::npos) << closed;
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(shows(closed, "[keyboard] 完成")) << closed;
}

// The keyboard stands over the screen's lower part: a finger there presses a key, so every touch command refuses what
// lies under it, naming the keyboard; what lies beside it stays in reach, and all of it once the keyboard closes.
TEST_F(AppRunnerFingerTest, WhatLiesUnderTheShownKeyboardIsOutOfReachUntilItCloses)
{
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 80, 300, 30));
    field->setPlaceholder("金额");
    content->addSubview(field);
    button(CGRectMake(10, 200, 300, 40), "beside")->setTitle("取消", UIControlState::Normal);
    // The keyboard's top edge lies at 352 points on the 568-point screen.
    button(CGRectMake(10, 470, 300, 40), "under")->setTitle("确定", UIControlState::Normal);
    auto pager = std::make_shared<UIScrollView>();
    pager->initWithFrame(CGRectMake(0, 380, 320, 60));
    pager->setContentSize(CGSizeMake(960, 60));
    pager->pagingEnabled = true;
    content->addSubview(pager);

    run("tap 金额");
    ASSERT_TRUE(field->isFirstResponder());
    struct Row {
        const char* command;
        const char* refusal;
    };
    const Row rows[] {
        { "tap 确定", "error: \"确定\" lies under the keyboard: close the keyboard first" },
        { "hold 确定", "error: what shows \"确定\" lies under the keyboard: close the keyboard first" },
        { "swipe", "error: a blank part of the screen lies under the keyboard: close the keyboard first" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_TRUE(shows(run(row.command), row.refusal)) << out.str();
    }
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_EQ(run("tap 取消").find("error:"), std::string::npos);
    EXPECT_EQ(run("type 20").find("error:"), std::string::npos);
    EXPECT_EQ(field->text(), "20");
    EXPECT_EQ(tapped, (std::vector<std::string> { "beside" }));

    field->resignFirstResponder();
    for (auto* line : { "tap 确定", "swipe" })
        EXPECT_EQ(run(line).find("error:"), std::string::npos) << line;
    EXPECT_EQ(tapped, (std::vector<std::string> { "beside", "under" }));
    EXPECT_EQ(pager->contentOffset().x, 320);
}

// `swipe ROW` is a finger swiping the row to the left: a list that deletes its rows shows the row's 删除, which a tap
// presses; a tap elsewhere takes it away.
TEST_F(AppRunnerFingerTest, ASwipeOnARowShowsItsDeleteButton)
{
    auto rows = std::make_shared<RunnerDeletableRows>();
    addRowsList(rows);

    auto swiped = run("swipe 李四");
    EXPECT_TRUE(shows(swiped, "张三\n李四\n删除\n张小宝\n---")) << swiped;
    EXPECT_EQ(run("tap 张三").find("删除"), std::string::npos);
    run("swipe 李四");
    EXPECT_EQ(run("tap 删除").find("error:"), std::string::npos);
    EXPECT_EQ(rows->texts, (std::vector<std::string> { "张三", "张小宝" }));
    EXPECT_TRUE(shows(run("swipe 王五"), "error: no row of a list shows \"王五\""));
}

// A text that takes no touches of its own lies over the picture of its bubble: a finger held on it is held on the
// bubble, whose long press offers the menu.
TEST_F(AppRunnerFingerTest, AHoldOnATextThatTakesNoTouchesIsAHoldOnWhatHoldsIt)
{
    auto bubble = std::make_shared<UIView>();
    bubble->initWithFrame(CGRectMake(100, 100, 200, 50));
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(bubble->bounds());
    picture->userInteractionEnabled = true;
    bubble->addSubview(picture);
    auto words = addLabel(CGRectMake(10, 10, 180, 30), "复制我", bubble);
    words->userInteractionEnabled = false;
    int presses = 0;
    auto press = std::make_shared<UILongPressGestureRecognizer>();
    press->addTarget(WeakRef<NSObject> {}, [&presses](UIGestureRecognizer& recognizer) {
        presses += recognizer.state() == UIGestureRecognizerState::Began;
    });
    bubble->addGestureRecognizer(press);
    content->addSubview(bubble);

    auto held = run("hold 复制我");
    EXPECT_EQ(held.find("error:"), std::string::npos) << held;
    EXPECT_EQ(presses, 1);
}

// A double tap is two taps at one place: the second lands where the first did, also once the first changed what shows
// there (a like's count in place of 赞).
TEST_F(AppRunnerFingerTest, ADoubleTapTapsThePlaceTheFirstTapLandedTwice)
{
    auto like = button(CGRectMake(10, 80, 100, 40), "like");
    like->setTitle("赞", UIControlState::Normal);
    int likes = 0;
    like->addTarget(
        WeakRef<NSObject> {},
        [&likes, weakLike = WeakRef<UIButton>(like)](UIControl&) {
            if (auto strongLike = weakLike.lock())
                strongLike->setTitle(std::to_string(++likes), UIControlState::Normal);
        },
        UIControlEvents::TouchUpInside);
    auto both = run("doubletap 赞");
    EXPECT_EQ(both.find("error:"), std::string::npos) << both;
    EXPECT_EQ(tapped, (std::vector<std::string> { "like", "like" }));
    EXPECT_EQ(like->titleForState(UIControlState::Normal), "2");
}

// What lies over the screen takes the finger and the keyboard: a system alert refuses the keys, the return key and a
// scroll of the list under it, and a sheet laid over the list refuses the scroll, naming what is in the way.
TEST_F(AppRunnerFingerTest, AnAlertOrASheetOverTheScreenTakesTheScrollAndTheKeys)
{
    auto list = std::make_shared<UIScrollView>();
    list->initWithFrame(CGRectMake(0, 64, 320, 504));
    list->setContentSize(CGSizeMake(320, 2000));
    content->addSubview(list);
    auto field = addField(CGRectMake(10, 20, 300, 30), "用户名", list);
    run("tap 用户名");
    run("type tulo");

    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("通知", "帮助中心", {}, std::string("确定"), {});
    alert->show();
    const std::string refusal = "error: the alert \"通知\" is in the way until it is answered (确定)";
    for (auto* command : { "type 1", "delete", "return", "scroll 200" }) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(shows(run(command), refusal)) << out.str();
    }
    EXPECT_EQ(field->text(), "tulo");
    EXPECT_EQ(list->contentOffset().y, 0);
    run("alert 确定");

    auto sheet = std::make_shared<UIView>();
    sheet->initWithFrame(CGRectMake(0, 0, 320, 568));
    sheet->userInteractionEnabled = true;
    addLabel(CGRectMake(0, 200, 320, 40), "分享到", sheet);
    content->addSubview(sheet);
    auto scrolled = run("scroll 200");
    EXPECT_TRUE(
        shows(scrolled, "error: the list lies under what shows \"分享到\", which takes the finger: close that first"))
        << scrolled;
    EXPECT_EQ(list->contentOffset().y, 0);
    sheet->removeFromSuperview();
    EXPECT_EQ(run("scroll 200").find("error:"), std::string::npos);
    EXPECT_EQ(list->contentOffset().y, 200);
}

// The keys are the field's keyboard's: a number pad, a decimal pad or a phone pad has no letters and no emoji, and a
// text with a key the keyboard lacks types nothing, naming the keyboard; an alert's field too.
TEST_F(AppRunnerFingerTest, TypeTakesOnlyTheKeysOfTheFieldsKeyboard)
{
    auto field = addField(CGRectMake(10, 80, 300, 30), "手机号", content);
    struct Row {
        UIKeyboardType keyboard;
        const char* typed;
        const char* refusal;
    };
    const Row rows[] {
        { UIKeyboardType::NumberPad, "139abc",
            "the field's number pad has no key for \"a\": it types only 0123456789" },
        { UIKeyboardType::NumberPad, "139😀", "the field's number pad has no key for \"😀\": it types only 0123456789" },
        { UIKeyboardType::NumberPad, "139", "" },
        { UIKeyboardType::DecimalPad, "12.5", "" },
        { UIKeyboardType::DecimalPad, "12,5",
            "the field's decimal pad has no key for \",\": it types only 0123456789." },
        { UIKeyboardType::PhonePad, "+86 1",
            "the field's phone pad has no key for \" \": it types only 0123456789+*#,;" },
        { UIKeyboardType::Default, "abc😀", "" },
    };
    run("tap 手机号");
    for (auto& row : rows) {
        SCOPED_TRACE(row.typed);
        field->keyboardType = row.keyboard;
        field->setText("");
        auto typed = run(std::string("type ") + row.typed);
        if (*row.refusal) {
            EXPECT_TRUE(shows(typed, std::string("error: ") + row.refusal)) << typed;
            EXPECT_EQ(field->text(), "");
        } else {
            EXPECT_EQ(typed.find("error:"), std::string::npos) << typed;
            EXPECT_EQ(field->text(), row.typed);
        }
    }

    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("重新发送兑换码至手机", "", {}, std::string("取消"), { "确定" });
    alert->alertViewStyle = UIAlertViewStyle::PlainTextInput;
    alert->show();
    alert->textFieldAtIndex(0)->keyboardType = UIKeyboardType::NumberPad;
    EXPECT_TRUE(
        shows(run("type 139abc"), "error: the field's number pad has no key for \"a\": it types only 0123456789"));
    EXPECT_EQ(alert->textFieldAtIndex(0)->text(), "");
    run("alert 取消");
}

// A keypad of the field's own stands where the keyboard's keys would: its keys are listed and take taps.
TEST_F(AppRunnerFingerTest, AFieldsOwnKeypadIsListedAndTakesTaps)
{
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 80, 300, 30));
    field->setPlaceholder("人次");
    content->addSubview(field);
    auto keypad = std::make_shared<UIView>();
    keypad->initWithFrame(CGRectMake(0, 0, 320, 200));
    auto done = UIButton::buttonWithType(UIButtonType::Custom);
    done->setFrame(CGRectMake(220, 150, 100, 50));
    done->setTitle("完成", UIControlState::Normal);
    done->addTarget(
        WeakRef<NSObject> {}, [&](UIControl&) { field->resignFirstResponder(); }, UIControlEvents::TouchUpInside);
    keypad->addSubview(done);
    field->inputView = keypad;

    EXPECT_TRUE(shows(run("tap 人次"), "[keyboard] 完成"));
    auto closed = run("tap 完成");
    EXPECT_EQ(closed.find("error:"), std::string::npos) << closed;
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(shows(closed, "[keyboard] 完成")) << closed;
}

TEST_F(AppRunnerFingerTest, SwipeMovesThePagerRatherThanAStripAboveIt)
{
    auto scroller = [&](CGRect frame, bool isPager) {
        auto view = std::make_shared<UIScrollView>();
        view->initWithFrame(frame);
        view->setContentSize(CGSizeMake(frame.size.width * 3, frame.size.height));
        view->pagingEnabled = isPager;
        content->addSubview(view);
        return view;
    };
    // The strip comes later in the tree, in front, as a category bar over its pages.
    auto pager = scroller(CGRectMake(0, 110, 320, 300), true);
    auto strip = scroller(CGRectMake(0, 70, 320, 40), false);
    EXPECT_EQ(run("swipe").find("error:"), std::string::npos);
    EXPECT_EQ(pager->contentOffset().x, 320);
    EXPECT_EQ(strip->contentOffset().x, 0);
}

// `swipe TEXT` swipes where the text is: a strip of entries in a row of the page moves, the page's pager around it
// stays.
TEST_F(AppRunnerFingerTest, ASwipeOnATextMovesTheStripHoldingIt)
{
    auto pager = std::make_shared<UIScrollView>();
    pager->initWithFrame(CGRectMake(0, 64, 320, 400));
    pager->setContentSize(CGSizeMake(640, 400));
    pager->pagingEnabled = true;
    content->addSubview(pager);
    auto row = std::make_shared<UITableViewCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "entries");
    row->setFrame(CGRectMake(0, 0, 320, 100));
    pager->addSubview(row);
    auto strip = std::make_shared<UIScrollView>();
    strip->initWithFrame(CGRectMake(0, 0, 320, 80));
    strip->setContentSize(CGSizeMake(960, 0));
    strip->pagingEnabled = true;
    row->contentView()->addSubview(strip);
    addLabel(CGRectMake(20, 10, 60, 30), "手机充值", strip);
    addLabel(CGRectMake(340, 10, 60, 30), "摇一摇", strip);

    auto swiped = run("swipe 手机充值");
    EXPECT_EQ(swiped.find("error:"), std::string::npos) << swiped;
    EXPECT_EQ(strip->contentOffset().x, 320);
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_TRUE(shows(swiped, "摇一摇")) << swiped;
}

TEST_F(AppRunnerFingerTest, AWaitForATextEndsOnTheFirstLookThatShowsIt)
{
    // A banner that turns to its second page three seconds from now, as the home banner does with the clock.
    auto banner = button(CGRectMake(0, 70, 320, 100), "banner");
    banner->setBackgroundImage(downloaded("https://img.tulo.example/ad/first.png"), UIControlState::Normal);
    DispatchQueue::main()->after(3, [banner] {
        banner->setBackgroundImage(downloaded("https://img.tulo.example/ad/second.png"), UIControlState::Normal);
    });
    double start = Clock::now();

    auto waited = run("wait 10 second.png");
    EXPECT_EQ(waited.find("error:"), std::string::npos) << waited;
    EXPECT_GE(Clock::now() - start, 3);
    EXPECT_LT(Clock::now() - start, 4);
    EXPECT_EQ(run("tap second.png").find("error:"), std::string::npos);
    EXPECT_EQ(tapped, (std::vector<std::string> { "banner" }));

    start = Clock::now();
    EXPECT_TRUE(shows(run("wait 2 third.png"), "error: the screen did not show \"third.png\" within 2 seconds"));
    EXPECT_LE(Clock::now() - start, 2.5);
}

TEST_F(AppRunnerFingerTest, AGuideOverTheScreenTakesTheFirstTapAndTheRunnerSaysSo)
{
    auto pay = button(CGRectMake(200, 300, 80, 30), "pay");
    pay->setTitle("立即支付", UIControlState::Normal);
    // A first-use guide over the whole screen, dimmed.
    auto guide = layerClosedByATap(UIColor::colorWithWhite(0, 0.7));
    auto copy = std::make_shared<UILabel>();
    copy->initWithFrame(CGRectMake(160, 27, 70, 29));
    copy->setText("其他订单");
    guide->addSubview(copy);

    // The button beneath is neither pressed nor reached through the guide, and the guide stays.
    EXPECT_TRUE(shows(run("tap 立即支付"),
        "error: \"立即支付\" lies under what shows \"其他订单\", which takes the tap: tap that first"));
    EXPECT_FALSE(UIDriver::tapThrough(pay));
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(guide->superview(), content);

    EXPECT_EQ(run("tap 其他订单").find("error:"), std::string::npos);
    EXPECT_EQ(guide->superview(), nullptr);
    EXPECT_EQ(run("tap 立即支付").find("error:"), std::string::npos);
    EXPECT_EQ(tapped, (std::vector<std::string> { "pay" }));
}

TEST_F(AppRunnerFingerTest, APictureUnderAFullScreenViewerIsNotListedButTheViewersIs)
{
    button(CGRectMake(15, 150, 180, 180), "thumbnail")
        ->setBackgroundImage(downloaded("https://img.tulo.example/show/still4.png"), UIControlState::Normal);
    addLabel(CGRectMake(15, 340, 280, 30), "尺码标准，穿着合身。", content);
    // The post's large picture over the whole screen, on black: the post's text lies hidden behind it.
    auto viewer = layerClosedByATap(UIColor::blackColor());
    auto large = std::make_shared<UIImageView>();
    large->initWithImage(downloaded("https://img.tulo.example/show/poster6.png"));
    large->setFrame(CGRectMake(0, 100, 320, 320));
    viewer->addSubview(large);

    auto listed = run("texts");
    EXPECT_TRUE(shows(listed, "[picture poster6.png]\n---")) << listed;
    EXPECT_EQ(listed.find("still4.png"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("尺码标准"), std::string::npos) << listed;
    EXPECT_EQ(run("tap poster6.png").find("error:"), std::string::npos);
    EXPECT_EQ(viewer->superview(), nullptr);
    EXPECT_TRUE(tapped.empty());
}

// A view that, once laid out, shows its text half a second later: as rows a reply brought, which are built at a
// layout and only then load their pictures.
class ShowsAfterItsLayout final : public UIView {
public:
    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        if (std::exchange(_isLaidOut, true))
            return;
        DispatchQueue::main()->after(0.5, [weakLabel = WeakRef<UILabel>(label)] {
            if (auto strongLabel = weakLabel.lock())
                strongLabel->setText("已排版");
        });
    }
    Ref<UILabel> label;

private:
    bool _isLaidOut { false };
};

TEST_F(AppRunnerFingerTest, AWaitLaysTheScreenOutAsAPhoneDoesAtEveryTurn)
{
    auto view = std::make_shared<ShowsAfterItsLayout>();
    view->initWithFrame(CGRectMake(0, 80, 320, 40));
    view->label = std::make_shared<UILabel>();
    view->label->initWithFrame(CGRectMake(10, 5, 200, 30));
    view->addSubview(view->label);
    content->addSubview(view);

    run("wait 1");
    EXPECT_TRUE(shows(run("texts"), "已排版"));
}

// The commands `help` lists are the README's table of commands, no more and no less.
TEST_F(AppRunnerFingerTest, TheReadmeDocumentsEveryCommandHelpLists)
{
    std::set<std::string> helped;
    auto help = run("help");
    help = help.substr(help.find(':') + 1);
    std::stringstream items(help.substr(0, help.find('\n')));
    for (std::string item; std::getline(items, item, '|');) {
        std::stringstream words(item);
        std::string verb;
        // Alternatives ("kit pay|claim") continue the item before them: only an item's first word after a
        // " | " is a command, and those lie between spaces.
        if (words >> verb && item.front() == ' ' && std::islower(static_cast<unsigned char>(verb.front())))
            helped.insert(verb);
    }
    const char* resources = std::getenv("TULO_RESOURCES");
    ASSERT_TRUE(resources);
    auto readme = FileIO::readFile(std::string(resources) + "/../README.md");
    ASSERT_TRUE(readme);
    auto section = readme->substr(readme->find("### The runner's commands"));
    section = section.substr(0, section.find("\n###"));
    std::set<std::string> documented;
    static const std::regex row(R"(\n\| `([a-z]+))");
    for (std::sregex_iterator match(section.begin(), section.end(), row), end; match != end; ++match)
        documented.insert((*match)[1]);
    EXPECT_EQ(documented, helped);
    EXPECT_GE(helped.size(), 30u);
}

// The shared back button shows only a picture: `back` and `tap 返回` both reach it, so the screen leaves by its own
// action.
TEST_F(AppRunnerFingerTest, TheSharedPictureBackButtonIsTheScreensWayBack)
{
    for (auto* line : { "back", "tap 返回" }) {
        SCOPED_TRACE(line);
        auto leaving = std::make_shared<ScreenWithBackButton>();
        runner->navigation()->pushViewController(leaving, false);
        run("texts");
        EXPECT_EQ(run(line).find("error:"), std::string::npos);
        EXPECT_EQ(leaving->backs, 1);
        EXPECT_EQ(runner->navigation()->topViewController(), screen);
    }
}

// A finger on the back arrow lands on whatever lies on top: a dialog laid over the app's window, or a panel in a window
// of its own, takes the touch, and `back` fails naming it; a loading indicator leaves the way back free.
TEST_F(AppRunnerFingerTest, BackUnderACoverFailsNamingIt)
{
    auto dialog = [](const Ref<UIView>& host) {
        auto made = std::make_shared<UIView>();
        made->initWithFrame(host->bounds());
        made->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
        auto message = std::make_shared<UILabel>();
        message->initWithFrame(CGRectMake(40, 250, 240, 30));
        message->setText("激活优惠券成功！");
        made->addSubview(message);
        host->addSubview(made);
        return made;
    };
    struct Row {
        const char* name;
        std::function<std::function<void()>(const Ref<UIView>& screenView)> cover;
        const char* named;
    };
    const Row rows[] {
        { "a dialog over the window",
            [&](const Ref<UIView>&) {
                auto made = dialog(runner->window());
                return [made] { made->removeFromSuperview(); };
            },
            "the way back lies under what shows \"激活优惠券成功！\"" },
        { "a panel in a window of its own",
            [&](const Ref<UIView>&) {
                auto panel = std::make_shared<UIWindow>();
                panel->initWithFrame(CGRectMake(0, 0, 320, 568));
                dialog(panel);
                panel->makeKeyAndVisible();
                return [panel, this] {
                    panel->setHidden(true);
                    runner->window()->makeKeyWindow();
                };
            },
            "the way back lies under what shows \"激活优惠券成功！\"" },
        { "a loading indicator",
            [](const Ref<UIView>& screenView) {
                auto indicator = MBProgressHUD::showHUDAddedTo(screenView, false);
                return [indicator] { indicator->removeFromSuperview(); };
            },
            nullptr },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto leaving = std::make_shared<ScreenWithBackButton>();
        runner->navigation()->pushViewController(leaving, false);
        run("texts");
        auto uncover = row.cover(leaving->view());
        auto output = run("back");
        if (row.named) {
            EXPECT_NE(output.find(std::string("error: ") + row.named), std::string::npos) << output;
            EXPECT_EQ(leaving->backs, 0);
            uncover();
            EXPECT_EQ(run("back").find("error:"), std::string::npos);
        } else {
            EXPECT_EQ(output.find("error:"), std::string::npos) << output;
            uncover();
        }
        EXPECT_EQ(leaving->backs, 1);
        EXPECT_EQ(runner->navigation()->topViewController(), screen);
    }
}

}

namespace {

// What a finger at a text would press: each row lays its views on the screen, then taps by the text; the sound cases
// press the control a finger there meets and name it when it is not the text's own (a control laid over the text, a
// row or button holding other texts too), the others are refused with what lies there.
TEST_F(AppRunnerFingerTest, ATextTapGoesWhereAFingerAtTheTextWouldAndSaysWhatTookIt)
{
    // A row that selects itself when tapped anywhere but on the control laid over its text.
    auto row = [&](double y) {
        auto made = std::make_shared<UIView>();
        made->initWithFrame(CGRectMake(0, y, 320, 44));
        made->userInteractionEnabled = true;
        auto select = std::make_shared<UITapGestureRecognizer>();
        select->addTarget(WeakRef<NSObject> {}, [this](UIGestureRecognizer&) { tapped.push_back("row"); });
        made->addGestureRecognizer(select);
        content->addSubview(made);
        return made;
    };
    struct Row {
        const char* name;
        std::function<void()> lay;
        const char* command;
        // The refusal, or else the line naming what took the tap ("" for none).
        const char* refusal;
        std::vector<std::string> pressed;
        const char* said { "" };
    };
    // A button laid inside a row, or on the screen when none is given.
    auto buttonIn = [&](const Ref<UIView>& host, CGRect frame, const std::string& tapName) {
        auto made = button(frame, tapName);
        if (host) {
            made->removeFromSuperview();
            host->addSubview(made);
        }
        return made;
    };
    const Row rows[] {
        { "a transparent button laid over the text in its row",
            [&] {
                auto line = row(80);
                addLabel(CGRectMake(200, 20, 30, 15), "延保", line);
                buttonIn(line, CGRectMake(195, 20, 53, 15), "warranty");
            },
            "tap 延保", nullptr, { "warranty" }, "[tapped a button laid over it]" },
        { "a button known by its label laid over its caption",
            [&] {
                addLabel(CGRectMake(200, 100, 30, 15), "优惠", content);
                buttonIn(nullptr, CGRectMake(195, 95, 53, 25), "offers")->accessibilityLabel = "修改优惠";
            },
            "tap 优惠", nullptr, { "offers" }, "[tapped 修改优惠]" },
        { "a button's own title",
            [&] {
                buttonIn(nullptr, CGRectMake(20, 200, 280, 42), "submit")->setTitle("提交", UIControlState::Normal);
            },
            "tap 提交", nullptr, { "submit" } },
        { "a label that is all a button shows",
            [&] {
                addLabel(CGRectMake(10, 10, 60, 20), "去结算", buttonIn(nullptr, CGRectMake(200, 500, 100, 40), "pay"));
            },
            "tap 去结算", nullptr, { "pay" } },
        { "a label inside a button that shows a count beside it",
            [&] {
                auto orders = buttonIn(nullptr, CGRectMake(0, 300, 80, 60), "unpaid");
                addLabel(CGRectMake(10, 35, 60, 20), "待支付", orders);
                addLabel(CGRectMake(50, 5, 20, 15), "6", orders);
            },
            "tap 待支付", nullptr, { "unpaid" }, "[tapped the button showing \"待支付\", \"6\"]" },
        { "a label on a row that shows more",
            [&] {
                auto line = row(150);
                addLabel(CGRectMake(10, 5, 200, 15), "商城公告", line);
                addLabel(CGRectMake(10, 24, 200, 15), "点击查看您的商城公告", line);
                addLabel(CGRectMake(250, 5, 60, 15), "12-31 09:00", line);
            },
            "tap 商城公告", nullptr, { "row" }, "[tapped what shows \"商城公告\", \"点击查看您的商城公告\" …]" },
        { "the disabled button a form shows until it is filled in, under the bar's title of the same text",
            [&] {
                addLabel(CGRectMake(80, 27, 160, 30), "登录", content);
                auto submit = button(CGRectMake(20, 200, 280, 42), "login");
                submit->setTitle("登录", UIControlState::Normal);
                submit->setEnabled(false);
            },
            "tap 登录", "error: \"登录\" shows on a disabled control, which takes no tap", {} },
        { "a panel of its own controls laid over the text",
            [&] {
                addLabel(CGRectMake(10, 420, 300, 20), "纯棉休闲T恤 白色 L", content);
                auto panel = std::make_shared<UIView>();
                panel->initWithFrame(CGRectMake(0, 300, 320, 268));
                panel->setBackgroundColor(UIColor::whiteColor());
                addLabel(CGRectMake(130, 10, 60, 20), "分享到", panel);
                auto share = UIButton::buttonWithType(UIButtonType::Custom);
                share->setFrame(CGRectMake(0, 100, 320, 75));
                share->setTitle("新浪微博", UIControlState::Normal);
                share->addTarget(
                    WeakRef<NSObject> {}, [this](UIControl&) { tapped.push_back("weibo"); },
                    UIControlEvents::TouchUpInside);
                panel->addSubview(share);
                content->addSubview(panel);
            },
            "tap 纯棉休闲T恤 白色 L",
            "error: \"纯棉休闲T恤 白色 L\" lies under what shows \"分享到\", \"新浪微博\", which takes the tap: tap "
            "that first",
            {} },
        { "a sheet laid over the text that takes no tap where the text is",
            [&] {
                addLabel(CGRectMake(10, 420, 300, 20), "加入购物车", content);
                auto sheet = std::make_shared<UIView>();
                sheet->initWithFrame(CGRectMake(0, 300, 320, 268));
                sheet->setBackgroundColor(UIColor::whiteColor());
                sheet->userInteractionEnabled = true;
                addLabel(CGRectMake(130, 10, 60, 20), "分享到", sheet);
                content->addSubview(sheet);
            },
            "tap 加入购物车", "error: \"加入购物车\" lies under what shows \"分享到\": close that first", {} },
    };
    for (auto& each : rows) {
        SCOPED_TRACE(each.name);
        auto laid = content->subviews();
        for (auto& view : laid)
            view->removeFromSuperview();
        tapped.clear();
        each.lay();
        auto output = run(each.command);
        if (each.refusal)
            EXPECT_TRUE(shows(output, each.refusal)) << output;
        else
            EXPECT_EQ(output.find("error:"), std::string::npos) << output;
        if (*each.said)
            EXPECT_TRUE(shows(output, each.said)) << output;
        else
            EXPECT_EQ(output.find("[tapped"), std::string::npos) << output;
        EXPECT_EQ(tapped, each.pressed);
    }
}

// Keys go to the field a finger focused, and to no other: with none focused `type` says so and types nothing.
TEST_F(AppRunnerFingerTest, TypeGoesOnlyToTheFieldAFingerFocused)
{
    auto field = addField(CGRectMake(10, 80, 300, 30), "数量", content);

    EXPECT_TRUE(shows(run("type 2"), "error: no field is focused: tap the field first"));
    EXPECT_EQ(field->text(), "");
    run("tap 数量");
    EXPECT_EQ(run("type 2").find("error:"), std::string::npos);
    EXPECT_EQ(field->text(), "2");
    // A focused field that leaves the screen (hidden while its screen reloads) takes no keys either.
    field->setHidden(true);
    EXPECT_TRUE(shows(run("type 3"), "error: the focused field cannot be seen: tap the field first"));
    EXPECT_EQ(field->text(), "2");
}

// A screen that reloads (a captcha being fetched) lays its loading indicator over its fields: a finger on the password
// presses the indicator, so the field takes no focus and no keys until the indicator goes; a reload that replaces the
// focused field leaves the keys nowhere until the new one is tapped.
TEST_F(AppRunnerFingerTest, AFieldOfAReloadingScreenTakesKeysOnlyOnceAFingerReachesIt)
{
    auto password = addField(CGRectMake(10, 120, 300, 30), "密码", content);
    password->setText("Tulo");
    button(CGRectMake(20, 200, 280, 42), "login")->setTitle("登录", UIControlState::Normal);
    MBProgressHUD::showHUDAddedTo(content, false);

    for (auto* command : { "tap 密码", "tap 登录" }) {
        auto refused = run(command);
        EXPECT_TRUE(shows(refused,
            std::string("error: \"") + (command + 4)
                + "\" lies under the loading indicator, which takes every touch until it goes: wait for it first"))
            << refused;
    }
    EXPECT_TRUE(shows(run("type 2026"), "error: no field is focused: tap the field first"));
    EXPECT_EQ(password->text(), "Tulo");
    EXPECT_TRUE(tapped.empty());

    MBProgressHUD::hideAllHUDsForView(content, false);
    run("tap 密码");
    EXPECT_EQ(run("type 2026").find("error:"), std::string::npos);
    EXPECT_EQ(password->text(), "Tulo2026");

    // The reload builds its rows anew: the focused field leaves the window, which ends its editing, and one like it
    // takes its place.
    password->removeFromSuperview();
    auto rebuilt = addField(CGRectMake(10, 120, 300, 30), "密码", content);
    auto nowhere = run("type 1");
    EXPECT_TRUE(shows(nowhere, "error: no field is focused: tap the field first")) << nowhere;
    run("tap 密码");
    EXPECT_EQ(run("type 1").find("error:"), std::string::npos);
    EXPECT_EQ(rebuilt->text(), "1");
    EXPECT_EQ(password->text(), "Tulo2026");
}

// An alert that asks for a text takes the keys while it is on top: what is typed, and the delete key, one character a
// press or held until the field is empty.
TEST_F(AppRunnerFingerTest, AnAlertsFieldTakesTheKeysAndTheDeleteKey)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("请输入支付密码", "", {}, std::string("取消"), { "确定" });
    alert->alertViewStyle = UIAlertViewStyle::PlainTextInput;
    alert->show();
    auto field = alert->textFieldAtIndex(0);

    for (auto& [command, left] : std::vector<std::pair<std::string, std::string>> {
             { "type 密码123", "密码123" }, { "delete 2", "密码1" }, { "delete 1", "密码" }, { "delete", "" } }) {
        EXPECT_EQ(run(command).find("error:"), std::string::npos) << command;
        EXPECT_EQ(field->text(), left) << command;
    }
    run("alert 取消");

    // What the field holds shows on the alert as the phone shows it: filled in before, typed, or a secret as bullets.
    auto resend = std::make_shared<UIAlertView>();
    resend->initWithTitle("重新发送兑换码至手机", "", {}, std::string("取消"), { "确定" });
    resend->alertViewStyle = UIAlertViewStyle::PlainTextInput;
    resend->show();
    resend->textFieldAtIndex(0)->setText("13800001234");
    EXPECT_TRUE(shows(run("texts"), "[alert] 重新发送兑换码至手机 [field 13800001234] [取消] [确定]"));
    run("delete 4");
    EXPECT_TRUE(shows(run("type 9"), "[alert] 重新发送兑换码至手机 [field 13800009] [取消] [确定]"));
    resend->alertViewStyle = UIAlertViewStyle::SecureTextInput;
    auto secret = run("texts");
    EXPECT_TRUE(shows(secret, "[alert] 重新发送兑换码至手机 [field ••••••••] [取消] [确定]")) << secret;
    run("alert 取消");
}

// Numbers no device or person gives are refused with words, and change nothing.
TEST_F(AppRunnerFingerTest, NumbersOutsideWhatAPhoneTakesAreRefused)
{
    struct Row {
        const char* command;
        const char* refusal;
    };
    const Row rows[] {
        { "locate 999 999", "locate needs a latitude from -90 to 90 and a longitude from -180 to 180" },
        { "locate 31.2 200", "locate needs a latitude from -90 to 90 and a longitude from -180 to 180" },
        { "locate nan 121", "locate needs a latitude from -90 to 90 and a longitude from -180 to 180" },
        { "locate 31.2 121.4 east", "locate needs LAT LON or fail" },
        { "background 1e12", "background leaves the app at most a year (31622400 seconds); 1e12 is more" },
    };
    double before = Clock::now();
    for (auto& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_TRUE(shows(run(row.command), std::string("error: ") + row.refusal)) << out.str();
    }
    EXPECT_EQ(Clock::now(), before);
    EXPECT_EQ(run("locate -33.9 151.2").find("error:"), std::string::npos);
}

// A name `texts` lists presses that picture: the name alone the first listed, "NAME 2" the second, whichever lies in
// front.
TEST_F(AppRunnerFingerTest, APictureNameAndItsNumberPressThePictureListedUnderThem)
{
    button(CGRectMake(250, 80, 40, 40), "first row")
        ->setImage(UIImage::imageNamed("list_icon_shanchu"), UIControlState::Normal);
    button(CGRectMake(250, 180, 40, 40), "second row")
        ->setImage(UIImage::imageNamed("list_icon_shanchu"), UIControlState::Normal);

    auto listed = run("texts");
    EXPECT_TRUE(shows(listed, "[picture list_icon_shanchu]\n[picture list_icon_shanchu 2]\n---")) << listed;
    for (auto* line : { "tap list_icon_shanchu", "tap list_icon_shanchu 2" })
        EXPECT_EQ(run(line).find("error:"), std::string::npos) << line;
    EXPECT_EQ(tapped, (std::vector<std::string> { "first row", "second row" }));
}

// A screen without an arrow of its own is not left by the arrow of the screen behind it.
TEST_F(AppRunnerFingerTest, BackPressesOnlyTheArrowOfTheScreenInFront)
{
    auto behind = std::make_shared<ScreenWithBackButton>();
    runner->navigation()->pushViewController(behind, false);
    run("texts");
    auto front = std::make_shared<UIViewController>();
    runner->navigation()->pushViewController(front, false);
    run("texts");
    // The screen in front leaves part of the screen behind in sight, its arrow included.
    front->view()->setFrame(CGRectMake(0, 100, 320, 468));
    front->view()->setBackgroundColor(UIColor::whiteColor());
    front->view()->superview()->insertSubviewBelowSubview(behind->view(), front->view());

    run("back");
    EXPECT_EQ(behind->backs, 0);
    EXPECT_EQ(runner->navigation()->topViewController(), behind);
}

}

namespace {

// A screen without an arrow is left by the swipe back only where the app allows it: a payment's result in a stack of
// the finance centre's tabs refuses, and nothing behind it is reached; a screen that allows it is swiped back.
TEST_F(AppRunnerFingerTest, BackSwipesOnlyWhereTheAppAllowsItInTheStackInFront)
{
    auto result = std::make_shared<UIViewController>();
    SwipeBackNavigation::shared().enable(SwipeBackGestureMode::LeftEdgePan, nullptr,
        [&result](UIViewController& screen) { return &screen != result.get(); });
    auto tabs = std::make_shared<UITabBarController>();
    auto stack = std::make_shared<UINavigationController>();
    stack->initWithRootViewController(std::make_shared<UIViewController>());
    tabs->setViewControllers({ stack });
    runner->navigation()->pushViewController(tabs, false);
    run("texts");
    stack->pushViewController(result, false);
    run("texts");

    EXPECT_TRUE(
        shows(run("back"), "error: the screen shows no back arrow and takes no swipe back: leave it by what it shows"));
    EXPECT_EQ(stack->topViewController(), result);
    EXPECT_EQ(runner->navigation()->topViewController(), tabs);

    auto allowed = std::make_shared<UIViewController>();
    stack->pushViewController(allowed, false);
    run("texts");
    EXPECT_EQ(run("back").find("error:"), std::string::npos);
    EXPECT_EQ(stack->topViewController(), result);
    SwipeBackNavigation::shared().resetForTesting();
}

// A hand-off to another app sends the app to the background, as a phone does: the screen's texts name the app that
// is open, a finger reaches nothing of the app until it comes back, and the other app's answer (or the end of a call)
// or the person's return brings it to the front.
TEST_F(AppRunnerFingerTest, AHandOffToAnotherAppSendsTheAppAwayUntilItIsAnsweredOrLeft)
{
    auto pay = UIButton::buttonWithType(UIButtonType::Custom);
    pay->setFrame(CGRectMake(10, 80, 300, 40));
    pay->setTitle("支付宝支付", UIControlState::Normal);
    pay->addTarget(
        WeakRef<NSObject> {},
        [](UIControl&) { AlipaySDK::defaultService()->payOrder("order", "TuloEShop", [](const Json&) {}); },
        UIControlEvents::TouchUpInside);
    content->addSubview(pay);
    auto dial = button(CGRectMake(10, 140, 300, 40), "dial");
    dial->setTitle("客服电话", UIControlState::Normal);
    dial->addTarget(
        WeakRef<NSObject> {}, [](UIControl&) { UIApplication::sharedApplication()->openURL("tel:4008001234"); },
        UIControlEvents::TouchUpInside);
    auto state = [] { return UIApplication::sharedApplication()->applicationState; };

    auto handedOff = run("tap 支付宝支付");
    EXPECT_TRUE(shows(handedOff, "[app] 支付宝 is open\n---")) << handedOff;
    EXPECT_EQ(state(), UIApplicationState::Background);
    EXPECT_TRUE(shows(run("tap 客服电话"),
        "error: 支付宝 is open over the app: kit answers it, or background SECONDS comes back to the app"));
    // The person comes back without paying: the payment still waits in the pay app, but sends the app away no more.
    auto back = run("background 0");
    EXPECT_EQ(back.find("[app]"), std::string::npos) << back;
    EXPECT_EQ(state(), UIApplicationState::Active);
    EXPECT_EQ(run("texts").find("[app]"), std::string::npos);

    run("tap 客服电话");
    EXPECT_TRUE(shows(run("alert 呼叫"), "[app] 电话 is open\n---"));
    EXPECT_EQ(state(), UIApplicationState::Background);
    auto ended = run("kit ok");
    EXPECT_EQ(ended.find("error:"), std::string::npos) << ended;
    EXPECT_EQ(ended.find("[app]"), std::string::npos) << ended;
    EXPECT_EQ(state(), UIApplicationState::Active);
    EXPECT_EQ(tapped, (std::vector<std::string> { "dial" }));
    AlipaySDK::defaultService()->resetForTesting();
}

}

namespace {

// Every hand-off brings its app to the front, also one the person made before and came back from; `kit` answers the
// app in front, and a payment left waiting in an app behind is answered only by naming that app.
TEST_F(AppRunnerFingerTest, EveryHandOffBringsItsAppToTheFrontAndKitAnswersTheAppInFront)
{
    auto alipay = button(CGRectMake(10, 80, 300, 40), "alipay");
    alipay->setTitle("支付宝支付", UIControlState::Normal);
    alipay->addTarget(
        WeakRef<NSObject> {},
        [](UIControl&) { AlipaySDK::defaultService()->payOrder("order", "TuloEShop", [](const Json&) {}); },
        UIControlEvents::TouchUpInside);
    auto weChat = button(CGRectMake(10, 140, 300, 40), "wechat");
    weChat->setTitle("微信支付", UIControlState::Normal);
    weChat->addTarget(
        WeakRef<NSObject> {},
        [](UIControl&) { WXApi::shared()->sendReq(std::make_shared<PayReq>(), [](int, const std::string&) {}); },
        UIControlEvents::TouchUpInside);

    EXPECT_TRUE(shows(run("tap 支付宝支付"), "[app] 支付宝 is open\n---"));
    run("background 0");
    EXPECT_TRUE(shows(run("tap 支付宝支付"), "[app] 支付宝 is open\n---"));
    run("background 0");
    EXPECT_TRUE(shows(run("tap 微信支付"), "[app] 微信 is open\n---"));
    // The app in front hears the person: WeChat's script takes the answer, Alipay's is left as it was.
    run("kit cancel");
    EXPECT_EQ(WXApi::shared()->payScript.code, "-2");
    EXPECT_EQ(AlipaySDK::defaultService()->payScript.code, "9000");

    run("background 0");
    for (auto& [command, answer] :
        std::vector<std::pair<std::string, std::string>> {
            { "kit pay", "error: no other app is open: 支付宝 waits behind the app, and kit pay 支付宝 answers there" },
            { "kit pay 银联", "error: nothing waits in 银联" },
            { "kit ok QQ", "error: nothing waits in QQ" },
        }) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(shows(run(command), answer));
    }
    run("kit fail 支付宝");
    EXPECT_EQ(AlipaySDK::defaultService()->payScript.code, "4000");
    AlipaySDK::defaultService()->resetForTesting();
    WXApi::shared()->resetForTesting();
    EXPECT_TRUE(shows(run("kit cancel"), "error: no other app is open, and nothing waits in one"));
}

// A control that shows no text is listed by the label it answers to, and pressed by it; a control the label's view
// lies in is listed once.
TEST_F(AppRunnerFingerTest, AControlKnownByItsLabelIsListedByIt)
{
    auto close = button(CGRectMake(280, 70, 30, 30), "close");
    close->setImage(UIImage::imageNamed("guanbi"), UIControlState::Normal);
    close->accessibilityLabel = "关闭";
    auto shutter = button(CGRectMake(130, 480, 60, 60), "shutter");
    auto ring = std::make_shared<UIImageView>();
    ring->initWithFrame(shutter->bounds());
    ring->accessibilityLabel = "拍照";
    shutter->addSubview(ring);
    shutter->accessibilityLabel = "拍照";
    // A grid's photos, each with a selection circle known by one label.
    for (int index = 0; index < 2; ++index) {
        auto photo = std::make_shared<UIView>();
        photo->initWithFrame(CGRectMake(10 + index * 80, 200, 70, 70));
        photo->userInteractionEnabled = true;
        auto select = std::make_shared<UITapGestureRecognizer>();
        select->addTarget(WeakRef<NSObject> {},
            [this, index](UIGestureRecognizer&) { tapped.push_back("photo " + std::to_string(index + 1)); });
        photo->addGestureRecognizer(select);
        auto circle = std::make_shared<UIImageView>();
        circle->initWithFrame(CGRectMake(45, 0, 25, 25));
        circle->accessibilityLabel = "未选中";
        photo->addSubview(circle);
        content->addSubview(photo);
    }

    // A row's tick under the transparent toggle laid over it: the toggle's label speaks for the tick.
    auto tick = std::make_shared<UIImageView>();
    tick->initWithFrame(CGRectMake(285, 410, 22, 22));
    tick->setImage(UIImage::imageNamed("icon_duigou0101"));
    content->addSubview(tick);
    button(CGRectMake(270, 399, 50, 44), "balance")->accessibilityLabel = "使用余额";

    auto listed = run("texts");
    EXPECT_TRUE(
        shows(listed, "[button 关闭]\n[button 拍照]\n[button 未选中]\n[button 未选中 2]\n[button 使用余额]\n---"))
        << listed;
    EXPECT_EQ(listed.find("[picture guanbi]"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("[picture icon_duigou0101]"), std::string::npos) << listed;
    for (auto* line : { "tap 拍照", "tap 关闭", "tap 未选中 2", "tap 未选中", "tap 使用余额" })
        EXPECT_EQ(run(line).find("error:"), std::string::npos) << line;
    EXPECT_EQ(tapped, (std::vector<std::string> { "shutter", "close", "photo 2", "photo 1", "balance" }));
}

}

namespace {

// A pop-up whose title is its field's placeholder: the text taps the field, not the pop-up's ground, whose tap closes
// the keyboard.
TEST_F(AppRunnerFingerTest, ATextThatIsAPopUpsTitleAndItsFieldsPlaceholderTapsTheField)
{
    auto popUp = std::make_shared<UIView>();
    popUp->initWithFrame(CGRectMake(25, 185, 270, 198));
    popUp->userInteractionEnabled = true;
    int groundTaps = 0;
    auto closeKeyboard = std::make_shared<UITapGestureRecognizer>();
    closeKeyboard->addTarget(WeakRef<NSObject> {}, [&groundTaps](UIGestureRecognizer&) { ++groundTaps; });
    popUp->addGestureRecognizer(closeKeyboard);
    addLabel(CGRectMake(0, 25, 270, 16), "请输入验证码", popUp);
    auto code = addField(CGRectMake(20, 85, 120, 35), "请输入验证码", popUp);
    content->addSubview(popUp);

    run("tap 请输入验证码");
    EXPECT_TRUE(code->isFirstResponder());
    EXPECT_EQ(run("type 123456").find("error:"), std::string::npos);
    EXPECT_EQ(code->text(), "123456");
    EXPECT_EQ(groundTaps, 0);
}

}

namespace {

// `photo pick N` on a photo grid of the app's own is a finger on the N-th photo of the library the screen shows: on
// its selection circle where it has one (the rest of the photo opens it), else on the photo.
TEST_F(AppRunnerFingerTest, PhotoPickPressesTheNthPhotoOfAGridAsAFingerWould)
{
    EXPECT_TRUE(shows(run("photo pick 1"), "error: no photo picker or photo grid shows"));

    // A grid whose photos open when tapped and are ticked by the circle in their corner.
    for (int index = 0; index < 2; ++index) {
        auto photo = std::make_shared<UIImageView>();
        photo->initWithFrame(CGRectMake(10 + index * 80, 100, 70, 70));
        photo->setImage(downloaded("assets-library://asset/asset.JPG?id=" + std::to_string(index + 1)));
        photo->userInteractionEnabled = true;
        auto press = std::make_shared<UITapGestureRecognizer>();
        press->addTarget(
            WeakRef<NSObject> {}, [this, index, weakPhoto = WeakRef<UIView>(photo)](UIGestureRecognizer& recognizer) {
                auto point = recognizer.locationInView(weakPhoto.lock());
                tapped.push_back((point.x >= 45 && point.y <= 25 ? "tick " : "open ") + std::to_string(index + 1));
            });
        photo->addGestureRecognizer(press);
        auto circle = std::make_shared<UIImageView>();
        circle->initWithFrame(CGRectMake(45, 0, 25, 25));
        circle->setImage(UIImage::imageNamed("ZXKF_weixuanzhong"));
        circle->accessibilityLabel = "ZXKF_weixuanzhong";
        photo->addSubview(circle);
        content->addSubview(photo);
    }
    EXPECT_EQ(run("photo pick 2").find("error:"), std::string::npos);
    EXPECT_TRUE(shows(run("photo pick 3"), "error: the screen shows 2 photos of the library, not 3"));
    EXPECT_EQ(tapped, (std::vector<std::string> { "tick 2" }));

    // A grid whose photo buttons are picked by a tap anywhere on them.
    auto grid = content->subviews();
    for (auto& view : grid)
        view->removeFromSuperview();
    tapped.clear();
    for (int index = 0; index < 2; ++index)
        button(CGRectMake(10 + index * 80, 100, 70, 70), "photo " + std::to_string(index + 1))
            ->setImage(
                downloaded("assets-library://asset/asset.JPG?id=" + std::to_string(index + 1)), UIControlState::Normal);
    EXPECT_EQ(run("photo pick 1").find("error:"), std::string::npos);
    EXPECT_EQ(tapped, (std::vector<std::string> { "photo 1" }));
}

}

// What is drawn under an opaque view is out of a person's sight: a row's buttons before its swipe, a control behind a
// card. `texts` leaves it out and `tap` refuses it, naming what covers it, even where hit testing would reach it; once
// uncovered it is listed and pressed.
TEST_F(AppRunnerFingerTest, WhatLiesUnderAnOpaqueViewIsNeitherListedNorPressed)
{
    auto row = std::make_shared<UITableViewCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    row->setFrame(CGRectMake(0, 100, 320, 80));
    content->addSubview(row);
    auto remove = button(CGRectMake(240, 0, 80, 80), "delete", "删除");
    row->contentView()->addSubview(remove);
    auto front = std::make_shared<UIView>();
    front->initWithFrame(CGRectMake(0, 0, 320, 80));
    front->setBackgroundColor(UIColor::whiteColor());
    addLabel(CGRectMake(10, 30, 200, 20), "无线路由器", front);
    row->contentView()->addSubview(front);

    button(CGRectMake(20, 300, 100, 40), "coupon", "领取");
    auto card = std::make_shared<UIView>();
    card->initWithFrame(CGRectMake(0, 280, 320, 100));
    card->setBackgroundColor(UIColor::whiteColor());
    card->userInteractionEnabled = false;
    addLabel(CGRectMake(150, 40, 100, 20), "优惠券", card);
    content->addSubview(card);

    auto listed = run("texts");
    EXPECT_FALSE(shows(listed, "删除")) << listed;
    EXPECT_FALSE(shows(listed, "领取")) << listed;
    EXPECT_TRUE(shows(listed, "无线路由器") && shows(listed, "优惠券")) << listed;
    auto refused = run("tap 删除");
    EXPECT_TRUE(shows(refused, "error: \"删除\" lies out of sight under what shows \"无线路由器\" in its row")) << refused;
    refused = run("tap 领取");
    EXPECT_TRUE(shows(refused, "error: \"领取\" lies out of sight under what shows \"优惠券\"")) << refused;
    EXPECT_TRUE(tapped.empty());

    // The row's content swiped aside, and the card taken away.
    front->setFrame(CGRectMake(-160, 0, 320, 80));
    card->removeFromSuperview();
    EXPECT_TRUE(shows(run("texts"), "删除"));
    EXPECT_EQ(run("tap 删除").find("error:"), std::string::npos);
    EXPECT_EQ(run("tap 领取").find("error:"), std::string::npos);
    EXPECT_EQ(tapped, (std::vector<std::string> { "delete", "coupon" }));
}

// A tap on a field brings the keyboard up, and the next command meets it risen: the clock moves by the keyboard's rise,
// so the field's list has moved it above the keys. A tap that leaves the keyboard where it is moves no clock.
TEST_F(AppRunnerFingerTest, ATapOnAFieldLetsTheKeyboardRiseBeforeTheNextCommand)
{
    addField(CGRectMake(20, 200, 280, 30), "金额", content);
    button(CGRectMake(20, 100, 280, 30), "other", "其他");
    double start = Clock::now();
    run("tap 金额");
    EXPECT_DOUBLE_EQ(Clock::now() - start, Keyboard::animationDuration);
    EXPECT_TRUE(Keyboard::shared().isVisible());
    EXPECT_FALSE(Keyboard::shared().isMoving());
    double risen = Clock::now();
    run("tap 其他");
    EXPECT_DOUBLE_EQ(Clock::now(), risen);
}
