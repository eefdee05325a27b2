// The buttons of the timesheet form's eight tabs: the pay period, the weekly and bi-weekly grid
// lines, the single-day Add and Delete, salary distribution, pay packages, standard deductions,
// notes, attachments, help and the employee's information. A command runs in two halves: before
// the framework's own handling of the accepted button (take_accepted) and after it (accepted);
// Notify abandons the event. Every command that changes data refuses a read-only user, and a
// command that writes several rows writes them in one transaction, after every question.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/AccessRights.h"
#include "core/AttachmentFiles.h"
#include "core/ShowLaunchError.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"
#include "timesheets/ProrateSalary.h"
#include "timesheets/SelectPayPak.h"
#include "timesheets/TimesheetCommands.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

// ---- routines the commands share with their tests ----------------------------------------------

namespace {

// Extensions opened without a question: documents and pictures.
constexpr std::array<const char*, 20> kDocumentExtensions{"PDF", "TIF", "TIFF", "BMP", "JPG",  "JPEG", "GIF",
                                                          "PNG", "DOC", "DOCX", "XLS", "XLSX", "PPT",  "PPTX",
                                                          "TXT", "CSV", "RTF",  "ODT", "ODS",  "ODP"};

std::string extension_of(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string() : upper(clip(std::string(name.substr(dot + 1))));
}

std::string file_name_part(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    return clip(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
}

bool call_if_there(std::string_view name) {
    auto& table = ProcedureTable::instance();
    if (!table.find(name)) return false;
    (void)table.call(name);
    return true;
}

void report(const char* step) {
    data::ShowFailure(clip(data::error()) + step);
}

}  // namespace

std::string TimesheetAttachmentCaption(std::string_view path) {
    if (clip(core::CompanySetupIni().read("Dornvale Tarnock", "AttachmentCaption", "F")) == "F")
        return file_name_part(path);
    const std::string first = clip(PRE.FirstName.str());
    return "Timesheet for Emp. (" + std::to_string(PRE.EmployeeID) + ") " + first.substr(0, 1) + ". " +
           clip(PRE.LastName.str());
}

bool OpensWithoutQuestion(std::string_view path) {
    const std::string extension = extension_of(path);
    return std::find(kDocumentExtensions.begin(), kDocumentExtensions.end(), extension) !=
           kDocumentExtensions.end();
}

bool AttachTimesheetFiles(const std::vector<std::string>& files) {
    auto& images = Access_Images();
    std::vector<std::uint32_t> stored;
    auto undo = [&stored] {
        for (const auto record : stored) siblings::RemoveAttachment(record);
        siblings::SweepRemovedAttachments();
    };
    data::UnitOfWork work({&images});
    if (!work) return false;
    for (const auto& file : files) {
        if (!file_exists(file) || folder_exists(file)) {
            message("The file " + file + " cannot be found.|Nothing was attached.", "Attachment",
                    Icon::Exclamation);
            undo();
            return false;
        }
        images.Clear();
        if (images.TryPrimeAutoInc() != Level::Benign) {
            report(" Autoincrementing Images");
            undo();
            return false;
        }
        IMG.Type = "PRTimHd";
        IMG.NUMERICID = PRTH.TimesheetID;
        IMG.FILENAME = file;
        IMG.CAPTION = TimesheetAttachmentCaption(file);
        IMG.IMAGETYPE = core::AttachmentType(file);
        const auto stamp = file_modified(file);
        IMG.FILEDATE = stamp && stamp->date ? stamp->date : today();
        if (images.TryInsert() != Level::Benign) {
            data::ShowFailure("Error Inserting Images");
            undo();
            return false;
        }
        if (!siblings::StoreAttachment(IMG.RECORDID, file)) {
            undo();
            return false;
        }
        stored.push_back(IMG.RECORDID);
    }
    if (work.Commit() != Level::Benign) {
        undo();
        return false;
    }
    return true;
}

bool DeleteTimesheetLine(std::uint32_t detail_id) {
    auto& lines = Access_PRTimDet();
    auto& commissions = Access_ARInvC();
    data::UnitOfWork work({&lines, &commissions});
    if (!work) return false;
    PRTD.DetailID = detail_id;
    if (lines.TryFetch(PRTD_KEYDETAILID) != data::Level::Benign) return false;
    if (PRTD.COMMISSION == 1) {
        // the invoice commissions this line paid may be paid on another timesheet
        const std::uint32_t timesheet = PRTH.TimesheetID;
        std::vector<std::int64_t> rows;
        ARIC = ARInvCRecord{};
        ARIC.TIMHDID = timesheet;
        commissions.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
        while (commissions.Next() == Level::Benign && ARIC.TIMHDID == timesheet)
            if (ARIC.TimDetID == detail_id) rows.push_back(commissions.Position());
        for (const auto row : rows) {
            if (commissions.Reget(row) != Level::Benign) continue;
            ARIC.TIMHDID = 0;
            ARIC.TimDetID = 0;
            ARIC.AMOUNTTOPAY = Decimal(0);
            if (commissions.TryUpdate() != data::Level::Benign) {
                report(" Saving ARInvC");
                return false;
            }
        }
        PRTD.DetailID = detail_id;
        if (lines.TryFetch(PRTD_KEYDETAILID) != data::Level::Benign) return false;
    }
    if (lines.TryDelete() != data::Level::Benign) {
        report(" Deleting PRTimDet");
        return false;
    }
    return work.Commit() == Level::Benign;
}

// ---- the form's part ----------------------------------------------------------------------------

namespace {

constexpr const char* kReadOnlyRefused[] = {
    "?CHANGEPERIOD",
    "?INSERTWEEKLY",
    "?CHANGEWEEKLY",
    "?DELETEWEEKLY",
    "?INSERTBIWEEKLY",
    "?CHANGEBIWEEKLY",
    "?DELETEBIWEEKLY",
    "?INSERT",
    "?DELETE",
    "?DISTRIBUTESALARYDAILY",
    "?DISTRIBUTESALARYWEEKLY",
    "?DISTRIBUTESALARYBIWEEKLY",
    "?DISTRIBUTESALARYSALARY",
    "?RETRIEVEPAYPAKSALARY",
    "?RETRIEVEPAYPAKOTHER",
    "?INSERTNOTE",
    "?CHANGENOTE",
    "?DELETENOTE",
    "?INSERTIMAGE",
    "?CHANGE:5",
    "?DELETEIMAGE",
};

constexpr const char* kHelpTopics[] = {
    "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_timesheet_",
    "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_weekly_timesheet",
    "html/PR_Timesheets_By_Employees.htm#pr_tsbe_biweekly",
    "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_salary_timesheet",
    "html/PR_Timesheets_By_Employees.htm#pr_cat_other_pay_tab",
    "html/PR_Timesheets_By_Employees.htm#pr_cat_deductions_tab",
    "html/PR_Timesheets_By_Employees.htm#NotesTab",
    "html/PR_Timesheets_By_Employees.htm#AttachmentsTab",
};

// The grid tabs' buttons and windows.
struct Grid {
    const char* insert;
    const char* change;
    const char* remove;
    const char* list;
    const char* line_window;
    int days;
    bool flag_before_asking;  // the bi-weekly Delete marks the lines changed before it asks
};
constexpr Grid kWeekly{
    "?INSERTWEEKLY", "?CHANGEWEEKLY", "?DELETEWEEKLY", "?LIST:2", "UpdatePRTempQ", 7, false};
constexpr Grid kBiWeekly{
    "?INSERTBIWEEKLY", "?CHANGEBIWEEKLY", "?DELETEBIWEEKLY", "?LIST:3", "UpdatePRTempQ14", 14, true};

class TimesheetCommandsPart final : public TimesheetFormPart {
  public:
    using TimesheetFormPart::TimesheetFormPart;

