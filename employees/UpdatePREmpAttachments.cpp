#include "employees/UpdatePREmpAttachments.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/AccessRights.h"
#include "core/ShowLaunchError.h"
#include "employees/EmployeeListCommon.h"
#include "employees/UpdatePREmp.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"

namespace qal::employees {
namespace {

constexpr const char* kOwnerType = "PREmp";

std::string file_name_part(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The row's content goes through the shared module's procedures, called by name as the suite does.
bool store_content() {
    auto& table = ProcedureTable::instance();
    if (!table.find("STOREIMAGEFILE")) return true;
    const auto answer = table.call("STOREIMAGEFILE");
    const auto* stored = std::get_if<Value>(&answer);
    return stored && stored->as_int() != 0;
}

void remove_content() {
    auto& table = ProcedureTable::instance();
    if (table.find("REMOVEIMAGEFILE")) (void)table.call("REMOVEIMAGEFILE");
}

}  // namespace

std::string AttachmentCaption(std::string_view path, std::uint32_t employee, std::string_view full_name) {
    if (clip(core::CompanySetupIni().read(kTarnockSection, "AttachmentCaption", "F")) == "F")
        return file_name_part(clip(std::string(path)));
    return "Employee (" + std::to_string(employee) + ") " + clip(std::string(full_name));
}

std::vector<std::string> DroppedFiles(std::string_view drop) {
    std::vector<std::string> files;
    std::size_t from = 0;
    while (from <= drop.size()) {
        const auto comma = drop.find(',', from);
        const auto piece =
            drop.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        if (!clip(std::string(piece)).empty()) files.emplace_back(clip(std::string(piece)));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return files;
}

int EmployeeAttachments::add(const std::vector<std::string>& files, std::uint32_t employee,
                             std::string_view full_name) {
    int count = 0;
    for (const auto& file : files) {
        if (!file_exists(file) || folder_exists(file)) {
            message("The file " + file + " cannot be found.|Nothing was attached.", "Attachment",
                    Icon::Exclamation);
            continue;
        }
        Added row;
        row.Type = kOwnerType;
        row.NUMERICID = employee;
        row.CAPTION = AttachmentCaption(file, employee, full_name);
        row.IMAGETYPE = AttachmentType(file);
        row.FILENAME = file;
        const auto stamp = file_modified(file);
        row.FILEDATE = stamp && stamp->date ? stamp->date : today();
        added_.push_back(row);
        ++count;
    }
    return count;
}

void EmployeeAttachments::remove_stored(std::uint32_t record) {
    if (!removed(record)) deleted_.push_back(record);
}

void EmployeeAttachments::remove_added(std::size_t index) {
    if (index < added_.size()) added_.erase(added_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool EmployeeAttachments::removed(std::uint32_t record) const {
    return std::find(deleted_.begin(), deleted_.end(), record) != deleted_.end();
}

bool EmployeeAttachments::any_after_save(std::uint32_t employee) const {
    if (!added_.empty()) return true;
    for (const auto record : StoredAttachments(employee))
        if (!removed(record)) return true;
    return false;
}

bool EmployeeAttachments::write(std::uint32_t employee) {
    written_.clear();
    auto& images = Access_Images();
    for (const auto record : deleted_) {
        IMG = ImagesRecord{};
        IMG.RECORDID = record;
        if (images.TryFetch(IMG_KEYRECORDID) != data::Level::Benign) continue;  // gone already
        remove_content();
        if (images.TryDelete() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Deleting Images");
            return false;
        }
    }
    for (const auto& row : added_) {
        images.Clear();
        if (images.TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Autoincrementing Images");
            return false;
        }
        const auto record = IMG.RECORDID;
        IMG = row;
        IMG.RECORDID = record;
        IMG.NUMERICID = employee;
        if (images.TryInsert() != data::Level::Benign) {
            data::ShowFailure("Error Inserting Images");
            return false;
        }
        written_.push_back(IMG.RECORDID);
        if (!store_content()) return false;
    }
    return true;
}

void EmployeeAttachments::saved() {
    added_.clear();
    deleted_.clear();
    written_.clear();
    siblings::SweepRemovedAttachments();
}

void EmployeeAttachments::rolled_back() {
    for (const auto record : written_) siblings::RemoveAttachment(record);
    written_.clear();
    siblings::SweepRemovedAttachments();
}

std::vector<std::uint32_t> StoredAttachments(std::uint32_t employee) {
    std::vector<std::uint32_t> records;
    auto& images = Access_Images();
    // The list's highlighted row stays in the buffer for Delete and Open.
    const ImagesRecord keep = IMG;
    const auto at = images.Position();
    IMG = ImagesRecord{};
    IMG.Type = kOwnerType;
    IMG.NUMERICID = employee;
    images.Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
    while (images.Next() == data::Level::Benign && IMG.Type == kOwnerType && IMG.NUMERICID == employee)
        records.push_back(IMG.RECORDID);
    if (at != 0) (void)images.Reget(at);
    IMG = keep;
    return records;
}

namespace {

constexpr const char* kFilter =
    "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document "
    "Files|*.doc|Spreadsheets|*.xl*|Web "
    "Pages|*.htm*;*.php";

// The attachment the list left in the Images buffer, when it is one of this employee's.
bool highlighted_attachment() {
    return IMG.RECORDID != 0 && IMG.Type == kOwnerType && IMG.NUMERICID == PRE.EmployeeID;
}

void show_selection(UpdatePREmp& form) {
    if (form.window().number("?IMAGELIST")) form.post(framework::event::NewSelection, "?IMAGELIST");
}

}  // namespace

int InsertAttachments(UpdatePREmp& form, EmployeeAttachments& pending) {
    if (core::RefusePayrollReadOnly()) return framework::Notify;
    std::vector<std::string> files;
    const auto& dropped = framework::dropped_files();
    if (!dropped.empty()) {
        const std::string wording = dropped.size() > 1 ? "these files" : "this file";
        if (message("Would you like to attach " + wording + "|to this employee?", "Attach?", Icon::Question,
                    "&Yes|&No") == 1)
            files = dropped;
    } else {
        framework::FileDialogRequest r;
        r.title = "Select one or more files to Attach";
        r.patterns = kFilter;
        if (const auto chosen = framework::multi_file_dialog(r)) files = *chosen;
    }
    if (files.empty()) return framework::Benign;
    if (pending.add(files, PRE.EmployeeID, PRE.FullName.str()) > 0) show_selection(form);
    return framework::Benign;
}

int DeleteAttachment(UpdatePREmp& form, EmployeeAttachments& pending) {
    if (core::RefusePayrollReadOnly()) return framework::Notify;
    if (!highlighted_attachment() || pending.removed(IMG.RECORDID)) return framework::Benign;
    if (message("Are you sure you want to delete the highlighted attachment?", "Confirm Delete",
                Icon::Question, "&Yes|&No") != 1)
        return framework::Benign;
    pending.remove_stored(IMG.RECORDID);
    show_selection(form);
    return framework::Benign;
}

int OpenAttachment(UpdatePREmp& form) {
    (void)form;
    if (!highlighted_attachment()) return framework::Benign;
    auto& table = ProcedureTable::instance();
    if (!table.find("EXTRACTIMAGEFILE")) return framework::Benign;
    PDFFILENAME.clear();
    (void)table.call("EXTRACTIMAGEFILE");
    if (!clip(PDFFILENAME).empty()) core::ShowLaunchError(0, clip(PDFFILENAME));
    return framework::Benign;
}

}  // namespace qal::employees
