// The W-2 run over a year the posting controller posted: the W-2s agree with the paychecks to
// the cent, the W-3 with the W-2s, the employee's preview with the run; the electronic file read
// back by its positions; the CSV read back by Python's csv module.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "core/CheckFileFolder.h"
#include "core/ComputeW2Preview.h"
#include "core/EmployeeSecrets.h"
#include "core/ReportRun.h"
#include "core/W2ErrorQ.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "platform/data/backend.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/launch.h"
#include "reports/w2/tests/w2_company.h"
#include "testing/module/company_sql.h"
#include "testing/plant_file.h"
#include "testing/run_folders_left.h"

namespace qal::reports::w2::testing {
namespace {

using framework::WindowDriver;

// The electronic file by the positions of its layout: every record 512 characters and CR LF, the
// order RA RE (RW [RO])... RT [RU] RF, the totals of RT the sums of the RW fields, the count of RF.
constexpr const char* kEfw2Check = R"PY(
import sys
data = open(sys.argv[1], 'rb').read()
assert len(data) % 514 == 0, len(data)
recs = [data[i:i + 514] for i in range(0, len(data), 514)]
for r in recs:
    assert r[512:] == b'\r\n', r[:2]
recs = [r[:512].decode('latin-1') for r in recs]
f = lambda r, a, b: r[a - 1:b]
ids = [r[:2] for r in recs]
assert ids[0] == 'RA' and ids[1] == 'RE' and ids[-1] == 'RF', ids
assert f(recs[0], 3, 11) == '123456789', f(recs[0], 3, 11)
assert f(recs[0], 12, 19) == 'AB12CD34'
assert f(recs[1], 3, 6) == '2024'
assert f(recs[1], 174, 174) == 'N' and f(recs[1], 219, 219) == 'R'
rw = [r for r in recs if r[:2] == 'RW']
rt = [r for r in recs if r[:2] == 'RT'][0]
assert int(f(rt, 3, 9)) == len(rw)
rw_fields = {1: (188, 198), 2: (199, 209), 3: (210, 220), 4: (221, 231), 5: (232, 242), 6: (243, 253)}
rt_fields = {1: (10, 24), 2: (25, 39), 3: (40, 54), 4: (55, 69), 5: (70, 84), 6: (85, 99)}
for box, (a, b) in rw_fields.items():
    total = sum(int(f(r, a, b)) for r in rw)
    assert int(f(rt, *rt_fields[box])) == total, (box, total)
assert int(f(recs[-1], 8, 16)) == len(rw)
# State records: after their employee's RW, and one RV per state with the sums of its RS records.
rs = [r for r in recs if r[:2] == 'RS']
for i, r in enumerate(recs):
    if r[:2] == 'RS':
        assert recs[i - 1][:2] in ('RW', 'RO', 'RS'), ids
        assert f(r, 10, 18) == f(recs[i - 1], 3, 11) or recs[i - 1][:2] != 'RW'
rv = [r for r in recs if r[:2] == 'RV']
assert ids.index('RV') > ids.index('RT'), ids
codes = sorted(set(f(r, 3, 4) for r in rs))
assert len(rv) == len(codes), (len(rv), codes)
assert sum(int(f(r, 3, 9)) for r in rv) == len(rs)
assert sum(int(f(r, 10, 24)) for r in rv) == sum(int(f(r, 276, 286)) for r in rs)
for r in rs:
    print('RS', f(r, 3, 4), f(r, 10, 18), int(f(r, 276, 286)), int(f(r, 309, 319)), int(f(r, 320, 330)))
for r in rw:
    print(f(r, 3, 11), f(r, 12, 26).strip(), f(r, 42, 61).strip(), int(f(r, 188, 198)), int(f(r, 199, 209)),
          int(f(r, 210, 220)), int(f(r, 232, 242)))
)PY";

class W2RunTest : public W2Company {
  protected:
    std::string sql(const std::string& q) const { return qal::testing::company_value(company.folder(), q); }
    // The test's own sum of a paycheck amount over the employee's posted checks of 2024, in dollars.
    std::string paid(const char* column, std::uint32_t employee) const {
        return sql(std::string("SELECT printf('%.2f', COALESCE(SUM(\"") + column +
                   "\"), 0) / 100.0) FROM \"PRTrans\" " +
                   "WHERE \"EMPLOYEEID\" = " + std::to_string(employee));
    }
    void expect_run_messages(bool with_file) {
        session.expect_message("W-2 forms for distribution to the IRS", "OK");
        session.expect_message("W-2 forms for distribution to employees", "OK");
        if (with_file) {
            session.expect_message("Electronic file was saved as", "OK");
            session.expect_message("Electronic file creation is now complete", "OK");
        }
    }
};

TEST_F(W2RunTest, APostedYearAgreesWithItsPaychecksToTheCent) {
    const auto id = add_definition([] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.LOCALTAX = 1;
        PRLIM.INCLUDEOTHER = 1;
    });
    ASSERT_TRUE(qal::testing::plant_file(folder_ + "/w2.txt", "last year's upload").ok());  // replaced whole
    // In a folder others may write, a W2.txt of someone else's, linked to their own file.
    ASSERT_TRUE(qal::testing::plant_file(folder_ + "/theirs.txt", "theirs").ok());
    std::filesystem::create_symlink(folder_ + "/theirs.txt", company.folder() / "W2.txt");
    session.expect_message("already exists.||Replace it?", "Yes");
    expect_run_messages(true);
    const std::vector<std::string> texts = run(id);

