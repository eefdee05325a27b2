// The list of saved quarter-end definitions: printing goes through the quarter-end dispatcher, and
// Ctrl+Alt+P, Ctrl+Alt+Q and Ctrl+Alt+Z open the Form 941 set-up and print Forms 940 and 940-EZ.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "reports/quarterly/QuarterEndSetup.h"

namespace qal::reports::quarterly {

namespace {

struct QuarterEndShortcut {
    int key;
    const char* procedure;
};
constexpr int kCtrlAlt = framework::key::Ctrl + framework::key::Alt;
constexpr QuarterEndShortcut kQuarterEndShortcuts[] = {
    {kCtrlAlt + 'P', "Update941Limits"},
    {kCtrlAlt + 'Q', "Print940"},
    {kCtrlAlt + 'Z', "Print940EZ"},
};

}  // namespace

class BrowseQuarterEndLimits final : public core::ReportLimitsList {
  public:
    BrowseQuarterEndLimits() : ReportLimitsList("BrowseQuarterEndLimits", kQuarterEndFamily) {
        window_.title = "Quarter End Reports";
        keeps_place = true;
        for (const QuarterEndShortcut& s : kQuarterEndShortcuts) window_.alerted_keys.push_back(s.key);
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey)
            for (const QuarterEndShortcut& s : kQuarterEndShortcuts)
                if (keycode() == s.key) {
                    ProcedureTable::instance().call(s.procedure);
                    return framework::Benign;
                }
        return ReportLimitsList::take_window_event();
    }

  protected:
    void print() override {
        const bool printing = load_highlighted();
        ReportLimitsList::print();
        if (printing) after_quarter_end_print();
    }
};

QALPR_WINDOW(BrowseQuarterEndLimits, List);

}  // namespace qal::reports::quarterly
