#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIViewController.h"

#include <memory>
#include <optional>
#include <string>

class TCWBEngine;
class UIButton;
class UIImageView;
class UIPageControl;
class UIScrollView;
class UINoteView;
class WordsLeftView;

// The Tencent Weibo kit's relay screen: a message that carries a picture and a video given by address. The
// video's thumbnail comes from the service; posting goes to the caller's own callbacks.
class TCWBRepeatViewController final : public UIViewController, public UITextViewDelegate {
    TULO_OBJECT(TCWBRepeatViewController, UIViewController)
public:
    ~TCWBRepeatViewController() override;

    void initWithEngine(const Ref<TCWBEngine>& engine, const Json& parameter, const Ref<NSObject>& requestDelegate);
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    void sendClicked();
    void videoInfoArrived(const Json& reply);
    void videoInfoFailed();
    void showPicturePage(const Ref<UIImage>& picture);
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    void textViewDidChange(UITextView&) override;
    std::optional<bool> textView(UITextView&, NSRange range, const std::string& text) override;

    Ref<TCWBEngine> engine;
    Json parameters = Json::object();
    std::weak_ptr<NSObject> requestDelegate;
    Ref<UITextView> repeatTextView;
    Ref<WordsLeftView> wordsLeftView;
    Ref<UIButton> sendButton;
    Ref<UIImageView> videoThumbnail;
    Ref<UIImageView> playMark;
    // The picture at "imageRefURL" as the first page and the video's thumbnail as the second, once it is read.
    Ref<UIScrollView> pages;
    Ref<UIPageControl> pageControl;
    Ref<UINoteView> noteView;

private:
    std::string parameterText(const char* key) const;
    void showNote(const std::string& text);
};
