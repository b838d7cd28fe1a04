#pragma once

#include "src/ui/controls/ControlFactory.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextView.h"

#include <memory>
#include <string>

struct NSNotification;

// The multi-line input (reviews, feedback, messages): a text view with a placeholder label, hidden as soon as
// there is text, and the styles TV10 to TV21.
class TLBTextView : public UITextView {
    TULO_OBJECT(TLBTextView, UITextView)
public:
    TLBTextView();
    // Stops observing the text notifications.
    ~TLBTextView() override;

    template <class Self = TLBTextView>
    static Ref<Self> getWithFrame(const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate)
    {
        auto view = std::make_shared<Self>();
        view->initWithFrame(frame, delegate);
        return view;
    }
    template <class Self = TLBTextView>
    static Ref<Self> getWithFrame(
        const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder)
    {
        auto view = std::make_shared<Self>();
        view->initWithFrame(frame, delegate, placeholder);
        return view;
    }
    // TV10 plain, TV11 white, TV20 a one-pixel (230, 230, 230) border with corner radius 2, TV21 both.
    template <class Self = TLBTextView>
    static Ref<Self> getTypeTV10WithFrame(
        const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder)
    {
        return getWithFrame<Self>(frame, delegate, placeholder);
    }
    template <class Self = TLBTextView>
    static Ref<Self> getTypeTV11WithFrame(
        const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder)
    {
        auto view = getWithFrame<Self>(frame, delegate, placeholder);
        view->applyStyle(false, true);
        return view;
    }
    template <class Self = TLBTextView>
    static Ref<Self> getTypeTV20WithFrame(
        const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder)
    {
        auto view = getWithFrame<Self>(frame, delegate, placeholder);
        view->applyStyle(true, false);
        return view;
    }
    template <class Self = TLBTextView>
    static Ref<Self> getTypeTV21WithFrame(
        const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder)
    {
        auto view = getWithFrame<Self>(frame, delegate, placeholder);
        view->applyStyle(true, true);
        return view;
    }

    // The platform's initialiser, then setCommonAttribute (system font 15, clear) and initVariable.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate);
    virtual void initWithFrame(
        const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder);
    virtual void setCommonAttribute();
    virtual void setCustomAttribute();
    // Observes the text notifications and makes the placeholder label.
    virtual void initVariable();
    void initPlacehodlerLabel();

    // Free parameters of the creator (a JSON object once used).
    Json& mdicParam();
    Ref<TLBLabel> labPlaceholder;

    void setPlaceholder(const std::string& placeholder);
    // No colour is ignored.
    void setPlaceholderColor(const Ref<UIColor>& color);
    void setPlaceholderFrame(const CGRect& frame);
    // The label keeps its position and width and takes the height of its text.
    void resizePlaceholderLabel();

    void setFont(const Ref<UIFont>& font) override;
    // The placeholder shows exactly while the text is empty.
    void setText(const std::string& text) override;

    void tlnTLBTextViewEndEditing(const NSNotification& notification);
    void tlnTLBTextViewTextDidChange(const NSNotification& notification);

private:
    void applyStyle(bool isBordered, bool isWhite);
    void updatePlaceholderVisibility();

    std::unique_ptr<Json> _mdicParam;
};

// Redeclares the factories in a subclass of TLBTextView (see ControlFactory.h).
#define TLB_TEXT_VIEW_FACTORIES(ClassName)                                                                           \
public:                                                                                                              \
    TLB_FORWARD_FACTORY(TLBTextView, ClassName, getWithFrame,                                                        \
        (const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate), (frame, delegate))                       \
    TLB_TEXT_VIEW_WITH_PLACEHOLDER_FACTORY(ClassName, getWithFrame)                                                  \
    TLB_TEXT_VIEW_WITH_PLACEHOLDER_FACTORY(ClassName, getTypeTV10WithFrame)                                          \
    TLB_TEXT_VIEW_WITH_PLACEHOLDER_FACTORY(ClassName, getTypeTV11WithFrame)                                          \
    TLB_TEXT_VIEW_WITH_PLACEHOLDER_FACTORY(ClassName, getTypeTV20WithFrame)                                          \
    TLB_TEXT_VIEW_WITH_PLACEHOLDER_FACTORY(ClassName, getTypeTV21WithFrame)                                          \
                                                                                                                     \
private:

#define TLB_TEXT_VIEW_WITH_PLACEHOLDER_FACTORY(ClassName, factory)                                                   \
    TLB_FORWARD_FACTORY(TLBTextView, ClassName, factory,                                                             \
        (const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder),          \
        (frame, delegate, placeholder))
