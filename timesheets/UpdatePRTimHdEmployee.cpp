// The timesheet form's small routines around its employee: important notes popping up, the job
// timesheet headers, the piecework layout, the two modes (choosing the employee, editing the
// timesheet), the attachment preview's fit and the note tags.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/AccessRights.h"
#include "core/FitAttachmentPreview.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/view_manager.h"
#include "platform/framework/image_resource.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {
namespace {

using namespace qal::framework;

// Hidden for a piecework employee (units, not hours: no overtime or premium).
constexpr const char* kHourlyOnly[] = {
    "?OVERTIMEHOURSPROMPT",
    "?PREMIUMHOURSPROMPT",
    "?GTOVTHOURS",
    "?GTPREMIUMHOURS",
    "?PROMPT15",
    "?PROMPT17",
    "?PROMPT18",
    "?HOURSPROMPT1",
    "?HOURSPROMPT2",
    "?HOURSPROMPT3",
    "?TOTALREGHOURS",
    "?TOTALOVTHOURS",
    "?TOTALPREMIUMHOURS",
    "?TOTALOVERTIMEPROMPT",
    "?TOTALPREMIUMPROMPT",
};
// Shown again for an hourly employee only with the right to see wage rates.
constexpr const char* kHourlyEarnings[] = {"?TOTALOVTEARNINGS", "?TOTALPREMIUMEARNINGS"};

constexpr const char* kEmployeeModeOff[] = {"?SHEET1", "?GROUP1", "?OK", "?INSERT"};

std::string fail_text(const char* step) {
    return clip(data::error()) + step;
}

}  // namespace

std::string UpdatePRTimHd::WrapNoteText(const std::string& note) {
    std::string text = note;
    const std::size_t length = clip(text).size();
    std::size_t at = 49;  // character 50, counted from 1
    while (at < length) {
        if (text[at] == ' ') {
            text[at] = '|';
            at += 50;
        } else {
            ++at;
        }
    }
    return text;
}

void UpdatePRTimHd::ShowEmployeeNotes() {
    if (PRTH.EmployeeID == 0) return;
    auto& notes = Access_Notes();
    const std::string owner = std::to_string(PRTH.EmployeeID);
    std::vector<std::int64_t> rows;
    {
        data::View view(notes);
        view.Order(NOTE_KEYENTITYID);
        view.Range({Value("PREmp"), Value(owner)});
        if (view.Open() != data::Level::Benign) return;
        while (view.Next() == data::Level::Benign)
            if (NOTE.REMINDFLAGS.str().find('A') != std::string::npos) rows.push_back(notes.Position());
        view.Close();
    }
    for (const auto row : rows) {
        if (notes.Reget(row) != data::Level::Benign) continue;
        const std::string wrapped = clip(WrapNoteText(NOTE.NOTE.str()));
        const std::string shown = NOTE.HEADING.clip() + "|" + wrapped;
        const unsigned answer =
            message(shown, "Important Employee Note", Icon::Information, "&OK|&Stop|&Delete", 1);
        if (answer != 1 && core::RefusePayrollReadOnly())
            continue;  // a note is changed only with write access
        if (answer == 2) {
            std::string flags = NOTE.REMINDFLAGS.str();
            if (const auto a = flags.find('A'); a != std::string::npos) flags.erase(a, 1);
            NOTE.REMINDFLAGS = flags;
            if (NOTE.REMINDFLAGS.clip().empty()) NOTE.REMINDTYPE = 0;
            if (notes.TryUpdate() != data::Level::Benign) message(fail_text(" Saving Notes."));
        } else if (answer == 3) {
            if (message(shown + "||Are you sure you want to delete this employee note?",
                        "Confirm Delete Note", Icon::Question, "&Yes|&No", 2) == 1 &&
                notes.TryDelete() != data::Level::Benign)
                message(fail_text(" Deleting Notes."));
        }
    }
}

// The upkeep belongs to the batch routines; as the payroll processing window does after a
// posting, the form calls it by name and a company without it still saves its timesheets.
bool UpdatePRTimHd::RebuildJobTimesheetHeaders() {
    if (!ProcedureTable::instance().find("RebuildJobTimesheetHeaders")) return true;
    const auto r = ProcedureTable::instance().call("RebuildJobTimesheetHeaders");
    return !std::holds_alternative<CallError>(r);
}

void UpdatePRTimHd::ApplyPieceworkLayout() {
    PRE = PREmpRecord{};
    PRE.EmployeeID = PRTH.EmployeeID;
    const bool found =
        PRTH.EmployeeID != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    const bool piecework = found && PRE.PayType.clip() == "Piecework";
    std::vector<std::string> day_totals;
    for (int d = 1; d <= 7; ++d) {
        day_totals.push_back("?DAY" + std::to_string(d) + "OVTHOURS:2");
        day_totals.push_back("?DAY" + std::to_string(d) + "PREMIUMHOURS:2");
    }
    for (const char* c : kHourlyOnly) control(c).hidden = piecework;
    for (const auto& c : day_totals) control(c).hidden = piecework;
    const bool rates = !user_found_ || USR.ViewWageRatesRight == 1;
    for (const char* c : kHourlyEarnings) control(c).hidden = piecework || !rates;
    control("?TOTALREGULARPROMPT").text = piecework ? "Total Units:" : "Total Regular:";
    control("?REGULARHOURSPROMPT").text = piecework ? "Piecework Units:" : "Regular Hours:";
    control("?TOTALREGULARPROMPT").hidden = false;
    control("?REGULARHOURSPROMPT").hidden = false;
    control("?TAB:4").disabled = piecework;
    PRTH.PIECEWORK = piecework ? 1 : 0;
    if (tab_shown() == SingleDayTab) list_headings(SingleDayTab);
}

