/*
 * Runs the record lists and the two figure grids of the employee form, from supplying their cells
 * to answering their buttons. init() binds the computed names, builds the record lists and creates
 * the fringe and federal grids, which opened() then fills. The event hooks look a list up by
 * control name and call update_view_record(), after which the selected row is read from global
 * record buffers such as PRP, PRED, PRES, NOTE or PREH. That order matters: the steps after it
 * work on whatever those buffers hold, so they are skipped when the call fails. In
 * take_accepted(), Notify marks a button as dealt with and Benign lets the event go on.
 */
#include "employees/UpdatePREmpLists.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/AccessRights.h"
#include "employees/BuildDisplayName.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeRows.h"
#include "employees/FillFederalFigures.h"
#include "employees/KeepPercentOfNetLast.h"
#include "employees/MoveState.h"
#include "employees/UpdatePREmp.h"
#include "employees/UpdatePREmpListRows.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/view_manager.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using framework::Align;
using framework::ControlKind;
using framework::ListColumn;
using framework::ListRow;
namespace event = framework::event;
namespace key = framework::key;

namespace {

ListColumn col(const char* heading, const char* picture, bool right = false) {
    return {.heading = heading, .picture = picture, .align = right ? Align::Right : Align::Left};
}

// Takes the leading columns by value and appends one right-aligned column per heading, all with
// the same picture. Rows added to such a list must carry their values in this order: one label
// column and five headings make six columns, so value 0 is the label and values 1 to 5 the
// figures.
std::vector<ListColumn> figure_cols(std::vector<ListColumn> cols, const char* picture,
                                    std::initializer_list<const char*> headings) {
    for (const char* h : headings) cols.push_back(col(h, picture, true));
    return cols;
}

// Widens to long long before building the Value, so an id above 2147483647 stays positive instead
// of wrapping as a 32-bit signed number would.
Value number(std::uint32_t n) {
    return Value(static_cast<long long>(n));
}

}  // namespace

std::unique_ptr<EmployeeFormPart> MakeEmployeeListsPart(UpdatePREmp& form) {
    return std::make_unique<EmployeeListsPart>(form);
}

EmployeeListsPart::EmployeeListsPart(UpdatePREmp& f) : EmployeeFormPart(f), tabs_(f) {}
// Defined here rather than in the class because Entry is a complete type at this point, which
// destroying the owned entries needs.
EmployeeListsPart::~EmployeeListsPart() = default;

// The argument may be in any case and carry trailing blanks, but the name in the list table is
// compared as it stands, so a table entry must be upper case to be found. Gives null when no built
// list has the name, which callers test before use; the pointer stays owned by lists_.
framework::BrowseList* EmployeeListsPart::list(std::string_view control) const {
    for (const auto& e : lists_)
        if (clip(upper(std::string(control))) == e->spec->list) return e->list.get();
    return nullptr;
}

// ---- building the lists ----

void EmployeeListsPart::bind_cells() {
    // Both helpers return a getter that reads the member of cells_ when it is called, not when it
    // is bound. One binding therefore serves every row: the cells are overwritten for the next row
    // and the same name yields the new value. The getters hold this, so they must not be called
    // once this part is gone.
    const auto text = [this](std::string Cells::*m) { return [this, m] { return Value(cells_.*m); }; };
    const auto amount = [this](Decimal Cells::*m) { return [this, m] { return Value(cells_.*m); }; };
    form.bind_name("LOC:DedType", text(&Cells::DedType));
    form.bind_name("BrowseRate", text(&Cells::BrowseRate));
    form.bind_name("LocalDepName", text(&Cells::LocalDepName));
    form.bind_name("TagStr", text(&Cells::TagStr));
    form.bind_name("CommissionDescription", text(&Cells::CommissionDescription));
    form.bind_name("LOC:Q1Deducted", amount(&Cells::Q1Deducted));
    form.bind_name("LOC:Q2Deducted", amount(&Cells::Q2Deducted));
    form.bind_name("LOC:Q3Deducted", amount(&Cells::Q3Deducted));
    form.bind_name("LOC:Q4Deducted", amount(&Cells::Q4Deducted));
    form.bind_name("LOC:YearDeducted", amount(&Cells::YearDeducted));
    form.bind_name("LOC:BrowseHours", amount(&Cells::BrowseHours));
    form.bind_name("LOC:HistoryAttachments", [this] { return Value(cells_.HistoryAttachments); });
    // Reads the same hide_voids_ that init() ties to the ?LOC:HIDEVOIDS box, passed as 0 or 1 so
    // that an expression can compare it as a number.
    form.bind_name("LOC:HideVoids", [this] { return Value(static_cast<int>(hide_voids_)); });
}

