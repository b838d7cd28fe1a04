#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"

#include <string>

class TLBImageView;

// What the prepaid-card screens share of their look and of reading replies.
namespace PrepaidLayout {

// Points: the bottom bar of the checkout's cards and of the electronic cards.
constexpr double bottomBarHeight = 46;

// The screens' grey (white 0.949).
Ref<UIColor> screenGrey();
// The bottom bar along the screen's bottom edge: the stretched "bar_xia", taking touches for its buttons.
Ref<TLBImageView> bottomBar();

}
