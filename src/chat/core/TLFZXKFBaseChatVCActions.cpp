// What the user does with the messages of a chat: sending, the taps inside the rows, voice and video, the
// long-press menu.

#include "src/chat/core/TLFZXKFBaseChatVC.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/screens/ChatSendHelper.h"
#include "src/chat/screens/EMChatBaseBubbleView.h"
#include "src/chat/screens/EMChatViewCell.h"
#include "src/chat/screens/MessageModel.h"
#include "src/ui/base/HUD.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Text.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/AVAssetExportSession.h"
#include "platform/ui/MPMoviePlayerViewController.h"
#include "platform/ui/NextResponderOverride.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

namespace {

// The local file of a message's first body, else the model's.
std::string localPathOf(const Ref<EMMessage>& message, const MessageModel& model)
{
    // The path can come from two places: a null message, a missing body or an empty body path
    // falls back to the model's. With "" in the body and "/a/b.mp4" in the model the answer is
    // "/a/b.mp4"; with both empty it is "", so callers test for emptiness before they open the
    // file.
    auto body = message ? message->firstBody() : nullptr;
    return body && !body->localPath.empty() ? body->localPath : model.localPath;
}

// A download still running and a failed one both answer false, so most callers treat them alike
// and start a fetch.
bool isDownloaded(long long status) { return status == EMAttachmentDownloadSuccessed; }

}

// MARK: - Sending

void TLFZXKFBaseChatVC::sendTextMessage(const std::optional<std::string>& text, const Json& ext)
{
    // A missing text goes out as an empty string. The message that the helper returns is the one
    // listed, so the row and the send share one message id.
    addMessage(ChatSendHelper::sendTextMessageWithString(text.value_or(""), strChatter, isChatGroup, false, ext));
}

void TLFZXKFBaseChatVC::sendImageMessage(const Ref<UIImage>& image, const Json& ext)
{
    addMessage(ChatSendHelper::sendImageMessageWithImage(image, strChatter, isChatGroup, false, ext));
}

void TLFZXKFBaseChatVC::sendAudioMessage(const Ref<EMChatVoice>& voice, const Json& ext)
{
    addMessage(ChatSendHelper::sendVoice(voice, strChatter, isChatGroup, false, ext));
}

void TLFZXKFBaseChatVC::sendVideoMessage(const Ref<EMChatVideo>& video, const Json& ext)
{
    addMessage(ChatSendHelper::sendVideo(video, strChatter, isChatGroup, false, ext));
}

// `done` can be heard in two ways: before this method returns, when the highest-quality preset
// does not fit the video, or later from the main queue once the export has ended. A caller must be
// ready for both, and may pass an empty function.
void TLFZXKFBaseChatVC::convert2Mp4(
    const std::string& videoPath, std::function<void(const std::optional<std::string>&)> done)
{
    auto presets = AVAssetExportSession::exportPresetsCompatibleWithAsset(videoPath);
    if (std::find(presets.begin(), presets.end(), AVAssetExportPresetHighestQuality) == presets.end()) {
        if (done)
            done(std::nullopt);
        return;
    }
    // The last dot starts an extension only when it comes after the last slash. "/tmp/clip.mov"
    // gives the stem "/tmp/clip", while "/tmp/v1.2/clip" keeps its whole path, because its dot
    // belongs to a folder, and becomes "/tmp/v1.2/clip.mp4".
    auto dot = videoPath.rfind('.');
    auto slash = videoPath.rfind('/');
    auto stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? videoPath.substr(0, dot)
                                                                                        : videoPath;
    auto session = std::make_shared<AVAssetExportSession>();
    session->initWithAsset(videoPath, AVAssetExportPresetHighestQuality);
    session->outputURL = stem + ".mp4";
    session->shouldOptimizeForNetworkUse = true;
    session->outputFileType = AVFileTypeMPEG4;
    // The export ends on a system queue; the main thread never waits for it.
    session->exportAsynchronouslyWithCompletionHandler([session, done = std::move(done)] {
        // The handler holds the session, which keeps it alive until the export has ended. Status
        // and output are read here, so the main-queue block carries plain copies and does not need
        // the session.
        bool isDone = session->status() == AVAssetExportSessionStatus::Completed;
        auto output = session->outputURL;
        DispatchQueue::main()->async([done, isDone, output] {
            if (done)
                done(isDone ? std::optional<std::string>(output) : std::nullopt);
        });
    });
}

