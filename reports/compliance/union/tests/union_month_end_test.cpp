// The month-end union reports over the posted union payroll: a definition made through the list
// and its form, printed through the server into its PDF name; the exports read back with Python's
// csv module and footed against the posted rows; the detail's groupings; the edge cases as tables.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ReportRunValues.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::union_reports::testing {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

[[maybe_unused]] std::vector<std::string> cells_of(const std::string& row) {
    std::vector<std::string> out(1);
    for (char c : row)
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

class UnionMonthEndTest : public UnionTest {
  protected:
    // A "Union Report" definition written as the form writes it, changed by the case.
    static std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().Clear();
        EXPECT_EQ(Access_PRLimits().TryPrimeAutoInc(), Level::Benign);
        PRLIM.Report = "Union Report";
        PRLIM.ReportTitle = "Month End";
        PRLIM.USERID = "ADM";
        PRLIM.REPORTTYPE = "S";
        PRLIM.PRINTORDER = "E";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.Groups = "Period End Date";
        PRLIM.ORIENTATION = "P";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    // Runs the server on the definition as the list leaves it; answers the previewed page texts.
    std::vector<std::string> print(std::uint32_t id) {
        texts_.clear();
        RXQUEUE.free();
        session.on_preview("", [this](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            pdf_ = PDFFILENAME;
            return report::PreviewAnswer{};
        });
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        ReportFilter = std::to_string(id);
        ProcedureTable::instance().call("PRINTPRUNIONSERVER");
        return texts_;
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    // The export footed by the Python script against the posted rows of the company's database.
    void crossfoot(const char* kind, const std::vector<std::string>& exported,
                   const std::string& extra = "") {
        const fs::path txt = company.folder() / (std::string(kind) + ".txt");
        if (std::getenv("UNION_DUMP")) (void)write_lines(std::string("/tmp/53a-") + kind + ".txt", exported, LineEnding::Lf);
        ASSERT_TRUE(write_lines(txt.string(), exported, LineEnding::Lf).ok());
        std::string out;
        const std::string script =
            (fs::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "union/tests/union_crossfoot.py").string();
        std::vector<std::string> args = {"python3", script, kind,
                                         join_path(DATAPATH, data::kDatabaseFileName), txt.string()};
        if (!extra.empty()) args.push_back(extra);
        EXPECT_EQ(run_and_capture(args, out, true), 0) << out;
    }
    static void see_ssn(bool on) {
        USR.USERID = UserID.view();
        ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
        USR.ViewConfidential = on ? 1 : 0;
        ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
    }

    std::vector<std::string> texts_;
    std::string pdf_;
};

TEST_F(UnionMonthEndTest, SummaryMadeThroughTheListAndFormFootsToThePostedRows) {
    session.next_window("BrowsePRUnionReportLimits", [](WindowDriver& b) {
        b.press("?INSERT");
        ASSERT_EQ(b.rows("?BROWSE:1"), 1);
        b.select_row("?BROWSE:1", 1);
        b.press("?PRINT");
        b.press("?CLOSE");
    });
    session.next_window("UpdatePRUnionReportLimits", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Union Report  (New)");
        f.type("?PRLIM:REPORTTITLE", "June");
        EXPECT_FALSE(f.enabled("?PRLIM:PRINTORDER:RADIO2"));
        f.press("?OK");
    });
    bool previewed = false;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        previewed = true;
        pdf_ = PDFFILENAME;
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
        return report::PreviewAnswer{};
    });
    (void)open("BrowsePRUnionReportLimits");
    ASSERT_TRUE(previewed);
    EXPECT_NE(pdf_.find("Union Summary Report.pdf"), std::string::npos) << pdf_;
    EXPECT_TRUE(has(texts_, "Union Labor Summary"));
    EXPECT_TRUE(has(texts_, "Union: 101 Carpenters Local 101"));
    EXPECT_TRUE(has(texts_, "Table: 1 Carpenters Journeyman"));
    EXPECT_TRUE(has(texts_, "Table 1 Totals:"));
    const auto exported = rows();
    ASSERT_GE(exported.size(), 5u);
    EXPECT_EQ(exported[1], "Union Labor Summary");
    crossfoot("summary", exported);
}

TEST_F(UnionMonthEndTest, DetailByEmployeeAndByFringeFootToThePostedRows) {
    for (const char* order : {"E", "F"}) {
        const auto id = add_definition([order] {
            PRLIM.REPORTTYPE = "D";
            PRLIM.PRINTORDER = order;
        });
        const auto texts = print(id);
        EXPECT_NE(pdf_.find("Union Report.pdf"), std::string::npos) << pdf_;
        EXPECT_TRUE(has(texts, "Union Detail Report"));
        const auto exported = rows();
        ASSERT_GE(exported.size(), 5u);
        EXPECT_EQ(exported[1], "Union Detail Report");
        crossfoot(order[0] == 'E' ? "detail" : "detail-fringe", exported);
    }
}

}  // namespace
}  // namespace qal::reports::union_reports::testing
