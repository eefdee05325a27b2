// The W-2 run over a year the posting controller posted: the W-2s agree with the paychecks to
// the cent, the W-3 with the W-2s, the employee's preview with the run; the electronic file read
// back by its positions; the CSV read back by Python's csv module.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "core/CheckFileFolder.h"
#include "core/ComputeW2Preview.h"
#include "core/EmployeeSecrets.h"
#include "core/W2ErrorQ.h"
#include "platform/data/records/PRPrior.h"
#include "platform/runtime/launch.h"
#include "reports/w2/tests/w2_company.h"
#include "testing/module/company_sql.h"

namespace qal::w2::testing {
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
    ASSERT_TRUE(write_binary(folder_ + "/w2.txt", "last year's upload").ok());  // replaced whole
    // In a folder others may write, a W2.txt of someone else's, linked to their own file.
    ASSERT_TRUE(write_binary(folder_ + "/theirs.txt", "theirs").ok());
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
    // An employee without a city and a company without a ZIP code.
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
    });
    session.expect_message("Electronic Reporting found 1 Error(s).", "OK");
    session.on_window("PrintW2Errors", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.next_window("BrowseW2Errors", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 1);
        EXPECT_EQ(w.cell("?LIST1", 1, 2), "123-45-0003");
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "City [Position 110 through 131]");
        w.press("?BUTTON1");  // the error report
        w.press("?BUTTON2");
    });
    session.expect_message("Do you wish to continue creating", "Yes");
    session.expect_message("creating upload file", "OK");
    const std::vector<std::string> texts = run(id);
    // The error report: the record, its error and the counts of the file.
    for (const char* t : {"Magnetic Media Reporting Errors", "Record Number:  ", "SSN:  123-45-0003",
                          "City [Position 110 through 131]", "Generated From: ", "7 Record(s) tested",
                          "1 Record(s) with Error(s)", "1 Record(s) found"})
        EXPECT_TRUE(has(texts, t)) << t;
    // Nothing is called saved, and no copy of the file is left anywhere.
    EXPECT_FALSE(file_exists((company.folder() / "W2.txt").string()));
    EXPECT_TRUE(opened.empty());
    const std::string work = private_folder("payroll-work");
    for (const auto& e : std::filesystem::recursive_directory_iterator(work))
        EXPECT_NE(e.path().filename().string(), "W2.txt") << e.path();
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
    ASSERT_TRUE(write_binary(folder_ + "/w2.csv", "an earlier file").ok());  // replaced whole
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

// The 4-up copies cut into each employee's own W-2: protected by the employee's password, or the
// SSN masked for an employee who keeps none; mailed from the user's folder and removed after.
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
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        for (const TagQueueRow& t : TAGQUE2) tagged.push_back(t.RecordID);
        const std::string ann = folder + "W2_Emp_1.pdf", bob = folder + "W2_Emp_2.pdf";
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
}  // namespace qal::w2::testing
