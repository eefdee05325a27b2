#include "platform/siblings/attachment_store.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/data/database.h"
#include "platform/data/file_bodies.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::siblings {
namespace {

namespace fs = std::filesystem;

std::string id_name(std::uint32_t record) {
    char b[16];
    std::snprintf(b, sizeof b, "%08u", record);
    return b;
}

std::string removed_folder() {
    return join_path(AttachmentFolder(), "Removed");
}

std::string removed_path(std::uint32_t record) {
    return join_path(removed_folder(), id_name(record));
}

std::string stored_path(std::uint32_t record) {
    return join_path(AttachmentFolder(), id_name(record));
}

// A server company's contents, on the server under these names.
std::string body_name(std::uint32_t record) {
    return std::string(kAttachmentBodies) + id_name(record);
}

std::string removed_body_name(std::uint32_t record) {
    return std::string(kAttachmentBodies) + "Removed/" + id_name(record);
}

// Whether the Images row of that record id is on file; the buffer and the current row are kept.
bool row_exists(std::uint32_t record) {
    auto& file = Access_Images();
    const ImagesRecord keep = IMG;
    const auto at = file.Position();
    IMG.RECORDID = record;
    const bool found = file.TryFetch(IMG_KEYRECORDID) == data::Level::Benign;
    if (at != 0) (void)file.Reget(at);
    IMG = keep;
    return found;
}

// This process's own folder for working copies, inside the user's private one: two sessions of one
// user (two stations, two companies) hold the same record ids, so a shared folder would let one
// overwrite or remove the copy another is showing. Folders of sessions no longer running (killed)
// go first, with what they held.
std::string extract_folder() {
    const std::string base = private_folder("qalpr-attachments");
    if (base.empty()) return {};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(base, ec)) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(name.c_str(), nullptr, 10);
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(e.path(), ec);
    }
    const std::string mine = join_path(base, std::to_string(::getpid()));
    return make_owner_only_folder(mine).ok() ? mine : std::string();
}

void cannot(const std::string& what, const FileResult& r) {
    message(what + "|" + (r.message.empty() ? std::string("The file could not be written.") : r.message),
            "Attachment", Icon::Exclamation);
}

void refused(const std::string& what, const std::string& why) {
    message(what + "|The company's server refused it: " + why, "Attachment", Icon::Exclamation);
}

// The content this station's folder holds for the row (from before its company's files were
// kept on the server, or the folder's own on a company in a folder).
std::optional<std::string> folder_content(std::uint32_t record) {
    std::string from = StoredAttachment(record);
    // set aside by a delete that did not happen: the row still wants it
    if (from.empty() && file_exists(removed_path(record)) && row_exists(record)) {
        from = replace_file(removed_path(record), stored_path(record)).ok() ? stored_path(record)
                                                                            : removed_path(record);
    }
    if (from.empty()) return std::nullopt;
    auto contents = read_binary(from);
    if (!contents.result.ok()) return std::nullopt;
    return std::move(contents.bytes);
}

// The content the server keeps for the row. One set aside by a delete that did not happen is
// put back; one that only this station's folder holds is taken onto the server, whole, so that
// every station sees it from now on, and leaves the folder.
std::optional<std::string> server_content(std::uint32_t record) {
    std::string why;
    if (auto kept = data::kept_body(body_name(record), why)) return kept;
    if (!why.empty()) {
        refused("The attachment cannot be read.", why);
        return std::nullopt;
    }
    if (auto aside = data::kept_body(removed_body_name(record), why); aside && row_exists(record)) {
        if (data::keep_body(body_name(record), *aside, why))
            (void)data::drop_body(removed_body_name(record), why);
        return aside;
    }
    auto here = folder_content(record);
    if (here && data::keep_body(body_name(record), *here, why)) {
        (void)remove_file(stored_path(record));
        (void)remove_file(removed_path(record));
    }
    return here;
}

Value store_image_file(std::span<const Value>) {
    return Value(StoreAttachment(IMG.RECORDID, IMG.FILENAME.clip()) ? 1 : 0);
}

Value extract_image_file(std::span<const Value>) {
    PDFFILENAME = ExtractAttachment(IMG.RECORDID, IMG.FILENAME.clip());
    // A server company's row whose content only the station that attached it holds: where it is
    // (a server that refused the read has said so).
    std::string why;
    if (PDFFILENAME.empty() && AttachmentsOnServer() && row_exists(IMG.RECORDID) &&
        !data::kept_body(body_name(IMG.RECORDID), why) && why.empty() &&
        StoredAttachment(IMG.RECORDID).empty())
        message("The attachment " + IMG.FILENAME.clip() + " is on file but " + MissingAttachmentPlace() +
                    "|It is kept in the company folder of the station that attached it: opened there, it is "
                    "put on the server for every station.",
                "Attachment Not Available", Icon::Exclamation);
    return Value(PDFFILENAME);
}

