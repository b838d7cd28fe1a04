/*
 * Shows a rating card for a message and submits the option the user taps. setModel asks for the
 * company's options, and showCard builds or refreshes the card once that request succeeds or
 * fails. A tap on the card goes to submitOption, whose success marks card and model as rated and
 * posts an event. Both request objects are made on first use, kept for later calls and cancelled
 * with the view.
 */
#include "src/chat/screens/EMChatCustomBuddleView.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetManYiDuRequest.h"
#include "src/chat/core/TLFZXKFSubmitManYiDuRequest.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFTapEvaluateView.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLNetWorkBase.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(EMChatCustomBuddleView)

EMChatCustomBuddleView::~EMChatCustomBuddleView()
{
    if (reqManYiDu)
        reqManYiDu->cancelRequest();
    if (reqSubmit)
        reqSubmit->cancelRequest();
}

double EMChatCustomBuddleView::heightForBubbleWithObject(const MessageModel&) { return 130; }

// Answers an empty string when the model, its message or the key is absent, when ext is no object,
// or when the value is not a string; a number is not converted here.
std::string EMChatCustomBuddleView::extText(const char* key) const
{
    const Json* ext = model() && model()->message ? &model()->message->ext : nullptr;
    if (!ext || !ext->is_object())
        return {};
    auto found = ext->find(key);
    return found != ext->end() && found->is_string() ? found->get<std::string>() : std::string();
}

void EMChatCustomBuddleView::setModel(const Ref<MessageModel>& model)
{
    EMChatBaseBubbleView::setModel(model);
    // Messages meant for another view class get only the base's treatment, and no request is sent
    // for them.
    if (!model || !ClassRegistry::shared().isSubclass(model->viewClassStr, "TLFZXKFTapEvaluateView"))
        return;
    if (!reqManYiDu)
        reqManYiDu = std::make_shared<TLFZXKFGetManYiDuRequest>();
    reqManYiDu->strCompanyID = extText("companyID");
    // The answer may come after the bubble is gone, and the bubble owns the request, so the blocks
    // hold it weakly.
    WeakRef<EMChatCustomBuddleView> weakSelf = self<EMChatCustomBuddleView>();
    reqManYiDu->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->aryManYiDu = strongSelf->reqManYiDu->aryManYiDu;
                strongSelf->showCard();
            }
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock()) {
                // On failure the saved options stand in. If there are none, the list already held
                // stays as it is, and the card is shown either way.
                auto saved = TLFZXKFEMRegistUtil::getManYiDuAry();
                if (saved.is_array() && !saved.empty())
                    strongSelf->aryManYiDu = saved;
                strongSelf->showCard();
            }
        });
}

void EMChatCustomBuddleView::showCard()
{
    // Read again here because the answer comes later, when the model may have been cleared.
    auto shown = model();
    if (!shown)
        return;
    // The card takes its options at creation, so it is built only once an answer is in; later
    // calls just set its score and state.
    if (!tapEvaluateView) {
        auto size = bounds().size;
        tapEvaluateView = std::make_shared<TLFZXKFTapEvaluateView>();
        // The frame leaves 21 points of width free: 13 left and 8 right for a received message, 5
        // and 16 for a sent one. With 2 points above and below, a bubble 130 high gives a card of
        // 126.
        tapEvaluateView->initWithFrame(CGRectMake(shown->isSender ? 5 : 13, 2, size.width - 21, size.height - 4),
            extText("companyID"), aryManYiDu, shown->score);
        tapEvaluateView->userInteractionEnabled = true;
        WeakRef<EMChatCustomBuddleView> weakSelf = self<EMChatCustomBuddleView>();
        // The view holds the card and the card holds this block, so a strong reference would keep
        // both alive for good.
        tapEvaluateView->setBlockEvaluateBtnClick([weakSelf](const Json& option) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->submitOption(option);
        });
        addSubview(tapEvaluateView);
    }
    tapEvaluateView->setScore(shown->score);
    tapEvaluateView->setIsEvaluated(shown->isEvaluated);
    // Has to follow the line that sets the model's own state: a message that is not online shows
    // as evaluated even when its isEvaluated is false.
    if (!shown->isOnline)
        tapEvaluateView->setIsEvaluated(true);
}

void EMChatCustomBuddleView::submitOption(const Json& option)
{
    if (!option.is_object() || !model())
        return;
    // Takes a string as it is and turns a number into text, so an option may carry its score in
    // either form; anything else, or no such key, gives an empty string.
    auto text = [&](const char* key) {
        auto found = option.find(key);
        if (found == option.end())
            return std::string();
        return found->is_string() ? found->get<std::string>()
            : found->is_number()  ? JsonDescription::jsonText(*found)
                                  : std::string();
    };
    if (!reqSubmit)
        reqSubmit = std::make_shared<TLFZXKFSubmitManYiDuRequest>();
    reqSubmit->strCompanyID = extText("companyID");
    reqSubmit->strUserID = TLFZXKFEMRegistUtil::currentUserName();
    reqSubmit->strOperatorID = extText("operatorID");
    reqSubmit->strScore = text("score");
    reqSubmit->strTemplateID = text("templateID");
    reqSubmit->setStrSessionId(extText("sessionId"));
    reqSubmit->setIsNotShowToastView(true);
    // Null when the controller found is not an SBViewController; the request then gets no view,
    // and no toast is shown.
    auto screen = std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(*this));
    // Copied because the request object is reused: a later submission would overwrite strScore
    // before this answer arrives.
    auto score = reqSubmit->strScore;
    WeakRef<EMChatCustomBuddleView> weakSelf = self<EMChatCustomBuddleView>();
    WeakRef<SBViewController> weakScreen = screen;
    reqSubmit->reqWithView(
        screen ? screen->view() : nullptr,
        [weakSelf, weakScreen, score](TLBaseDataRequest&) {
            // Screen and bubble are checked apart, since either may be gone by now: the toast
            // needs only the screen, the update below only the bubble.
            if (auto owner = weakScreen.lock())
                owner->showToastWithMessage(std::string("感谢您的评价，我们将继续改善服务质量！"));
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !strongSelf->model())
                return;
            // Marked only on success; after a failure this class leaves card and model as they
            // were.
            strongSelf->tapEvaluateView->setIsEvaluated(true);
            strongSelf->model()->isEvaluated = true;
            strongSelf->model()->score = score;
            // Posted last because the event carries the model, which must already hold the new
            // score and state.
            strongSelf->postEvent("kRouterEventChatCellSaveManYiDuEventName");
        },
        [weakScreen](TLBaseDataRequest& request) {
            auto owner = weakScreen.lock();
            if (!owner)
                return;
            // The failure itself tells a time-out from a refusal: the phone may be online and the reply lost.
            owner->showToastWithMessage(RequestFailure::ofAnswer(request.idHandleredResult).message());
        });
}
