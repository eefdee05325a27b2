// The weekly and bi-weekly grids of the timesheet form: load from the timesheet's hour lines,
// write-back, distribution texts, counts, day headings and the grid tabs' buttons.
#include "timesheets/MakePRTmpDet.h"
#include "platform/data/error_manager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/AccessRights.h"
#include "core/DistributionText.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/transaction.h"
#include "platform/framework/window.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "timesheets/GridCells.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

namespace {

using data::Level;
// One value into a field of the other file, whatever the two widths and kinds.
template <class To, class From>
void assign(To& to, const From& from) {
    // The two mixed branches must stay ahead of the same-kind branch, whose test would also match
    // them. A double becomes a Decimal at 10 places, integers are cast to the target's width, and
    // what is left is handled as text.
    if constexpr (std::is_base_of_v<Decimal, To> && std::is_floating_point_v<From>)
        to = Decimal::from_double(from, 10);
    else if constexpr (std::is_floating_point_v<To> && std::is_base_of_v<Decimal, From>)
        to = from.to_double();
    else if constexpr (std::is_base_of_v<Decimal, To> || std::is_floating_point_v<To>)
        to = from;
    else if constexpr (std::is_integral_v<To>)
        to = static_cast<To>(from);
    else
        to = std::string_view(from);
}

// The fields that make two hour lines one grid row (orphan overtime apart), as a visitor over
// the line's and the row's field; `f` is called with (line field, row field).
template <class Line, class Row, class F>
void distribution_fields(Line& l, Row& r, F&& f) {
    // This one list serves the load, the comparison in same_row() and the write-back. A field
    // added here splits rows that differ in it. A line field in neither this list nor
    // carried_fields() is lost unless MakePRTimDet() sets it itself, because the loaded lines are
    // deleted and inserted anew.
    f(l.RecordType, r.QRECORDTYPE);
    f(l.DETAILTYPE, r.QDETAILTYPE);
    f(l.BILLABLE, r.QBILLABLE);
    f(l.GLAccount, r.QGLACCOUNT);
    f(l.JobID, r.QJOBID);
    f(l.CostCode, r.QCOSTCODE);
    f(l.CODID, r.QCODID);
    f(l.EquipmentID, r.QEQUIPMENTID);
    f(l.CostCategory, r.QCOSTCATEGORY);
    f(l.EQLOGID, r.QEQLOGID);
    f(l.EQLOGHOURS, r.QEQLOGHOURS);
    f(l.CertID, r.QCERTID);
    f(l.LaborClass, r.QLABORCLASS);
    f(l.WCID, r.QWCID);
    f(l.WCState, r.QWCSTATE);
    f(l.WCEMPLRRATE, r.QWCEMPLRRATE);
    f(l.WCEMPLERATE, r.QWCEMPLERATE);
    f(l.LiabID, r.QLIABID);
    f(l.LBState, r.QLIABST);
    f(l.LBEMPLRRATE, r.QLBEMPLRRATE);
    f(l.LBEMPLERATE, r.QLBEMPLERATE);
    f(l.State, r.QSTATE);
    f(l.UnempState, r.QUNEMPSTATE);
    f(l.UNEMPEMPLRRATE, r.QUNEMPEMPLRRATE);
    f(l.UNEMPEMPLERATE, r.QUNEMPEMPLERATE);
    f(l.Locality, r.QLOCALITY);
    f(l.Locality2, r.QLOCALITY2);
    f(l.FRTable, r.QFRTABLE);
    f(l.REGRATE, r.QREGRATE);
    f(l.OVTRATE, r.QOVTRATE);
    f(l.PREMIUMRATE, r.QPREMIUMRATE);
    f(l.EquipmentUsed, r.QEQUIPMENTUSED);
    f(l.EQUIPMENTRATE, r.QEQUIPMENTRATE);
    f(l.EQUIPMENTDETAILTYPE, r.QEQUIPMENTDETAILTYPE);
    f(l.EquipmentAccount, r.QEQUIPMENTACCOUNT);
    f(l.EquipmentJob, r.QEQUIPMENTJOB);
    f(l.EquipmentCostCode, r.QEQUIPMENTCOSTCODE);
    f(l.EquipmentLocation, r.QEQUIPMENTLOCATION);
    f(l.METER, r.QMETER);
    f(l.Shift, r.QSHIFT);
    f(l.BILLTOCUST, r.QBILLTOCUST);
    f(l.BillingCraftCode, r.QBILLINGCRAFT);
}

// What a row carries besides its distribution, in both directions.
template <class Line, class Row, class F>
void carried_fields(Line& l, Row& r, F&& f) {
    // These are not compared, so lines that differ only here share a row. The row takes the values
    // of the first line loaded, and the write-back gives them to all lines of the row.
    f(l.Description, r.QDESCRIPTION);
    f(l.ChangeOrder, r.QCHANGEORDER);
    f(l.PREMPREGRATE, r.QPREMPREGRATE);
    f(l.PREMPOVTRATE, r.QPREMPOVTRATE);
    f(l.PREMPPREMRATE, r.QPREMPPREMRATE);
}

bool orphan(double state) {
    // Only state 1 sets a line apart. Another state, such as 2, compares like 0.
    return static_cast<int>(state) == 1;
}

// Equal as the grid compares: texts without trailing blanks, numbers as numbers.
template <class A, class B>
bool equal(const A& a, const B& b) {
    if constexpr (std::is_base_of_v<Decimal, A> && std::is_base_of_v<Decimal, B>)
        return Decimal(a) == Decimal(b);
    else if constexpr (std::is_floating_point_v<A> || std::is_floating_point_v<B>)
        return static_cast<double>(a) == static_cast<double>(b);
    else if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
        return static_cast<std::int64_t>(a) == static_cast<std::int64_t>(b);
    else
        return clip(std::string_view(a)) == clip(std::string_view(b));
}

// The line in PRTD belongs to the grid row.
bool same_row(const PRTmpQRecord& row, const PRTimDetRecord& line) {
    bool same = true;
    // The visitor cannot stop early, so the flag spares the remaining comparisons after the first
    // difference.
    distribution_fields(line, row, [&](const auto& a, const auto& b) {
        if (same && !equal(a, b)) same = false;
    });
    return same && orphan(static_cast<double>(row.QORPHANOVERTIME)) == orphan(line.ORPHANOVERTIME);
}

void show_failure(std::string_view step) {
    data::ShowFailure(data::warning_error_text() + std::string(step));
}

long stripe_colour() {
    // A colour setting of zero means no stripe and is passed on as -1, the same value the plain
    // rows get.
    return GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
}

void show_rates(PRTmpQRecord& row, bool may_view) {
    // Only the display copies are zeroed for a user without the right. The real rates stay in the
    // row, because the write-back works the earnings from them.
    row.QREGRATED = may_view ? row.QREGRATE : 0;
    row.QOVTRATED = may_view ? row.QOVTRATE : 0;
    row.QPREMIUMRATED = may_view ? row.QPREMIUMRATE : 0;
}

// Earnings of hours at a rate, to the cent, half away from zero for negative hours too.
Decimal earnings(const Decimal& hours, double rate) {
    return (hours * Decimal::from_double(rate, 10)).rounded(2);
}

std::string trimmed_left(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

// The grid's rows as they stand in the line list.
std::vector<PRTmpQRecord> grid_rows() {
    std::vector<PRTmpQRecord> rows;
    auto& q = PRTempQ();
    // Positions count from 1. Each Get() loads the row into TMPQ, so the buffer holds another row
    // afterwards than it did before the call.
    for (std::size_t i = 1, n = q.Records(); i <= n; ++i)
        if (q.Get(i)) rows.push_back(TMPQ);
    return rows;
}

void replace_grid(const std::vector<PRTmpQRecord>& rows) {
    auto& q = PRTempQ();
    q.Free();
    for (const auto& r : rows) {
        q.ClearBuffer();
        // The FORMID that stands after ClearBuffer() is kept over the copy, so the rows get this
        // queue's value and not the one that came with the saved record.
        const std::uint32_t form = TMPQ.FORMID;
        TMPQ = r;
        TMPQ.FORMID = form;
        q.Add();
    }
}

void select_first_row(framework::Window* form, int days) {
    if (!form) return;
    days == kWeeklyDays ? EnableWeeklyButtons(*form) : EnableBiWeeklyButtons(*form);
    if (auto* list = form->find(days == kWeeklyDays ? "?LIST:2" : "?LIST:3"); list && PRTempQ().Records() > 0)
        list->choice = 1;
}

}  // namespace

// ---- distribution texts ------------------------------------------------------------------------

std::string ShortenedName(std::string_view name) {
    const std::string text = trimmed_left(name);
    // A text all in capitals is cut at 15 characters, another at 20: "RIVERSIDE BRIDGE REPAIR"
    // shows as "RIVERSIDE BRIDG..." and "Riverside Bridge Repair" as "Riverside Bridge Rep...".
    // The dots appear only when something was cut.
    const std::size_t width = text == upper(text) ? 15 : 20;
    const std::string shown = clip(std::string_view(text).substr(0, std::min(width, text.size())));
    return shown + (clip(text).size() > width ? "..." : "");
}

std::string AccountDistribution(std::string_view account) {
    // GLM is a shared buffer, and the read below would replace the account a caller may be working
    // on. It is put back whether or not the account was found.
    const GLMasterRecord keep = GLM;
    GLM.Account = account;
    const std::string description =
        Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign ? GLM.Description.clip() : "";
    GLM = keep;
    return core::DistributionText("GL Account", account, description);
}

std::string JobDistributionText(std::string_view job, std::string_view name, std::string_view cost_code,
                                std::string_view description, std::string_view change_order) {
    std::string text = core::DistributionText("Job", job, ShortenedName(name)) + ",  " +
                       core::DistributionText("Code", cost_code, ShortenedName(description));
    if (!clip(change_order).empty()) text += ", ChgOrd " + clip(change_order);
    return text;
}

std::string EquipmentDistributionText(std::string_view equipment, std::string_view description,
                                      std::string_view category, std::string_view category_description) {
    return core::DistributionText("Equip.", equipment, description) + ",  " +
           core::DistributionText("Cat.", category, category_description);
}

std::string JobDistribution(std::string_view job, std::string_view cost_code, std::string_view change_order) {
    const JCHeaderRecord keep_job = JCH;
    const JCCOSTRecord keep_cost = JCC;
    JCH.JOBID = job;
    const std::string name =
        Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign ? JCH.JOBNAME.str() : "";
    std::string description;
    JCC = JCCOSTRecord{};
    JCC.JobID = job;
    JCC.COSTCODE = cost_code;
    auto& costs = Access_JCCOST();
    // The key also holds a type, which is blank after the clearing above, so Set() and Next() land
    // on the first type of this cost code. Next() returns whatever record follows, so job and code
    // must both be compared before the description is used.
    costs.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
    if (costs.Next() == Level::Benign && JCC.JobID == job && JCC.COSTCODE == cost_code)
        description = JCC.DESCRIPTION.str();
    JCH = keep_job;
    JCC = keep_cost;
    return JobDistributionText(job, name, cost_code, description, change_order);
}

std::string EquipmentDistribution(std::string_view equipment, std::string_view category) {
    const EQHEADERRecord keep_equipment = EQH;
    const EQCODERecord keep_category = EQD;
    // An unknown equipment gives a blank description, while an unknown category gets a text that
    // says so.
    EQH.EquipmentID = equipment;
    const std::string description =
        Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == Level::Benign ? EQH.Description.clip() : "";
    EQD.CategoryID = category;
    const std::string category_description = Access_EQCODE().TryFetch(EQD_KEYCATEGORYID) == Level::Benign
                                                 ? EQD.Description.clip()
                                                 : "Code Not In Dictionary";
    EQH = keep_equipment;
    EQD = keep_category;
    return EquipmentDistributionText(equipment, description, category, category_description);
}

// The description of the change order a change-order line belongs to; blank when either is missing.
std::string ChangeOrderDescription(std::uint32_t change_order_line) {
    if (change_order_line == 0) return {};
    const JCCODRecord keep_line = JCCOD;
    const JCCOHRecord keep_order = JCCOH;
    std::string text;
    JCCOD.CODID = static_cast<std::int32_t>(change_order_line);
    if (Access_JCCOD().TryFetch(JCCOD_KEYCODID) == Level::Benign) {
        // Two steps: the line gives its order's COID, and the order gives the description, cut to
        // 40 characters. If either read fails the text stays empty, and both buffers are restored
        // on every path from here.
        JCCOH.COID = JCCOD.COID;
        if (Access_JCCOH().TryFetch(JCCOH_KEYCOID) == Level::Benign)
            text = JCCOH.Description.str().substr(0, 40);
    }
    JCCOD = keep_line;
    JCCOH = keep_order;
    return clip(text);
}

// Works on the row in TMPQ, so the caller must load it there first and store it afterwards. A
// detail type that is neither account nor job is shown as equipment.
void SetGridDistribution() {
    const std::string kind = TMPQ.QDETAILTYPE.clip();
    if (kind == "G/L Account")
        TMPQ.QDISTRIBUTION = AccountDistribution(TMPQ.QGLACCOUNT);
    else if (kind == "Job")
        TMPQ.QDISTRIBUTION = JobDistribution(TMPQ.QJOBID, TMPQ.QCOSTCODE, TMPQ.QCHANGEORDER);
    else
        TMPQ.QDISTRIBUTION = EquipmentDistribution(TMPQ.QEQUIPMENTID, TMPQ.QCOSTCATEGORY);

    // The parts are joined in a fixed order and absent ones are left out. Compensation "5403" with
    // liability "GL1" reads "WComp: 5403  Liab: GL1", and the indent is added only when there is
    // something to show.
    std::string second;
    if (!TMPQ.QWCID.empty()) second = "WComp: " + TMPQ.QWCID.clip();
    if (!TMPQ.QLIABID.empty()) second = clip(second) + "  Liab: " + TMPQ.QLIABID.clip();
    if (!TMPQ.QCERTID.empty()) second += "  Cert: " + TMPQ.QCERTID.clip();
    if (TMPQ.QFRTABLE != 0) second += "  Frng: " + std::to_string(TMPQ.QFRTABLE);
    if (!clip(second).empty()) second = "    " + second;
    TMPQ.QDISTRIBUTION2 = second;
    TMPQ.QDISTRIBUTION3 =
        TMPQ.QEQUIPMENTUSED.empty() ? std::string() : "    Equipment Used: " + TMPQ.QEQUIPMENTUSED.str();
}

// ---- load --------------------------------------------------------------------------------------

void MakePRTmpDet(int days, bool existing, framework::Window* form) {
    auto& m = TimesheetModule();
    const std::uint8_t mode = days == kWeeklyDays ? 1 : 2;
    // A grid that is already loaded is left alone, since loading it again from the file would
    // throw away hours typed but not yet written.
    if (m.GridMode == mode) return;
    // The other grid goes back to the file first; when it cannot, it stays as it is.
    if (m.GridMode != 0 && !MakePRTimDet()) return;

    if (existing) {
        // The stored header is only checked: the buffer holds what the user typed on the form.
        const PRTimHdRecord typed = PRTH;
        // The batch is brought into the form the key uses before the search. The typed header is
        // put back afterwards, so this change never reaches the form.
        PRTH.BatchID = BatchText(BatchNumber(typed.BatchID.str()));
        auto& hd = Access_PRTimHd();
        hd.Set(PRTH_KEYBATCHTIMESHEETID, PRTH_KEYBATCHTIMESHEETID);
        if (hd.Next() != Level::Benign) show_failure("|1) MakePRTmpDet");
        PRTH = typed;
    }

    const bool may_view = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
    const Day end = PRTH.ENDDATE;
    std::vector<PRTmpQRecord> rows;
    std::vector<std::uint32_t> loaded;
    Decimal total_hours;

    auto& det = Access_PRTimDet();
    const PRTimDetRecord keep = PRTD;
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    // Positions at the first line of the timesheet. The key may run on into the next timesheet,
    // which is why the loop compares TIMESHEETID on each record.
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID == PRTH.TimesheetID) {
        // Lines skipped here or by the tests below never enter the loaded list, so the write-back
        // does not delete them.
        if (PRTD.RecordType != 1) continue;
        // k counts days back from the end date. Lines after the end date or before the grid's
        // first day are passed over and stay in the file.
        const long k = static_cast<long>(end) - static_cast<long>(PRTD.Date);
        if (k < 0 || k >= days) continue;
        // A line without hours (equipment units alone) has no cell to live in: it stays put.
        if (PRTD.REGHOURS.is_zero() && PRTD.OVTHOURS.is_zero() && PRTD.PREMIUMHOURS.is_zero()) continue;
        // The end date falls in the grid's last cell. For the weekly grid k = 0 gives cell 6 and k
        // = 6 gives cell 0; for the bi-weekly grid k = 0 gives cell 13.
        const std::size_t d = static_cast<std::size_t>(days - k) - 1;

        PRTmpQRecord line;
        distribution_fields(PRTD, line, [](const auto& from, auto& to) { assign(to, from); });
        line.QORPHANOVERTIME = static_cast<std::uint8_t>(static_cast<int>(PRTD.ORPHANOVERTIME));
        auto found =
            std::find_if(rows.begin(), rows.end(), [&](const PRTmpQRecord& r) { return same_row(r, PRTD); });
        if (found == rows.end()) {
            carried_fields(PRTD, line, [](const auto& from, auto& to) { assign(to, from); });
            line.QTIMESHEETID = PRTH.TimesheetID;
            line.QEMPLOYEEID = PRTH.EmployeeID;
            line.QEQUIPMENTCHARGE = PRTD.EQUIPMENTCHARGE;
            line.QCHANGEORDERDESCRIPTION = ChangeOrderDescription(static_cast<std::uint32_t>(PRTD.CODID));
            rows.push_back(line);
            found = rows.end() - 1;
        } else if (line.QORPHANOVERTIME != 0) {
            // States other than 1 do not separate rows, so a row begun with 0 can meet a line with
            // 2. The later nonzero state is the one kept.
            found->QORPHANOVERTIME = line.QORPHANOVERTIME;
        }
        PRTmpQRecord& row = *found;
        // Hours are added, not set: two lines of 4 hours on the same day with the same
        // distribution become one cell of 8, and the write-back makes a single line of them.
        row.*kRegCells[d] += PRTD.REGHOURS;
        row.*kOvtCells[d] += PRTD.OVTHOURS;
        row.*kPremCells[d] += PRTD.PREMIUMHOURS;
        row.*kDateCells[d] = PRTD.Date;
        // When several lines share a cell, the input order of the last one read stays.
        row.*kOrderCells[d] = PRTD.INPUTORDER;
        row.*kLogCells[d] += PRTD.EQUIPMENTUNITS;
        show_rates(row, may_view);
        total_hours += PRTD.REGHOURS + PRTD.OVTHOURS + PRTD.PREMIUMHOURS;
        // These IDs are the lines whose hours now live in the grid. MakePRTimDet() deletes exactly
        // these before it inserts the grid's own, so a line added to a cell but not listed here
        // would be counted twice.
        loaded.push_back(PRTD.DetailID);
    }
    PRTD = keep;

