// "Direct Deposit Vouchers": how the vouchers of a run print (on check stock, or on blank paper
// with their own numbers) and the number the first one takes.
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/printer_dialog.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::String, "?PAPER1",
     "The system will now print Direct Deposit Vouchers. To print on plain paper, do one of the following:"},
    {K::Button, "?BUTTON1", "Print Setup"},
    {K::Option, "?VOUCHERPAPER", "Voucher Printing"},
    {K::Radio, "?VOUCHERPAPER:RADIO1", "Print on Check Stock", "?VOUCHERPAPER"},
    {K::Radio, "?VOUCHERPAPER:RADIO2", "Print on Blank Paper", "?VOUCHERPAPER"},
    {K::Prompt, "?NUMBERPROMPT", "Next Voucher Number", "", "", "?VOUCHERNUMBER"},
    {K::Entry, "?VOUCHERNUMBER", "", "", "@N_15b"},
    {K::Prompt, "?DDPROMPT", "DD"},
    {K::String, "?PAPER2", "Remove checks from the printer and replace them with plain paper for vouchers."},
    {K::String, "?PAPER3",
     "Press the Print Setup button and switch to another printer which has plain paper for reports."},
    {K::Button, "?CONTINUE", "Continue"},
    {K::Check, "?VOUCHERCOMPANYADDRESS", "Print Company Address on Voucher"},
    {K::Button, "?CANCEL", "Cancel Check Run"},
};

}  // namespace

class DDepPaperWindow final : public PaycheckRunWindow {
  public:
    DDepPaperWindow() : PaycheckRunWindow("DDepPaperWindow", "P434$WINDOW") {
        auto& m = PaycheckModule();
        window_.title = "Direct Deposit Vouchers";
        window_.add_controls(kControls);
        control("?VOUCHERPAPER:RADIO1").radio_value = Value("Check");
        control("?VOUCHERPAPER:RADIO2").radio_value = Value("Blank");
        control("?VOUCHERPAPER").bind(bind(m.VOUCHERPAPER));
        control("?VOUCHERNUMBER").bind(bind(m.VOUCHERNUMBER, 9, 0));
        control("?VOUCHERCOMPANYADDRESS").bind(bind(m.VOUCHERCOMPANYADDRESS));
        set_help_topic("html/PR_Print_Paychecks.htm#pr_print_checks_button");
    }

    int init() override {
        const int rc = PaycheckRunWindow::init();
        show_number();
        return rc;
    }

    int take_accepted() override {
        if (is("?VOUCHERPAPER") || is("?VOUCHERPAPER:RADIO1") || is("?VOUCHERPAPER:RADIO2")) {
            show_number();
            return Notify;
        }
        if (is("?CONTINUE") || is("?CANCEL")) {
            window_.update();
            PaycheckModule().CheckRunCancelled = is("?CANCEL") ? 1 : 0;
            close(is("?CANCEL") ? RequestCancelled : RequestCompleted);
            return Notify;
        }
        if (is("?BUTTON1")) {
            (void)printer_dialog("Print Setup", true);
            return Notify;
        }
        return PaycheckRunWindow::take_accepted();
    }

    // Blank-paper vouchers need a first number: without one the window stays open (the
    // application's close-down closes it at once).
    int take_close_event() override {
        auto& m = PaycheckModule();
        if (event() == event::CloseWindow) {
            const bool blank = m.VOUCHERPAPER.clip() == "Blank";
            if (blank && m.VOUCHERNUMBER.is_zero()) {
                select("?VOUCHERNUMBER");
                return Notify;
            }
            if (blank) {
                m.VoucherPrefix = "DD";
                m.FIRSTCHECK = m.VOUCHERNUMBER;
            } else {
                m.VoucherPrefix = "";
            }
        }
        return PaycheckRunWindow::take_close_event();
    }

  private:
    void show_number() {
        const bool numbered = PaycheckModule().VOUCHERPAPER.clip() != "Check";
        show({"?NUMBERPROMPT", "?DDPROMPT", "?VOUCHERNUMBER", "?VOUCHERCOMPANYADDRESS"}, numbered);
        window_.display();
    }
};

QALPR_WINDOW(DDepPaperWindow, Window);

}  // namespace qal::paychecks