Value remove_image_file(std::span<const Value>) {
    RemoveAttachment(IMG.RECORDID);
    return Value();
}

}  // namespace

bool AttachmentsOnServer() {
    return data::company_on_server();
}

std::string MissingAttachmentPlace() {
    if (!AttachmentsOnServer()) return "not in this station's company folder|" + AttachmentFolder();
    return "neither on the company's server nor in this station's company folder|" + AttachmentFolder();
}

std::string AttachmentFolder() {
    return join_path(DATAPATH, "Attachments");
}

std::string StoredAttachment(std::uint32_t record) {
    const std::string p = stored_path(record);
    return file_exists(p) ? p : std::string();
}

AttachmentStage::~AttachmentStage() = default;

bool AttachmentStage::Prepare(std::string_view source) {
    const std::string from = clip(std::string(source));
    staged_.reset();
    if (from.empty() || !file_exists(from) || folder_exists(from)) {
        message("The file " + from + " cannot be found.|Nothing was attached.", "Attachment",
                Icon::Exclamation);
        return false;
    }
    if (const auto r = AttachmentsOnServer() ? FileResult{} : make_folder(AttachmentFolder()); !r.ok()) {
        cannot("The attachment folder " + AttachmentFolder() + " cannot be made.", r);
        return false;
    }
    auto contents = read_binary(from);
    if (!contents.result.ok()) {
        cannot("The file " + from + " cannot be stored.", contents.result);
        return false;
    }
    staged_ = std::move(contents.bytes);
    return true;
}

bool AttachmentStage::Commit(std::uint32_t record) {
    if (!staged_) return false;
    if (AttachmentsOnServer()) {
        std::string why;
        if (!data::keep_body(body_name(record), *staged_, why)) {
            refused("The attachment cannot be stored.", why);
            return false;
        }
        staged_.reset();
        (void)data::drop_body(removed_body_name(record), why);
        // what this station's folder held for the row before is replaced too
        (void)remove_file(stored_path(record));
        (void)remove_file(removed_path(record));
        return true;
    }
    // Replaces the earlier content at once, whole, owner-only.
    if (const FileResult r = write_whole_file(stored_path(record), *staged_); !r.ok()) {
        cannot("The attachment cannot be stored.", r);
        return false;
    }
    staged_.reset();
    (void)remove_file(removed_path(record));  // a content set aside earlier is replaced too
    return true;
}

bool StoreAttachment(std::uint32_t record, std::string_view source) {
    AttachmentStage stage;
    return stage.Prepare(source) && stage.Commit(record);
}

std::string ExtractAttachment(std::uint32_t record, std::string_view file_name) {
    const auto contents = AttachmentsOnServer() ? server_content(record) : folder_content(record);
    if (!contents) return {};
    const std::string folder = extract_folder();
    if (folder.empty()) return {};
    const auto parts = split_path(clip(std::string(file_name)));
    const std::string name = id_name(record) + "-" +
                             (parts.name.empty() ? std::string("attachment") : parts.name) + parts.extension;
    const std::string to = join_path(folder, name);
    if (!write_whole_file(to, *contents).ok()) return {};
    return to;
}

void RemoveAttachment(std::uint32_t record) {
    SweepRemovedAttachments();
    if (AttachmentsOnServer()) {
        std::string why;
        if (auto kept = data::kept_body(body_name(record), why))
            if (data::keep_body(removed_body_name(record), *kept, why))
                (void)data::drop_body(body_name(record), why);
        // and what this station's folder held for it from before, set aside as below
    }
    const std::string from = StoredAttachment(record);
    if (from.empty()) return;
    if (!make_folder(removed_folder()).ok()) return;  // kept: better a stray file than a lost one
    (void)replace_file(from, removed_path(record));
}

void SweepRemovedAttachments() {
    if (AttachmentsOnServer()) {
        std::string why;
        const std::string prefix = removed_body_name(0).substr(0, removed_body_name(0).size() - 8);
        if (const auto names = data::kept_body_names(prefix, why))
            for (const std::string& name : *names) {
                const std::string id = name.substr(prefix.size());
                if (id.size() != 8 || id.find_first_not_of("0123456789") != std::string::npos) continue;
                if (!row_exists(static_cast<std::uint32_t>(std::stoul(id)))) (void)data::drop_body(name, why);
            }
    }
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(removed_folder(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() != 8 || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto record = static_cast<std::uint32_t>(std::stoul(name));
        if (!row_exists(record)) (void)remove_file(e.path().string());
    }
}

void register_attachment_store() {
    auto& t = ProcedureTable::instance();
    t.add({"STOREIMAGEFILE", ProcedureKind::Function, "", &store_image_file});
    t.add({"EXTRACTIMAGEFILE", ProcedureKind::Function, "", &extract_image_file});
    t.add({"REMOVEIMAGEFILE", ProcedureKind::Function, "", &remove_image_file});
}

}  // namespace qal::siblings