// MARK: - Router events

void TLFZXKFBaseChatVC::routerEventWithName(const std::string& name, const ChatRouterInfo& userInfo)
{
    // A handler may lead away from this screen and drop the last outside reference to it; this
    // strong one keeps the object alive until the method returns.
    auto protectedSelf = self<TLFZXKFBaseChatVC>();
    // A key that is absent yields an empty Value instead of a failed lookup. The handlers below
    // therefore check their model for null before they use it.
    auto entry = [&](const char* key) {
        auto found = userInfo.find(key);
        return found == userInfo.end() ? Value() : found->second;
    };
    auto model = entry("message").objectAs<MessageModel>();
    if (name == "kRouterEventTextURLTapEventName") {
        // A missing url, or one that is not a string, ends the event here without a lookup.
        auto url = entry("url").jsonOr(Json());
        if (url.is_string())
            chatTextCellUrlPressed(url.get<std::string>());
    } else if (name == "kRouterEventAudioBubbleTapEventName") {
        chatAudioCellBubblePressed(model);
    } else if (name == "kRouterEventImageBubbleTapEventName") {
        chatImageCellBubblePressed(model);
    } else if (name == "kRouterEventLocationBubbleTapEventName") {
        chatLocationCellBubblePressed(model);
    } else if (name == "kRouterEventChatCellVideoTapEventName") {
        chatVideoCellPressed(model);
    } else if (name == "kResendButtonTapEventName") {
        // This event carries the cell rather than the message, so the model is taken from the
        // cell. Without a cell, a model or a message there is nothing to resend.
        auto cell = entry("kShouldResendCell").objectAs<EMChatViewCell>();
        auto resent = cell ? cell->messageModel() : nullptr;
        if (!resent || !resent->message)
            return;
        // The state is set on both the kit's message and the row's model before the row is
        // reloaded, so the redrawn cell already shows the message as being sent.
        resent->message->deliveryState = eMessageDeliveryState_Delivering;
        resent->setStatus(eMessageDeliveryState_Delivering);
        // The row is looked up by message id, since its position may have changed since the cell
        // was made. A message that is no longer listed skips only the redraw; the resend below
        // still goes out.
        if (auto row = rowOfMessageId(resent->messageId()); row && sbTableView) {
            sbTableView->beginUpdates();
            sbTableView->reloadRowsAtIndexPaths(
                { NSIndexPath::indexPathForRow(static_cast<long>(*row), 0) }, UITableViewRowAnimation::None);
            sbTableView->endUpdates();
        }
        EaseMob::sharedInstance()->asyncResendMessage(resent->message);
    } else if (name == "kRouterEventChatCellSaveManYiDuEventName") {
        if (!model || !model->message)
            return;
        // The extension may be null or something other than an object, and setting a key needs an
        // object. An existing object is copied, so its other keys survive: {"a": 1} comes out with
        // "a" and the three evaluation keys.
        auto ext = model->message->ext.is_object() ? model->message->ext : Json::object();
        ext["viewType"] = model->viewClassStr;
        ext["isEvaluated"] = model->isEvaluated;
        ext["score"] = model->score;
        model->message->ext = ext;
        TLFZXKFEMRegistUtil::replaceEMmessage(model->message, conversation);
    }
}

