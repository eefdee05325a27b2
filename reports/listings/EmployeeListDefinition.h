#pragma once
// The employee listing definitions ("Employee List" rows of PRLimits): what each field means for
// the family, the stocks of labels and cards, and the choice of report a definition makes. The
// same row drives the full listing, the short lists, the labels and the cards.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/ReportLimitsList.h"

namespace qal::reports::listings {

inline constexpr core::ReportFamily kEmployeeListFamily{
    .report = "Employee List",
    .favourite_name = "P/R Employee Listing",
    .list_caption = "Employee Listings",
    .help = "html/PR_Employee_Listing.htm",
    .form = "UpdateEmployeeListLimits",
    .print = "PRINTEMPLOYEELISTSERVER",
    .handover = core::IdHandover::ReportFilter,
    .refuses_read_only = true,
};

// PDF names the server gives the reports, in the PDF folder.
inline constexpr std::string_view kListingPdf = "Employee Listing";
inline constexpr std::string_view kLabelsPdf = "Employee Labels";
inline constexpr std::string_view kIdCardsPdf = "Employee ID Cards";

// The label format a new definition starts with: no stock prints it, so the server says so.
inline constexpr std::string_view kNoLabelFormat = "4143";
inline constexpr std::string_view kIdCardFormat = "8371";
inline constexpr std::string_view kRotaryCardFormat = "5385";

// A stock of labels or cards: its code, the procedure that prints it and the PDF it makes.
struct LabelStock {
    std::string_view code;
    std::string_view procedure;
    std::string_view pdf_name;
    std::string_view description;  // offered by the label format picker
};
std::span<const LabelStock> label_stocks();
// The stock whose code is the whole format (trailing blanks ignored); nullptr for none.
const LabelStock* label_stock(std::string_view format);

// The definition in the PRLIM buffer:
// Dependents are asked for only by "1": the same field holds the ID cards' logo mode.
bool dependents_on();
bool documents_on();
// Any data box beside the address and the phone.
bool other_data_on();
// The listing procedure the definition asks for (the full listing or one of the short lists).
std::string_view listing_procedure();
// "N", "C" or "L": the ID cards' logo mode; anything else is read as "N".
char logo_mode();
// The fonts the cards print in where the design sets none: the company name, and the lines of
// every label and card stock.
struct StockFont {
    std::string_view face;
    int size;
    bool bold;
    bool italic;
};
inline constexpr StockFont kCardCompanyFont{"Times New Roman", 12, true, true};
inline constexpr StockFont kStockLineFont{"Arial", 10, false, false};
// The defaults of a new definition (and of Load Defaults, with the quarter and orientation).
void prime_listing_defaults();
// The calendar quarter of a day's month.
std::uint8_t quarter_of_month(int month);

}  // namespace qal::reports::listings
