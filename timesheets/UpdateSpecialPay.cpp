// UpdateSpecialPay, "Special Pay Considerations": how one other-pay line (the PRTimDet buffer, its
// employee in the PREmp buffer) is treated when the paycheck is worked out: the withholding mode
// with its projected wages or fixed amounts, the employee's additional withholding, fringes,
// time-off accruals and which standard deductions are taken. Everything is changed in the buffer;
// the other-pay form stores it with the line.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Option, "?PRTD:SPECIALTYPE", "Federal && State Tax Withholding"},
    {K::Radio, "?PRTD:SPECIALTYPE:RADIO1", "Calculate Withholding in Usual Manner", "?PRTD:SPECIALTYPE"},
    {K::Radio, "?PRTD:SPECIALTYPE:RADIO2", "Calculate Withholding Based on Projected Wages",
     "?PRTD:SPECIALTYPE"},
    {K::Radio, "?PRTD:SPECIALTYPE:RADIO3", "Specify Withholding Amount (0.00 Means NONE)",
     "?PRTD:SPECIALTYPE"},
    {K::Prompt, "?PRTD:PROJECTEDANNUAL:PROMPT", "Projected Annual Wages"},
    {K::Entry, "?PRTD:PROJECTEDANNUAL", "", "", "@n15.2b"},
    {K::Prompt, "?PRTD:FEDWITHHOLDINGAMOUNT:PROMPT", "Amount of Federal Tax to Withhold"},
    {K::Entry, "?PRTD:FEDWITHHOLDINGAMOUNT", "", "", "@n-13.2b"},
    {K::Prompt, "?PRTD:STATEWITHHOLDINGAMOUNT:PROMPT", "Amount of State Tax to Withhold"},
    {K::Entry, "?PRTD:STATEWITHHOLDINGAMOUNT", "", "", "@n-13.2b"},
    {K::Check, "?DONOTWITHHOLDADDITIONAL", "DO NOT Withhold Additional Tax (hover for details)"},
    {K::Group, "?FRINGEGROUP", "Fringe Benefits"},
    {K::Check, "?PRTD:NOFRINGES", "DO NOT Calculate Fringe Benefits on this pay", "?FRINGEGROUP"},
    {K::Group, "?TIMEOFFGROUP", "Time Off Accruals"},
    {K::Check, "?PRTD:NOVACATION", "DO NOT Accrue", "?TIMEOFFGROUP"},
    {K::Check, "?PRTD:NOSICKPAY", "DO NOT Accrue", "?TIMEOFFGROUP"},
    {K::Check, "?PRTD:NOPENSION", "DO NOT Accrue", "?TIMEOFFGROUP"},
    {K::Option, "?PRTD:NOSTANDARDDEDUCTIONS", "Standard Deductions"},
    {K::Radio, "?PRTD:NOSTANDARDDEDUCTIONS:RADIO1", "Take all", "?PRTD:NOSTANDARDDEDUCTIONS"},
    {K::Radio, "?PRTD:NOSTANDARDDEDUCTIONS:RADIO2", "Take None", "?PRTD:NOSTANDARDDEDUCTIONS"},
    {K::Radio, "?PRTD:NOSTANDARDDEDUCTIONS:RADIO3", "Take Selected", "?PRTD:NOSTANDARDDEDUCTIONS"},
    {K::List, "?DEDUCTIONLIST", "", "?PRTD:NOSTANDARDDEDUCTIONS"},
    {K::Button, "?CLOSE", "&OK"},
    {K::Button, "?TAGUNTAG", "Tag / Untag"},
    {K::Button, "?TAGALL", "Tag All"},
    {K::Button, "?UNTAGALL", "Untag All"},
    {K::Group, "?GROUP1", "Standard Deductions"},
    {K::Check, "?PRTD:NOSTANDARDDEDUCTIONS:2", "DO NOT take Standard Deductions on this pay", "?GROUP1"},
};

constexpr const char* kProjected[] = {"?PRTD:PROJECTEDANNUAL:PROMPT", "?PRTD:PROJECTEDANNUAL"};
constexpr const char* kAmounts[] = {"?PRTD:FEDWITHHOLDINGAMOUNT:PROMPT", "?PRTD:FEDWITHHOLDINGAMOUNT",
                                    "?PRTD:STATEWITHHOLDINGAMOUNT:PROMPT", "?PRTD:STATEWITHHOLDINGAMOUNT"};
