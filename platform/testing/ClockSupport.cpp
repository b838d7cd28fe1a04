#include "platform/testing/TestSupport.h"

namespace TestSupport {

void setUpClock()
{
}

void tearDownClock()
{
}

}
