// A handcheck's instant check printed through the real check dispatch, row builder and format,
// across the timesheet and paycheck folders.
#include <gtest/gtest.h>

#include <algorithm>

#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/Systems.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "timesheets/tests/handcheck_fixture.h"

namespace qal::timesheets::testing {
namespace {

using framework::InsertRecord;
using framework::RequestCancelled;

// The pages the check format sends straight to the printer.
class PagesPrinter final : public report::ReportPrinter {
  public:
    std::vector<std::size_t> jobs;
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob& j) override {
        jobs.push_back(j.pages->size());
        return {true, {}};
    }
};

class InstantCheck : public HandcheckFixture {
  protected:
    PagesPrinter printer;
    report::PrinterScope printer_scope{printer};

    InstantCheck() {
        // The fixture answers the dispatch with a recorder: put the module's own back.
        auto& table = ProcedureTable::instance();
        const auto real = std::find_if(saved_.begin(), saved_.end(),
                                       [](const ProcedureEntry& e) { return e.name == "PRINTCHECKSERVER"; });
        if (real != saved_.end()) {
            table.remove("PRINTCHECKSERVER");
            table.add(*real);
        }
        Access_Systems().Set();
        EXPECT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.PRCheckFormat = "6100";
        SYS.PRCheckCopies = 1;
        EXPECT_EQ(Access_Systems().Update(), Level::Benign);
    }
};

TEST_F(InstantCheck, AHandchecksInstantCheckIsBuiltDrawnAndFiledAsItsOwnPdf) {
    session.on_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account")
            .type("?PRTD:GLACCOUNT", sample::kWagesExpense)
            .type("?PRTD:REGHOURS", "80")
            .type("?PRTD:REGRATE", "25")
            .press("?OK");
    });
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1")
            .type("?PRTH:CHECKNO", "777")
            .type("?PRTH:CHECKDATE", "06/15/24")
            .type("?PRTH:FEDERAL", "150")
            .type("?PRTH:SOCSEC", "124")
            .type("?PRTH:MEDICARE", "29");
        w.press("?INSERT:DIST").press("?PRINTCHECK").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    EXPECT_TRUE(prints().empty());                         // the real dispatch ran, not the recorder
    EXPECT_EQ(printer.jobs, std::vector<std::size_t>{1});  // the check went to the printer

    EXPECT_TRUE(file_exists(paychecks::CheckFileFolder() + "Paycheck #777.pdf"));
    auto& hist = Access_PRCHist();
    hist.Set();
    int rows = 0;
    while (hist.Next() == Level::Benign) {
        ++rows;
        EXPECT_EQ(PRCH.CheckNumber.clip(), "00777");  // short numbers print with five digits
        EXPECT_EQ(PRCH.EmployeeID, 1u);
        EXPECT_EQ(PRCH.NetPayWTD.value(), Money("1697.00"));
        EXPECT_EQ(PRCH.TotalPayWTD.value(), Money("2000.00"));
    }
    EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace qal::timesheets::testing
