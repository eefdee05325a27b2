#pragma once
// The list windows of the set-up, one family: a list over one file in the order of a key, with
// the buttons its window's control table holds (Select, Add, Change, Delete, Send To, Close, Help
// by default), the refusals of read-only users and of users without the list's right, the
// delete question and the log line of a deletion. Add and Change open the list's form, or edit
// the row in place; a list without Add is a picker or a read-only list. A list overrides the
// hooks it changes; the in-use guard of a deletion is one of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/data/records/UserFile.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"

namespace qal::data {
class FileManager;
struct Key;
}  // namespace qal::data

namespace qal::setup {

// One column of the list: the field (or a name the window binds) and how it shows.
struct SetupColumn {
    const char* field;
    const char* heading;
    int width;
    const char* picture;
    framework::Align align = framework::Align::Left;
    bool resizable = true;
    bool colours = true;
    bool right_border = false;
    const char* group = "";  // heading of the group over the column
};

// Whose read-only flag refuses the list's changes.
enum class ReadOnlyFlag { None, Setup, Payroll };

// The controls of most set-up lists.
inline constexpr framework::ControlSpec kSetupListControls[] = {
    {framework::ControlKind::List, "?BROWSE:1"},
    {framework::ControlKind::Button, "?SELECT", "&Select"},
    {framework::ControlKind::Button, "?INSERT", "&Add"},
    {framework::ControlKind::Button, "?CHANGE", "&Change"},
    {framework::ControlKind::Button, "?DELETE", "&Delete"},
    {framework::ControlKind::Button, "?SENDTO"},
    {framework::ControlKind::Button, "?CLOSE", "Close"},
    {framework::ControlKind::Button, "?HELP", "Help"},
};

// A list whose buttons first ask the window: guard answers false to stop the request (a refused
// read-only user, an owner not chosen yet); after runs once the request has been handled.
// keep_row, when set, limits the rows to those it accepts (the row is in the record buffer);
// dress, when set, gives a row loaded from the buffer its looks.
class GuardedList final : public framework::BrowseList {
  public:
    using BrowseList::BrowseList;
    std::function<bool(int request)> guard;
    std::function<void(int request)> after;
    std::function<bool()> keep_row;
    std::function<void(framework::ListRow&)> dress;
    void ask(int request) override;
    void set_queue_record(framework::ListRow& row) override;
    framework::RecordCheck validate_record() override;
    bool counts_in_source() const override { return !keep_row && BrowseList::counts_in_source(); }
};

class SetupList : public framework::WindowManager {
  public:
    // The window's controls hold "?BROWSE:1" and "?CLOSE"; the buttons it holds of "?SELECT" (or
    // "?SELECT:n"), "?INSERT", "?CHANGE", "?DELETE" and "?SENDTO" do their part.
    SetupList(std::string procedure, std::string label, std::string title, data::FileManager& file,
              const data::Key& key, std::span<const SetupColumn> columns,
              framework::Locator locator = framework::Locator::Step,
              std::span<const framework::ControlSpec> controls = kSetupListControls);
    ~SetupList() override;

    int init() override;
    int take_event() override;
    void reset(bool force = false) override;

  protected:
    framework::BrowseList& list() { return *list_; }
    // Hidden fields carried by each row after the columns.
    void add_hidden(std::string field);
    // The rows as stored rather than in the key's order.
    void list_as_stored();
    // Only the rows keep accepts (the row is in the record buffer).
    void keep_rows(std::function<bool()> keep);
    // Looks of each row as it loads (its values are filled; the row is in the record buffer).
    void dress_rows(std::function<void(framework::ListRow&)> dress);

    // Refusals. Read-only users are refused Add and Delete (and Change when asked); then, when
    // the list names a right, users without it are refused all three.
    ReadOnlyFlag read_only = ReadOnlyFlag::None;
    bool read_only_refuses_change = false;
    std::uint8_t UserFileRecord::*right = nullptr;
    std::string right_text;  // "Your user access level is insufficient to make changes to ..."
    std::string log_area;    // USERLOG area of the deletion line
    std::string form;        // the form of dispatch number 1, empty for in-place lists
    // "Send List Contents To...": the default file's name under APPDATAFOLDER\Dornvale (empty: the
    // list has none) and the title handed with the rows (empty: the window's).
    std::string send_to_name;
    std::string send_to_title;
    // Add, Change and Delete are hidden while the list is opened to select.
    bool hide_changes_when_picking = false;
    // Opened to select, the window starts on its Select button (else on the list).
    bool focus_select = true;

    // Hooks.
    // False refuses the request (after its message).
    virtual bool allowed(int request);
    // True stops a deletion before the question (the row is in the record buffer).
    virtual bool delete_refused() { return false; }
    // The log action of deleting the row in the buffer; empty writes none.
    virtual std::string delete_log_action() { return {}; }
    // Deletes the row in the buffer (through the form, or through the file's relation manager
    // when the list has no form); true when it is gone.
    virtual bool remove_current();
    data::FileManager& file() const { return file_; }

    bool may_change() const { return may_change_; }

  private:
    void update(int request);
    void ask_form(int request);
    void remove();
    bool select_mode() const;
    data::FileManager& file_;
    const data::Key& key_;
    std::unique_ptr<framework::RowSource> rows_;
    std::unique_ptr<GuardedList> list_;
    bool may_change_ = true;
    bool changes_ = false;  // the window holds Add, Change and Delete
};

// Reads the signed-in user's row afresh and answers the right: a row that cannot be read shows
// the file error + " Getting User Record" and grants nothing.
bool ReadUserRight(std::uint8_t UserFileRecord::*right);

}  // namespace qal::setup