    // The form takes files dropped from the desktop: the Attachments tab attaches them.
    int init() override {
        auto& ids = form.window().drop_ids;
        if (std::find(ids.begin(), ids.end(), FileDropId) == ids.end()) ids.emplace_back(FileDropId);
        return Level::Benign;
    }

    // Files dropped on the form wait here for the Add of the Attachments tab the drop presses.
    int take_event() override {
        if (form.event() == event::Drop && !dropped_files().empty()) dropped_ = dropped_files();
        // Before the form's lists see the button: the single-day list opens its line form itself.
        if (form.event() != event::Accepted) return Level::Benign;
        const std::string name = control_name();
        if (name.empty()) return Level::Benign;
        for (const char* refused : kReadOnlyRefused)
            if (name == refused && core::RefusePayrollReadOnly()) return Level::Notify;
        if (name == "?INSERT") return add_single_day_line();
        return Level::Benign;
    }

    int take_accepted() override {
        const std::string name = control_name();
        if (name.empty()) return Level::Benign;
        for (const Grid* g : {&kWeekly, &kBiWeekly}) {
            if (name == g->insert) return add_grid_line(*g);
            if (name == g->change) return change_grid_line(*g);
            if (name == g->remove) return delete_grid_line(*g);
        }
        if (name == "?CHANGEPERIOD") return change_period();
        if (name == "?DISTRIBUTESALARYDAILY" || name == "?DISTRIBUTESALARYWEEKLY" ||
            name == "?DISTRIBUTESALARYBIWEEKLY" || name == "?DISTRIBUTESALARYSALARY")
            return distribute_salary();
        if (name == "?RETRIEVEPAYPAKSALARY") return pay_package(true);
        if (name == "?INSERTNOTE") {
            JOBFIELD = "PRTimHd";
            ReportFilter = std::to_string(PRTH.TimesheetID);
            form.LinesChanged = 1;
        }
        if (name == "?DELETENOTE" || name == "?CHANGE:5") form.LinesChanged = 1;
        if (name == "?PRINTNOTES") {
            JOBFIELD = "PRTimHd";
            ReportFilter = std::to_string(PRE.EmployeeID);
            (void)call_if_there("LIMITPRINTNOTES");
        }
        if (name == "?INSERTIMAGE") return insert_attachments();
        if (name == "?DELETEIMAGE") return delete_attachment();
        if (name == "?OPENIMAGE") return open_attachment();
        if (name == "?ATTACHMENTCLICKREGION") form.post(event::Accepted, "?OPENIMAGE");
        if (name == "?HELP") return help();
        return Level::Benign;
    }