void UpdatePRTimHd::EnterEmployeeMode() {
    control("?LOCALEMPLOYEENAME:2").hidden = true;
    control("?LOCALEMPLOYEENAMEREGION").hidden = true;
    for (const char* c : kEmployeeModeOff) control(c).disabled = true;
    control("?LOCALEMPLOYEENAME").hidden = false;
    control("?ENTEREDEMPLOYEE").disabled = false;
    control("?CALLLOOKUP").disabled = false;
}

void UpdatePRTimHd::EnterTimesheetMode() {
    control("?LOCALEMPLOYEENAME:2").hidden = false;
    control("?LOCALEMPLOYEENAMEREGION").hidden = false;
    for (const char* c : kEmployeeModeOff) control(c).disabled = false;
    if (viewing()) control("?SHEET1").disabled = true;
    control("?LOCALEMPLOYEENAME").hidden = true;
    control("?ENTEREDEMPLOYEE").disabled = true;
    control("?CALLLOOKUP").disabled = true;
    const int tab = tab_shown();
    select(tab == WeeklyTab ? "?LIST:2" : tab == BiWeeklyTab ? "?LIST:3" : "?LIST");
}

void UpdatePRTimHd::ShowAttachmentPreview() {
    struct Icon {
        const char* type;
        const char* picture;
    };
    static constexpr Icon kIcons[] = {
        {"PDF", "~pdf.png"},      {"DOC", "~worddoc.png"}, {"XL", "~xldoc.png"},        {"PPT", "~ppdoc.png"},
        {"TXT", "~textfile.png"}, {"WebPage", "~web.png"}, {"Other", "~OtherFile.png"},
    };
    auto& image = control("?IMAGE");
    image.hidden = true;
    image.properties["Scaled"] = Value(1);
    const int row = control("?IMAGELIST").choice;
    std::vector<ImagesRecord> documents;
    {
        data::View view(Access_Images());
        view.Order(IMG_KEYTYPENUMERICID);
        view.Range({Value("PRTimHd"), Value(static_cast<long long>(PRTH.TimesheetID))});
        if (view.Open() != data::Level::Benign) return;
        while (view.Next() == data::Level::Benign) documents.push_back(IMG);
        view.Close();
    }
    if (row < 1 || static_cast<std::size_t>(row) > documents.size()) return;
    IMG = documents[static_cast<std::size_t>(row - 1)];
    std::string picture;
    for (const auto& i : kIcons)
        if (IMG.IMAGETYPE.clip() == i.type) picture = i.picture;  // the whole value: "XLS" is a picture
    if (picture.empty()) {
        const std::string stored = IMG.FILENAME.clip();
        std::error_code missing;
        if (!stored.empty() && std::filesystem::exists(native_path(stored), missing)) {
            picture = stored;
        } else {
            PDFFILENAME.clear();
            if (ProcedureTable::instance().find("EXTRACTIMAGEFILE"))
                (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
            picture = clip(PDFFILENAME).empty() ? std::string("~nophoto.gif") : clip(PDFFILENAME);
        }
    }
    image.text = picture;
    const auto size = find_image(picture);
    FitAttachmentImage(size ? size->width : 0, size ? size->height : 0);
    image.hidden = false;
}

void UpdatePRTimHd::FitAttachmentImage(int picture_width, int picture_height) {
    core::FitAttachmentPreview(window_, window_.at.h - 300 + GLO.IMAGEHEIGHT, picture_width, picture_height);
}

// The notes list's rows are the timesheet's notes in the list's order; its feed shows them.
void UpdatePRTimHd::TagNote() {
    const auto& list = control("?LIST:4");
    const int row = list.choice;
    if (row < 1) return;
    std::vector<std::uint32_t> ids;
    {
        data::View view(Access_Notes());
        view.Order(NOTE_KEYENTITYID);
        view.Range({Value("PRTimHd"), Value(std::to_string(PRTH.TimesheetID))});
        if (view.Open() != data::Level::Benign) return;
        while (view.Next() == data::Level::Benign) ids.push_back(NOTE.RECORDID);
        view.Close();
    }
    if (static_cast<std::size_t>(row) > ids.size()) return;
    const std::uint32_t id = ids[static_cast<std::size_t>(row - 1)];
    std::vector<std::uint32_t> tagged;
    for (std::size_t i = 1; i <= TAGQUE2.records(); ++i) {
        (void)TAGQUE2.get(i);
        tagged.push_back(TAGQUE2.buffer().RecordID);
    }
    const auto at = std::find(tagged.begin(), tagged.end(), id);
    if (at == tagged.end()) {
        tagged.push_back(id);
        TagStr = "*";
    } else {
        tagged.erase(at);
        TagStr.clear();
    }
    std::sort(tagged.begin(), tagged.end());
    TAGQUE2.free();
    for (const auto t : tagged) {
        TAGQUE2.buffer().RecordID = t;
        TAGQUE2.add();
    }
}

void UpdatePRTimHd::TagAllNotes() {
    TAGQUE2.free();
    data::View view(Access_Notes());
    view.Order(NOTE_KEYENTITYID);
    view.Range({Value("PRTimHd"), Value(std::to_string(PRTH.TimesheetID))});
    if (view.Open() != data::Level::Benign) return;
    std::vector<std::uint32_t> ids;
    while (view.Next() == data::Level::Benign) ids.push_back(NOTE.RECORDID);
    view.Close();
    std::sort(ids.begin(), ids.end());
    for (const auto id : ids) {
        TAGQUE2.buffer().RecordID = id;
        TAGQUE2.add();
    }
}

void UpdatePRTimHd::UntagAllNotes() {
    TAGQUE2.free();
}

}  // namespace qal::timesheets
