#include "demo/store/DemoStore.h"
  #  include "src/foundation/TLBMoneyCompute.h"
