#pragma once
// The list window of a payroll code dictionary: one list over the dictionary's key, the buttons
// Select, Add, Change, Delete, Close and Help, the refusals of read-only users and of users
// without the dictionary's right, the delete question and the log line of a deletion. A list
// overrides the hooks its dictionary changes; the in-use guard of a deletion is one of them.
#include <cstdint>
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
struct DictionaryColumn {
    const char* field;
    const char* heading;
    int width;
    const char* picture;
    framework::Align align = framework::Align::Left;
    bool resizable = true;
};

// Whose read-only flag refuses the list's changes.
enum class ReadOnlyFlag { None, Setup, Payroll };

class CodeDictionaryList : public framework::WindowManager {
  public:
    CodeDictionaryList(std::string procedure, std::string label, std::string title, data::FileManager& file,
                       const data::Key& key, std::span<const DictionaryColumn> columns,
                       framework::Locator locator = framework::Locator::Step);
    ~CodeDictionaryList() override;

    int init() override;
    int take_event() override;

  protected:
    framework::BrowseList& list() { return *list_; }
    // Hidden fields carried by each row after the columns.
    void add_hidden(std::string field);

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
    std::unique_ptr<framework::BrowseList> list_;
    bool may_change_ = true;
};

// Reads the signed-in user's row afresh and answers the right: a row that cannot be read shows
// the file error + " Getting User Record" and grants nothing.
bool ReadUserRight(std::uint8_t UserFileRecord::*right);

}  // namespace qal::setup
