#pragma once

// Declarations of the payment library's types, for headers that only name them.

class TLMCashierModel;
class TLPayResultDelegate;
class TLPaymentManage;