// ---- the figure lists ----

void EmployeeListsPart::FillFederalFigures() {
    // The grid exists only after init(), so an earlier call does nothing. The figures come from
    // whatever year record is in PRP, which is why callers first run update_view_record() on
    // ?PRPRIORLIST.
    if (!federal_) return;
    federal_->clear();
    const auto rows = FederalFigureRows(
        PRP, PRE,
        {.current_year = form.CurrentYear, .canada = COUNTRY == "Canada", .railroad = SYS.PAYROLLTYPE == 1});
    int n = 0;
    for (const auto& r : rows) {
        framework::QueueRow row;
        row.values.push_back(Value(r.label));
        for (const auto& c : r.cells) row.values.push_back(Value(c));
        // The counter goes up before the test, so rows 1, 3 and 5 take the green bar colour and
        // rows 2, 4 and 6 take -1.
        const long bg = ++n % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        // Seven looks match the seven columns set in init(): the label and six figures.
        row.looks.assign(7, framework::CellLook{.bg = bg});
        federal_->add(std::move(row));
    }
}

void EmployeeListsPart::FillFringeFigures() {
    // Shows one row per fringe the employee has in any year, but figures for the current year
    // alone. If fringe 7 has records for last year and this year, it gets one row with this year's
    // amounts; if it has last year's only, the row stays at zero.
    if (!fringes_) return;
    fringes_->clear();
    struct Fringe {
        std::uint32_t id;
        framework::QueueRow row;
    };
    std::vector<Fringe> found;
    KeptRecord keep(Access_PRPriorF());
    data::View rows(Access_PRPriorF());
    rows.Order(PRPF_KEYEMPLOYEEID);
    rows.Range({number(PRE.EmployeeID)});
    // The records are copied out and the view closed before the grouping starts, so the fringe
    // lookups below do not run in the middle of the read.
    std::vector<PRPriorFRecord> priors;
    if (rows.Open() == data::Level::Benign)
        while (rows.Next() == data::Level::Benign) priors.push_back(PRPF);
    rows.Close();
    for (const auto& p : priors) {
        // A linear search keeps the rows in the order in which their fringes first turn up in the
        // key.
        auto it =
            std::find_if(found.begin(), found.end(), [&](const Fringe& f) { return f.id == p.FringeID; });
        if (it == found.end()) {
            // The buffer is emptied before the key is set, so nothing from the previous fringe is
            // left in it. An id that cannot be fetched still gets a row, with a fixed label, so
            // its amounts are not dropped.
            PRF = PRFringeRecord{};
            PRF.FRINGEID = p.FringeID;
            const bool known = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign;
            framework::QueueRow row;
            row.values = {Value(known ? PRF.Description.clip() : std::string("Unidentified Fringe")),
                          Value(Decimal()),
                          Value(Decimal()),
                          Value(Decimal()),
                          Value(Decimal()),
                          Value(Decimal()),
                          Value(0)};
            found.push_back({p.FringeID, std::move(row)});
            // push_back may move the vector's storage and makes the old end iterator invalid, so
            // the iterator is taken again before it is used below.
            it = found.end() - 1;
        }
        // Amounts are assigned, not added: were there two records for one fringe and the current
        // year, the later one in key order would show.
        if (p.EARNINGSYEAR == form.CurrentYear) {
            auto& v = it->row.values;
            v[1] = Value(p.QUARTER1USER.value());
            v[2] = Value(p.QUARTER2USER.value());
            v[3] = Value(p.QUARTER3USER.value());
            v[4] = Value(p.QUARTER4USER.value());
            v[5] = Value(p.YEARUSER.value());
            // The seventh value holds the record id behind the figures. The grid has six columns,
            // so it is carried along without being shown, and stays 0 when the current year has no
            // record.
            v[6] = Value(static_cast<long long>(p.RECORDID));
        }
    }
    int n = 0;
    for (auto& f : found) {
        const long bg = ++n % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        f.row.looks.assign(6, framework::CellLook{.bg = bg});
        fringes_->add(std::move(f.row));
    }
}

