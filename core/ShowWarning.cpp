#include "core/ShowWarning.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

enum class After { Answer, Halt, HaltOnNo, NoAnswer };
// When a row's other caption and text apply instead.
enum class Other { Never, RecordChanged, NameDown, NamePut };

// Texts: {n} the name, {l} the name in lower case, {s} the second text, {e} the error text.
struct WarningRow {
    int code;
    const char* caption;
    const char* text;
    Icon icon;
    unsigned buttons;
    unsigned default_button;
    After after;
    const char* halt_text;
    Other other = Other::Never;
    const char* other_caption = nullptr;
    const char* other_text = nullptr;
};

constexpr Icon kEx = Icon::Exclamation;
constexpr Icon kQu = Icon::Question;
constexpr unsigned kOk = BUTTON_OK;
constexpr unsigned kYesNo = BUTTON_YES | BUTTON_NO;
constexpr unsigned kYesNoCancel = BUTTON_YES | BUTTON_NO | BUTTON_CANCEL;
constexpr unsigned kOkCancel = BUTTON_OK | BUTTON_CANCEL;

constexpr std::array<WarningRow, 38> kWarnings{{
    {1, "Invalid File", "Error: ({e}) accessing {n}.  Press OK to end this application.", kEx, kOk, kOk,
     After::Halt, "Invalid File!"},
    {2, "Invalid Key", "{n} key file is invalid.  Do you want to rebuild the key?", kQu, kYesNo, BUTTON_YES,
     After::HaltOnNo, "Invalid Key!"},
    {3, "Key Rebuild Error", "Error: ({e}) repairing key for {n}.  Press OK to end this application.", kEx,
     kOk, kOk, After::Halt, "Error Rebuilding Key!"},
    {4, "File Creation Error", "Error: ({e}) creating {n}.  Press OK to end this application.", kEx, kOk, kOk,
     After::Halt, "File Creation Error!"},
    {5, "File Creation Error", "Error: ({e}) opening created file:{n}.  Press OK to end this application.",
     kEx, kOk, kOk, After::Halt, "File Creation Error!"},
    {6, "Procedure not defined", "The Procedure {n} has not been defined.", kEx, kOk, kOk, After::Answer, ""},
    {7, "", "Unable to read keyed record.  Error: {e}.  Insert Aborted", kEx, kOk, 0, After::Answer, ""},
    {8, "Range Error", "The value of {n} must be lower than {s}.", kEx, kOk, kOk, After::Answer, ""},
    {9, "Range Error", "The value of {n} must be higher than {s}.", kEx, kOk, kOk, After::Answer, ""},
    {10, "Range Error", "The value of {n} must be between {s}.", kEx, kOk, kOk, After::Answer, ""},
    {11, "Field Contents Error", "The value for {n} must be found in the {s} file.", kEx, kOk, kOk,
     After::Answer, ""},
    {12, "Referential Integrity Update Error",
     "This record is referenced from the file {n}.  Linking field(s) have been restricted from change and "
     "have "
     "been reset to original values.",
     kEx, kOk, kOk, After::Answer, ""},
    {13, "Referential Integrity Delete Error",
     "This record is referenced from the file {n}.  This record cannot be deleted while these references "
     "exist.",
     kEx, kOk, kOk, After::Answer, ""},
    {14, "Record Insert Error", "An error was experienced during the update of record.  Error: {e}.", kEx,
     kOk, kOk, After::Answer, ""},
    {15, "Update Operation Error",
     "An error ({e}) was experienced when attempting to update a record from the file.  Probable Cause: {n}.",
     kEx, kOk, kOk, After::Answer, "", Other::RecordChanged, "Update Operation Error",
     "This record was changed by another station."},
    {16, "Record Update Error",
     "An error was experienced changing this record.  Do you want to try to save again?", kEx, kYesNoCancel,
     BUTTON_CANCEL, After::Answer, ""},
    {17, "Delete Operation Error",
     "An error ({e}) was experienced when attempting to delete a record from the file {n}.", kEx, kOk, kOk,
     After::Answer, ""},
    {18, "Record Update Error",
     "An error was experienced deleting this record.  Do you want to try to save again?", kEx, kYesNoCancel,
     BUTTON_CANCEL, After::Answer, ""},
    {19, "Invalid Request",
     "This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
     "Press "
     "OK to return to the calling procedure",
     kEx, kOk, kOk, After::Answer, ""},
    {20, "Invalid Request",
     "This procedure was called to change a record, however changes are not allowed for this procedure.  "
     "Press "
     "OK to return to the calling procedure",
     kEx, kOk, kOk, After::Answer, ""},
    {21, "Invalid Request",
     "This procedure was called to delete a record, however deletions are not allowed for this procedure.  "
     "Press "
     "OK to return to the calling procedure",
     kEx, kOk, kOk, After::Answer, ""},
    {22, "File Creation Not Allowed",
     "The File {n}was not found, and creation of the file is not allowed.  Press OK to end this application.",
     kEx, kOk, kOk, After::Halt, "File Creation Error!"},
    {23, "Update Cancelled", "Are you sure you want to cancel?", kQu, kYesNo, BUTTON_NO, After::Answer, ""},
    {24, "Duplicate Key Error", "Adding this record creates a duplicate entry for the key:{n}", kEx, kOk, kOk,
     After::Answer, ""},
    {25, "Auto Increment Error", "Attempts to automatically number this record have failed.  Error: {e}.",
     kEx, BUTTON_RETRY | BUTTON_CANCEL, BUTTON_CANCEL, After::Answer, ""},
    {26, "File Load Error", "{n} File Load Error.  Error: {e}.", kEx, kOk, kOk, After::Answer, ""},
    {27, "Cancel Request", "Are you certain you want to stop loading {n}?", kQu, kOkCancel, BUTTON_CANCEL,
     After::Answer, ""},
    {28, "File Load Error", "{n} File Load Error.  The file you've requested contains no text.", kEx, kOk,
     kOk, After::Answer, ""},
    {29, "Beginning of File Error",
     "The beginning of the viewed file was encountered.  Do you want to start again from the end of the "
     "file?",
     kQu, kYesNo, BUTTON_YES, After::Answer, "", Other::NameDown, "End of File Error",
     "The end of the viewed file was encountered.  Do you want to start again from the beginning?"},
    {30, "File Access Error", "File ({n}) could not be opened.  Error: {e}.", kEx, kOk, kOk, After::Answer,
     ""},
    {31, "Process DELETE Error",
     "An error was experienced when deleting a record from the {s} file.  Error: {e}", kEx, kOk, kOk,
     After::Answer, "", Other::NamePut, "Process PUT Error",
     "An error was experienced when making changes to the {s} file.  Error: {e}"},
    {32, "Confirm Delete",
     "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", kQu,
     kOkCancel, BUTTON_CANCEL, After::Answer, ""},
    {33, "Update Cancelled", "Do you want to save the changes to this record?", kQu, kYesNoCancel, BUTTON_NO,
     After::Answer, ""},
    {34, "Transaction Framing Error",
     "Error: ({e}) attempting to frame the {l} transaction on {s}.  {n} transaction cancelled.", kEx, kOk,
     kOk, After::NoAnswer, ""},
    {35, "Record Retrieval Error",
     "Error: ({e}) attempting to access a record from the {n} file.  Returning to previous window.", kEx, kOk,
     kOk, After::NoAnswer, ""},
    {36, "View Open Error",
     "Error: ({e}) attempting to open the current VIEW. Filter and Range Limits ignored.", kEx, kOk, kOk,
     After::NoAnswer, ""},
    {37, "Record Added", "This record has been added to the file. Do you want to add another record?", kQu,
     kYesNo, BUTTON_YES, After::Answer, ""},
    {38, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. Use the Ditto Button "
     "or "
     "Ctrl+' to recall your changes.",
     kEx, kOk, kOk, After::Answer, ""},
}};