    // A target salary is spread evenly over the hours: 1000.00 over 40 hours makes every rate of
    // every row 25. Without hours there is nothing to divide by, and the rates stay as loaded.
    if (!PRTH.TARGETSALARY.is_zero() && !total_hours.is_zero()) {
        const double rate = PRTH.TARGETSALARY.to_double() / total_hours.to_double();
        for (auto& row : rows) {
            row.QREGRATE = row.QOVTRATE = row.QPREMIUMRATE = rate;
            show_rates(row, may_view);
        }
    }
    // SetGridDistribution() knows only TMPQ, so each row passes through that buffer and its three
    // texts are copied back. This has to precede the sort, which compares the first text.
    for (auto& row : rows) {
        TMPQ = row;
        SetGridDistribution();
        row.QDISTRIBUTION = TMPQ.QDISTRIBUTION;
        row.QDISTRIBUTION2 = TMPQ.QDISTRIBUTION2;
        row.QDISTRIBUTION3 = TMPQ.QDISTRIBUTION3;
    }
    if (PRB.SORTBY == 1)
        std::stable_sort(rows.begin(), rows.end(), [](const PRTmpQRecord& a, const PRTmpQRecord& b) {
            return a.QDISTRIBUTION.str() < b.QDISTRIBUTION.str();
        });