void TLFZXKFBaseChatVC::chatTextCellUrlPressed(const std::string& url)
{
    if (url.empty())
        return;
    // The lookup answers through a callback, and the user may have left by then. The weak
    // reference lets the screen go, and a late answer then opens nothing.
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    TLFZXKFEMRegistUtil::getGoodsIdFromUrl(url,
        [weakSelf, url](long long kind, const std::string&, const std::optional<std::string>& goodsId,
            const std::optional<std::string>& skuId) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Kind 3 is opened by the system; every other kind is passed on as the number of an
            // app page, with a missing goods or sku id sent as "".
            if (kind == 3) {
                bool hasScheme = Text::hasPrefix(url, "http://") || Text::hasPrefix(url, "https://");
                UIApplication::sharedApplication()->openURL(hasScheme ? url : "http://" + url);
                return;
            }
            TLFZXKFManager::jumpToAppPage(static_cast<unsigned long>(kind), strongSelf->navigationController(),
                goodsId.value_or(""), skuId.value_or(""));
        });
}

void TLFZXKFBaseChatVC::chatAudioCellBubblePressed(const Ref<MessageModel>& model)
{
    auto body = model ? model->messageBody : nullptr;
    if (!body)
        return;
    auto kit = EaseMob::sharedInstance();
    // After a failed download the tap only starts a new fetch and shows the hint; the voice does
    // not play by itself when the file arrives, so the user taps again. The next case shows the
    // same hint without a second fetch, because one is already running.
    if (body->attachmentDownloadStatus == EMAttachmentDownloadFailure) {
        HUD::showHint(*this, "正在下载语音，稍后点击");
        kit->asyncFetchMessage(model->message, nullptr);
        return;
    }
    if (body->attachmentDownloadStatus == EMAttachmentDownloading) {
        HUD::showHint(*this, "正在下载语音，稍后点击");
        return;
    }
    // Models of another type stop before the receipt, so nothing is acknowledged for them.
    if (model->type != 5)
        return;
    if (shouldAckMessage(model->message, true))
        kit->sendReadAckForMessage(model->message);
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    // The reading manager decides whether this tap starts the voice. Its callback receives the
    // model that was playing and the one that is now, and reloads the whole table when either is
    // given, since both rows may have to change.
    bool shouldPlay = messageReadManager()->prepareMessageAudioModel(
        model, [weakSelf](const Ref<MessageModel>& previous, const Ref<MessageModel>& now) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && (previous || now) && strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        });
    if (!shouldPlay) {
        isPlayingAudio = false;
        return;
    }
    // The flag is set before the sensor is enabled, because proximitySensorChanged switches the
    // sensor off when the phone is away from the user and the flag is false.
    isPlayingAudio = true;
    kit->enableProximitySensor();
    // The error is ignored on purpose of cleanup: a voice that ends normally and one that fails
    // take the same path. The model is stopped at once, while the table, the flag and the sensor
    // wait for the main queue, where the screen is locked again because it may have gone in
    // between.
    kit->asyncPlayAudio(model->chatVoice, [weakSelf](const std::optional<EMError>&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->messageReadManager()->stopMessageAudioModel();
        DispatchQueue::main()->async([weakSelf] {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            if (screen->sbTableView)
                screen->sbTableView->reloadData();
            screen->isPlayingAudio = false;
            EaseMob::sharedInstance()->disableProximitySensor();
        });
    });
}

void TLFZXKFBaseChatVC::proximitySensorChanged(bool isCloseToUser)
{
    auto kit = EaseMob::sharedInstance();
    kit->audioOutputDevice = isCloseToUser ? 1 : 0;
    // The sensor is switched off here only when the phone is away and nothing plays. While a voice
    // is playing it stays on, so that the next move to or from the ear is still reported.
    if (!isCloseToUser && !isPlayingAudio)
        kit->disableProximitySensor();
}

void TLFZXKFBaseChatVC::didInterruptionRecordAudio()
{
    cancelChatToolBar();
    // Without a conversation only the read marking is skipped; playback is stopped in either case.
    if (conversation)
        conversation->markAllMessagesAsRead(true);
    stopAudioPlaying();
}

