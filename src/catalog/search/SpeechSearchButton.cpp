/*
 * Draws a round button from two stacked images, a ring that fills the frame and a microphone at
 * its centre, and switches both by state. setButtonStatu first has Animation stop or restart the
 * spin, then picks the images and stores the state. initWithFrame must run before either, since
 * they use the image views unchecked.
 */
#include "src/catalog/search/SpeechSearchButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(SpeechSearchButton)

namespace {

constexpr const char* rotationKey = "Rotation";

}

void SpeechSearchButton::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    yuanImaV = std::make_shared<UIImageView>();
    yuanImaV->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    yuanImaV->setImage(UIImage::imageNamed("Voice_Circle01@2x.png"));
    // With interaction off, touches on the images reach the control itself.
    yuanImaV->userInteractionEnabled = false;
    addSubview(yuanImaV);
    voiceImaV = std::make_shared<UIImageView>();
    voiceImaV->initWithFrame(CGRectMake((frame.size.width - 57) / 2, (frame.size.height - 57) / 2, 57, 57));
    voiceImaV->setImage(UIImage::imageNamed("Voice_Microphone@2x.png"));
    voiceImaV->userInteractionEnabled = false;
    addSubview(voiceImaV);
    _buttonStatu = 0;
}

void SpeechSearchButton::setButtonStatu(std::int32_t status)
{
    Animation(status);
    const char* ring = nullptr;
    const char* microphone = "Voice_Microphone@2x.png";
    switch (status) {
    case 0:
        break;
    case 1:
        ring = "Voice_Circle01@2x.png";
        break;
    case 2:
        ring = "Voice_Circle02@2x.png";
        break;
    case 3:
    case 4:
        ring = "Voice_Circle_Grey@2x.png";
        microphone = "Voice_Microphone_Grey@2x.png";
        break;
    default:
        return;
    }
    _buttonStatu = status;
    // State 0 has no ring image: the ring is only hidden and keeps its last picture.
    yuanImaV->setHidden(!ring);
    if (ring)
        yuanImaV->setImage(UIImage::imageNamed(ring));
    voiceImaV->setImage(UIImage::imageNamed(microphone));
}

void SpeechSearchButton::Animation(std::int32_t status)
{
    // Removing the old spin first means that setting state 1 twice restarts it.
    yuanImaV->layer()->removeAnimationForKey(rotationKey);
    if (status != 1)
        return;
    auto spin = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    // 12.566371 is 4π, two full turns; over 2 seconds that is one turn a second, and 1024 repeats
    // last 2048 seconds, about 34 minutes.
    spin->toValue = Value(Json(12.566371));
    spin->duration = 2;
    spin->repeatCount = 1024;
    spin->cumulative = false;
    spin->removedOnCompletion = false;
    spin->fillMode = kCAFillModeForwards;
    yuanImaV->layer()->addAnimation(spin, rotationKey);
}