    const W2RunData& r = W2Run();
    ASSERT_EQ(r.COUNT, 3u);
    ASSERT_EQ(r.W2Queue.size(), 4u);  // three employees and the totalling W-2
    EXPECT_EQ(r.W2Queue.back().W2CONTROL.clip(), "Summary-Total");
    Decimal box1, box2;
    for (const std::uint32_t e : {1u, 2u, 3u}) {
        const W2Record* w = r.first_of(e);
        ASSERT_NE(w, nullptr) << e;
        EXPECT_EQ(w->box[1].to_string(2), paid("FEDWAGES", e)) << e;
        EXPECT_EQ(w->box[2].to_string(2), paid("FEDERAL", e)) << e;
        EXPECT_EQ(w->box[3].to_string(2), paid("SSWAGES", e)) << e;
        EXPECT_EQ(w->box[4].to_string(2), paid("SSWITHHELD", e)) << e;
        EXPECT_EQ(w->box[5].to_string(2), paid("MCWAGES", e)) << e;
        EXPECT_EQ(w->box[6].to_string(2), paid("MCWITHHELD", e)) << e;
        box1 += w->box[1];
        box2 += w->box[2];
    }
    EXPECT_EQ(r.first_of(1)->W2SSN.clip(), "123-45-0001");
    EXPECT_EQ(r.first_of(1)->W2CONTROL.clip().substr(0, 9), "E000001-S");
    EXPECT_EQ(r.first_of(1)->W2FULLNAME.clip(), "ANN ABLE");
    EXPECT_EQ(r.first_of(2)->states[0].state.clip(), "CA");
    EXPECT_EQ(r.first_of(2)->states[0].local_tax.to_string(2), "40.00");
    // The W-3 is the sum of the W-2s.
    EXPECT_EQ(r.w3.box[1], box1);
    EXPECT_EQ(r.w3.box[2], box2);
    EXPECT_EQ(r.W2Queue.back().box[1], box1);
    EXPECT_TRUE(has(texts, "Summary-Total"));
    EXPECT_TRUE(has(texts, "Transmittal of Wage and Tax Statements"));
    EXPECT_TRUE(has(texts, "123-45-0001"));
    // Filing copies (two a page), the W-3 and a page of four employee copies per W-2.
    EXPECT_EQ(previews, (std::vector<std::string>{"PrintW2: 2", "PrintW3: 1", "PrintW24Up: 4"}));

    // Each employee's first W-2 shows what the employee's W-2 preview shows.
    for (const std::uint32_t e : {1u, 2u, 3u}) {
        PRE.EmployeeID = e;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRP.EmployeeID = e;
        PRP.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
        const core::W2Boxes preview = core::ComputeW2Boxes({}, D("168600"));
        EXPECT_EQ(preview.fed_wages, r.first_of(e)->box[1]) << e;
        EXPECT_EQ(preview.ss_wages, r.first_of(e)->box[3]) << e;
        EXPECT_EQ(preview.mc_wages, r.first_of(e)->box[5]) << e;
    }

    // The electronic file, read back by its positions.
    const std::string file = folder_ + "/w2.txt";
    ASSERT_TRUE(file_exists(file));
    EXPECT_EQ(read_binary(folder_ + "/theirs.txt").bytes, "theirs");  // the work copy is the run's own
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", kEfw2Check, file}, out, true), 0) << out;
    EXPECT_NE(out.find("123450001 ANN ABLE 1200000 40000 1200000 1200000"), std::string::npos) << out;
    EXPECT_NE(out.find("RS 06 123450002 400000"), std::string::npos) << out;  // Bob's California wages
    EXPECT_EQ(core::W2ErrorQ::Records(), 0u);
    EXPECT_EQ(opened, (std::vector<std::string>{folder_}));
}

TEST_F(W2RunTest, TheFileFindsItsErrorsAndAFailedCopyLeavesNoFile) {
    // An employee without a city and a definition without the contact's e-mail.
    PRE.EmployeeID = 3;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.City = "";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    const auto id = add_definition([this] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
        PRLIM.W2Filename = folder_ + "/missing^w2.txt";
        PRLIM.FieldList = "";
    });
    session.expect_message("Electronic Reporting found 2 Error(s).", "OK");
    session.on_window("PrintW2Errors", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.next_window("BrowseW2Errors", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(w.cell("?LIST1", 1, 2), "12-3456789");  // the submitter's EIN
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "Contact E-Mail/Internet [Position 446 through 485]");
        EXPECT_EQ(w.cell("?LIST1", 2, 2), "123-45-0003");
        EXPECT_EQ(w.cell("?LIST1", 2, 3), "City [Position 110 through 131]");
        w.press("?BUTTON1");  // the error report
        w.press("?BUTTON2");
    });
    session.expect_message("Do you wish to continue creating", "Yes");
    session.expect_message("creating upload file", "OK");
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const std::vector<std::string> texts = run(id);
    ::unsetenv("QALPR_LAYOUT_CHECK");
    // The error report, its descriptions wrapped whole: the record, its error and the counts of the file.
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    for (const char* t : {"Magnetic Media Reporting Errors", "Record Number:  ", "SSN:  123-45-0003",
                          "EIN:  12-3456789", "City [Position 110 through 131]", "Generated From: ",
                          "7 Record(s) tested", "2 Record(s) with Error(s)", "2 Record(s) found"})
        EXPECT_TRUE(has(texts, t)) << t;
    // Nothing is called saved, and no copy of the file is left anywhere.
    EXPECT_FALSE(file_exists((company.folder() / "W2.txt").string()));
    EXPECT_TRUE(opened.empty());
    for (const auto& left : qal::testing::run_folders_left())
        EXPECT_NE(left.filename().string(), "W2.txt") << left;
}

