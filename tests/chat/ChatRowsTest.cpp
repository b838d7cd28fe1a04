/*
 * Builds the chat's rows and bubbles from message models inside a real window, then checks their
 * heights, frames, texts and answers to taps. Everything is placed under a listener view, so
 * router events that travel up the view tree end in its log. Heights worked out from a model alone
 * are compared with the frames the views really take, because a table asks for a row's height
 * apart from laying the row out and the two must agree. The fixture supplies the window, the
 * listener and the helpers that bring a bubble or cell to its final layout.
 */
#include "src/chat/screens/ChatRouterEvent.h"
#include "src/chat/screens/EMChatAudioBubbleView.h"
#include "src/chat/screens/EMChatCustomBuddleView.h"
#include "src/chat/screens/EMChatImageBubbleView.h"
#include "src/chat/screens/EMChatLocationBubbleView.h"
#include "src/chat/screens/EMChatTextBubbleView.h"
#include "src/chat/screens/EMChatTimeCell.h"
#include "src/chat/screens/EMChatViewCell.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/chat/screens/TLFZXKFFaceLabel.h"
#include "src/chat/screens/TLFZXKFTapEvaluateView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMMessage.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A view that hears the router events of what it holds.
class RouterListener final : public UIView, public ChatRouterResponder {
public:
    const char* className() const override { return "RouterListener"; }
    // An event that carries a url is logged as the name, a space and the url; others are logged by
    // name alone. The url must be a JSON string. The event stops here and is not passed further
    // up.
    void routerEventWithName(const std::string& name, const ChatRouterInfo& userInfo) override
    {
        auto url = userInfo.find("url");
        heard.push_back(url == userInfo.end() ? name : name + " " + url->second.json()->get<std::string>());
    }
    std::vector<std::string> heard;
};

// The model gets an empty EMMessage because tests of sent rows set the delivery state on it.
Ref<MessageModel> modelOf(long long type, bool isSender)
{
    auto model = std::make_shared<MessageModel>();
    model->type = type;
    model->isSender = isSender;
    model->message = std::make_shared<EMMessage>();
    return model;
}

class ChatRowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        listener = std::make_shared<RouterListener>();
        listener->initWithFrame(window->bounds());
        window->addSubview(listener);
    }
    // Hiding the window takes it off the screen before the next test shows its own.
    void TearDown() override { window->setHidden(true); }

    // The order matters: the size depends on the content, so the model is set before sizeToFit,
    // and the later frame change only moves the bubble. Starting from a zero frame shows that the
    // size comes from the model. The forced layout gives subviews their frames before a test reads
    // them.
    template <class Bubble> Ref<Bubble> bubble(const Ref<MessageModel>& model)
    {
        auto made = std::make_shared<Bubble>();
        made->initWithFrame(CGRectZero);
        made->setModel(model);
        made->sizeToFit();
        listener->addSubview(made);
        made->setFrame(CGRectMake(20, 100, made->frame().size.width, made->frame().size.height));
        window->layoutIfNeeded();
        return made;
    }
    // Prepares a cell as a table would, with the identifier and height taken from the same model,
    // so that the layout is tested at the height the row would really get.
    Ref<EMChatViewCell> cell(const Ref<MessageModel>& model)
    {
        auto made = std::make_shared<EMChatViewCell>();
        made->initWithMessageModel(model, EMChatViewCell::cellIdentifierForMessageModel(*model));
        made->setFrame(CGRectMake(0, 0, 320, EMChatViewCell::heightForMessageModel(*model)));
        made->setMessageModel(model);
        listener->addSubview(made);
        window->layoutIfNeeded();
        return made;
    }

    Ref<UIWindow> window;
    Ref<RouterListener> listener;
};

