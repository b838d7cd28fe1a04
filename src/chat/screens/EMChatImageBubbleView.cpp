/*
 * Shows a picture inside the chat bubble and derives the bubble's size from the dimensions stored
 * in the model, not from the image on display. The row height is asked for statically, without a
 * view, so the static height and the instance's fitting size must follow the same arithmetic.
 */
#include "src/chat/screens/EMChatImageBubbleView.h"

#include "src/chat/screens/MessageModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(EMChatImageBubbleView)

void EMChatImageBubbleView::initWithFrame(const CGRect& frame)
{
    EMChatBaseBubbleView::initWithFrame(frame);
    imageView = std::make_shared<UIImageView>();
    imageView->initWithFrame(CGRectZero);
    addSubview(imageView);
}

void EMChatImageBubbleView::setModel(const Ref<MessageModel>& model)
{
    EMChatBaseBubbleView::setModel(model);
    Ref<UIImage> picture;
    // A received message prefers its thumbnail and falls back to the full image. A null model, or
    // one without a picture, shows the failure image.
    if (model)
        picture = model->isSender ? model->image : (model->thumbnailImage ? model->thumbnailImage : model->image);
    imageView->setImage(picture ? picture : UIImage::imageNamed("imageDownloadFail.png"));
}

CGSize EMChatImageBubbleView::sizeThatFits(CGSize) const
{
    // A missing model or a zero side counts as 120 × 120, which also keeps the divisions below
    // from dividing by zero.
    CGSize size = model() ? model()->size : CGSize();
    if (size.width == 0 || size.height == 0)
        size = { 120, 120 };
    // The picture's frame gets 21 points less width and 16 less height than the bubble. A 400 ×
    // 200 picture gives 141 × 76, a 200 × 400 one 81 × 136; a square takes the second branch and
    // gives 141 × 136.
    if (size.width > size.height)
        return { 141, size.height * 120 / size.width + 16 };
    return { size.width * 120 / size.height + 21, 136 };
}

double EMChatImageBubbleView::heightForBubbleWithObject(const MessageModel& model)
{
    // Must match sizeThatFits: 400 × 200 gives 76 here too, while portrait, square and unknown
    // sizes all give 136.
    auto size = model.size;
    if (size.width > size.height && size.width != 0 && size.height != 0)
        return size.height * 120 / size.width + 16;
    return 136;
}

void EMChatImageBubbleView::layoutSubviews()
{
    EMChatBaseBubbleView::layoutSubviews();
    auto size = bounds().size;
    imageView->setFrame(CGRectMake(contentX(), 8, size.width - 21, size.height - 16));
}

void EMChatImageBubbleView::bubbleViewPressed(UIGestureRecognizer&)
{
    postEvent("kRouterEventImageBubbleTapEventName");
}
