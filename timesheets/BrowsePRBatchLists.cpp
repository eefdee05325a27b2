// The lists of the payroll processing window: how each row is built (tag marks and bold rows of
// batches, type texts, flags and names of entries, hour totals of job time), their colours and
// the commands their buttons start.
#include "timesheets/BrowsePRBatchLists.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/view_manager.h"
#include "platform/framework/keys.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;

std::uint32_t BatchNumber(std::string_view text) {
    const std::string t = clip(std::string(text));
    std::uint32_t n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return ec == std::errc() && end == t.data() + t.size() ? n : 0;
}

const char* EntryTypeText(std::string_view type) {
    if (type == "V") return "Voided Check";
    if (type == "S") return "Voided Timesheet";
    if (type == "H") return "Handcheck";
    if (type == "T") return "Timesheet";
    return "";
}

namespace {

long stripe_colour() {
    return GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
}

// Normal colours on every cell; the background marks rows built while an odd row is highlighted.
void default_looks(BrowseList& list, ListRow& row) {
    const long bg = list.selected() % 2 == 1 ? kButtonFaceColour : -1;
    for (auto& look : row.looks) {
        look.fg = look.sel_fg = look.sel_bg = -1;
        look.bg = bg;
    }
}

// Odd positions (1, 3 ...) of the page take the stripe colour.
void stripe(BrowseList& list) {
    const long colour = stripe_colour();
    auto& rows = list.rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (auto& look : rows[i].looks) look.bg = i % 2 == 0 ? colour : -1;
}

}  // namespace

// ---- batches -----------------------------------------------------------------------------------

BrowsePRBatch::BatchRows::BatchRows(BrowsePRBatch& w, RowSource& source)
    : BrowseList(w, "?BROWSE:1", source), w_(w) {}

// Whether the batch holds a timesheet: its first one is enough.
bool BrowsePRBatch::BatchRows::HasEntries(std::uint32_t batch) {
    auto& hd = Access_PRTimHd();
    const PRTimHdRecord kept = PRTH;
    const data::FieldsRead batch_only(hd, {"BatchID"});
    PRTH = PRTimHdRecord{};
    PRTH.BatchID = BatchText(batch);
    hd.Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
    const bool any = hd.Next() == data::Level::Benign && BatchNumber(PRTH.BatchID.view()) == batch;
    PRTH = kept;
    return any;
}

std::vector<bool> BrowsePRBatch::BatchRows::HoldEntries(const std::vector<std::uint32_t>& batches) {
    data::View headers(Access_PRTimHd());
    headers.Order(PRTH_KEYBATCHID);
    std::vector<std::vector<Value>> ranges;
    for (const std::uint32_t b : batches) ranges.push_back({Value(BatchText(b))});
    const std::vector<std::int64_t> counts = headers.RecordsOfEach(ranges);
    std::vector<bool> held;
    for (std::size_t i = 0; i < batches.size(); ++i)
        held.push_back(counts.size() == batches.size() ? counts[i] > 0 : HasEntries(batches[i]));
    return held;
}

void BrowsePRBatch::BatchRows::set_queue_record(ListRow& row) {
    w_.TagStr = Tagged(PRB.BatchID) ? "*" : "";
    w_.Repeating = PRB.REPEATING == 1 ? "R" : "";
    BrowseList::set_queue_record(row);
    default_looks(*this, row);
    if (!row.looks.empty()) row.looks.front().icon = w_.TagStr == "*" ? 2 : 1;
}

// The bold rows of the page, from one question for all its batches (every page the list loads
// passes here).
void BrowsePRBatch::BatchRows::show_held_batches() {
    const int column = field_index("PRB:BatchID");
    auto& all = rows();
    if (column < 0 || all.empty()) return;
    std::vector<std::uint32_t> batches;
    for (const auto& row : all)
        batches.push_back(static_cast<std::uint32_t>(row.values[static_cast<std::size_t>(column)].as_int()));
    const std::vector<bool> held = HoldEntries(batches);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t c = 1; c < all[i].looks.size(); ++c) all[i].looks[c].style = held[i] ? 2 : 1;
}

void BrowsePRBatch::BatchRows::fetch(int) {
    show_held_batches();
    stripe(*this);
}

