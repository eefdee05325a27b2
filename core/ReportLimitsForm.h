#pragma once
// The form of one saved definition: what every family's form does besides its own fields. The
// owner is the current user when blank, another user's lock shows the fields read-only and keeps
// the definition as stored (OK writes nothing, Save and Print prints the stored definition), OK
// dates the definition, Save and Print saves and runs it while the form stays open, and Load
// Defaults resets it to the family's defaults keeping its id, owner and title; the lists it had
// are removed when the form saves (in the save's transaction), so Cancel keeps them. A family
// that refuses read-only users refuses their writes the same way, with the message.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLimitsList.h"
#include "platform/framework/update_form.h"

namespace qal::data {
class UnitOfWork;
}

namespace qal::core {

// The definition's period ranges as their forms bind them: fiscal periods, paid periods, pay
// period ending dates and check dates.
inline constexpr framework::FormField kPeriodRangeFields[] = {
    {"?PRLIM:SELECTEDFP", "PRLIM:SELECTEDFP"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:FPTO", "PRLIM:FPTO"},
    {"?PRLIM:SELECTEDREF", "PRLIM:SELECTEDREF"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:REFTO", "PRLIM:REFTO"},
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:SELECTEDCHECKDATES", "PRLIM:SELECTEDCHECKDATES"},
    {"?PRLIM:CHECKDATEFROM", "PRLIM:CHECKDATEFROM"},
    {"?PRLIM:CHECKDATETO", "PRLIM:CHECKDATETO"},
};

class ReportLimitsForm : public framework::UpdateForm {
  public:
    static constexpr std::int32_t kDefaultBarColour = 14155735;  // light green

    // noun names the definition in the window title: "Time Off Report".
    ReportLimitsForm(std::string procedure, const ReportFamily& family, std::string noun);
    ~ReportLimitsForm() override;

    int init() override;
    int take_accepted() override;
    int take_completed() override;
    int take_window_event() override;
    int take_field_event() override;
    // A cancelled new definition leaves none of the lists its form made.
    int take_close_event() override;

    // LimList rows (by LL:RecordID) that Load Defaults dropped and the next save removes; a
    // family's on-screen list leaves them out.
    const std::set<std::uint32_t>& dropped_list_rows() const { return dropped_lists_; }

  protected:
    const ReportFamily& family() const { return family_; }
    // A new definition: PRLIM:Report is set; a family sets its own starting values.
    void prime_fields() override;
    // After the record is cleared by Load Defaults (id, owner, title and report type kept).
    virtual void load_defaults();
    // Whether Load Defaults leaves the definition's LimList rows alone (else the next save drops them).
    virtual bool load_defaults_keeps_lists() const { return false; }
    // Whether Save and Print dates the definition as OK does; a family may keep the date of the
    // last OK.
    virtual bool dates_on_save_and_print() const { return true; }
    // The procedure Save and Print runs for the definition in the PRLIM buffer; the family's own
    // by default, a family whose definitions choose between two runs answers per definition.
    virtual std::string print_procedure() const { return std::string(family_.print); }
    // The definition and, after Load Defaults, the removal of its former lists, in one transaction.
    bool save() override;
    // A family whose form writes LimList rows of its own (a list on the form) answers true and
    // writes them in save_lists(), inside the save's transaction (OK and Save and Print alike);
    // false from save_lists() undoes the whole save.
    virtual bool writes_lists() const { return false; }
    virtual bool save_lists() { return true; }
    // The delete: the definition with its lists and favourites (the relation's cascade) and the
    // family's own rows (remove_own_rows, inside the same transaction), or nothing.
    framework::SaveOutcome remove_record() override;
    virtual bool remove_own_rows(data::UnitOfWork&) { return true; }
    void save_and_print();
    // Whether the definition is another user's and locked (its fields are disabled).
    bool locked() const { return locked_; }
    // True when the form must not write the definition: another user's lock (silently) or a
    // read-only user of a family that refuses them (told, when the form holds a change).
    bool keeps_stored_definition();
    // The definition as the form showed it once open (a family's init that changes the buffer
    // after the template's calls it again); a read-only user's OK is refused only after a change.
    void note_shown() { shown_ = primary().snapshot(); }
    bool holds_change() const { return !primary().same_as(shown_); }
    void ask_load_defaults();
    // Owners offered by ?PRLIM:USERID: every user of UserFile.
    void fill_owner_list();
    // ?COLORREGION: the bar colour through READABILITYBARS, shown in ?COLORBOX.
    void choose_colour();
    // A date entry of the definition with its calendar button: the button opens the calendar
    // ("Select a Date"), F2 in the entry presses it, and the date keys go to EDITDATE with the
    // entry's date. field names the PRLimits field ("PRLIM:DATEFROM"). Call from the constructor.
    void add_date_entry(std::string entry, std::string button, std::string field);
    // A job entry left with text that is no job id (not while OK accepts every field): the job is
    // looked for by the start of an id, then by a part of a name, and one match or the user's
    // choice replaces the text; false when the user chose none (the entry then blank, focused).
    // No match keeps the text for the entry's own look-up.
    bool search_typed_job(const std::string& entry, FixedString<10>& job);
    // Whether a typed entry keeps what it holds rather than being read again from its text: OK
    // accepts every field again, and a field still showing what the definition holds for it (the
    // name of its stored id) was not typed by the clerk.
    bool keeps_shown(std::string_view shown, std::string_view held) const;

  private:
    bool write_definition(bool inserting);
    struct DateEntry {
        std::string entry, button, field;
    };
    const DateEntry* date_of(std::string_view control, bool button) const;

    std::vector<DateEntry> date_entries_;

    const ReportFamily& family_;
    std::string noun_;
    std::set<std::uint32_t> dropped_lists_;
    bool locked_ = false;
    framework::FormRecord::Image shown_;
};

}  // namespace qal::core
