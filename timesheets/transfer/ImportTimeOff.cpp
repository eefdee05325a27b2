// "Import Time Off Remaining Hours": the company's time-off import definition (the PRLimits row
// "Time Off Import" with a blank title: format, file, header option and layout) and the import
// of the remaining vacation, sick and pension hours its file gives per employee. Only the kinds
// the layout holds are written, all employees in one unit of work.
#include <algorithm>
#include <optional>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/TimeOffBalance.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/busy_cursor.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/transfer/LayoutListEditor.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportEmployees.h"
#include "timesheets/transfer/import/ImportFileReader.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kTimeOffControls[] = {
    {K::Option, "?PRLIM:REPORTTYPE", "Import Text File Format"},
    {K::Radio, "?FORMAT:COMMA", "Comma Delimited", "?PRLIM:REPORTTYPE"},
    {K::Radio, "?FORMAT:TAB", "Tab Delimited", "?PRLIM:REPORTTYPE"},
    {K::Radio, "?FORMAT:FIXED", "Fixed Position", "?PRLIM:REPORTTYPE"},
    {K::Prompt, "?FILENAME:PROMPT", "File to be Imported:"},
    {K::Entry, "?FILENAME", "", "", "@s160"},
    {K::Button, "?LOOKUPFILE"},
    {K::Check, "?PRLIM:QUARTER", "File includes header record"},
    {K::List, "?FIELDLIST"},
    {K::Button, "?ADDFIELD", "&Add"},
    {K::Button, "?CHANGEFIELD", "&Change"},
    {K::Button, "?DELETEFIELD", "&Delete"},
    {K::Button, "?MOVETOP"},
    {K::Button, "?MOVEUP"},
    {K::Button, "?MOVEDOWN"},
    {K::Button, "?MOVEBOTTOM"},
    {K::List, "?PREVIEWLIST"},
    {K::Button, "?PREVIEW", "&Preview"},
    {K::Button, "?IMPORT", "&Import"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

constexpr FormField kTimeOffFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
};

struct TimeOffRow {
    std::uint32_t employee = 0;
    std::string name;
    std::optional<Decimal> hours[3];  // vacation, sick pay, pension; none where the line gives none
};

class ImportTimeOff final : public UpdateForm {
  public:
    ImportTimeOff() : UpdateForm("ImportTimeOff", Access_PRLimits()) {
        refuse_read_only = core::RefusePayrollReadOnly;
        window_.title = "Import Time Off Remaining Hours";
        window_.add_controls(kTimeOffControls);
        control("?FORMAT:COMMA").radio_value = Value("C");
        control("?FORMAT:TAB").radio_value = Value("T");
        control("?FORMAT:FIXED").radio_value = Value("F");
        control("?LOOKUPFILE").icon = "lookup.ico";
        control("?FILENAME").bind(bind(file_name_));
        add_lookup(ImportFileLookup("?FILENAME", "?LOOKUPFILE", file_name_));
        const char* tips[] = {"Move to Top", "Move Up", "Move Down", "Move to Bottom"};
        const char* moves[] = {"?MOVETOP", "?MOVEUP", "?MOVEDOWN", "?MOVEBOTTOM"};
        for (int i = 0; i < 4; ++i) control(moves[i]).tip = tips[i];
        control("?IMPORT").disabled = true;
        bind_fields(kTimeOffFields);
        fields_.emplace(*this, "?FIELDLIST", [] { return PRLIM.REPORTTYPE == "F"; });
        preview_.emplace(*this, "?PREVIEWLIST");
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic(
            "html/PR_Electronic_Timesheet_Import.htm#su_eti_insert_or_change_a_timesheet_import_device");
        press_on_key(key::Insert, "?ADDFIELD");
        press_on_key(key::AltI, "?ADDFIELD");
    }

    int init() override {
        keeps_place = true;
        const int asked = global_request();
        if (!PRREADONLY && asked != ChangeRecord && asked != ViewRecord) {  // a read-only user is told why
            take_request();
            response = RequestCancelled;
            return Notify;
        }
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        if (request == ViewRecord) window_.title = "View Record";
        file_name_ = DefinitionFile(PRLIM);
        Access_Systems().Set();
        if (Access_Systems().Next() != Level::Benign) SYS = SystemsRecord{};
        labels_[0] = SYS.VacationTitle.str();
        labels_[1] = SYS.SickTitle.str();
        labels_[2] = SYS.PensionTitle.str();
        for (auto& l : labels_) l.resize(20, ' ');
        auto& module = TransferModule();
        module.ImportFieldQueue.clear();
        if (request == ChangeRecord)
            for (const LayoutEntry& e : DecodeLayout(PRLIM.NameFrom.clip())) {
                ImportFieldRow row;
                row.Contents = name_of(e.code);
                row.Length = static_cast<std::uint8_t>(e.length);
                module.ImportFieldQueue.push_back(row);
            }
        module.ImportFieldNameQueue = {"Employee ID", labels_[0], labels_[1], labels_[2], "Unused"};
        fields_->show();
        show_preview();
        window_.display();
        return rc;
    }

