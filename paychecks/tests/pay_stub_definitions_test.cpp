// The saved pay-stub reprint definitions: the list and the form, driven through the scripted
// session; Print runs the stub report or the stored check PDFs as the definition asks.
#include "paychecks/distribution/PrintPayStubs.h"
#include "paychecks/tests/paycheck_fixture.h"

namespace qal::paychecks::testing {
namespace {

std::vector<std::string>& runs() {
    static std::vector<std::string> r;
    return r;
}
template <int N>
Value record_run(std::span<const Value>) {
    runs().push_back(N == 0 ? "PrintPayStubs" : "CreatePayStubPDFs");
    return Value(1);
}

class PayStubDefinitionsTest : public PaycheckFixture {
  protected:
    void SetUp() override {
        runs().clear();
        auto& t = ProcedureTable::instance();
        for (const char* n : {"PrintPayStubs", "CreatePayStubPDFs"})
            if (auto e = t.find(n)) saved_.push_back(*e);
        t.remove("PrintPayStubs");
        t.remove("CreatePayStubPDFs");
        t.add({"PrintPayStubs", ProcedureKind::Report, "", &record_run<0>});
        t.add({"CreatePayStubPDFs", ProcedureKind::Window, "", &record_run<1>});
        UserID = "ADM";
    }
    void TearDown() override {
        auto& t = ProcedureTable::instance();
        t.remove("PrintPayStubs");
        t.remove("CreatePayStubPDFs");
        for (const auto& e : saved_) t.add(e);
    }
    static PRLimitsRecord titled(const std::string& title) {
        auto& f = Access_PRLimits();
        f.Set();
        while (f.Next() == Level::Benign)
            if (PRLIM.ReportTitle.clip() == title) return PRLIM;
        return {};
    }
    std::vector<ProcedureEntry> saved_;
};

TEST_F(PayStubDefinitionsTest, ADefinitionShowingTheStoredPdfsPrintsThem) {
    session.next_window("UpdatePrintPayStubs", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Adding a Check Stub Reprint Report  (New)");
        EXPECT_FALSE(d.enabled("?PRLIM:EMPLOYEEFROM"));
        EXPECT_FALSE(d.enabled("?PRLIM:ACCOUNTFROM"));
        EXPECT_FALSE(d.enabled("?PRLIM:CHECKDATEFROM"));
        EXPECT_EQ(d.checked("?PRLIM:INCLUDEOTHER"), false);  // stock 6100
        d.type("?PRLIM:REPORTTITLE", "Originals");
        d.check("?PRLIM:SELECTEDACCOUNTS", true);
        EXPECT_TRUE(d.enabled("?PRLIM:ACCOUNTFROM"));
        d.type("?PRLIM:ACCOUNTFROM", "900");
        d.focus("?PRLIM:ACCOUNTTO");  // an empty To takes the From
        EXPECT_EQ(d.text("?PRLIM:ACCOUNTTO"), "900");
        d.choose("?PRLIM:LOCALTAX", "Display Original Check PDFs");
        EXPECT_FALSE(d.enabled("?PRLIM:PRIORYEAR"));
        d.press("?OK");
    });
    session.on_window("BrowsePrintPayStubs", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Reprint Paycheck Stubs");
        EXPECT_FALSE(d.visible("?DUPLICATE"));
        EXPECT_FALSE(d.visible("?MEMORIZE"));
        d.press("?INSERT");
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    (void)open("BrowsePrintPayStubs");
    const PRLimitsRecord saved = titled("Originals");
    ASSERT_NE(saved.LimitID, 0u);
    EXPECT_EQ(saved.Report.clip(), kPayStubReport);
    EXPECT_EQ(saved.USERID.clip(), "ADM");
    EXPECT_EQ(saved.LOCALTAX, 1);
    EXPECT_EQ(saved.AccountTo.clip(), "900");
    EXPECT_EQ(saved.MODIFYDATE, today());
    EXPECT_EQ(runs(), (std::vector<std::string>{"CreatePayStubPDFs"}));
    EXPECT_EQ(ReportFilter.view(), std::to_string(saved.LimitID));
}

TEST_F(PayStubDefinitionsTest, SaveAndPrintRunsTheStubReportAndTheMultiRateStockTicksItsBox) {
    set_company_format("6100M");
    session.next_window("UpdatePrintPayStubs", [](WindowDriver& d) {
        EXPECT_TRUE(d.checked("?PRLIM:INCLUDEOTHER"));
        d.type("?PRLIM:REPORTTITLE", "Stubs");
        d.press("?PRINT");
        EXPECT_TRUE(d.is_open());
        d.press("?OK");
    });
    EXPECT_EQ(open("UpdatePrintPayStubs", framework::InsertRecord), framework::RequestCompleted);
    EXPECT_EQ(runs(), (std::vector<std::string>{"PrintPayStubs"}));
    EXPECT_EQ(titled("Stubs").INCLUDEOTHER, 1);
}

TEST(MultiRateStock, TheMStocksAreRecognised) {
    EXPECT_TRUE(MultiRateStock("6100M"));
    EXPECT_TRUE(MultiRateStock("6124M"));
    EXPECT_FALSE(MultiRateStock("6100"));
    EXPECT_FALSE(MultiRateStock("6185"));
    EXPECT_TRUE(MultiRateStock("Layout6104M.txr"));
}

}  // namespace
}  // namespace qal::paychecks::testing
