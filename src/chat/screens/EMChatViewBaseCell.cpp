/*
 * Builds a message row, fills it from a model and places its parts. A row is used in a fixed
 * order: the identifier is derived from the model, the initializer creates the matching bubble
 * once, and setMessageModel then fills and measures it before layout positions it. The identifier,
 * the bubble factory and the height function each branch on the same view type and message type,
 * so a new kind has to be added to all three. The stored model's direction decides on which side
 * layout puts the head picture and the bubble.
 */
#include "src/chat/screens/EMChatViewBaseCell.h"

#include "src/chat/screens/ChatRouterEvent.h"
#include "src/chat/screens/EMChatAudioBubbleView.h"
#include "src/chat/screens/EMChatCustomBuddleView.h"
#include "src/chat/screens/EMChatImageBubbleView.h"
#include "src/chat/screens/EMChatLocationBubbleView.h"
#include "src/chat/screens/EMChatTextBubbleView.h"
#include "src/chat/screens/EMChatVideoBubbleView.h"
#include "src/chat/screens/MessageModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

namespace {

using ControlStyle::screenWidth;

}

TULO_REGISTER_CLASS(EMChatViewBaseCell)

std::string EMChatViewBaseCell::cellIdentifierForMessageModel(const MessageModel& model)
{
    std::string identifier = model.isSender ? "MessageCellSender" : "MessageCellReceiver";
    // The view type is tested before the message type, as in the bubble factory. A received card
    // gives "MessageCellReceivercustomView", so its row is not reused for a plain text message
    // whose type may be the same.
    if (model.viewType == 1)
        return identifier + "customView";
    switch (model.type) {
    case 1:
        return identifier + "Text";
    case 2:
        return identifier + "Image";
    case 3:
        return identifier + "Video";
    case 4:
        return identifier + "Location";
    case 5:
        return identifier + "Audio";
    default:
        return identifier;
    }
}

Ref<EMChatBaseBubbleView> EMChatViewBaseCell::bubbleViewForMessageModel(const MessageModel& model)
{
    Ref<EMChatBaseBubbleView> bubble;
    if (model.viewType == 1) {
        bubble = std::make_shared<EMChatCustomBuddleView>();
        // The card starts with its full size, 228 × 130 on a screen 320 wide. The other kinds
        // start with an empty frame and get their size in setMessageModel.
        bubble->initWithFrame(CGRectMake(0, 0, screenWidth() * 228 / 320, 130));
        return bubble;
    }
    switch (model.type) {
    case 1:
        bubble = std::make_shared<EMChatTextBubbleView>();
        break;
    case 2:
        bubble = std::make_shared<EMChatImageBubbleView>();
        break;
    case 3:
        bubble = std::make_shared<EMChatVideoBubbleView>();
        break;
    case 4:
        bubble = std::make_shared<EMChatLocationBubbleView>();
        break;
    case 5:
        bubble = std::make_shared<EMChatAudioBubbleView>();
        break;
    default:
        // The initializer and later steps check for a null bubble, so such a row shows just its
        // head picture and name.
        return nullptr;
    }
    bubble->initWithFrame(CGRectZero);
    return bubble;
}

double EMChatViewBaseCell::bubbleViewHeightForMessageModel(const MessageModel& model)
{
    if (model.viewType == 1)
        return EMChatCustomBuddleView::heightForBubbleWithObject(model);
    switch (model.type) {
    case 1:
        return EMChatTextBubbleView::heightForBubbleWithObject(model);
    case 2:
        return EMChatImageBubbleView::heightForBubbleWithObject(model);
    case 3:
        return EMChatVideoBubbleView::heightForBubbleWithObject(model);
    case 4:
        return EMChatLocationBubbleView::heightForBubbleWithObject(model);
    case 5:
        return EMChatAudioBubbleView::heightForBubbleWithObject(model);
    default:
        // As high as the head picture, so a row without a bubble still has room for it.
        return 40;
    }
}

double EMChatViewBaseCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&, const MessageModel&)
{
    // This function is static and not virtual: a caller gets the model-based height only by naming
    // EMChatViewCell, whose function of the same name hides this one.
    return 60;
}