TEST_F(ChatRowsTest, RowHeightsComeFromTheModel)
{
    struct Case {
        long long type;
        bool isSender;
        const char* identifier;
        double height;
    };
    // A received row is 25 taller than a sent one: 61 and 86 for voice, 60 and 85 for type 9,
    // which gets no suffix in its identifier. The rest is the bubble plus 20, so a voice bubble of
    // 41 gives 61. A picture without a known size has a bubble of 136 and gives 156.
    const Case cases[] = {
        { 5, true, "MessageCellSenderAudio", 61 },
        { 5, false, "MessageCellReceiverAudio", 86 },
        { 9, true, "MessageCellSender", 60 },
        { 9, false, "MessageCellReceiver", 85 },
        { 4, false, "MessageCellReceiverLocation", 111 + 25 + 20 },
        { 2, true, "MessageCellSenderImage", 156 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.identifier);
        auto model = modelOf(row.type, row.isSender);
        EXPECT_EQ(EMChatViewCell::cellIdentifierForMessageModel(*model), row.identifier);
        EXPECT_EQ(EMChatViewCell::heightForMessageModel(*model), row.height);
    }
    auto card = modelOf(1, false);
    // The view type wins over the message type here: a text message shown as a card gets the
    // card's identifier. A picture message with view type 2, below, keeps the picture's.
    card->viewType = 1;
    EXPECT_EQ(EMChatViewCell::cellIdentifierForMessageModel(*card), "MessageCellReceivercustomView");
    auto emoticon = modelOf(2, true);
    emoticon->viewType = 2;
    EXPECT_EQ(EMChatViewCell::cellIdentifierForMessageModel(*emoticon), "MessageCellSenderImage");
    // The base cell answers 60 even for a received card, without the extra 25 that received rows
    // have above.
    EXPECT_EQ(EMChatViewBaseCell::tableViewHeightForRowAtIndexPath(
                  *std::make_shared<UITableView>(), NSIndexPath::indexPathForRow(0, 0), *card),
        60);

    EXPECT_EQ(EMChatTimeCell::getTableViewHeightwithObject("12:30"), 40);
    std::string notice(200, 'x');
    TextLayout::Options options;
    options.width = 300;
    auto textHeight = TextLayout(notice, UIFont::systemFontOfSize(12), options).size().height;
    // Makes sure the notice really wraps to several lines, so that the sum below is well over the
    // 40 given for a short notice.
    ASSERT_GE(textHeight, 40);
    EXPECT_EQ(EMChatTimeCell::getTableViewHeightwithObject(notice), textHeight + 30);
}

TEST_F(ChatRowsTest, NoticeRowsShowThePillAndTheDivider)
{
    auto row = std::make_shared<EMChatTimeCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "MessageCellTime");
    row->setFrame(CGRectMake(0, 0, 375, 40));
    row->setContent("对话已结束");
    row->layoutIfNeeded();
    // The pill is centred both ways in a row of 375 by 40: (375 - 80) / 2 = 147.5 and (40 - 20) /
    // 2 = 10.
    EXPECT_EQ(row->labText->frame(), CGRectMake(147.5, 10, 80, 20));
    EXPECT_EQ(row->labText->alpha(), 0.88);
    EXPECT_TRUE(row->imgvBackGround->isHidden());
    // This text, which marks the messages above as history, switches the same row from the pill to
    // the divider, so setContent has to undo the look of the earlier notice.
    row->setContent("以上为历史会话");
    row->layoutIfNeeded();
    EXPECT_FALSE(row->imgvBackGround->isHidden());
    EXPECT_EQ(row->labText->alpha(), 1);
    // The two lines must stay on their own sides of the row's middle at 187.5, leaving the text
    // between them.
    EXPECT_LT(CGRectGetMaxX(row->imgvLeft->frame()), 375 / 2.0);
    EXPECT_GT(row->imgvRight->frame().origin.x, 375 / 2.0);
}

TEST_F(ChatRowsTest, PictureBubblesDrawTheLongerSideAt120)
{
    struct Case {
        CGSize picture;
        CGSize bubble;
    };
    // The longer side becomes 120, and the bubble adds 21 to the width and 16 to the height.
    // 200x100 is drawn at 120x60 and gives 141x76. 100x100 is enlarged to 120x120, and a size of
    // zero is treated as that same square, so nothing is divided by zero.
    const Case cases[] = {
        { { 200, 100 }, { 141, 76 } },
        { { 100, 200 }, { 81, 136 } },
        { { 100, 100 }, { 141, 136 } },
        { { 0, 0 }, { 141, 136 } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.picture.width);
        auto model = modelOf(2, false);
        model->size = row.picture;
        auto made = bubble<EMChatImageBubbleView>(model);
        EXPECT_EQ(made->frame().size, row.bubble);
        EXPECT_EQ(EMChatImageBubbleView::heightForBubbleWithObject(*model), row.bubble.height);
        // The picture starts 13 from the left and 8 from the top. Of the 21 added to the width, 8
        // remain on the right, and of the 16 added to the height, 8 remain below.
        EXPECT_EQ(made->imageView->frame(), CGRectMake(13, 8, row.bubble.width - 21, row.bubble.height - 16));
        // Nothing arrived yet: the failure picture.
        EXPECT_TRUE(made->imageView->image());
        UIDriver::tap(made);
    }
    EXPECT_EQ(listener->heard.size(), 4u);
    EXPECT_EQ(listener->heard[0], "kRouterEventImageBubbleTapEventName");
}

