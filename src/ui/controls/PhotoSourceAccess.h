#pragma once

#include "platform/core/NSObject.h"

#include <functional>

// Opening the camera or the photo album, which every screen that takes a picture does alike: the permission is
// asked (when not yet decided), a refusal, or a device without a camera, shows the alert that points the user to
// the privacy settings, and only an allowed source is opened. Main thread only.
namespace PhotoSourceAccess {

enum class Source { Camera, Album };

// Asks for the source and calls `open` once it is allowed, or shows the refusal. Both wait for the user's answer
// and neither happens when `isWanted` then says the asker has gone.
void openWhenAllowed(Source source, std::function<bool()> isWanted, std::function<void()> open);

// The same for an asker held weakly: `open` is handed it while it lives.
template <class Owner>
void openWhenAllowed(Source source, const WeakRef<Owner>& owner, std::function<void(Owner&)> open)
{
    openWhenAllowed(
        source, [owner] { return !owner.expired(); },
        [owner, open = std::move(open)] {
            if (auto alive = owner.lock())
                open(*alive);
        });
}

// The alert a refusal shows: "未获得授权使用相机" or "未获得授权使用照片", with where to allow it.
void showRefusal(Source source);

}