    {
        data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PRTmpQ()});
        // The rows are replaced even if the unit of work did not start. Only the commit depends on
        // it.
        replace_grid(rows);
        if (work) (void)work.Commit();
    }
    // The module state is set once the rows are in place. From here GridMode tells MakePRTimDet()
    // that there is a grid to write, and the list tells it which lines that grid replaces.
    m.GridLoadedLines = std::move(loaded);
    m.GridMode = mode;
    m.WeekOffset = days == kWeeklyDays ? 7 : 0;
    select_first_row(form, days);
    RefreshGridCounts();
}

// ---- write-back --------------------------------------------------------------------------------

bool MakePRTimDet(bool keep_grid) {
    auto& m = TimesheetModule();
    // With no grid loaded there is nothing to write, and that counts as success, so callers can
    // call this without checking first.
    if (m.GridMode == 0) return true;
    m.WeekOffset = m.GridMode == 1 ? 7 : 0;
    // The rows are copied out before the transaction starts, so the loops below do not depend on
    // the queue's position or on TMPQ.
    const std::vector<PRTmpQRecord> rows = grid_rows();

    auto& det = Access_PRTimDet();
    auto& batches = Access_PRBatch();
    // Failures are told once the transaction is over: none is held while a message waits.
    std::vector<std::string> told;
    // The error text is taken at the moment of failure, before later file calls can replace it.
    // Only the showing waits.
    auto fail = [&](std::string_view step) {
        told.push_back(data::warning_error_text() + std::string(step));
    };
    auto tell = [&] {
        for (const auto& text : told) message(text);
    };
    {
        data::UnitOfWork work({&det, &batches, &Access_PRTmpQ()});
        if (!work) return false;  // told; the lines and the grid stay as they are

        const PRBatchRecord batch_buffer = PRB;
        const std::uint16_t batch = static_cast<std::uint16_t>(BatchNumber(PRTH.BatchID.str()));
        // A header without a batch number falls back to the batch already in PRB.
        PRB.BatchID = batch ? batch : batch_buffer.BatchID;
        const bool batch_read = batches.TryFetch(PRB_KEYBATCHID) == Level::Benign;
        if (!batch_read) PRB = batch_buffer;
        // New lines continue from the batch's last input order: if that is 41, the first new cell
        // gets 42. The counter goes back into the batch only when the batch record was really
        // read.
        m.InputOrderWork = PRB.INPUTORDER;

        // The lines the grid stands for give way to the grid's own (one another station deleted
        // meanwhile is simply gone).
        bool ok = true;
        for (const std::uint32_t id : m.GridLoadedLines) {
            PRTD.DetailID = id;
            // The owner is compared as well as the ID, so a line that no longer belongs to this
            // timesheet is not deleted.
            if (det.TryFetch(PRTD_KEYDETAILID) != Level::Benign || PRTD.TIMESHEETID != PRTH.TimesheetID)
                continue;
            if (det.TryDelete() != Level::Benign) {
                fail(" Deleting PRTimDet");
                ok = false;
                break;
            }
        }

        const Day end = PRTH.ENDDATE;
        Decimal written;
        std::uint32_t last_line = 0;
        std::vector<std::uint32_t> grid_lines;  // the lines the kept grid stands for from now on
        for (std::size_t r = 0; ok && r < rows.size(); ++r) {
            const PRTmpQRecord& row = rows[r];
            // All 14 cells are visited for either grid. The load fills only cells 0 to 6 of a
            // weekly grid, and empty cells write nothing.
            for (std::size_t d = 0; ok && d < 14; ++d) {
                const bool hours = !(row.*kRegCells[d]).is_zero() || !(row.*kOvtCells[d]).is_zero() ||
                                   !(row.*kPremCells[d]).is_zero();
                // Equipment units typed on a day without hours are kept as a line of their own.
                const bool units_only =
                    !hours && !row.QEQUIPMENTUSED.empty() && !(row.*kLogCells[d]).is_zero();
                // A cell the user has emptied gets no new line. As its old line was deleted above,
                // emptying the cell is what removes it from the timesheet.
                if (!hours && !units_only) continue;
                // The buffer is cleared for each line, so no value of the line written before can
                // carry over into fields this loop does not set.
                det.Clear();
                // A row added without its owner still belongs to the timesheet being edited.
                PRTD.TIMESHEETID = row.QTIMESHEETID ? row.QTIMESHEETID : PRTH.TimesheetID;
                PRTD.EmployeeID = row.QEMPLOYEEID ? row.QEMPLOYEEID : PRTH.EmployeeID;
                PRTD.BATCHID = batch;
                distribution_fields(PRTD, row, [](auto& to, const auto& from) { assign(to, from); });
                carried_fields(PRTD, row, [](auto& to, const auto& from) { assign(to, from); });
                const long day = static_cast<long>(d) + 1;
                // For the weekly grid the offset of 7 makes day 1 the end date less 6 and day 7
                // the end date itself. For the bi-weekly grid the offset is 0: day 1 is the end
                // date less 13, day 7 less 7, day 8 less 6 and day 14 the end date. This must
                // mirror the cell index in MakePRTmpDet().
                PRTD.Date =
                    static_cast<Day>(day <= 7 ? end - 13 + m.WeekOffset + (day - 1) : end - (14 - day));
                PRTD.REGHOURS = row.*kRegCells[d];
                PRTD.OVTHOURS = row.*kOvtCells[d];
                PRTD.PREMIUMHOURS = row.*kPremCells[d];
                PRTD.INPUTORDER = row.*kOrderCells[d];
                // Zero marks a cell that did not come from a line. Loaded cells keep their number,
                // so rewriting the grid does not change the order of entry.
                if (PRTD.INPUTORDER == 0) PRTD.INPUTORDER = ++m.InputOrderWork;
                // The row's real rates are used, not the display copies, which are zero for a user
                // who may not see wages.
                PRTD.REGEARNINGS = earnings(PRTD.REGHOURS, row.QREGRATE);
                PRTD.OVTEARNINGS = earnings(PRTD.OVTHOURS, row.QOVTRATE);
                PRTD.PREMIUMEARNINGS = earnings(PRTD.PREMIUMHOURS, row.QPREMIUMRATE);
                if (!PRTD.EquipmentUsed.empty()) {
                    PRTD.EQUIPMENTUNITS = row.*kLogCells[d];
                    // Each day's line carries the charge of its own units, worked from the rate
                    // copied into PRTD above. The row's single charge is not written.
                    PRTD.EQUIPMENTCHARGE =
                        (PRTD.EQUIPMENTUNITS * Decimal::from_double(PRTD.EQUIPMENTRATE, 10)).rounded(2);
                }
                // The state is decided day by day: in a row with state 1, a day of 2 overtime
                // hours alone keeps the 1, while a day with 8 regular and 2 overtime hours gets 0.
                PRTD.ORPHANOVERTIME = !PRTD.OVTHOURS.is_zero() && PRTD.REGHOURS.is_zero()
                                          ? static_cast<double>(row.QORPHANOVERTIME)
                                          : 0.0;
                // The number is primed first, and the insert is tried only if that succeeded.
                // After a success PRTD.DetailID identifies the new line for the two statements
                // below.
                if (det.TryPrimeAutoInc() != Level::Benign || det.TryInsert() != Level::Benign) {
                    fail(" Inserting PRTimDet");
                    ok = false;
                    break;
                }
                last_line = PRTD.DetailID;
                grid_lines.push_back(PRTD.DetailID);
                written += PRTD.REGEARNINGS + PRTD.OVTEARNINGS + PRTD.PREMIUMEARNINGS;
            }
        }
        if (!ok) {
            (void)work.Rollback();  // the file keeps its lines, the grid its rows
            if (!batch_read) PRB = batch_buffer;
            tell();
            return false;
        }

        // A salary spread over the hours: a difference of a few cents goes onto the last line.
        const Decimal target = PRTH.TARGETSALARY;
        // Rounding each line can miss the salary: 1000.00 over three lines of 10 hours gives
        // 333.33 each, 999.99 in all, so the last line gets the missing cent and becomes 333.34. A
        // difference of 0.03 or more is left alone.
        const Decimal difference = target - written;
        if (!target.is_zero() && !difference.is_zero() && abs(difference) < Decimal::from_text("0.03") &&
            last_line) {
            PRTD.DetailID = last_line;
            if (det.TryFetch(PRTD_KEYDETAILID) == Level::Benign) {
                // The difference goes to just one kind of earnings, the first that is not zero, so
                // no amount appears against hours the line does not have.
                if (!PRTD.REGEARNINGS.is_zero())
                    PRTD.REGEARNINGS += difference;
                else if (!PRTD.OVTEARNINGS.is_zero())
                    PRTD.OVTEARNINGS += difference;
                else if (!PRTD.PREMIUMEARNINGS.is_zero())
                    PRTD.PREMIUMEARNINGS += difference;
                // A failure here, or in the batch update below, is told to the user but does not
                // undo the lines: the commit still goes ahead.
                if (det.TryUpdate() != Level::Benign) fail(" Saving PRTimDet");
            }
        }

        // PRTmpQ is one of the unit's files, so emptying the grid happens in the same transaction
        // as writing its lines.
        if (!keep_grid) PRTempQ().Free();
        // a grid kept after the write stands for the new lines, so the totals count them once
        if (keep_grid) m.GridLoadedLines = std::move(grid_lines);
        if (batch_read) {
            PRB.INPUTORDER = m.InputOrderWork;
            if (batches.TryUpdate() != Level::Benign) fail("|8) MakePRTimDet");
        } else {
            PRB = batch_buffer;
        }
        // Until this succeeds, GridMode and the loaded list of a grid being closed are untouched,
        // so after a failure the grid still counts as loaded and can be written again.
        if (work.Commit() != Level::Benign) {
            fail(" Saving PRTimDet");
            tell();
            return false;
        }
    }
    if (!keep_grid) ForgetGrid();
    tell();
    return true;
}