constexpr const char* kDeductionControls[] = {"?DEDUCTIONLIST", "?TAGUNTAG", "?TAGALL", "?UNTAGALL"};
constexpr const char* kTargetNetLocked[] = {"?PRTD:SPECIALTYPE", "?PRTD:NOFRINGES",
                                            "?PRTD:NOVACATION",  "?PRTD:NOSICKPAY",
                                            "?PRTD:NOPENSION",   "?PRTD:NOSTANDARDDEDUCTIONS"};

enum TagIcon { NotSelected = 1, Selected = 2 };

std::string clip_left(const std::string& s) {
    return clip(left_justify(s));
}

// An amount of additional withholding: dollars, or a percent of gross.
std::string withholding_amount(const Decimal& amount, std::uint8_t type) {
    return clip_left(format(amount, type == 0 ? "@n$15.2" : "@n15.2~%~"));
}

std::string rate_text(double rate, const std::string& type) {
    if (rate == 0) return {};
    const Decimal r = Decimal::from_double(rate);
    std::string text;
    if (type == "Flat Amount") {
        text = clip_left(format(r, "@N$10.2"));
    } else if (type == "Percent of Gross") {
        text = r.to_string() + "% of Gross";
    } else if (type == "Percent of Net") {
        text = r.to_string() + "% of Net";
    } else if (type == "Amount per Hour") {
        text = clip_left(format(r, "@N$10.2")) + "/hour";
    }
    return text.substr(0, std::min<std::size_t>(15, text.size()));
}

class UpdateSpecialPay final : public WindowManager, public ListFeed {
  public:
    UpdateSpecialPay() : WindowManager("UpdateSpecialPay", "P267$WINDOW") {
        window_.title = "Special Pay Considerations";
        window_.icon = "Pr.ico";
        window_.at = {0, 0, 200, 252};
        window_.add_controls(kControls);
        const char* modes[] = {"N", "C", "S"};
        for (int i = 0; i < 3; ++i)
            control("?PRTD:SPECIALTYPE:RADIO" + std::to_string(i + 1)).radio_value =
                Value(std::string(modes[i]));
        for (int i = 0; i < 3; ++i)
            control("?PRTD:NOSTANDARDDEDUCTIONS:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        control("?PRTD:SPECIALTYPE").bind(framework::bind(PRTD.SPECIALTYPE));
        control("?PRTD:PROJECTEDANNUAL").bind(decimal(PRTD.PROJECTEDANNUAL));
        control("?PRTD:FEDWITHHOLDINGAMOUNT").bind(decimal(PRTD.FEDWITHHOLDINGAMOUNT));
        control("?PRTD:STATEWITHHOLDINGAMOUNT").bind(decimal(PRTD.STATEWITHHOLDINGAMOUNT));
        control("?DONOTWITHHOLDADDITIONAL").bind(framework::bind(DoNotWithhold));
        control("?PRTD:NOFRINGES").bind(framework::bind(PRTD.NOFRINGES));
        control("?PRTD:NOVACATION").bind(framework::bind(PRTD.NOVACATION));
        control("?PRTD:NOSICKPAY").bind(framework::bind(PRTD.NOSICKPAY));
        control("?PRTD:NOPENSION").bind(framework::bind(PRTD.NOPENSION));
        control("?PRTD:NOSTANDARDDEDUCTIONS").bind(framework::bind(PRTD.NOSTANDARDDEDUCTIONS));
        control("?PRTD:NOSTANDARDDEDUCTIONS:2").bind(framework::bind(PRTD.NOSTANDARDDEDUCTIONS));
        auto& list = control("?DEDUCTIONLIST");
        list.columns = {{.heading = "", .width = 12, .icon = true},
                        {.heading = "ID", .width = 20, .picture = "@n_4"},
                        {.heading = "Description", .width = 100, .picture = "@s50"},
                        {.heading = "Rate", .width = 50, .picture = "@s15"}};
        list.properties["ICON1"] = Value("~Checkoff.ico");
        list.properties["ICON2"] = Value("~Checkon.ico");
        list.alerted_keys.push_back(key::MouseLeft);
        list.feed = this;
        set_close_control("?CLOSE");
        set_help_topic("UpdateSpecialPay");
        press_on_key(key::F10, "?CLOSE");
    }

    int init() override {
        keeps_place = true;
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        project_annual_wages();
        DoNotWithhold = PRTD.WITHHOLDADDFED == 1 ? 0 : 1;
        if (PRTD.TARGETNET == 1) {
            PRTD.SPECIALTYPE = "N";
            for (const char* c : kTargetNetLocked) control(c).disabled = true;
        }
        const std::string mode = PRTD.SPECIALTYPE.clip();
        enable(kProjected, mode == "C");
        enable(kAmounts, mode == "S");
        control("?DONOTWITHHOLDADDITIONAL").disabled = PRTD.TARGETNET != 1 && mode != "N";
        control("?DONOTWITHHOLDADDITIONAL").tip = withholding_text();
        control("?DONOTWITHHOLDADDITIONAL").properties["TIPDELAY"] = Value(1000);
        fill_deductions();
        enable(kDeductionControls, PRTD.NOSTANDARDDEDUCTIONS == 2);
        time_off_captions();
        window_.display();
        return rc;
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?PRTD:SPECIALTYPE") {
            mode_chosen();
        } else if (name == "?PRTD:NOSTANDARDDEDUCTIONS") {
            enable(kDeductionControls, PRTD.NOSTANDARDDEDUCTIONS == 2);
        } else if (name == "?TAGUNTAG") {
            toggle(control("?DEDUCTIONLIST").choice);
        } else if (name == "?TAGALL" || name == "?UNTAGALL") {
            for (Row& r : rows_) r.tagged = name == "?TAGALL";
        } else if (name == "?CLOSE" && !accept_all() && !completing()) {
            return Notify;
        }
        window_.display();
        return WindowManager::take_accepted();
    }

