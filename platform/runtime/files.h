#pragma once
// Files and paths as the runtime offers them. Paths given by callers may use "\" as the separator
// (the module's texts do); it is read as "/". Drive letters do not exist here, and the long and
// short forms of a path are the same. Failures are results carrying the runtime's error number and
// the operating system's text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"

namespace qal {

// The runtime's error numbers for file operations.
enum FileErrorCode : int {
    FILE_OK = 0,
    FILE_NOT_FOUND = 2,
    FILE_PATH_NOT_FOUND = 3,
    FILE_TOO_MANY_OPEN = 4,
    FILE_ACCESS_DENIED = 5,  // also: the target exists and may not be replaced
    FILE_IN_USE = 52,
    FILE_SYSTEM_ERROR = 90,  // anything else: disk full, I/O error ...
};

struct FileResult {
    int code = FILE_OK;
    std::string message;  // the operating system's text, empty when it worked
    bool ok() const { return code == FILE_OK; }
};

// A result from the errno of a failed call on path (ENOENT becomes 3 when the folder is missing).
FileResult file_error_from_errno(int err, std::string_view path = {});

// Writes every byte to the descriptor, again after an interrupted call; a failure names path.
FileResult write_every_byte(int fd, std::string_view bytes, const std::string& path);

enum class LineEnding { CrLf, Lf };

struct TextLines {
    FileResult result;
    std::vector<std::string> lines;  // without their line ends ("\r\n" or "\n")
};
// Whole text file as lines; a last line without a line end counts, an empty file has none.
TextLines read_lines(std::string_view path);
// Writes every line followed by the line end: the file replaced whole, owner-only
// (platform/runtime/whole_file.h), or added to as append_to_file does.
FileResult write_lines(std::string_view path, const std::vector<std::string>& lines, LineEnding eol,
                       bool append = false);

struct BinaryContents {
    FileResult result;
    std::string bytes;
};
BinaryContents read_binary(std::string_view path);
// Adds bytes at the end of a log the program keeps (made owner-only when new). Refused when path
// is a link, or anything but a plain file of this user's: nothing is written through a name
// someone planted, and a pipe there never holds the writer. Any other file is written whole, by
// platform/runtime/whole_file.h.
FileResult append_to_file(std::string_view path, std::string_view bytes);
// Writes a new file only this user can read; refused (FILE_ACCESS_DENIED) when anything, a link
// included, is already at path, so nothing is ever written through a link someone planted.
FileResult write_new_file(std::string_view path, std::string_view bytes);
// Makes path an empty file only its owner can read (an existing one is emptied and made so), for a
// library that then writes it by name; refused when path is a link.
FileResult make_owner_only_file(std::string_view path);

// Two rules for giving a file another name; a move to another file system copies, then removes.
// RENAME(): refused (FILE_ACCESS_DENIED) when anything, a link included, is already at the target.
FileResult rename_new(std::string_view from, std::string_view to);
// A finished file put in the place of what is at the target: a reader sees the old file or the
// new one, never neither (on one file system).
FileResult replace_file(std::string_view from, std::string_view to);
// REMOVE(): FILE_NOT_FOUND when there is nothing to remove.
FileResult remove_file(std::string_view path);

bool file_exists(std::string_view path);  // a file or a folder
bool folder_exists(std::string_view path);
std::optional<std::uint64_t> file_size(std::string_view path);
struct FileStamp {
    Day date = 0;
    Time time = 0;
};
// Last modification in local time, as the runtime's day and time numbers.
std::optional<FileStamp> file_modified(std::string_view path);
FileResult make_folder(std::string_view path);  // with its parents; an existing folder is fine

// The temporary folder ($TMPDIR or /tmp), ending in "/".
std::string temp_folder();
// Creates a new empty file prefix + unique part + extension in folder (default: the temporary
// folder) and answers its path; the caller removes it. An empty answer when that fails.
std::string unique_temp_file(std::string_view prefix, std::string_view extension = ".tmp",
                             std::string_view folder = {});

// A folder only this user can enter, for working copies of pay documents: base (default: the
// temporary folder) + name + "-" + uid, made mode 0700 when missing, kept when it is this user's own
// folder (no link) with mode 0700. Anything else there, such as a folder another user planted, is
// passed over for a fresh one made by mkdtemp for this process. "" when no folder can be had.
std::string private_folder(std::string_view name, std::string_view base = {});

std::string current_folder();  // PATH(): without a trailing "/"
// The path from the root, read from the current folder, with ".", ".." and links resolved and no
// trailing "/": every spelling of one folder gives the same text, and it stays right when the
// current folder changes. "" when it cannot be had.
std::string absolute_path(std::string_view path);
FileResult set_current_folder(std::string_view path);

// A file or folder shipped with the program ("fedtax", "local_smtp_server.py"), at the one place
// the build puts it for the library or program this code runs in: the build tree's shipped folder
// (<build>/share/qalpr) for one inside the build tree, else the install's beside the module
// (<prefix>/share/qalpr). Never a folder above either. The path is answered whether or not the
// file is there, for the caller's message.
std::string shipped_path(std::string_view name);

// Paths: "\" read as "/".
std::string native_path(std::string_view path);
struct PathParts {
    std::string folder;     // with its trailing "/", or empty
    std::string name;       // without the extension
    std::string extension;  // with its dot, or empty
};
PathParts split_path(std::string_view path);
// folder + "/" + name, without doubling a separator; an absolute name stands alone.
std::string join_path(std::string_view folder, std::string_view name);
inline std::string long_path(std::string_view path) {
    return native_path(path);
}
inline std::string short_path(std::string_view path) {
    return native_path(path);
}

}  // namespace qal
