// The hours view of the line editors: what the employee already has on the line's dates.
#include "timesheets/EnteredHours.h"

#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/PRTrans.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

namespace {

constexpr auto kFound = data::Level::Benign;
using HoursField = DecimalField<15, 2> PRTmpQRecord::*;

constexpr HoursField kRegHours[14] = {
    &PRTmpQRecord::QREGHOURS1,  &PRTmpQRecord::QREGHOURS2,  &PRTmpQRecord::QREGHOURS3,
    &PRTmpQRecord::QREGHOURS4,  &PRTmpQRecord::QREGHOURS5,  &PRTmpQRecord::QREGHOURS6,
    &PRTmpQRecord::QREGHOURS7,  &PRTmpQRecord::QREGHOURS8,  &PRTmpQRecord::QREGHOURS9,
    &PRTmpQRecord::QREGHOURS10, &PRTmpQRecord::QREGHOURS11, &PRTmpQRecord::QREGHOURS12,
    &PRTmpQRecord::QREGHOURS13, &PRTmpQRecord::QREGHOURS14};
constexpr HoursField kOvtHours[14] = {
    &PRTmpQRecord::QOVTHOURS1,  &PRTmpQRecord::QOVTHOURS2,  &PRTmpQRecord::QOVTHOURS3,
    &PRTmpQRecord::QOVTHOURS4,  &PRTmpQRecord::QOVTHOURS5,  &PRTmpQRecord::QOVTHOURS6,
    &PRTmpQRecord::QOVTHOURS7,  &PRTmpQRecord::QOVTHOURS8,  &PRTmpQRecord::QOVTHOURS9,
    &PRTmpQRecord::QOVTHOURS10, &PRTmpQRecord::QOVTHOURS11, &PRTmpQRecord::QOVTHOURS12,
    &PRTmpQRecord::QOVTHOURS13, &PRTmpQRecord::QOVTHOURS14};
constexpr HoursField kPremiumHours[14] = {
    &PRTmpQRecord::QPREMIUMHOURS1,  &PRTmpQRecord::QPREMIUMHOURS2,  &PRTmpQRecord::QPREMIUMHOURS3,
    &PRTmpQRecord::QPREMIUMHOURS4,  &PRTmpQRecord::QPREMIUMHOURS5,  &PRTmpQRecord::QPREMIUMHOURS6,
    &PRTmpQRecord::QPREMIUMHOURS7,  &PRTmpQRecord::QPREMIUMHOURS8,  &PRTmpQRecord::QPREMIUMHOURS9,
    &PRTmpQRecord::QPREMIUMHOURS10, &PRTmpQRecord::QPREMIUMHOURS11, &PRTmpQRecord::QPREMIUMHOURS12,
    &PRTmpQRecord::QPREMIUMHOURS13, &PRTmpQRecord::QPREMIUMHOURS14};

// Regular + overtime + premium hours of day `day` (0-based) of a list row.
Decimal row_day_hours(const PRTmpQRecord& r, std::size_t day) {
    return Decimal(r.*kRegHours[day]) + r.*kOvtHours[day] + r.*kPremiumHours[day];
}

struct Distribution {
    std::string type, account, job, cost_code, change_order, equipment, category;
};

Distribution of_list_row(const PRTmpQRecord& r) {
    return {r.QDETAILTYPE.clip(),  r.QGLACCOUNT.clip(),   r.QJOBID.clip(),       r.QCOSTCODE.clip(),
            r.QCHANGEORDER.clip(), r.QEQUIPMENTID.clip(), r.QCOSTCATEGORY.clip()};
}

Distribution of_detail(const PRTimDetRecord& d) {
    return {d.DETAILTYPE.clip(),  d.GLAccount.clip(),   d.JobID.clip(),       d.CostCode.clip(),
            d.ChangeOrder.clip(), d.EquipmentID.clip(), d.CostCategory.clip()};
}

std::string job_suffix(const Distribution& d, bool with_change_order) {
    std::string s = " (Job " + d.job + " Code " + d.cost_code;
    if (with_change_order && !d.change_order.empty()) s += " Change " + d.change_order;
    return s + ")";
}

std::string suffix(const Distribution& d, bool with_change_order = true) {
    if (d.type == "G/L Account") return " (Account " + d.account + ")";
    if (d.type == "Job") return job_suffix(d, with_change_order);
    if (d.type == "Equipment") return " (Equipment " + d.equipment + " Code " + d.category + ")";
    return "";
}

std::size_t window_days(LineEditor editor) {
    return DayColumns(editor);
}

Day first_day(LineEditor editor) {
    return PRTH.ENDDATE - static_cast<Day>(window_days(editor)) + 1;
}

// The row with this description, else a new one; its hours in column `day` (0-based).
void merge_into_row(const std::string& description, std::size_t day, const Decimal& hours) {
    auto& q = DupeQ();
    for (std::size_t i = 1; i <= q.records(); ++i) {
        q.get(i);
        if (text_equal(q.buffer().DQDESCRIPTION.view(), description)) {
            q.buffer().DQHOURS[day] += hours;
            q.put();
            return;
        }
    }
    q.buffer() = DupeQRow{};
    q.buffer().DQDESCRIPTION = description;
    q.buffer().DQHOURS[day] = hours;
    q.add();
}

void add_row(const std::string& description, const std::array<Decimal, 14>& hours) {
    auto& q = DupeQ();
    q.buffer() = DupeQRow{};
    q.buffer().DQDESCRIPTION = description;
    q.buffer().DQHOURS = hours;
    q.add();
}

bool paycheck_voided(std::int32_t trans_id) {
    PRTR.TransID = trans_id;
    // A paycheck that is not on file does not hide its lines.
    return Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == kFound && PRTR.Voided != 0;
}

// A posted line's cost code on the bi-weekly list: the code's own characters and its type part.
std::string posted_cost_code(LineEditor editor, const std::string& code) {
    if (editor != LineEditor::Biweekly || COSTCODELEN == 0) return code;
    std::string s = code.substr(0, std::min<std::size_t>(COSTCODELEN, code.size()));
    if (code.size() > 10) s += code.substr(10, 4);
    return clip(s);
}

Distribution of_posted(LineEditor editor) {
    return {PRDET.DetailType.clip(),  PRDET.GLAccount.clip(),
            PRDET.JobID.clip(),       posted_cost_code(editor, PRDET.CostCode.clip()),
            PRDET.ChangeOrder.clip(), PRDET.EquipmentID.clip(),
            PRDET.CostCategory.clip()};
}

Decimal posted_hours() {
    return Decimal(PRDET.RegHours) + PRDET.OvtHours + PRDET.PremiumHours;
}
Decimal detail_hours(const PRTimDetRecord& d) {
    return Decimal(d.REGHOURS) + d.OVTHOURS + d.PREMIUMHOURS;
}

void colour_single_day(LineEditorContext& line) {
    line.SetDayTotalColour(1, TOTALDUPEHOURS() > Decimal(8) ? kOverEightHoursColour : kDefaultColour);
}

// ----- weekly and bi-weekly line -----

void build_list_line(LineEditorContext& line) {
    const std::size_t days = window_days(line.editor);
    auto& q = DupeQ();
    q.free();
    line.TOTALDUPE.fill(Decimal());
    q.buffer().DQBLANK = "";

    std::array<Decimal, 14> hours{};
    for (std::size_t d = 0; d < days; ++d) hours[d] = row_day_hours(TMPQ, d);
    add_row("Current Timesheet" + suffix(of_list_row(TMPQ)), hours);
    for (std::size_t d = 0; d < days; ++d) line.TOTALDUPE[d] += hours[d];

    // The other lines of the timesheet, one row each; what the user typed survives the walk.
    auto& list = PRTempQ();
    const PRTmpQRecord kept = TMPQ;
    const bool changing = TimesheetModule().LineAction == 'C';
    const std::size_t own = changing ? list.Pointer() : 0;
    for (std::size_t i = 1, n = list.Records(); i <= n; ++i) {
        if (i == own || !list.Get(i)) continue;
        std::array<Decimal, 14> row{};
        for (std::size_t d = 0; d < days; ++d) {
            row[d] = row_day_hours(TMPQ, d);
            line.TOTALDUPE[d] += row[d];
        }
        add_row("Unposted Timesheet" + suffix(of_list_row(TMPQ)), row);
    }
    if (own != 0) list.Get(own);
    TMPQ = kept;

    const Day first = first_day(line.editor);
    const Day last = PRTH.ENDDATE;

    // Unposted lines of any timesheet; the lines the form's grid holds are counted above.
    auto& a = Access_PRTIMDETALIAS();
    const std::uint32_t employee = TMPQ.QEMPLOYEEID != 0 ? TMPQ.QEMPLOYEEID : PRTH.EmployeeID;
    PRTDA = PRTimDetRecord{};
    PRTDA.EmployeeID = employee;
    a.Set(PRTDA_KEYEMPLOYEEID, PRTDA_KEYEMPLOYEEID);
    while (a.Next() == kFound && PRTDA.EmployeeID == employee) {
        if (PRTDA.Date > last || PRTDA.Date < first || GridHoldsLine(PRTDA.DetailID)) continue;
        const auto day = static_cast<std::size_t>(PRTDA.Date - first);
        const Decimal h = detail_hours(PRTDA);
        merge_into_row("Unposted Timesheet" + suffix(of_detail(PRTDA)), day, h);
        line.TOTALDUPE[day] += h;
    }

    auto& p = Access_PRDetail();
    PRDET = PRDetailRecord{};
    PRDET.Date = first;
    p.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
    while (p.Next() == kFound && PRDET.Date <= last) {
        if (PRDET.EmployeeID != employee || PRDET.Date < first) continue;
        const PRDetailRecord posted = PRDET;
        if (paycheck_voided(posted.TransID)) continue;
        PRDET = posted;
        const auto day = static_cast<std::size_t>(PRDET.Date - first);
        const Decimal h = posted_hours();
        merge_into_row("Posted Timesheet" + suffix(of_posted(line.editor)), day, h);
        line.TOTALDUPE[day] += h;
    }
    ColourDayTotals(line);
}

void refresh_list_line(LineEditorContext& line) {
    auto& q = DupeQ();
    if (!q.get(1)) return;
    const std::size_t days = window_days(line.editor);
    for (std::size_t d = 0; d < days; ++d) line.TOTALDUPE[d] -= q.buffer().DQHOURS[d];
    q.buffer().DQDESCRIPTION = "Current Timesheet" + suffix(of_list_row(TMPQ), false);
    for (std::size_t d = 0; d < days; ++d) {
        q.buffer().DQHOURS[d] = row_day_hours(TMPQ, d);
        line.TOTALDUPE[d] += q.buffer().DQHOURS[d];
    }
    q.put();
    ColourDayTotals(line);
}

// ----- job time and salary line -----

std::string current_single_day(const LineEditorContext& line, bool with_change_order) {
    const Distribution d = of_detail(PRTD);
    if (line.editor == LineEditor::JobTime) return "Current Timesheet" + job_suffix(d, false);
    return "Current Timesheet" + suffix(d, with_change_order);
}

// While the timesheet form shows a grid, the grid's rows stand for the lines it loaded.
void add_grid_rows_of_date(Day date) {
    const auto mode = TimesheetModule().GridMode;
    if (mode == 0 || TimesheetModule().GridLoadedLines.empty()) return;
    const Day columns = mode == 2 ? 14 : 7;
    const Day first = PRTH.ENDDATE - columns + 1;
    if (date < first || date > PRTH.ENDDATE) return;
    const auto day = static_cast<std::size_t>(date - first);
    auto& list = PRTempQ();
    const PRTmpQRecord kept = TMPQ;
    const std::size_t at = list.Pointer();
    for (std::size_t i = 1, n = list.Records(); i <= n; ++i) {
        if (!list.Get(i)) continue;
        const Decimal h = row_day_hours(TMPQ, day);
        if (h.is_zero()) continue;  // the grid stores no line for an empty day
        std::array<Decimal, 14> hours{};
        hours[0] = h;
        add_row("Unposted Timesheet" + suffix(of_list_row(TMPQ)), hours);
        TOTALDUPEHOURS() += h;
    }
    if (at != 0) list.Get(at);
    TMPQ = kept;
}

void build_single_day(LineEditorContext& line) {
    auto& q = DupeQ();
    q.free();
    TOTALDUPEHOURS() = Decimal();
    std::array<Decimal, 14> hours{};
    hours[0] = detail_hours(PRTD);
    add_row(current_single_day(line, true), hours);
    TOTALDUPEHOURS() += hours[0];

    const Day date = PRTD.Date;
    const std::uint32_t employee = PRTD.EmployeeID != 0 ? PRTD.EmployeeID : PRTH.EmployeeID;
    const std::uint32_t own = PRTD.DetailID;
    auto& a = Access_PRTIMDETALIAS();
    PRTDA = PRTimDetRecord{};
    PRTDA.EmployeeID = employee;
    a.Set(PRTDA_KEYEMPLOYEEID, PRTDA_KEYEMPLOYEEID);
    while (a.Next() == kFound && PRTDA.EmployeeID == employee) {
        if (PRTDA.Date != date || (own != 0 && PRTDA.DetailID == own) || GridHoldsLine(PRTDA.DetailID))
            continue;
        const Decimal h = detail_hours(PRTDA);
        if (line.editor == LineEditor::Salary && h.is_zero()) continue;
        hours = {};
        hours[0] = h;
        add_row("Unposted Timesheet" + suffix(of_detail(PRTDA)), hours);
        TOTALDUPEHOURS() += h;
    }
    add_grid_rows_of_date(date);

    auto& p = Access_PRDetail();
    PRDET = PRDetailRecord{};
    PRDET.Date = date;
    p.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
    while (p.Next() == kFound && PRDET.Date == date) {
        if (PRDET.EmployeeID != employee) continue;
        const PRDetailRecord posted = PRDET;
        if (paycheck_voided(posted.TransID)) continue;
        PRDET = posted;
        hours = {};
        hours[0] = posted_hours();
        add_row("Posted Timesheet" + suffix(of_posted(line.editor)), hours);
        TOTALDUPEHOURS() += hours[0];
    }
    colour_single_day(line);
}

void refresh_single_day(LineEditorContext& line) {
    auto& q = DupeQ();
    if (!q.get(1)) return;
    TOTALDUPEHOURS() -= q.buffer().DQHOURS[0];
    q.buffer().DQDESCRIPTION = current_single_day(line, false);
    q.buffer().DQHOURS[0] = detail_hours(PRTD);
    TOTALDUPEHOURS() += q.buffer().DQHOURS[0];
    q.put();
    colour_single_day(line);
}

}  // namespace

Queue<DupeQRow>& DupeQ() {
    thread_local Queue<DupeQRow> q;
    return q;
}

Decimal& TOTALDUPEHOURS() {
    thread_local Decimal total;
    return total;
}

void BuildEnteredHours(LineEditorContext& line) {
    if (EditsLineList(line.editor))
        build_list_line(line);
    else
        build_single_day(line);
}

void RefreshCurrentHours(LineEditorContext& line) {
    if (EditsLineList(line.editor))
        refresh_list_line(line);
    else
        refresh_single_day(line);
}

void ColourDayTotals(LineEditorContext& line) {
    if (!EditsLineList(line.editor)) {
        colour_single_day(line);
        return;
    }
    for (std::size_t d = 0; d < window_days(line.editor); ++d)
        line.SetDayTotalColour(d + 1,
                               line.TOTALDUPE[d] > Decimal(8) ? kOverEightHoursColour : kDefaultColour);
}

Day EnteredHoursColumnDate(LineEditor editor, std::size_t day) {
    if (!EditsLineList(editor)) return PRTD.Date;
    return PRTH.ENDDATE - static_cast<Day>(window_days(editor) - day);
}

}  // namespace qal::timesheets
