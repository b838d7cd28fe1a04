// The demo store's goods pages.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

namespace DemoCatalogue {

Json productCartGoods() { return Json::array(); }

}