// Box a of a paper W-2 reads "Applied For" while the employee has no number, full and masked copies
// alike; a negative stored figure is no number either.
TEST_F(W2RunTest, BoxAReadsAppliedForWithoutANumber) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    for (const std::int32_t none : {0, -123450001}) {
        PRE.SSN = none;
        W2Record r;
        FillIdentity(r, true);
        EXPECT_EQ(r.W2SSN.clip(), "Applied For") << none;
        EXPECT_EQ(r.W2SSNMASKED.clip(), "Applied For") << none;
        r = W2Record{};
        FillIdentity(r, false);
        EXPECT_EQ(r.W2SSN.clip(), "") << none;
        EXPECT_EQ(r.W2SSNMASKED.clip(), "XXX-XX-") << none;
    }
}

// Box a and the name boxes from the employee's fields: upper case, the middle name's first letter
// whole, the suffix cut to five, the full name of the three; names at their full widths and with
// letters past ASCII.
TEST_F(W2RunTest, TheNameBoxesComeFromTheEmployeesFields) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    const struct {
        std::int32_t ssn;
        const char *first, *middle, *last, *suffix;
        const char *box_a, *masked, *first_middle, *last_upper, *suffix_upper, *full;
    } cases[] = {
        {123450001, "ann", "  beth", "able", "jr.", "123-45-0001", "XXX-XX-0001", "ANN B.", "ABLE", "JR.",
         "ANN B. ABLE JR."},
        {987654321, "abcdefghijklmnopqrst", "zelda", "ABCDEFGHIJKLMNOPQRSt", "iii esq.", "987-65-4321",
         "XXX-XX-4321", "ABCDEFGHIJKLMNOPQRST Z.", "ABCDEFGHIJKLMNOPQRST", "III E",
         "ABCDEFGHIJKLMNOPQRST Z. ABCDEFGHIJKLMNOPQRST III E"},
        {5, "mar\u00eda", "\u00e1ngela", "n\u00fa\u00f1ez", "", "000-00-0005", "XXX-XX-0005",
         "MAR\u00cdA \u00c1.", "N\u00da\u00d1EZ", "", "MAR\u00cdA \u00c1. N\u00da\u00d1EZ"},
        {222334444, "bo", "", "li", "", "222-33-4444", "XXX-XX-4444", "BO", "LI", "", "BO LI"},
    };
    for (const auto& c : cases) {
        PRE.SSN = c.ssn;
        PRE.FirstName = c.first;
        PRE.Middle = c.middle;
        PRE.LastName = c.last;
        PRE.Suffix = c.suffix;
        W2Record r;
        FillIdentity(r, true);
        EXPECT_EQ(r.W2SSN.view(), c.box_a) << c.first;
        EXPECT_EQ(r.W2SSNMASKED.view(), c.masked) << c.first;
        EXPECT_EQ(r.W2FIRSTMIDDLE.view(), c.first_middle) << c.first;
        EXPECT_EQ(r.W2LASTNAME.view(), c.last_upper) << c.first;
        EXPECT_EQ(r.W2LASTNOSUFFIX.view(), c.last_upper) << c.first;
        EXPECT_EQ(r.W2SUFFIX.view(), c.suffix_upper) << c.first;
        EXPECT_EQ(r.W2FULLNAME.view(), c.full) << c.first;
    }
}

TEST_F(W2RunTest, AUserWithoutTheSsnRightPrintsBlankNumbersAndIsRefusedTheFile) {
    set_user(false);
    const auto id = add_definition([] { PRLIM.INCLUDEGL = 1; });
    expect_run_messages(false);
    session.expect_message("may not see social security numbers", "OK");
    run(id);
    EXPECT_EQ(W2Run().first_of(1)->W2SSN.clip(), "");
    EXPECT_EQ(W2Run().first_of(1)->W2SSNMASKED.clip(), "XXX-XX-");
    EXPECT_FALSE(file_exists(folder_ + "/w2.txt"));
}

TEST_F(W2RunTest, TheCsvFileQuotesWhatNeedsQuoting) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.LastName = "O\"Neil, Jr";
    PRE.Address1 = "1 Main St, Apt \"B\"";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    const auto id = add_definition([this] {
        PRLIM.INCLUDEGL = 2;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
        PRLIM.W2Filename = folder_ + "^w2.csv";
    });
    ASSERT_TRUE(qal::testing::plant_file(folder_ + "/w2.csv", "an earlier file").ok());  // replaced whole
    session.expect_message("CSV text file was saved as", "OK");
    run(id);
    constexpr const char* kCsvCheck = R"PY(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='')))