bool other_applies(Other other, std::string_view name) {
    switch (other) {
        case Other::RecordChanged: {
            const int e = data::errorcode();
            return e == 0 || e == data::kRecordChanged;
        }
        case Other::NameDown:
            return name == "Down";
        case Other::NamePut:
            return name == "Put";
        default:
            return false;
    }
}

std::string fill(std::string_view pattern, const std::string& name, const std::string& second,
                 const std::string& error) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            switch (pattern[i + 1]) {
                case 'n':
                    out += name;
                    break;
                case 'l':
                    out += lower(name);
                    break;
                case 's':
                    out += second;
                    break;
                case 'e':
                    out += error;
                    break;
                default:
                    out.append(pattern.substr(i, 3));
                    break;
            }
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

int ShowWarning(int code, std::string_view name_text, std::string_view second_text) {
    const std::string error = data::warning_error_text();
    const auto it = std::find_if(kWarnings.begin(), kWarnings.end(),
                                 [code](const WarningRow& r) { return r.code == code; });
    if (it == kWarnings.end()) return 0;
    const WarningRow& row = *it;
    const std::string name = clip(name_text);
    const std::string second = clip(second_text);
    const bool other = other_applies(row.other, name);
    const std::string caption = other ? row.other_caption : row.caption;
    const std::string text = fill(other ? row.other_text : row.text, name, second, error);

    const unsigned answer = message(text, caption, row.icon, row.buttons, row.default_button);
    switch (row.after) {
        case After::Halt:
            data::error_manager().Halt(row.halt_text);
            break;
        case After::HaltOnNo:
            if (answer != BUTTON_YES) data::error_manager().Halt(row.halt_text);
            break;
        case After::NoAnswer:
            return 0;
        case After::Answer:
            break;
    }
    return static_cast<int>(answer);
}

}  // namespace qal::core
