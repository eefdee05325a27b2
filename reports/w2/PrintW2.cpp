// The single-wide W-2: two forms a page, on pre-printed single-wide stock or on blank paper with
// Copy A drawn around the figures.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "reports/w2/W2FormReport.h"

namespace qal::w2 {

class PrintW2 final : public W2FormReport {
  public:
    PrintW2() : W2FormReport("PrintW2") {}

  protected:
    void add_bands(report::ReportLayout& l) override {
        const auto record = [this]() -> const W2Record& { return current(); };
        report::Band& page = l.form({0, 0, 8500, 11000});
        page.name = "?PAGEFORM";
        const auto year = [] { return W2Run().TAXYEAR; };
        for (const Mils top : {0, 5062})
            AddW2Drawing(
                page, CopyAt(500, top, 1.0, 1.0, 10, top == 0 ? "" : ":2"),
                "Copy A For Social Security Administration -- Send this entire page with Form W-3 to the "
                "Social Security Administration; photocopies are not acceptable.",
                year);
        page.string("?DONOTCUT", {500, 5010, 7500, 120}, "Do Not Cut, Fold, or Staple Forms on This Page")
            .with_font({"Arial", 6});
        page.hide = true;
        AddW2Figures(l.detail("?DETAILBAND", 5000, 8500), CopyAt(500), record);
        AddW2Figures(l.detail("?PREFORMATTEDDETAIL", 5052, 8500), CopyAt(500, 0, 1.0, 1.0, 10, ":P"), record);
        add_spacer_bands(l);
    }

    void print_forms() override {
        const W2RunData& run = W2Run();
        const bool preformatted = run.PREFORMATTED == 1;
        if (preformatted) report().layout().band("?PAGEFORM")->hide = false;
        const std::string height = PrintHeight(PRLIM.JobTo.str());
        const bool masked = PRLIM.PAIDEARNINGS == 1 && run.COPYSET == "Emp";
        int counter = 0;
        for (const W2Record& r : run.W2Queue) {
            set_current(r, masked);
            if (preformatted) {
                print("?PREFORMATTEDDETAIL");
            } else {
                if (counter % 2 == 0) {
                    const SpacerBands s = SpacersFor(height);
                    if (s.page_break || s.space || s.half_space) print_spacers(s, counter == 0);
                }
                print("?DETAILBAND");
                if (counter % 2 == 0) print("?HALFINCHSPACE");
            }
            ++counter;
        }
    }
};

QALPR_WINDOW(PrintW2, Report);

}  // namespace qal::w2
