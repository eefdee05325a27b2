// The company the host's demo leaves, read as a clerk checks it before filing, with another
// program's queries on its database and the files it wrote read by their positions: nothing here
// asks the module for a figure. The folder comes from the host's demo test (QALPR_DEMO_SQLITE).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/launch.h"

namespace qal::host {
namespace {

namespace fs = std::filesystem;

fs::path company_folder() {
    const char* folder = std::getenv("QALPR_DEMO_SQLITE");
    return folder && *folder ? fs::path(folder) : fs::path();
}

using Rows = std::vector<std::vector<std::string>>;

// Every row the query answers, each column as text.
Rows query(const std::string& sql) {
    Rows rows;
    sqlite3* db = nullptr;
    const std::string file = (company_folder() / "company.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql;
    } else {
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                row.push_back(t ? t : "");
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

std::string value(const std::string& sql) {
    const Rows rows = query(sql);
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

std::vector<std::string> lines_of(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The text of a line of the demo's log after `lead` up to `tail`: where the demo put a file.
std::string logged_path(const std::string& lead, const std::string& tail) {
    for (const std::string& line : lines_of(company_folder() / "demo-setup.txt")) {
        const auto at = line.find(lead);
        if (at == std::string::npos) continue;
        const auto from = at + lead.size();
        const auto to = tail.empty() ? std::string::npos : line.find(tail, from);
        return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }
    return {};
}

// Characters first to last (1-based, inclusive) of a fixed-width record, blanks cut at the end.
std::string at(const std::string& record, std::size_t first, std::size_t last) {
    if (record.size() < last) return "(short record)";
    std::string s = record.substr(first - 1, last - first + 1);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string pdf_text(const fs::path& pdf) {
    std::string text;
    if (run_and_capture({"pdftotext", "-layout", pdf.string(), "-"}, text) != 0) return {};
    return text;
}

class DemoCompany : public ::testing::Test {
  protected:
    void SetUp() override {
        if (company_folder().empty()) GTEST_SKIP() << "QALPR_DEMO_SQLITE names no demo company";
        ASSERT_TRUE(fs::exists(company_folder() / "company.db")) << company_folder();
    }
};

TEST_F(DemoCompany, EveryJournalOfTheLedgerBalances) {
    const Rows unbalanced = query(
        "SELECT \"JournalNo\", SUM(\"Amount\") FROM \"GLTrans\" GROUP BY 1 HAVING SUM(\"Amount\") <> 0");
    for (const auto& r : unbalanced) ADD_FAILURE() << "journal " << r[0] << " is off by " << r[1] << " cents";
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"GLTrans\" WHERE \"JournalNo\" = 0"), "0");
    // the billings of receivables: the receivable charged to the salesperson, the revenue
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"GLTrans\" WHERE \"SourceKind\" = 1"), "4");
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"GLMaster\" WHERE \"Account\" IN ('1200', '4000')"), "2");
}

// A deduction's taxes as an office sets them up: 1 where the tax leaves it out.
TEST_F(DemoCompany, DeductionsAreExemptWhereTheAgenciesSay) {
    struct Case {
        int number;
        const char* flags;  // federal, SS, Medicare, FUTA, state, SUTA, local
    };
    const Case cases[] = {
        {10, "1000100"},  // 401(k), code D: no wage for federal or Ohio income tax
        {30, "1111111"},  // the employer's health premium: no wage for any of them
    };
    for (const Case& c : cases) {
        const std::string flags = value(
            "SELECT \"EXEMPTFEDTAX\" || \"EXEMPTSS\" || \"EXEMPTMC\" || \"EXEMPTFEDUNEMP\" || "
            "\"EXEMPTSTATETAX\" || \"EXEMPTSTATEUNEMP\" || \"EXEMPTLOCALTAX\" FROM \"PRDed\" WHERE "
            "\"DEDNUMBER\" = " +
            std::to_string(c.number));
        EXPECT_EQ(flags, c.flags) << "deduction " << c.number;
    }
}

// Box 1 of each W-2 in the electronic file (RW, positions 188-198, cents) is the employee's paid
// gross less the pre-tax deductions exempt from federal income tax, from the posted rows.
TEST_F(DemoCompany, EveryW2Box1IsGrossLessPreTaxDeductions) {
    const fs::path file = logged_path("W-2s: electronic file ", " written");
    ASSERT_TRUE(fs::exists(file)) << file;
    std::map<std::string, std::string> box1;
    for (const std::string& r : lines_of(file))
        if (r.rfind("RW", 0) == 0) box1[at(r, 3, 11)] = at(r, 188, 198);
    const Rows expected = query(
        "SELECT e.\"SSN\", SUM(t.\"GrossPay\") + SUM(t.\"TXFringes\") - COALESCE(("
        "  SELECT SUM(d.\"AMOUNT\") FROM \"PRTDed\" d"
        "  JOIN \"PRDed\" r ON r.\"DEDNUMBER\" = d.\"DEDNUMBER\""
        "  JOIN \"PRTrans\" p ON p.\"TransID\" = d.\"TRANSID\""
        "  WHERE p.\"EmployeeID\" = e.\"EmployeeID\" AND p.\"Paid\" <> 0"
        "    AND r.\"ACCRUAL\" = 0 AND r.\"EXEMPTFEDTAX\" = 1), 0)"
        " FROM \"PRTrans\" t JOIN \"PREmp\" e ON e.\"EmployeeID\" = t.\"EmployeeID\""
        " WHERE t.\"Paid\" <> 0 GROUP BY e.\"EmployeeID\"");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(box1.size(), expected.size());
    int deferring = 0;
    for (const auto& r : expected) {
        const std::string cents(11 - std::min<std::size_t>(11, r[1].size()), '0');
        EXPECT_EQ(box1[r[0]], cents + r[1]) << "SSN " << r[0];
        if (value("SELECT SUM(\"GrossPay\") FROM \"PRTrans\" t JOIN \"PREmp\" e USING (\"EmployeeID\") "
                  "WHERE t.\"Paid\" <> 0 AND e.\"SSN\" = " +
                  r[0]) != r[1])
            ++deferring;
    }
    EXPECT_GT(deferring, 0);  // some employees defer to the 401(k)
}

// The Florida employee is paid through the payroll: posted, paid, no state tax, 2.7% unemployment.
TEST_F(DemoCompany, TheFloridaEmployeeHasPaidPaychecks) {
    const Rows paid = query(
        "SELECT t.\"GrossPay\", t.\"State\", t.\"StateUnempAccr\" FROM \"PRTrans\" t JOIN \"PREmp\" e "
        "USING (\"EmployeeID\") WHERE e.\"State\" = 'FL' AND t.\"Paid\" <> 0 AND t.\"PostedJournalNo\" <> 0");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0][0], "185000");  // 80 hours at 23.125
    EXPECT_EQ(paid[0][1], "0");
    EXPECT_EQ(paid[0][2], "4995");  // 2.7% of 1,850.00
}

