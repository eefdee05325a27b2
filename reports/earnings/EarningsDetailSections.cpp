// Under each paycheck of the earnings detail reports: the transaction detail lines, deductions,
// accruals, fringes and time off, and their totals.
#include "core/ExportNumber.h"
#include "reports/earnings/EarningsDetailReport.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"
#include "reports/earnings/EarningsRun.h"

namespace qal::reports::earnings {

namespace {

// Upper of the two heading rows exported above the detail lines. Its 19 cells sit over the 19
// cells of the lower row built in print_transaction_detail and over the rows of
// export_detail_line, so a column added to one must be added to the others.
const std::vector<std::string> kDetailHeadingUpper = {
    "", "", "Regular", "", "Overtime", "", "", "",      "",     "Unemployment",
    "", "", "",        "", "Union",    "", "", "Craft", "Total"};
// The same row with two more cells after the overtime pair, for premium hours and rate, which
// makes 21. It goes with premium_layout_, and the lower row, the detail rows and the totals row
// widen by the same pair at the same place.
const std::vector<std::string> kDetailHeadingUpperPremium = {
    "", "", "Regular", "", "Overtime", "", "Premium", "",      "",     "", "", "Unemployment",
    "", "", "",        "", "Union",    "", "",        "Craft", "Total"};

}  // namespace

// The index is the position of the figure in the values array of print_accruals, from 0 to 6, and
// is not checked here. A railroad company gets other wording for 0 and 4. Position 6 is reached
// there for a railroad alone.
std::string EarningsDetailReport::accrual_prompt(int i) const {
    static constexpr const char* kPrompts[] = {
        "Social Security:", "Medicare:",     "Workers Comp:", "Liability Ins:",
        "Federal Unempl:",  "State Unempl:", "Tier II Tax:"};
    if (railroad_ && i == 0) return "Tier I Tax:";
    if (railroad_ && i == 4) return "RUIA:";
    return kPrompts[i];
}

// The titles come from the system record, so the heading follows whatever words the company has
// set for its three kinds of time off.
std::string EarningsDetailReport::time_off_title() const {
    return SYS.VacationTitle.clip() + ", " + SYS.SickTitle.clip() + ", and " + SYS.PensionTitle.clip();
}

// Kind 0 is vacation and 1 is sick pay; any other number falls to the pension title. With a title
// of "Vacation" the two prompts read "Vacation Hours Used:" and "Vacation Amount Used:".
std::string EarningsDetailReport::time_off_prompt(int kind, bool hours) const {
    const std::string name = kind == 0   ? SYS.VacationTitle.clip()
                             : kind == 1 ? SYS.SickTitle.clip()
                                         : SYS.PensionTitle.clip();
    return name + (hours ? " Hours Used:" : " Amount Used:");
}

namespace {

// What the detail reports read of a distribution line (any other field of it stays clear here):
// a field the lines, sections or totals come to use belongs in this list.
const std::initializer_list<std::string_view> kCheckLineFields = {
    "RecordType",  "Amount",          "RegHours",       "PremiumHours", "OvtHours",
    "GLAccount",   "StateUnempAccr",  "LBEmplr",        "FedUnempAccr", "FRTotal",
    "WCID",        "TransID",         "WCState",        "UnempState",   "State",
    "RegEarnings", "PremiumEarnings", "OvtEarnings",    "JobID",        "FRTable",
    "Date",        "CostCode",        "CertID",         "WCEmplrRate",  "SSAccrual",
    "RegRate",     "PremiumRate",     "OvtRate",        "OtherPayID",   "MCAccrual",
    "EquipmentID", "EmployeeID",      "CostCategory",   "WCEmplr",      "WCEmple",
    "T2With",      "StateWith",       "StateUnempWith", "SDIWithheld",  "MatchAmount",
    "LocWith",     "Loc2With",        "LBEmple",        "FedWith",      "FedWages",
    "DetailType",  "Description",     "ChangeOrder",    "AddWCEmplr",   "AddWCEmple"};

}  // namespace

// Copies the distribution lines of the current paycheck, the one in PRTR, into check_lines_. The
// list is emptied first, so a paycheck without lines leaves it empty rather than holding those of
// the one before.
void EarningsDetailReport::read_check_lines() {
    check_lines_.clear();
    auto& lines = Access_PRDetail();
    // Stays in scope for the whole walk, so the copies pushed below carry the listed fields.
    const data::FieldsRead fields(lines, kCheckLineFields);
    lines.Clear();
    // The key field is filled after Clear and before Set, the same order as in the deduction and
    // fringe walks of print_sections. Set gives a starting place and no end, which is why the loop
    // also compares the transaction id. A status other than Benign ends the walk as well.
    PRDET.TransID = PRTR.TransID;
    lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (lines.Next() == Level::Benign && PRDET.TransID == PRTR.TransID) check_lines_.push_back(PRDET);
    // Keeps the record as the walk left it, which after a normal end is the first line of another
    // paycheck and not one of this one.
    after_check_lines_ = PRDET;
}

// Under the paycheck: its distribution lines, filed for the summary by pay type and the
// distribution totals, and in the Detail format printed with the paycheck's totals.
void EarningsDetailReport::print_transaction_detail() {
    const bool detail = def_.DEFERREDCOMPENSATION != 0;
    const bool by_type = def_.QUARTER != 0;
    const bool printing = format_ == 'D';
    const bool simplified = def_.NONTAXDEDUCTIONS == 1;
    // The totals belong to one paycheck; without this reset the totals band would carry on from
    // the paycheck before.
    check_detail_ = {};
    if (detail || by_type) {
        if (detail) {
            premium_layout_ = false;
            // The layout has to be known before the first line prints, because it decides the
            // headings and the width of the rows. One line with premium hours is enough to widen
            // the whole paycheck, so this takes a pass of its own.
            each_check_line([this] {
                if (PRDET.PremiumHours.value() != Decimal(0)) premium_layout_ = true;
            });
        }
        // The heading waits for the first line that passes line_in_states, so a paycheck with no
        // such line gets none.
        bool heading_pending = detail;
        each_check_line([&] {
            // A line turned away here reaches neither the pay type summary nor the paycheck and
            // distribution totals, since both are added up further down this same path.
            if (!line_in_states()) return;
            if (by_type) file_pay_type();
            if (!detail) return;
            if (printing && heading_pending) {
                heading_pending = false;
                if (simplified) {
                    print("?BAREHEADING");
                    // In the simplified layout the newer report prints its bands without matching
                    // export rows. The same test guards the detail lines, the totals and the
                    // deductions of that layout.
                    if (!newer_) {
                        export_row(dashed(35, "Transaction Detail"));
                        export_cells(std::vector<std::string>{"", "Description", "", "", "Amount"});
                    }
                } else {
                    print(premium_layout_ ? "?PRDETAILHEADINGPREMIUM" : "?PRDETAILHEADING");
                    export_row(std::string(100, '-') + " Transaction Detail " + std::string(100, '-'));
                    export_cells(premium_layout_ ? kDetailHeadingUpperPremium : kDetailHeadingUpper);
                    std::vector<std::string> lower = {"Date", "Job Account", "Hours",
                                                      "Rate", "Hours",       "Rate"};
                    // The premium pair goes in before the gross column is appended, which keeps it
                    // under "Premium" in the wider upper row.
                    if (premium_layout_) lower.insert(lower.end(), {"Hours", "Rate"});
                    lower.insert(lower.end(),
                                 {"Gross", "", railroad_ ? "RR Tax" : "FICA", "Federal", "State", "", "Comp",
                                  "Workers Comp", "Fringe", "Amount", "Liab.", "Code", "Accrual"});
                    export_cells(lower);
                }
            }
            // Called in every format: besides printing, it adds the line to the paycheck and
            // distribution totals.
            print_detail_line();
        });
    }
    if (printing && detail)
        print_detail_totals();
    else if (printing && by_type)
        print_detail_totals();  // nothing was totalled: a band of zeros
    // These fields hold the last line printed. They are emptied so that no band printed later
    // shows a date, account or cost left from this paycheck.
    short_date_.clear();
    job_or_account_.clear();
    wc_code_rate_.clear();
    fica_ = wc_combined_ = net_detail_ = Decimal(0);
}

// Adds the current line to the entry of its employee and pay type, making the entry when there is
// none. Entries pile up over the employee's paychecks until print_pay_types shows them and
// forget_pay_types drops them.
void EarningsDetailReport::file_pay_type() {
    std::string type;
    switch (PRDET.RecordType) {
        case 1:
        case 2:
            type = "Hourly Pay";
            break;
        case 3:
        case 4:
            // Other pay is named after its own record, so two kinds of other pay get two entries.
            // If the record is not found or its description is blank, the line goes under the
            // general name for taxable or nontaxable pay.
            PRO.RECORDID = PRDET.OtherPayID;
            if (Access_PROther().TryFetch(PRO_KEYRECORDID) == Level::Benign) type = PRO.Description.clip();
            if (type.empty()) type = PRDET.RecordType == 3 ? "Taxable Other Pay" : "Nontaxable Other Pay";
            break;
        case 6:
            type = "Salary";
            break;
        default:
            return;  // not pay: no line of the summary
    }
    PayTypeEntry* entry = nullptr;
    for (PayTypeEntry& e : pay_types_)
        if (e.employee == PRDET.EmployeeID && e.pay_type == type) entry = &e;
    // The pointer is used at once and not kept, as a later entry added to pay_types_ may move the
    // ones already there.
    if (!entry) entry = &pay_types_.emplace_back(PayTypeEntry{PRDET.EmployeeID, type, {}});
    // Places 0 to 3 are regular, overtime, premium and total hours; 4 to 7 are the pay in the same
    // order. print_pay_types relies on this, pairing place i with i + 4.
    auto& f = entry->figures;
    f[0] += PRDET.RegHours;
    f[1] += PRDET.OvtHours;
    f[2] += PRDET.PremiumHours;
    // With 40 regular, 5 overtime and 2 premium hours the total grows by 47.
    f[3] += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    f[4] += PRDET.RegEarnings;
    f[5] += PRDET.OvtEarnings;
    f[6] += PRDET.PremiumEarnings;
    // The line's own amount counts when it has one. When it is zero the earnings stand in: 800.00
    // regular and 150.00 overtime with an amount of 0 add 950.00.
    f[7] += PRDET.Amount.value() != Decimal(0)
                ? PRDET.Amount.value()
                : PRDET.RegEarnings.value() + PRDET.OvtEarnings.value() + PRDET.PremiumEarnings.value();
}

// Works out the shown fields of the current line, prints and exports it in the Detail format, then
// adds it to the paycheck's totals and to the employee and report distributions. The shown fields
// are set before any band prints, because the bands and export_detail_line take them from the
// members.
void EarningsDetailReport::print_detail_line() {
    // Where the line was charged.
    const auto start_for = [](std::string_view value,
                              std::initializer_list<std::pair<std::string, std::string>> kinds) {
        // A blank code in the system record is passed over; otherwise it would match a line whose
        // own code is blank. The first match wins, so the order of the list matters when two kinds
        // share a code.
        for (const auto& [code, title] : kinds)
            if (!trim(code).empty() && text_equal(trim(value), trim(code))) return trim(title);
        return std::string();
    };
    const std::string type = PRDET.DetailType.clip();
    std::string label;
    if (newer_) {
        // Charged-to texts as they are: no time-off titles, the whole cost code, no change order.
        if (type == "Job")
            label = " " + PRDET.JobID.clip() + " " + PRDET.CostCode.clip();
        else if (type == "G/L Account")
            label = PRDET.GLAccount.clip() + "A";
        else if (type == "Equipment")
            label = PRDET.EquipmentID.clip() + " " + PRDET.CostCategory.clip();
        else if (type == "Inventory")
            label = "Inventory " + PRDET.GLAccount.clip() + "A";
        // The label begins with a blank, which goes when there is a job. With no job it stays in
        // front of the cost code.
        if (type == "Job" && !PRDET.JobID.clip().empty()) label.erase(0, 1);
    } else if (type == "Job") {
        const std::string code =
            std::string(PRDET.CostCode.view().substr(0, std::min<std::size_t>(COSTCODELEN, 14))) +
            std::string(sub(PRDET.CostCode.view(), 11, 4));
        // Time off can be charged to a job through a cost code set aside for it. Such a line
        // begins with the title of that kind of time off, before the job and the code.
        const std::string start = start_for(code, {{SYS.VACATIONPAYCOSTCODE.clip(), SYS.VacationTitle.clip()},
                                                   {SYS.SICKPAYCOSTCODE.clip(), SYS.SickTitle.clip()},
                                                   {SYS.PENSIONPAYCOSTCODE.clip(), SYS.PensionTitle.clip()}});
        label = trim(start + " " + PRDET.JobID.clip() + " " + trim(code) + " " +
                     std::string(PRDET.ChangeOrder.view()));
    } else if (type == "G/L Account") {
        const std::string account = PRDET.GLAccount.clip();
        // For ledger accounts each kind of time off has two accounts in the system record, and
        // either one brings up the same title.
        const std::string start = start_for(account, {{SYS.VacationPay.clip(), SYS.VacationTitle.clip()},
                                                      {SYS.VACATIONPAY2.clip(), SYS.VacationTitle.clip()},
                                                      {SYS.SICKPAY.clip(), SYS.SickTitle.clip()},
                                                      {SYS.SICKPAY2.clip(), SYS.SickTitle.clip()},
                                                      {SYS.PENSIONPAY.clip(), SYS.PensionTitle.clip()},
                                                      {SYS.PENSIONPAY2.clip(), SYS.PensionTitle.clip()}});
        label = trim(start + " " + account + "A");
    } else if (type == "Equipment") {
        label = PRDET.EquipmentID.clip() + " " + PRDET.CostCategory.clip();
    } else if (type == "Inventory") {
        label = "Inventory " + PRDET.GLAccount.clip() + "A";
    }
    job_or_account_ = cut(label, 25);
    // Medicare and Social Security go through cents one at a time and are then added, so the
    // figure is the sum of two cent amounts and not the cents of their sum.
    fica_ = cents(PRDET.MCAccrual) + cents(PRDET.SSAccrual);
    wc_combined_ = PRDET.WCEmplr.value() + PRDET.AddWCEmplr.value();
    // What the employer pays on top of the wages; the gross amount is not in it. The match amount
    // is included but has no column of its own. With 76.50 FICA, 40.00 workers comp and a 20.00
    // match, the columns add to 116.50 and this figure is 136.50.
    net_detail_ = fica_ + PRDET.FedUnempAccr.value() + PRDET.StateUnempAccr.value() + wc_combined_ +
                  PRDET.FRTotal.value() + PRDET.LBEmplr.value() + PRDET.MatchAmount.value();
    // A date of zero gives an empty text, not a month and day worked out from nothing.
    short_date_ =
        PRDET.Date ? std::to_string(month_of(PRDET.Date)) + "/" + std::to_string(day_of(PRDET.Date)) : "";
    // Cleared first, so a line without a workers comp code does not show the one of the line
    // before.
    wc_code_rate_.clear();
    if (!PRDET.WCID.clip().empty()) {
        if (PRDET.WCEmplrRate == 0) {
            wc_code_rate_ = "(" + PRDET.WCID.clip() + ")";
        } else {
            // PRS is kept from line to line and fetched again when the state changes, which saves
            // a read for each line of the same state. A failed fetch blanks the record, so the
            // rate basis of another state is not used by mistake.
            if (!text_equal(PRS.StateID.view(), PRDET.WCState.view())) {
                PRS.StateID = PRDET.WCState.view();
                if (Access_PRState().TryFetch(PRS_KEYSTATEID) != Level::Benign) PRS = {};
            }
            const std::string r = Decimal::from_double(PRDET.WCEmplrRate).to_string();
            // The state's basis decides how the rate reads. Code 5403 with a rate text of 2.5
            // shows as "(5403 - $2.5)" when WCBase is 3 or more, and as "(5403 - 2.5%)" below
            // that.
            wc_code_rate_ = PRS.WCBase >= 3 ? "(" + PRDET.WCID.clip() + " - $" + r + ")"
                                            : "(" + PRDET.WCID.clip() + " - " + r + "%)";
        }
    }
    if (format_ == 'D') {
        if (def_.NONTAXDEDUCTIONS == 1) {
            GLM.Account = PRDET.GLAccount.view();
            // An account not on file still prints, as its number and a dash with no description
            // after it.
            const bool found = Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
            account_desc_ = PRDET.GLAccount.clip() + " - " + (found ? GLM.Description.clip() : std::string());
            bare_amount_ = PRDET.Amount;
            print("?BAREDETAIL");
            if (!newer_) export_pair(account_desc_, bare_amount_);
        } else {
            const char* band = nullptr;
            // The newer report names other pay by its type only.
            pay_description_ = newer_ && (PRDET.RecordType == 3 || PRDET.RecordType == 4)
                                   ? std::string()
                                   : cut(PRDET.Description.clip(), 20);
            // The name of other pay is looked for in three places: the line's own description,
            // then the other pay record, then a fixed text. In the newer report the first is
            // blanked above, so the search starts at the record.
            if (PRDET.RecordType == 3 || PRDET.RecordType == 4) {
                if (pay_description_.empty()) {
                    PRO.RECORDID = PRDET.OtherPayID;
                    if (Access_PROther().TryFetch(PRO_KEYRECORDID) == Level::Benign)
                        pay_description_ = cut(PRO.Description.clip(), 20);
                }
                if (pay_description_.empty())
                    pay_description_ = PRDET.RecordType == 3 ? "Taxable Other Pay" : "Other Pay";
            }
            switch (PRDET.RecordType) {
                case 1:
                case 2:
                    band = premium_layout_ ? "?PRDETAILPREMIUM" : "?PRDETAIL";
                    break;
                case 6:
                    band = premium_layout_ ? "?SALARYPREMIUM" : "?SALARY";
                    break;
                case 3:
                    band = premium_layout_ ? "?TAXABLEOTHERPREMIUM" : "?TAXABLEOTHER";
                    break;
                case 4:
                    band = "?OTHERPAY";
                    break;
                // Record types not named here have no band and no export row, yet they still count
                // in the totals below.
                default:
                    break;
            }
            if (band) {
                print(band);
                export_detail_line();
            }
        }
    }
    // The paycheck's totals and the distribution totals, whether or not a band printed.
    DistributionFigures f{};
    // Filled for each line from zeros, then added as a whole to three sets of totals, so a figure
    // left out here is missing from all of them.
    f[kRegHours] = PRDET.RegHours;
    f[kOvtHours] = PRDET.OvtHours;
    f[kPremHours] = PRDET.PremiumHours;
    // The amount of a type 5 line stays out of the gross, though its hours and employer costs are
    // added like those of other lines.
    if (PRDET.RecordType != 5) f[kGross] = PRDET.Amount;
    f[kFica] = fica_;
    f[kFedUn] = PRDET.FedUnempAccr;
    f[kStUn] = PRDET.StateUnempAccr;
    f[kWc] = wc_combined_;
    f[kUnion] = PRDET.FRTotal;
    f[kLiab] = PRDET.LBEmplr;
    f[kTotal] = net_detail_;
    // The title doubles as the key of the distribution entry: "Job" becomes "Jobs:" and "G/L
    // Account" becomes "G/L Accounts:", while "Equipment" becomes "Equipment:" without an s.
    const std::string title = (type == "Job" || type == "G/L Account") ? type + "s:" : type + ":";
    for (std::size_t i = 0; i < kDistributionFigures; ++i) check_detail_[i] += f[i];
    // A line charged to nothing that adds nothing is no row of the distribution.
    const bool adds = std::any_of(f.begin(), f.end(), [](const Decimal& v) { return v != Decimal(0); });
    // Comes after the paycheck's totals are added, so it affects the distribution queues alone. A
    // line with no type but with some figure other than zero still gets its row, titled ":".
    if (type.empty() && !adds) return;
    for (DistributionQueue* q : {&employee_distribution_, &grand_distribution_}) {
        DistributionEntry* e = nullptr;
        for (DistributionEntry& d : *q)
            if (d.title == title) e = &d;
        if (!e) e = &q->emplace_back(DistributionEntry{title, {}});
        for (std::size_t i = 0; i < kDistributionFigures; ++i) e->figures[i] += f[i];
    }
}

// The rows must keep the column order of the headings. Hourly, salary and taxable other pay rows
// have 19 cells, or 21 with the premium pair.
void EarningsDetailReport::export_detail_line() {
    const auto n = [](const Decimal& v) { return core::export_number(v, kDetailAmountExport); };
    const auto r = [](double v) {
        // Rates are stored as doubles and are taken to three decimals before export, unlike the
        // amounts, which are decimals already.
        return core::export_number(Decimal::from_double(v, 3), kDetailAmountExport);
    };
    // The last eleven cells of a salary or taxable other pay row, from the FICA column to the
    // total. An hourly row lists the same cells for itself, with the unemployment state where this
    // one has a blank.
    const std::vector<std::string> costs = {n(fica_),
                                            n(PRDET.FedUnempAccr),
                                            n(PRDET.StateUnempAccr),
                                            "",
                                            n(wc_combined_),
                                            wc_code_rate_,
                                            std::to_string(PRDET.FRTable),
                                            n(PRDET.FRTotal),
                                            n(PRDET.LBEmplr),
                                            PRDET.CertID.clip(),
                                            n(net_detail_)};
    std::vector<std::string> cells;
    const bool premium = premium_layout_;
    switch (PRDET.RecordType) {
        case 1:
        case 2:
            cells = {short_date_,      job_or_account_,   n(PRDET.RegHours),
                     r(PRDET.RegRate), n(PRDET.OvtHours), r(PRDET.OvtRate)};
            if (premium) cells.insert(cells.end(), {n(PRDET.PremiumHours), r(PRDET.PremiumRate)});
            cells.insert(cells.end(), {n(PRDET.Amount), PRDET.State.clip(), n(fica_), n(PRDET.FedUnempAccr),
                                       n(PRDET.StateUnempAccr), PRDET.UnempState.clip(), n(wc_combined_),
                                       wc_code_rate_, std::to_string(PRDET.FRTable), n(PRDET.FRTotal),
                                       n(PRDET.LBEmplr), PRDET.CertID.clip(), n(net_detail_)});
            break;
        case 6:
        case 3: {
            // These rows have no rates, so the name of the pay goes in a rate column: the regular
            // one in the normal layout and the overtime one in the premium layout. The premium row
            // is two cells longer, which keeps the amount under gross.
            const std::string word = PRDET.RecordType == 6 ? "Salary" : "Taxable Other Pay";
            const std::string ovt = PRDET.RecordType == 6 ? n(PRDET.OvtHours) : "";
            if (premium)
                cells = {"", job_or_account_, n(PRDET.RegHours), "", ovt, word, "", "", n(PRDET.Amount), ""};
            else
                cells = {"", job_or_account_, n(PRDET.RegHours), word, ovt, "", n(PRDET.Amount), ""};
            cells.insert(cells.end(), costs.begin(), costs.end());
            break;
        }
        case 4:
            cells = {"",
                     job_or_account_,
                     n(PRDET.RegHours),
                     "",
                     "Other Pay",
                     "",
                     n(PRDET.Amount),
                     "",
                     "",
                     "",
                     "(Other Non-Taxable Income",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     n(net_detail_)};
            break;
        // Matches print_detail_line, which chooses no band for these types and so does not call
        // here for them.
        default:
            return;
    }
    export_cells(cells);
}

// Prints check_detail_ as print_detail_line has added it up, so it belongs after the last line of
// the paycheck. The simplified layout shows the gross alone.
void EarningsDetailReport::print_detail_totals() {
    if (def_.NONTAXDEDUCTIONS == 1) {
        bare_amount_ = check_detail_[kGross];
        print("?BARETOTALS");
        if (!newer_) {
            export_cells(std::vector<std::string>{"", "", "", "", "------------"});
            export_pair("Total:", bare_amount_);
        }
        return;
    }
    const auto n = [this](DistributionFigure f) {
        return core::export_number(check_detail_[f], kDetailAmountExport);
    };
    // Blanks stand under the rate, state and code columns, which have no totals. The row comes to
    // 19 cells, or 21 with premium, like the lines above it.
    std::vector<std::string> cells = {"", "Totals:", n(kRegHours), "", n(kOvtHours), ""};
    if (premium_layout_) cells.insert(cells.end(), {n(kPremHours), ""});
    cells.insert(cells.end(), {n(kGross), "", n(kFica), n(kFedUn), n(kStUn), "", n(kWc), "", "", n(kUnion),
                               n(kLiab), "", n(kTotal)});
    print(premium_layout_ ? "?PRDETAILTOTALSPREMIUM" : "?PRDETAILTOTALS");
    export_cells(cells);
    export_row("");
}

// The newer report exports the label and the amount side by side. The other spreads them over five
// cells, putting them under "Description" and "Amount" of the simplified heading.
void EarningsDetailReport::export_pair(const std::string& label, const Decimal& amount) {
    if (newer_)
        export_cells(std::vector<std::string>{label, core::export_number(amount, kDetailAmountExport)});
    else
        export_cells(
            std::vector<std::string>{"", label, "", "", core::export_number(amount, kDetailAmountExport)});
}

// Prints one deduction under the paycheck and exports it. The simplified layout lists it among the
// detail lines, with the same band and no heading of its own.
void EarningsDetailReport::print_deduction_line(const std::string& label, const Decimal& amount,
                                                bool simplified) {
    if (simplified) {
        account_desc_ = label;
        bare_amount_ = amount;
        print("?BAREDETAIL");
        if (!newer_) export_pair(label, amount);  // every printed line has its row
        return;
    }
    // The heading state is a member because print_sections calls this once for each deduction,
    // first for those on file and then for those summed from the lines. They share one heading,
    // printed with the first.
    if (!deductions_head_) {
        print("?DEDUCTIONSHEAD");
        export_row(section_heading("Deductions"));
        deductions_head_ = true;
    }
    shown_label_ = cut(label, 25);
    shown_amount_ = amount;
    print("?DEDUCTIONS");
    export_pair(trim(shown_label_), amount);
}

// Leaves accruals_shown_ pointing at the caller's figures, which must therefore outlive the
// printing. print_sections clears the pointer right after the call, while its own local object
// still exists.
void EarningsDetailReport::print_accruals(const char* band, const Accruals& a) {
    accruals_shown_ = &a;
    print(band);
    export_row(section_heading("Accruals"));
    // The order must match the prompts of accrual_prompt, since both go by the same index. Tier II
    // comes last so that leaving it off for other companies is just a shorter loop.
    const Decimal values[] = {a.ss, a.mc, a.wc, a.liab, a.fed_unemp, a.state_unemp, a.tier2};
    for (int i = 0; i < (railroad_ ? 7 : 6); ++i) export_pair(accrual_prompt(i), values[i]);
}

// The band reads the figures through time_off_shown_, which still points at the caller's object on
// return. The export has two rows, hours and then amounts, with a prompt, a blank and a number for
// each of the three kinds.
void EarningsDetailReport::print_time_off(const char* band, const TimeOffUsed& t, std::size_t dashes) {
    time_off_shown_ = &t;
    print(band);
    export_row(dashed(dashes, time_off_title()));
    for (int h = 0; h < 2; ++h) {
        std::vector<std::string> cells = {""};
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(k);
            cells.insert(cells.end(),
                         {time_off_prompt(k, h == 0), "",
                          core::export_number(h == 0 ? t.hours[i] : t.pay[i], kDetailAmountExport)});
        }
        export_cells(cells);
    }
}

