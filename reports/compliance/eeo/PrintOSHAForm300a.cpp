// OSHA's Form 300A, the summary of work-related injuries and illnesses of a reporting year: the
// log's counts of the definition's own cases, the establishment, the hours worked by the selected
// employees (by month when asked) and their annual average number.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/OSHACases.h"
#include "reports/compliance/eeo/OSHAForms.h"
#include "reports/compliance/eeo/OSHASummary.h"

namespace qal::reports::eeo {

std::uint32_t average_employees(const PayPeriodCounts& c, int year) {
    struct Frequency {
        int length, periods;
    };
    constexpr Frequency kFrequencies[4] = {{7, 52}, {14, 26}, {15, 24}, {30, 12}};
    std::uint32_t average = 0;
    if (c.latest == 0) return 0;
    const Day first = make_date(1, 1, year), last = make_date(12, 31, year);
    for (std::size_t f = 0; f < 4; ++f) {
        const std::uint32_t n = c.entries[f];
        if (n == 0) continue;
        const Frequency& k = kFrequencies[f];
        std::int64_t periods = k.periods;
        if (last - c.latest > k.length) {
            const std::int64_t days = c.latest - first - 1;
            periods = days / k.length + (days % k.length != 0 ? 1 : 0);
        }
        if (periods < 1) periods = 1;  // an early period end still counts its one period
        average += static_cast<std::uint32_t>(n / periods);
    }
    return average;
}

namespace {

using report::Align;

class PrintOSHAForm300a final : public core::ReportRun {
  public:
    PrintOSHAForm300a() : ReportRun("PrintOSHAForm300a") {}

  protected:
    report::ReportLayout layout() override;
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    bool export_heading_rows() const override { return false; }
    int exported_limit_lines() const override { return 0; }
    std::int64_t primary_records() override { return Access_PREmpHst().Records(); }
    std::string report_title() override { return "OSHA Form 300A"; }

    void scan() override {
        run_values().pdf_file = report_pdf_name("OSHA Form 300a");
        year_ = "Year " + std::to_string(PRLIM.W2YEAR);
        counts_ = count_cases(scan_cases(CaseScan::Log));
        by_month_ = PRLIM.SELECTEDCHECKDATES != 0;
        report().for_each_control([this](report::Control& c) {
            if (c.name.starts_with("?QUARTER") || c.name.starts_with("?LOC:HOURSLASTYEARBYMONTH"))
                c.hide = !by_month_;
        });
        hours();
        print("?FORM300A");
    }

  private:
    void hours() {
        total_ = Decimal(0);
        months_.fill(Decimal(0));
        PayPeriodCounts periods;
        std::set<std::pair<std::uint32_t, Day>> seen;
        core::EmployeeSelection s;
        s.by_id = true;
        s.mode = static_cast<core::EmployeeSelection::Mode>(
            PRLIM.SELECTEDEMPLOYEES <= 2 ? PRLIM.SELECTEDEMPLOYEES : 0);
        s.from_id = PRLIM.EMPLOYEEFROM;
        s.to_id = PRLIM.EMPLOYEETO;
        s.limit_id = PRLIM.LimitID;
        core::EmployeeWalk walk(s);
        if (!walk.start()) return;
        // The employees taken, with their pay periods a year; then their paychecks in one pass.
        std::map<std::uint32_t, int> taken;
        while (walk.next()) taken[PRE.EmployeeID] = static_cast<int>(PRE.PayPeriods.value().to_int64());
        const int year = PRLIM.W2YEAR;
        auto& checks = Access_PRTrans();
        checks.Clear();
        checks.Set(PRTR_KEYEMPLOYEEID);
        const data::FieldsRead fields(checks, {"EmployeeID", "PeriodEndDate", "RegHours", "OvtHours",
                                               "PremiumHours", "VacationHours", "SickHours", "PensionHours"});
        while (checks.Next() == data::Level::Benign) {
            const auto employee = taken.find(PRTR.EmployeeID);
            if (employee == taken.end() || year_of(PRTR.PeriodEndDate) != year) continue;
            if (PRTR.PeriodEndDate > periods.latest) periods.latest = PRTR.PeriodEndDate;
            if (seen.insert({PRTR.EmployeeID, PRTR.PeriodEndDate}).second) {
                constexpr int kPerYear[4] = {52, 26, 24, 12};
                for (std::size_t f = 0; f < 4; ++f)
                    if (employee->second == kPerYear[f]) ++periods.entries[f];
            }
            const Decimal worked =
                PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value() -
                (PRTR.VacationHours.value() + PRTR.SickHours.value() + PRTR.PensionHours.value());
            total_ += worked;
            if (by_month_) months_[static_cast<std::size_t>(month_of(PRTR.PeriodEndDate) - 1)] += worked;
        }
        average_ = average_employees(periods, year);
    }