    // A click on a row's tag icon tags or untags it.
    int take_new_selection() override {
        auto& list = control("?DEDUCTIONLIST");
        if (field() == list.number() && keycode() == key::MouseLeft && list.mouse_down_column == 1) {
            toggle(list.choice);
            window_.display();
        }
        return WindowManager::take_new_selection();
    }

    // ListFeed
    int row_count() const override { return static_cast<int>(rows_.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const Row& r = rows_[static_cast<std::size_t>(row - 1)];
        switch (column) {
            case 2:
                return format_integer(r.id, "@n_4");
            case 3:
                return r.description;
            case 4:
                return r.rate;
            default:
                return {};
        }
    }
    bool marked(int row) const override {
        return row >= 1 && row <= row_count() && rows_[static_cast<std::size_t>(row - 1)].tagged;
    }
    CellLook look(int row, int column) const override {
        CellLook l;
        if (row % 2 == 1) l.bg = GLO.LISTBOXGREENBAR;
        if (column == 1) l.icon = marked(row) ? Selected : NotSelected;
        return l;
    }

  private:
    struct Row {
        bool tagged = false;
        std::uint16_t id = 0;
        std::string description, rate;
    };

    static std::unique_ptr<Binding> decimal(DecimalField<15, 2>& v) {
        return framework::bind([&v] { return Value(v.value()); },
                               [&v](const Value& x) { v = x.as_decimal(); },
                               [](const Value& x) { return fits_decimal(x, 15, 2); });
    }

    template <class Group>
    void enable(const Group& group, bool on) {
        for (const char* c : group) control(c).disabled = !on;
    }

    // Wages of the year so far carried over the whole year, unless the line already has a figure.
    void project_annual_wages() {
        if (!PRTD.PROJECTEDANNUAL.is_zero()) return;
        const Day now = today();
        PRP = PRPriorRecord{};
        PRP.EmployeeID = PRE.EmployeeID;
        PRP.EarningsYear = static_cast<std::uint16_t>(year_of(now));
        if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != Level::Benign) PRP = PRPriorRecord{};
        const Day elapsed = now - make_date(1, 1, year_of(now));
        if (elapsed <= 0) return;
        PRTD.PROJECTEDANNUAL = (PRP.YTDFedGrossUser.value() * Decimal(365) / Decimal(elapsed)).rounded(2);
    }