    int accepted() override {
        const std::string name = control_name();
        if (name.empty()) return Level::Benign;
        if (name == "?INSERT") form.window().update();
        if (name == "?DELETE") return delete_single_day_line();
        if (name == "?RETRIEVEPAYPAKOTHER") {
            form.window().update();
            return pay_package(false);
        }
        if (name == "?STDEDBUTTON") {
            form.window().update();
            (void)call_if_there("StDedPopup");
            form.reset(true);
            form.window().display();
        }
        if (name == "?CHANGENOTE") {
            form.window().update();
            form.LinesChanged = 1;
        }
        if (name == "?DASTAG" || name == "?DASTAGALL" || name == "?DASUNTAGALL") {
            form.window().update();
            if (name == "?DASTAG") form.TagNote();
            if (name == "?DASTAGALL") form.TagAllNotes();
            if (name == "?DASUNTAGALL") form.UntagAllNotes();
        }
        if (name == "?LOCALEMPLOYEENAMEREGION") (void)call_if_there("ViewEmployeeInfo");
        return Level::Benign;
    }

  private:
    std::string control_name() const {
        const int f = form.field();
        return f ? form.window().control(f).name() : std::string();
    }

    // The timesheet's employee in the PREmp buffer; a timesheet whose employee is gone takes no
    // new lines.
    bool employee_found() {
        PRE.EmployeeID = PRTH.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) return true;
        message(
            "This timesheet does not contain a valid Employee ID.  Please cancel the timesheet and try "
            "again.",
            "Invalid EmployeeID", Icon::Information);
        return false;
    }

    static bool confirm_delete() {
        return message("Are you sure you wish to delete this record?", "Confirm Delete", Icon::Question,
                       std::string("&Yes|&No"), 2) == 1;
    }

    void refresh() {
        form.reset(true);
        form.window().display();
    }

