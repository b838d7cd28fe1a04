#include "platform/testing/ScreenLint.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

Ref<UIView> screen()
{
    auto root = std::make_shared<UIView>();
    root->initWithFrame(CGRectMake(0, 0, 320, 568));
    root->setBackgroundColor(UIColor::whiteColor());
    return root;
}

Ref<UILabel> label(UIView& parent, const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText(text);
    label->setTextColor(UIColor::blackColor());
    parent.addSubview(label);
    return label;
}

Ref<UIImageView> picture(UIView& parent, const CGRect& frame)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    auto pixels = std::make_shared<Bitmap>(4, 4, RGBA { 200, 0, 0, 255 });
    view->setImage(UIImage::imageWithBitmap(pixels, 2));
    parent.addSubview(view);
    return view;
}

// A chip that keeps its tick's corner whatever the state, as styled chips do.
class TickCornerButton : public UIButton {
public:
    CGRect imageRectForContentRect(const CGRect&) const override { return CGRectMake(0, 0, 13, 13); }
};

// The rules a screen breaks, one word each, in the order found.
std::vector<std::string> rulesOf(const Ref<UIView>& root)
{
    std::vector<std::string> rules;
    for (auto& finding : ScreenLint::findingsOf(root, CGSizeMake(320, 568)))
        rules.push_back(finding.rule);
    return rules;
}

}

