#include "reports/listings/EmployeeListDefinition.h"

#include <array>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"

namespace qal::reports::listings {

namespace {

constexpr std::array<LabelStock, 6> kLabelStocks{{
    {"5160", "PRAvery5160", kLabelsPdf, "Address labels, 3 across, 10 down"},
    {"5161", "PRAvery5161", kLabelsPdf, "Address labels, 2 across, 10 down"},
    {"5162", "PRAvery5162", kLabelsPdf, "Address labels, 2 across, 7 down"},
    {"5366", "PRAvery5366", kLabelsPdf, "File folder labels, 2 across, 15 down"},
    {kRotaryCardFormat, "PRAvery5385", kLabelsPdf, "Rotary cards, 2 across, 3 down"},
    {kIdCardFormat, "PrintIDCards", kIdCardsPdf, "Photo ID cards, 2 across, 5 down"},
}};

// The data boxes other than the address and the phone: bytes on when not zero.
constexpr std::uint8_t PRLimitsRecord::*kOtherDataBoxes[] = {
    &PRLimitsRecord::INCLUDEPERSONALDATA,
    &PRLimitsRecord::INCLUDEEARNINGSSUMMARY,
    &PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY,
    &PRLimitsRecord::INCLUDESTATESSUMMARY,
    &PRLimitsRecord::INCLUDELOCALITYSUMMARY,
    &PRLimitsRecord::WCREPORTTYPE,
    &PRLimitsRecord::NONTAXDEDUCTIONS,
    &PRLimitsRecord::INCLUDEEQUIPMENT,
    &PRLimitsRecord::INCLUDEOTHER,
    &PRLimitsRecord::DEFERREDCOMPENSATION,
    &PRLimitsRecord::BURDEN,
    &PRLimitsRecord::COLORCODING,
    &PRLimitsRecord::INCLUDEUNIONFRINGES,
    &PRLimitsRecord::INCLUDEJOBS,
    &PRLimitsRecord::UNPAIDEARNINGS,
};

}  // namespace

std::span<const LabelStock> label_stocks() {
    return kLabelStocks;
}

const LabelStock* label_stock(std::string_view format) {
    for (const LabelStock& s : kLabelStocks)
        if (text_equal(format, s.code)) return &s;
    return nullptr;
}

bool dependents_on() {
    return PRLIM.REPORTBASEDON == "1";
}

bool documents_on() {
    return !PRLIM.STATEFEDERAL.empty();
}

bool other_data_on() {
    for (auto box : kOtherDataBoxes)
        if (PRLIM.*box != 0) return true;
    return documents_on() || dependents_on();
}

std::string_view listing_procedure() {
    if (!other_data_on()) {
        const bool address = PRLIM.INCLUDEADDRESSINFO != 0;
        const bool phone = PRLIM.SELECTEDCERTID != 0;
        if (address && !phone) return "PrintEmployeeListAddressOnly";
        if (!address && !phone) return "PrintEmployeeListNameandNumber";
        if (!address && phone) return "PrintEmployeeListPhone";
    }
    return "PrintEmployeeList";
}

char logo_mode() {
    const std::string m = PRLIM.REPORTBASEDON.clip();
    return m == "C" || m == "L" ? m[0] : 'N';
}

std::uint8_t quarter_of_month(int month) {
    return static_cast<std::uint8_t>(month < 1 ? 1 : (month - 1) / 3 + 1);
}

void prime_listing_defaults() {
    PRLIM.Report = kEmployeeListFamily.report;
    PRLIM.PRINTORDER = "A";
    PRLIM.INCLUDEADDRESSINFO = 1;
    PRLIM.INCLUDEPERSONALDATA = 1;
    PRLIM.INCLUDEEARNINGSSUMMARY = 1;
    PRLIM.OTHERINCOME = 1;
    PRLIM.USERID = UserID.clip();
    PRLIM.REPORTBASEDON = "N";
    PRLIM.LABOR = 1;
    PRLIM.MATERIAL = 1;
    PRLIM.SUBCONTRACT = 1;
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
    PRLIM.QUARTER = quarter_of_month(month_of(today()));
    PRLIM.ORIENTATION = "P";
}

}  // namespace qal::reports::listings