void TLFZXKFBaseChatVC::stopAudioPlaying()
{
    // The kit is silenced first, whether or not a model was marked as playing. Only a model that
    // was really stopped has a row to redraw.
    EaseMob::sharedInstance()->stopPlayingAudio();
    auto stopped = messageReadManager()->stopMessageAudioModel();
    if (!stopped)
        return;
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    // The id is captured instead of an index: rows may be added or deleted before the block runs,
    // and the row is looked up at that moment.
    auto messageId = stopped->messageId();
    DispatchQueue::main()->async([weakSelf, messageId] {
        auto screen = weakSelf.lock();
        if (!screen || !screen->sbTableView)
            return;
        if (auto row = screen->rowOfMessageId(messageId))
            screen->sbTableView->reloadRowsAtIndexPaths(
                { NSIndexPath::indexPathForRow(static_cast<long>(*row), 0) }, UITableViewRowAnimation::None);
    });
}

void TLFZXKFBaseChatVC::chatVideoCellPressed(const Ref<MessageModel>& model)
{
    auto body = model ? model->messageBody : nullptr;
    if (!body)
        return;
    auto path = localPathOf(model->message, *model);
    auto kit = EaseMob::sharedInstance();
    // Both conditions are needed, since a download can be marked as done while no path is known;
    // that case goes on to the fetch.
    if (isDownloaded(body->attachmentDownloadStatus) && !path.empty()) {
        if (shouldAckMessage(model->message, true))
            kit->sendReadAckForMessage(model->message);
        playVideoWithVideoPath(path);
        return;
    }
    fetchAttachmentUnderHud(model, "正在获取视频...",
        [](TLFZXKFBaseChatVC& screen, const Ref<EMMessage>& message, const std::optional<std::string>& path) {
            // No path at all means the fetch failed. An empty path means it succeeded without a
            // local file: the receipt goes out and only playback is skipped.
            if (!path) {
                HUD::showHint(screen, "视频获取失败!");
                return;
            }
            if (screen.shouldAckMessage(message, true))
                EaseMob::sharedInstance()->sendReadAckForMessage(message);
            if (!path->empty())
                screen.playVideoWithVideoPath(*path);
        });
}

void TLFZXKFBaseChatVC::fetchAttachmentUnderHud(const Ref<MessageModel>& model, const std::string& hudText,
    std::function<void(TLFZXKFBaseChatVC&, const Ref<EMMessage>&, const std::optional<std::string>&)> fetched)
{
    // `model` must not be null here, as its message is read straight away; the callers check it
    // first. The callback holds the model strongly, so its path can still serve as the fallback if
    // the row is deleted during the fetch.
    HUD::showHudInView(*this, view(), hudText);
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    EaseMob::sharedInstance()->asyncFetchMessage(
        model->message, [weakSelf, model, fetched](const Ref<EMMessage>& message, const std::optional<EMError>& error) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The HUD comes down before `fetched` runs, so that a hint shown by `fetched` is not
            // taken away with it.
            HUD::hideHud(*strongSelf);
            fetched(*strongSelf, message, error ? std::nullopt : std::optional(localPathOf(message, *model)));
        });
}

void TLFZXKFBaseChatVC::playVideoWithVideoPath(const std::string& path)
{
    // The picture and location handlers clear this flag too before they open their screens.
    isScrollToBottom = false;
    auto player = std::make_shared<MPMoviePlayerViewController>();
    // The scheme is added here, so callers pass a plain file path and not a URL.
    player->initWithContentURL("file://" + path);
    player->movieSourceType = MPMovieSourceType::File;
    player->prepareToPlay();
    presentViewController(player, true, nullptr);
}