    int take_new_selection() override {
        fields_->take_new_selection(field(), keycode());
        return UpdateForm::take_new_selection();
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (fields_->take_accepted(name)) return Benign;
        if (name == "?PREVIEW") {
            window_.update();
            read_preview();
            return Benign;
        }
        if (name == "?IMPORT") {
            import_hours();
            return Benign;
        }
        const int rc = UpdateForm::take_accepted();
        if (name == "?PRLIM:REPORTTYPE") fields_->show();
        return rc;
    }

  protected:
    bool save() override {
        window_.update();
        std::vector<LayoutEntry> entries;
        for (const auto& r : TransferModule().ImportFieldQueue)
            entries.push_back({code_of(r.Contents.str()), r.Length});
        PRLIM.NameFrom =
            EncodeLayout(entries).substr(0, std::min<std::size_t>(50, EncodeLayout(entries).size()));
        if (!StoreDefinitionFile(PRLIM, file_name_)) {
            select("?FILENAME");
            return false;
        }
        return UpdateForm::save();
    }

  private:
    std::string name_of(char code) const {
        switch (code) {
            case 'E':
                return "Employee ID";
            case 'V':
                return labels_[0];
            case 'S':
                return labels_[1];
            case 'P':
                return labels_[2];
            default:
                return "Unused";
        }
    }
    char code_of(std::string_view name) const {
        if (text_equal(name, "Employee ID")) return 'E';
        const char codes[] = {'V', 'S', 'P'};
        for (int i = 0; i < 3; ++i)
            if (text_equal(name, labels_[i])) return codes[i];
        return 'U';
    }

