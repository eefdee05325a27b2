/*
 * Collects annotations and actions in a list and later writes them into an open document. The
 * public Add methods fill an Annotation and hand it to AddEntry, while Place records that an entry
 * already in the list should also appear on a further page. Apply then walks both lists and sends
 * their items through AddOne, which converts rectangle, appearance, page numbers and texts to the
 * library's forms and calls the function for the kind. Nothing reaches the document before Apply,
 * so list entries must exist before Place can refer to them.
 */
#include "core/PDFAnnotationListClass.h"

#include <utility>

#include "core/PDFToolsClass.h"
#include "platform/components/pdf_tools_lib.h"
#include "platform/runtime/files.h"

namespace qal::core {

namespace lib = qal::components;

namespace {

// The order of the seven appearance numbers is fixed here. Opacity comes in as 0 to 255 and goes
// out as a whole percentage: 255 gives 100, and 128 gives 12800 / 255 = 50, since the division
// drops the fraction.
lib::PXCp_AnnotsInfo info_of(const PDFAnnotationListClass::Appearance& v) {
    lib::PXCp_AnnotsInfo info;
    info.opacity = v[0] * 100 / 255;
    info.color = v[1];
    info.flags = v[2];
    info.border_width = v[3];
    info.border_style = v[4];
    info.values[0] = v[5];
    info.values[1] = v[6];
    return info;
}

// Turns position and size into edges: {10, 20, 100, 50} becomes left 10, bottom 20, right 110, top
// 70. The y value is therefore the lower edge.
lib::PXCp_Rect rect_of(const std::array<double, 4>& r) {
    lib::PXCp_Rect out;
    out.left = r[0];
    out.bottom = r[1];
    out.right = r[0] + r[2];
    out.top = r[1] + r[3];
    return out;
}

}  // namespace

// The entry's number for Place is its position counted from 1, so it equals Count() right after
// this call. The return value is a success code, not that number.
int PDFAnnotationListClass::AddEntry(Annotation a) {
    annotations_.push_back(std::move(a));
    return 0;
}

int PDFAnnotationListClass::Add3DAnnotation(std::int32_t page, const std::array<double, 4>& rect,
                                            std::string file) {
    Annotation a;
    a.kind = Annot3D;
    a.page = page;
    a.rect = rect;
    a.file = std::move(file);
    return AddEntry(std::move(a));
}

int PDFAnnotationListClass::AddGotoAction(std::int32_t page, const std::array<double, 4>& rect,
                                          std::int32_t target_page, std::int32_t view) {
    Annotation a;
    a.kind = GotoAction;
    a.page = page;
    a.rect = rect;
    a.target_page = target_page;
    a.view = view;
    return AddEntry(std::move(a));
}

int PDFAnnotationListClass::AddLaunchAction(std::int32_t page, const std::array<double, 4>& rect,
                                            std::string file, std::string parameters, bool no_parameters) {
    Annotation a;
    a.kind = LaunchAction;
    a.page = page;
    a.rect = rect;
    a.file = std::move(file);
    a.parameters = std::move(parameters);
    a.no_parameters = no_parameters;
    return AddEntry(std::move(a));
}

int PDFAnnotationListClass::AddLineAnnotation(std::int32_t page, const std::array<double, 4>& rect,
                                              std::string title, std::string contents,
                                              const std::array<double, 4>& line, std::int32_t start_style,
                                              std::int32_t end_style) {
    Annotation a;
    a.kind = LineAnnot;
    a.page = page;
    a.rect = rect;
    a.title = std::move(title);
    a.contents = std::move(contents);
    a.line = line;
    a.start_style = start_style;
    a.end_style = end_style;
    return AddEntry(std::move(a));
}

int PDFAnnotationListClass::AddLink(std::int32_t page, const std::array<double, 4>& rect,
                                    std::string target) {
    Annotation a;
    a.kind = Link;
    a.page = page;
    a.rect = rect;
    a.target = std::move(target);
    return AddEntry(std::move(a));
}

int PDFAnnotationListClass::AddTextAnnotation(std::int32_t page, const std::array<double, 4>& rect,
                                              std::string title, std::string contents, std::int32_t icon) {
    Annotation a;
    a.kind = TextAnnot;
    a.page = page;
    a.rect = rect;
    a.title = std::move(title);
    a.contents = std::move(contents);
    a.icon = icon;
    return AddEntry(std::move(a));
}

// An invalid number or page is dropped silently. Page -1, which the Add methods accept for the
// last page, is refused here.
void PDFAnnotationListClass::Place(int number, std::int32_t page, double x, double y) {
    if (number < 1 || number > Count() || page < 1) return;
    Placement p;
    p.number = number;
    p.page = page;
    // A coordinate of 0 or less stays 0 in the placement, which Apply reads as "keep the
    // annotation's own coordinate".
    if (x > 0) p.x = x;
    if (y > 0) p.y = y;
    placements_.push_back(p);
}

void PDFAnnotationListClass::AddOne(PDFToolsClass& document, const Annotation& a, std::int32_t page) const {
    // The last page is looked up at the time of writing, so -1 follows the document's page count
    // at Apply, not at the time the entry was added.
    if (page == -1) page = document.PageCount();
    // Pages count from 1 in the list and from 0 in the library calls: page 3 goes out as 2.
    const std::int32_t p = page - 1;
    const lib::PXCp_Rect rect = rect_of(a.rect);
    const lib::PXCp_AnnotsInfo info = info_of(a.appearance);
    const lib::PXCp_Handle doc = document.Handle();
    using lib::utf8_to_utf16;
    std::int32_t r = 0;
    switch (a.kind) {
        case Annot3D: {
            const BinaryContents data = read_binary(a.file);
            // If the file can't be read, the annotation is left out and no answer is recorded in
            // the document.
            if (!data.result.ok()) return;
            r = lib::PXCp_Add3DAnnotationW(doc, p, rect, data.bytes, info);
            break;
        }
        case GotoAction:
            // The target page needs the same shift to a count from 0 as the page that carries the
            // action.
            r = lib::PXCp_AddGotoAction(doc, p, rect, a.target_page - 1, a.view, info);
            break;
        case LaunchAction:
            r = lib::PXCp_AddLaunchActionW(doc, p, rect, utf8_to_utf16(a.file),
                                           a.no_parameters ? std::u16string() : utf8_to_utf16(a.parameters),
                                           info);
            break;
        case LineAnnot:
            r = lib::PXCp_AddLineAnnotationW(doc, p, rect, utf8_to_utf16(a.title), utf8_to_utf16(a.contents),
                                             a.line[0], a.line[1], a.line[2], a.line[3], a.start_style,
                                             a.end_style, info);
            break;
        case Link:
            r = lib::PXCp_AddLink(doc, p, rect, a.target, info);
            break;
        case TextAnnot:
            r = lib::PXCp_AddTextAnnotationW(doc, p, rect, utf8_to_utf16(a.title), utf8_to_utf16(a.contents),
                                             a.icon, info);
            break;
        // The kind is a plain int, so a value outside the enum can get here; it adds nothing and
        // records no answer.
        default:
            return;
    }
    // A negative answer marks failure. It is recorded, but Apply goes on with the next item.
    document.Answer(r, r >= 0);
}

// The lists are left as they are, so a second Apply repeats the same calls.
void PDFAnnotationListClass::Apply(PDFToolsClass& document) const {
    if (!document.Begin()) return;
    (void)document.SetAnnotsInfo(info_of(defaults_));
    // Entries with page 0 are skipped in this pass; they reach the document through placements.
    for (const Annotation& a : annotations_)
        if (a.page != 0) AddOne(document, a, a.page);
    for (const Placement& pl : placements_) {
        // Works on a copy, so one entry can be placed many times without a placement changing the
        // next. The index is valid because Place checked it and entries are removed only together
        // with the placements.
        Annotation a = annotations_[static_cast<std::size_t>(pl.number - 1)];
        // Changing just the corner moves the rectangle and keeps its width and height, since the
        // edges are worked out later in rect_of.
        if (pl.x != 0) a.rect[0] = pl.x;
        if (pl.y != 0) a.rect[1] = pl.y;
        AddOne(document, a, pl.page);
    }
}

// Both lists must be emptied together, because placements refer to annotations by position. The
// defaults stay.
void PDFAnnotationListClass::Dispose() {
    annotations_.clear();
    placements_.clear();
}

}  // namespace qal::core
