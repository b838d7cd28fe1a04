#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLSiteConfigGetRequest;
class UINavigationController;

// The store's cinema web pages open the module here: the page name picks the screen, the page's query gives its
// inputs and city. Every page but the film list also resets the site settings kept for screens outside the
// module root, fetches them afresh and starts the location service. One shared instance. Main thread.
class TLJumpToMoviePro : public NSObject, public TLFMovieRequestOwner {
    TULO_OBJECT(TLJumpToMoviePro, NSObject)
public:
    static Ref<TLJumpToMoviePro> shareMoviePro();

    void goToMovie(const Ref<UINavigationController>& nav, const std::string& type, const Json& param);

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    WeakRef<UINavigationController> nav;
    Json param;
    std::string typeUrl;
    Ref<TLSiteConfigGetRequest> requestSiteConfig;

private:
    void pushScreenOfPage();
    void loadSiteConfig();
};
