#pragma once

#include "platform/ui/UIView.h"

class UILabel;

// The number of words a message may still take, in grey at the view's right edge.
class WordsLeftView final : public UIView {
    TULO_OBJECT(WordsLeftView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setWordsNum(long words);
    long wordsNum() const { return _wordsNum; }

    Ref<UILabel> label;

private:
    long _wordsNum { 140 };
};