void TLFZXKFBaseChatVC::chatImageCellBubblePressed(const Ref<MessageModel>& model)
{
    auto body = model ? model->messageBody : nullptr;
    if (!body)
        return;
    auto kit = EaseMob::sharedInstance();
    // Thumbnail and full picture have separate download states. The full picture is opened or
    // fetched only once the thumbnail is there; otherwise the tap falls through to the thumbnail
    // fetch at the end.
    if (body->messageBodyType == 2 && isDownloaded(body->thumbnailDownloadStatus)) {
        auto path = localPathOf(model->message, *model);
        if (isDownloaded(body->attachmentDownloadStatus) && !path.empty()) {
            if (shouldAckMessage(model->message, true))
                kit->sendReadAckForMessage(model->message);
            if (auto picture = UIImage::imageWithContentsOfFile(path)) {
                isScrollToBottom = false;
                messageReadManager()->showBrowserWithImages({ picture }, self<TLFZXKFBaseChatVC>());
            }
            return;
        }
        fetchAttachmentUnderHud(model, "正在获取大图...",
            [](TLFZXKFBaseChatVC& screen, const Ref<EMMessage>& message, const std::optional<std::string>& path) {
                // Unlike the video handler, this one counts an empty path as a failure, because
                // the browser is given a file URL built from it. The receipt is sent only after
                // this check.
                if (!path || path->empty()) {
                    HUD::showHint(screen, "大图获取失败!");
                    return;
                }
                if (screen.shouldAckMessage(message, true))
                    EaseMob::sharedInstance()->sendReadAckForMessage(message);
                screen.isScrollToBottom = false;
                screen.messageReadManager()->showBrowserWithImages(
                    { MessageReadManager::PictureURL { "file://" + *path } }, screen.self<TLFZXKFBaseChatVC>());
            });
        return;
    }
    // Body types 2 and 3 without a thumbnail fetch just that, and the user taps again for more.
    // Type 3 with its thumbnail in place does nothing here; videos are played by
    // chatVideoCellPressed.
    bool isPictureOrVideo = body->messageBodyType == 2 || body->messageBodyType == 3;
    if (isPictureOrVideo && !isDownloaded(body->thumbnailDownloadStatus))
        fetchThumbnail(model);
}

void TLFZXKFBaseChatVC::chatLocationCellBubblePressed(const Ref<MessageModel>& model)
{
    if (!model)
        return;
    isScrollToBottom = false;
    // The screen is created by its class name, so this code does not depend on its header. If the
    // result is null or not a view controller the cast gives null and the tap does nothing.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("LocationViewController"));
    if (!screen || !navigationController())
        return;
    // Latitude comes first and longitude second, in one array: 31.2 and 121.5 travel as [31.2,
    // 121.5]. The call is made before the push, so the screen has its place when it appears.
    screen->performSelector("initWithLocation:", { Value(Json { model->latitude, model->longitude }) });
    navigationController()->pushViewController(screen, true);
}

// MARK: - The menu

Ref<UIMenuController> TLFZXKFBaseChatVC::menuController()
{
    if (!_menuController)
        _menuController = UIMenuController::sharedMenuController();
    return _menuController;
}

Ref<MessageModel> TLFZXKFBaseChatVC::longPressedModel() const
{
    // An empty id means that no message is pressed, so the list is not searched.
    auto row = _longPressedMessageId.empty() ? std::nullopt : rowOfMessageId(_longPressedMessageId);
    // std::get throws on a row that holds a text or a dictionary, so this relies on rowOfMessageId
    // answering only with rows that hold a message.
    return row ? std::get<Ref<MessageModel>>(maryDataSource[*row]) : nullptr;
}

