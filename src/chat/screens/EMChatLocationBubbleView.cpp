/*
 * Draws a location message as a fixed preview image with the address laid over its lower edge.
 * Filling the bubble sets the address label, and the fitting width is then measured from that
 * label, so the model has to be set before the bubble is sized. The height is the same for any
 * address, which lets the row height be answered without a view.
 */
#include "src/chat/screens/EMChatLocationBubbleView.h"

#include "src/chat/screens/MessageModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(EMChatLocationBubbleView)

void EMChatLocationBubbleView::initWithFrame(const CGRect& frame)
{
    EMChatBaseBubbleView::initWithFrame(frame);
    locationImageView = std::make_shared<UIImageView>();
    locationImageView->initWithFrame(CGRectMake(0, 0, 95, 95));
    addSubview(locationImageView);
    addressLabel = std::make_shared<UILabel>();
    addressLabel->initWithFrame(CGRectZero);
    addressLabel->setFont(UIFont::systemFontOfSize(10));
    addressLabel->setTextColor(UIColor::whiteColor());
    // Zero lifts the line limit, so a long address can wrap within the label's 25 points.
    addressLabel->numberOfLines = 0;
    addressLabel->setBackgroundColor(UIColor::clearColor());
    // The label is a child of the preview, so its frame is in the preview's coordinates and it
    // moves along with it.
    locationImageView->addSubview(addressLabel);
}

void EMChatLocationBubbleView::setModel(const Ref<MessageModel>& model)
{
    EMChatBaseBubbleView::setModel(model);
    auto preview = UIImage::imageNamed("chat_location_preview");
    // The caps of 10 keep the image's left and top edges unstretched when a longer address widens
    // the bubble. Without the image the view is simply left empty.
    locationImageView->setImage(preview ? preview->stretchableImageWithLeftCapWidth(10, 10) : nullptr);
    addressLabel->setText(model ? model->address : std::string());
}

CGSize EMChatLocationBubbleView::sizeThatFits(CGSize) const
{
    TextLayout::Options options;
    options.width = 130;
    options.height = 25;
    options.lineBreakMode = NSLineBreakMode::ByCharWrapping;
    // The 21 added is the width that layoutSubviews takes off again for the preview. Text under 95
    // gives 116, the same as 95 + 21, so the width does not jump at the limit; text 110 wide gives
    // 131.
    double width = TextLayout(addressLabel->text(), addressLabel->font(), options).size().width;
    return { width < 95 ? 116 : width + 21, 111 };
}

double EMChatLocationBubbleView::heightForBubbleWithObject(const MessageModel&) { return 111; }

void EMChatLocationBubbleView::layoutSubviews()
{
    EMChatBaseBubbleView::layoutSubviews();
    auto size = bounds().size;
    // With the height of 111 the preview is 95 high, so the label runs from 65 to 90 and leaves 5
    // points below it.
    locationImageView->setFrame(CGRectMake(contentX(), 8, size.width - 21, size.height - 16));
    auto preview = locationImageView->frame().size;
    addressLabel->setFrame(CGRectMake(5, preview.height - 30, preview.width - 10, 25));
}

void EMChatLocationBubbleView::bubbleViewPressed(UIGestureRecognizer&)
{
    postEvent("kRouterEventLocationBubbleTapEventName");
}