assert len(rows) == 5, len(rows)
assert all(len(r) == 90 for r in rows), [len(r) for r in rows]
assert rows[0][0] == 'Kind Of Payer'
able = [r for r in rows if r[19] == 'O"Neil, Jr'][0]
assert able[21] == '1 Main St, Apt "B"', able[21]
assert able[16] == 'XXX-XX-0001', able[16]
assert able[29] == '12000.00', able[29]
assert rows[-1][16] == 'XXX-XX-0000' and rows[-1][17] == ''
print('OK')
)PY";
    std::string out;
    EXPECT_EQ(run_and_capture({"python3", "-c", kCsvCheck, folder_ + "/w2.csv"}, out, true), 0) << out;
}

// A name or address that a spreadsheet would run as a formula is written as text; amounts are not.
TEST_F(W2RunTest, TheCsvFileGuardsTextsThatWouldRunAsFormulas) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.LastName = "=HYPERLINK(\"x\",\"y\")";
    PRE.Address1 = "@SUM(1+1)";
    PRE.City = "-Dallas";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    const auto id = add_definition([this] {
        PRLIM.INCLUDEGL = 2;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
        PRLIM.W2Filename = folder_ + "^w2.csv";
    });
    session.expect_message("CSV text file was saved as", "OK");
    run(id);
    constexpr const char* kCsvCheck = R"PY(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='')))
able = [r for r in rows if r[16] == 'XXX-XX-0001'][0]
assert able[19] == "'=HYPERLINK(\"x\",\"y\")", able[19]
assert able[21] == "'@SUM(1+1)", able[21]
assert able[23] == "'-Dallas", able[23]
assert able[29] == '12000.00', able[29]
print('OK')
)PY";
    std::string out;
    EXPECT_EQ(run_and_capture({"python3", "-c", kCsvCheck, folder_ + "/w2.csv"}, out, true), 0) << out;
}

// The 4-up copies cut into each employee's own W-2: protected by the employee's password, or the
// SSN masked for an employee who keeps none; mailed from the run's own private folder, never
// among the user's files that copies and backups take, and removed after.
TEST_F(W2RunTest, EmployeesGetTheirOwnProtectedW2s) {
    ASSERT_TRUE(core::voucher_password::Store(1, "Ann-Secret-9"));
    const auto id = add_definition([] {
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.UNPAIDEARNINGS = 1;
    });
    session.expect_message("W-2 forms for distribution to employees", "OK");
    const std::string folder = core::CheckFileFolder();
    const auto qpdf = [](const std::vector<std::string>& args) {
        std::string out;
        std::vector<std::string> argv{"qpdf"};
        argv.insert(argv.end(), args.begin(), args.end());
        (void)run_and_capture(argv, out, true);
        return out;
    };
    std::vector<std::uint32_t> tagged;
    std::vector<std::string> attached;
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        for (const TagQueueRow& t : TAGQUE2) tagged.push_back(t.RecordID);
        for (const paychecks::EmailEntry& e : paychecks::EmailModule().PREmailQ)
            attached.push_back(e.EQPDFFILENAME.clip());
        ASSERT_EQ(attached.size(), 3u);
        const std::string run_folder = std::filesystem::path(attached[0]).parent_path().string();
        struct stat st {};
        ASSERT_EQ(::lstat(run_folder.c_str(), &st), 0) << run_folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700) << run_folder;
        for (std::uint32_t id : {1u, 2u, 3u}) {
            const std::string name = "W2_Emp_" + std::to_string(id) + ".pdf";
            EXPECT_EQ(attached[id - 1], run_folder + "/" + name);
            EXPECT_TRUE(file_exists(attached[id - 1])) << name;
            EXPECT_FALSE(file_exists(folder + name)) << name;
        }
        const std::string ann = attached[0], bob = attached[1];
        EXPECT_NE(qpdf({"--show-encryption", "--password=Ann-Secret-9", ann}).find("AESv3"),
                  std::string::npos);
        EXPECT_NE(qpdf({"--check", ann}).find("invalid password"), std::string::npos);  // closed without it
        EXPECT_EQ(qpdf({"--show-npages", bob}), "1\n");
        std::string text;
        (void)run_and_capture({"pdftotext", bob, "-"}, text, true);
        EXPECT_NE(text.find("XXX-XX-0002"), std::string::npos) << text;
        EXPECT_EQ(text.find("123-45-0002"), std::string::npos);
        w.press("?CLOSE");
    });
    run(id);
    EXPECT_EQ(tagged, (std::vector<std::uint32_t>{1, 2, 3}));
    for (const char* f : {"W2_Emp_1.pdf", "W2_Emp_2.pdf", "W2_Emp_3.pdf", "TempW2s.pdf", "TempW2sMasked.pdf"})
        EXPECT_FALSE(file_exists(folder + f)) << f;
    for (const std::string& f : attached) EXPECT_FALSE(file_exists(f)) << f;
}

