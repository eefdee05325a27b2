// "Pay Federal Taxes": the posted paychecks of the recent fiscal periods with their federal
// withholding, Social Security, Medicare and unemployment; the tagged ones are totalled into the
// Form 941 deposit and the Form 940 unemployment, and a button opens the federal payment site.
// Nothing is written: the tags live as long as the window.
#include "paychecks/summary/PayFederalTaxes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/AttachmentFiles.h"
#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/ini_file.h"

namespace qal::paychecks::summary {

namespace {

using framework::Align;
using framework::ControlKind;

constexpr framework::ControlSpec kTaxControls[] = {
    {ControlKind::List, "?PAYPERIODLIST"},
    {ControlKind::Button, "?TAG", "&Tag / Untag"},
    {ControlKind::Button, "?TAGALL", "Tag &All"},
    {ControlKind::Button, "?UNTAGALL", "&Untag All"},
    {ControlKind::Group, "?TOTALSGROUP", "Totals for Tagged Posting(s)"},
    {ControlKind::Group, "?FORM941GROUP", "To Be Reported on Form 941 (Quarterly)", "?TOTALSGROUP"},
    {ControlKind::Prompt, "?TOTALWITHHOLDINGTAX:PROMPT", "Withholding Tax:", "?FORM941GROUP"},
    {ControlKind::String, "?TOTALWITHHOLDINGTAX", "", "?FORM941GROUP", "@n-15.2"},
    {ControlKind::Prompt, "?TOTALSOCIALSECURITY:PROMPT", "Social Security:", "?FORM941GROUP"},
    {ControlKind::String, "?TOTALSOCIALSECURITY", "", "?FORM941GROUP", "@n-15.2"},
    {ControlKind::Prompt, "?TOTALMEDICARE:PROMPT", "Medicare:", "?FORM941GROUP"},
    {ControlKind::String, "?TOTALMEDICARE", "", "?FORM941GROUP", "@n-15.2"},
    {ControlKind::Line, "?TOTALRULE", "", "?FORM941GROUP"},
    {ControlKind::Prompt, "?TOTALTAXES:PROMPT", "Total for Payment:", "?FORM941GROUP"},
    {ControlKind::String, "?TOTALTAXES", "", "?FORM941GROUP", "@n-15.2"},
    {ControlKind::Group, "?FORM940GROUP", "To Be Reported on Form 940 (Yearly)", "?TOTALSGROUP"},
    {ControlKind::Prompt, "?TOTALUNEMPLOYMENT:PROMPT", "Unemployment:", "?FORM940GROUP"},
    {ControlKind::String, "?TOTALUNEMPLOYMENT", "", "?FORM940GROUP", "@n-15.2"},
    {ControlKind::Button, "?EFTPS", "Visit EFTPS to Pay Taxes"},
    {ControlKind::Button, "?CLOSE", "&Close"},
    {ControlKind::Button, "?HELP", "&Help"},
};
constexpr int kTaxColumns = 6;

// A row of the list (prefix PPQ in the window's names): one posted paycheck.
struct TaxPaymentRow {
    bool tagged = false;
    Day period_end = 0;
    FederalTaxAmounts amounts;
};

// Newest period end first, the paychecks of one period end in the order read. Read by period
// posted they mostly come oldest first: that order is turned round in one pass, as the sort would.
void newest_first(std::vector<TaxPaymentRow>& rows) {
    const auto older = [](const TaxPaymentRow& a, const TaxPaymentRow& b) {
        return a.period_end < b.period_end;
    };
    if (!std::is_sorted(rows.begin(), rows.end(), older)) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const TaxPaymentRow& a, const TaxPaymentRow& b) { return older(b, a); });
        return;
    }
    std::reverse(rows.begin(), rows.end());
    for (auto run = rows.begin(); run != rows.end();) {
        const auto end = std::find_if(
            run, rows.end(), [&](const TaxPaymentRow& r) { return r.period_end != run->period_end; });
        std::reverse(run, end);
        run = end;
    }
}

}  // namespace

