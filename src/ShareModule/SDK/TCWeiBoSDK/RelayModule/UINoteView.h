#pragma once

#include "platform/ui/UIView.h"

#include <string>

class UIImageView;
class UILabel;

// A transient notice: a dark panel with a picture and a message that fades away over three seconds.
class UINoteView final : public UIView {
    TULO_OBJECT(UINoteView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // An empty text keeps the message.
    void setNoteText(const std::string& text);
    void showNoteView();

    Ref<UIView> panel;
    Ref<UIImageView> picture;
    Ref<UILabel> message;
};