// Drops the grid without writing it: the timesheet's lines in the file stand as they are, and the
// next MakePRTmpDet() loads from them. Hours to be kept must go through MakePRTimDet() first.
void ForgetGrid() {
    auto& m = TimesheetModule();
    PRTempQ().Free();
    m.GridLoadedLines.clear();
    m.GridMode = 0;
    RefreshGridCounts();
}

// ---- counts, colours, headings, buttons ---------------------------------------------------------

std::string RecordCountText(std::size_t count) {
    // The number is formatted to a fixed width, so its leading blanks are cut off. One row gives
    // "1 Record", while none gives "0 Records".
    return trimmed_left(clip(format_integer(static_cast<std::int64_t>(count), "@n20"))) +
           (count == 1 ? " Record" : " Records");
}

void RefreshGridCounts() {
    // Both grids share the one line list, so both displays get the same count whichever grid is
    // open.
    const std::string text = RecordCountText(PRTempQ().Records());
    TimesheetModule().RECORDCOUNTDISPLAYWEEKLY = text;
    TimesheetModule().RECORDCOUNTDISPLAYBIWEEKLY = text;
}

long GridRowBackground(std::size_t position) {
    // Positions count from 1, so the first, third and fifth rows carry the stripe.
    return position % 2 == 1 ? stripe_colour() : -1;
}

