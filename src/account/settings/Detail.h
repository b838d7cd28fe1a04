#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UITextView;

// A help topic's page: its title in the bar and its body in a read-only text view, lines 20 points apart.
class Detail : public SBViewController {
    TULO_OBJECT(Detail, SBViewController)
public:
    void viewDidLoad() override;
    void btnClickBack(UIControl&);

    Ref<UITextView> MyTextView;
    std::string myTitle;

    // The read-only text view of a topic body, below the bar, the size the help pages give it.
    static Ref<UITextView> topicTextView(const std::string& body);
};
