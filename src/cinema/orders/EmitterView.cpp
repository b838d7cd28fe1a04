/*
 * Hands an emitter layer to the base view as its layer and gives it a single particle cell that
 * sends red hearts out from the middle.
 */
#include "src/cinema/orders/EmitterView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CAEmitterLayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(EmitterView)

EmitterView::EmitterView()
    : UIView(CAEmitterLayer::layer())
{
    fireEmitter = std::static_pointer_cast<CAEmitterLayer>(layer());
}

void EmitterView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // Worked out once from the given frame; a later resize does not recentre it.
    fireEmitter->emitterPosition = CGPointMake(frame.size.width / 2, frame.size.height / 2);
    fireEmitter->emitterSize = CGSizeMake(1, 1);
    fireEmitter->emitterShape = kCAEmitterLayerPoint;
    fireEmitter->renderMode = kCAEmitterLayerUnordered;
    auto fire = CAEmitterCell::emitterCell();
    fire->name = "fire";
    // At 20 a second and about half a second of life, some ten hearts are visible at a time.
    fire->birthRate = 20;
    fire->lifetime = 0.5;
    fire->lifetimeRange = 0.5;
    fire->color = UIColor::redColor();
    fire->contents = UIImage::imageNamed("movie_xin3.png");
    fire->velocity = 50;
    fire->velocityRange = 5;
    fire->emissionRange = 4;
    fire->scale = 0.3;
    fire->scaleSpeed = 0.001;
    fire->spin = 1;
    fireEmitter->emitterCells = { fire };
}