TEST_F(ChatRowsTest, TextWrapsAt170AndLinksAreTappedToTheirEnd)
{
    auto model = modelOf(1, false);
    // Eighty letters without a space can only wrap inside the word.
    model->content = std::string(80, 'a');
    auto wide = bubble<EMChatTextBubbleView>(model);
    // The limit is the text width of 170 plus 24 of margin. The lower bound of 180 shows that the
    // line was filled before it broke.
    EXPECT_LE(wide->frame().size.width, 194);
    EXPECT_GT(wide->frame().size.width, 180);
    EXPECT_EQ(wide->frame().size.height, EMChatTextBubbleView::heightForBubbleWithObject(*model));

    auto link = modelOf(1, true);
    link->content = "[微笑]http://m.tulo.cn/a 好的好的";
    auto made = bubble<EMChatTextBubbleView>(link);
    auto font = UIFont::systemFontOfSize(14);
    // The emoticon code is drawn as a picture 20 wide, so the link begins after that and ends at
    // 20 plus its own measured width.
    double linkEnd = 20 + TextLayout("http://m.tulo.cn/a", font, {}).size().width;
    // The character just after the link still opens it; plain words do not.
    UIDriver::tapAt(made, { 8 + linkEnd + 1, 9 + 8 });
    // This tap lands well inside the plain words, so the log must still hold a single event
    // afterwards.
    UIDriver::tapAt(made, { 8 + linkEnd + 40, 9 + 8 });
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "kRouterEventTextURLTapEventName http://m.tulo.cn/a" }));

    // A bubble of one long link, wrapped: a finger at its middle, beside the short last line, opens it.
    listener->heard.clear();
    auto whole = modelOf(1, true);
    whole->content = "https://m.tulo.example/product/S1001.html";
    auto wrapped = bubble<EMChatTextBubbleView>(whole);
    // The tap point below lies beside the last line only if the link has wrapped, so the test
    // stops here when it has not.
    ASSERT_GT(wrapped->frame().size.height, 40) << "two lines";
    UIDriver::tapAt(wrapped, { wrapped->bounds().size.width - 12, wrapped->bounds().size.height - 12 });
    EXPECT_EQ(listener->heard,
        (std::vector<std::string> { "kRouterEventTextURLTapEventName https://m.tulo.example/product/S1001.html" }));
}

// A message of 60 seconds and one of 1 second get the same 81 by 41 bubble; only the label shows
// the length.
TEST_F(ChatRowsTest, VoiceBubblesHaveOneSizeAndADotUntilPlayed)
{
    auto received = modelOf(5, false);
    received->time = 60;
    auto made = bubble<EMChatAudioBubbleView>(received);
    EXPECT_EQ(made->frame().size, (CGSize { 81, 41 }));
    EXPECT_EQ(made->timeLabel->text(), "60'");
    EXPECT_FALSE(made->isReadView->isHidden());
    // The dot starts 5 above the bubble's top edge, so clipping the bubble to its bounds would cut
    // it off.
    EXPECT_EQ(made->isReadView->frame().origin.y, -5);
    received->isPlayed = true;
    received->isPlaying = true;
    // The bubble already holds this very model, so setModel has to read the flags again even when
    // the pointer has not changed.
    made->setModel(received);
    EXPECT_TRUE(made->isReadView->isHidden());
    EXPECT_TRUE(made->animationImageView->isAnimating());
    auto sent = modelOf(5, true);
    sent->time = 1;
    auto short_ = bubble<EMChatAudioBubbleView>(sent);
    EXPECT_EQ(short_->frame().size, (CGSize { 81, 41 }));
    // The dot is for received messages only: this one was sent, and it stays hidden although
    // isPlayed was not set here.
    EXPECT_TRUE(short_->isReadView->isHidden());
    UIDriver::tap(short_);
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "kRouterEventAudioBubbleTapEventName" }));
}

// Two characters give the smallest width of 116, while sixteen give a wider bubble that may not
// pass 151. The height of 111 is the one used in the row height table above.
TEST_F(ChatRowsTest, ANarrowAddressStillGivesAWideLocation)
{
    auto model = modelOf(4, false);
    model->address = "北京";
    EXPECT_EQ(bubble<EMChatLocationBubbleView>(model)->frame().size, (CGSize { 116, 111 }));
    model->address = "北京市朝阳区望京街道某某大厦十层";
    auto size = bubble<EMChatLocationBubbleView>(model)->frame().size;
    EXPECT_GT(size.width, 116);
    EXPECT_LE(size.width, 151);
}

