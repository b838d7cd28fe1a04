#include "src/chat/screens/EMChatTextBubbleView.h"

#include "src/chat/screens/ChatRouterEvent.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFFaceLabel.h"
#include "src/foundation/TLBExtensionString.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIScreen.h"

#include <limits>

namespace {

CGSize textBubbleLimit()
{
    return { UIScreen::mainScreen()->bounds().size.width - 150, std::numeric_limits<float>::max() };
}

Ref<TLFZXKFFaceLabel> makeTextLabel()
{
    auto label = std::make_shared<TLFZXKFFaceLabel>();
    label->initWithFrame(CGRectZero);
    label->numberOfLines = 0;
    label->setBackgroundColor(UIColor::clearColor());
    label->userInteractionEnabled = false;
    return label;
}

}

TULO_REGISTER_CLASS(EMChatTextBubbleView)

void EMChatTextBubbleView::initWithFrame(const CGRect& frame)
{
    EMChatBaseBubbleView::initWithFrame(frame);
    textLabel = makeTextLabel();
    addSubview(textLabel);
}

void EMChatTextBubbleView::setModel(const Ref<MessageModel>& model)
{
    EMChatBaseBubbleView::setModel(model);
    textLabel->setText(model ? model->content : std::string());
}

CGSize EMChatTextBubbleView::sizeThatFits(CGSize) const
{
    auto size = textLabel->sizeConstrainedToSize(textBubbleLimit());
    return { size.width + 24, size.height + 16 };
}

double EMChatTextBubbleView::heightForBubbleWithObject(const MessageModel& model)
{
    auto label = makeTextLabel();
    label->setText(model.content);
    return label->sizeConstrainedToSize(textBubbleLimit()).height + 16;
}

void EMChatTextBubbleView::layoutSubviews()
{
    EMChatBaseBubbleView::layoutSubviews();
    auto size = bounds().size;
    textLabel->setFrame(CGRectMake(contentX(), 9, size.width - 21, size.height - 16));
}

void EMChatTextBubbleView::bubbleViewPressed(UIGestureRecognizer& recognizer)
{
    auto index = textLabel->characterIndexAtPoint(recognizer.locationInView(textLabel));
    textLabel->highlightLinksWithIndex(TLFZXKFFaceLabel::notFound);
    // Links are found in the laid-out text, whose indexes the hit test answers: an emoticon before a link counts as
    // one character there.
    auto text = textLabel->laidOutText();
    auto links = TLBExtension::tlGetUrlFromStr(text);
    auto open = [&](const NSRange& range) {
        ChatRouter::post(*this, "kRouterEventTextURLTapEventName",
            { { "message", Value(std::static_pointer_cast<NSObject>(model())) },
                { "url", Value(Text::substringWithRange(text, range)) } });
    };
    for (const auto& range : links) {
        if (TLFZXKFFaceLabel::isIndex(index, range)) {
            open(range);
            return;
        }
    }
    // A bubble that holds one link and nothing else is that link wherever the finger lands on it: beside the end of
    // its short last line or between its wrapped lines, where no character lies.
    if (links.size() == 1 && Text::trimWhitespaceAndNewlines(text) == Text::substringWithRange(text, links.front()))
        open(links.front());
}
