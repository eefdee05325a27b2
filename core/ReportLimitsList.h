#pragma once
// The list of a report family's saved definitions (rows of PRLimits of one report type): add,
// change and delete through the family's form, delete refused while another user's lock holds,
// duplicate, favourites and print. A family's list derives from ReportLimitsList with its
// ReportFamily and overrides only what its list changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/ReportServer.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {
class BrowseList;
class ViewSource;
}  // namespace qal::framework

namespace qal::data {
class UnitOfWork;
}

namespace qal::core {

// What distinguishes one family of saved definitions from another.
struct ReportFamily {
    std::string_view report;          // PRLIM:Report: "Vacation Report"
    std::string_view favourite_name;  // ML:ReportName: "P/R Vacation Report"
    std::string_view list_caption;    // "Time Off Report"
    std::string_view help;            // help topic of the list
    std::string_view form;            // procedure name of the definition form
    std::string_view print;           // procedure the list and the form print with (report or server)
    // Where the definition's id goes for the run.
    IdHandover handover = IdHandover::ReportFilter;
    // Read-only users (PRREADONLY) may run and print, but every write of the list and the form
    // is refused with the module's read-only message.
    bool refuses_read_only = false;
    // A routine of the family's own that Print and Save and Print run, with the id handed over,
    // instead of calling `print` by name (a dispatch that is no procedure of its own).
    void (*dispatch)() = nullptr;
};

// True (after telling the user) when the family refuses the signed-in user's writes.
bool refuse_read_only_write(const ReportFamily& family);

// ----- the data work of the list, usable on its own -----

// True when the definition in the PRLIM buffer is locked by another user who still exists.
bool locked_by_other_user();
// "This report is locked and can only be modified or deleted by user ABC."
std::string lock_message(std::string_view owner);
// True (after telling the user) when another definition of the family in the PRLIM buffer
// already has its title: two rows the list could not tell apart. A blank title is not compared.
bool refuse_shared_title();
// Copies the definition with that id ("Copy of " + title, owned by UserID, unlocked, dated
// today) with its LimList rows; answers the new id, or nullopt after telling the user why (a
// copy already under that title among them).
std::optional<std::uint32_t> duplicate_definition(std::uint32_t id);
// Adds the definition in the PRLIM buffer to UserID's favourites, telling the user either way.
bool add_favourite(std::string_view favourite_name);
// Hands the id over (ReportFilter unless told) and calls the procedure by name; afterwards preview
// is on again.
void print_definition(std::uint32_t id, std::string_view procedure,
                      IdHandover how = IdHandover::ReportFilter);
// The same for a definition of the family: its dispatch routine when it has one.
void print_definition(std::uint32_t id, const ReportFamily& family, std::string_view procedure);
// Edits the definition's list (LimList rows of that name) through the suite's UPDATELIMLIST,
// with the definition in the PRLIM buffer.
void edit_definition_list(std::string_view list_name);
// The same for the definition id of any limits file (JOBFIELD names it to the editor).
void edit_limits_list(std::string_view file, std::uint32_t id, std::string_view list_name);
// The LimList rows of a definition of a limits file, by row id; the list buffer is left as it was.
std::set<std::uint32_t> ListRowsOf(std::string_view file, std::uint32_t id);
// The list rows the editing above added on this thread under a definition id and still there:
// the rows a new definition's form made before its id was taken, which follow the definition when
// its save gives it another id (CarryListRows, in the save's transaction).
std::set<std::uint32_t> ListRowsAddedFor(std::string_view file, std::uint32_t id);
void ForgetListRowsAddedFor(std::string_view file, std::uint32_t id);
// A cancelled new definition takes the list rows its form made with it: false, after the failure
// was shown, when one could not be removed.
bool DropListRowsAddedFor(std::string_view file, std::uint32_t id, std::string_view procedure);
// The id a new definition is proposed: the first from the one numbered that holds no list rows,
// so that rows a station left there (a form that ended without its save) never reach the new
// definition.
std::uint32_t FirstIdWithoutListRows(std::string_view file, std::uint32_t id);
// False, after the failure was shown, when a row could not be moved.
bool CarryListRows(data::UnitOfWork& work, const std::set<std::uint32_t>& rows, std::uint32_t id,
                   std::string_view procedure);
// Lets the user choose the readability bars' colour through the suite's READABILITYBARS;
// answers the colour chosen (the one given when the choice is cancelled).
std::int32_t choose_bar_colour(std::int32_t colour);
// Deletes every LimList row of the definition.
void delete_definition_lists(std::uint32_t id);
// A right click on a definition list's ?PRINT button: the menu of preview or direct printing,
// which then presses the button. Does nothing for any other event.
void offer_print_choices(framework::WindowManager& w);

class ReportLimitsList : public framework::WindowManager {
  public:
    ReportLimitsList(std::string procedure, const ReportFamily& family);
    ~ReportLimitsList() override;

    int init() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_window_event() override;
    using WindowManager::run;
    // Opens the form; a family refusing read-only users refuses their adds here.
    int run(int number, int request) override;

  protected:
    const ReportFamily& family() const { return family_; }
    framework::BrowseList& list() { return *list_; }
    // The highlighted definition into the PRLIM buffer; false when there is none.
    bool load_highlighted();

    // A list over more than one family's rows: the filter that keeps them (no range on the
    // family's report then). Empty: the family's rows alone.
    virtual std::string rows_filter() const { return {}; }

    virtual void print();
    // The procedure Print runs for the definition in the PRLIM buffer (the family's by default).
    virtual std::string print_procedure() const { return std::string(family_.print); }
    virtual void remove();
    virtual void duplicate();
    virtual void favourite();

  private:
    const ReportFamily& family_;
    std::unique_ptr<framework::ViewSource> rows_;
    std::unique_ptr<framework::BrowseList> list_;
    std::uint32_t only_id_ = 0;  // GLOBALREPORTLIMIT as the list opened
};

}  // namespace qal::core