std::pair<std::uint16_t, std::uint16_t> federal_tax_periods(std::int32_t current) {
    const std::int32_t low = current < 13 ? 0 : current - 13;
    const std::int32_t high = std::clamp<std::int32_t>(current + 3, 0, 65535);
    return {static_cast<std::uint16_t>(std::clamp<std::int32_t>(low, 0, 65535)),
            static_cast<std::uint16_t>(high)};
}

FederalTaxAmounts FederalTaxAmounts::of_paycheck() {
    FederalTaxAmounts a;
    a.withholding = PRTR.Federal;
    a.social_security = Decimal(PRTR.SSAccrued) + Decimal(PRTR.SSWithheld);
    a.medicare = Decimal(PRTR.MCAccrued) + Decimal(PRTR.MCWithheld);
    a.unemployment = PRTR.FedUnemp;
    return a;
}

void FederalTaxAmounts::add(const FederalTaxAmounts& o) {
    withholding += o.withholding;
    social_security += o.social_security;
    medicare += o.medicare;
    unemployment += o.unemployment;
}

std::string federal_payment_site() {
    return IniFile(core::TarnockSetupIniFile())
        .read(kFederalPaymentSection, kFederalPaymentKey, kFederalPaymentSite);
}

class PayFederalTaxes final : public framework::WindowManager {
  public:
    PayFederalTaxes() : WindowManager("PayFederalTaxes", "WINDOW") {
        window_.title = "Pay Federal Taxes";
        window_.add_controls(kTaxControls);
        auto& list = control("?PAYPERIODLIST");
        list.columns = {{.width = 10, .icon = true, .colours = true},
                        {.heading = "Period End", .width = 50, .picture = "@d01b", .colours = true},
                        {.heading = "Withholding Tax",
                         .width = 70,
                         .picture = "@n-21.2",
                         .align = Align::Right,
                         .colours = true},
                        {.heading = "Social Security",
                         .width = 70,
                         .picture = "@n-21.2",
                         .align = Align::Right,
                         .colours = true},
                        {.heading = "Medicare",
                         .width = 70,
                         .picture = "@n-21.2",
                         .align = Align::Right,
                         .colours = true},
                        {.heading = "Unemployment",
                         .width = 70,
                         .picture = "@n-21.2",
                         .align = Align::Right,
                         .colours = true}};
        framework::set_list_icons(list, {"~Checkoff.ico", "~Checkon.ico"});
        list.alerted_keys.push_back(framework::key::Space);
        rows_ = std::make_unique<framework::QueueList>(*this, "?PAYPERIODLIST");
        for (auto [c, v] : {std::pair{"?TOTALWITHHOLDINGTAX", &totals_.withholding},
                            std::pair{"?TOTALSOCIALSECURITY", &totals_.social_security},
                            std::pair{"?TOTALMEDICARE", &totals_.medicare},
                            std::pair{"?TOTALUNEMPLOYMENT", &totals_.unemployment}})
            control(c).bind(framework::bind(*v, 15, 2));
        control("?TOTALTAXES").bind(framework::bind(total_taxes_, 15, 2));
        set_close_control("?CLOSE");
        set_help("?HELP", "html/PR_Pay_Federal_Taxes.htm");
    }