// One row is taken through failure, pending, delivering and failure again, so each check also
// shows what a state leaves behind from the one before.
TEST_F(ChatRowsTest, SentRowsShowTheirDeliveryState)
{
    auto model = modelOf(1, true);
    model->content = "在吗";
    model->message->deliveryState = eMessageDeliveryState_Failure;
    auto row = cell(model);
    // On failure the container and its retry button are visible while the spinner is hidden; when
    // the message is being delivered, the button gives way to the spinner.
    EXPECT_FALSE(row->activityView->isHidden());
    EXPECT_FALSE(row->retryButton->isHidden());
    EXPECT_TRUE(row->activtiy->isHidden());
    EXPECT_TRUE(row->nameLabel->isHidden());
    auto bubbleFrame = row->bubbleView->frame();
    // A sent row is laid out from the right: the bubble ends 10 before the head picture, and the
    // state view ends 5 before the bubble.
    EXPECT_EQ(CGRectGetMaxX(row->activityView->frame()), bubbleFrame.origin.x - 5);
    EXPECT_EQ(CGRectGetMaxX(bubbleFrame), row->headImageView->frame().origin.x - 10);
    // Pending keeps what was shown.
    model->message->deliveryState = eMessageDeliveryState_Pending;
    // The row reads the state during layout, and changing the message does not mark it. Without
    // setNeedsLayout, layoutIfNeeded would find nothing to do and the checks would see the old
    // state.
    row->setNeedsLayout();
    row->layoutIfNeeded();
    EXPECT_FALSE(row->retryButton->isHidden());
    model->message->deliveryState = eMessageDeliveryState_Delivering;
    row->setNeedsLayout();
    row->layoutIfNeeded();
    EXPECT_TRUE(row->retryButton->isHidden());
    EXPECT_TRUE(row->activtiy->isAnimating());

    // A resend asks first; only "重发" posts.
    model->message->deliveryState = eMessageDeliveryState_Failure;
    row->setNeedsLayout();
    row->layoutIfNeeded();
    UIDriver::tap(row->retryButton);
    ASSERT_TRUE(UIDriver::tapText(window, "取消"));
    UIDriver::tap(row->retryButton);
    ASSERT_TRUE(UIDriver::tapText(window, "重发"));
    // A single entry after two taps on the button shows that cancelling the first question posted
    // nothing.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "kResendButtonTapEventName" }));
}

TEST_F(ChatRowsTest, GoodsCardsFormatTheirPrices)
{
    struct Case {
        const char* name;
        Json goods;
        const char* line;
        const char* highlighted;
    };
    // A price may come as text or as a number and is shown with two decimals, so "12.5" becomes
    // 12.50. Zero, an empty string and text that is no number all read as having no price. The
    // style, again a number or text, chooses the label in front: 1 for a group buy and 2 for a
    // flash sale. A group buy with no time left keeps its label.
    const Case cases[] = {
        { "ordinary", { { "goodsPrice", "12.5" } }, "¥ 12.50", "¥ 12.50" },
        { "no price", { { "goodsPrice", "0" } }, "暂无价格", "暂无价格" },
        { "not a number", { { "goodsPrice", "面议" } }, "暂无价格", "暂无价格" },
        { "group buy over", { { "goodsPrice", 9.9 }, { "TLE_GoodsDetailStyle", 1 }, { "delayEndTime", 0 } },
            "团购价: ¥ 9.90", "¥ 9.90" },
        { "flash sale", { { "goodsPrice", "" }, { "TLE_GoodsDetailStyle", "2" }, { "delayEndTime", 300 } },
            "抢购价: 暂无价格", "暂无价格" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto card = std::make_shared<TLFZXKFChatGoodDetailCell>();
        card->initWithStyle(UITableViewCellStyle::Default, "goods", 10);
        card->setContentModel(row.goods);
        auto text = card->labGoodsPrice->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), row.line);
        // Finds where the larger type should begin. In the group buy line the label and its space
        // take five characters, so the font is read at index 5.
        auto start = Text::rangeOfString(row.line, row.highlighted).location;
        auto font = text->attributeAtIndex(NSFontAttributeName, start).objectAs<UIFont>();
        ASSERT_TRUE(font);
        EXPECT_EQ(font->pointSize(), 16);
    }
    auto card = std::make_shared<TLFZXKFChatGoodDetailCell>();
    card->initWithStyle(UITableViewCellStyle::Default, "goods", 10);
    card->setContentModel({ { "goodsShareUrl", "m.tulo.cn/p/1.html" } });
    EXPECT_EQ(card->strSendUrl, "http://m.tulo.cn/p/1.html");
    card->setContentModel({ { "goodsShareUrl", "http://m.tulo.cn/p/2.html" } });
    EXPECT_EQ(card->strSendUrl, "http://m.tulo.cn/p/2.html");
    // The button takes a quarter of the card's width, rounded to a whole point: 320 gives 80, and
    // 375 gives 93.75, which becomes 94. The same card is laid out twice, so the width has to be
    // worked out anew each time.
    for (auto [width, button] : { std::pair { 320.0, 80.0 }, std::pair { 375.0, 94.0 } }) {
        card->setFrame(CGRectMake(0, 0, width, 119));
        card->layoutIfNeeded();
        EXPECT_EQ(card->btnSendUrl->frame().size.width, button);
    }
}

}
