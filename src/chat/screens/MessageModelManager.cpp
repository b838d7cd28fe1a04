/*
 * Turns one kit message into the flat model that the chat screens draw. The fields common to all
 * kinds are filled first; then the ext picks the path: an evaluation card returns early, a big
 * emoticon is handed to TLFZXKFEMRegistUtil, and the rest is filled from the first body by its
 * kind. Making a model can also write: a voice message whose ext is no object is given one, which
 * is saved.
 */
#include "src/chat/screens/MessageModelManager.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/ConvertToCommonEmoticonsHelper.h"
#include "src/chat/screens/MessageModel.h"

#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

namespace {

// The boolean value of an ext entry: a Boolean, a number other than 0, or a text starting as a true one.
bool extBool(const Json& ext, const char* key)
{
    auto found = ext.is_object() ? ext.find(key) : ext.end();
    if (!ext.is_object() || found == ext.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    if (found->is_number())
        return found->get<double>() != 0;
    if (found->is_string()) {
        auto text = found->get<std::string>();
        // The first character alone decides: "yes", "true" and "1" are true, "no", "0" and "01"
        // are not. So -1 is true as a number but false as a text.
        return !text.empty()
            && (text[0] == 'Y' || text[0] == 'y' || text[0] == 'T' || text[0] == 't'
                || (text[0] >= '1' && text[0] <= '9'));
    }
    return false;
}

Ref<UIImage> imageOfFile(const std::string& path)
{
    return path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
}

}

TULO_REGISTER_CLASS(MessageModelManager)

Ref<MessageModel> MessageModelManager::modelWithMessage(const Ref<EMMessage>& message)
{
    if (!message)
        return nullptr;
    auto body = message->firstBody();
    auto loginInfo = EaseMob::sharedInstance()->loginInfo();
    auto me = JsonField::text(loginInfo, "username");

    auto model = std::make_shared<MessageModel>();
    model->isRead = message->isRead;
    model->messageBody = body;
    model->message = message;
    model->type = body ? body->messageBodyType : 0;
    // An empty login name matches nobody: without one, each message counts as received, even one
    // whose own `from` is empty.
    model->isSender = !me.empty() && me == message->from;
    model->isPlaying = false;
    model->isChatGroup = message->isGroup;
    const Json& ext = message->ext;
    model->username = JsonField::text(ext, "operatorName");
    // The presence of the key decides, not its value, and "viewType" wins when both keys are
    // there.
    if (ext.is_object() && ext.contains("viewType"))
        model->viewType = 1;
    else if (ext.is_object() && ext.contains("emoticon"))
        model->viewType = 2;
    model->headImageURL.clear();

    if (model->viewType == 1) {
        model->viewClassStr = JsonField::text(ext, "viewType");
        model->isEvaluated = extBool(ext, "isEvaluated");
        model->score = JsonField::text(ext, "score");
        return model;
    }
    if (model->viewType == 2)
        return std::static_pointer_cast<MessageModel>(TLFZXKFEMRegistUtil::transformModelWithMessageModel(model));
    if (!body)
        return model;
    switch (model->type) {
    case 1:
        model->content = ConvertToCommonEmoticonsHelper::convertToSystemEmoticonsNew(body->text);
        break;
    case 2:
        model->thumbnailSize = body->thumbnailSize;
        model->size = body->size;
        model->localPath = body->localPath;
        model->thumbnailImage = imageOfFile(body->thumbnailLocalPath);
        // A sent picture uses its local thumbnail file as the image too; a received one carries
        // the remote address instead.
        if (model->isSender)
            model->image = imageOfFile(body->thumbnailLocalPath);
        else
            model->imageRemoteURL = body->remotePath;
        break;
    case 3:
        // A video's one size serves both fields, and its path is the thumbnail's, not the video's.
        model->thumbnailSize = body->size;
        model->size = body->size;
        model->localPath = body->thumbnailLocalPath;
        model->thumbnailImage = imageOfFile(body->thumbnailLocalPath);
        model->image = model->thumbnailImage;
        break;
    case 4:
        model->address = body->address;
        model->latitude = body->latitude;
        model->longitude = body->longitude;
        break;
    case 5:
        model->time = body->duration;
        model->chatVoice = body->chatObject();
        if (ext.is_object()) {
            model->isPlayed = extBool(ext, "isPlayed");
        } else {
            // MessageReadManager stores the played mark only in an ext that is an object, so one
            // is made here. The model's own flag keeps its default, false.
            message->ext = Json { { "isPlayed", false } };
            message->updateMessageExtToDB();
        }
        model->localPath = body->localPath;
        model->remotePath = body->remotePath;
        break;
    default:
        break;
    }
    return model;
}
