#include "reports/quarterly/WageFileOutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/ShowLaunchError.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::quarterly {

namespace {

// An existing target this user cannot replace: not a plain file or link (a folder), or one whose
// folder entry may be replaced but which the user may not write (another user's, read-only).
bool wage_target_in_use(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) return false;  // rename replaces the link itself, never its target
    if (!S_ISREG(st.st_mode)) return true;
    return ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

std::string wage_file_folder() {
    const std::string folder = clip(DATAPATH);
    return folder.empty() ? current_folder() : folder;
}

WageFileWrite write_wage_file(const std::string& folder, const std::string& name, std::string_view bytes,
                              std::string_view caption) {
    const std::string target = native_path(join_path(folder, name));
    if (!folder_exists(native_path(folder))) {
        message("The file " + name + " was not created:|the folder " + folder + " does not exist.",
                std::string(caption), Icon::Exclamation);
        return WageFileWrite::Failed;
    }
    if (wage_target_in_use(target)) return WageFileWrite::InUse;
    if (const FileResult r = write_whole_file(target, bytes); !r.ok()) {
        message("The file " + name + " could not be written in the " + folder + " folder:|" + r.message +
                    "||The earlier file, if any, is unchanged.",
                std::string(caption), Icon::Exclamation);
        return WageFileWrite::Failed;
    }
    return WageFileWrite::Written;
}

void tell_wage_file_created(const std::string& folder, const std::string& name) {
    const std::string created =
        "The program has created a file called " + name + "|" + "located in the " + folder + " folder.";
    LaunchRequest show;
    show.kind = LaunchRequest::Kind::OpenDocument;
    show.argv = {native_path(folder)};
    const LaunchResult shown = launch(show);
    if (!shown.ok()) {
        const std::string_view why = core::launch_error_text(shown.code);
        message(
            created + "||The folder could not be shown: " + std::string(why.empty() ? shown.message : why),
            "Export File Created", Icon::Exclamation);
        return;
    }
    message(created, "Export File Created", Icon::Asterisk);
}

}  // namespace qal::reports::quarterly
