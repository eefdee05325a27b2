// The electronic file's records whatever the employee data holds: a name with a line break, a TAB
// and an accent, and an amount the file cannot carry. Every record keeps its 512 positions and
// its line, and every totals field is the sum of the fields the records hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/CheckFileFolder.h"
#include "core/EmployeeSecrets.h"
#include "core/W2ErrorQ.h"
#include "platform/data/records/PRPrior.h"
#include "platform/runtime/session.h"
#include "reports/w2/tests/w2_company.h"
#include "testing/run_folders_left.h"

namespace qal::reports::w2::testing {
namespace {

using framework::WindowDriver;

// Read by positions: the records whole, RT over RW (every amount field), RU over RO, the RV records
// over the RS records.
constexpr const char* kTotals = R"PY(
import sys
data = open(sys.argv[1], 'rb').read()
assert len(data) % 514 == 0, len(data)
recs = [data[i:i + 514] for i in range(0, len(data), 514)]
assert all(r[512:] == b'\r\n' and b'\r' not in r[:512] and b'\n' not in r[:512] and b'\t' not in r[:512] for r in recs)
assert all(max(r[:512]) < 0x80 for r in recs)
recs = [r[:512].decode('ascii') for r in recs]
f = lambda r, a, b: int(r[a - 1:b])
of = lambda k: [r for r in recs if r[:2] == k]
pairs = {'RT': ('RW', [(188, 10), (199, 25), (210, 40), (221, 55), (232, 70), (243, 85), (254, 100),
                       (276, 130), (287, 145), (298, 160), (309, 175), (320, 190), (331, 205), (353, 235),
                       (364, 250), (375, 265), (463, 295), (441, 370), (452, 385), (474, 400)], 11),
         'RU': ('RO', [(34, 40)], 11)}
for total, (detail, fields, width) in pairs.items():
    for t in of(total):
        for a, b in fields:
            assert f(t, b, b + 14) == sum(f(r, a, a + width - 1) for r in of(detail)), (total, b)
rv, rs = of('RV'), of('RS')
assert sum(f(v, 10, 24) for v in rv) == sum(f(r, 276, 286) for r in rs), 'RV wages'
assert sum(f(v, 25, 39) for v in rv) == sum(f(r, 287, 297) for r in rs), 'RV tax'
for r in of('RW'):
    print(r[2:11], repr(r[11:26]), repr(r[41:61]), f(r, 199, 209))
)PY";

class Efw2RecordsTest : public W2Company {};

TEST_F(Efw2RecordsTest, ANameThatWouldSplitARecordAndARefusedAmountLeaveEveryRecordWhole) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.FirstName =
        "Jos\xc3\xa9\tMar\xc3\xad"
        "a";  // the accented letter at the field's edge
    PRE.LastName = "Alva\r\nS999999999EVIL";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
    PRP.YTDFedTaxUser = D("-50.00");
    ASSERT_EQ(Access_PRPrior().Update(), data::Level::Benign);
    const auto id = add_definition([] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.INCLUDEOTHER = 1;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
    });
    session.expect_message("Electronic Reporting found", "OK");
    session.on_window("BrowseW2Errors", [](WindowDriver& w) { w.press("?BUTTON2"); });
    session.expect_message("Do you wish to continue creating", "Yes");
    session.expect_message("Electronic file was saved as", "OK");
    session.expect_message("Electronic file creation is now complete", "OK");
    run(id);
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", kTotals, folder_ + "/w2.txt"}, out, true), 0) << out;
    // Ann's refused -50.00 is the zeros her record holds, and the totals count it so.
    EXPECT_NE(out.find("123450001 'JOSE MARIA     ' 'ALVA  S999999999EVIL' 0"), std::string::npos) << out;
}

