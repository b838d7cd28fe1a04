#pragma once

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string_view>

// Every button shown under the root says what it does, by a title, a picture or a text of its own; `wordsInPicture`,
// when given, names by its identifier a control whose words are drawn in its picture.
inline void expectEveryShownButtonSaysSomething(const Ref<UIView>& root, std::string_view wordsInPicture = {})
{
    for (auto& view : UIDriver::findAllByClass(root, "UIButton")) {
        auto button = std::dynamic_pointer_cast<UIButton>(view);
        if (!button || !UIDriver::isVisible(view)
            || (!wordsInPicture.empty() && button->accessibilityIdentifier == wordsInPicture))
            continue;
        EXPECT_TRUE(!button->currentTitle().empty() || button->currentImage() || !UIDriver::visibleTexts(view).empty())
            << "a shown button with neither title nor picture: " << view->className();
    }
}