TEST_F(W2RunTest, ASecondRunAndAnUnknownDefinitionAreRefused) {
    session.expect_message("no longer exists", "OK");
    run(9999);
    {
        W2RunGuard other;
        ASSERT_TRUE(other.held());
        session.expect_message("Another W-2 run is in progress", "OK");
        run(add_definition());
    }
}

}  // namespace
}  // namespace qal::reports::w2::testing

namespace qal::reports::w2::testing {
namespace {

// The EFW2 fields SSA Publication 42-007 lays out, read back by their positions: (record, the
// employee's RW/RO by SSN or "", from, to, expected).
constexpr const char* kEfw2Fields = R"PY(
import sys
data = open(sys.argv[1], 'rb').read().decode('latin-1')
recs = [data[i:i + 512] for i in range(0, len(data), 514)]
def of(kind, ssn=''):
    for i, r in enumerate(recs):
        if r[:2] != kind:
            continue
        if not ssn:
            return r
        rw = r if kind == 'RW' else next(x for x in reversed(recs[:i]) if x[:2] == 'RW')
        if rw[2:11] == ssn:
            return r
    return None
for line in sys.argv[2].splitlines():
    kind, ssn, a, b = line.split('|')
    r = of(kind, ssn)
    print(line + '=' + ('<none>' if r is None else r[int(a) - 1:int(b)]))
)PY";

class W2RulesTest : public W2Company {
  protected:
    // Ann's year as the file and forms must show it: her 401(k) of 100.00 (box 12 D) withheld and
    // the deduction since taken off her list, box 12 W of 15.00 and box 8 of 100.00 typed, and
    // a check of June 28 with 1,000.00 of salary and a state-taxable "Health Insurance" accrual of
    // 150.00, exempt from the federal taxes, posted and paid through the posting controller.
    void ann_year() {
        post_accrual_check();
        PRD.DEDNUMBER = 1;
        ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
        PRD.BOX12CODE = "D";
        ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
        ASSERT_EQ(Access_PRPriorD().PrimeRecord(), data::Level::Benign);
        PRPD.EmployeeID = 1;
        PRPD.EARNINGSYEAR = 2024;
        PRPD.DedNumber = 1;
        PRPD.YEAR = PRPD.YEARUSER = D("100.00");
        ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
        PRP.EmployeeID = 1;
        PRP.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
        PRP.W212aCode = "W";
        PRP.W212aAmount = D("15.00");
        PRP.W28 = D("100.00");
        ASSERT_EQ(Access_PRPrior().TryUpdate(), data::Level::Benign);
    }
    void post_accrual_check() {
        ASSERT_EQ(Access_PRDed().PrimeRecord(), data::Level::Benign);
        PRD.DEDNUMBER = 3;
        PRD.Description = "Health Insurance";
        PRD.TYPE = "Flat Amount";
        PRD.ACCRUAL = 1;
        PRD.EXEMPTFEDTAX = PRD.EXEMPTSS = PRD.EXEMPTMC = PRD.EXEMPTFEDUNEMP = PRD.EXEMPTSTATEUNEMP = 1;
        PRD.GLAccount = "2190";
        PRD.MatchGLAccount = "6000";
        ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), data::Level::Benign);
        PRED.EmployeeID = 1;
        PRED.DedNumber = 3;
        PRED.RATE = 150;
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
        posting::sample::SampleLine l;
        l.type = 6;
        l.amount = D("1000.00");
        const Day date = make_date(6, 28, 2024);
        ASSERT_NE(posting::sample::write_timesheet(7, 1, date, {l}), 0u);
        posting::sample::tag_batches({7});
        CURRENTFISCALPERIOD = 6;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == data::Level::Benign)
            if (PRTR.Paid == 0) rows.push_back(tr.Position());
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(data::thread_backend()->begin(5000).ok());
        ASSERT_EQ(tr.Reget(rows[0]), data::Level::Benign);
        PRTR.Paid = 2;
        PRTR.CheckNo = "6001";
        PRTR.CheckDate = date;
        ASSERT_EQ(tr.Update(), data::Level::Benign);
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = 6;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = date;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }
    // The amounts of each form in a PDF of W-2s read back by pdftotext, a form to each part of a
    // page (columns x rows): "SSN: amount amount ...", each SSN on as many forms as the copies asked,
    // whose amounts agree.
    static std::string copy_amounts(const std::string& pdf, int columns, int rows, int copies) {
        constexpr const char* kAmounts = R"PY(
import re, subprocess, sys
pdf, columns, rows, copies = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
info = subprocess.run(['pdfinfo', pdf], capture_output=True, text=True).stdout
pages = int(re.search(r'Pages:\s+(\d+)', info).group(1))
w, h = (float(v) for v in re.search(r'Page size:\s+([\d.]+) x ([\d.]+)', info).groups())
seen = {}
for page in range(1, pages + 1):
    for r in range(rows):
        for c in range(columns):
            text = subprocess.run(['pdftotext', '-layout', '-f', str(page), '-l', str(page),
                                   '-x', str(int(c * w / columns)), '-y', str(int(r * h / rows)),
                                   '-W', str(int(w / columns)), '-H', str(int(h / rows)), pdf, '-'],
                                  capture_output=True, text=True).stdout
            ssn = re.search(r'\d{3}-\d{2}-\d{4}', text)
            if not ssn:
                continue
            amounts = [a.replace(',', '') for a in re.findall(r'\b\d+(?:,\d{3})*\.\d\d\b', text)]
            seen.setdefault(ssn.group(0), []).append(' '.join(amounts))
for ssn in sorted(seen):
    forms = seen[ssn]
    told = '' if len(forms) == copies else ' on %d forms' % len(forms)
    print(ssn + ': ' + (forms[0] if all(f == forms[0] for f in forms) else ' | '.join(forms)) + told)
)PY";
        std::string out;
        EXPECT_EQ(run_and_capture({"python3", "-c", kAmounts, pdf, std::to_string(columns),
                                   std::to_string(rows), std::to_string(copies)},
                                  out, true),
                  0)
            << out;
        return out;
    }
    // The summary form first: the sums of the three.
    static constexpr const char* kCopyAmounts =
        "000-00-0000: 18900.00 481.85 17000.00 62.00 17000.00 14.50 100.00 100.00 15.00 19150.00\n"
        "123-45-0001: 12900.00 481.85 13000.00 62.00 13000.00 14.50 100.00 100.00 15.00 13150.00\n"
        "123-45-0002: 4000.00 4000.00 4000.00 4000.00\n"
        "123-45-0003: 2000.00 2000.00\n";

    // Runs a definition that writes the electronic file, answering its four messages.
    void run_efile(std::uint32_t id) {
        session.expect_message("W-2 forms for distribution to the IRS", "OK");
        session.expect_message("W-2 forms for distribution to employees", "OK");
        session.expect_message("Electronic file was saved as", "OK");
        session.expect_message("Electronic file creation is now complete", "OK");
        run(id);
    }

    std::map<std::string, std::string> fields(const std::string& file, const std::string& asked) {
        std::string out;
        EXPECT_EQ(run_and_capture({"python3", "-c", kEfw2Fields, file, asked}, out, true), 0) << out;
        std::map<std::string, std::string> m;
        std::istringstream lines(out);
        for (std::string l; std::getline(lines, l);)
            if (const auto eq = l.find('='); eq != std::string::npos) m[l.substr(0, eq)] = l.substr(eq + 1);
        return m;
    }
};

