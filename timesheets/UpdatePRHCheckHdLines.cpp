// The handcheck form's lines (UpdatePRHCheckHd.h): the distribution lines, edited by
// UpdateHCheckDist, the deduction lines with their own small form, and the totals they make.
#include <string>

#include "core/AccessRights.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "timesheets/UpdatePRHCheckHd.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr const char* kMoney = "@n-15.2";

template <class Visit>
void each_line(std::uint32_t timesheet, Visit visit) {
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = timesheet;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID == timesheet) visit(PRTD);
}

template <class Visit>
void each_deduction(std::uint32_t timesheet, Visit visit) {
    auto& ded = Access_PRHCkDet();
    ded.Clear();
    PRHCD.TIMESHEETID = static_cast<std::int32_t>(timesheet);
    ded.Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
    while (ded.Next() == Level::Benign && static_cast<std::uint32_t>(PRHCD.TIMESHEETID) == timesheet)
        visit(PRHCD);
}

// What a line pays: a handcheck line its earnings, a line of reported tips nothing (they are
// wages for tax only), any other line its amount.
Decimal line_pay(const PRTimDetRecord& d) {
    if (d.RecordType == 2) return d.REGEARNINGS.value() + d.OVTEARNINGS.value() + d.PREMIUMEARNINGS.value();
    if (d.RecordType == 3 && !d.TIPS.is_zero()) return Decimal(0);
    return d.AMOUNT.value();
}

Decimal line_withheld(const PRTimDetRecord& d) {
    return d.SUTAWITHHELD.value() + d.WCWITHHELD.value() + d.LBWITHHELD.value();
}

std::string distribution_text(const PRTimDetRecord& d) {
    const std::string kind = d.DETAILTYPE.clip();
    if (kind == "Job") return d.JobID.clip() + " " + d.CostCode.clip();
    if (kind == "Equipment") return d.EquipmentID.clip() + " " + d.CostCategory.clip();
    return d.GLAccount.clip();
}

bool deduction_on_file(std::uint32_t number) {
    if (number == 0 || number > 0xFFFF) return false;
    PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign;
}

