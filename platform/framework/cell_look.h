#pragma once
// How one cell of a list looks besides its text: normal and selected colours (-1: the list's
// own), a style number into the list's styles and an icon number into its icons (0: none).
namespace qal::framework {

struct CellLook {
    long fg = -1, bg = -1, sel_fg = -1, sel_bg = -1;
    int style = 0;
    int icon = 0;
};

}  // namespace qal::framework