// Worked by hand for Ann (four handchecks of 3,000.00 with 100.00 federal tax, then the June 28
// check of 1,000.00 and the 150.00 accrual): box 1 13,000.00 less the 401(k) 100.00 = 12,900.00;
// box 2 400.00 + 81.85 (2024 percentage method, weekly, single: (52,000.00 - 8,600.00 - 17,600.00)
// x 12% + 1,160.00 = 4,256.00 a year / 52); box 3 and 5 13,000.00, box 4 62.00 (6.2% of 1,000.00),
// box 6 14.50 (1.45%); box 8 100.00; box 12 D 100.00 from the year's deduction row, W 15.00 as typed;
// box 13 "Retirement plan" for the elective deferral (IRS General Instructions for Forms W-2 and
// W-3); box 16 13,150.00, the wages the state taxed with the accrual counted once. Bob: 4,000.00 in
// boxes 1, 3, 5 and California's 16; Cy: 2,000.00 in boxes 1 and Texas's 16. The run's records,
// the preview, Copy A and the employees' copies read back by pdftotext, the electronic file and the
// CSV all carry these figures.
TEST_F(W2RulesTest, TheBoxesFollowThePublishedRulesOnTheFormsAndInTheFile) {
    ann_year();
    // Her state's quarters as typed: the annual file's state record carries the fourth alone.
    PRPS.EmployeeID = 1;
    PRPS.StateID = "TX";
    PRPS.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), data::Level::Benign);
    PRPS.Q1StateGrossUser = D("111111111.11");
    PRPS.Q2StateGrossUser = D("222222222.22");
    PRPS.Q3StateGrossUser = D("333333333.33");
    PRPS.Q4StateGrossUser = D("987654321.09");
    PRPS.Q1UnemploymentWagesUser = D("444444444.44");
    PRPS.Q2UnemploymentWagesUser = D("555555555.55");
    PRPS.Q3UnemploymentWagesUser = D("666666666.66");
    PRPS.Q4UnemploymentWagesUser = D("123456789.01");
    ASSERT_EQ(Access_PRPriorS().TryUpdate(), data::Level::Benign);
    const auto id = add_definition([] {
        PRLIM.W2YEAR = 24;  // kept as two digits
        PRLIM.INCLUDEGL = 1;
        PRLIM.INCLUDEOTHER = 1;
        PRLIM.Filename = "Pat Contact";
        PRLIM.REFFROM = D("12");
        PRLIM.INCLUDEJOBS = 1;
    });
    session.expect_message("W-2 forms for distribution to the IRS", "OK");
    session.expect_message("W-2 forms for distribution to employees", "OK");
    session.expect_message("Electronic file was saved as", "OK");
    session.expect_message("Electronic file creation is now complete", "OK");
    const std::string pdf = folder_ + "/w2s.pdf";
    pdf_of = "PrintW2";  // Copy A
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.expect_message("View PDF?", "No");
    run(id);
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.W2YEAR, 2024);

    const W2Record* ann = W2Run().first_of(1);
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->box[1].to_string(2), "12900.00");
    EXPECT_EQ(ann->box[2].to_string(2), "481.85");
    EXPECT_EQ(ann->box[3].to_string(2), "13000.00");
    EXPECT_EQ(ann->box[4].to_string(2), "62.00");
    EXPECT_EQ(ann->box[5].to_string(2), "13000.00");
    EXPECT_EQ(ann->box[6].to_string(2), "14.50");
    EXPECT_EQ(ann->box[8].to_string(2), "100.00");
    EXPECT_EQ(ann->box12_code[0].clip(), "D");
    EXPECT_EQ(ann->box12_amount[0].to_string(2), "100.00");
    EXPECT_EQ(ann->box12_code[1].clip(), "W");
    EXPECT_EQ(ann->box12_amount[1].to_string(2), "15.00");
    EXPECT_EQ(ann->W2BOX13B.clip(), "x");
    EXPECT_EQ(ann->states[0].state.clip(), "TX");
    EXPECT_EQ(ann->states[0].wages.to_string(2), "13150.00");
    EXPECT_EQ(W2Run().first_of(2)->W2BOX13B.clip(), "");

    // The preview shows the same boxes.
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
    const core::W2Boxes preview = core::ComputeW2Boxes({}, D("168600"));
    EXPECT_EQ(preview.fed_wages.to_string(2), "12900.00");
    ASSERT_EQ(preview.box12.size(), 2u);
    EXPECT_EQ(preview.box12[0].code + preview.box12[0].amount.to_string(2), "D100.00");
    EXPECT_TRUE(preview.retirement_plan);
    ASSERT_FALSE(preview.states.empty());
    EXPECT_EQ(preview.states[0].wages.to_string(2), "13150.00");

    // SSA Publication 42-007: positions, blanks and zero-filled money fields.
    struct Field {
        const char *kind, *ssn;
        int from, to;
        std::string expected;
    };
    const std::string ann_ssn = "123450001", bob_ssn = "123450002";
    const Field table[] = {
        {"RA", "", 396, 422, "PAT CONTACT" + std::string(16, ' ')},  // the definition's contact
        {"RA", "", 499, 499, " "},
        {"RA", "", 20, 23, "    "},                 // no NACTP vendor code
        {"RA", "", 36, 37, "98"},                   // the in-house code a blank vendor code goes with
        {"RA", "", 95, 116, std::string(22, ' ')},  // no second address line
        {"RA", "", 446, 485, "DANA@EXAMPLE.COM" + std::string(24, ' ')},  // the definition's e-mail
        {"RE", "", 97, 118, std::string(22, ' ')},
        {"RE", "", 279, 318, "DANA@EXAMPLE.COM" + std::string(24, ' ')},
        {"RS", ann_ssn.c_str(), 197, 202, "122024"},       // the annual file's period: December
        {"RS", ann_ssn.c_str(), 203, 213, "98765432109"},  // the fourth quarter's wages
        {"RS", ann_ssn.c_str(), 214, 224, "12345678901"},  // and its unemployment wages
        {"RE", "", 3, 6, "2024"},
        {"RE", "", 27, 30, "12  "},  // establishment number
        {"RE", "", 221, 221, "1"},   // third-party sick pay
        {"RE", "", 497, 512, std::string(16, ' ')},
        {"RW", ann_ssn.c_str(), 188, 198, "00001290000"},
        {"RW", ann_ssn.c_str(), 265, 275, std::string(11, ' ')},
        {"RW", ann_ssn.c_str(), 287, 297, "00000010000"},  // code D
        {"RW", ann_ssn.c_str(), 342, 352, std::string(11, ' ')},
        {"RW", ann_ssn.c_str(), 364, 374, "00000001500"},  // code W
        {"RW", ann_ssn.c_str(), 488, 488, "1"},
        {"RW", bob_ssn.c_str(), 488, 488, "0"},
        {"RO", ann_ssn.c_str(), 12, 22, "00000010000"},           // allocated tips
        {"RO", ann_ssn.c_str(), 34, 44, "00000000000"},           // code R
        {"RO", ann_ssn.c_str(), 100, 110, std::string(11, ' ')},  // the hire-act field, filler since 2014
        {"RO", ann_ssn.c_str(), 111, 143, std::string(33, '0')},
        {"RS", ann_ssn.c_str(), 276, 286, "00001315000"},
        {"RT", "", 115, 129, std::string(15, ' ')},
        {"RT", "", 220, 234, std::string(15, ' ')},
        {"RT", "", 250, 264, "000000000001500"},
        {"RU", "", 10, 24, "000000000010000"},
        {"RU", "", 40, 54, std::string(15, '0')},
        {"RU", "", 130, 144, std::string(15, ' ')},
        {"RU", "", 145, 189, std::string(45, '0')},
    };
    std::string asked;
    for (const Field& f : table)
        asked += std::string(f.kind) + "|" + f.ssn + "|" + std::to_string(f.from) + "|" +
                 std::to_string(f.to) + "\n";
    const auto found = fields(folder_ + "/w2.txt", asked);
    for (const Field& f : table) {
        const std::string key =
            std::string(f.kind) + "|" + f.ssn + "|" + std::to_string(f.from) + "|" + std::to_string(f.to);
        const auto at = found.find(key);
        EXPECT_EQ(at == found.end() ? "<missing>" : at->second, f.expected) << key;
    }

    // Copy A by pdftotext: every amount on each employee's form, in the order the form reads.
    EXPECT_EQ(copy_amounts(pdf, 1, 2, 1), kCopyAmounts);  // two forms a page

    // The same year to the CSV file, and the employees' copies to their PDF.
    const auto csv_id = add_definition([this] {
        PRLIM.ReportTitle = "Year 2024 CSV";
        PRLIM.INCLUDEGL = 2;
        PRLIM.W2Filename = folder_ + "^w2.csv";
    });
    session.expect_message("W-2 forms for distribution to the IRS", "OK");
    session.expect_message("W-2 forms for distribution to employees", "OK");
    session.expect_message("CSV text file was saved as", "OK");
    ASSERT_TRUE(remove_file(pdf).ok());
    pdf_of = "PrintW24Up";  // to the same file name the dialog answers
    session.expect_message("View PDF?", "No");
    run(csv_id);
    // Each employee's four copies (B, C and two of 2) carry the same amounts as Copy A.
    EXPECT_EQ(copy_amounts(pdf, 2, 2, 4), kCopyAmounts);  // four a page
    constexpr const char* kCsvBoxes = R"PY(
