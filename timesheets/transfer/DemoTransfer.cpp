#include "timesheets/transfer/DemoTransfer.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "core/DemoScratchFolder.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {
namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kTimeBatch = "Imported time clock";
constexpr const char* kCsvBatch = "Imported timesheet CSV";
constexpr const char* kCheckBatch = "Imported handchecks";
constexpr const char* kCheckDefinition = "Demo outside checks";
constexpr const char* kWagesAccount = "6000";
constexpr const char* kDevice = "Demo time clock";
constexpr const char* kPeriodEnd = "12/26/2026";
// remaining vacation, sick and pension hours the time-off file gives the first hourly employee
constexpr double kTimeOffHours[] = {56.5, 24, 8};

std::optional<std::uint16_t> batch_named(const char* name) {
    auto& b = Access_PRBatch();
    for (b.Set(); b.Next() == Level::Benign;)
        if (PRB.Description.clip() == name) return PRB.BatchID;
    return std::nullopt;
}

// The first active employees paid by the hour.
std::vector<std::uint32_t> hourly_staff() {
    std::vector<std::uint32_t> ids;
    auto& e = Access_PREmp();
    for (e.Set(PRE_KEYEMPLOYEEID); e.Next() == Level::Benign && ids.size() < 3;)
        if (PRE.Status == 1 && PRE.PayType == "Hourly" && PRE.Executive == 0) ids.push_back(PRE.EmployeeID);
    return ids;
}

long handchecks_of(std::uint16_t batch) {
    long n = 0;
    auto& h = Access_PRTimHd();
    for (h.Set(); h.Next() == Level::Benign;)
        if (PRTH.TYPE == "H" && timesheets::BatchNumber(PRTH.BatchID.clip()) == batch) ++n;
    return n;
}

long lines_of(std::uint16_t batch) {
    long n = 0;
    auto& d = Access_PRTimDet();
    for (d.Set(); d.Next() == Level::Benign;)
        if (PRTD.BATCHID == batch) ++n;
    return n;
}

void add_batch(ScriptedSession& s, const char* name) {
    s.next_window("UpdatePRBatch", [name](WindowDriver& b) {
        b.type("?PRB:DESCRIPTION", name).check("?PRB:REINSERT", false);
        b.press("?OK");
        if (b.is_open()) b.press("?CANCEL");
    });
}

void highlight(WindowDriver& w, const char* batch, int column) {
    w.select_row("?BROWSE:1", std::max(1, w.find_row("?BROWSE:1", 4, batch)), column);
}

}  // namespace