// What follows a paycheck's distribution lines.
void EarningsDetailReport::print_sections() {
    const bool printing = format_ == 'D';
    const bool deductions = def_.INCLUDEDEDUCTIONSUMMARY == 1 && printing;
    const bool simplified = def_.NONTAXDEDUCTIONS == 1;
    // Deductions and employer accruals, whether or not the paycheck has deductions of its own.
    auto& ded = Access_PRTDed();
    check_deductions_.clear();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(PRTR.TransID)) {
        PRD.DEDNUMBER = PRTRD.DEDNUMBER;
        // Without the blanking, a deduction not on file would take the description and accrual
        // flag of the one fetched before it.
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) PRD = {};  // blank, a deduction
        const bool accrual = PRD.ACCRUAL == 1;
        // Accruals exempt from federal tax go into no queue at all, in keeping with the "Taxable
        // Employer Accruals" heading the others print under.
        if (accrual && PRD.EXEMPTFEDTAX == 1) continue;
        // An accrual is paid by the employer and a deduction by the employee, and the same record
        // holds both amounts.
        const Decimal amount = accrual ? PRTRD.EMPLOYERAMOUNT.value() : PRTRD.AMOUNT.value();
        const std::string id = std::to_string(PRTRD.DEDNUMBER);
        const std::string label = PRD.Description.clip() + ":";
        // Three queues are filled at once: one for printing under this paycheck and two for the
        // totals of the employee and the report. This does not depend on the format or on whether
        // deductions are printed.
        for (SectionQueue* q : {&check_deductions_, &grand_deductions_, &employee_deductions_})
            add_section_entry(*q, id, false, label, amount, accrual);
    }
    if (newer_)
        sort_by_id(check_deductions_);
    else
        sort_by_description(check_deductions_);
    // Accruals are passed over here but stay in the queue, as the accruals section further down
    // prints them from it.
    for (const SectionEntry& e : check_deductions_)
        if (!e.accrual && deductions) print_deduction_line(e.description, e.amount, simplified);

    // Workers comp, unemployment and liability withheld on the distribution lines.
    struct Computed {
        const char* label;
        const char* employee_id;
        const char* report_id;
        // Reads the line that is current in PRDET, so it has meaning only when called from within
        // each_check_line.
        Decimal (*amount)();
    };
    static const Computed kComputed[] = {
        {"Workers Comp Deduction", "255", "258",
         [] { return PRDET.WCEmple.value() + PRDET.AddWCEmple.value(); }},
        {"Unemployment Deduction", "256", "259", [] { return PRDET.StateUnempWith.value(); }},
        {"Liability Ins. Deduction", "257", "260", [] { return PRDET.LBEmple.value(); }},
    };
    // Shares its index with kComputed. The sums are complete before anything prints, so each kind
    // gives one line for the paycheck however many distribution lines carry it.
    std::array<Decimal, std::size(kComputed)> sums;
    each_check_line([&sums] {
        for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += kComputed[i].amount();
    });
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const Computed& c = kComputed[i];
        const Decimal& sum = sums[i];
        // A kind that comes to zero is neither printed nor filed, so most paychecks need not show
        // all three.
        if (sum == Decimal(0)) continue;
        const std::string label = std::string(c.label) + ":";
        // The employee queue and the report queue use different ids for the same kind, so each
        // must be given its own. The label filed for the totals ends in a colon, while the line
        // under the paycheck prints without one.
        add_section_entry(employee_deductions_, c.employee_id, true, label, sum, false);
        add_section_entry(grand_deductions_, c.report_id, true, label, sum, false);
        if (deductions) print_deduction_line(c.label, sum, simplified);
    }

    // Accruals.
    if (def_.INCLUDEOTHER == 1) {
        // The totals take in the paycheck in every format. The separate object below exists so
        // that one paycheck can be printed on its own.
        employee_accruals_.add_paycheck();
        grand_accruals_.add_paycheck();
        if (printing) {
            Accruals check;
            check.add_paycheck();
            print_accruals("?NFACCRUALS", check);
            // The object pointed to goes out of scope at the end of this block.
            accruals_shown_ = nullptr;
            bool head = false;
            for (const SectionEntry& e : check_deductions_) {
                if (!e.accrual) continue;
                if (!head) {
                    print("?EMPLOYERACCRUALSHEAD");
                    export_row(section_heading("Taxable Employer Accruals"));
                    head = true;
                }
                shown_label_ = cut(e.description, 25);
                shown_amount_ = e.amount;
                print("?DEDUCTIONS");
                export_pair(trim(shown_label_), e.amount);
            }
        }
    }
    // Not before this point, because the accruals printed above come from this queue.
    check_deductions_.clear();

    // Union fringes.
    if (def_.INCLUDEFRINGES == 1) {
        auto& un = Access_PRUnTran();
        // Runs the given step for each fringe line of the paycheck while that line is current in
        // PRUNTR. It starts over from Set on every call, which lets the section go through the
        // lines twice.
        const auto walk = [&un](const std::function<void()>& each) {
            un.Clear();
            PRUNTR.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
            un.Set(PRUNTR_KEYTRANSID, PRUNTR_KEYTRANSID);
            while (un.Next() == Level::Benign && PRUNTR.TRANSID == static_cast<std::uint32_t>(PRTR.TransID))
                each();
        };
        Decimal total;
        walk([&total] { total += PRUNTR.AMOUNT; });
        // The first pass decides whether there is a section at all. Lines that cancel out, such as
        // 25.00 and -25.00, come to zero and are neither printed nor added to the totals.
        if (total != Decimal(0)) {
            if (printing) {
                print("?FRINGEHEAD");
                export_row(section_heading("Fringes"));
            }
            walk([this, printing] {
                std::string label, shown, id;
                if (PRUNTR.FringeID != 0) {
                    PRF.FRINGEID = PRUNTR.FringeID;
                    // A fringe not on file keeps its amount in the report, named by its number.
                    if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign) {
                        label = PRF.Description.clip() + (newer_ ? "" : ":");
                        shown = PRF.Description.clip();
                    } else {
                        label = "Fringe " + std::to_string(PRUNTR.FringeID) +
                                (newer_ ? " (Not Defined)" : " (Not Defined):");
                        shown = label;
                    }
                    // The first letter tells numbered fringes from those known by their craft, so
                    // fringe 12 is "F12" and cannot meet a craft whose text is "12", which is
                    // "C12". print_fringe_totals counts on exactly one letter in front.
                    id = "F" + std::to_string(PRUNTR.FringeID);
                } else {
                    label = PRUNTR.CertifiedCraft.clip() + " Fringe:";
                    shown = label;
                    id = "C" + PRUNTR.CertifiedCraft.clip();  // keyed by the craft's text
                }
                if (printing) {
                    shown_label_ = shown;
                    shown_amount_ = PRUNTR.AMOUNT;
                    print("?FRINGES");
                    export_pair(cut(shown, 20), PRUNTR.AMOUNT);
                }
                // The description for the totals is cut apart from the one printed above: 20
                // characters in the newer report and 40 in the other.
                const std::string description = cut(label, newer_ ? 20 : 40);
                add_section_entry(employee_fringes_, id, false, description, PRUNTR.AMOUNT, false);
                add_section_entry(grand_fringes_, id, false, description, PRUNTR.AMOUNT, false);
            });
        }
    }

    // Time off used, for every paycheck.
    const TimeOffUsed used = TimeOffUsed::of_paycheck();
    if (printing && used.any()) print_time_off("?VSPUSED", used, 100);
    // The figures are local to this method, so the pointer must not outlive it. The totals below
    // are added whether or not the band was printed.
    time_off_shown_ = nullptr;
    employee_time_off_.add(used);
    grand_time_off_.add(used);
}

