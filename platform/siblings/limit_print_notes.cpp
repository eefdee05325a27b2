// LIMITPRINTNOTES of the shared module: prints an employee's notes ("Employee"), dependents
// ("EmployeeD") or history ("EmployeeH"), as JOBFIELD says, for the employee id in ReportFilter;
// any other JOBFIELD prints the notes kept under that file name. The pages are previewed and
// printed when the person asks.
#include <string>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

struct Printout {
    std::string title;
    std::vector<std::string> lines;
};

std::string date_text(Day d) {
    return d ? format_integer(d, "@d1") : std::string();
}

Printout notes(const std::string& owner, const std::string& id) {
    Printout p{"Notes", {}};
    auto& file = Access_Notes();
    NOTE = NotesRecord{};
    NOTE.EntityID = id;
    file.Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
    while (file.Next() == data::Level::Benign && NOTE.EntityID == id)
        if (NOTE.Filename == owner)
            p.lines.push_back(date_text(NOTE.Date) + "  " + NOTE.HEADING.clip() + "  " + NOTE.NOTE.clip());
    return p;
}

Printout dependents(std::uint32_t employee) {
    Printout p{"Dependents", {}};
    auto& file = Access_PREmpDep();
    file.Set();
    while (file.Next() == data::Level::Benign)
        if (PREP.EMPLOYEEID == employee)
            p.lines.push_back(PREP.LastName.clip() + ", " + PREP.FirstName.clip() + "  " +
                              PREP.Relationship.clip() + "  " + date_text(PREP.BIRTHDATE));
    return p;
}

Printout history(std::uint32_t employee) {
    Printout p{"Employee History", {}};
    auto& file = Access_PREmpHst();
    PREH = PREmpHstRecord{};
    PREH.EMPLOYEEID = employee;
    file.Set(PREH_KEYEMPLOYEEID, PREH_KEYEMPLOYEEID);
    while (file.Next() == data::Level::Benign && PREH.EMPLOYEEID == employee)
        p.lines.push_back(date_text(PREH.Date) + "  " + PREH.Type.clip() + "  " + PREH.Description.clip());
    return p;
}

Value limit_print_notes(std::span<const Value>) {
    const std::string kind = clip(JOBFIELD.str());
    const std::string id = clip(ReportFilter.str());
    const auto employee = static_cast<std::uint32_t>(text_number(id).to_double());
    Printout p = kind == "EmployeeD"   ? dependents(employee)
                 : kind == "EmployeeH" ? history(employee)
                                       : notes(kind == "Employee" ? "PREmp" : kind, id);
    if (p.lines.empty()) {
        message("Nothing to Print.", "NOTE...", Icon::Information);
        return Value(0);
    }
    report::ReportLayout layout;
    layout.title = p.title;
    layout.header({500, 500, 7500, 600}).string("?TITLE", {0, 0, 7500, 250}, p.title + " of " + id);
    layout.detail("?DETAIL", 200).string("?LINE", {0, 0, 7500, 200}, "");
    report::Report r(layout);
    r.set_page_file_namer([](int page) { return unique_temp_file("notes" + std::to_string(page), ".wmf"); });
    for (const auto& line : p.lines) {
        r.control("?LINE")->text = line;
        if (!r.print("?DETAIL")) break;
    }
    r.end_report();
    auto pages = r.take_pages();
    bool printed = false;
    if (!pages.empty()) {
        report::PreviewRequest ask{&pages, p.title, 100, 0};
        if (report::preview_pages(ask).print) {
            const auto result = report::current_printer().print({&pages, 1, true, p.title});
            if (!result.ok) message(result.message, p.title, Icon::Exclamation);
            printed = result.ok;
        }
    }
    for (const auto& f : pages) (void)remove_file(f);
    return Value(printed ? 1 : 0);
}

}  // namespace

void register_limit_print_notes() {
    ProcedureTable::instance().add({"LIMITPRINTNOTES", ProcedureKind::Report, "", &limit_print_notes});
}

}  // namespace qal::siblings