constexpr ControlSpec kDeductionControls[] = {
    {K::Prompt, "?PRHCD:DEDNUMBER:PROMPT", "Deduction"},
    {K::Entry, "?PRHCD:DEDNUMBER", "", "", "@n_5b"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::Prompt, "?PRHCD:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRHCD:DESCRIPTION", "", "", "@s30"},
    {K::Prompt, "?PRHCD:AMOUNT:PROMPT", "Amount"},
    {K::Entry, "?PRHCD:AMOUNT", "", "", "@n-15.2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

constexpr FormField kDeductionFields[] = {
    {"?PRHCD:DEDNUMBER", "PRHCD:DEDNUMBER"},
    {"?PRHCD:DESCRIPTION", "PRHCD:DESCRIPTION"},
    {"?PRHCD:AMOUNT", "PRHCD:AMOUNT"},
};

// One deduction taken from the handcheck: a deduction of the list and the amount withheld.
class HandcheckDeduction final : public UpdateForm {
  public:
    HandcheckDeduction() : UpdateForm("UpdatePRHCkDet", Access_PRHCkDet()) {
        window_.title = "Update the PRHCkDet File";
        window_.icon = "Pr.ico";
        window_.add_controls(kDeductionControls);
        bind_fields(kDeductionFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        press_on_key(key::Esc, "?CANCEL");
        set_update(1, [] { (void)ProcedureTable::instance().call("BrowsePRDed"); });
        add_lookup(
            {.entry = "?PRHCD:DEDNUMBER",
             .find = [](const Value& v) { return deduction_on_file(static_cast<std::uint32_t>(v.as_int())); },
             .picked = [] { return Value(static_cast<long long>(PRD.DEDNUMBER)); },
             .number = 1,
             .button = "?CALLLOOKUP",
             .position = [](const Value& v) { PRD.DEDNUMBER = static_cast<std::uint16_t>(v.as_int()); },
             .after =
                 [this] {
                     PRHCD.DESCRIPTION = PRD.Description.clip();
                     window_.display();
                 }});
    }

    void prime_fields() override { PRHCD.TIMESHEETID = static_cast<std::int32_t>(PRTH.TimesheetID); }

    int take_completed() override {
        if (request == ViewRecord) return UpdateForm::take_completed();
        if (core::RefusePayrollReadOnly()) return Notify;
        if (!deduction_on_file(static_cast<std::uint32_t>(PRHCD.DEDNUMBER))) {
            message("Please enter a deduction of the deduction list.", "Invalid Deduction",
                    Icon::Information);
            select("?PRHCD:DEDNUMBER");
            return Notify;
        }
        if (PRHCD.AMOUNT.is_zero()) {
            message("Please enter the amount of the deduction.", "Amount Required", Icon::Information);
            select("?PRHCD:AMOUNT");
            return Notify;
        }
        if (PRHCD.DESCRIPTION.empty()) PRHCD.DESCRIPTION = PRD.Description.clip();
        return UpdateForm::take_completed();
    }
};

}  // namespace

HandcheckTotals HandcheckTotalsOf(std::uint32_t timesheet) {
    HandcheckTotals t;
    t.taxes = PRTH.FEDERAL.value() + PRTH.SOCSEC.value() + PRTH.MEDICARE.value() +
              PRTH.ADDITIONALMCWITH.value() + PRTH.STATE.value() + PRTH.LOCAL.value() + PRTH.SDI.value() +
              PRTH.TIER2.value();
    each_line(timesheet, [&t](const PRTimDetRecord& d) {
        if (d.RecordType == 5) {
            t.deductions += d.AMOUNT.value();
            return;
        }
        const bool untaxed = d.RecordType == 4 || (d.RecordType == 2 && d.NONTAXABLE == 1);
        (untaxed ? t.non_taxable : t.gross) += line_pay(d);
        t.taxes += line_withheld(d);
    });
    each_deduction(timesheet, [&t](const PRHCkDetRecord& d) { t.deductions += d.AMOUNT.value(); });
    return t;
}

void UpdatePRHCheckHd::LoadLines() {
    const std::uint32_t id = header_written_ ? PRTH.TimesheetID : 0;
    distribution_rows_.rows.clear();
    deduction_rows_.rows.clear();
    if (id != 0) {
        each_line(id, [this](const PRTimDetRecord& d) {
            if (d.RecordType == 5) return;
            distribution_rows_.rows.push_back(
                {{distribution_text(d), d.Description.clip(),
                  format(d.REGHOURS.value() + d.OVTHOURS.value() + d.PREMIUMHOURS.value(), "@n-10.2b"),
                  format(line_pay(d), kMoney), format(line_withheld(d), "@n-15.2b")},
                 d.DetailID});
        });
        each_deduction(id, [this](const PRHCkDetRecord& d) {
            deduction_rows_.rows.push_back({{format(static_cast<std::int64_t>(d.DEDNUMBER), "@n_5"),
                                             d.DESCRIPTION.clip(), format(d.AMOUNT.value(), kMoney)},
                                            d.RECORDID});
        });
    }
    for (const char* list : {"?LIST:DIST", "?LIST:DED"}) {
        auto& c = control(list);
        const int count = c.feed ? c.feed->row_count() : 0;
        if (c.choice > count) c.choice = count;
        if (c.choice == 0 && count > 0) c.choice = 1;
    }
    ShowTotals();
}

void UpdatePRHCheckHd::ShowTotals() {
    totals_ = header_written_ ? HandcheckTotalsOf(PRTH.TimesheetID) : HandcheckTotals{};
    if (!header_written_)
        totals_.taxes = PRTH.FEDERAL.value() + PRTH.SOCSEC.value() + PRTH.MEDICARE.value() +
                        PRTH.ADDITIONALMCWITH.value() + PRTH.STATE.value() + PRTH.LOCAL.value() +
                        PRTH.SDI.value() + PRTH.TIER2.value();
    TotalGross = totals_.gross;
    TotalNonTaxable = totals_.non_taxable;
    TotalTaxes = totals_.taxes;
    TotalDeductions = totals_.deductions;
    ComputedNet = totals_.net();
    window_.display();
}

// A distribution line opened on the handcheck: the header is written first, so the line has its
// number to carry, and the screen's header values are kept around the line's window.
void UpdatePRHCheckHd::distribution_line(int request_for_line) {
    if (request == ViewRecord) return;
    if (request_for_line != InsertRecord) {
        const std::uint32_t detail = distribution_rows_.id_of(control("?LIST:DIST").choice);
        if (detail == 0) return;
        PRTD.DetailID = detail;
        if (Access_PRTimDet().TryFetch(PRTD_KEYDETAILID) != Level::Benign) return;
    } else if (core::RefusePayrollReadOnly()) {
        return;
    }
    if (!write_header()) return;
    const PRTimHdRecord kept = PRTH;
    (void)run(2, request_for_line);
    PRTH = kept;
    (void)employee_ok(true);
    LoadLines();
}

void UpdatePRHCheckHd::deduction_line(int request_for_line) {
    if (request == ViewRecord) return;
    if (request_for_line != InsertRecord) {
        const std::uint32_t row = deduction_rows_.id_of(control("?LIST:DED").choice);
        if (row == 0) return;
        PRHCD.RECORDID = row;
        if (Access_PRHCkDet().TryFetch(PRHCD_KEYRECORDID) != Level::Benign) return;
    } else if (core::RefusePayrollReadOnly()) {
        return;
    }
    if (!write_header()) return;
    const PRTimHdRecord kept = PRTH;
    global_request() = request_for_line;
    HandcheckDeduction form;
    (void)form.run();
    PRTH = kept;
    LoadLines();
}

}  // namespace qal::timesheets