// Each screen shows one fault beside the same thing done right, so a rule that fires too widely fails as surely as one
// that does not fire.
TEST(ScreenLint, EachRuleFindsItsFaultAndOnlyIt)
{
    using Rules = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(UIView&)> build;
        Rules expected;
    } cases[] = {
        { "a text cut by its frame",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 40, 20), "剩余支付时间二十三小时");
                label(root, CGRectMake(10, 40, 300, 20), "剩余支付时间二十三小时");
            },
            Rules { "cut-text" } },
        { "an ellipsis or a cut the label was set to make is on purpose",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 40, 20), "途洛自营旗舰店")
                    ->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
                label(root, CGRectMake(10, 40, 40, 20), "途洛自营旗舰店");
                // A run of dashes cut at the label's edge, the dashed divider of a ticket.
                label(root, CGRectMake(10, 70, 100, 2), std::string(120, '-'))
                    ->setLineBreakMode(NSLineBreakMode::ByClipping);
            },
            Rules { "cut-text" } },
        { "a two-line text in a one-line height",
            [](UIView& root) {
                auto tall = label(root, CGRectMake(10, 10, 60, 17), "满减满减满减满减满减满减");
                tall->numberOfLines = 0;
                auto fitting = label(root, CGRectMake(10, 40, 60, 80), "满减满减满减满减满减满减");
                fitting->numberOfLines = 0;
            },
            Rules { "cut-text" } },
        { "two texts over each other",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 100, 20), "影院详情");
                label(root, CGRectMake(30, 14, 100, 20), "途洛影城");
                label(root, CGRectMake(10, 60, 100, 20), "地址");
                label(root, CGRectMake(10, 80, 100, 20), "电话");
                // A tall label's line sits in its middle, clear of a text near its top edge.
                label(root, CGRectMake(10, 120, 100, 60), "限时抢购");
                label(root, CGRectMake(10, 122, 100, 16), "00:59:17");
            },
            Rules { "overlapping-texts" } },
        { "a value set in the empty half of its caption's closing colon does not run into it",
            [](UIView& root) {
                // "交易单号：" at 14 points ends at 80, its colon's ink at 73.
                label(root, CGRectMake(10, 10, 100, 20), "交易单号：");
                label(root, CGRectMake(75, 10, 200, 20), "P2PQH202601010001");
                // A colon in the middle of a caption inks its cell like any character.
                label(root, CGRectMake(10, 40, 100, 20), "交易：单号");
                label(root, CGRectMake(75, 40, 200, 20), "P2PQH202601010001");
            },
            Rules { "overlapping-texts" } },
        { "a tag laid over a name's leading spaces does not run into the name",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 300, 20), "        北辰 蓝色空调");
                label(root, CGRectMake(10, 10, 40, 20), "自营");
                label(root, CGRectMake(10, 40, 300, 20), "  北辰 蓝色空调");
                label(root, CGRectMake(10, 40, 40, 20), "自营");
            },
            Rules { "overlapping-texts" } },
        { "a text past the screen's edge",
            [](UIView& root) {
                label(root, CGRectMake(290, 10, 60, 20), "确定");
                label(root, CGRectMake(250, 40, 60, 20), "取消");
            },
            Rules { "past-the-edge" } },
        { "content off the screen inside a scroll view is clipped, not past the edge",
            [](UIView& root) {
                auto scroll = std::make_shared<UIScrollView>();
                scroll->initWithFrame(CGRectMake(0, 0, 320, 100));
                root.addSubview(scroll);
                label(*scroll, CGRectMake(300, 10, 60, 20), "更多");
            },
            Rules {} },
        { "a page pushed back by a layer transform is not judged by its frame",
            [](UIView& root) {
                auto pushedBack = picture(root, CGRectMake(0, -50, 320, 568));
                pushedBack->layer()->transform = CATransform3DMakeScale(0.9, 0.9, 1);
                picture(root, CGRectMake(0, -50, 320, 568));
            },
            Rules { "past-the-edge" } },
        { "a note closing into the screen's middle is judged where it stands, not where it ends",
            [](UIView& root) {
                auto note = std::make_shared<UIView>();
                note->initWithFrame(CGRectMake(0, 0, 320, 568));
                root.addSubview(note);
                label(*note, CGRectMake(160, 27, 70, 29), "其他订单");
                UIView::animateWithDuration(
                    0.25, [&] { note->setFrame(CGRectMake(100, 284, 0, 0)); }, nullptr);
            },
            Rules {} },
        { "an image view whose picture was not found, beside one never given a picture, one waiting for its picture, "
          "one showing its animation's frames and a button whose state has no picture",
            [](UIView& root) {
                auto missing = std::make_shared<UIImageView>();
                missing->initWithFrame(CGRectMake(10, 10, 40, 40));
                missing->setImage(UIImage::imageNamed("no_such_picture"));
                root.addSubview(missing);
                auto plain = std::make_shared<UIImageView>();
                plain->initWithFrame(CGRectMake(60, 10, 40, 40));
                root.addSubview(plain);
                auto waiting = std::make_shared<UIImageView>();
                waiting->initWithFrame(CGRectMake(110, 10, 40, 40));
                waiting->setImage(nullptr);
                waiting->isWaitingForImage = true;
                root.addSubview(waiting);
                picture(root, CGRectMake(160, 10, 40, 40));
                // An upload's running waves: frames, no still picture.
                auto frames = std::make_shared<UIImageView>();
                frames->initWithFrame(CGRectMake(210, 10, 40, 40));
                frames->setImage(nullptr);
                auto frame = std::make_shared<Bitmap>(4, 4, RGBA { 0, 0, 200, 255 });
                frames->animationImages = { UIImage::imageWithBitmap(frame, 2), UIImage::imageWithBitmap(frame, 2) };
                frames->startAnimating();
                root.addSubview(frames);
                // A chip whose tick only its chosen state carries, its image view at a fixed place.
                auto chip = std::make_shared<TickCornerButton>();
                chip->initWithFrame(CGRectMake(10, 60, 80, 25));
                chip->setTitle("手机", UIControlState::Normal);
                chip->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
                chip->setImage(UIImage::imageWithBitmap(frame, 2), UIControlState::Selected);
                root.addSubview(chip);
            },
            Rules { "missing-picture" } },
        { "pale text on white, and grey on red",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 100, 20), "128456")
                    ->setTextColor(UIColor::colorWithRed(0.9, 0.9, 0.9, 1));
                auto badge = std::make_shared<UIView>();
                badge->initWithFrame(CGRectMake(10, 40, 100, 20));
                badge->setBackgroundColor(UIColor::colorWithRed(0.94, 0.19, 0.19, 1));
                root.addSubview(badge);
                label(*badge, CGRectMake(0, 0, 100, 20), "关注")->setTextColor(UIColor::colorWithRed(0.6, 0.6, 0.6, 1));
                label(root, CGRectMake(10, 70, 100, 20), "途洛银行")
                    ->setTextColor(UIColor::colorWithRed(0.4, 0.4, 0.4, 1));
            },
            Rules { "low-contrast", "low-contrast" } },
        { "a picker's bar over a row: its buttons' titles lie on the bar's strip, a view of its own under them",
            [](UIView& root) {
                label(root, CGRectMake(15, 300, 200, 20), "关注的品类");
                auto bar = std::make_shared<UIView>();
                bar->initWithFrame(CGRectMake(0, 310, 320, 40));
                root.addSubview(bar);
                auto strip = std::make_shared<UIView>();
                strip->initWithFrame(bar->bounds());
                strip->setBackgroundColor(UIColor::colorWithRed(0.93, 0.93, 0.93, 1));
                bar->addSubview(strip);
                label(*bar, CGRectMake(10, 0, 60, 40), "取消");
                // Beside it a title on a clear bar with no strip runs into the row's words.
                label(root, CGRectMake(200, 300, 100, 20), "未填写");
                label(root, CGRectMake(200, 305, 100, 20), "确定");
            },
            Rules { "overlapping-texts" } },
        { "a toast over a text hides it, and its white words read on its dark veil",
            [](UIView& root) {
                label(root, CGRectMake(80, 100, 200, 40), "下一步");
                auto toast = std::make_shared<UIView>();
                toast->initWithFrame(CGRectMake(60, 90, 200, 60));
                toast->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.8));
                root.addSubview(toast);
                label(*toast, CGRectMake(10, 10, 180, 40), "网络请求失败")->setTextColor(UIColor::whiteColor());
                label(*toast, CGRectMake(10, 10, 180, 20), "请检查")->setTextColor(UIColor::colorWithRed(0, 0, 0, 1));
            },
            Rules { "low-contrast", "overlapping-texts" } },
        { "a text lies on the ground a view behind it draws under the whole text",
            [](UIView& root) {
                // A chosen day: white on the red circle drawn behind its clear tap area; beside it white on a
                // circle too small for it, and white on a white one.
                auto day = [&](double x, double side, const Ref<UIColor>& colour) {
                    auto circle = std::make_shared<UIView>();
                    circle->initWithFrame(CGRectMake(x + (46 - side) / 2, 10 + (35 - side) / 2, side, side));
                    circle->setBackgroundColor(colour);
                    root.addSubview(circle);
                    auto area = std::make_shared<UIView>();
                    area->initWithFrame(CGRectMake(x, 10, 46, 35));
                    root.addSubview(area);
                    auto number = label(*area, CGRectMake(0, 0, 46, 35), "10");
                    number->setTextAlignment(NSTextAlignment::Center);
                    number->setTextColor(UIColor::whiteColor());
                };
                auto red = UIColor::colorWithRed(0.8, 0.1, 0.1, 1);
                day(0, 34, red);
                day(50, 4, red);
                day(100, 34, UIColor::whiteColor());
            },
            Rules { "low-contrast", "low-contrast" } },
        { "a button's picture hides the text under it",
            [](UIView& root) {
                label(root, CGRectMake(200, 500, 100, 40), "删除");
                auto button = std::make_shared<UIButton>();
                button->initWithFrame(CGRectMake(180, 490, 140, 60));
                auto pixels = std::make_shared<Bitmap>(4, 4, RGBA { 239, 48, 48, 255 });
                button->setBackgroundImage(UIImage::imageWithBitmap(pixels, 2), UIControlState::Normal);
                root.addSubview(button);
                label(*button, CGRectMake(10, 10, 120, 40), "去结算(8)")->setTextColor(UIColor::whiteColor());
            },
            Rules {} },
        { "a bar's picture hides the text under it",
            [](UIView& root) {
                label(root, CGRectMake(20, 520, 100, 20), "订单总价:");
                auto bar = picture(root, CGRectMake(0, 510, 320, 58));
                label(*bar, CGRectMake(20, 10, 200, 20), "应付 ： ￥33.00")->setTextColor(UIColor::whiteColor());
            },
            Rules {} },
        { "a picture laid under a text beside it hides the text under both",
            [](UIView& root) {
                label(root, CGRectMake(20, 300, 100, 20), "北城旧事");
                auto stub = std::make_shared<UIView>();
                stub->initWithFrame(CGRectMake(10, 290, 300, 60));
                root.addSubview(stub);
                picture(*stub, stub->bounds());
                label(*stub, CGRectMake(20, 10, 200, 20), "兑换码：88100237")->setTextColor(UIColor::redColor());
            },
            Rules {} },
        { "text over a picture is not judged by colour",
            [](UIView& root) {
                picture(root, CGRectMake(10, 10, 100, 40));
                label(root, CGRectMake(10, 20, 100, 20), "家电狂欢")->setTextColor(UIColor::whiteColor());
            },
            Rules {} },
        { "spaces left before a text for a tag laid over its start are not run into",
            [](UIView& root) {
                label(root, CGRectMake(14, 35, 270, 16), "         北京市朝阳区建国路2号");
                label(root, CGRectMake(14, 36, 26, 13), "默认")->setFont(UIFont::systemFontOfSize(10));
                label(root, CGRectMake(14, 65, 270, 16), "北京市朝阳区建国路2号");
                label(root, CGRectMake(14, 66, 26, 13), "默认")->setFont(UIFont::systemFontOfSize(10));
            },
            Rules { "overlapping-texts" } },
        { "a bar drawn as a picture hides the texts scrolling under it",
            [](UIView& root) {
                label(root, CGRectMake(100, 500, 150, 20), "千兆网线 3米");
                auto bar = picture(root, CGRectMake(0, 490, 320, 46));
                label(*bar, CGRectMake(110, 7, 100, 20), "总计:¥7614.44");
                label(root, CGRectMake(100, 300, 150, 20), "千兆网线 3米");
                auto plain = std::make_shared<UIView>();
                plain->initWithFrame(CGRectMake(0, 290, 320, 46));
                root.addSubview(plain);
                label(*plain, CGRectMake(110, 7, 100, 20), "总计:¥7614.44");
            },
            Rules { "overlapping-texts" } },
        { "a faint text under an opaque view drawn after it is not seen",
            [](UIView& root) {
                auto grey = UIColor::colorWithRed(0.78, 0.78, 0.8, 1);
                auto under = std::make_shared<UIView>();
                under->initWithFrame(CGRectMake(240, 10, 80, 100));
                under->setBackgroundColor(grey);
                root.addSubview(under);
                label(*under, CGRectMake(0, 40, 80, 20), "移入收藏")->setTextColor(UIColor::whiteColor());
                auto content = std::make_shared<UIView>();
                content->initWithFrame(CGRectMake(0, 10, 320, 100));
                content->setBackgroundColor(UIColor::whiteColor());
                root.addSubview(content);
                auto bared = std::make_shared<UIView>();
                bared->initWithFrame(CGRectMake(240, 200, 80, 100));
                bared->setBackgroundColor(grey);
                root.addSubview(bared);
                label(*bared, CGRectMake(0, 40, 80, 20), "移入收藏")->setTextColor(UIColor::whiteColor());
            },
            Rules { "low-contrast" } },
        { "a hidden view is not seen",
            [](UIView& root) {
                label(root, CGRectMake(10, 10, 20, 20), "一段很长很长的文字")->setHidden(true);
                label(root, CGRectMake(300, 40, 60, 20), "看不见")->setAlpha(0);
            },
            Rules {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto root = screen();
        row.build(*root);
        EXPECT_EQ(rulesOf(root), row.expected);
    }
}

TEST(ScreenLint, AFindingNamesTheViewByItsPath)
{
    auto root = screen();
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectMake(0, 0, 320, 100));
    root->addSubview(box);
    label(*box, CGRectMake(10, 10, 30, 20), "2026-01-01 08:00");
    auto findings = ScreenLint::findingsOf(root, CGSizeMake(320, 568));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].path, "UIView[0]/UIView[0]/UILabel[0] \"2026-01-01 08:00\"");
    EXPECT_NE(findings[0].detail.find("…"), std::string::npos) << findings[0].detail;
}

TEST(ScreenLint, ContrastRatiosFollowTheUsualScale)
{
    double black[3] = { 0, 0, 0 };
    double white[3] = { 1, 1, 1 };
    double grey[3] = { 0.6, 0.6, 0.6 };
    EXPECT_NEAR(ScreenLint::contrastRatio(black, white), 21, 0.01);
    EXPECT_NEAR(ScreenLint::contrastRatio(white, white), 1, 0.01);
    EXPECT_NEAR(ScreenLint::contrastRatio(grey, white), 2.85, 0.05);
}
