#pragma once
// What a drop carries besides its drag id: the modifier keys held (Ctrl asks for a copy rather
// than a move) and, for files dropped from the desktop, their names. A control or window takes
// files when "~FILE" is among its drop ids; the drop's id is then "~FILE".
#include <string>
#include <vector>

namespace qal::framework {

inline constexpr const char* FileDropId = "~FILE";

// The modifier keys held during the action being handled (key::Shift, key::Ctrl, key::Alt).
int key_state();
// Holds keys for the lifetime of the guard (the session's input on this thread).
class KeyStateScope {
  public:
    explicit KeyStateScope(int keys);
    ~KeyStateScope();
    KeyStateScope(const KeyStateScope&) = delete;
    KeyStateScope& operator=(const KeyStateScope&) = delete;

  private:
    int previous_;
};

enum class DropEffect { Move, Copy };
// Copy while Ctrl is held, else Move.
DropEffect drop_effect();

// The files of the drop being handled; empty for any other drop.
const std::vector<std::string>& dropped_files();
class DroppedFilesScope {
  public:
    explicit DroppedFilesScope(std::vector<std::string> files);
    ~DroppedFilesScope();
    DroppedFilesScope(const DroppedFilesScope&) = delete;
    DroppedFilesScope& operator=(const DroppedFilesScope&) = delete;

  private:
    std::vector<std::string> previous_;
};

}  // namespace qal::framework
