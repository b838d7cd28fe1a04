#pragma once

#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/AttachedPictureView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UITextView.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class DispatchQueue;
class TCWBEngine;
class UINoteView;
class UIButton;
class UIActivityIndicatorView;
class UIImage;
class WordsLeftView;

// The Tencent Weibo kit's broadcast screen: a new message of at most 140 words with an optional picture, mentions
// from the friend picker and topics from the topic picker. Posting goes to the caller's own callbacks. The friend
// and topic caches of the account are refreshed from the service while the screen is up.
class TCWBRebroadcastMsgViewController final : public SBViewController,
                                               public UITextViewDelegate,
                                               public UIActionSheetDelegate,
                                               public AttachedPictureViewDelegate,
                                               public AttachedPictureCtrlViewDelegate,
                                               public UIImagePickerControllerDelegate,
                                               public CLLocationManagerDelegate {
    TULO_OBJECT(TCWBRebroadcastMsgViewController, SBViewController)
public:
    // Kilobytes of 1,024 bytes.
    static constexpr long long largestPictureKilobytes = 500;

    ~TCWBRebroadcastMsgViewController() override;

    // The delegate holder stands for the parameters' "requestDelegate".
    void initWithEngine(const Ref<TCWBEngine>& engine, const Json& parameter, const Ref<NSObject>& requestDelegate,
        const Ref<UIImage>& image = nullptr);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Inserts at the remembered caret (clamped to the text) and puts the caret behind the insertion.
    void insertTextAtCurrentIndex(const std::string& text);
    void attachImage(const Ref<UIImage>& image);
    void sendClicked();
    void cancelClicked();

    // JPEG at quality 1.0, redrawn at √(500 / kilobytes) of its sides first when it passes 500 kilobytes.
    static std::pair<Ref<UIImage>, std::string> pictureForPosting(const Ref<UIImage>& image);

    void textViewDidChange(UITextView&) override;
    void textViewDidEndEditing(UITextView&) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet&, long buttonIndex) override;
    void AttachedPictureViewClicked() override;
    void picCtrlViewDelBtnClicked() override;
    void imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController&, const UIImagePickerInfo&) override;
    void imagePickerControllerDidCancel(UIImagePickerController&) override;
    void locationManagerDidUpdateLocations(CLLocationManager&, const std::vector<CLLocation>&) override;
    void cameraClicked();
    void locationClicked();

    // The cache replies.
    void mutualFriendsArrived(const Json& reply);
    void intimateFriendsArrived(const Json& reply);
    void topicsArrived(const Json& reply);

    Ref<TCWBEngine> engine;
    Json parameters = Json::object();
    std::weak_ptr<NSObject> requestDelegate;
    Ref<UITextView> textView;
    Ref<WordsLeftView> wordsLeftView;
    Ref<UIButton> sendButton;
    Ref<UIImage> attachedImage;
    Ref<AttachedPictureView> attachedView;
    Ref<AttachedPictureCtrlView> previewView;
    Ref<UINoteView> noteView;
    Ref<UIActionSheet> tooLongSheet;
    Ref<UIActionSheet> pictureSheet;
    Ref<CLLocationManager> locationManager;
    Ref<UIButton> locationButton;
    Ref<UIActivityIndicatorView> locationIndicator;
    Ref<UIView> toolStrip;
    // The keyboard's height the layout was last made for, in points; 216 when a screen starts.
    static double rememberedKeyboardHeight;
    size_t caretLocation { 0 }; // UTF-16 units.
    // Longitude and latitude, once a location was fixed.
    std::optional<std::pair<double, double>> location;

private:
    void updateWordsLeft();
    void openFriends(UIControl&);
    void openTopics(UIControl&);
    std::string parameterText(const char* key) const;
    void openPicker(UIImagePickerControllerSourceType source);
    void keyboardDidChange(const Json& userInfo);
    void mergeIntoCache(const std::optional<std::string>& path, Json records, const char* uniqueKey);
    Ref<DispatchQueue> _cacheQueue;
    long long _mutualStart { 0 };
    long long _topicPage { 1 };
    bool _isLocating { false };
};
