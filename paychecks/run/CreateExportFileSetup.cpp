// The "Posted Timesheet Export Settings" window: the export's columns in file order, moved, added,
// changed and deleted; the destination folder; OK saves, Export Now saves and writes the file.
#include "paychecks/run/CreateExportFileSetup.h"

#include <algorithm>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "paychecks/run/CREATEEXPORTFILE.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/column_name.h"

namespace qal::paychecks {

ExportSetupState& ExportSetup() {
    thread_local ExportSetupState state;
    return state;
}

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::List, "?USEDLIST"},
    {ControlKind::Button, "?MOVETOP"},
    {ControlKind::Button, "?MOVEUP"},
    {ControlKind::Button, "?MOVEDOWN"},
    {ControlKind::Button, "?MOVEBOTTOM"},
    {ControlKind::Button, "?ADD", "&Add"},
    {ControlKind::Button, "?CHANGE", "&Change"},
    {ControlKind::Button, "?DELETE", "&Delete"},
    {ControlKind::Prompt, "?JCL:NAMETO:PROMPT", "Destination Folder"},
    {ControlKind::Entry, "?JCL:NAMETO", "", "", "@s100"},
    {ControlKind::Button, "?FOLDERLOOKUP"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
    {ControlKind::Button, "?EXPORTNOW", "Export Now"},
};

constexpr framework::FormField kFields[] = {{"?JCL:NAMETO", "JCL:NameTo"}};

struct MoveButton {
    const char* control;
    const char* icon;
    const char* tip;
};
constexpr MoveButton kMoveButtons[] = {{"?MOVETOP", "VSMOVEBG.ICO", "Move to Top"},
                                       {"?MOVEUP", "VSMOVEUP.ICO", "Move Up"},
                                       {"?MOVEDOWN", "VSMOVEDN.ICO", "Move Down"},
                                       {"?MOVEBOTTOM", "VSMOVEND.ICO", "Move to Bottom"}};

std::vector<UsedColumn> rows_of(const Queue<UsedColumn>& q) {
    return {q.begin(), q.end()};
}

void store(Queue<UsedColumn>& q, std::vector<UsedColumn> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UsedColumn& a, const UsedColumn& b) { return a.SORTID < b.SORTID; });
    q.free();
    for (UsedColumn& r : rows) {
        r.COLUMN = siblings::GETCOLUMNNAME(static_cast<std::uint8_t>(std::min<int>(r.SORTID, 255)));
        q.add(r);
    }
}

}  // namespace

