#pragma once
// The earnings detail reports' one engine: the paychecks of the employees an earnings definition
// selects, employee by employee, with the definition's choices as limit lines. The older report and
// the newer one are variants of it; in view mode the older one fills the earnings listing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ReportRun.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kLine = 160;

inline Decimal cents(double v) {
    return Decimal::from_double(v, 2);
}

// The amounts' picture of the export.
constexpr std::string_view kDetailAmountExport = "@n-19.2";
inline std::string date_cell(Day d) {
    return trim(format_date(d, "@d1b"));
}

// The figures of one paycheck as the report shows them, after any state rebuild.
struct CheckFigures {
    Decimal new_gross, taxable_gross, other_earnings;
    std::string paid_unpaid;
};

// Running totals of an employee and of the report.
struct EarningsTotals {
    Decimal reg_hours, ovt_hours, prem_hours, reg_earn, ovt_earn, prem_earn, fed, state, ss, tier2, mc, local,
        sdi, gross, taxable_gross, net, nontax, other_earnings;
    int paychecks = 0;
    void add(const CheckFigures& c) {
        reg_hours += PRTR.RegHours;
        ovt_hours += PRTR.OvtHours;
        prem_hours += PRTR.PremiumHours;
        reg_earn += PRTR.RegEarnings;
        ovt_earn += PRTR.OvtEarnings;
        prem_earn += PRTR.PremiumEarnings;
        fed += PRTR.Federal;
        state += PRTR.State;
        ss += PRTR.SSWithheld;
        tier2 += PRTR.T2WITHHELD;
        mc += PRTR.MCWithheld;
        local += PRTR.Local;
        sdi += PRTR.SDIWithheld;
        gross += c.new_gross;
        taxable_gross += c.taxable_gross;
        net += PRTR.NetPay;
        nontax += PRTR.NonTaxPay;
        other_earnings += c.other_earnings;
        ++paychecks;
    }
};

// The nine columns of the W-2 Summary: paycheck value, employee total, report total.
struct W2Figures {
    Decimal reg_hours, ovt_hours, gross, federal, state, local, ss, mc, net;
    static W2Figures of_paycheck() {
        return {PRTR.RegHours,   PRTR.OvtHours.value() + PRTR.PremiumHours.value(),
                PRTR.FedWages,   PRTR.Federal,
                PRTR.State,      PRTR.Local,
                PRTR.SSWithheld, PRTR.MCWithheld,
                PRTR.NetPay};
    }
    void add(const W2Figures& o) {
        reg_hours += o.reg_hours;
        ovt_hours += o.ovt_hours;
        gross += o.gross;
        federal += o.federal;
        state += o.state;
        local += o.local;
        ss += o.ss;
        mc += o.mc;
        net += o.net;
    }
    std::vector<Decimal> values() const {
        return {reg_hours, ovt_hours, gross, federal, state, local, ss, mc, net};
    }
};

// Hours of one employee in one pay period, for the full-time and part-time counts.
struct PeriodHours {
    Day period_end = 0;
    std::uint32_t employee = 0;
    Decimal hours;
};

constexpr int kFullTimeHours = 30;

// One line of the deduction, employer accrual or fringe totals. Computed lines (workers comp,
// unemployment, liability) are kept apart from a standard deduction of the same number.
struct SectionEntry {
    std::string id;
    bool computed = false;
    std::string description;
    Decimal amount;
    bool accrual = false;
};
using SectionQueue = std::vector<SectionEntry>;

inline void add_section_entry(SectionQueue& q, const std::string& id, bool computed, const std::string& label,
                              const Decimal& amount, bool accrual) {
    for (SectionEntry& e : q)
        if (e.id == id && e.computed == computed) {
            e.amount += amount;
            return;
        }
    q.push_back({id, computed, label, amount, accrual});
}
// Deduction numbers in text order, a computed line after a deduction of its number.
inline void sort_by_id(SectionQueue& q) {
    std::stable_sort(q.begin(), q.end(), [](const SectionEntry& a, const SectionEntry& b) {
        return a.id != b.id ? a.id < b.id : a.computed < b.computed;
    });
}
inline void sort_by_description(SectionQueue& q) {
    std::stable_sort(q.begin(), q.end(), [](const SectionEntry& a, const SectionEntry& b) {
        return a.description < b.description;
    });
}

