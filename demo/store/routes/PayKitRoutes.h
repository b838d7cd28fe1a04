#pragma once

#include <string>

class DemoState;

// The demo's payment provider: marks the run's order paid, as the payment service does once the user paid in the
// other app. Call it inside DemoStore::changeState.
void demoPayKitsMarkPaid(DemoState& state, const std::string& orderId);
// Whether the run's payment provider marked the order paid.
bool demoPayKitsIsPaid(DemoState& state, const std::string& orderId);