// ---- routines ----

void EmployeeListsPart::ShowDefaultCodeDescription(DefaultCode code) {
    // The array is indexed by the numeric value of DefaultCode, as is kDefaultCodeControls below.
    // A new code must be added at the same position in both, or a description lands in another
    // code's field.
    std::string* texts[] = {&form.GLAccountDesc,   &form.WCDescription,       &form.LBDescription,
                            &form.CertDescription, &form.FringeDescription,   &form.ShiftDescription,
                            &form.JobName,         &form.CostCodeDescription, &form.PayPackageDescription};
    const auto i = static_cast<std::size_t>(code);
    *texts[i] = DefaultCodeDescription(code);
    if (auto* c = form.window().find(kDefaultCodeControls[i].description)) c->text = *texts[i];
}

// Covers unset codes too, unlike opened(), which passes over them.
void EmployeeListsPart::ShowDefaultCodeDescriptions() {
    for (const auto& d : kDefaultCodeControls) ShowDefaultCodeDescription(d.code);
}

// Looks for the drop list entry whose text equals the employee's classification and gives the box
// its colour. A colour of 0 counts as none, and without a match the box keeps the colour it has.
// The loop does not stop at a match, so the last matching entry decides.
void EmployeeListsPart::ShowClassificationColor() {
    auto* box = form.window().find("?PRE:CLASSIFICATION");
    if (!box) return;
    KeptRecord keep(Access_DROPLIST());
    data::View rows(Access_DROPLIST());
    rows.Order(DPL_KEYFIELDNAME);
    rows.Range({Value("PRE Classification")});
    if (rows.Open() != data::Level::Benign) return;
    while (rows.Next() == data::Level::Benign)
        if (DPL.STRINGVAL.clip() == PRE.Classification.clip() && DPL.Color != 0) box->font.colour = DPL.Color;
    rows.Close();
}

void EmployeeListsPart::BuildDisplayName() {
    // The qualified name is needed because this member function hides the free function of the
    // same name; without it the call would not reach the one that takes the record.
    PRE.FullName = employees::BuildDisplayName(PRE);
    form.window().display(form.window().number("?PRE:FULLNAME"));
    form.window().title = EmployeeFormTitle(form.Request() == framework::ChangeRecord, PRE.FullName.clip());
}

void EmployeeListsPart::refresh() {
    form.reset(true);
}

void EmployeeListsPart::keep_percent_of_net_last() {
    // a view, or a user who may only read, leaves the stored order alone
    if (form.viewing() || PRREADONLY) return;
    // The form is reset only when the call reports a result above zero, so an order that needed
    // nothing does not cost a redraw.
    if (KeepPercentOfNetLast(PRE.EmployeeID) > 0) refresh();
}

// ---- hooks ----

