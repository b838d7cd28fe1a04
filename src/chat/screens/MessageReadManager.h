#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

class MessageModel;
class MWPhoto;
class UIImage;
class UIViewController;

// The one voice message that plays, its playing and played marks, and the photo browser of a picture message. The
// chat screen plays and stops the sound itself. Main thread, but for the first making of the shared instance.
class MessageReadManager final : public NSObject, public MWPhotoBrowserDelegate {
    TULO_OBJECT(MessageReadManager, NSObject)
public:
    using UpdateViewCompletion = std::function<void(const Ref<MessageModel>& previous, const Ref<MessageModel>& now)>;
    // A file or web address of a picture.
    struct PictureURL {
        std::string address;
    };
    // What the browser may be handed: a picture, an address, or a plain text (which it skips).
    using Picture = std::variant<Ref<UIImage>, PictureURL, std::string>;

    static Ref<MessageReadManager> defaultManager();
    static void resetForTesting();

    // For a voice model: YES when the caller should start its sound (it becomes the playing one, marked played, the
    // mark stored in the message's ext when it has one); NO when it was playing and is now stopped. The completion
    // hears both models. NO, and no completion, for any other kind.
    bool prepareMessageAudioModel(const Ref<MessageModel>& model, const UpdateViewCompletion& completion);
    // The playing voice model, now stopped; nothing when none played. The sound itself is the caller's.
    Ref<MessageModel> stopMessageAudioModel();
    // Pushes the browser (no action button, first photo first) on the screen's navigation controller, without
    // animation. An empty list shows the previous photos.
    void showBrowserWithImages(const std::vector<Picture>& images, const Ref<UIViewController>& screen);

    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;

    Ref<MessageModel> audioMessageModel;
    std::vector<Ref<MWPhoto>> photos;
};
