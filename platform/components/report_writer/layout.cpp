/*
 * Writes a report layout as XML, reads it back with every value checked, and keeps it in a file or
 * on the company's server. Saving goes through put_layout and put_object into an XmlDocument;
 * loading parses the text with pugixml and hands it to Reader, which fills a Layout or stops at
 * the first fault with a message. Both directions share the name tables below, so these must stay
 * in step with the enums. The Layout lookups compare names without regard to case. Saving and
 * loading both ask server_layout_name first where the layout lives.
 */
#include "platform/components/report_writer/layout.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/data/database.h"
#include "platform/data/file_bodies.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/whole_file.h"
#include "platform/runtime/xml_document.h"

namespace qal::rw {
namespace {

constexpr const char* kRoot = "reportLayout";
constexpr Mils kMaxMils = 100000;  // 100 inches: anything larger is damage, not design
// Reader::layout enforces both limits, so a damaged file cannot make it build a layout of
// unbounded size. Its messages spell the numbers out and must change with them.
constexpr std::size_t kMaxBands = 200;
constexpr std::size_t kMaxObjects = 5000;

struct KindName {
    int kind;
    std::string_view name;
};
// These names are what layout files contain. Renaming one makes existing files with the old name
// unreadable.
constexpr KindName kBandKinds[] = {
    {static_cast<int>(BandKind::ReportHeader), "ReportHeader"},
    {static_cast<int>(BandKind::PageHeader), "PageHeader"},
    {static_cast<int>(BandKind::GroupHeader), "GroupHeader"},
    {static_cast<int>(BandKind::Detail), "Detail"},
    {static_cast<int>(BandKind::GroupFooter), "GroupFooter"},
    {static_cast<int>(BandKind::PageFooter), "PageFooter"},
    {static_cast<int>(BandKind::ReportFooter), "ReportFooter"},
};
constexpr KindName kObjectKinds[] = {
    {static_cast<int>(ObjectKind::Text), "Text"},   {static_cast<int>(ObjectKind::Field), "Field"},
    {static_cast<int>(ObjectKind::Line), "Line"},   {static_cast<int>(ObjectKind::Box), "Box"},
    {static_cast<int>(ObjectKind::Image), "Image"},
};
constexpr KindName kTotalKinds[] = {
    {static_cast<int>(TotalKind::None), "None"},   {static_cast<int>(TotalKind::Sum), "Sum"},
    {static_cast<int>(TotalKind::Count), "Count"}, {static_cast<int>(TotalKind::Min), "Min"},
    {static_cast<int>(TotalKind::Max), "Max"},     {static_cast<int>(TotalKind::Average), "Average"},
};
constexpr KindName kAligns[] = {
    {static_cast<int>(report::Align::Left), "left"},
    {static_cast<int>(report::Align::Center), "center"},
    {static_cast<int>(report::Align::Right), "right"},
};

// A value missing from the table gives an empty name, which kind_of would refuse when the file is
// read again.
template <std::size_t N>
std::string_view name_of(const KindName (&table)[N], int kind) {
    for (const auto& k : table)
        if (k.kind == kind) return k.name;
    return {};
}
// The match is exact, case included, unlike the lookups of bands and objects by name.
template <std::size_t N>
std::optional<int> kind_of(const KindName (&table)[N], std::string_view name) {
    for (const auto& k : table)
        if (k.name == name) return k.kind;
    return std::nullopt;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 would be where char is signed.
bool upper_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// ---- Writing ---------------------------------------------------------------------------------

void put_font(XmlElement parent, const report::Font& f) {
    parent.child("font")
        .attribute("name", f.name)
        .attribute("size", std::to_string(f.size))
        .attribute("color", std::to_string(f.color))
        .attribute("style", std::to_string(f.style));
}

// Reader::object requires the numbers and the kind, align and total names, so an attribute dropped
// here makes the saved layout unreadable.
void put_object(XmlElement band, const LayoutObject& o) {
    XmlElement n = band.child("object");
    n.attribute("kind", object_kind_name(o.kind))
        .attribute("name", o.name)
        .attribute("x", std::to_string(o.at.x))
        .attribute("y", std::to_string(o.at.y))
        .attribute("w", std::to_string(o.at.w))
        .attribute("h", std::to_string(o.at.h))
        .attribute("align", name_of(kAligns, static_cast<int>(o.align)))
        .attribute("total", total_kind_name(o.total))
        .attribute("lineWidth", std::to_string(o.line_width))
        .attribute("color", std::to_string(o.color))
        .attribute("fill", std::to_string(o.fill))
        .attribute("picture", o.picture);
    n.child("text", o.text);
    put_font(n, o.font);
}

// ---- Reading ---------------------------------------------------------------------------------

struct Reader {
    // Holds the first failure; it is empty as long as the reading goes well.
    std::string error;

    // Answers false so that a check can end with "return fail(...)". Later calls keep the first
    // message, which is the one closest to the cause.
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // The whole attribute must be a number within lo and hi, both included; blanks around it, a
    // leading "+" or trailing characters are refused. The value is parsed into out before the
    // range is checked, so out may hold a refused number when this answers false.
    bool number(pugi::xml_node n, const char* attr, long long lo, long long hi, long long& out) {
        const auto a = n.attribute(attr);
        if (!a) return fail(std::string("<") + n.name() + "> has no " + attr + ".");
        const std::string_view s = a.value();
        const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size() || out < lo || out > hi)
            return fail(std::string("<") + n.name() + "> " + attr + " \"" + std::string(s) +
                        "\" is not a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ".");
        return true;
    }
    template <class T>
    bool get(pugi::xml_node n, const char* attr, long long lo, long long hi, T& out) {
        // The range is checked on the long long before the cast, so a value is not silently cut to
        // a smaller type as long as lo to hi fits T. On failure the caller's value stays as it
        // was.
        long long v = 0;
        if (!number(n, attr, lo, hi, v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    bool font(pugi::xml_node parent, report::Font& f) {
        const auto n = parent.child("font");
        if (!n) return fail(std::string("<") + parent.name() + "> has no font.");
        f.name = n.attribute("name").value();
        if (f.name.empty()) return fail("A font has no name.");
        // The chain stops at the first bad attribute, so the message names that one.
        return get(n, "size", 1, 400, f.size) && get(n, "color", -1, 0xFFFFFF, f.color) &&
               get(n, "style", 0, 7, f.style);
    }
    template <std::size_t N>
    bool kind(pugi::xml_node n, const char* attr, const KindName (&table)[N], int& out) {
        // pugixml gives an empty value for a missing attribute. No table has an empty name, so a
        // missing kind is refused like an unknown one.
        const auto k = kind_of(table, n.attribute(attr).value());
        if (!k)
            return fail(std::string("<") + n.name() + "> has an unknown " + attr + " \"" +
                        n.attribute(attr).value() + "\".");
        out = *k;
        return true;
    }
    bool object(pugi::xml_node n, LayoutObject& o) {
        int k = 0, align = 0, total = 0;
        if (!kind(n, "kind", kObjectKinds, k) || !kind(n, "align", kAligns, align) ||
            !kind(n, "total", kTotalKinds, total))
            return false;
        o.kind = static_cast<ObjectKind>(k);
        o.align = static_cast<report::Align>(align);
        o.total = static_cast<TotalKind>(total);
        o.name = n.attribute("name").value();
        if (o.name.empty()) return fail("An object has no name.");
        o.picture = n.attribute("picture").value();
        // The picture is checked on reading so that one too wide is reported with the object's
        // name instead of reaching the printing of values.
        if (!picture_fits(o.picture))
            return fail("The object \"" + o.name + "\" has a picture wider than " +
                        std::to_string(kMaxPictureWidth) + " characters.");
        // A missing text element is not an error and gives an empty text.
        o.text = n.child("text").text().get();
        // Positions may be negative, sizes may not: x = -50 is read, w = -50 is refused.
        return get(n, "x", -kMaxMils, kMaxMils, o.at.x) && get(n, "y", -kMaxMils, kMaxMils, o.at.y) &&
               get(n, "w", 0, kMaxMils, o.at.w) && get(n, "h", 0, kMaxMils, o.at.h) &&
               get(n, "lineWidth", 0, 1000, o.line_width) && get(n, "color", -1, 0xFFFFFF, o.color) &&
               get(n, "fill", -1, 0xFFFFFF, o.fill) && font(n, o.font);
    }
    bool band(pugi::xml_node n, LayoutBand& b) {
        int k = 0;
        if (!kind(n, "kind", kBandKinds, k)) return false;
        b.kind = static_cast<BandKind>(k);
        b.name = n.attribute("name").value();
        if (b.name.empty()) return fail("A band has no name.");
        b.break_field = n.attribute("break").value();
        // A group is told apart by the field whose change ends it, so a group band without one is
        // refused. Other kinds may leave it empty.
        if ((b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter) && b.break_field.empty())
            return fail("The group band \"" + b.name + "\" has no break field.");
        // Read as a number limited to 0 and 1, so any other value is refused rather than taken as
        // true.
        int page_before = 0;
        if (!get(n, "height", 0, kMaxMils, b.height) || !get(n, "pageBefore", 0, 1, page_before))
            return false;
        b.page_before = page_before != 0;
        for (auto o : n.children("object")) {
            LayoutObject obj;
            if (!object(o, obj)) return false;
            b.objects.push_back(std::move(obj));
        }
        return true;
    }
    bool layout(const pugi::xml_document& doc, Layout& l) {
        const auto root = doc.child(kRoot);
        if (!root) return fail("It is not a report layout file.");
        // The version comes first: a file from a newer writer is then reported as newer, not as
        // damaged because of a kind or attribute this reader does not know.
        if (!get(root, "version", 1, 1000000, l.version)) return false;
        if (l.version > kLayoutVersion)
            return fail("It was written by a newer report writer (layout version " +
                        std::to_string(l.version) + "; this one reads version " +
                        std::to_string(kLayoutVersion) + ").");
        l.report_type = root.attribute("type").value();
        l.report_name = root.attribute("name").value();
        // Zero copies is refused, as is anything above 9999.
        if (!get(root, "copies", 1, 9999, l.copies)) return false;
        l.filter = root.child("filter").text().get();
        l.order = root.child("order").text().get();
        const auto page = root.child("page");
        if (!page) return fail("The layout has no page.");
        int landscape = 0;
        if (!get(page, "paper", 1, report::kPaperCustom, l.page.paper) ||
            !get(page, "width", 1, kMaxMils, l.page.width) ||
            !get(page, "height", 1, kMaxMils, l.page.height) || !get(page, "landscape", 0, 1, landscape) ||
            !get(page, "left", 0, kMaxMils, l.page.left) || !get(page, "top", 0, kMaxMils, l.page.top) ||
            !get(page, "right", 0, kMaxMils, l.page.right) ||
            !get(page, "bottom", 0, kMaxMils, l.page.bottom))
            return false;
        // The range check above still lets through codes between the known papers. A custom page
        // is exempt, since its size comes from width and height alone.
        if (l.page.paper != report::kPaperCustom && !report::paper_size(l.page.paper))
            return fail("The page's paper code " + std::to_string(l.page.paper) + " is unknown.");
        l.page.orientation = landscape ? report::Orientation::Landscape : report::Orientation::Portrait;
        if (!font(root, l.font)) return false;
        // The printer element is optional because put_layout writes it only for a saved printer;
        // without it the layout keeps its default printer members.
        if (const auto p = root.child("printer")) {
            l.printer.saved = true;
            l.printer.printer = p.attribute("name").value();
            l.printer.settings = p.text().get();
        }
        // Bands and objects share this one set, so an object may not carry the exact name of a
        // band either, nor of an object in another band.
        std::set<std::string> names;
        std::size_t objects = 0;
        for (auto b : root.children("band")) {
            // Checked before the band is read: the 200th band is accepted and the 201st refused.
            if (l.bands.size() >= kMaxBands) return fail("The layout has more than 200 bands.");
            LayoutBand band_read;
            if (!band(b, band_read)) return false;
            // The total runs over all bands and is checked once a band has been read, so exactly
            // 5000 objects still pass.
            objects += band_read.objects.size();
            if (objects > kMaxObjects) return fail("The layout has more than 5000 objects.");
            if (!names.insert(band_read.name).second)
                return fail("Two bands are named \"" + band_read.name + "\".");
            for (const auto& o : band_read.objects)
                if (!names.insert(o.name).second) return fail("Two objects are named \"" + o.name + "\".");
            // Moved only after its names have been checked, because the loop above still reads
            // band_read.
            l.bands.push_back(std::move(band_read));
        }
        return true;
    }
};

}  // namespace

std::string_view band_kind_name(BandKind k) {
    return name_of(kBandKinds, static_cast<int>(k));
}
// An unknown name gives nullopt rather than a default kind, so the caller has to decide.
std::optional<BandKind> band_kind_from(std::string_view s) {
    const auto k = kind_of(kBandKinds, s);
    return k ? std::optional<BandKind>(static_cast<BandKind>(*k)) : std::nullopt;
}
std::string_view object_kind_name(ObjectKind k) {
    return name_of(kObjectKinds, static_cast<int>(k));
}
std::optional<ObjectKind> object_kind_from(std::string_view s) {
    const auto k = kind_of(kObjectKinds, s);
    return k ? std::optional<ObjectKind>(static_cast<ObjectKind>(*k)) : std::nullopt;
}
std::string_view total_kind_name(TotalKind k) {
    return name_of(kTotalKinds, static_cast<int>(k));
}
std::optional<TotalKind> total_kind_from(std::string_view s) {
    const auto k = kind_of(kTotalKinds, s);
    return k ? std::optional<TotalKind>(static_cast<TotalKind>(*k)) : std::nullopt;
}

// The pointer leads into the bands vector: inserting or removing a band may leave it dangling, so
// look the band up again after such a change.
LayoutBand* Layout::band(std::string_view name) {
    for (auto& b : bands)
        if (upper_equal(b.name, name)) return &b;
    return nullptr;
}

// Searches the bands in their order and gives the first match. The pointer is good until its
// band's objects or the bands themselves change.
LayoutObject* Layout::object(std::string_view name) {
    for (auto& b : bands)
        for (auto& o : b.objects)
            if (upper_equal(o.name, name)) return &o;
    return nullptr;
}

// Takes an object's name, not a band's, and gives the band that holds it, for callers that must
// add or remove in that band's objects.
LayoutBand* Layout::band_of(std::string_view object) {
    for (auto& b : bands)
        for (auto& o : b.objects)
            if (upper_equal(o.name, object)) return &b;
    return nullptr;
}

// Counts up from 1 and takes the first free number, so gaps are filled: with "Text1" and "text3"
// present, the stem "Text" gives "Text2". Band names count as taken too, matching the uniqueness
// the reader demands.
std::string Layout::unused_name(std::string_view stem) const {
    auto taken = [&](const std::string& n) {
        for (const auto& b : bands) {
            if (upper_equal(b.name, n)) return true;
            for (const auto& o : b.objects)
                if (upper_equal(o.name, n)) return true;
        }
        return false;
    };
    for (int i = 1;; ++i) {
        std::string n = std::string(stem) + std::to_string(i);
        if (!taken(n)) return n;
    }
}

// A group's header and footer name the same field and count once, and a group with only one of the
// two still counts. The order is that of first appearance: bands breaking on A, B, B, A give A, B.
std::vector<std::string> Layout::group_fields() const {
    std::vector<std::string> out;
    for (const auto& b : bands) {
        if (b.kind != BandKind::GroupHeader && b.kind != BandKind::GroupFooter) continue;
        bool seen = false;
        for (const auto& f : out) seen = seen || upper_equal(f, b.break_field);
        if (!seen) out.push_back(b.break_field);
    }
    return out;
}

// The length is tested first, so picture_width is not called for a picture over 256 characters.
bool picture_fits(std::string_view picture) {
    return picture.size() <= 256 && picture_width(picture) <= kMaxPictureWidth;
}

// Only the type, name and three bands are set; page, font and the rest keep the defaults of
// Layout. Callers look the bands up by these names, as with band("Detail"), so the names matter as
// much as the kinds.
Layout new_layout(std::string_view report_type, std::string_view report_name) {
    Layout l;
    l.report_type = std::string(report_type);
    l.report_name = std::string(report_name);
    l.bands.push_back({BandKind::PageHeader, "PageHeader", 500, {}, false, {}});
    l.bands.push_back({BandKind::Detail, "Detail", 250, {}, false, {}});
    l.bands.push_back({BandKind::PageFooter, "PageFooter", 500, {}, false, {}});
    return l;
}

namespace {

// The layout file: a declaration without "standalone", an element with nothing in it closed in
// its start tag.
XmlForm layout_form() {
    XmlForm form;
    form.head = {R"(<?xml version="1.0" encoding="UTF-8"?>)"};
    form.empty_as_pair = false;
    return form;
}

void put_layout(XmlElement root, const Layout& l) {
    // Writes the current version and not l.version, because the elements below follow the current
    // form. A layout read from an older file is thus saved as a current one.
    root.attribute("version", std::to_string(kLayoutVersion))
        .attribute("type", l.report_type)
        .attribute("name", l.report_name)
        .attribute("copies", std::to_string(static_cast<unsigned>(l.copies)));
    root.child("filter", l.filter);
    root.child("order", l.order);
    root.child("page")
        .attribute("paper", std::to_string(l.page.paper))
        .attribute("width", std::to_string(l.page.width))
        .attribute("height", std::to_string(l.page.height))
        .attribute("landscape", l.page.orientation == report::Orientation::Landscape ? "1" : "0")
        .attribute("left", std::to_string(l.page.left))
        .attribute("top", std::to_string(l.page.top))
        .attribute("right", std::to_string(l.page.right))
        .attribute("bottom", std::to_string(l.page.bottom));
    put_font(root, l.font);
    // The element's presence is itself the saved flag: the reader sets saved when it finds one,
    // even with an empty name and settings.
    if (l.printer.saved) root.child("printer", l.printer.settings).attribute("name", l.printer.printer);
    // Bands and objects are written in vector order and read back in it, so their order survives a
    // save and a load.
    for (const auto& b : l.bands) {
        XmlElement n = root.child("band");
        n.attribute("kind", band_kind_name(b.kind))
            .attribute("name", b.name)
            .attribute("height", std::to_string(b.height))
            .attribute("break", b.break_field)
            .attribute("pageBefore", b.page_before ? "1" : "0");
        for (const auto& o : b.objects) put_object(n, o);
    }
}

}  // namespace

std::string layout_to_xml(const Layout& l) {
    XmlDocument doc(kRoot, layout_form());
    put_layout(doc.root(), l);
    return doc.text();
}

std::variant<Layout, std::string> layout_from_xml(std::string_view text) {
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps a text made only of blanks when it is the sole content of its
    // element; by default pugixml would drop it, and an object holding just " " would come back
    // empty. The encoding is fixed to UTF-8 and not guessed from the bytes.
    const auto parsed = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        return std::string("It is not a readable report layout (") + parsed.description() + " at byte " +
               std::to_string(parsed.offset) + ").";
    Reader r;
    Layout l;
    // On failure l may be half filled; it is dropped and only the message is given back.
    if (!r.layout(doc, l)) return r.error;
    return l;
}

namespace {

// A server company's stations each have a folder of their own: the layouts of the company folder
// are kept on its server, for every station alike, under their path inside the folder. nullopt for
// a company in a folder, or a layout outside it.
std::optional<std::string> server_layout_name(const std::string& path) {
    if (!data::company_on_server()) return std::nullopt;
    namespace fs = std::filesystem;
    // With an error code the file system calls report trouble here instead of throwing, and any
    // trouble means "not a server layout".
    std::error_code ec;
    // weakly_canonical resolves links and ".." but accepts a path whose end does not exist yet, as
    // when a new layout is saved for the first time. Both paths go through it so that they can be
    // compared part by part.
    const fs::path folder = fs::weakly_canonical(data::company_folder(), ec);
    if (ec || folder.empty()) return std::nullopt;
    const fs::path file = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    const fs::path inside = file.lexically_relative(folder);
    // Inside /data/acme, the path /data/acme/reports/pay.xml gives reports/pay.xml.
    // /data/acme2/pay.xml gives ../acme2/pay.xml and counts as outside, as does the folder itself,
    // which gives ".".
    if (inside.empty() || *inside.begin() == ".." || inside == ".") return std::nullopt;
    // Forward slashes on every platform give a layout the same name whichever station asks for it.
    return inside.generic_string();
}

}  // namespace

std::optional<std::string> save_layout_file(const Layout& layout, const std::string& path) {
    XmlDocument doc(kRoot, layout_form());
    put_layout(doc.root(), layout);
    // Asked before anything is stored, so a layout the document refuses leaves the earlier one
    // untouched.
    if (const std::string why = doc.refusal(); !why.empty())
        return "The layout could not be saved to " + path + ": " + why;
    // For a layout kept on the server nothing is written to the local path, and a refusal does not
    // fall back to it: the save fails with the server's reason.
    if (const auto name = server_layout_name(path)) {
        if (std::string why; !data::keep_body(*name, doc.text(), why))
            return "The layout could not be saved to " + path + ": the company's server refused it: " + why;
        return std::nullopt;
    }
    // Replaced whole: a reader sees the old layout or the new one, never part of either.
    if (const FileResult r = write_whole_file(path, doc.text(), FileAccess::AsBefore); !r.ok())
        return "The layout could not be saved to " + path + ": " +
               (r.message.empty() ? std::string("the file could not be written.") : r.message + ".");
    return std::nullopt;
}

std::variant<Layout, std::string> load_layout_file(const std::string& path) {
    if (const auto name = server_layout_name(path)) {
        std::string why;
        // An empty answer has two meanings, told apart by why: with a reason the server failed and
        // the load stops; without one the layout is looked for on disk below.
        if (const auto kept = data::kept_body(*name, why)) {
            // A damaged body from the server ends the load; the file on disk is not tried in its
            // place.
            auto l = layout_from_xml(*kept);
            if (auto* bad = std::get_if<std::string>(&l))
                return "The layout " + path + " kept on the company's server is damaged. " + *bad;
            return l;
        }
        if (!why.empty())
            return "The layout file " + path + " could not be read: the company's server refused it: " + why;
    }
    const auto contents = read_binary(native_path(path));
    if (!contents.result.ok())
        return "The layout file " + path + " could not be read: " + contents.result.message;
    // The variant holds either the layout or the reader's message. The message is only put behind
    // the path here, so those from layout_from_xml need to be whole sentences.
    auto l = layout_from_xml(contents.bytes);
    if (auto* why = std::get_if<std::string>(&l)) return "The layout file " + path + " is damaged. " + *why;
    return l;
}

}  // namespace qal::rw