void TLFZXKFBaseChatVC::geslonHandleLongPress(UIGestureRecognizer& recognizer)
{
    // A long press reports several states as the finger stays, moves and lifts; acting only on the
    // first shows the menu once.
    if (recognizer.state() != UIGestureRecognizerState::Began || maryDataSource.empty() || !sbTableView)
        return;
    auto indexPath = sbTableView->indexPathForRowAtPoint(recognizer.locationInView(sbTableView));
    if (!indexPath || static_cast<size_t>(indexPath->row()) >= maryDataSource.size())
        return;
    // Text rows and the goods card give null here and so have no menu. A row whose cell is of
    // another class is passed over as well.
    auto* model = std::get_if<Ref<MessageModel>>(&maryDataSource[static_cast<size_t>(indexPath->row())]);
    auto cell = std::dynamic_pointer_cast<EMChatViewCell>(sbTableView->cellForRowAtIndexPath(*indexPath));
    if (!model || !cell)
        return;
    auto textView = getSubVCTextView();
    // If the cell became first responder while the user is typing, the text view would lose focus
    // and the keyboard would close. The text view therefore keeps focus and names the cell as its
    // next responder until the menu hides.
    if (textView && textView->isFirstResponder()) {
        NextResponderOverride::set(*textView, cell);
        // One observer is enough: a second press before the menu hides finds it in place, so
        // menuDidHide is not registered twice.
        if (!_menuObserver) {
            _menuObserver = std::make_shared<NSObject>();
            WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
            NSNotificationCenter::defaultCenter().addObserver(
                _menuObserver, UIMenuController::willHideMenuNotification, nullptr, [weakSelf](const NSNotification&) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->menuDidHide();
                });
        }
    } else {
        cell->becomeFirstResponder();
    }
    // The id is kept rather than the index path, because rows can move while the menu is open. It
    // must be set before the menu shows, since the menu's actions read it.
    _longPressedMessageId = (*model)->messageId();
    showMenuViewController(cell->bubbleView, *indexPath, *model);
}

void TLFZXKFBaseChatVC::showMenuViewController(
    const Ref<UIView>& bubble, const NSIndexPath&, const Ref<MessageModel>& model)
{
    auto menu = menuController();
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    // The menu is shared by the whole app and can outlive this screen, so each item holds the
    // screen weakly and does nothing once it has gone.
    auto item = [weakSelf](const char* title, void (TLFZXKFBaseChatVC::*action)()) {
        return UIMenuItem { title, [weakSelf, action] {
                               if (auto strongSelf = weakSelf.lock())
                                   ((*strongSelf).*action)();
                           } };
    };
    auto copy = item("复制", &TLFZXKFBaseChatVC::copyMenuAction);
    auto remove = item("删除", &TLFZXKFBaseChatVC::deleteMenuAction);
    auto save = item("保存至手机", &TLFZXKFBaseChatVC::saveImgMenuAction);
    // The narrower test must come first, or type 2 with viewType 2 would also be offered saving.
    // So type 2 with another viewType gets save and delete, type 1 gets copy and delete, and type
    // 5 gets delete alone.
    if (model->type == 2 && model->viewType == 2)
        menu->menuItems = { remove };
    else if (model->type == 2)
        menu->menuItems = { save, remove };
    else if (model->type == 1)
        menu->menuItems = { copy, remove };
    else
        menu->menuItems = { remove };
    // A frame is measured in the coordinates of the superview, which is why the two are passed
    // together.
    if (bubble)
        menu->setTargetRect(bubble->frame(), bubble->superview());
    menu->setMenuVisible(true, true);
}

void TLFZXKFBaseChatVC::hiddenMenuController()
{
    // Only a menu this screen has already asked for is emptied; the shared one is not fetched just
    // for this.
    if (_menuController)
        _menuController->menuItems.clear();
}

void TLFZXKFBaseChatVC::menuDidHide()
{
    // This undoes what the long press set up: the text view gets its normal responder chain back.
    // Clearing the observer afterwards lets the next long press register again.
    if (auto textView = getSubVCTextView())
        NextResponderOverride::set(*textView, nullptr);
    if (_menuObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_menuObserver.get());
    _menuObserver = nullptr;
}

void TLFZXKFBaseChatVC::copyMenuAction()
{
    if (auto model = longPressedModel())
        UIPasteboard::generalPasteboard()->setString(model->content);
    // The id is dropped even when the row was not found, so a later action cannot act on an old
    // press.
    _longPressedMessageId.clear();
}