int EmployeeListsPart::init() {
    // The names are bound before the lists are built, so a column that refers to one finds it
    // already there.
    bind_cells();
    form.window().control("?LOC:HIDEVOIDS").bind(framework::bind(hide_voids_));
    for (const auto& spec : EmployeeFormLists()) build_list(spec);
    auto& fringe = form.control("?FRINGELIST");
    fringe.columns = figure_cols({col("Description", "@s30")}, "@n-19.2b",
                                 {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4", "Year"});
    fringes_ = std::make_unique<framework::QueueList>(form, "?FRINGELIST");
    auto& fed = form.control("?LIST1:2");
    fed.columns = figure_cols({col("", "@s30")}, "@n-21.2b",
                              {"Month to-Date", "First Quarter", "Second Quarter", "Third Quarter",
                               "Fourth Quarter", "Year to-Date"});
    federal_ = std::make_unique<framework::QueueList>(form, "?LIST1:2");
    return framework::Benign;
}

void EmployeeListsPart::opened() {
    keep_percent_of_net_last();
    if (!PRE.Classification.clip().empty()) ShowClassificationColor();
    for (const auto& d : kDefaultCodeControls)
        if (DefaultCodeSet(d.code)) ShowDefaultCodeDescription(d.code);
    // Relies on init() having created the grid; before that the call would return without filling
    // anything.
    FillFringeFigures();
    // With no year row to load, the federal grid is left empty.
    if (auto* years = list("?PRPRIORLIST"); years && years->update_view_record()) FillFederalFigures();
    tabs_.SetEntryWizard();
}

int EmployeeListsPart::take_event() {
    // the controls were laid out again for a new window size
    if (form.event() == framework::Resizer::kLaidOutEvent) {
        // A refit makes sense only with an attachment chosen; choice is 0 when no row is.
        const auto* images = form.window().find("?IMAGELIST");
        if (images && images->choice > 0) tabs_.FitAttachmentImage();
    }
    if (DeductionsChanged) {
        // Cleared before the work, not after, so that a change flagged while the order is being
        // put right is still seen at the next event.
        DeductionsChanged = false;
        keep_percent_of_net_last();
    }
    return framework::Benign;
}

// Handles tag, tag all and untag all for the notes and history lists, giving Notify when the field
// was one of these buttons and Benign otherwise. take_new_selection() also calls it with a tag
// button's number, so that a click in the list acts like the button.
int EmployeeListsPart::take_tag_button(int f) {
    auto& win = form.window();
    struct TagButtons {
        const char* tag;
        const char* all;
        const char* none;
        const char* list;
        Queue<TagQueueRow>* queue;
    };
    const TagButtons sets[] = {{"?DASTAG:2", "?DASTAGALL:2", "?DASUNTAGALL:2", "?LIST:4", &TAGQUE2},
                               {"?DASTAG", "?DASTAGALL", "?DASUNTAGALL", "?LIST", &TAGQUE}};
    for (const auto& s : sets) {
        auto* l = list(s.list);
        if (!l) continue;
        const bool notes = s.queue == &TAGQUE2;
        if (f == win.number(s.tag)) {
            if (!l->update_view_record()) return framework::Notify;
            // Rebuilding the queue loses the selection, so the row number is noted first and
            // selected again afterwards.
            const int row = l->selected();
            TagQueueToggle(*s.queue, notes ? NOTE.RECORDID : PREH.RECORDID);
            l->reset_queue();
            l->select_row(row);
        } else if (f == win.number(s.all)) {
            // Starts from an empty queue and reads the file rather than the list, so records that
            // are not loaded in the list get tagged as well.
            s.queue->free();
            data::View rows(notes ? Access_Notes() : Access_PREmpHst());
            if (notes) {
                rows.Order(NOTE_KEYENTITYID);
                // Notes are found by an entity name and the id as text, so employee 52 is looked
                // up as "PREmp" and "52", while history takes the number itself.
                rows.Range({Value("PREmp"), Value(std::to_string(PRE.EmployeeID))});
            } else {
                rows.Order(PREH_KEYEMPLOYEEID);
                rows.Range({number(PRE.EmployeeID)});
            }
            std::vector<std::uint32_t> ids;
            if (rows.Open() == data::Level::Benign)
                while (rows.Next() == data::Level::Benign)
                    ids.push_back(notes ? NOTE.RECORDID : PREH.RECORDID);
            rows.Close();
            // The toggle would remove an id that is already in the queue, so its presence is
            // checked first.
            for (auto id : ids)
                if (!TagQueueHas(*s.queue, id)) TagQueueToggle(*s.queue, id);
            const int row = l->selected();
            l->reset_queue();
            l->select_row(row);
        } else if (f == win.number(s.none)) {
            s.queue->free();
            l->reload();
        } else {
            continue;
        }
        // Reached after all three actions, so the count follows the queue whichever button was
        // pressed.
        tag_count_ = s.queue->records();
        tags_changed_ = true;
        return framework::Notify;
    }
    return framework::Benign;
}

int EmployeeListsPart::take_accepted() {
    const int f = form.field();
    auto& win = form.window();
    if (f == 0) return framework::Benign;
    if (f == win.number("?BACK")) return tabs_.take_back();
    if (f == win.number("?NEXT")) return tabs_.take_next();
    if (f == win.number("?HELP")) {
        tabs_.take_help();
        return framework::Notify;
    }
    // A nonzero result means a tag button was handled; Benign must be zero for other fields to
    // fall through to the tests below.
    if (const int rc = take_tag_button(f)) return rc;
    struct Move {
        const char* button;
        DeductionMove how;
    };
    static constexpr Move kMoves[] = {{"?MOVEUP", DeductionMove::Up},
                                      {"?MOVEDOWN", DeductionMove::Down},
                                      {"?MOVETOP", DeductionMove::ToTop},
                                      {"?MOVEBOTTOM", DeductionMove::ToBottom}};
    for (const auto& m : kMoves) {
        if (f != win.number(m.button)) continue;
        // the order is written at once, so a user who may only read is refused
        if (core::RefusePayrollReadOnly()) return framework::Notify;
        // update_view_record() has to come before MoveDeduction() in the condition, since
        // PRED.RECORDID names the selected deduction only once its record is loaded. The form is
        // reset only if the move reports success.
        auto* l = list("?LIST:5");
        if (l && l->update_view_record() && MoveDeduction(m.how, PRE.EmployeeID, PRED.RECORDID)) refresh();
        return framework::Notify;
    }
    if (f == win.number("?MOVESTATEUPBUTTON") || f == win.number("?MOVESTATEDOWNBUTTON")) {
        if (core::RefusePayrollReadOnly()) return framework::Notify;
        // The same pattern as for deductions, with one flag for the direction: true for the up
        // button, false for the down button.
        auto* l = list("?BROWSE:PREMPS");
        if (l && l->update_view_record() &&
            MoveState(f == win.number("?MOVESTATEUPBUTTON"), PRE.EmployeeID, PRES.RECORDID))
            refresh();
        return framework::Notify;
    }
    if (f == win.number("?FEDW2BUTTON")) {
        if (core::RefusePayrollReadOnly()) return framework::Notify;
        auto* l = list("?PRPRIORLIST");
        // nothing to preview without a year
        if (!l || !l->update_view_record()) return framework::Notify;
        ProcedureTable::instance().call("UpdatePRPriorW2");
        // The year record is written after the procedure returns, without looking at an answer
        // from it. A failed write is reported and the button still counts as handled.
        if (Access_PRPrior().TryUpdate() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " Saving PPRPrior");
        return framework::Notify;
    }
    if (f == win.number("?VIEWPAYMENTHISTORY")) {
        auto* l = list("?PAYHISTORYLIST");
        if (l && l->update_view_record()) {
            // The procedure is called by name without arguments, so the request goes through this
            // global and must be set before the call.
            GLOBALREQUEST = framework::ChangeRecord;
            ProcedureTable::instance().call("OVVIEWPRTRANS");
        }
        return framework::Notify;
    }
    return framework::Benign;
}

int EmployeeListsPart::accepted() {
    const int f = form.field();
    auto& win = form.window();
    if (f == win.number("?ENTRYWIZARD")) {
        // the switch is the frame's; an unbound box is read here
        if (const auto& box = win.control(f); !box.binding()) form.WizardMode = box.checked ? 1 : 0;
        tabs_.SetEntryWizard();
        return framework::Benign;
    }
    // The federal grid shows one year at a time, so accepting a row in the year list refills it
    // from that row.
    if (f == win.number("?PRPRIORLIST")) {
        if (auto* l = list("?PRPRIORLIST"); l && l->update_view_record()) FillFederalFigures();
        return framework::Benign;
    }
    return framework::Benign;
}

int EmployeeListsPart::take_selected() {
    // The tab handling goes first and can end the event with a nonzero result; the state buttons
    // are then left as they are.
    if (const int rc = tabs_.take_selected_before(form.field())) return rc;
    if (form.field() == form.window().number("?BROWSE:PREMPS"))
        if (auto* l = list("?BROWSE:PREMPS")) tabs_.ShowStateMoveButtons(l->row_count());
    return framework::Benign;
}

int EmployeeListsPart::take_new_selection() {
    const int f = form.field();
    auto& win = form.window();
    if (f == 0) return framework::Benign;
    if (f == win.number("?CURRENTTAB")) {
        tabs_.tab_changed();
        // Refilled on arrival at the tab, so the grid matches the year row selected now.
        if (win.control(f).choice == kFederalTab)
            if (auto* l = list("?PRPRIORLIST"); l && l->update_view_record()) FillFederalFigures();
        // Resets the count, the flag and the tag cell only; the ids in TAGQUE and TAGQUE2 stay.
        tag_count_ = 0;
        tags_changed_ = false;
        cells_.TagStr.clear();
        return framework::Benign;
    }
    if (f == win.number("?MARITALSTATUS")) {
        const auto& box = win.control(f);
        // choice counts from 1, so choice 2 reads items[1]. With 0, or a number beyond the list
        // such as 4 of 3 items, the text in the box is used instead.
        const std::string text = box.choice >= 1 && box.choice <= static_cast<int>(box.items.size())
                                     ? box.items[static_cast<std::size_t>(box.choice - 1)].text
                                     : box.text;
        // Text other than these two leaves the stored status unchanged.
        if (text == "Single") PRE.MaritalStatus = 0;
        if (text == "Married") PRE.MaritalStatus = 1;
        return framework::Benign;
    }
    for (const auto& [list_name, tag] : {std::pair{"?LIST:4", "?DASTAG:2"}, std::pair{"?LIST", "?DASTAG"}}) {
        if (f != win.number(list_name)) continue;
        auto& c = win.control(f);
        // A left click in the first column of a row works as the tag button for that row; clicks
        // in other columns just select.
        if (form.keycode() == key::MouseLeft && c.mouse_down_row > 0 && c.mouse_down_column == 1) {
            take_tag_button(win.number(tag));
            // Moves the remembered column off the first one, so a further selection event from the
            // same click does not toggle the tag straight back.
            c.mouse_down_column = 2;
            return framework::Notify;
        }
    }
    if (f == win.number("?IMAGELIST")) {
        auto* l = list("?IMAGELIST");
        // The conditions run left to right, so a missing list is never dereferenced and an empty
        // one is not asked for a record; in both cases the preview gets false.
        tabs_.show_attachment_preview(l && l->row_count() > 0 && l->update_view_record());
    }
    if (f == win.number("?BROWSE:PREMPS"))
        if (auto* l = list("?BROWSE:PREMPS")) tabs_.ShowStateMoveButtons(l->row_count());
    return framework::Benign;
}

void EmployeeListsPart::after_run(int number, int request, int answer) {
    (void)request;
    (void)answer;
    // A run on the year list may have altered the figures, so the grid is refilled. Request and
    // answer are ignored, which means this also happens after a run that ended without a change.
    if (number == dispatch::PriorYear)
        if (auto* l = list("?PRPRIORLIST"); l && l->update_view_record()) FillFederalFigures();
}

}  // namespace qal::employees