// Prints one row for each kind of charge gathered by print_detail_line, for the employee's queue
// or the report's. The queue is sorted in place by title, and an empty one prints nothing, not
// even a heading.
void EarningsDetailReport::print_distribution(DistributionQueue& q, const char* band, bool simplified) {
    std::stable_sort(q.begin(), q.end(), [](const DistributionEntry& a, const DistributionEntry& b) {
        return a.title < b.title;
    });
    bool head = false;
    for (const DistributionEntry& e : q) {
        if (!head) {
            head = true;
            if (simplified) {
                print("?BAREHEADING");
                export_row(dashed(35, "Transaction Detail"));
                export_cells(std::vector<std::string>{"", "Description", "", "", "Amount"});
            } else {
                print("?GRANDPRDETAILHEADING");
                export_row(std::string(100, '-') + " Transaction Detail " + std::string(100, '-'));
                export_cells(std::vector<std::string>{"", "Regular", "Overtime", "Premium", "", "",
                                                      "Unemployment", "", "Workers", "Union", "", "Total"});
                export_cells(std::vector<std::string>{"", "Hours", "Hours", "Hours", "Gross",
                                                      railroad_ ? "RR Tax" : "FICA", "Federal", "State",
                                                      "Comp", "Amount", "Liab.", "Accrual"});
            }
        }
        // The band takes its title and figures through this pointer into the queue, which is set
        // anew for each row and cleared after the last.
        distribution_shown_ = &e;
        if (simplified) {
            print("?BAREGRANDDETAILTOTALS");
            export_pair(e.title, e.figures[kGross]);
        } else {
            print(band);
            std::vector<std::string> cells = {e.title};
            // The cells follow the order of the figures in the entry, so the two heading rows
            // above must list their columns in that same order.
            for (const Decimal& v : e.figures) cells.push_back(core::export_number(v, kDetailAmountExport));
            export_cells(cells);
        }
    }
    distribution_shown_ = nullptr;
}

