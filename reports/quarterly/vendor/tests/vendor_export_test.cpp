// The forms-vendor export on paychecks the posting controller posted and paid: "config.ini" and
// "AtrixData.auf" re-read by Python at their field positions, totalled against the database,
// the vendor's program started by argument vector, the refusals, and the export killed midway.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/quarterly/vendor/VendorExport.h"
#include "reports/quarterly/vendor/tests/vendor_test_user.h"
#include "testing/data/sign_in_folder.h"
#include "testing/killed_writer.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::quarterly::vendor {
namespace {

namespace fs = std::filesystem;
using data::Level;
namespace sample = posting::sample;

// Field counts and positions as the vendor lays the records out (1-based positions).
const char* const kParse = R"PY(
import sys
data = open(sys.argv[1], 'rb').read().decode()
assert data.endswith('\r\n'), 'last line without CR LF'
lines = data[:-2].split('\r\n')
widths = {'VER': 4, 'DAT': 6, 'PIM': 8, 'CMP': 35, 'EMP': 50, 'GEN': 21, 'ESI': 13, 'ELI': 13}
order = []
gross = 0
items = {}
pim = {}
pims = []
met = []
for l in lines:
    assert '\n' not in l and '\r' not in l
    f = l.split('\t')
    k = f[0]
    assert len(f) == widths[k], (k, len(f))
    assert '0.00' not in f and '-0.00' not in f, l
    if not order or order[-1] != k:
        order.append(k)
    if k == 'GEN':
        gross += round(float(f[2]) * 100)
    if k == 'ESI':
        items[f[3]] = items.get(f[3], 0) + round(float(f[7]) * 100)
        assert f[4] == f[5]
    if k == 'PIM':
        pim[f[2]] = f
        pims.append(f[2])
    if k in ('ESI', 'ELI') and f[3] not in met:
        met.append(f[3])
    if k == 'EMP':
        print('EMP', f[43], f[1], f[3], f[5], f[6], f[22], f[42], sep='|')
    if k == 'DAT':
        print('DAT', *f[1:], sep='|')
print('ORDER', ' '.join(order))
print('GROSS', gross)
print('PIMS', ' '.join(pims))
print('MET', ' '.join(met))
for code in sorted(items):
    print('ITEM', code, items[code], pim[code][1], pim[code][4], pim[code][5], pim[code][6], sep='|')
)PY";

std::string RunPython(const std::vector<std::string>& argv) {
    std::string out;
    EXPECT_EQ(run_and_capture(argv, out, true), 0) << out;
    return out;
}

class VendorExportTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        siblings::register_stand_ins();
        posting::register_posting_control();
        ASSERT_TRUE(sample::write_setup());
        sample::SampleEmployee ann{1, "Ann Archer"}, bob{2, "Bob Baker"};
        ASSERT_TRUE(sample::write_employee(ann));
        ASSERT_TRUE(sample::write_employee(bob));
        set_employee(1, [] {
            PRE.SSN = 12345678;
            PRE.FirstName = "An\tn";
            PRE.LastName = "Archer";
            PRE.Address1 = "1 Main\r\nSt";
            PRE.Sex = "Female";
            PRE.MaritalStatus = 2;
        });
        set_employee(2, [] {
            PRE.SSN = 987654321;
            PRE.FirstName = "Bob";
            PRE.LastName = "Baker";
        });
        // Q2 2024: paid on April 1 (the quarter's first day) and June 30 (its last); one unpaid
        // timesheet of July stays out.
        post_and_pay(1, make_date(3, 29, 2024), make_date(4, 1, 2024));
        post_and_pay(2, make_date(6, 28, 2024), make_date(6, 30, 2024));
        post_and_pay(3, make_date(7, 5, 2024), 0);
        SetConfidentialRight(1);
        vendor = company.folder() / "vendor";
        fs::create_directories(vendor);
        AatrixFolders().data = vendor.string();
    }
    static void set_employee(std::uint32_t id, const std::function<void()>& change) {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        change();
        ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
    }
    // Posts a CA timesheet of each employee; paid on check_date unless it is 0.
    static void post_and_pay(std::uint16_t batch, Day period_end, Day check_date,
                             std::vector<std::uint32_t> employees = {1, 2}) {
        for (std::uint32_t id : employees) {
            sample::SampleLine l;
            l.amount = Decimal(id == 1 ? 1500 : 2100);
            l.state = "CA";
            l.suta_rate = Decimal::from_text("3.4");
            ASSERT_NE(sample::write_timesheet(batch, id, period_end, {l}), 0u);
        }
        sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        if (check_date) pay_unpaid(check_date);
    }
    static void pay_unpaid(Day check_date) {
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.Paid == 0) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.Paid = 2;
            PRTR.CheckDate = check_date;
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
    }
    static std::uint32_t definition(const char* type, const char* period, const char* report_type = "F") {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Aatrix";
        PRLIM.ReportTitle = "941 for the vendor";
        PRLIM.REPORTTYPE = report_type;
        PRLIM.NameFrom = "941-2024";
        PRLIM.AccountFrom = type;
        PRLIM.JobFrom = period;
        PRLIM.FPFROM = 2024;
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    std::string sql(const std::string& q) { return qal::testing::company_value(company.folder(), q); }
    std::string file(const char* name) const { return (vendor / name).string(); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path vendor;
};

TEST_F(VendorExportTest, TheQuarterReadsBackAtItsPositionsAndAddsUpToThePaychecks) {
    // The vendor's program, a script that keeps what it was started with.
    const std::string program = file("AatrixForms.exe"), seen = file("argv.txt");
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" << seen << "'\n";
    fs::permissions(program, fs::perms::owner_all);
    LauncherScope real([](const LaunchRequest& r) { return system_launch(r); });

    ASSERT_EQ(RunVendorExport(definition("One Quarter", "2nd Quarter")), VendorRunEnd::Written);

    EXPECT_EQ(read(file("config.ini")), "MODE\tNormal\r\nFORM\t941-2024\r\nDATA\t" + file("AtrixData.auf") +
                                            "\r\nCOMPANY\t" + sql("SELECT FedTaxID FROM Systems") +
                                            "\r\nCOMPANYDIR\t" + file("Companies") + "/" +
                                            sql("SELECT FedTaxID FROM Systems") + "\r\nVENDOR\tDRNVLE\r\n");
    EXPECT_EQ(read(seen), program + "\n");
    struct stat st {};
    ASSERT_EQ(::stat(file("AtrixData.auf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the data file holds Social Security numbers";

    const std::string out = RunPython({"python3", "-c", kParse, file("AtrixData.auf")});
    EXPECT_NE(out.find("DAT|2024|2||04/01/2024|06/30/2024\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ORDER VER DAT PIM CMP EMP GEN ESI GEN ESI EMP GEN ESI GEN ESI\n"), std::string::npos)
        << out;
    // The name's TAB and the address's CR LF are blanks; the short SSN is padded to nine digits.
    EXPECT_NE(out.find("EMP|1|An n|Archer|012345678|1 Main  St|X|Married\n"), std::string::npos) << out;
    EXPECT_NE(out.find("EMP|2|Bob|Baker|987654321|"), std::string::npos) << out;

    const std::string paid = " FROM PRTrans WHERE Paid <> 0 AND CheckDate BETWEEN " +
                             std::to_string(make_date(4, 1, 2024)) + " AND " +
                             std::to_string(make_date(6, 30, 2024));
    EXPECT_NE(out.find("GROSS " + sql("SELECT SUM(GrossPay)" + paid) + "\n"), std::string::npos) << out;
    const std::string lines = " FROM PRDetail WHERE TransID IN (SELECT TransID" + paid + ")";
    const std::string with = sql("SELECT CAST(ROUND(SUM(StateWith) * 100) AS INTEGER)" + lines);
    ASSERT_NE(with, "0");
    EXPECT_NE(out.find("ITEM|1004|" + with + "|CA State Withholding Emp|1004|CA|F\n"), std::string::npos)
        << out;
    const std::string unemp = sql("SELECT SUM(StateUnempAccr)" + lines);
    if (unemp != "0" && !unemp.empty()) {
        EXPECT_NE(out.find("ITEM|1047|" + unemp + "|CA State Unemployment Co|1047|CA|F\n"), std::string::npos)
            << out;
    }
}

// The records follow the employees while the lines are read by paycheck: an item first met on
// the later employee's earlier paycheck is still declared after the earlier employee's items.
TEST_F(VendorExportTest, ItemsAreDeclaredInTheOrderTheRecordsMeetThem) {
    pay_unpaid(make_date(1, 10, 2025));  // July's timesheet, out of the quarter
    post_and_pay(4, make_date(7, 12, 2024), make_date(7, 15, 2024), {2});
    post_and_pay(5, make_date(7, 19, 2024), make_date(7, 22, 2024), {1});
    std::int32_t earlier = 0;
    for (Access_PRTrans().Set(PRTR_KEYTRANSID); Access_PRTrans().Next() == Level::Benign;)
        if (PRTR.EmployeeID == 2 && PRTR.CheckDate == make_date(7, 15, 2024)) earlier = PRTR.TransID;
    ASSERT_NE(earlier, 0);
    auto& det = Access_PRDetail();
    std::vector<std::int64_t> rows;
    for (det.Set(PRDET_KEYTRANSID); det.Next() == Level::Benign;)
        if (PRDET.TransID == earlier) rows.push_back(det.Position());
    ASSERT_FALSE(rows.empty());
    for (std::int64_t row : rows) {
        ASSERT_EQ(det.Reget(row), Level::Benign);
        PRDET.State = "AL";
        ASSERT_EQ(det.Update(), Level::Benign);
    }
    LauncherScope none([](const LaunchRequest&) { return LaunchResult{}; });
    session.expect_message("Aatrix Form is Unavailable", 1u);
    ASSERT_EQ(RunVendorExport(definition("One Quarter", "3rd Quarter")), VendorRunEnd::Written);

    const std::string out = RunPython({"python3", "-c", kParse, file("AtrixData.auf")});
    const auto field = [&](const std::string& name) {
        const auto at = out.find(name + " ");
        return at == std::string::npos
                   ? std::string()
                   : out.substr(at + name.size() + 1, out.find('\n', at) - at - name.size() - 1);
    };
    EXPECT_EQ(field("PIMS"), field("MET")) << out;
    EXPECT_NE(field("PIMS").find("1004"), std::string::npos) << out;
    EXPECT_GT(field("PIMS").find("1001"), field("PIMS").find("1004")) << out;
    EXPECT_NE(out.find("ORDER VER DAT PIM CMP EMP GEN ESI EMP GEN ESI\n"), std::string::npos) << out;
}

TEST_F(VendorExportTest, HistoryAndDraftWriteNoFormOrDataLine) {
    struct Case {
        const char* type;
        const char* mode;
    } cases[] = {{"H", "History"}, {"P", "Draft"}};
    LauncherScope none([](const LaunchRequest&) { return LaunchResult{}; });
    for (const auto& c : cases) {
        session.expect_message("Aatrix Form is Unavailable", 1u);
        ASSERT_EQ(RunVendorExport(definition("One Year", "", c.type)), VendorRunEnd::Written);
        const std::string config = read(file("config.ini"));
        EXPECT_EQ(config.substr(0, config.find("\r\n")), std::string("MODE\t") + c.mode);
        EXPECT_EQ(config.find("FORM"), std::string::npos);
        EXPECT_EQ(config.find("DATA"), std::string::npos);
    }
}

TEST_F(VendorExportTest, RefusalsWriteNoDataFile) {
    LauncherScope none([](const LaunchRequest&) {
        ADD_FAILURE() << "nothing is started";
        return LaunchResult{};
    });
    session.expect_message("There are no checks in the date range you selected.", 1u);
    EXPECT_EQ(RunVendorExport(definition("One Quarter", "1st Quarter")), VendorRunEnd::NoData);
    EXPECT_FALSE(fs::exists(file("AtrixData.auf")));

    session.expect_message("cannot be used", 1u);
    EXPECT_EQ(RunVendorExport(definition("Weekly", "")), VendorRunEnd::Refused);

    // A vendor folder that is not there: the settings cannot be written and the list closes.
    AatrixFolders().data = (vendor / "missing").string();
    session.expect_message("Create_AtrxData.auf_file_03", 1u);
    EXPECT_EQ(RunVendorExport(definition("One Quarter", "2nd Quarter")), VendorRunEnd::HeaderFailed);
    EXPECT_FALSE(fs::exists(vendor / "missing"));
    AatrixFolders().data = vendor.string();

    fs::remove(file("config.ini"));
    SetConfidentialRight(0);
    session.expect_message("Insufficient Access", 1u);
    EXPECT_EQ(RunVendorExport(definition("One Quarter", "2nd Quarter")), VendorRunEnd::Refused);
    EXPECT_FALSE(fs::exists(file("config.ini")));
    EXPECT_FALSE(fs::exists(file("AtrixData.auf")));
}

TEST(VendorPeriod, PeriodsOfTheDefinitionTypes) {
    struct Case {
        const char* type;
        const char* period;
        Day start, end;
        const char* quarter;
        const char* month;
    } cases[] = {
        {"One Year", "", make_date(1, 1, 2024), make_date(12, 31, 2024), "", ""},
        {"One Quarter", "3rd Quarter", make_date(7, 1, 2024), make_date(9, 30, 2024), "3", ""},
        {"One Month", "February", make_date(2, 1, 2024), make_date(2, 29, 2024), "", "2"},
        {"One Month", "December", make_date(12, 1, 2024), make_date(12, 31, 2024), "", "12"},
    };
    for (const auto& c : cases) {
        PRLimitsRecord l;
        l.AccountFrom = c.type;
        l.JobFrom = c.period;
        l.FPFROM = 2024;
        PeriodOfRun p;
        ASSERT_TRUE(PeriodOfDefinition(l, p)) << c.type;
        EXPECT_EQ(p.start, c.start) << c.type << c.period;
        EXPECT_EQ(p.end, c.end) << c.type << c.period;
        EXPECT_EQ(p.quarter, c.quarter);
        EXPECT_EQ(p.month, c.month);
    }
}

TEST(VendorFields, AmountsDatesAndItemCodes) {
    EXPECT_EQ(VendorAmount(Decimal{0}), "");
    EXPECT_EQ(VendorAmount(Decimal::from_text("-12.5")), "-12.50");
    EXPECT_EQ(VendorAmount(Decimal::from_text("1234567.891")), "1234567.89");
    EXPECT_EQ(VendorDate(make_date(3, 7, 2024)), "03/07/2024");
    EXPECT_EQ(VendorDate(0), "");
    EXPECT_EQ(StateItemCode("NY", ItemKind::UnempEmployee), 1102);
    EXPECT_EQ(StateItemCode("NY", ItemKind::DisabilityEmployee), 1102);
    EXPECT_EQ(StateItemCode("PR", ItemKind::StateWithholding), 9099);
    EXPECT_EQ(StateItemCode("OS", ItemKind::StateWithholding), 9099);
    EXPECT_EQ(StateItemCode("WY", ItemKind::CompEmployer), 2043);
    const CatalogueEntry e =
        ParseCatalogueLine("941\tForm 941\tFE\tx\t1\t2\t3\t4\tQuarterly\tfederal return");
    EXPECT_EQ(e.code, "941");
    EXPECT_EQ(e.jurisdiction, "FE");
    EXPECT_EQ(e.period_rule, 3);
    EXPECT_EQ(e.description, "Quarterly\tfederal return");
}

// The export killed while it writes, at byte counts spread over its files, leaves each of them as
// the earlier run left it or as the uninterrupted run writes it, whole; run again it writes what
// the uninterrupted run writes, owner-only, and leaves no work file beside them or in the
// temporary folder. The runs are child processes: this test program started again on the
// VendorExportChild test, which may write only so many bytes to any one file once the company is
// open: the system kills it (SIGXFSZ) as that byte is written.
constexpr const char* kKillFolder = "QALPR_VENDOR_KILL_FOLDER";
constexpr const char* kKillDefinition = "QALPR_VENDOR_KILL_DEFINITION";
constexpr const char* kKillBytes = "QALPR_VENDOR_KILL_BYTES";
// The three files the export writes, in the order it writes them, by their place in the company.
constexpr const char* kExportFiles[] = {"vendor/config.ini", "Aatrix.txt", "vendor/AtrixData.auf"};
constexpr const char* kEarlier = "last quarter's export\r\n";

TEST(VendorExportChild, Run) {
    const char* folder = std::getenv(kKillFolder);
    const char* id = std::getenv(kKillDefinition);
    if (!folder || !id) GTEST_SKIP() << "run by the kill test only";
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    framework::ScriptedSession s;
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    AatrixFolders().data = (fs::path(folder) / "vendor").string();
    qal::testing::die_past_bytes_named_by(kKillBytes);
    EXPECT_EQ(RunVendorExport(static_cast<std::uint32_t>(std::atoi(id))), VendorRunEnd::Written);
    data::close_thread_connection();
}

int run_vendor_child(const fs::path& folder, const fs::path& tmp, std::uint32_t id, std::size_t bytes = 0) {
    std::vector<std::string> variables{std::string(kKillFolder) + "=" + folder.string(),
                                       std::string(kKillDefinition) + "=" + std::to_string(id),
                                       "TMPDIR=" + tmp.string()};
    if (bytes) variables.push_back(std::string(kKillBytes) + "=" + std::to_string(bytes));
    const pid_t pid = qal::testing::spawn_self({"VendorExportChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// A file of the export with the company's folder read as "<company>": the configuration names
// the data file by its path.
std::string export_text(const fs::path& company, const char* name) {
    std::string text = read_binary((company / name).string()).bytes;
    const std::string at = company.string();
    for (std::size_t p = text.find(at); p != std::string::npos; p = text.find(at, p))
        text.replace(p, at.size(), "<company>");
    return text;
}

TEST_F(VendorExportTest, AKilledExportLeavesEachFileWholeAndTheRerunWritesTheSameFiles) {
    const std::uint32_t id = definition("One Quarter", "2nd Quarter");
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        for (const char* f : kExportFiles)
            EXPECT_TRUE(qal::testing::plant_file((to / f).string(), kEarlier).ok());
        return to;
    };
    const fs::path clean = copy("clean");
    ASSERT_EQ(run_vendor_child(clean, root / "clean-tmp", id), 0);
    std::vector<std::string> expected;
    for (const char* f : kExportFiles) expected.push_back(export_text(clean, f));
    const std::size_t config = fs::file_size(clean / kExportFiles[0]),
                      data = fs::file_size(clean / kExportFiles[1]);
    ASSERT_LT(config, data);
    EXPECT_EQ(expected[1], expected[2]);  // the company's copy is the vendor's file
    EXPECT_NE(expected[2].find("\t987654321\t"), std::string::npos);
    const std::vector<std::string> left = files_under(clean);
    EXPECT_EQ(files_under(root / "clean-tmp"), std::vector<std::string>{});

    // In the configuration, in the company's copy's first bytes, through it and in its last byte.
    for (const std::size_t at :
         {std::size_t{1}, config / 2, config - 1, config + 1, data / 3, data / 2, data * 4 / 5, data - 1}) {
        SCOPED_TRACE("killed past " + std::to_string(at) + " bytes");
        const std::string name = "kill" + std::to_string(at);
        const fs::path folder = copy(name), tmp = root / (name + "-tmp");
        const int killed = run_vendor_child(folder, tmp, id, at);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        for (std::size_t f = 0; f < std::size(kExportFiles); ++f) {
            const std::string now = export_text(folder, kExportFiles[f]);
            EXPECT_TRUE(now == kEarlier || now == expected[f]) << kExportFiles[f];
        }

        ASSERT_EQ(run_vendor_child(folder, tmp, id), 0);
        for (std::size_t f = 0; f < std::size(kExportFiles); ++f) {
            EXPECT_EQ(export_text(folder, kExportFiles[f]), expected[f]) << kExportFiles[f];
            struct stat st {};
            ASSERT_EQ(::stat((folder / kExportFiles[f]).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u) << kExportFiles[f];
        }
        EXPECT_EQ(files_under(folder), left);  // no work file
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace qal::reports::quarterly::vendor