// The seven accruals of a paycheck, an employee or the report.
struct Accruals {
    Decimal ss, mc, wc, liab, fed_unemp, state_unemp, tier2;
    void add_paycheck() {
        ss += PRTR.SSAccrued;
        mc += PRTR.MCAccrued;
        wc += PRTR.WCAccrued;
        liab += PRTR.LiabAccrued;
        fed_unemp += PRTR.FedUnemp;
        state_unemp += PRTR.StateUnempAccr;
        tier2 += PRTR.T2ACCRUED;
    }
};

// Vacation, sick and pension time used: hours and amounts.
struct TimeOffUsed {
    std::array<Decimal, 3> hours, pay;
    static TimeOffUsed of_paycheck() {
        return {{PRTR.VacationHours.value(), PRTR.SickHours.value(), PRTR.PensionHours.value()},
                {PRTR.VacationPay.value(), PRTR.SickPay.value(), PRTR.PensionPay.value()}};
    }
    bool any() const {
        for (int i = 0; i < 3; ++i)
            if (hours[i] != Decimal(0) || pay[i] != Decimal(0)) return true;
        return false;
    }
    void add(const TimeOffUsed& o) {
        for (int i = 0; i < 3; ++i) {
            hours[i] += o.hours[i];
            pay[i] += o.pay[i];
        }
    }
};

// Regular, overtime and premium hours, gross, FICA, federal and state unemployment, workers comp,
// union fringes, liability and the line's whole employer accrual.
enum DistributionFigure {
    kRegHours,
    kOvtHours,
    kPremHours,
    kGross,
    kFica,
    kFedUn,
    kStUn,
    kWc,
    kUnion,
    kLiab,
    kTotal
};
constexpr std::size_t kDistributionFigures = 11;
using DistributionFigures = std::array<Decimal, kDistributionFigures>;
struct DistributionEntry {
    std::string title;
    DistributionFigures figures;
};
using DistributionQueue = std::vector<DistributionEntry>;

// One employee's hours and pay of one pay type.
struct PayTypeEntry {
    std::uint32_t employee = 0;
    std::string pay_type;
    std::array<Decimal, 8> figures;  // regular, overtime, premium, total hours; the same pay
};

// The newer report differs in its formats, its layout's headings, voided paychecks, the order of
// its section rows and its export rows; it never opens the listing.
enum class Variant { Older, Newer };

class EarningsDetailReport : public core::ReportRun {
  public:
    explicit EarningsDetailReport(Variant variant)
        : ReportRun(variant == Variant::Newer ? "PrintPREarningsNew" : "PrintPREarnings"),
          newer_(variant == Variant::Newer),
          view_mode_(!newer_ && EarningsModule().ShowEarningsList != 0) {}