    void grid_buttons(const Grid& g) {
        const bool rows = PRTempQ().Records() > 0;
        form.control(g.change).disabled = !rows;
        form.control(g.remove).disabled = !rows;
    }

    void sort_grid() {
        if (PRB.SORTBY == 1) PRTempQ().SortByDistribution();
    }

    std::size_t highlighted(const Grid& g) {
        const auto rows = PRTempQ().Records();
        const int choice = form.control(g.list).choice;
        return choice >= 1 && static_cast<std::size_t>(choice) <= rows ? static_cast<std::size_t>(choice) : 0;
    }

    int add_grid_line(const Grid& g) {
        if (!employee_found()) return Level::Notify;
        auto& m = TimesheetModule();
        m.AddAnotherLine = 0;
        m.LineAction = 'I';
        (void)call_if_there(g.line_window);
        refresh();
        if (TimesheetModule().AddAnotherLine == 1) form.post(event::Accepted, g.insert);
        grid_buttons(g);
        sort_grid();
        if (PRTempQ().Records() > 0) form.select(g.list);
        form.LinesChanged = 1;
        refresh();
        return Level::Benign;
    }

    int change_grid_line(const Grid& g) {
        if (const auto row = highlighted(g); row && PRTempQ().Get(row)) {
            TimesheetModule().LineAction = 'C';
            (void)call_if_there(g.line_window);
            sort_grid();
            refresh();
        }
        form.LinesChanged = 1;
        return Level::Benign;
    }

    int delete_grid_line(const Grid& g) {
        if (g.flag_before_asking) form.LinesChanged = 1;
        const auto row = highlighted(g);
        if (!row) return Level::Benign;
        if (!confirm_delete()) return Level::Notify;
        if (PRTempQ().Get(row)) PRTempQ().Delete();
        refresh();
        grid_buttons(g);
        form.LinesChanged = 1;
        return Level::Benign;
    }

    int change_period() {
        TimesheetModule().LineAction = 'C';
        const bool grid = form.WeeklyVisited || form.BiWeeklyVisited;
        if (grid && TimesheetModule().GridMode != 0) {
            // the grid's lines go to the file first, then come back for the new period
            auto& table = ProcedureTable::instance();
            if (table.find("MakePRTimDet")) {
                const auto r = table.call("MakePRTimDet");
                if (const auto* v = std::get_if<Value>(&r); v && v->as_int() == 0) return Level::Notify;
            }
        }
        PayPeriodEndDate = PRTH.ENDDATE;
        (void)call_if_there("SetPayPeriod");
        PRTH.ENDDATE = PayPeriodEndDate;
        store_header();
        (void)call_if_there("SetTimesheetHeadings");
        if (grid) (void)call_if_there("ReloadTimesheetGrid");
        refresh();
        return Level::Benign;
    }

    // The header as it stands, when it is on file already (a new one is stored by OK).
    void store_header() {
        const PRTimHdRecord edited = PRTH;
        auto& f = Access_PRTimHd();
        const bool stored = f.TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign;
        PRTH = edited;
        if (stored && f.TryUpdate() != data::Level::Benign) data::ShowFailure(clip(data::error()));
    }

    int add_single_day_line() {
        if (!employee_found()) return Level::Notify;
        TimesheetModule().AddAnotherLine = PRB.REINSERT != 0 ? 1 : 0;
        form.LinesChanged = 1;
        return Level::Benign;
    }

    // The highlighted line of a list over a file, loaded in its record buffer.
    bool highlighted_record(const char* list) {
        auto* rows = dynamic_cast<BrowseList*>(form.control(list).feed);
        return rows && rows->selected() && rows->update_view_record();
    }

    void reload(const char* list) {
        if (auto* rows = dynamic_cast<BrowseList*>(form.control(list).feed)) rows->reset_queue();
    }

    // The line is deleted here, with the commissions it paid, after the question: the list only
    // shows what is left.
    int delete_single_day_line() {
        form.window().update();
        form.LinesChanged = 1;
        if (!confirm_delete()) return Level::Notify;
        if (!highlighted_record("?LIST")) return Level::Notify;
        const std::uint32_t line = PRTD.DetailID;
        if (DeleteTimesheetLine(line)) {
            reload("?LIST");
            refresh();
        }
        return Level::Notify;
    }

