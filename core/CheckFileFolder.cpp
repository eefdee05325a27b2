#include "core/CheckFileFolder.h"

#include <utility>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

std::string& w2_mail_folder() {
    thread_local std::string folder;
    return folder;
}

std::string& check_folder() {
    thread_local std::string folder;
    return folder;
}

}  // namespace

std::string CheckFileFolder() {
    if (!check_folder().empty()) return check_folder();
    return join_path(clip(APPDATAFOLDER), "Dornvale") + "/";
}

CheckFolderScope::CheckFolderScope(std::string folder)
    : kept_(std::exchange(check_folder(), std::move(folder))) {}

CheckFolderScope::~CheckFolderScope() {
    check_folder() = std::move(kept_);
}

std::string W2MailFolder() {
    const std::string& f = w2_mail_folder();
    return f.empty() ? CheckFileFolder() : f;
}

W2MailFolderScope::W2MailFolderScope(std::string folder)
    : kept_(std::exchange(w2_mail_folder(), std::move(folder))) {}

W2MailFolderScope::~W2MailFolderScope() {
    w2_mail_folder() = std::move(kept_);
}

}  // namespace qal::core