// Sorts the queue in place, then prints the deductions in it. Accruals sit in the same queue and
// are skipped; print_employer_accruals prints those.
void EarningsDetailReport::print_deduction_totals(SectionQueue& q, const char* head, const char* band,
                                                  bool by_id) {
    if (by_id)
        sort_by_id(q);
    else
        sort_by_description(q);
    bool printed_head = false;
    for (const SectionEntry& e : q) {
        if (e.accrual) continue;
        // Tested after the accruals are skipped, so a queue that holds nothing but accruals gets
        // no deductions heading.
        if (!printed_head) {
            print(head);
            export_row(section_heading("Deductions"));
            printed_head = true;
        }
        shown_label_ = e.description;
        shown_amount_ = e.amount;
        print(band);
        export_pair(e.description, e.amount);
    }
}

// The counterpart of print_deduction_totals for the accrual entries. It does not sort, so they
// come in the order the queue already has, which is the sorted one if the deduction totals were
// printed from it first.
void EarningsDetailReport::print_employer_accruals(const SectionQueue& q, const char* band) {
    bool head = false;
    for (const SectionEntry& e : q) {
        if (!e.accrual) continue;
        if (!head) {
            print("?EMPLOYERACCRUALSHEAD");
            export_row(section_heading("Taxable Employer Accruals"));
            head = true;
        }
        shown_label_ = e.description;
        shown_amount_ = e.amount;
        print(band);
        export_pair(e.description, e.amount);
    }
}