std::string GetDayName(Day date) {
    static constexpr const char* kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Day numbers divisible by 7 are Sundays. The remainder of a negative number is negative in
    // C++, so -1 is moved up to 6, Saturday, and cannot index before the table.
    const long r = static_cast<long>(date) % 7;
    return kNames[r < 0 ? r + 7 : r];
}

std::string MonthDayText(Day date) {
    return std::to_string(month_of(date)) + "/" + std::to_string(day_of(date));
}

namespace {
void set_headings(framework::Window& form, const char* list, int days) {
    auto& m = TimesheetModule();
    framework::Control* c = form.find(list);
    for (int d = 1; d <= days; ++d) {
        // The last heading is the end date and the first lies days - 1 before it, which matches
        // the cells the load fills.
        const Day date = static_cast<Day>(PRTH.ENDDATE - (days - d));
        m.DAYNAME[static_cast<std::size_t>(d - 1)] = GetDayName(date);
        m.DAYDATE[static_cast<std::size_t>(d - 1)] = MonthDayText(date);
        // The names and dates are stored in the module even when the form has no such list. Only
        // the column headings are skipped.
        if (!c) continue;
        // Six columns of texts and rates come first, then three for each day: day 1 starts at
        // column 7 and day 2 at column 10. Here columns count from 1 but the vector from 0, so the
        // name goes over the regular hours and the date over the overtime.
        const std::size_t name_col = static_cast<std::size_t>(7 + 3 * (d - 1));
        if (c->columns.size() >= name_col + 1) {
            c->columns[name_col - 1].heading = GetDayName(date);
            c->columns[name_col].heading = MonthDayText(date);
        }
    }
}

void enable_pair(framework::Window& form, const char* change, const char* remove) {
    // Change and delete need a row to act on, so both are disabled while the grid is empty. A
    // button the form does not have is passed over.
    const bool rows = PRTempQ().Records() > 0;
    for (const char* name : {change, remove})
        if (auto* c = form.find(name)) c->disabled = !rows;
}
}  // namespace