void TLFZXKFBaseChatVC::deleteMenuAction()
{
    // The index is needed as well as the model, so the row is looked up here directly, and before
    // the id is cleared.
    auto found = _longPressedMessageId.empty() ? std::nullopt : rowOfMessageId(_longPressedMessageId);
    _longPressedMessageId.clear();
    if (!found)
        return;
    const size_t row = *found;
    // This is a counted reference of its own, so the model stays valid after its row is erased
    // below.
    auto model = std::get<Ref<MessageModel>>(maryDataSource[row]);
    if (conversation)
        conversation->removeMessageWithId(model->messageId());
    // The message leaves the conversation, this list and the rows together, so the three stay in
    // step.
    std::erase_if(
        maryEMmessages, [&](const Ref<EMMessage>& message) { return message->messageId == model->messageId(); });
    std::vector<size_t> gone { row };
    bool isLast = row + 1 == maryDataSource.size();
    bool nextIsText = !isLast && std::holds_alternative<std::string>(maryDataSource[row + 1]);
    // A text row above goes too when no message is left under it. In [text, A, text, B], deleting
    // A removes rows 0 and 1; in [text, A, B] the text stays, as it still heads B. When the
    // deleted message is the last row, the text above it goes as well.
    if (row > 0 && std::holds_alternative<std::string>(maryDataSource[row - 1]) && (isLast || nextIsText))
        gone.insert(gone.begin(), row - 1);
    // The paths are taken from the indices before anything is erased, which is how a table reads
    // deletions in an update block.
    std::vector<NSIndexPath> paths;
    for (auto index : gone)
        paths.push_back(NSIndexPath::indexPathForRow(static_cast<long>(index), 0));
    // Erasing from the back keeps the lower index valid: for rows 0 and 1, row 1 goes first and
    // row 0 has not moved.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        maryDataSource.erase(maryDataSource.begin() + static_cast<long>(*it));
    // The rows must already be gone from the list here, because the table compares its row count
    // with the deletions when the updates end.
    if (sbTableView) {
        sbTableView->beginUpdates();
        sbTableView->deleteRowsAtIndexPaths(paths, UITableViewRowAnimation::Fade);
        sbTableView->endUpdates();
    }
}

void TLFZXKFBaseChatVC::saveImgMenuAction()
{
    auto model = longPressedModel();
    auto body = model ? model->messageBody : nullptr;
    if (!body || model->type != 2)
        return;
    // Without a thumbnail the tap only starts that fetch; nothing is saved, and the user has to
    // choose the item again.
    if (!isDownloaded(body->thumbnailDownloadStatus)) {
        fetchThumbnail(model);
        return;
    }
    auto path = localPathOf(model->message, *model);
    if (isDownloaded(body->attachmentDownloadStatus) && !path.empty()) {
        if (auto picture = UIImage::imageWithContentsOfFile(path))
            saveImageToAlbum(picture);
        else
            HUD::showHint(*this, "图片保存失败");
        return;
    }
    fetchAttachmentUnderHud(model, "保存中...",
        [](TLFZXKFBaseChatVC& screen, const Ref<EMMessage>&, const std::optional<std::string>& path) {
            // A failed fetch, an empty path and a file that cannot be read as a picture all end in
            // the same failure hint.
            auto picture = path && !path->empty() ? UIImage::imageWithContentsOfFile(*path) : nullptr;
            if (picture)
                screen.saveImageToAlbum(picture);
            else
                HUD::showHint(screen, "图片保存失败");
        });
}

void TLFZXKFBaseChatVC::saveImageToAlbum(const Ref<UIImage>& image)
{
    WeakRef<TLFZXKFBaseChatVC> weakSelf = self<TLFZXKFBaseChatVC>();
    // The album answers later, so the result is shown only if the screen still lives; an error of
    // any kind gives the failure text.
    UIImageWriteToSavedPhotosAlbum(image, [weakSelf](const std::optional<Error>& error) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        HUD::hideHud(*strongSelf);
        strongSelf->showToastWithMessage(std::string(error ? "图片保存失败" : "图片保存成功"));
    });
}