import csv, sys
for r in list(csv.reader(open(sys.argv[1], newline='')))[1:]:
    print(r[16][-4:], r[29:37], r[39:47], r[48], r[58], r[66])
)PY";
    std::string out;
    EXPECT_EQ(run_and_capture({"python3", "-c", kCsvBoxes, folder_ + "/w2.csv"}, out, true), 0) << out;
    EXPECT_EQ(out,
              "0001 ['12900.00', '481.85', '13000.00', '62.00', '13000.00', '14.50', '', '100.00'] "
              "['D', '100.00', 'W', '15.00', '', '', '', ''] x TX 13150.00\n"
              "0002 ['4000.00', '', '4000.00', '', '4000.00', '', '', ''] ['', '', '', '', '', '', '', ''] "
              " CA 4000.00\n"
              "0003 ['2000.00', '', '', '', '', '', '', ''] ['', '', '', '', '', '', '', '']  TX 2000.00\n"
              "0000 ['18900.00', '481.85', '17000.00', '62.00', '17000.00', '14.50', '', '100.00'] "
              "['D', '100.00', 'W', '15.00', '', '', '', '']   19150.00\n");
}

// Designated Roth contributions to a governmental 457(b) plan (code EE) have their own fields in
// SSA's EFW2 layout: RO 111-121 and their total in RU 145-159; none of it belongs to code G's
// elective deferrals (RW 320-330, RT 190-204) or to the nonqualified 457 field (RW 353-363).
TEST_F(W2RulesTest, ARoth457ContributionIsFiledInItsOwnFields) {
    ann_year();
    PRD.DEDNUMBER = 1;
    ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
    PRD.BOX12CODE = "EE";
    ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    const auto id = add_definition([] { PRLIM.INCLUDEGL = 1; });
    run_efile(id);
    const std::map<std::string, std::string> expected = {
        {"RW|123450001|320|330", "00000000000"}, {"RW|123450001|353|363", "00000000000"},
        {"RO|123450001|111|121", "00000010000"}, {"RO|123450001|122|143", std::string(22, '0')},
        {"RT||190|204", std::string(15, '0')},   {"RU||145|159", "000000000010000"},
        {"RU||160|189", std::string(30, '0')},
    };
    std::string asked;
    for (const auto& [key, value] : expected) asked += key + "\n";
    const auto found = fields(folder_ + "/w2.txt", asked);
    for (const auto& [key, value] : expected) {
        const auto at = found.find(key);
        EXPECT_EQ(at == found.end() ? "<missing>" : at->second, value) << key;
    }
}