    std::string year_;
    OSHACounters counts_;
    bool by_month_ = false;
    Decimal total_;
    std::array<Decimal, 12> months_{};
    std::uint32_t average_ = 0;
};

report::ReportLayout PrintOSHAForm300a::layout() {
    const PRLimitsRecord def = handed_over_definition_row();
    const bool letter = def.ORIENTATION == "N";
    report::ReportLayout l;
    l.title = "PrintOSHAForm300a";
    l.paper = letter ? report::kPaperLetter : report::kPaperLegal;
    l.orientation = report::Orientation::Landscape;
    const int width = letter ? 10000 : 13000;
    l.body = {500, 300, width, 7900};
    l.font = {"Arial", 8};
    const report::Font big{"Arial", 16, report::kBlack, report::FONT_BOLD};
    const report::Font bold{"Arial", 9, report::kBlack, report::FONT_BOLD};
    auto& b = l.detail("?FORM300A", 7900);
    b.string("?FORMNAME", {0, 0, 3000, 200}, "OSHA\u2019s Form 300A (Rev. 01/2004)").with_font(bold);
    b.string("?FORMTITLE", {0, 220, 7000, 350}, "Summary of Work-Related Injuries and Illnesses")
        .with_font(big);
    b.field("?LOC:YEAR", {width - 2400, 0, 1700, 250}, "@s10", [this] {
         return Value(year_);
     }).with_font(big);
    b.string("?DOL", {width - 2400, 300, 1800, 180}, "U.S. Department of Labor");
    b.string("?OSHA", {width - 2400, 480, 2400, 180}, "Occupational Safety and Health Administration")
        .with_font({"Arial", 7});
    b.string("?OMB", {width - 2400, 660, 1800, 180}, "Form approved OMB no. 1218-0176");
    // Under the agency's name, which runs to the right edge.
    add_osha_logo(b, {width - 600, 880, 573, 573});
    b.string("?INSTRUCTION", {0, 650, width - 2600, 700},
             "All establishments covered by Part 1904 must complete this Summary page, even if no "
             "work-related injuries "
             "or illnesses occurred during the year. Remember to review the Log to verify that the entries "
             "are complete "
             "and accurate before completing this summary. Using the Log, count the individual entries you "
             "made for each "
             "category. Then write the totals below, making sure you've added the entries from every page of "
             "the Log. If "
             "you had no cases, write \"0.\"")
        .wrapped();
    const int left = 0, col = (width / 2 - 200) / 4;
    b.string("?NUMBEROFCASES", {left, 1500, width / 2, 200}, "Number of Cases").with_font(bold);
    const char* kCaseLabels[4] = {"Total number of deaths", "Total number of cases with days away from work",
                                  "Total number of cases with job transfer or restriction",
                                  "Total number of other recordable cases"};
    const char* kCaseNames[4] = {"?LOC:GRANDG", "?LOC:GRANDH", "?LOC:GRANDI", "?LOC:GRANDJ"};
    for (int n = 0; n < 4; ++n) {
        const int cx = left + n * col;
        b.field(kCaseNames[n], {cx, 1750, col - 100, 220}, "@n5",
                [this, n] {
                    const std::uint16_t v[4] = {counts_.g, counts_.h, counts_.i, counts_.j};
                    return Value(static_cast<long long>(v[n]));
                })
            .aligned(Align::Center)
            .with_font(bold);
        b.line("?CASELINE" + std::to_string(n + 1), {cx, 1980, col - 100, 0});
        b.string("?CASELABEL" + std::to_string(n + 1), {cx, 2000, col - 100, 400}, kCaseLabels[n]).wrapped();
        b.string("?CASELETTER" + std::to_string(n + 1), {cx, 2400, col - 100, 180},
                 std::string("(") + "GHIJ"[n] + ")")
            .aligned(Align::Center);
    }
    b.string("?NUMBEROFDAYS", {left, 2700, width / 2, 200}, "Number of Days").with_font(bold);
    const char* kDayLabels[2] = {"Total number of days away from work",
                                 "Total number of days of job transfer or restriction"};
    for (int n = 0; n < 2; ++n) {
        const int cx = left + n * 2 * col;
        b.field(n == 0 ? "?LOC:GRANDK" : "?LOC:GRANDL", {cx, 2950, col - 100, 220}, "@n5",
                [this, n] { return Value(static_cast<long long>(n == 0 ? counts_.k : counts_.l)); })
            .aligned(Align::Center)
            .with_font(bold);
        b.line("?DAYLINE" + std::to_string(n + 1), {cx, 3180, col - 100, 0});
        b.string("?DAYLABEL" + std::to_string(n + 1), {cx, 3200, 2 * col - 200, 330}, kDayLabels[n]).wrapped();
        b.string("?DAYLETTER" + std::to_string(n + 1), {cx, 3530, col - 100, 150}, n == 0 ? "(K)" : "(L)")
            .aligned(Align::Center);
    }
    b.string("?TYPES", {left, 3700, width / 2, 200}, "Injury and Illness Types").with_font(bold);
    b.string("?TYPESNOTE", {left, 3900, width / 2, 180}, "Total number of . . .");
    const char* kTypeLabels[6] = {"(1) Injuries",   "(2) Skin disorders", "(3) Respiratory conditions",
                                  "(4) Poisonings", "(5) Hearing loss",   "(6) All other illnesses"};
    for (int n = 0; n < 6; ++n) {
        const int cx = left + (n / 3) * (width / 4), cy = 4150 + (n % 3) * 280;
        b.string("?TYPELABEL" + std::to_string(n + 1), {cx, cy, width / 4 - 900, 200}, kTypeLabels[n]);
        b.field(
             "?LOC:GRAND" + std::to_string(n + 1), {cx + width / 4 - 900, cy, 600, 200}, "@n2",
             [this, n] { return Value(static_cast<long long>(counts_.types[static_cast<std::size_t>(n)])); })
            .aligned(Align::Right)
            .with_font(bold);
    }
    b.string("?POSTNOTE", {left, 5100, width / 2 - 200, 500},
             "Post this Summary page from February 1 to April 30 of the year following the year covered by "
             "the form.")
        .wrapped();
    b.string(
         "?BURDEN", {left, 5700, width / 2 - 200, 900},
         "Public reporting burden for this collection of information is estimated to average 50 minutes per "
         "response, including time to review the instructions, search and gather the data needed, and "
         "complete and "
         "review the collection of information. Persons are not required to respond to the collection of "
         "information "
         "unless it displays a currently valid OMB control number.")
        .wrapped()
        .with_font({"Arial", 6});
    const int rx = width / 2 + 200, rw = width / 2 - 200;
    b.string("?ESTABLISHMENT", {rx, 1500, rw, 200}, "Establishment Information").with_font(bold);
    struct Line {
        const char* label;
        const char* name;
        std::function<Value()> value;
    };
    const Line lines[] = {
        {"Your establishment name", "?SYS:COMPANYNAME", [] { return Value(SYS.COMPANYNAME.clip()); }},
        {"Street", "?SYS:ADDRESS1", [] { return Value(SYS.ADDRESS1.clip()); }},
        {"City", "?SYS:CITY",
         [] { return Value(SYS.CITY.clip() + "    " + SYS.STATE.clip() + "    " + SYS.ZIP.clip()); }},
        {"Industry description", "?SYS:INDUSTRYDESCRIPTION",
         [] { return Value(SYS.INDUSTRYDESCRIPTION.clip()); }},
        {"Standard Industrial Classification (SIC), if known", "?SYS:SIC",
         [] { return Value(SYS.SIC.clip()); }},
        {"North American Industrial Classification (NAICS), if known", "?SYS:NAICS",
         [] { return Value(SYS.NAICS.clip()); }},
    };
    for (std::size_t n = 0; n < std::size(lines); ++n) {
        const int y = 1750 + static_cast<int>(n) * 330;
        b.string("?ESTLABEL" + std::to_string(n + 1), {rx, y, rw, 150}, lines[n].label)
            .with_font({"Arial", 6});
        b.field(lines[n].name, {rx, y + 140, rw, 180}, "@s40", lines[n].value).with_font(bold);
    }
    b.string("?EMPLOYMENT", {rx, 3800, rw, 200}, "Employment Information").with_font(bold);
    b.string("?AVERAGELABEL", {rx, 4050, rw - 1500, 180}, "Annual average number of employees");
    b.field("?LOC:AVERAGEEMPLOYEES", {rx + rw - 1500, 4050, 1400, 180}, "@n7b",
            [this] { return Value(static_cast<long long>(average_)); })
        .aligned(Align::Right)
        .with_font(bold);
    b.string("?HOURSLABEL", {rx, 4300, rw - 1500, 180}, "Total hours worked by all employees last year");
    b.field("?LOC:HOURSLASTYEAR", {rx + rw - 1500, 4300, 1400, 180}, "@n15.2",
            [this] { return Value(total_); })
        .aligned(Align::Right)
        .with_font(bold);
    const int gx = rx, gw = rw / 4;
    for (int q = 0; q < 4; ++q) {
        report::Control& head = b.string("?QUARTER" + std::to_string(q + 1),
                                         {gx + q * gw, 4600, gw - 50, 180}, "Q " + std::to_string(q + 1));
        head.align = Align::Center;
        for (int m = 0; m < 3; ++m) {
            const int month = q * 3 + m;
            b.field("?LOC:HOURSLASTYEARBYMONTH" + std::to_string(month + 1),
                    {gx + q * gw, 4800 + m * 200, gw - 50, 180}, "@n15.2",
                    [this, month] { return Value(months_[static_cast<std::size_t>(month)]); })
                .aligned(Align::Right);
        }
    }
    b.string("?SIGNHERE", {rx, 5600, rw, 200}, "Sign here").with_font(bold);
    b.string("?KNOWINGLY", {rx, 5820, rw, 300},
             "Knowingly falsifying this document may result in a fine. I certify that I have examined this "
             "document and "
             "that to the best of my knowledge the entries are true, accurate, and complete.")
        .wrapped()
        .with_font({"Arial", 6});
    const char* kSign[4] = {"Company executive", "Title", "Phone", "Date"};
    for (int n = 0; n < 4; ++n) {
        const int sx = rx + (n % 2) * (rw / 2), sy = 6350 + (n / 2) * 400;
        b.line("?SIGNLINE" + std::to_string(n + 1), {sx, sy + 150, rw / 2 - 100, 0});
        b.string("?SIGNLABEL" + std::to_string(n + 1), {sx, sy + 170, rw / 2 - 100, 150}, kSign[n]);
    }
    if (letter)
        b.field("?REPORTFOOTERMESSAGE", {0, 7700, width, 150}, "@s100", [] {
             return Value(clip(REPORTFOOTERMESSAGE));
         }).with_font({"Arial", 6});
    return l;
}

Value PrintOSHAForm300aEntry(std::span<const Value>) {
    PrintOSHAForm300a report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintOSHAForm300a, Report, "", &PrintOSHAForm300aEntry);

}  // namespace qal::reports::eeo