bool DemoTransfer(std::string& report) {
    if (batch_named(kTimeBatch)) {
        report += "Transfer: batch \"" + std::string(kTimeBatch) + "\" is on file already\n";
        return true;
    }
    const std::string folder = core::report_pdf_folder();
    const auto staff = hourly_staff();
    if (folder.empty() || staff.empty()) {
        report += "Transfer: no output folder or no hourly staff to import time for\n";
        return false;
    }
    const std::string time_file = join_path(folder, "Demo time clock.csv");
    const std::string csv_file = join_path(folder, "Demo timesheets.csv");
    // A handcheck definition keeps 60 characters of its file's name, which a company folder's path
    // can take alone: the file is written in the demo's folder of this user's own.
    std::string why;
    const std::string check_file =
        core::DemoScratchFile("Handchecks.csv", decltype(PRLIM.W2Filename)::width, why);
    if (check_file.empty()) {
        report += "Transfer: " + why + "\n";
        return false;
    }
    {
        std::ofstream out(time_file, std::ios::binary | std::ios::trunc);
        for (const auto id : staff)
            for (int day = 21; day <= 25; ++day)
                out << id << ",12/" << day << "/2026," << (day == 25 ? "10" : "8.5")
                    << ",\"Framing, \"\"east\"\" wing\"\r\n";
    }
    {
        // one check written elsewhere: 1,000.00 of wages less its taxes, written whole
        std::ostringstream text;
        text << "H," << staff.front() << ",9001,12/24/2026," << kPeriodEnd << ",828.50,95.00,62.00,14.50\r\n"
             << "D,T,12/24/2026,1000.00," << kWagesAccount << "\r\n";
        if (auto w = write_whole_file(check_file, text.str()); !w.ok()) {
            report += "Transfer: " + w.message + "\n";
            return false;
        }
    }
    const std::string time_off_file = join_path(folder, "Demo time off.csv");
    {
        // the remaining hours an outside time-off tracker keeps, with its header line
        std::ofstream out(time_off_file, std::ios::binary | std::ios::trunc);
        out << "Employee,Vacation,Sick,Pension\r\n";
        for (std::size_t n = 0; n < staff.size(); ++n)
            out << staff[n] << ',' << kTimeOffHours[0] - static_cast<double>(n * 8) << ',' << kTimeOffHours[1]
                << ',' << kTimeOffHours[2] << "\r\n";
    }
    ScriptedSession session;
    const LauncherScope nothing_opened([](const LaunchRequest&) { return LaunchResult{}; });
    std::string failure;
    auto fail = [&failure](const std::string& why) {
        if (failure.empty()) failure = why;
    };
    int field = 0;
    const char* fields[] = {"Employee ID", "Date", "Regular Hours", "Description"};
    session.on_window("UpdateTimeImportItem", [&field, &fields](WindowDriver& w) {
        w.choose("?CONTENTS", fields[field++ % 4]);
        w.press("?OK");
    });
    session.on_window("GetPeriodEndDate", [](WindowDriver& w) {
        w.type("?IMPORTPERIODENDDATE", kPeriodEnd);
        w.press("?OK");
    });
    session.always_message("Timesheets have been exported", "OK");
    session.always_message("skipped", "OK");
    session.on_window("ExportADP",
                      [&](WindowDriver& w) { w.type("?FOLDER", folder).press("?PROCEED").close(); });
    session.on_window("ExportPaychex", [&](WindowDriver& w) {
        w.type("?COMPANY", "DEMO").type("?FOLDER", folder).press("?PROCEED").close();
    });
    session.on_window("ExportTimesheets", [&](WindowDriver& w) {
        w.type("?FILENAME", csv_file).check("?PREVIEW", false).check("?HEADER", true).press("?PROCEED");
        w.press("?CANCEL");
    });
    session.always_message("Export Process Complete", "OK");
    // The export read back holds the time clock's own lines: the same file, taken again on purpose.
    session.always_message("File Already Imported", "&Yes");

    session.next_window("BrowsePRBatch", [&](WindowDriver& w) {
        add_batch(session, kTimeBatch);
        w.press("?ADD:BATCH");
        const auto first = batch_named(kTimeBatch);
        if (!first) {
            fail("the time clock's batch was not added");
            w.close();
            return;
        }
        highlight(w, kTimeBatch, 2);
        session.next_window("ImportTimeBrowse", [&](WindowDriver& i) {
            session.next_window("UpdateTimeImport", [&](WindowDriver& d) {
                d.type("?PRLIM:REPORTTITLE", kDevice)
                    .type("?FILENAME", time_file)
                    .choose("?PRLIM:JOBFROM", "MM/DD/YYYY");
                d.check("?PRLIM:LABOR", true);
                for (int n = 0; n < 4; ++n) d.press("?ADDFIELD");
                d.press("?OK");
                if (d.is_open()) {
                    fail("the time clock's definition was not saved");
                    d.press("?CANCEL");
                }
            });
            i.press("?INSERT");
            i.select_row("?BROWSE:1", std::max(1, i.find_row("?BROWSE:1", 1, kDevice)));
            i.press("?PREVIEW");
            if (i.is_open() && i.enabled("?IMPORT")) i.press("?IMPORT");
            if (i.is_open()) {
                fail("the time clock's file gave nothing to import");
                i.close();
            }
        });
        w.press("?IMPORT");
        // the batch tagged for the payroll services, then exported three ways
        highlight(w, kTimeBatch, 1);
        for (const char* answer : {"&ADP", "&Paychex", "&Standard"}) {
            session.expect_message("Select Export Type", answer);
            w.press("?EXPORT");
        }
        // the timesheet CSV read back into a second batch through the built-in definition
        add_batch(session, kCsvBatch);
        w.press("?ADD:BATCH");
        highlight(w, kCsvBatch, 2);
        session.next_window("ImportTimeBrowse", [&](WindowDriver& i) {
            i.select_row("?BROWSE:1", std::max(1, i.find_row("?BROWSE:1", 1, std::string(kTarnockDevice))));
            session.next_window("UpdateTimeImport", [&](WindowDriver& d) {
                d.type("?FILENAME", csv_file).check("?PRLIM:QUARTER", true).press("?OK");
                if (d.is_open()) d.press("?CANCEL");
            });
            i.press("?CHANGE");
            i.press("?PREVIEW");
            if (i.is_open() && i.enabled("?IMPORT")) i.press("?IMPORT");
            if (i.is_open()) {
                fail("the exported timesheets gave nothing to import");
                i.close();
            }
        });
        w.press("?IMPORT");
        // a handcheck file of one check, read through a definition of its own into a third batch
        add_batch(session, kCheckBatch);
        w.press("?ADD:BATCH");
        highlight(w, kCheckBatch, 2);
        session.next_window("ImportCheckBrowse", [&](WindowDriver& i) {
            session.next_window("UpdateCheckImport", [&](WindowDriver& d) {
                const char* header_fields[] = {"Record Type (H)", "Employee ID",         "Check Number",
                                               "Check Date",      "Pay Period End Date", "Net Pay",
                                               "Federal Tax",     "Social Security",     "Medicare"};
                const char* detail_fields[] = {"Record Type (D)", "(T)ime or (D)eduction", "Date", "Amount",
                                               "GL Account"};
                const auto pick = [&session](const char* editor, const char* name) {
                    session.next_window(editor, [name](WindowDriver& item) {
                        item.choose("?CONTENTS", name);
                        item.press("?OK");
                    });
                };
                for (const char* f : header_fields) pick("UpdateTimeImportItem", f);
                for (const char* f : detail_fields) pick("UpdateTimeImportItem2", f);
                d.type("?PRLIM:REPORTTITLE", kCheckDefinition)
                    .choose("?PRLIM:QUARTER", "One File")
                    .type("?PRLIM:W2FILENAME", check_file)
                    .choose("?PRLIM:JOBFROM", "MM/DD/YYYY");
                for (int n = 0; n < 9; ++n) d.press("?ADDFIELD");
                d.choose("?SHEET", "Timesheet Detail File");
                for (int n = 0; n < 5; ++n) d.press("?ADDDETAIL");
                d.press("?OK");
                if (d.is_open()) {
                    fail("the handcheck definition was not saved");
                    d.press("?CANCEL");
                }
            });
            i.press("?INSERT");
            i.select_row("?BROWSE:1", std::max(1, i.find_row("?BROWSE:1", 1, kCheckDefinition)));
            session.expect_message("The handchecks have been successfully imported.", "OK");
            i.press("?PREVIEW");
            if (i.is_open() && i.enabled("?IMPORT")) i.press("?IMPORT");
            if (i.is_open()) {
                fail("the handcheck file gave nothing to import");
                i.close();
            }
        });
        w.choose("?SHEET1", 3);
        w.press("?IMPORTHANDCHECKS");
        w.close();
    });
    // the time-off file read the way a clerk does: from the employees' time-off list, with the
    // company's definition given the file's name
    session.next_window("BrowseEmpTimeOff", [&](WindowDriver& w) {
        session.next_window("ImportTimeOff", [&](WindowDriver& i) {
            i.type("?FILENAME", time_off_file);
            i.press("?PREVIEW");
            if (!i.enabled("?IMPORT")) {
                fail("the time-off file gave nothing to import");
            } else {
                session.expect_message("The values have been successfully imported.", "OK");
                i.press("?IMPORT");
            }
            i.press("?OK");
            if (i.is_open()) i.press("?CANCEL");
        });
        w.press("?IMPORT");
        w.close();
    });
    SessionScope scope(session);
    try {
        for (const char* window : {"BrowsePRBatch", "BrowseEmpTimeOff"}) {
            const auto called = ProcedureTable::instance().call(window);
            if (std::holds_alternative<CallError>(called))
                fail(std::string("the window ") + window + " did not open");
        }
    } catch (const std::exception& e) {
        fail(e.what());
    }
    for (const auto& problem : session.problems()) fail(problem);
    if (!failure.empty()) {
        report += "Transfer: stopped: " + failure + "\n";
        return false;
    }
    const auto first = batch_named(kTimeBatch), second = batch_named(kCsvBatch);
    const long imported = first ? lines_of(*first) : 0, read_back = second ? lines_of(*second) : 0;
    report += "Transfer: " + std::to_string(imported) + " lines imported from " + time_file + "\n";
    report += "Transfer: exported to ADP_Time_Export.csv, the Paychex file and " + csv_file + "\n";
    report += "Transfer: " + std::to_string(read_back) + " lines read back from the timesheet CSV\n";
    const auto third = batch_named(kCheckBatch);
    const long checks = third ? handchecks_of(*third) : 0;
    report += "Transfer: " + std::to_string(checks) + " handcheck imported from " + check_file + "\n";
    PRE = PREmpRecord{};
    PRE.EmployeeID = staff.front();
    const bool hours_read = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign &&
                            PRE.VacEarned == kTimeOffHours[0] && PRE.SickEarned == kTimeOffHours[1] &&
                            PRE.PenEarned == kTimeOffHours[2];
    report += "Transfer: remaining time off of " + std::to_string(staff.size()) +
              " employees imported from " + time_off_file + "\n";
    if (!hours_read) {
        report += "Transfer: the time-off file did not give its hours\n";
        return false;
    }
    if (checks != 1) {
        report += "Transfer: the handcheck file did not give its check\n";
        return false;
    }
    if (imported == 0 || read_back != imported) {
        report += "Transfer: the timesheet CSV did not give back the imported lines\n";
        return false;
    }
    return true;
}

}  // namespace qal::transfer