    int init() override {
        take_request();
        Access_PRTrans().UseFile();
        fill();
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?TAG")) {
            toggle(rows_->selected());
        } else if (f == window_.number("?TAGALL") || f == window_.number("?UNTAGALL")) {
            const bool on = f == window_.number("?TAGALL");
            for (TaxPaymentRow& r : rows_data_) r.tagged = on;
            show_tags();
        } else if (f == window_.number("?EFTPS")) {
            (void)core::OpenWebPage(federal_payment_site(), "the setting " + std::string(kFederalPaymentKey));
        } else {
            return WindowManager::take_accepted();
        }
        return framework::Benign;
    }

    int take_field_event() override {
        if (field() == window_.number("?PAYPERIODLIST")) {
            if (event() == framework::event::AlertKey && keycode() == framework::key::Space) {
                const int row = rows_->selected();
                toggle(row);
                // Space walks down the list; on the last row it stays there.
                if (row && row < rows_->size()) rows_->select(row + 1);
                window_.display();
                return framework::Benign;
            }
            if (event() == framework::event::NewSelection && keycode() == framework::key::MouseLeft &&
                control("?PAYPERIODLIST").mouse_down_column == 1)
                toggle(rows_->selected());
        }
        return WindowManager::take_field_event();
    }

  private:
    void fill() {
        rows_data_.clear();
        const auto [low, high] = federal_tax_periods(CURRENTFISCALPERIOD);
        auto& trans = Access_PRTrans();
        // The list is one snapshot of the paychecks, its reads sharing one read of the database.
        const data::ReadSnapshot snapshot;
        // The periods' paychecks alone, with the fields the list shows.
        data::View paychecks(trans);
        paychecks.Order(PRTR_KEYFPPOSTED);
        paychecks.Range({}, Value(static_cast<long>(low)), Value(static_cast<long>(high)));
        (void)paychecks.Fields({"PRTR:PeriodEndDate", "PRTR:Federal", "PRTR:SSAccrued", "PRTR:SSWithheld",
                                "PRTR:MCAccrued", "PRTR:MCWithheld", "PRTR:FedUnemp"});
        if (paychecks.Open() == data::Level::Benign)
            while (paychecks.Next() == data::Level::Benign)
                rows_data_.push_back({false, PRTR.PeriodEndDate, FederalTaxAmounts::of_paycheck()});
        newest_first(rows_data_);
        rows_->clear();
        // Each row with its looks in one go: odd rows (counted from 1) on the green bar.
        const auto greenbar = static_cast<long>(GLO.LISTBOXGREENBAR);
        for (std::size_t i = 0; i < rows_data_.size(); ++i) {
            const TaxPaymentRow& r = rows_data_[i];
            framework::QueueRow row{
                {Value(1), Value(static_cast<long long>(r.period_end)), Value(r.amounts.withholding),
                 Value(r.amounts.social_security), Value(r.amounts.medicare), Value(r.amounts.unemployment)},
                std::vector<framework::CellLook>(kTaxColumns)};
            if (i % 2 == 0)
                for (auto& l : row.looks) l.bg = greenbar;
            row.looks[0].icon = 1;  // untagged
            rows_->add(std::move(row));
        }
        show_totals();
        rows_->select(rows_->size() ? 1 : 0);
    }

    void show_tags() {
        for (int i = 1; i <= rows_->size(); ++i) {
            const TaxPaymentRow& r = rows_data_[static_cast<std::size_t>(i - 1)];
            rows_->at(i).values[0] = Value(r.tagged ? 2 : 1);
            rows_->at(i).looks[0].icon = r.tagged ? 2 : 1;
        }
        show_totals();
    }

    void show_totals() {
        totals_ = {};
        for (const TaxPaymentRow& r : rows_data_)
            if (r.tagged) totals_.add(r.amounts);
        total_taxes_ = totals_.form_941_deposit();
        window_.display();
    }

    void toggle(int row) {
        if (row < 1 || row > rows_->size()) return;
        TaxPaymentRow& r = rows_data_[static_cast<std::size_t>(row - 1)];
        r.tagged = !r.tagged;
        show_tags();
    }

    std::unique_ptr<framework::QueueList> rows_;
    std::vector<TaxPaymentRow> rows_data_;
    FederalTaxAmounts totals_;
    Decimal total_taxes_;
};

QALPR_WINDOW(PayFederalTaxes, Window);

}  // namespace qal::paychecks::summary