// A year the built-in table does not know takes the company's own limit of the year.
TEST_F(W2RulesTest, AYearTheTableLacksTakesTheCompanysWageLimit) {
    ProcedureTable::instance().remove("GETSSLIMIT");
    ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)",
                                    [](std::span<const Value>) { return Value(0LL); }});
    Access_PRTAXYR().Clear();
    PRTY.YEAR = 2024;
    const bool kept = Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    if (!kept) {
        ASSERT_EQ(Access_PRTAXYR().PrimeRecord(), data::Level::Benign);
        PRTY.YEAR = 2024;
    }
    PRTY.SSLIMIT = D("10000");
    ASSERT_EQ(kept ? Access_PRTAXYR().TryUpdate() : Access_PRTAXYR().TryInsert(), data::Level::Benign);
    const auto id = add_definition([] { PRLIM.INCLUDEGL = 1; });
    run_efile(id);
    EXPECT_EQ(W2Run().first_of(1)->box[3].to_string(2), "10000.00");  // 12,000.00 capped
    EXPECT_EQ(W2Run().first_of(2)->box[3].to_string(2), "4000.00");
    const auto found = fields(folder_ + "/w2.txt", "RW|123450001|210|220\n");
    EXPECT_EQ(found.at("RW|123450001|210|220"), "00001000000");
    for (const core::W2ErrorQRow& r : core::W2ErrorQ::Rows())
        EXPECT_NE(r.REFERENCE.clip(), "Current Year Entry") << r.ERRORSSN.clip();
}

}  // namespace
}  // namespace qal::reports::w2::testing
