/*
 * Builds a black screen with a closing button and the last part of the movie's URL as a label; the
 * URL is read once, when the view loads.
 */
#include "platform/ui/MPMoviePlayerViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/SystemScreenBar.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(MPMoviePlayerViewController)

void MPMoviePlayerViewController::loadView()
{
    auto bounds = UIScreen::mainScreen()->bounds();
    double width = bounds.size.width;
    auto root = std::make_shared<UIView>();
    root->initWithFrame(bounds);
    root->setBackgroundColor(UIColor::blackColor());
    setView(root);
    // Captured weakly, since the button sits in the view this controller holds.
    WeakRef<MPMoviePlayerViewController> weakPlayer = self<MPMoviePlayerViewController>();
    root->addSubview(SystemScreenBar::button(
        "完成", 10,
        [weakPlayer] {
            if (auto player = weakPlayer.lock())
                player->dismissViewControllerAnimated(true);
        },
        UIColor::whiteColor()));
    // The movie's file name stands where its picture would play.
    auto slash = contentURL.find_last_of('/');
    auto name = std::make_shared<UILabel>();
    // Centred by height: on a screen 480 high the label runs from 218 to 262.
    name->initWithFrame(CGRectMake(15, bounds.size.height / 2 - 22, width - 30, 44));
    name->setTextAlignment(NSTextAlignment::Center);
    name->setTextColor(UIColor::whiteColor());
    name->setFont(UIFont::systemFontOfSize(15));
    // "clips/intro.mp4" shows as "intro.mp4". A URL without a slash is shown whole, and one ending
    // in a slash gives an empty label.
    name->setText(slash == std::string::npos ? contentURL : contentURL.substr(slash + 1));
    root->addSubview(name);
}
