// Payroll check copies: check and voucher copies in one byte (checks x 10 + vouchers), and
// whether they are collated. Edits the caller's Systems buffer; the caller saves it.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"

namespace qal::setup {
namespace {

using framework::ControlKind;
namespace event = framework::event;

constexpr std::array<framework::ControlSpec, 10> kControls{{
    {ControlKind::Prompt, "?CHECKCOPIES:PROMPT", "Number of Check Copies to Print"},
    {ControlKind::Spin, "?CHECKCOPIES", "", "", "@n3"},
    {ControlKind::Prompt, "?VOUCHERCOPIES:PROMPT", "Number of Voucher Copies to Print"},
    {ControlKind::Spin, "?VOUCHERCOPIES", "", "", "@n3"},
    {ControlKind::Check, "?SYS:PRCHECKCOLLATE", "Collate"},
    {ControlKind::Group, "?COLLATEDGROUP"},
    {ControlKind::Group, "?UNCOLLATEDGROUP"},
    {ControlKind::Button, "?OK", "OK"},
    {ControlKind::String, "?COLLATED:PAGES", "1 2 3  1 2 3", "?COLLATEDGROUP"},
    {ControlKind::String, "?UNCOLLATED:PAGES", "1 1  2 2  3 3", "?UNCOLLATEDGROUP"},
}};

// The byte holds one digit per count, so each count stays within 0 to 9.
constexpr int kMostCopies = 9;

class SetupCopiesPR final : public framework::WindowManager {
  public:
    SetupCopiesPR() : WindowManager("SetupCopiesPR", "P443$WINDOW") {
        ok_on_f10 = false;
        window_.title = "Payroll Check Copies";
        window_.icon = "pr.ico";
        window_.font.face = "Segoe UI";
        window_.add_controls(kControls);
        for (const char* name : {"?CHECKCOPIES", "?VOUCHERCOPIES"}) {
            control(name).low = Value(0);
            control(name).high = Value(kMostCopies);
        }
        control("?CHECKCOPIES").bind(framework::bind(checks_));
        control("?VOUCHERCOPIES").bind(framework::bind(vouchers_));
        control("?SYS:PRCHECKCOLLATE").bind(framework::bind(SYS.PRCHECKCOLLATE));
        set_ok("?OK");
    }

    int init() override {
        const int stored = SYS.PRCheckCopies;
        vouchers_ = stored % 10;
        checks_ = (stored / 10) % 10;
        if (checks_ == 0) checks_ = vouchers_;
        shown_checks_ = checks_;
        shown_vouchers_ = vouchers_;
        show_collation();
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?CHECKCOPIES") && !in_range(checks_, shown_checks_, f))
            return framework::Notify;
        if (f == window_.number("?VOUCHERCOPIES") && !in_range(vouchers_, shown_vouchers_, f))
            return framework::Notify;
        if (f == window_.number("?SYS:PRCHECKCOLLATE")) show_collation();
        return WindowManager::take_accepted();
    }

    int take_close_event() override {
        SYS.PRCheckCopies = static_cast<std::uint8_t>(checks_ * 10 + vouchers_);
        return WindowManager::take_close_event();
    }

  private:
    // A count outside the spin box's range is refused and the box keeps what it had.
    bool in_range(int& count, int& shown, int f) {
        if (count >= 0 && count <= kMostCopies) {
            shown = count;
            return true;
        }
        const std::string typed = window_.control(f).text;
        count = shown;
        window_.display(f);
        message("\"" + typed + "\" is not a valid entry for this field.", "Invalid Entry", Icon::Exclamation);
        select(f);
        return false;
    }
    void show_collation() {
        control("?COLLATEDGROUP").hidden = SYS.PRCHECKCOLLATE == 0;
        control("?UNCOLLATEDGROUP").hidden = SYS.PRCHECKCOLLATE != 0;
    }

    int checks_ = 0, vouchers_ = 0;
    int shown_checks_ = 0, shown_vouchers_ = 0;
};

}  // namespace
}  // namespace qal::setup

using qal::setup::SetupCopiesPR;
QALPR_WINDOW(SetupCopiesPR, Window);
