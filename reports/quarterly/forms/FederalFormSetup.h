#pragma once
// What the Form 941, 944 and 940 set-up windows share: the company header from the company
// record, the tax authority's address by state and payment (with its envelope), the designee
// group, the overpayment marks, the date calendars, the print buttons' direct-print menu, keyboard
// navigation past the print button, the one step when the form's year changes, and the rule that a
// read-only user never writes "forms.ini".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/KeyNavigationClass.h"
#include "platform/framework/window_manager.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

// The company block that opens the 941 and 944 set-ups' header tab.
inline constexpr framework::ControlSpec kCompanyHeaderControls[] = {
    {framework::ControlKind::Sheet, "?SHEET1"},
    {framework::ControlKind::Tab, "?TAB:HEADER", "Header Information", "?SHEET1"},
    {framework::ControlKind::Prompt, "?MODCOMPANYNAME:PROMPT", "Name (not your trade name)", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODCOMPANYNAME", "", "?TAB:HEADER", "@s40"},
    {framework::ControlKind::Prompt, "?MODTRADENAME:PROMPT", "Trade name (if any)", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODTRADENAME", "", "?TAB:HEADER", "@s40"},
    {framework::ControlKind::Prompt, "?MODADDRESS:PROMPT", "Address (number and street)", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODADDRESS", "", "?TAB:HEADER", "@s50"},
    {framework::ControlKind::Prompt, "?MODADDRESS2:PROMPT", "Suite or room number", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODADDRESS2", "", "?TAB:HEADER", "@s50"},
    {framework::ControlKind::Prompt, "?MODCITY:PROMPT", "City", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODCITY", "", "?TAB:HEADER", "@s30"},
    {framework::ControlKind::Prompt, "?MODSTATE:PROMPT", "State", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODSTATE", "", "?TAB:HEADER", "@s2"},
    {framework::ControlKind::Prompt, "?MODZIP:PROMPT", "ZIP code", "?TAB:HEADER"},
    {framework::ControlKind::Entry, "?MODZIP", "", "?TAB:HEADER", "@s10"},
};

class FederalFormSetup : public framework::WindowManager {
  public:
    FederalFormSetup(std::string procedure, std::string label, const MailingRule& rule);

    int init() override;
    int take_event() override;

  protected:
    // The window's own opening, after the framework's.
    virtual void open_figures() = 0;
    // The figures of the period shown, from the payroll history, the derived lines with them.
    virtual void figure_period() = 0;
    // The lines a clerk may type over, as they stand: what tells a typed line from a figured one.
    virtual std::vector<Decimal> typed_lines() const = 0;
    // The period the figures are of, as the question names it ("2024").
    virtual std::string period() const = 0;

    // Figures the period shown and remembers its lines as figured.
    void figure();
    // After the form's year (or quarter) was accepted: a new period is figured, unless lines were
    // typed since the last figuring and the clerk keeps them.
    void period_changed();
    // The period shown is taken as the figures' own (after a restore).
    void period_shown();

    // Binds "?LOC:PAYMENTINCLUDED" and the three "?LOC:IRSADDRESS" lines.
    void bind_mailing();
    // The address lines for the state and the payment option.
    void mailing_address();
    // "Print Envelope/Label": the authority's address handed to BROWSEENVELOPE.
    void print_envelope();
    // Name, address, city, state, ZIP and employer id from the first company record (the
    // record's own widths); an empty file leaves them blank.
    void read_company_header(bool second_line);
    // "?GROUP2" enabled while the designee box is ticked.
    void designee_group(bool ticked);
    // An entry's calendar button: the date replaces the field's only when confirmed; with
    // date_keys, the entry's date keys go to the shared date editor (EDITDATE).
    void date_button(std::string_view entry, std::string_view button, Day& date, bool date_keys = true);
    // The right button on these buttons offers preview, direct print or nothing.
    void print_buttons(std::vector<std::string> buttons);
    // The apply and refund marks of an overpayment: by the option, else asked.
    static void overpayment_marks(const Decimal& overpayment, const std::string& option,
                                  const char* refund_option, const std::string& question, Mark& apply,
                                  Mark& refund);
    // After a print: preview is on again.
    static void preview_again();
    // Whether this user may write the saved figures: a read-only user computes, previews and
    // prints, but never writes the company's files.
    static bool may_keep_figures();

    core::KeyNavigationClass navigation_{*this};
    std::uint8_t payment_included_ = 0;
    FixedString<50> irs_[3];
    const MailingAddress* address_;

  private:
    const MailingRule& rule_;
    std::vector<std::string> print_buttons_;
    std::vector<std::pair<int, Day*>> date_entries_;  // entries whose date keys go to EDITDATE
    std::vector<Decimal> figured_;                    // typed_lines() as the last figuring left them
    std::string shown_period_;                        // the period the lines were last shown for
};

}  // namespace qal::reports::quarterly::forms