RecordCheck BrowsePRBatch::BatchRows::validate_record() {
    const RecordCheck check = BrowseList::validate_record();
    if (check != RecordCheck::Ok) return check;
    if (w_.ShowTagMode == 1 && !Tagged(PRB.BatchID)) return RecordCheck::Filtered;
    if (w_.ShowTagMode == 2 && Tagged(PRB.BatchID)) return RecordCheck::Filtered;
    return RecordCheck::Ok;
}

// Space tags the batch (the window presses the Tag button); the list never sees it.
int BrowsePRBatch::BatchRows::take_key(int keycode) {
    if (keycode == key::Space) {
        manager().press("?DASTAG");
        return Notify;
    }
    return BrowseList::take_key(keycode);
}

void BrowsePRBatch::BatchRows::reset_from_file() {
    BrowseList::reset_from_file();
    w_.ShowBatchProtection();
}

bool BrowsePRBatch::BatchRows::select_batch(std::uint32_t batch) {
    const int column = field_index("PRB:BatchID");
    if (column < 0 || batch == 0) return false;
    const auto& all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<std::uint32_t>(all[i].values[static_cast<std::size_t>(column)].as_int()) == batch) {
            select_row(static_cast<int>(i + 1));
            return true;
        }
    return false;
}

void BrowsePRBatch::BatchRows::ask(int request) {
    if (manager().original_request == ViewRecord) return;
    if (!w_.BatchCommand(request)) return;
    BrowseList::ask(request);
    // a batch added (or the one after a deleted batch) is highlighted now: the entries follow it
    if (highlighted_batch() != w_.highlighted_batch_) w_.new_batch_selected();
}

std::uint32_t BrowsePRBatch::BatchRows::highlighted_batch() const {
    const int column = field_index("PRB:BatchID");
    const int row = selected();
    if (column < 0 || row < 1 || static_cast<std::size_t>(row) > rows().size()) return 0;
    return static_cast<std::uint32_t>(
        rows()[static_cast<std::size_t>(row - 1)].values[static_cast<std::size_t>(column)].as_int());
}

// ---- entries -----------------------------------------------------------------------------------

BrowsePRBatch::EntryRows::EntryRows(BrowsePRBatch& w, RowSource& source, const char* control, int number)
    : BrowseList(w, control, source), w_(w), number_(number) {}

// The T, N and D flags come after the page is read (show_line_kinds).
void BrowsePRBatch::EntryRows::set_queue_record(ListRow& row) {
    if (const char* text = EntryTypeText(PRTH.TYPE.str()); *text) w_.TimesheetType = text;
    if (number_ == kEmployeeList) w_.Type3T = w_.Type4N = w_.Type5D = "";
    w_.BrowseName = EmployeeListName();
    BrowseList::set_queue_record(row);
    default_looks(*this, row);
    if (number_ == kEmployeeList && !row.looks.empty())
        row.looks.front().icon = PRTH.ATTACHMENTS == 1 ? 1 : 2;
}

// The flags of the page's timesheets from one read of the lines of those kinds among the
// timesheets from its lowest id to its highest (every page the list loads passes here).
void BrowsePRBatch::EntryRows::show_line_kinds() {
    const int id = field_index("PRTH:TimesheetID");
    const int flag[] = {field_index("Type3T"), field_index("Type4N"), field_index("Type5D")};
    auto& all = rows();
    if (id < 0 || flag[0] < 0 || flag[1] < 0 || flag[2] < 0 || all.empty()) return;
    const auto timesheet = [&](const ListRow& row) {
        return static_cast<std::uint32_t>(row.values[static_cast<std::size_t>(id)].as_int());
    };
    std::uint32_t low = timesheet(all.front()), high = low;
    for (const auto& row : all) {
        low = std::min(low, timesheet(row));
        high = std::max(high, timesheet(row));
    }
    std::map<std::uint32_t, unsigned> kinds;  // bit 0: type 3, bit 1: type 4, bit 2: type 5
    const PRTimDetRecord keep = PRTD;
    {
        data::View lines(Access_PRTimDet());
        lines.Order(PRTD_KEYTIMESHEETID);
        lines.Range({}, Value(static_cast<std::int64_t>(low)), Value(static_cast<std::int64_t>(high)));
        (void)lines.Filter("PRTD:RecordType >= 3 AND PRTD:RecordType <= 5");
        (void)lines.Fields({"PRTD:TIMESHEETID", "PRTD:RecordType"});
        if (lines.Open() == data::Level::Benign)
            while (lines.Next() == data::Level::Benign)
                if (PRTD.RecordType >= 3 && PRTD.RecordType <= 5)
                    kinds[PRTD.TIMESHEETID] |= 1u << (PRTD.RecordType - 3);
        (void)lines.Close();
    }
    PRTD = keep;
    constexpr const char* kLetters[] = {"T", "N", "D"};
    for (auto& row : all) {
        const auto it = kinds.find(timesheet(row));
        const unsigned bits = it == kinds.end() ? 0 : it->second;
        for (int k = 0; k < 3; ++k)
            row.values[static_cast<std::size_t>(flag[k])] =
                Value(std::string(bits & (1u << k) ? kLetters[k] : ""));
    }
}