  protected:
    report::ReportLayout layout() override;
    std::span<data::RelationManager* const> own_files() const override {
        return {files().begin(), files().size()};
    }
    std::string report_title() override { return earnings_title(definition_format()); }
    std::vector<std::string> export_headings() override;
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PRTrans().Records(); }
    // The family hands its definition over in DECIMALVARIABLE.
    core::IdHandover definition_handover() const override { return kEarningsFamily.handover; }
    // In view mode the earnings listing takes the place of the pages.
    bool shows_pages() const override { return !view_mode_; }

  private:
    static std::initializer_list<data::RelationManager*> files();
    // The definition's format as this variant reads it: the newer report knows "D", "S" and "T"
    // only and runs every other as "D" (the stored definition stays as it is: the older report
    // still reads it).
    char definition_format() const;
    // A section's heading row of the export.
    std::string section_heading(std::string_view title) const;
    void set_labels();
    bool paycheck_selected() const;
    void print_employee();
    void print_paycheck();
    void print_w2_paycheck();
    void end_employee();
    void end_report();
    void count_hours();
    void fold_period_hours();
    void print_employee_counts();
    void print_employee_header();
    void add_total_bands(report::ReportLayout& l, report::Band& header);
    void add_w2_bands(report::ReportLayout& l, report::Band& header);
    // Prints a band with each figure in a face its box holds: a large check's taxes and a year's
    // totals run past the columns' own.
    void print_fitted(const char* band);
    void export_totals(const char* label, const EarningsTotals& t, const std::string& second);
    void rebuild_for_states();
    bool line_in_states() const;
    void add_list_row();
    void export_employee_header();
    void export_detail();
    void export_bare();
    void export_time_off();
    // Transaction detail lines, deductions, accruals, fringes and time off, and their totals.
    void add_section_bands(report::ReportLayout& l);
    void add_detail_bands(report::ReportLayout& l);
    void print_transaction_detail();
    // The paycheck's distribution lines, read once for the walks over them; each walk puts them
    // in the PRDET buffer one by one and leaves it as the read left it.
    void read_check_lines();
    template <typename Each>
    void each_check_line(Each each) {
        for (const PRDetailRecord& line : check_lines_) {
            PRDET = line;
            each();
        }
        PRDET = after_check_lines_;
    }
    void file_pay_type();
    void print_detail_line();
    void export_detail_line();
    void print_detail_totals();
    void print_sections();
    void print_deduction_line(const std::string& label, const Decimal& amount, bool simplified);
    void export_pair(const std::string& label, const Decimal& amount);
    void print_accruals(const char* band, const Accruals& a);
    void print_time_off(const char* band, const TimeOffUsed& t, std::size_t dashes);
    void print_distribution(DistributionQueue& q, const char* band, bool simplified);
    void print_deduction_totals(SectionQueue& q, const char* head, const char* band, bool by_id);
    void print_employer_accruals(const SectionQueue& q, const char* band);
    void print_fringe_totals(SectionQueue& q, const char* head, const char* band, bool printed, bool by_id);
    void print_pay_types();
    // Lets the ended employee's pay types go: the walk does not meet the employee again.
    void forget_pay_types();
    void end_employee_sections();
    void end_report_sections();
    std::string accrual_prompt(int i) const;
    std::string time_off_title() const;
    std::string time_off_prompt(int kind, bool hours) const;

    PRLimitsRecord def_;
    bool newer_ = false;
    char format_ = 'D';
    bool view_mode_ = false;
    bool show_ssn_ = false;
    bool railroad_ = false;
    bool header_printed_ = false;
    std::uint32_t last_employee_ = 0;
    bool have_last_employee_ = false;
    std::string address_;
    CheckFigures check_;
    EarningsTotals employee_totals_, grand_totals_;
    std::map<std::string, report::Font> laid_out_fonts_;  // the fitted figures' faces as laid out
    const EarningsTotals* totals_ = nullptr;              // what a totals band shows
    W2Figures w2_check_, w2_employee_, w2_grand_;
    const W2Figures* w2_shown_ = nullptr;
    // The employee in hand's hours by period, folded into the periods' counts once the employee
    // ends: the run holds a count a period, not an entry an employee and period.
    std::vector<PeriodHours> period_hours_;
    struct PeriodCount {
        Day period_end;
        int full_time, part_time;
    };
    std::map<Day, PeriodCount> period_counts_;
    const PeriodCount* count_ = nullptr;
    std::uint32_t list_rows_ = 0;

    SectionQueue check_deductions_, employee_deductions_, grand_deductions_, employee_fringes_,
        grand_fringes_;
    Accruals employee_accruals_, grand_accruals_;
    const Accruals* accruals_shown_ = nullptr;
    TimeOffUsed employee_time_off_, grand_time_off_;
    const TimeOffUsed* time_off_shown_ = nullptr;
    bool deductions_head_ = false;
    std::string shown_label_;  // what a description and amount band shows
    Decimal shown_amount_;
    DistributionFigures check_detail_{};
    DistributionQueue employee_distribution_, grand_distribution_;
    const DistributionEntry* distribution_shown_ = nullptr;
    // The pay types of the employee in hand (of another employee only when a line names one).
    std::vector<PayTypeEntry> pay_types_;
    const PayTypeEntry* pay_type_shown_ = nullptr;
    bool premium_layout_ = false;
    std::vector<PRDetailRecord> check_lines_;
    PRDetailRecord after_check_lines_{};
    // The distribution line in hand.
    std::string short_date_, job_or_account_, pay_description_, wc_code_rate_, account_desc_;
    Decimal fica_, wc_combined_, net_detail_, bare_amount_;
};

inline std::string dashed(std::size_t n, std::string_view title) {
    return std::string(n, '-') + " " + std::string(title) + " " + std::string(n, '-');
}

}  // namespace qal::reports::earnings
