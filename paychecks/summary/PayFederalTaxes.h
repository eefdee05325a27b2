#pragma once
// What "Pay Federal Taxes" lists and totals, usable on its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/decimal.h"

namespace qal::paychecks::summary {

// The federal payment site the window opens: the key "EFTPSAddress" of section "Dornvale
// Tarnock" in "TarnockSetup.ini", else the public site.
inline constexpr std::string_view kFederalPaymentSite = "https://www.eftps.gov";
inline constexpr std::string_view kFederalPaymentSection = "Dornvale Tarnock";
inline constexpr std::string_view kFederalPaymentKey = "EFTPSAddress";
std::string federal_payment_site();

// The fiscal periods posted that the list takes for the ledger's current period: 13 back (from
// 0 at the least) to 3 ahead, both ends included.
std::pair<std::uint16_t, std::uint16_t> federal_tax_periods(std::int32_t current);

// A paycheck's federal taxes as listed, both shares of Social Security and Medicare together.
struct FederalTaxAmounts {
    Decimal withholding, social_security, medicare, unemployment;
    static FederalTaxAmounts of_paycheck();  // the PRTR buffer
    void add(const FederalTaxAmounts& o);
    // The Form 941 deposit: income tax withheld and both shares of Social Security and Medicare;
    // unemployment goes to Form 940 on its own.
    Decimal form_941_deposit() const { return withholding + social_security + medicare; }
};

}  // namespace qal::paychecks::summary