// With printed false there are no bands and no heading, but the rows are still exported. The
// sorting applies either way.
void EarningsDetailReport::print_fringe_totals(SectionQueue& q, const char* head, const char* band,
                                               bool printed, bool by_id) {
    if (by_id)  // the fringe id or the craft as text, whichever keyed the line
        std::stable_sort(q.begin(), q.end(), [](const SectionEntry& a, const SectionEntry& b) {
            // Drops the leading F or C and compares the rest as text, so the two kinds are mixed
            // and numbers do not sort by value: "F12" comes before "F5", because "1" is less than
            // "5".
            return a.id.substr(1) < b.id.substr(1);
        });
    else
        sort_by_description(q);
    bool printed_head = false;
    for (const SectionEntry& e : q) {
        if (printed) {
            if (!printed_head) {
                print(head);
                export_row(section_heading("Fringes"));
                printed_head = true;
            }
            shown_label_ = e.description;
            shown_amount_ = e.amount;
            print(band);
        }
        export_pair(e.description, e.amount);
    }
}

// Shows the entries of the employee current in PRE, in the order file_pay_type first met each pay
// type. With no entries there is no heading either.
void EarningsDetailReport::print_pay_types() {
    bool head = false;
    for (const PayTypeEntry& e : pay_types_) {
        if (e.employee != PRE.EmployeeID) continue;
        if (!head) {
            print("?TOTALBYTYPEHEADER");
            head = true;
            if (!newer_) {
                export_row(dashed(32, "Summary by Pay Type"));
                export_cells(
                    std::vector<std::string>{"", "", "", "Regular", "Overtime", "Premium Time", "Total"});
            }
        }
        // Points into pay_types_ while the band prints, so nothing may be added to or removed from
        // the list until it is cleared below.
        pay_type_shown_ = &e;
        print("?TOTALBYTYPEDETAIL");
        if (newer_) continue;  // the newer report does not export the summary
        std::vector<std::string> hours = {e.pay_type, "", "Hours:"};
        std::vector<std::string> pay = {"", "", "Pay:"};
        // Builds both rows in one pass: for i = 1, place 1 is the overtime hours and place 5 the
        // overtime pay. With the three cells in front, each row has seven cells, like the heading.
        for (std::size_t i = 0; i < 4; ++i) {
            hours.push_back(core::export_number(e.figures[i], kDetailAmountExport));
            pay.push_back(core::export_number(e.figures[i + 4], kDetailAmountExport));
        }
        export_cells(hours);
        export_cells(pay);
    }
    pay_type_shown_ = nullptr;
}

// Goes by the employee in PRE, so it has to run after print_pay_types and before PRE moves on to
// the next employee. Otherwise it would drop entries not yet shown or leave the old ones behind.
void EarningsDetailReport::forget_pay_types() {
    std::erase_if(pay_types_, [](const PayTypeEntry& e) { return e.employee == PRE.EmployeeID; });
}

}  // namespace qal::reports::earnings