TEST_F(DemoCompany, ImportedTimeCostsToTheWagesAccount) {
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"PRTimDet\" d JOIN \"PRBatch\" b ON b.\"BatchID\" = d.\"BATCHID\" "
                    "WHERE b.\"Description\" LIKE 'Imported%' AND d.\"DETAILTYPE\" = 'G/L Account' "
                    "AND TRIM(d.\"GLAccount\") = ''"),
              "0");
    EXPECT_NE(value("SELECT COUNT(*) FROM \"PRTimDet\" d JOIN \"PRBatch\" b ON b.\"BatchID\" = d.\"BATCHID\" "
                    "WHERE b.\"Description\" = 'Imported time clock' AND d.\"GLAccount\" = '6000'"),
              "0");
}

TEST_F(DemoCompany, TheWorkersCompWeekIsPostedForItsOwnPeriod) {
    const Rows periods = query(
        "SELECT DISTINCT t.\"PeriodEndDate\" FROM \"PRTrans\" t JOIN \"PRDetail\" d ON d.\"TransID\" = "
        "t.\"TransID\" WHERE d.\"WCID\" = '5403'");
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0][0], std::to_string(make_date(12, 12, 2026)));
}

TEST_F(DemoCompany, TheUtilizationReportsPrintTheClassCodedWeek) {
    for (const char* pdf : {"Demo Utilization.pdf", "Demo CC-257.pdf"}) {
        const fs::path file = company_folder() / "PDF" / pdf;
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string text = pdf_text(file);
        if (text.empty()) continue;  // no poppler here
        EXPECT_NE(text.find("5403"), std::string::npos) << pdf << "\n" << text;
        EXPECT_NE(text.find("80.00"), std::string::npos) << pdf << "\n" << text;  // the week's hours
    }
}