// Every error row names the positions its field is written at: what the row says was found is
// what the record holds there. Ann without a name, city, state or ZIP code, with negative federal
// tax and Medicare wages under her Social Security wages.
TEST_F(Efw2RecordsTest, EachErrorNamesThePositionsItsFieldIsWrittenAt) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.FirstName = "";
    PRE.LastName = "";
    PRE.City = "";
    PRE.State = "";
    PRE.Zip = "7A";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
    PRP.YTDFedTaxUser = D("-50.00");
    PRP.YTDMCWAGEUser = D("11000");
    ASSERT_EQ(Access_PRPrior().Update(), data::Level::Benign);
    const auto id = add_definition([] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
    });
    std::vector<core::W2ErrorQRow> rows;
    session.expect_message("Electronic Reporting found", "OK");
    session.on_window("BrowseW2Errors", [&](WindowDriver& w) {
        rows = core::W2ErrorQ::Rows();
        w.press("?BUTTON2");
    });
    session.expect_message("Do you wish to continue creating", "Yes");
    session.expect_message("Electronic file was saved as", "OK");
    session.expect_message("Electronic file creation is now complete", "OK");
    run(id);
    const std::string file = read_binary(folder_ + "/w2.txt").bytes;
    std::string ann;
    for (std::size_t at = 0; at + 514 <= file.size(); at += 514)
        if (file.compare(at, 11, "RW123450001") == 0) ann = file.substr(at, 512);
    ASSERT_EQ(ann.size(), 512u);
    std::vector<std::string> references;
    for (const core::W2ErrorQRow& row : rows) {
        const std::string reference = row.REFERENCE.clip();
        int from = 0, to = 0;
        const auto at = reference.find("[Position ");
        if (at == std::string::npos ||
            std::sscanf(reference.c_str() + at, "[Position %d through %d]", &from, &to) != 2)
            continue;
        references.push_back(reference);
        const std::string held =
            ann.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
        const std::string description = row.ERRORDESCRIPTION.clip();
        if (description == "Must not be negative.")
            EXPECT_EQ(held, std::string(held.size(), '0')) << reference;
        else
            EXPECT_EQ(row.USERENTRY.clip(), "[" + held + "]") << reference;
    }
    EXPECT_EQ(references, (std::vector<std::string>{
                              "Employee First Name [Position 12 through 26]",
                              "Employee Last Name [Position 42 through 61]",
                              "City [Position 110 through 131]",
                              "State [Position 132 through 133]",
                              "Zip Code [Position 134 through 138]",
                              "Medicare Wages & Tips [Position 232 through 242]",
                              "Federal Income Tax Withheld [Position 199 through 209]",
                          }));
}

// "No" at the error question: nothing of the run is left, neither in the company folder, which
// others may share, nor in the run's own private folder.
TEST_F(Efw2RecordsTest, NoAtTheErrorQuestionLeavesNoCopyOfTheFile) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 3;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.City = "";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    const auto id = add_definition([] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
    });
    session.expect_message("Electronic Reporting found 1 Error(s).", "OK");
    session.on_window("BrowseW2Errors", [](WindowDriver& w) { w.press("?BUTTON2"); });
    session.expect_message("Do you wish to continue creating", "No");
    session.expect_message("halted", "OK");
    run(id);
    EXPECT_FALSE(file_exists(folder_ + "/w2.txt"));
    EXPECT_FALSE(file_exists((company.folder() / "W2.txt").string()));
    for (const auto& left : qal::testing::run_folders_left())
        EXPECT_NE(left.filename().string(), "W2.txt") << left;
}

// The employees' W-2s made to be mailed go whatever way the mailing ends: here the e-mail window
// ends the call by a question nobody answers.
TEST_F(Efw2RecordsTest, TheW2sMadeToBeMailedGoWhenTheMailingEndsAbnormally) {
    ASSERT_TRUE(core::voucher_password::Store(1, "Ann-Secret-9"));
    const auto id = add_definition([] {
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.UNPAIDEARNINGS = 1;
    });
    session.expect_message("W-2 forms for distribution to employees", "OK");
    bool reached = false;
    session.next_window("EmailVouchers", [&](WindowDriver&) {
        reached = true;
        throw UnexpectedInteraction("a question nobody answers");
    });
    try {
        (void)run(id);
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(reached);
    const std::string folder = core::CheckFileFolder();
    for (const char* f : {"W2_Emp_1.pdf", "W2_Emp_2.pdf", "W2_Emp_3.pdf", "TempW2s.pdf", "TempW2sMasked.pdf"})
        EXPECT_FALSE(file_exists(folder + f)) << f;
    for (const auto& left : qal::testing::run_folders_left())
        EXPECT_EQ(left.filename().string().rfind("w2-mail-", 0), std::string::npos) << left;
}

}  // namespace
}  // namespace qal::reports::w2::testing
