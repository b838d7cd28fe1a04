#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UITextView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBTextView;
class UIControl;
class UIView;

// Asked by the compose view to fetch the user's friends.
class GetWeiBoFriendDelegete {
public:
    virtual ~GetWeiBoFriendDelegete() = default;
    virtual void getWeiBoFriend() = 0;
};

// The editing part of the Weibo compose screens: the text view with the share text, and a footer with the
// follow tick box, the "@" button, the words-left counter and the picture. A post holds 140 words. Main thread only.
class TLFWeiBoView final : public NSObject, public UITextViewDelegate {
    TULO_OBJECT(TLFWeiBoView, NSObject)
public:
    static constexpr int maximumWords = 140;

    void initWithContent(
        const std::string& content, const std::string& imgUrl, std::weak_ptr<GetWeiBoFriendDelegete> delegate);

    Ref<TLBTextView> buildContentTextView();
    Ref<UIView> buildFooterView();

    // The word count of the text view's current text.
    std::int64_t intContentCount() const;
    void updateContentCount();
    // A Chinese character or two Latin letters make a word, a link six, an emoji two.
    static int calcStrWordCount(std::string_view text);

    void textViewDidChange(UITextView&) override;
    void textViewDidEndEditing(UITextView&) override;

    std::string strShareContent;
    std::string strShareImgUrl;
    std::weak_ptr<GetWeiBoFriendDelegete> delegateOfGetFriend;
    bool isIntersetTulo { true };
    Ref<TLBTextView> textView;
    Ref<TLBLabel> labCharacterCount;
    Ref<UIView> viewFooter;

private:
    void btnbecomeFunsClick(UIControl& sender);
    void btnGetFriendClick(UIControl& sender);
    static std::string counterText(int words);
};