    void read_preview() {
        const std::string file = clip(file_name_);
        if (file.empty()) {
            message("Please indicate an import file name.", "Missing File Name", Icon::Information);
            return;
        }
        if (!file_exists(file)) {
            message("The selected import file, " + file + " does not exist.|Please select a different file.",
                    "Select New Filename", Icon::Information);
            return;
        }
        rows_.clear();
        std::vector<LayoutEntry> layout;
        for (const auto& r : TransferModule().ImportFieldQueue)
            layout.push_back({code_of(r.Contents.str()), r.Length});
        kinds_ = {false, false, false};
        for (const auto& e : layout)
            for (int k = 0; k < 3; ++k)
                if (e.code == "VSP"[k]) kinds_[static_cast<std::size_t>(k)] = true;
        const char format = PRLIM.REPORTTYPE.empty() ? 'C' : PRLIM.REPORTTYPE.str()[0];
        const auto lines = LoadImportLines(file, "Import.txt", QuoteSeparator(format));
        if (!lines) {
            message("Unable to load the file " + file + " into memory.", "Preview Failed", Icon::Information);
            return;
        }
        auto& module = TransferModule();
        module.ErrQue.clear();
        std::vector<std::string> executives;
        const EmployeeIndex employees = EmployeeIndex::Load();
        for (std::size_t n = 0; n < lines->size(); ++n) {
            if (n == 0 && PRLIM.QUARTER == 1) continue;
            const ImportLine& line = (*lines)[n];
            if (clip(line.text).empty()) continue;
            if (const std::string fault = ImportLineFault(line); !fault.empty()) {
                AddImportError(line.number, fault);
                continue;
            }
            const auto values = SplitImportValues(line.text, format, layout);
            TimeOffRow row;
            std::string fault, id_text;
            for (std::size_t i = 0; i < layout.size(); ++i) {
                const std::string v = i < values.size() ? cut(left_justify(values[i]), 50) : std::string();
                if (layout[i].code == 'E') {
                    id_text = clip(v);
                    const auto id = ReadImportNumber(v);
                    if (!id || *id < Decimal(0) || *id > Decimal(static_cast<std::int64_t>(UINT32_MAX)))
                        fault = "The employee id \"" + id_text + "\" is not an employee id.";
                    else
                        row.employee = static_cast<std::uint32_t>(id->to_int64());
                }
                for (int k = 0; k < 3; ++k) {
                    if (layout[i].code != "VSP"[k] || clip(v).empty()) continue;
                    const auto hours = ReadImportNumber(v);
                    const std::string title = clip(labels_[k]);
                    // the balance passes the employee's time-off form's own check
                    std::string wrong = !hours ? title + " \"" + clip(v) + "\" is not a number"
                                               : core::TimeOffBalanceProblem(title, hours->rounded(2));
                    if (!wrong.empty() && wrong.back() == '.') wrong.pop_back();
                    if (wrong.empty())
                        row.hours[k] = hours->rounded(2);
                    else
                        fault += (fault.empty() ? "" : "; ") + wrong;
                }
            }
            if (fault.empty() && row.employee == 0) fault = "No employee is named on the line.";
            const std::string who =
                ", Employee " + (row.employee ? std::to_string(row.employee) : id_text) + ".";
            if (!fault.empty()) {
                AddImportError(line.number, cut(fault.back() == '.' ? fault : fault + who, 200));
                continue;
            }
            const auto* e = employees.by_id(row.employee);
            if (!e) {
                AddImportError(line.number, "Employee " + std::to_string(row.employee) + " is not on file.");
                continue;
            }
            if (e->Executive && !EXECPR) {
                executives.push_back(std::to_string(row.employee));
                continue;
            }
            row.name = e->FullName;
            rows_.push_back(std::move(row));
        }
        if (!module.ErrQue.empty()) {
            if (GLO.AUDIBLEBEEPS) beep();
            module.ErrQueFinish = 0;
            (void)ProcedureTable::instance().call("BrowseErrQue");
            if (module.ErrQueFinish == 0) rows_.clear();
        }
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const TimeOffRow& a, const TimeOffRow& b) { return a.employee < b.employee; });
        if (!executives.empty()) {
            std::string ids;
            for (const auto& e : executives) ids += (ids.empty() ? "" : ", ") + e;
            message("User " + UserID.clip() +
                        " is not authorized to change the time off of executives.|Left out: " + ids,
                    "Access Denied", Icon::Information);
        }
        show_preview();
    }

    void show_preview() {
        auto& list = control("?PREVIEWLIST");
        list.columns = {
            {.heading = "Emp ID", .width = 30, .picture = "@n_6", .align = Align::Right, .colours = true},
            {.heading = "Employee Name", .width = 120, .picture = "@s50", .colours = true}};
        const char* defaults[] = {"Vacation", "Sick Pay", "Pension"};
        for (int k = 0; k < 3; ++k)
            if (kinds_[static_cast<std::size_t>(k)] || !previewed_)
                list.columns.push_back({.heading = previewed_ ? clip(labels_[k]) : defaults[k],
                                        .width = 50,
                                        .picture = "@n-14.2",
                                        .align = Align::Right,
                                        .colours = true});
        preview_->clear();
        const long bar = static_cast<long>(GLO.LISTBOXGREENBAR);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            QueueRow q;
            q.values = {Value(static_cast<long long>(rows_[i].employee)), Value(rows_[i].name)};
            for (int k = 0; k < 3; ++k)
                if (kinds_[static_cast<std::size_t>(k)])
                    q.values.push_back(rows_[i].hours[k] ? Value(*rows_[i].hours[k]) : Value(""));
            q.looks.assign(q.values.size(), CellLook{.bg = i % 2 == 0 ? bar : -1});
            preview_->add(std::move(q));
        }
        previewed_ = previewed_ || !rows_.empty();
        control("?IMPORT").disabled = rows_.empty() || request == ViewRecord;
    }

    void import_hours() {
        if (rows_.empty()) return;
        const BusyCursor busy(*this);
        data::UnitOfWork work({&Access_PREmp()});
        if (!work) return;
        double PREmpRecord::*fields[] = {&PREmpRecord::VacEarned, &PREmpRecord::SickEarned,
                                         &PREmpRecord::PenEarned};
        for (const auto& r : rows_) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = r.employee;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
            for (int k = 0; k < 3; ++k)
                if (kinds_[static_cast<std::size_t>(k)] && r.hours[k])
                    PRE.*fields[k] = r.hours[k]->to_double();
            if (work.Update(Access_PREmp()) != Level::Benign) break;
        }
        if (work.failed() || work.Commit() != Level::Benign) {
            // the reason first: the rollback clears it
            const std::string why = data::warning_error_text() + " " + data::errorfile();
            (void)work.Rollback();
            message("The hours could not be imported: " + why + "|No employee was changed.", "Import Failed",
                    Icon::Exclamation);
            return;
        }
        message("The values have been successfully imported.", "Process Complete", Icon::Information);
        rows_.clear();
        show_preview();
    }

    std::string file_name_;
    std::string labels_[3];
    std::array<bool, 3> kinds_{false, false, false};
    bool previewed_ = false;
    std::vector<TimeOffRow> rows_;
    std::optional<LayoutListEditor> fields_;
    std::optional<QueueList> preview_;
};

}  // namespace

QALPR_WINDOW(ImportTimeOff, Form);

}  // namespace qal::transfer
