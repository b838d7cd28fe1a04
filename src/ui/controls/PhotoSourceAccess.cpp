/*
 * Puts a permission check in front of opening the camera or album. Both sources end in one shared
 * callback, which opens the source or shows the refusal alert.
 */
#include "src/ui/controls/PhotoSourceAccess.h"

#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/UIImagePickerController.h"

namespace PhotoSourceAccess {

void openWhenAllowed(Source source, std::function<bool()> isWanted, std::function<void()> open)
{
    // isWanted is asked when the answer arrives, not when the request is made, so an asker that
    // left meanwhile gets neither the source nor an alert.
    auto answered = [source, isWanted = std::move(isWanted), open = std::move(open)](bool allowed) {
        if (!isWanted())
            return;
        if (allowed)
            open();
        else
            showRefusal(source);
    };
    if (source == Source::Album) {
        TLBTool::requestAlbumAccess(std::move(answered));
        return;
    }
    // A device without a camera is never asked: it is refused at once.
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera))
        answered(false);
    else
        TLBTool::requestVideoAccess(std::move(answered));
}

void showRefusal(Source source)
{
    if (source == Source::Camera)
        TLBUITools::showAlertWithTitle(
            "未获得授权使用相机", "请在iPhone的“设置-隐私-相机”选项中，允许途洛在线访问您的相机。");
    else
        TLBUITools::showAlertWithTitle(
            "未获得授权使用照片", "请在iPhone的“设置-隐私-照片”选项中，允许“途洛在线”访问您的照片。");
}

}