// The quarter's ICESA file names its employer on the transmitter (A) and employer (E) records:
// name 24-73, street 74-113, city 114-138, ZIP 154-158 on A and 149-153 on E.
TEST_F(DemoCompany, TheIcesaFileNamesTheEmployer) {
    const std::vector<std::string> records = lines_of(company_folder() / "Wages_Q4.txt");
    ASSERT_GE(records.size(), 3u);
    const std::string& a = records[0];
    const std::string* e = nullptr;
    for (const std::string& r : records)
        if (!r.empty() && r[0] == 'E') e = &r;
    ASSERT_EQ(a.substr(0, 1), "A");
    ASSERT_NE(e, nullptr);
    for (const std::string* r : {&a, e}) {
        EXPECT_EQ(at(*r, 24, 73), "DEMO CONSTRUCTION CO.") << *r;
        EXPECT_EQ(at(*r, 74, 113), "1200 SUPERIOR AVENUE") << *r;
        EXPECT_EQ(at(*r, 114, 138), "CLEVELAND") << *r;
    }
    EXPECT_EQ(at(a, 154, 158), "44114");
    EXPECT_EQ(at(*e, 149, 153), "44114");
    EXPECT_NE(at(a, 194, 203), "0000000000");  // the transmitter's telephone
}

// The federal forms are quarter-end definitions of their own report type, printed from the list.
TEST_F(DemoCompany, TheFederalFormsComeFromTheirDefinitions) {
    struct Case {
        const char* title;
        const char* type;
        const char* pdf;
        const char* form_text;
    };
    const Case cases[] = {{"Demo Form 941", "1", "Demo Form 941.pdf", "QUARTERLY Federal Tax Return"},
                          {"Demo Form 940", "0", "Demo Form 940.pdf", "940"}};
    for (const Case& c : cases) {
        EXPECT_EQ(
            value("SELECT \"STATEFEDERAL\" || '/' || \"QUARTER\" || '/' || \"W2YEAR\" FROM \"PRLimits\" "
                  "WHERE \"Report\" = 'Quarter End' AND \"ReportTitle\" = '" +
                  std::string(c.title) + "'"),
            std::string(c.type) + "/4/2026")
            << c.title;
        const fs::path file = company_folder() / "PDF" / c.pdf;
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string text = pdf_text(file);
        if (!text.empty()) {
            EXPECT_NE(text.find(c.form_text), std::string::npos) << text;
        }
    }
}

// The year-end files reach the company's contact and the employees at their addresses.
TEST_F(DemoCompany, TheYearEndFilesNameTheirContactsAndAddresses) {
    const fs::path w2 = logged_path("W-2s: electronic file ", " written");
    std::string ra;
    for (const std::string& r : lines_of(w2))
        if (r.rfind("RA", 0) == 0) ra = r;
    EXPECT_FALSE(at(ra, 396, 422).empty()) << "the submitter's contact";
    EXPECT_EQ(value("SELECT \"FirstName\" || ' ' || \"LastName\" FROM \"UserFile\" WHERE \"USERID\" = 'ADM'"),
              "Dana Park");
    EXPECT_EQ(value("SELECT \"ACAContactFirst\" || ' ' || \"ACAContactLast\" FROM \"Systems\""), "Dana Park");
    EXPECT_EQ(value("SELECT COUNT(*) FROM \"PREmp\" WHERE \"EmployeeID\" BETWEEN 101 AND 103 AND "
                    "TRIM(\"Address1\") <> '' AND TRIM(\"City\") <> '' AND TRIM(\"Zip\") <> ''"),
              "3");
}

}  // namespace
}  // namespace qal::host