    std::string withholding_text() const {
        const std::string eol = "\r\n";
        std::string text = "Employee record includes the following:" + eol;
        text += PRE.AdditionalFederal.is_zero()
                    ? "No Additional Federal Tax" + eol
                    : withholding_amount(PRE.AdditionalFederal.value(), PRE.AdditionalFederalType) +
                          " Additional Federal Tax" + eol;
        PRES = PREmpSRecord{};
        PRES.EmployeeID = PRE.EmployeeID;
        PRES.StateID = PRTD.State.str();
        if (Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) == Level::Benign &&
            !PRES.AdditionalState.is_zero()) {
            text += withholding_amount(PRES.AdditionalState.value(), PRES.AdditionalStateType) +
                    " Additional " + PRTD.State.clip() + " State Tax" + eol;
        } else {
            text += "No Additional State Tax" + eol;
        }
        if (!PRTD.Locality.empty()) {
            PREL = PREmpLRecord{};
            PREL.EmployeeID = PRE.EmployeeID;
            PREL.LocalityID = PRTD.Locality.str();
            if (Access_PREmpL().TryFetch(PREL_KEYEMPLOYEELOCALITY) == Level::Benign &&
                !PREL.AdditionalLocal.is_zero())
                text += withholding_amount(PREL.AdditionalLocal.value(), PREL.AdditionalLocalType) +
                        " Additional " + PRTD.Locality.clip() + " State Tax" + eol;
        }
        return clip(text);
    }

    void fill_deductions() {
        rows_.clear();
        std::vector<std::uint32_t> selected;
        std::string stored = PRTD.SELECTEDDEDUCTIONS.clip();
        for (std::size_t at = 0; at <= stored.size();) {
            const std::size_t comma = std::min(stored.find(',', at), stored.size());
            const std::string piece = clip_left(clip(stored.substr(at, comma - at)));
            if (const auto n = Decimal::parse(piece); n && !piece.empty())
                selected.push_back(static_cast<std::uint32_t>(n->to_int64()));
            at = comma + 1;
        }
        auto& f = Access_PREmpD();
        PRED = PREmpDRecord{};
        PRED.EmployeeID = PRE.EmployeeID;
        f.Set(PRED_KEYEMPLOYEEPRIORITY, PRED_KEYEMPLOYEEPRIORITY);
        std::vector<PREmpDRecord> deductions;
        while (f.Next() == Level::Benign && PRED.EmployeeID == PRE.EmployeeID) deductions.push_back(PRED);
        for (const auto& d : deductions) {
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = d.DedNumber;
            const bool known = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign;
            Row r;
            r.id = d.DedNumber;
            r.description = known ? PRD.Description.clip() : std::string();
            r.rate = known ? rate_text(d.RATE, PRD.TYPE.clip()) : std::string();
            r.tagged = std::find(selected.begin(), selected.end(), d.DedNumber) != selected.end();
            rows_.push_back(r);
        }
    }

    void time_off_captions() {
        auto& sys = Access_Systems();
        sys.Set();
        if (sys.Next() != Level::Benign) SYS = SystemsRecord{};
        const auto caption = [](const FixedString<20>& title, const char* otherwise) {
            return title.empty() ? std::string("DO NOT Accrue ") + otherwise
                                 : "DO NOT Accrue " + title.clip();
        };
        control("?PRTD:NOVACATION").text = caption(SYS.VacationTitle, "Vacation");
        control("?PRTD:NOSICKPAY").text = caption(SYS.SickTitle, "Sick Pay");
        control("?PRTD:NOPENSION").text = caption(SYS.PensionTitle, "Pension Pay");
    }

    void mode_chosen() {
        const std::string mode = PRTD.SPECIALTYPE.clip();
        enable(kProjected, mode == "C");
        enable(kAmounts, mode == "S");
        auto& box = control("?DONOTWITHHOLDADDITIONAL");
        box.disabled = mode != "N";
        DoNotWithhold = mode == "N" ? 0 : 1;
    }

    void toggle(int row) {
        if (row >= 1 && row <= row_count()) rows_[static_cast<std::size_t>(row - 1)].tagged ^= true;
    }

    // OK's checks and the two settings it stores; false keeps the window open.
    bool completing() {
        window_.update();
        if (PRTD.SPECIALTYPE.clip() == "S" &&
            PRTD.FEDWITHHOLDINGAMOUNT.value() + PRTD.STATEWITHHOLDINGAMOUNT.value() > PRTD.AMOUNT.value()) {
            if (GLO.AUDIBLEBEEPS) beep();
            message(
                "You have specified a withholding amount which is greater than the amount to be paid.  "
                "Please "
                "correct the situation before proceeding.",
                "Too Much Withholding", Icon::Exclamation);
            select("?PRTD:FEDWITHHOLDINGAMOUNT");
            return false;
        }
        std::string selected;
        for (const Row& r : rows_)
            if (r.tagged) selected += (selected.empty() ? "" : ",") + std::to_string(r.id);
        if (selected.size() > 50) {
            // a deduction number is never cut off: the person chooses fewer instead
            message(
                "Too many standard deductions are selected to be kept with this pay. Please select fewer, or "
                "choose \"Take all\".",
                "Too Many Deductions", Icon::Information);
            select("?DEDUCTIONLIST");
            return false;
        }
        PRTD.WITHHOLDADDFED = DoNotWithhold ? 0 : 1;
        PRTD.SELECTEDDEDUCTIONS = selected;
        return true;
    }

    std::uint8_t DoNotWithhold = 0;
    std::vector<Row> rows_;
};

}  // namespace

QALPR_WINDOW(UpdateSpecialPay, Window);

}  // namespace qal::timesheets