void EMChatViewBaseCell::initWithMessageModel(const Ref<MessageModel>& model, const std::string& reuseIdentifier)
{
    // The model is used here just for its direction and kind; it is neither stored nor shown.
    // setMessageModel has to follow before the row has content.
    initWithStyle(UITableViewCellStyle::Default, reuseIdentifier);
    headImageView = TLBImageView::getWithFrame(CGRectMake(headMargin, 10, headSide, headSide));
    // Half of the side of 40 gives a radius of 20, which together with clipping makes the square a
    // circle.
    headImageView->layer()->cornerRadius = headSide / 2;
    headImageView->setClipsToBounds(true);
    headImageView->setBackgroundColor(UIColor::clearColor());
    headImageView->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<EMChatViewBaseCell>(), &EMChatViewBaseCell::headImagePressed);
    headImageView->addGestureRecognizer(tap);
    contentView()->addSubview(headImageView);

    nameLabel = std::make_shared<UILabel>();
    nameLabel->initWithFrame(CGRectZero);
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->setTextColor(UIColor::colorWithRed(187 / 255.0, 187 / 255.0, 187 / 255.0, 1));
    nameLabel->setFont(UIFont::systemFontOfSize(12));
    contentView()->addSubview(nameLabel);

    bool isSender = model && model->isSender;
    headImageView->setFrame(
        CGRectMake(isSender ? bounds().size.width - headSide - headMargin : headMargin, 10, headSide, headSide));
    // A reused row keeps this bubble, since setMessageModel does not replace it. The row must
    // therefore be given models with the same identifier.
    if (model) {
        bubbleView = bubbleViewForMessageModel(*model);
        if (bubbleView)
            contentView()->addSubview(bubbleView);
    }
}

void EMChatViewBaseCell::setMessageModel(const Ref<MessageModel>& model)
{
    _messageModel = model;
    // A null model is stored, but the views keep their former content, and layout then treats the
    // row as received.
    if (!model)
        return;
    // The same model field is read in two ways: as an image URL for a sent message, with a
    // placeholder, and as the name of a bundled image for a received one.
    if (model->isSender) {
        headImageView->setPlaceholderImage(UIImage::imageNamed("touxiang"));
        headImageView->setImageURL(model->headImageName);
    } else {
        headImageView->setImage(UIImage::imageNamed(model->headImageName));
    }
    nameLabel->setText(model->username);
    nameLabel->setHidden(model->isSender);
    if (bubbleView) {
        // The model goes in first because the bubbles measure their content from it. sizeToFit
        // then sets the size that layoutSubviews relies on.
        bubbleView->setModel(model);
        bubbleView->sizeToFit();
        // View type 2 keeps the bubble of its message type but loses the image behind it.
        if (model->viewType == 2)
            bubbleView->backImageView->clearImage();
    }
    setNeedsLayout();
}

void EMChatViewBaseCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    bool isSender = _messageModel && _messageModel->isSender;
    auto head = headImageView->frame();
    // The head is placed first, since the name and the bubble take their positions from it. In a
    // row 320 wide a sent message has it at x 266, that is 320 - 40 - 14.
    head.origin.x = isSender ? bounds().size.width - head.size.width - headMargin : headMargin;
    headImageView->setFrame(head);
    TextLayout::Options options;
    options.width = screenWidth() - 78;
    options.lineBreakMode = nameLabel->lineBreakMode();
    // Measuring a single space gives the height of one line, whatever the name is and even if it
    // is empty.
    double lineHeight = TextLayout(" ", nameLabel->font(), options).size().height;
    nameLabel->setFrame(CGRectMake(69, head.origin.y - 3, screenWidth() - 78, lineHeight));
    if (!bubbleView)
        return;
    auto bubble = bubbleView->frame();
    if (isSender)
        bubble.origin = { head.origin.x - bubble.size.width - 10, head.origin.y };
    else
        bubble.origin = { 60, CGRectGetMaxY(nameLabel->frame()) + 5 };
    bubbleView->setFrame(bubble);
}

void EMChatViewBaseCell::headImagePressed(UIGestureRecognizer&)
{
    ChatRouter::post(*this, "kRouterEventChatHeadImageTapEventName",
        { { "message", Value(std::static_pointer_cast<NSObject>(_messageModel)) } });
}
