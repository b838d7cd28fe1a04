/*
 * Keeps which voice message is playing and holds the photos that a pushed browser reads. A voice
 * call moves the playing mark from one model to the next, or clears it when the same model is
 * tapped while playing, and returns whether to start the sound. For pictures, the list is turned
 * into photos first, and the browser then asks for them through the two delegate methods at the
 * end.
 */
#include "src/chat/screens/MessageReadManager.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/chat/screens/MessageModel.h"

#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string_view>

namespace {

std::mutex readManagerLock;
Ref<MessageReadManager> readManagerShared; // Guarded by readManagerLock.

Ref<MWPhoto> photoOfAddress(const std::string& address)
{
    constexpr std::string_view fileScheme = "file://";
    if (address.rfind(fileScheme, 0) == 0)
        return MWPhoto::photoWithFilePath(address.substr(fileScheme.size()));
    if (!address.empty() && address[0] == '/')
        return MWPhoto::photoWithFilePath(address);
    return MWPhoto::photoWithURL(address);
}

}

TULO_REGISTER_CLASS(MessageReadManager)

Ref<MessageReadManager> MessageReadManager::defaultManager()
{
    std::lock_guard lock(readManagerLock);
    if (!readManagerShared)
        readManagerShared = std::make_shared<MessageReadManager>();
    return readManagerShared;
}

void MessageReadManager::resetForTesting()
{
    std::lock_guard lock(readManagerLock);
    readManagerShared.reset();
}

bool MessageReadManager::prepareMessageAudioModel(
    const Ref<MessageModel>& model, const UpdateViewCompletion& completion)
{
    if (!model || model->type != 5)
        return false;
    // Read before the field is overwritten, as the completion needs it. With A playing, a call
    // with B passes (A, B) and returns true; a second call with B passes (B, nothing) and returns
    // false.
    auto previous = audioMessageModel;
    audioMessageModel = model;
    Ref<MessageModel> current;
    bool shouldPlay = false;
    if (model->isPlaying) {
        model->isPlaying = false;
        audioMessageModel.reset();
        EaseMob::sharedInstance()->stopPlayingAudio();
    } else {
        model->isPlaying = true;
        if (previous)
            previous->isPlaying = false;
        if (!model->isPlayed) {
            model->isPlayed = true;
            auto& message = model->message;
            // Without an ext object the mark stays in the model alone, and a mark already stored
            // as true is not written again.
            if (message && message->ext.is_object() && message->ext.value("isPlayed", Json(false)) != Json(true)) {
                auto ext = message->ext;
                ext["isPlayed"] = true;
                message->ext = ext;
                message->updateMessageExtToDB();
            }
        }
        current = model;
        shouldPlay = true;
    }
    if (completion)
        completion(previous, current);
    return shouldPlay;
}

Ref<MessageModel> MessageReadManager::stopMessageAudioModel()
{
    if (!audioMessageModel || audioMessageModel->type != 5)
        return nullptr;
    auto model = audioMessageModel;
    // Read before the flag is cleared: a held model that was no longer playing is let go as well,
    // but not returned.
    bool wasPlaying = model->isPlaying;
    model->isPlaying = false;
    audioMessageModel.reset();
    return wasPlaying ? model : nullptr;
}

void MessageReadManager::showBrowserWithImages(const std::vector<Picture>& images, const Ref<UIViewController>& screen)
{
    if (!images.empty()) {
        std::vector<Ref<MWPhoto>> made;
        for (const auto& picture : images) {
            // A null picture fails this test and matches no other kind, so it is left out like a
            // plain text. A list of nothing else leaves `photos` empty.
            if (auto* image = std::get_if<Ref<UIImage>>(&picture); image && *image)
                made.push_back(MWPhoto::photoWithImage(*image));
            else if (auto* url = std::get_if<PictureURL>(&picture))
                made.push_back(photoOfAddress(url->address));
        }
        photos = std::move(made);
    }
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(std::static_pointer_cast<MWPhotoBrowserDelegate>(self<MessageReadManager>()));
    browser->setDisplayActionButton(false);
    browser->setInitialPageIndex(0);
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->pushViewController(browser, false);
}

unsigned long MessageReadManager::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) { return photos.size(); }

Ref<MWPhoto> MessageReadManager::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    return index < photos.size() ? photos[index] : nullptr;
}
