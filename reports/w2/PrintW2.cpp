// The single-wide W-2: two forms a page, on pre-printed single-wide stock or on blank paper with
// Copy A drawn around the figures.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "reports/w2/W2FormReport.h"

namespace qal::reports::w2 {

class PrintW2 final : public W2FormReport {
  public:
    PrintW2() : W2FormReport("PrintW2") {}

  protected:
    void add_bands(report::ReportLayout& l) override {
        const auto record = [this]() -> const W2Record& { return current(); };
        const auto year = [] { return W2Run().TAXYEAR; };
        AddW2Figures(l.detail("?DETAILBAND", 5000, 8500), CopyAt(500), record);
        // On blank paper each form is drawn with its figures: Copy A's top rule 0.5 in down.
        report::Band& drawn = l.detail("?PREFORMATTEDDETAIL", 5052, 8500);
        AddW2Drawing(drawn, CopyAt(500, 0, 1.0, 1.0, 10, ":A"), W2Drawing::CopyA, year);
        AddW2Figures(drawn, CopyAt(500, 0, 1.0, 1.0, 10, ":P"), record);
        drawn.string("?DONOTCUT", {2500, 300, 4000, 150}, "Do Not Cut, Fold, or Staple Forms on This Page")
            .with_font({"Arial", 6});
        add_spacer_bands(l);
    }

    void print_forms() override {
        const W2RunData& run = W2Run();
        const bool preformatted = run.PREFORMATTED == 1;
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

}  // namespace qal::reports::w2