    int distribute_salary() {
        form.window().update();
        if (ProrateSalary(form.tab_shown())) form.LinesChanged = 1;
        refresh();
        return Level::Benign;
    }

    int pay_package(bool from_salary) {
        PayPackage().Result = 0;
        (void)call_if_there("SelectPayPak");
        const int result = PayPackage().Result;
        if (result == 0) return Level::Benign;
        form.LinesChanged = 1;
        reload("?LIST");
        if (from_salary && result == 2) form.show_tab(OtherPayTab);
        if (!from_salary && result == 1) form.show_tab(SalaryTab);
        refresh();
        return Level::Benign;
    }

    int insert_attachments() {
        std::vector<std::string> files;
        const auto dropped = std::move(dropped_);
        dropped_.clear();
        if (!dropped.empty()) {
            const std::string wording = dropped.size() > 1 ? "these files" : "this file";
            if (message("Would you like to attach " + wording + "|to this timesheet?", "Attach?",
                        Icon::Question, std::string("&Yes|&No")) == 1)
                files = dropped;
        } else {
            FileDialogRequest r;
            r.title = "Select one or more files to Attach";
            r.patterns =
                "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document "
                "Files|*.doc|Spreadsheets|*.xl*|"
                "Web Pages|*.htm*;*.php";
            if (const auto chosen = multi_file_dialog(r)) files = *chosen;
        }
        if (files.empty()) return Level::Benign;
        PRE.EmployeeID = PRTH.EmployeeID;
        (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        if (AttachTimesheetFiles(files)) {
            form.LinesChanged = 1;
            reload("?IMAGELIST");
            if (auto* rows = dynamic_cast<BrowseList*>(form.control("?IMAGELIST").feed))
                rows->scroll(event::ScrollBottom);
            form.post(event::NewSelection, "?IMAGELIST");
        }
        return Level::Benign;
    }

    int delete_attachment() {
        if (!highlighted_record("?IMAGELIST")) return Level::Benign;
        if (message("Are you sure you want to delete the highlighted attachment?", "Confirm Delete",
                    Icon::Question, std::string("&Yes|&No")) != 1)
            return Level::Notify;
        const std::uint32_t record = IMG.RECORDID;
        siblings::RemoveAttachment(record);
        if (Access_Images().TryDelete() != data::Level::Benign) {
            report(" Deleting Images");
            return Level::Notify;
        }
        siblings::SweepRemovedAttachments();
        form.LinesChanged = 1;
        reload("?IMAGELIST");
        form.post(event::NewSelection, "?IMAGELIST");
        return Level::Benign;
    }

    // A working copy of the stored file opens with its program; a file that is neither a document
    // nor a picture may be a program, so the user is asked first.
    int open_attachment() {
        if (!highlighted_record("?IMAGELIST")) return Level::Benign;
        PDFFILENAME.clear();
        (void)call_if_there("EXTRACTIMAGEFILE");
        const std::string file = clip(PDFFILENAME);
        if (file.empty()) return Level::Benign;
        if (!OpensWithoutQuestion(file) &&
            message("This attachment is not a document or a picture (" + file_name_part(file) +
                        ").|Opening it may start a program.||Do you want to open it?",
                    "Open Attachment?", Icon::Question, std::string("&Yes|&No"), 2) != 1)
            return Level::Benign;
        core::ShowLaunchError(0, file);
        return Level::Benign;
    }

    int help() {
        TimesheetModule().AddAnotherLine = 0;
        const int tab = form.tab_shown();
        if (tab >= 1 && tab <= static_cast<int>(std::size(kHelpTopics)))
            form.set_help_topic(kHelpTopics[tab - 1]);
        form.show_help();
        return Level::Notify;
    }

    std::vector<std::string> dropped_;
};

}  // namespace

std::unique_ptr<TimesheetFormPart> MakeTimesheetCommandsPart(UpdatePRTimHd& form) {
    return std::make_unique<TimesheetCommandsPart>(form);
}

}  // namespace qal::timesheets
