// "Swap Paper": asks for check stock before checks print and for plain paper afterwards. Only
// Continue answers that the paper is in; any other way out leaves the caller's cancel flag.
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/framework/event.h"
#include "platform/framework/printer_dialog.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;

constexpr const char* kHelpTopic = "html/PR_Print_Paychecks.htm#pr_print_checks_button";

constexpr ControlSpec kControls[] = {
    {K::Button, "?CONTINUE", "Continue"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?BUTTON1", "Print Setup"},
    // in the order they are read: what to do, then its two ways
    {K::String, "?CHECKS1", "Before printing checks make sure you do one of the following:"},
    {K::String, "?CHECKS2", "Insert blank checks into the printer for check printing"},
    {K::String, "?CHECKS3",
     "Press the Print Setup button and switch to another printer which has blank checks."},
    {K::String, "?ALIGNMENT",
     "If you do not intend to print real checks at this time, you must do one of the following:"},
    {K::String, "?PAPER1", "Now that all checks have been printed, you must do one of the following:"},
    {K::String, "?PAPER2", "Remove checks from the printer and replace them with plain paper for reports."},
    {K::String, "?PAPER3",
     "Press the Print Setup button and switch to another printer which has plain paper for reports."},
    {K::Button, "?CANCEL", "Cancel Check Run"},
};

}  // namespace

class SwapPaperWindow final : public PaycheckRunWindow {
  public:
    SwapPaperWindow() : PaycheckRunWindow("SwapPaperWindow", "P250$WINDOW") {
        window_.title = "Swap Paper";
        window_.add_controls(kControls);
        show({"?CHECKS3", "?CHECKS2", "?ALIGNMENT", "?CHECKS1", "?PAPER1", "?PAPER2", "?PAPER3"}, false);
        set_help("?HELP", kHelpTopic);
    }

    int init() override {
        const int rc = PaycheckRunWindow::init();
        const auto& m = PaycheckModule();
        const std::string kind = m.PaperKind.clip();
        if (kind == "C") {
            show({"?CHECKS1", "?CHECKS2", "?CHECKS3"});
            window_.title = "Switch to Check Stock!";
        } else if (kind == "P") {
            show({"?PAPER2", "?PAPER3", m.AlignmentRun == 1 ? "?ALIGNMENT" : "?PAPER1"});
            window_.title = m.AlignmentRun == 1 ? "Switch to Plain Paper?" : "Switch to Plain Paper!";
        }
        return rc;
    }

    int take_accepted() override {
        if (is("?CONTINUE")) {
            PaycheckModule().CheckRunCancelled = 0;
            close(RequestCompleted);
            return Notify;
        }
        if (is("?CANCEL")) {
            close(RequestCancelled);
            return Notify;
        }
        if (is("?BUTTON1")) {
            (void)printer_dialog("Print Setup", true);
            return Notify;
        }
        return PaycheckRunWindow::take_accepted();
    }
};

QALPR_WINDOW(SwapPaperWindow, Window);

}  // namespace qal::paychecks
