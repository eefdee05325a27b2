// AP invoice creation settings: per federal liability, the payables vendor, the batch that
// receives its invoice and what to do when the vendor already has an invoice there. Edits the
// caller's Systems buffer; the caller saves it.
#include <array>
#include <cstdint>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/Systems.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "setup/SetupLookups.h"

namespace qal::setup {
namespace {

using framework::ControlKind;
namespace event = framework::event;
namespace key = framework::key;

struct Liability {
    const char* label;
    const char* vendor;  // entry
    const char* batch;   // entry
    const char* choice;  // option
    std::int32_t SystemsRecord::*vendor_id;
    std::uint8_t SystemsRecord::*create_new;
};

constexpr std::array<Liability, 4> kLiabilities{{
    {"Federal Tax Withheld", "?SYS:FEDTAXVENDORID", "?SYS:FEDTAXBATCH", "?SYS:FEDTAXCREATENEW",
     &SystemsRecord::FEDTAXVENDORID, &SystemsRecord::FEDTAXCREATENEW},
    {"Social Security Withheld/Accrued", "?SYS:SSVENDORID", "?SYS:SSBATCH", "?SYS:SSCREATENEW",
     &SystemsRecord::SSVENDORID, &SystemsRecord::SSCREATENEW},
    {"Medicare Withheld/Accrued", "?SYS:MCVENDORID", "?SYS:MCBATCH", "?SYS:MCCREATENEW",
     &SystemsRecord::MCVENDORID, &SystemsRecord::MCCREATENEW},
    {"Federal Unemployment Accrued", "?SYS:FEDUNEMPVENDORID", "?SYS:FEDUNEMPBATCH", "?SYS:FEDUNEMPCREATENEW",
     &SystemsRecord::FEDUNEMPVENDORID, &SystemsRecord::FEDUNEMPCREATENEW},
}};

// The batch fields differ in type (signed and unsigned 16-bit); read and written as numbers.
std::int64_t batch_of(std::size_t i) {
    switch (i) {
        case 0:
            return SYS.FEDTAXBATCH;
        case 1:
            return SYS.SSBATCH;
        case 2:
            return SYS.MCBATCH;
        default:
            return SYS.FEDUNEMPBATCH;
    }
}
void set_batch(std::size_t i, std::int64_t v) {
    switch (i) {
        case 0:
            SYS.FEDTAXBATCH = static_cast<std::int16_t>(v);
            break;
        case 1:
            SYS.SSBATCH = static_cast<std::int16_t>(v);
            break;
        case 2:
            SYS.MCBATCH = static_cast<std::int16_t>(v);
            break;
        default:
            SYS.FEDUNEMPBATCH = static_cast<std::uint16_t>(v);
            break;
    }
}

bool vendor_exists(std::int64_t id) {
    APV.VendorID = static_cast<std::uint32_t>(id);
    return Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
}
bool batch_exists(std::int64_t id) {
    APB.BATCHID = static_cast<std::uint16_t>(id);
    return Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
}

class APInvoiceSetup final : public framework::WindowManager {
  public:
    APInvoiceSetup() : WindowManager("APInvoiceSetup", "P487$WINDOW") {
        window_.title = "AP Invoice Creation Settings";
        window_.icon = "ap.ico";
        window_.add(
            ControlKind::Prompt, "?PROMPT:TEXT",
            "Indicate the appropriate Vendor and AP Invoice Batch for each listed withholding or accrual. "
            "During each timesheet posting, if an invoice from the specified vendor does not exist in the "
            "specified batch, a new invoice will be created.");
        window_.add(ControlKind::Prompt, "?PROMPT:VENDOR", "Vendor ID");
        window_.add(ControlKind::Prompt, "?PROMPT:BATCH", "Batch ID");
        window_.add(ControlKind::Prompt, "?PROMPT:EXISTS", "If invoice already exists in batch:");
        for (std::size_t i = 0; i < kLiabilities.size(); ++i) {
            const auto& l = kLiabilities[i];
            // a row under the three headings: the vendor, the batch and what to do with an invoice
            window_.add(ControlKind::Prompt, std::string(l.vendor) + ":PROMPT", l.label)
                .properties["PromptFor"] = Value(std::string(l.vendor) + " " + l.batch + " " + l.choice);
            auto& v = window_.add(ControlKind::Entry, l.vendor);
            v.picture = "@n_6b";
            v.bind(framework::bind(SYS.*l.vendor_id));
            const std::string lookup = "?LOOKUP:" + std::to_string(i + 1);
            window_.add(ControlKind::Button, lookup + ":VENDOR");
            auto& b = window_.add(ControlKind::Entry, l.batch);
            b.picture = "@n_3b";
            b.bind(framework::bind([i] { return Value(static_cast<long long>(batch_of(i))); },
                                   [i](const Value& x) { set_batch(i, x.as_int()); }));
            window_.add(ControlKind::Button, lookup + ":BATCH");
            add_lookup(
                {.entry = l.vendor,
                 .find = [](const Value& v) { return vendor_exists(v.as_int()); },
                 .picker = "BROWSEAPVENDOR",
                 .picked = [] { return Value(static_cast<std::int64_t>(APV.VendorID)); },
                 .button = lookup + ":VENDOR",
                 .position = [](const Value& v) { APV.VendorID = static_cast<std::uint32_t>(v.as_int()); }});
            add_lookup(
                {.entry = l.batch,
                 .find = [](const Value& v) { return batch_exists(v.as_int()); },
                 .picker = "SelectAPBatchPR",
                 .picked = [] { return Value(static_cast<std::int64_t>(APB.BATCHID)); },
                 .button = lookup + ":BATCH",
                 .position = [](const Value& v) { APB.BATCHID = static_cast<std::uint16_t>(v.as_int()); }});
            auto& o = window_.add(ControlKind::Option, l.choice);
            o.bind(framework::bind(SYS.*l.create_new));
            window_.add(ControlKind::Radio, std::string(l.choice) + ":RADIO1", "Add a Line Item", o.number())
                .radio_value = Value(0);
            window_
                .add(ControlKind::Radio, std::string(l.choice) + ":RADIO2", "Create a New Invoice",
                     o.number())
                .radio_value = Value(1);
        }
        window_.add(ControlKind::Button, "?HELP", "Help");
        window_.add(ControlKind::Button, "?CLOSE", "Close");
        set_help("?HELP", "html/SU_Miscellaneous_Payroll.htm#CreateAPInvoiceCB");
        press_on_key(key::F10, "?CLOSE");
    }

    int init() override {
        (void)data::relate(Access_APBATCH()).Open();
        (void)data::relate(Access_APVENDOR()).Open();
        if (SYS.PAYROLLTYPE == 1) control("?SYS:SSVENDORID:PROMPT").text = "Tier I / II Withheld/Accrued";
        return WindowManager::init();
    }
    int kill() override {
        (void)data::relate(Access_APBATCH()).Close();
        (void)data::relate(Access_APVENDOR()).Close();
        return WindowManager::kill();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?CLOSE")) {
            for (std::size_t i = 0; i < kLiabilities.size(); ++i)
                if (SYS.*kLiabilities[i].vendor_id != 0 && batch_of(i) == 0) {
                    message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
                    select(kLiabilities[i].batch);
                    return framework::Notify;
                }
            close(framework::RequestCompleted);
            return framework::Benign;
        }
        return WindowManager::take_accepted();
    }
};

}  // namespace
}  // namespace qal::setup

using qal::setup::APInvoiceSetup;
QALPR_WINDOW(APInvoiceSetup, Window);
