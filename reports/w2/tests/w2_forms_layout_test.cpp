// Every W-2 stock and the W-3 printed for the posted year under the layout check: nothing cut,
// every caption with room, no text over another, each copy on its paper. QALPR_KEEP_FORMS names
// a folder that keeps each report's pages as a PDF, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>

#include "core/ReportRun.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/report/page_renderer.h"
#include "platform/report/text_ink.h"
#include "reports/w2/tests/w2_company.h"

namespace qal::reports::w2::testing {
namespace {

// How far a page's ink reaches across: its texts as the player inks them, its lines and frames.
struct Across {
    double left = 1e9, right = -1e9;
    void add(double l, double r) {
        left = std::min(left, l);
        right = std::max(right, r);
    }
};
class InkAcross final : public report::WmfVisitor {
  public:
    Across across;
    void text(const report::DrawState&, report::Mils, report::Mils, const report::Rect*, std::string_view,
              bool) override {}
    void line(const report::DrawState& s, report::Mils x1, report::Mils, report::Mils x2,
              report::Mils) override {
        if (s.pen != report::kNoColor) across.add(std::min(x1, x2), std::max(x1, x2));
    }
    void rectangle(const report::DrawState& s, const report::Rect& r) override {
        if (s.pen != report::kNoColor || (s.brush != report::kNoColor && s.brush != report::kWhite))
            across.add(r.x, r.right());
    }
    void ellipse(const report::DrawState& s, const report::Rect& r) override { rectangle(s, r); }
    void image(const report::DrawState&, const report::Rect& r, std::span<const std::uint8_t>) override {
        across.add(r.x, r.right());
    }
};
Across ink_across(const report::WmfPage& page) {
    InkAcross v;
    (void)report::play(page, v);
    for (const report::PageText& t : report::read_page_texts(page)) {
        const report::InkSpan ink = report::placed_ink(t.font, t.text, t.x, t.align);
        if (!ink.empty()) v.across.add(ink.left, ink.right);
    }
    return v.across;
}

// No printer inks the outer quarter inch of a sheet.
constexpr double kPrinterMargin = 250;

struct Stocks {
    const char* filing;                // REPORTTYPE
    const char* w3;                    // REPORTBASEDON
    const char* employee;              // STATEFEDERAL
    std::vector<std::string> reports;  // previewed, with their pages
};

class W2FormsLayoutTest : public W2Company {
  protected:
    void SetUp() override {
        W2Company::SetUp();
        ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
        for (const char* w :
             {"PrintW2Server", "PrintW2", "PrintW3", "PrintW24Up", "PrintW2DoubleWide", "PrintW2SelfMailer"})
            session.on_window(w, [](framework::WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
        session.always_message("W-2 forms for distribution", 1u);
        session.on_preview("", [this](const report::PreviewRequest& r) {
            previewed.push_back(r.title + ": " + std::to_string(r.pages->size()));
            std::vector<std::string>& texts = texts_[r.title];
            texts.clear();
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p)) {
                    for (const report::PageText& t : report::read_page_texts(*page)) texts.push_back(t.text);
                    const Across a = ink_across(*page);
                    const double width = page->bounds().w * 1000.0 / page->units_per_inch();
                    EXPECT_GE(a.left, kPrinterMargin) << name_ << " " << r.title;
                    EXPECT_LE(a.right, width - kPrinterMargin) << name_ << " " << r.title;
                }
            if (const char* keep = std::getenv("QALPR_KEEP_FORMS"))
                report::render_pdf(*r.pages, std::string(keep) + "/" + name_ + "-" + r.title + ".pdf");
            return report::PreviewAnswer{};
        });
    }
    void TearDown() override {
        ::unsetenv("QALPR_LAYOUT_CHECK");
        W2Company::TearDown();
    }
    std::vector<std::string> previewed;
    std::map<std::string, std::vector<std::string>> texts_;  // of the last preview of each report
    std::string name_;
};

TEST_F(W2FormsLayoutTest, EveryStockPrintsWithoutAFinding) {
    const Stocks cases[] = {
        {"A", "A", "A", {"PrintW2: 2", "PrintW3: 1", "PrintW24Up: 4"}},
        {"B", "B", "B", {"PrintW2: 2", "PrintW3: 1", "PrintW24Up: 4"}},
        {"C", "", "C", {"PrintW2DoubleWide: 2", "PrintW2: 2"}},
        {"D", "", "D", {"PrintW2SelfMailer: 2", "PrintW2DoubleWide: 2"}},
        {"", "", "E", {"PrintW2SelfMailer: 2"}},
    };
    for (const Stocks& c : cases) {
        name_ = std::string(c.filing) + c.w3 + c.employee;
        SCOPED_TRACE(name_);
        const auto id = add_definition([&] {
            PRLIM.REPORTTYPE = c.filing;
            PRLIM.REPORTBASEDON = c.w3;
            PRLIM.STATEFEDERAL = c.employee;
        });
        previewed.clear();
        core::ReportRun::clear_layout_findings();
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PrintW2Server");
        EXPECT_EQ(previewed, c.reports);
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    }
}

// What a finding cannot tell: the employee copies are no filing copies and carry the texts of
// theirs; Copy A and the W-3 drawn on blank paper carry their fixed texts.
TEST_F(W2FormsLayoutTest, DrawnFormsCarryTheirOwnTexts) {
    struct Drawn {
        const char* employee;
        const char* treasury;
    };
    for (const Drawn& d :
         {Drawn{"A", "Dept. of the Treasury -- IRS"}, Drawn{"B", "Dept. of the Treasury - IRS"}}) {
        SCOPED_TRACE(d.employee);
        name_ = d.employee;
        const auto id = add_definition([&] {
            PRLIM.REPORTTYPE = "A";
            PRLIM.REPORTBASEDON = "A";
            PRLIM.STATEFEDERAL = d.employee;
        });
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PrintW2Server");
        for (const std::string& t : texts_["PrintW24Up"]) {
            EXPECT_EQ(t.find("22222"), std::string::npos) << t;
            EXPECT_EQ(t.find("For Official Use Only"), std::string::npos) << t;
            // Box 9 has been blank, without a caption, since the advance EIC ended (2011).
            EXPECT_EQ(t.find("Advance EIC"), std::string::npos) << t;
        }
        for (const char* expected :
             {"OMB No. 1545-0008", d.treasury,
              "This information is being furnished to the Internal Revenue Service.", "ANN ABLE"})
            EXPECT_TRUE(has(texts_["PrintW24Up"], expected)) << expected;
        for (const char* expected : {"Void", "OMB No. 1545-0008", "Cat. No. 10134D", "0000/1234",
                                     "Copy A For Social Security Administration"})
            EXPECT_TRUE(has(texts_["PrintW2"], expected)) << expected;
        for (const char* expected : {"Cat. No. 10159Y", "0000/1234", "Wilkes-Barre, PA 18769-0001"})
            EXPECT_TRUE(has(texts_["PrintW3"], expected)) << expected;
    }
}

// Ann with five box 12 items: the fifth prints on a further W-2 of hers on every stock, with the
// layout check silent.
TEST_F(W2FormsLayoutTest, AFurtherW2OfBox12ItemsPrintsOnEveryStock) {
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
    PRP.W212aCode = "C";
    PRP.W212aAmount = D("45");
    PRP.W212bCode = "DD";
    PRP.W212bAmount = D("2400");
    PRP.W212cCode = "S";
    PRP.W212cAmount = D("120");
    PRP.W212dCode = "W";
    PRP.W212dAmount = D("300");
    ASSERT_EQ(Access_PRPrior().TryUpdate(), data::Level::Benign);
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = 91;
    PRD.Description = "Roth 457(b)";
    PRD.BOX12CODE = "EE";
    ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
    ASSERT_EQ(Access_PRPriorD().PrimeRecord(), data::Level::Benign);
    PRPD.EmployeeID = 1;
    PRPD.DedNumber = Decimal(91);
    PRPD.EARNINGSYEAR = 2024;
    PRPD.YEAR = PRPD.YEARUSER = D("150");
    ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
    const Stocks cases[] = {
        {"A", "A", "A", {}}, {"B", "B", "B", {}}, {"C", "", "C", {}}, {"D", "", "D", {}}, {"", "", "E", {}},
    };
    for (const Stocks& c : cases) {
        name_ = std::string("further-") + c.filing + c.w3 + c.employee;
        SCOPED_TRACE(name_);
        const auto id = add_definition([&] {
            PRLIM.REPORTTYPE = c.filing;
            PRLIM.REPORTBASEDON = c.w3;
            PRLIM.STATEFEDERAL = c.employee;
        });
        core::ReportRun::clear_layout_findings();
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PrintW2Server");
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
        for (const auto& [report, texts] : texts_) {
            if (report == "PrintW3") continue;
            EXPECT_TRUE(has(texts, "W")) << report;
            // The fifth item, alone on its form: its code and amount, and no joined code.
            EXPECT_TRUE(has(texts, "150.00")) << report;
            for (const std::string& t : texts) EXPECT_EQ(t.find("W EE"), std::string::npos) << report << t;
        }
    }
}

// Names typed with accents print upper-cased letter by letter on Copy A and the employee copies,
// the middle initial a whole letter.
TEST_F(W2FormsLayoutTest, NamesAreUpperCasedWithTheirAccents) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.FirstName = "Mar\u00eda";
    PRE.Middle = "\u00c1ngela";
    PRE.LastName = "O'Brien-N\u00fa\u00f1ez";
    PRE.City = "Ca\u00f1on City";
    ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
    name_ = "accents";
    const auto id = add_definition([] {
        PRLIM.REPORTTYPE = "A";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "A";
    });
    core::ReportRun::clear_layout_findings();
    ReportFilter = std::to_string(id);
    (void)ProcedureTable::instance().call("PrintW2Server");
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    EXPECT_EQ(W2Run().first_of(1)->W2FIRSTMIDDLE.clip(), "MAR\u00cdA \u00c1.");
    EXPECT_EQ(W2Run().first_of(1)->W2LASTNAME.clip(), "O'BRIEN-N\u00da\u00d1EZ");
    for (const char* report : {"PrintW2", "PrintW24Up"}) {
        SCOPED_TRACE(report);
        EXPECT_TRUE(has(texts_[report], "O'BRIEN-N\u00da\u00d1EZ"));
        EXPECT_TRUE(has(texts_[report], "CA\u00d1ON CITY, TX 78701"));
        for (const std::string& t : texts_[report]) EXPECT_EQ(t.find("\u00f1"), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace qal::reports::w2::testing
