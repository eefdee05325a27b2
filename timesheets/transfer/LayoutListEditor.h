#pragma once
// The layout list of an import definition form (the thread's ImportFieldQueue): Add and Change
// through UpdateTimeImportItem, Delete, the four move buttons, renumbering after every change,
// and the columns (length and start position only for fixed-position files). The time, handcheck
// and time-off definitions all edit their layouts through it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/lookup.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {

// The import file entry of a definition form: its button (and F2 in it, unless f2 is false)
// picks another from the text files; a typed name stands as typed. file is the entry's binding.
framework::Lookup ImportFileLookup(std::string entry, std::string button, std::string& file, bool f2 = true);

// Numbers, columns and start positions in list order.
void RenumberFieldList(std::vector<ImportFieldRow>& rows);

class LayoutListEditor {
  public:
    // The list control and its buttons ("?ADDFIELD", "?CHANGEFIELD", "?DELETEFIELD", "?MOVETOP",
    // "?MOVEUP", "?MOVEDOWN", "?MOVEBOTTOM"); fixed tells whether the file has fixed positions.
    // The rows are the thread's ImportFieldQueue edited through UpdateTimeImportItem unless a
    // layout of its own and its item editor are named.
    using Rows = std::vector<ImportFieldRow> TransferModuleState::*;
    LayoutListEditor(framework::WindowManager& w, std::string list, std::function<bool()> fixed,
                     Rows rows = &TransferModuleState::ImportFieldQueue,
                     std::string item_editor = "UpdateTimeImportItem");
    // Handles a press of one of the buttons; false for any other control.
    bool take_accepted(const std::string& control);
    // A double-click on the list changes the row, as "Change" does.
    void take_new_selection(int field, int keycode);
    void show(int highlight = 0);

  private:
    void edit(char action);
    void move(const std::string& how);
    framework::WindowManager& window_;
    std::string list_;
    std::function<bool()> fixed_;
    Rows queue_;
    std::string item_editor_;
    std::optional<framework::QueueList> rows_;
};

}  // namespace qal::transfer