bool BrowsePRBatch::EntryRows::reads_now() const {
    return w_.EntryListShown(number_ == kHandcheckList ? 3 : number_ == kVoidList ? 4 : 1);
}

void BrowsePRBatch::EntryRows::fetch(int) {
    if (number_ == kEmployeeList) show_line_kinds();
    stripe(*this);
}

void BrowsePRBatch::EntryRows::ask(int request) {
    if (manager().original_request == ViewRecord) return;
    const bool go = number_ == kEmployeeList    ? w_.EmployeeCommand(request)
                    : number_ == kHandcheckList ? w_.HandcheckCommand(request)
                                                : w_.VoidCommand(request);
    if (!go) return;
    if (request != DeleteRecord) return BrowseList::ask(request);
    // the command asked and cleared the way: the entry goes with its lines and deductions, and
    // with its notes and attachments whichever list it was deleted from
    if (update_view_record()) {
        const std::uint32_t id = PRTH.TimesheetID;
        if (data::relate(Access_PRTimHd()).Delete() == data::Level::Benign) DeleteEntryOwnedRows(id);
    }
    reset_queue();
    reset_from_view();
}

bool BrowsePRBatch::EntryRows::select_employee(std::uint32_t employee) {
    const int column = field_index("PRTH:EmployeeID");
    if (column < 0) return false;
    const auto& all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<std::uint32_t>(all[i].values[static_cast<std::size_t>(column)].as_int()) ==
            employee) {
            select_row(static_cast<int>(i + 1));
            return true;
        }
    return false;
}

// ---- time by job -------------------------------------------------------------------------------

BrowsePRBatch::JobRows::JobRows(BrowsePRBatch& w, RowSource& source)
    : BrowseList(w, "?LIST:TIMEBYJOB", source), w_(w) {}

// Overtime includes premium hours.
void BrowsePRBatch::JobRows::set_queue_record(ListRow& row) {
    w_.TotalJobRegHrs = Decimal(0);
    w_.TotalJobOvtHrs = Decimal(0);
    auto& det = Access_PRTimDet();
    const PRTimDetRecord keep = PRTD;
    PRTD.JOBTIMESHEETID = PRTHJ.JOBTIMESHEETID;
    PRTD.DetailID = 0;
    det.Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
    while (det.Next() == data::Level::Benign && PRTD.JOBTIMESHEETID == PRTHJ.JOBTIMESHEETID) {
        w_.TotalJobRegHrs = w_.TotalJobRegHrs + PRTD.REGHOURS;
        w_.TotalJobOvtHrs = w_.TotalJobOvtHrs + PRTD.OVTHOURS + PRTD.PREMIUMHOURS;
    }
    PRTD = keep;
    BrowseList::set_queue_record(row);
    default_looks(*this, row);
}

bool BrowsePRBatch::JobRows::reads_now() const {
    return w_.EntryListShown(2);
}

void BrowsePRBatch::JobRows::fetch(int) {
    stripe(*this);
}

void BrowsePRBatch::JobRows::ask(int request) {
    if (manager().original_request == ViewRecord) return;
    if (w_.JobCommand(request)) BrowseList::ask(request);
}

// ---- header sorts ------------------------------------------------------------------------------

std::string BrowsePRBatch::NameHeader::sort_expression(int column, bool ascending) const {
    const std::string sign = ascending ? "+" : "-";
    const int name_column = by_preferred_ ? 3 : 4;
    if (column != name_column) return HeaderSort::sort_expression(column, ascending);
    if (by_preferred_) return sign + "UPPER(PRE:LastName)," + sign + "UPPER(PRE:PreferredName)";
    return sign + "UPPER(PRE:LastName)," + sign + "UPPER(PRE:FirstName)," + sign + "UPPER(PRE:Middle)," +
           sign + "UPPER(PRE:Suffix)";
}

}  // namespace qal::timesheets
