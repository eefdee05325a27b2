#include "reports/quarterly/vendor/DemoVendorExport.h"

#include <exception>
#include <fstream>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "reports/quarterly/vendor/VendorExport.h"

namespace qal::reports::quarterly::vendor {

bool DemoVendorExport(std::string& report) {
    Day last = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        if (PRTR.Paid != 0 && PRTR.CheckDate > last) last = PRTR.CheckDate;
    if (last == 0) {
        report += "Forms vendor: no paid paycheck to hand over\n";
        return false;
    }
    const std::string folder = join_path(DATAPATH, kDemoVendorFolder);
    if (!make_folder(folder).ok()) {
        report += "Forms vendor: the folder " + folder + " cannot be made\n";
        return false;
    }
    std::ofstream(native_path(join_path(folder, kFormsCatalogue)), std::ios::binary)
        << "941\tForm 941\tFE\t\t0\t0\t3\t0\tEmployer's Quarterly Federal Tax Return\r\n";
    AatrixFolders().data = folder;
    WriteAatrixFolders();

    auto& limits = Access_PRLimits();
    if (limits.PrimeRecord() != data::Level::Benign) return false;
    PRLIM.Report = "Aatrix";
    PRLIM.ReportTitle = "Demo Form 941 for the forms vendor";
    PRLIM.USERID = UserID.view();
    PRLIM.REPORTTYPE = "F";
    PRLIM.NameFrom = "941";
    PRLIM.AccountFrom = "One Quarter";
    static const char* const kQuarterNames[] = {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter"};
    PRLIM.JobFrom = kQuarterNames[(month_of(last) - 1) / 3];
    PRLIM.FPFROM = static_cast<std::uint16_t>(year_of(last));
    if (limits.TryInsert() != data::Level::Benign) {
        report += "Forms vendor: the definition could not be saved\n";
        return false;
    }
    GLOBALREPORTLIMIT = PRLIM.LimitID;

    framework::ScriptedSession session;
    session.always_message("Aatrix Form is Unavailable", 1u);
    session.next_window("BrowseAatrix", [](framework::WindowDriver& d) {
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    LauncherScope nothing_started([](const LaunchRequest&) { return LaunchResult{}; });
    {
        SessionScope scope(session);
        try {
            (void)ProcedureTable::instance().call("BrowseAatrix");
        } catch (const std::exception& e) {
            report += std::string("Forms vendor: ") + e.what() + "\n";
            return false;
        }
    }
    if (!session.problems().empty()) {
        report += "Forms vendor: " + session.problems().front() + "\n";
        return false;
    }
    if (!file_exists(join_path(folder, kDataFile))) {
        report += "Forms vendor: no data file was written\n";
        return false;
    }
    report += "Forms vendor: \"" + std::string(kConfigFile) + "\" and \"" + kDataFile + "\" written to " +
              folder + "\n";
    return true;
}

}  // namespace qal::reports::quarterly::vendor