class CreateExportFileSetup final : public framework::UpdateForm {
  public:
    CreateExportFileSetup() : UpdateForm("CreateExportFileSetup", Access_JCLimits(), "WINDOW") {
        ok_on_f10 = false;
        window_.add_controls(kControls);
        window_.title = "Posted Timesheet Export Settings";
        for (const MoveButton& b : kMoveButtons) {
            control(b.control).icon = b.icon;
            control(b.control).tip = b.tip;
        }
        control("?FOLDERLOOKUP").icon = "lookup.ico";
        control("?JCL:NAMETO").alerted_keys.push_back(framework::key::F2);
        control("?USEDLIST").columns = {{"Field #", 30, "@n_3"},      {"Column", 25, "@s2"},
                                        {"Field Name", 90, "@s22"},   {"Heading", 100, "@s25"},
                                        {"Deduction #", 40, "@n_3b"}, {"Other Pay ID", 40, "@n_3b"}};
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        const int rc = UpdateForm::init();
        list_ = std::make_unique<framework::QueueList>(*this, "?USEDLIST");
        if (request == framework::ViewRecord) {
            window_.title = "View Record";
            for (const char* c : {"?JCL:NAMETO", "?MOVEDOWN", "?ADD", "?DELETE"}) control(c).read_only = true;
            for (const char* c : {"?EXPORTNOW", "?FOLDERLOOKUP"}) control(c).disabled = true;
        } else if (request == framework::InsertRecord) {
            window_.title = "Record Will Be Added";
        }
        ExportSetupState& s = ExportSetup();
        std::vector<UsedColumn> rows;
        for (const ExportColumn& c : load_export_columns(JCL.LIMITID)) {
            UsedColumn u;
            u.SORTID = c.field_number;
            u.ABBREVIATION = c.abbreviation;
            if (const ExportField* f = export_field(c.abbreviation)) u.FIELDNAME = f->name;
            u.COLUMNHEADER = c.heading;
            u.DEDUCTIONNO = c.abbreviation == "DE" ? static_cast<std::uint16_t>(c.number) : 0;
            u.OTHERPAYID = c.abbreviation == "OP" ? c.number : 0;
            rows.push_back(u);
        }
        store(s.UQ, rows);
        s.AQ.free();
        for (const ExportField& f : kExportFields)
            s.AQ.add(AvailableField{FixedString<22>(f.name), FixedString<2>(f.abbreviation)});
        window_.alerted_keys.push_back(framework::key::F10);
        show(s.UQ.records() ? 1 : 0);
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (request == framework::ViewRecord && (name == "?MOVEDOWN" || name == "?ADD" || name == "?DELETE"))
            return UpdateForm::take_accepted();
        if (name == "?MOVETOP" || name == "?MOVEUP" || name == "?MOVEDOWN" || name == "?MOVEBOTTOM") {
            move(name);
        } else if (name == "?ADD") {
            add();
        } else if (name == "?CHANGE") {
            change();
        } else if (name == "?DELETE") {
            remove();
        } else if (name == "?FOLDERLOOKUP") {
            choose_folder();
        } else if (name == "?EXPORTNOW") {
            export_now();
        } else if (name == "?OK") {
            window_.update();
            if (!ok_checks()) return framework::Benign;
        }
        return UpdateForm::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2 &&
            field() == window_.number("?JCL:NAMETO"))
            post(framework::event::Accepted, "?FOLDERLOOKUP");
        if (event() == framework::event::AlertKey && keycode() == framework::key::MouseLeft2 &&
            field() == window_.number("?USEDLIST"))
            post(framework::event::Accepted, "?CHANGE");
        return UpdateForm::take_field_event();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F10) {
            post(framework::event::Accepted, "?OK");
            return framework::Benign;
        }
        return UpdateForm::take_window_event();
    }

  protected:
    bool save() override {
        if (request == framework::ViewRecord) return true;  // viewing writes nothing
        return UpdateForm::save();
    }

  private:
    ExportSetupState& s_ = ExportSetup();

    int highlighted() const { return list_ ? list_->selected() : 0; }

    // The list from UQ, stripes on the odd rows, the row at position highlighted.
    void show(int position) {
        list_->clear();
        int n = 0;
        for (const UsedColumn& u : s_.UQ) {
            framework::QueueRow row;
            row.values = {Value(static_cast<long long>(u.SORTID)),
                          Value(u.COLUMN.str()),
                          Value(u.FIELDNAME.str()),
                          Value(u.COLUMNHEADER.str()),
                          Value(static_cast<long long>(u.DEDUCTIONNO)),
                          Value(static_cast<long long>(u.OTHERPAYID))};
            if (++n % 2 == 1 && GLO.LISTBOXGREENBAR > 0)
                for (int c = 0; c < 6; ++c)
                    row.looks.push_back({.bg = static_cast<long>(GLO.LISTBOXGREENBAR)});
            list_->add(std::move(row));
        }
        if (position > 0 && position <= list_->size()) list_->select(position);
        window_.display();
    }

    void renumber(std::vector<UsedColumn>& rows, int highlight) {
        store(s_.UQ, rows);
        show(highlight);
    }

    void move(const std::string& how) {
        const int at = highlighted();
        std::vector<UsedColumn> rows = rows_of(s_.UQ);
        const int n = static_cast<int>(rows.size());
        if (at < 1 || at > n) return;
        UsedColumn& row = rows[static_cast<std::size_t>(at - 1)];
        const std::uint16_t g = row.SORTID;
        int highlight = at;
        if (how == "?MOVETOP") {
            for (UsedColumn& r : rows)
                if (r.SORTID < g) ++r.SORTID;
            row.SORTID = 1;
            highlight = 1;
        } else if (how == "?MOVEBOTTOM") {
            for (UsedColumn& r : rows)
                if (r.SORTID > g) --r.SORTID;
            row.SORTID = static_cast<std::uint16_t>(n);
            highlight = n;
        } else {
            const int other = how == "?MOVEUP" ? at - 1 : at + 1;
            if (other < 1 || other > n) return;
            std::swap(row.SORTID, rows[static_cast<std::size_t>(other - 1)].SORTID);
            highlight = other;
        }
        renumber(rows, highlight);
    }

    void add() {
        if (s_.UQ.records() >= kMaxExportColumns) {
            message("The export holds at most " + std::to_string(kMaxExportColumns) + " columns.",
                    "Too Many Columns", Icon::Exclamation);
            return;
        }
        const int p = s_.UQ.records() ? highlighted() + 1 : 1;
        s_.ExportColumnStatus = "AC";
        s_.row = UsedColumn{};  // every field of the new row blank
        (void)ProcedureTable::instance().call("CreateExportFileSetupDetail");
        if (sub(s_.ExportColumnStatus.str(), 2, 1) != "O") return;
        std::vector<UsedColumn> rows = rows_of(s_.UQ);
        UsedColumn added = s_.row;
        if (p < static_cast<int>(rows.size()) + 1) {
            for (UsedColumn& r : rows)
                if (r.SORTID >= p) ++r.SORTID;
        }
        added.SORTID = static_cast<std::uint16_t>(p);
        rows.push_back(added);
        renumber(rows, p);
    }

    void change() {
        const int at = highlighted();
        if (at < 1 || at > static_cast<int>(s_.UQ.records())) return;
        s_.ExportColumnStatus = "CC";
        s_.row = s_.UQ.at(static_cast<std::size_t>(at));
        (void)ProcedureTable::instance().call("CreateExportFileSetupDetail");
        if (sub(s_.ExportColumnStatus.str(), 2, 1) != "O") return;
        std::vector<UsedColumn> rows = rows_of(s_.UQ);
        rows[static_cast<std::size_t>(at - 1)] = s_.row;
        renumber(rows, at);
    }

    void remove() {
        const int at = highlighted();
        if (at < 1 || at > static_cast<int>(s_.UQ.records())) return;
        if (message("Are you sure you want to delete the|highlighted record?", "Confirm Delete",
                    Icon::Question, "&Yes|&No", 1) != 1)
            return;
        std::vector<UsedColumn> rows = rows_of(s_.UQ);
        rows.erase(rows.begin() + (at - 1));
        std::uint16_t n = 0;
        for (UsedColumn& r : rows) r.SORTID = ++n;
        renumber(rows, std::min<int>(at, static_cast<int>(rows.size())));
    }

    void choose_folder() {
        window_.update();
        framework::FileDialogRequest r;
        r.kind = framework::FileDialogRequest::Kind::Folder;
        r.title = "Select a Folder for File Export";
        r.patterns = "*.*";
        r.folder = JCL.NameTo.clip();
        if (const auto chosen = framework::file_dialog(r)) {
            std::string folder = *chosen;
            while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
            JCL.NameTo = folder;
        }
        window_.display();
    }

    std::vector<ExportColumn> columns() const {
        std::vector<ExportColumn> out;
        for (const UsedColumn& u : s_.UQ)
            out.push_back({u.SORTID, u.ABBREVIATION.clip(), u.COLUMNHEADER.clip(),
                           u.ABBREVIATION == "DE"   ? u.DEDUCTIONNO
                           : u.ABBREVIATION == "OP" ? u.OTHERPAYID
                                                    : 0u});
        return out;
    }

    bool ok_checks() {
        if (request == framework::ViewRecord) return true;
        if (JCL.NameTo.clip().empty() &&
            message("You have not specified a folder for saving the exported|file. Do you want to save these "
                    "settings without a |destination folder?",
                    "Confirm Saving with No Destination Folder", Icon::Question, "&Yes|&No", 2) != 1)
            return false;
        return save_export_columns(JCL.LIMITID, columns());
    }

    void export_now() {
        window_.update();
        if (JCL.NameTo.clip().empty()) {
            message(
                "You cannot export the file without first specifying|a destination folder for saving the "
                "exported file.",
                "No Destination Folder", Icon::Asterisk);
            select("?JCL:NAMETO");
            return;
        }
        if (!save_export_columns(JCL.LIMITID, columns())) return;
        if (Access_JCLimits().TryUpdate() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Saving JCLimits");
            return;
        }
        const std::uint32_t id = JCL.LIMITID;
        CREATEEXPORTFILE();
        JCL.LIMITID = id;
        (void)Access_JCLimits().TryFetch(JCL_KEYLIMITID);
        window_.display();
    }

    std::unique_ptr<framework::QueueList> list_;
};

QALPR_WINDOW(CreateExportFileSetup, Form);

}  // namespace qal::paychecks