void SetWeeklyHeadings(framework::Window& form) {
    set_headings(form, "?LIST:2", kWeeklyDays);
}
void SetBiWeeklyHeadings(framework::Window& form) {
    set_headings(form, "?LIST:3", kBiWeeklyDays);
}

void EnableWeeklyButtons(framework::Window& form) {
    enable_pair(form, "?CHANGEWEEKLY", "?DELETEWEEKLY");
}
void EnableBiWeeklyButtons(framework::Window& form) {
    enable_pair(form, "?CHANGEBIWEEKLY", "?DELETEBIWEEKLY");
}

}  // namespace qal::timesheets

namespace qal::timesheets {

int GridRows::row_count() const {
    return static_cast<int>(PRTempQ().Records());
}

std::string GridRows::cell(int row, int column) const {
    if (row < 1 || column < 1 || column > columns()) return {};
    // Reading a cell moves the queue and overwrites TMPQ, which may hold a row being edited. Both
    // are saved here and put back at the end, so drawing the list does not disturb the edit.
    const PRTmpQRecord keep = TMPQ;
    const std::size_t pointer = PRTempQ().Pointer();
    if (!PRTempQ().Get(static_cast<std::size_t>(row))) return {};
    std::string text;
    switch (column) {
        case 1:
            text = TMPQ.QDISTRIBUTION.clip();
            break;
        case 2:
            text = TMPQ.QDISTRIBUTION2.clip();
            break;
        case 3:
            text = TMPQ.QDISTRIBUTION3.clip();
            break;
        case 4:
            // The display copy is formatted, so a user without the right to view wages does not
            // see the real rate.
            text = format(TMPQ.QREGRATED, "@n10.2b");
            break;
        case 5:
            text = format(TMPQ.QOVTRATED, "@n10.2b");
            break;
        case 6:
            text = format(TMPQ.QPREMIUMRATED, "@n10.2b");
            break;
        default: {
            // Column 12, for example, gives day index 1 and remainder 2: the premium hours of the
            // second day. The division must agree with the column layout in set_headings().
            const auto d = static_cast<std::size_t>((column - 7) / 3);
            const auto& cells = (column - 7) % 3 == 0   ? kRegCells
                                : (column - 7) % 3 == 1 ? kOvtCells
                                                        : kPremCells;
            text = format(TMPQ.*cells[d], "@n-10.2b");
        }
    }
    // The position goes back first, because this Get() loads the stored row into TMPQ. The saved
    // buffer is copied after it, so changes not yet put into the queue survive. Position 0 means
    // no row was current.
    if (pointer) (void)PRTempQ().Get(pointer);
    TMPQ = keep;
    return text;
}

framework::CellLook GridRows::look(int row, int) const {
    framework::CellLook look;
    if (colours_) look.bg = GridRowBackground(static_cast<std::size_t>(row));
    return look;
}

}  // namespace qal::timesheets
