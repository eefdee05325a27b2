#include "platform/components/report_writer/report_designer.h"

#include <algorithm>

#include "platform/components/report_writer/runtime_report.h"
#include "platform/framework/event.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/message.h"

namespace qal::rw {
namespace {

using namespace qal::framework;
using K = framework::ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?REPORTTYPE:PROMPT", "Report Type:"},
    {K::String, "?REPORTTYPE"},
    {K::Prompt, "?REPORTNAME:PROMPT", "Report &Name:"},
    {K::Entry, "?REPORTNAME", "", "", "@s64"},
    {K::Prompt, "?FILTER:PROMPT", "&Filter:"},
    {K::Entry, "?FILTER", "", "", "@s1024"},
    {K::Prompt, "?ORDER:PROMPT", "Sort &Order:"},
    {K::Entry, "?ORDER", "", "", "@s1024"},
    {K::Prompt, "?COPIES:PROMPT", "Copies:"},
    {K::Entry, "?COPIES", "", "", "@n4"},
    {K::List, "?BANDS"},
    {K::Prompt, "?NEWBANDKIND:PROMPT", "Kind:"},
    {K::DropList, "?NEWBANDKIND"},
    {K::Button, "?ADDBAND", "Add &Band"},
    {K::Button, "?DELETEBAND", "Delete Band"},
    {K::Prompt, "?BAND:HEIGHT:PROMPT", "Band Height:"},
    {K::Entry, "?BAND:HEIGHT", "", "", "@n-_7"},
    {K::Prompt, "?BAND:BREAK:PROMPT", "Break On:"},
    {K::Entry, "?BAND:BREAK", "", "", "@s255"},
    {K::Check, "?BAND:PAGEBEFORE", "New Page Before"},
    {K::List, "?OBJECTS"},
    {K::Button, "?ADDTEXT", "Add &Text"},
    {K::Button, "?ADDFIELD", "Add F&ield"},
    {K::Button, "?ADDLINE", "Add &Line"},
    {K::Button, "?ADDBOX", "Add Bo&x"},
    {K::Button, "?ADDIMAGE", "Add &Picture..."},
    {K::Button, "?DELETEOBJECT", "&Delete Object"},
    {K::Prompt, "?OBJ:X:PROMPT", "Left:"},
    {K::Entry, "?OBJ:X", "", "", "@n-_7"},
    {K::Prompt, "?OBJ:Y:PROMPT", "Top:"},
    {K::Entry, "?OBJ:Y", "", "", "@n-_7"},
    {K::Prompt, "?OBJ:W:PROMPT", "Width:"},
    {K::Entry, "?OBJ:W", "", "", "@n_7"},
    {K::Prompt, "?OBJ:H:PROMPT", "Height:"},
    {K::Entry, "?OBJ:H", "", "", "@n_7"},
    {K::Prompt, "?OBJ:TEXT:PROMPT", "Text or Field:"},
    {K::Entry, "?OBJ:TEXT", "", "", "@s255"},
    {K::Prompt, "?OBJ:PICTURE:PROMPT", "Picture:"},
    {K::Entry, "?OBJ:PICTURE", "", "", "@s30"},
    {K::Prompt, "?OBJ:TOTAL:PROMPT", "Total:"},
    {K::DropList, "?OBJ:TOTAL"},
    {K::Prompt, "?OBJ:ALIGN:PROMPT", "Align:"},
    {K::DropList, "?OBJ:ALIGN"},
    {K::Prompt, "?OBJ:FONTNAME:PROMPT", "Font:", "", "", "?OBJ:FONTNAME ?OBJ:FONTSIZE"},
    {K::Entry, "?OBJ:FONTNAME", "", "", "@s31"},
    {K::Entry, "?OBJ:FONTSIZE", "", "", "@n3"},
    {K::Prompt, "?FIELDS:PROMPT", "Fields:"},
    {K::List, "?FIELDS"},
    {K::Button, "?SAVE", "&Save"},
    {K::Button, "?SAVEAS", "Save &As..."},
    {K::Button, "?CLOSE", "&Close"},
};

// Where the controls stand, in dialog units, for a screen that shows the window.
struct Place {
    const char* name;
    int x, y, w, h;
};
constexpr Place kPlaces[] = {
    {"?REPORTTYPE:PROMPT", 6, 6, 50, 10},
    {"?REPORTTYPE", 60, 6, 150, 10},
    {"?COPIES:PROMPT", 380, 6, 30, 10},
    {"?COPIES", 415, 6, 30, 10},
    {"?REPORTNAME:PROMPT", 6, 20, 50, 10},
    {"?REPORTNAME", 60, 20, 200, 10},
    {"?FILTER:PROMPT", 6, 34, 50, 10},
    {"?FILTER", 60, 34, 452, 10},
    {"?ORDER:PROMPT", 6, 48, 50, 10},
    {"?ORDER", 60, 48, 452, 10},
    {"?BANDS", 6, 64, 200, 90},
    {"?NEWBANDKIND:PROMPT", 6, 159, 22, 10},
    {"?NEWBANDKIND", 30, 158, 56, 12},
    {"?ADDBAND", 90, 158, 55, 14},
    {"?DELETEBAND", 150, 158, 56, 14},
    {"?BAND:HEIGHT:PROMPT", 6, 176, 50, 10},
    {"?BAND:HEIGHT", 60, 176, 40, 10},
    {"?BAND:BREAK:PROMPT", 6, 190, 50, 10},
    {"?BAND:BREAK", 60, 190, 146, 10},
    {"?BAND:PAGEBEFORE", 6, 204, 100, 10},
    {"?OBJECTS", 212, 64, 300, 90},
    {"?ADDTEXT", 212, 158, 48, 14},
    {"?ADDFIELD", 262, 158, 48, 14},
    {"?ADDLINE", 312, 158, 48, 14},
    {"?ADDBOX", 362, 158, 48, 14},
    {"?ADDIMAGE", 412, 158, 50, 14},
    {"?DELETEOBJECT", 464, 158, 48, 14},
    {"?OBJ:X:PROMPT", 212, 176, 30, 10},
    {"?OBJ:X", 245, 176, 40, 10},
    {"?OBJ:Y:PROMPT", 290, 176, 30, 10},
    {"?OBJ:Y", 323, 176, 40, 10},
    {"?OBJ:W:PROMPT", 368, 176, 30, 10},
    {"?OBJ:W", 401, 176, 40, 10},
    {"?OBJ:H:PROMPT", 446, 176, 30, 10},
    {"?OBJ:H", 479, 176, 33, 10},
    {"?OBJ:TEXT:PROMPT", 212, 190, 60, 10},
    {"?OBJ:TEXT", 275, 190, 237, 10},
    {"?OBJ:PICTURE:PROMPT", 212, 204, 40, 10},
    {"?OBJ:PICTURE", 255, 204, 60, 10},
    {"?OBJ:TOTAL:PROMPT", 320, 204, 30, 10},
    {"?OBJ:TOTAL", 352, 204, 60, 12},
    {"?OBJ:ALIGN:PROMPT", 416, 204, 30, 10},
    {"?OBJ:ALIGN", 448, 204, 64, 12},
    {"?OBJ:FONTNAME:PROMPT", 212, 218, 30, 10},
    {"?OBJ:FONTNAME", 245, 218, 120, 10},
    {"?OBJ:FONTSIZE", 370, 218, 30, 10},
    {"?FIELDS:PROMPT", 6, 222, 50, 10},
    {"?FIELDS", 6, 234, 506, 70},
    {"?SAVE", 346, 310, 50, 14},
    {"?SAVEAS", 400, 310, 56, 14},
    {"?CLOSE", 460, 310, 52, 14},
};

// Controls that edit the chosen object, and those that edit the chosen band.
constexpr const char* kObjectControls[] = {"?OBJ:X",        "?OBJ:Y",        "?OBJ:W",       "?OBJ:H",
                                           "?OBJ:TEXT",     "?OBJ:PICTURE",  "?OBJ:TOTAL",   "?OBJ:ALIGN",
                                           "?OBJ:FONTNAME", "?OBJ:FONTSIZE", "?DELETEOBJECT"};
constexpr const char* kBandControls[] = {"?BAND:HEIGHT", "?BAND:BREAK", "?BAND:PAGEBEFORE",
                                         "?DELETEBAND",  "?ADDTEXT",    "?ADDFIELD",
                                         "?ADDLINE",     "?ADDBOX",     "?ADDIMAGE"};

constexpr BandKind kAddableBands[] = {BandKind::ReportHeader, BandKind::PageHeader,  BandKind::GroupHeader,
                                      BandKind::Detail,       BandKind::GroupFooter, BandKind::PageFooter,
                                      BandKind::ReportFooter};
constexpr TotalKind kTotals[] = {TotalKind::None, TotalKind::Sum, TotalKind::Count,
                                 TotalKind::Min,  TotalKind::Max, TotalKind::Average};
constexpr struct {
    report::Align align;
    const char* name;
} kAligns[] = {
    {report::Align::Left, "Left"}, {report::Align::Center, "Center"}, {report::Align::Right, "Right"}};

QueueRow row_of(std::vector<Value> values) {
    QueueRow row;
    row.values = std::move(values);
    return row;
}

// Where the bands of a kind go in a new layout's order.
int band_rank(BandKind k) {
    return static_cast<int>(k);
}

}  // namespace

struct ReportDesigner::Lists {
    explicit Lists(WindowManager& w) : bands(w, "?BANDS"), objects(w, "?OBJECTS"), fields(w, "?FIELDS") {}
    QueueList bands;
    QueueList objects;
    QueueList fields;
};

ReportDesigner::ReportDesigner(RuntimeReport& writer) : WindowManager("ReportDesigner"), writer_(writer) {
    window_.title = "Report Designer";
    build_controls();
}

ReportDesigner::~ReportDesigner() = default;

void ReportDesigner::build_controls() {
    window_.add_controls(kControls);
    window_.at = {0, 0, 520, 330};
    for (const auto& p : kPlaces) control(p.name).at = {p.x, p.y, p.w, p.h};
    control("?BANDS").columns = {{.heading = "Band", .width = 80, .picture = "@s40"},
                                 {.heading = "Kind", .width = 60, .picture = "@s12"},
                                 {.heading = "Height", .width = 30, .picture = "@n-_7"},
                                 {.heading = "Break On", .width = 80, .picture = "@s255"}};
    control("?OBJECTS").columns = {{.heading = "Object", .width = 60, .picture = "@s40"},
                                   {.heading = "Kind", .width = 30, .picture = "@s6"},
                                   {.heading = "Left", .width = 30, .picture = "@n-_7"},
                                   {.heading = "Top", .width = 30, .picture = "@n-_7"},
                                   {.heading = "Width", .width = 30, .picture = "@n_7"},
                                   {.heading = "Height", .width = 30, .picture = "@n_7"},
                                   {.heading = "Text or Field", .width = 120, .picture = "@s255"}};
    control("?FIELDS").columns = {{.heading = "Field", .width = 100, .picture = "@s60"},
                                  {.heading = "Name", .width = 100, .picture = "@s60"},
                                  {.heading = "Picture", .width = 40, .picture = "@s20"},
                                  {.heading = "From", .width = 60, .picture = "@s40"}};
    for (BandKind k : kAddableBands)
        control("?NEWBANDKIND")
            .items.push_back({std::string(band_kind_name(k)), Value(std::string(band_kind_name(k)))});
    control("?NEWBANDKIND").choice = 4;  // Detail
    control("?NEWBANDKIND").text = "Detail";
    for (TotalKind t : kTotals)
        control("?OBJ:TOTAL")
            .items.push_back({std::string(total_kind_name(t)), Value(std::string(total_kind_name(t)))});
    for (const auto& a : kAligns) control("?OBJ:ALIGN").items.push_back({a.name, Value(a.name)});
    lists_ = std::make_unique<Lists>(*this);

    control("?REPORTTYPE").bind(bind([this] { return Value(writer_.REPORTTYPE.str()); }, {}));
    auto member = [this](auto& field) {
        return bind([&field] { return Value(field.str()); },
                    [this, &field](const Value& v) {
                        field = v.as_text();
                        changed();
                    });
    };
    control("?REPORTNAME").bind(member(writer_.REPORTNAME));
    control("?FILTER").bind(member(writer_.FILTER));
    control("?ORDER").bind(member(writer_.ORDER));
    control("?COPIES").bind(bind([this] { return Value(static_cast<int>(writer_.COPIES)); },
                                 [this](const Value& v) {
                                     writer_.COPIES = static_cast<std::uint16_t>(
                                         std::clamp<std::int64_t>(v.as_int(), 1, 9999));
                                     changed();
                                 },
                                 [](const Value& v) { return fits_whole(v, 1, 9999); }));

    // The chosen band's properties.
    control("?BAND:HEIGHT")
        .bind(bind([this] { return chosen_band() ? Value(chosen_band()->height) : Value(); },
                   [this](const Value& v) {
                       if (auto* b = chosen_band()) b->height = static_cast<Mils>(v.as_int());
                       changed();
                   },
                   [](const Value& v) { return fits_whole(v, 0, 100000); }));
    control("?BAND:BREAK")
        .bind(bind([this] { return chosen_band() ? Value(chosen_band()->break_field) : Value(); },
                   [this](const Value& v) {
                       if (auto* b = chosen_band()) b->break_field = clip(v.as_text());
                       changed();
                   }));
    control("?BAND:PAGEBEFORE")
        .bind(bind([this] { return Value(chosen_band() && chosen_band()->page_before ? 1 : 0); },
                   [this](const Value& v) {
                       if (auto* b = chosen_band()) b->page_before = v.truthy();
                       changed();
                   }));

    // The chosen object's properties: typing moves, resizes or changes it at once.
    auto mils = [this](Mils report::Rect::*r, long long low) {
        return bind([this, r] { return chosen_object() ? Value(chosen_object()->at.*r) : Value(); },
                    [this, r](const Value& v) {
                        if (auto* o = chosen_object()) o->at.*r = static_cast<Mils>(v.as_int());
                        changed();
                    },
                    [low](const Value& v) { return fits_whole(v, low, 100000); });
    };
    control("?OBJ:X").bind(mils(&report::Rect::x, -100000));
    control("?OBJ:Y").bind(mils(&report::Rect::y, -100000));
    control("?OBJ:W").bind(mils(&report::Rect::w, 0));
    control("?OBJ:H").bind(mils(&report::Rect::h, 0));
    auto text = [this](std::string LayoutObject::*field) {
        return bind([this, field] { return chosen_object() ? Value(chosen_object()->*field) : Value(); },
                    [this, field](const Value& v) {
                        if (auto* o = chosen_object()) o->*field = clip(v.as_text());
                        changed();
                    });
    };
    control("?OBJ:TEXT").bind(text(&LayoutObject::text));
    control("?OBJ:PICTURE")
        .bind(bind([this] { return chosen_object() ? Value(chosen_object()->picture) : Value(); },
                   [this](const Value& v) {
                       if (auto* o = chosen_object()) o->picture = clip(v.as_text());
                       changed();
                   },
                   [](const Value& v) { return picture_fits(clip(v.as_text())); }));
    control("?OBJ:TOTAL")
        .bind(bind(
            [this] {
                return chosen_object() ? Value(std::string(total_kind_name(chosen_object()->total)))
                                       : Value();
            },
            [this](const Value& v) {
                if (auto* o = chosen_object())
                    if (auto t = total_kind_from(v.as_text())) o->total = *t;
                changed();
            }));
    control("?OBJ:ALIGN")
        .bind(bind(
            [this] {
                if (auto* o = chosen_object())
                    for (const auto& a : kAligns)
                        if (a.align == o->align) return Value(a.name);
                return Value();
            },
            [this](const Value& v) {
                if (auto* o = chosen_object())
                    for (const auto& a : kAligns)
                        if (v.as_text() == a.name) o->align = a.align;
                changed();
            }));
    control("?OBJ:FONTNAME")
        .bind(bind([this] { return chosen_object() ? Value(chosen_object()->font.name) : Value(); },
                   [this](const Value& v) {
                       if (auto* o = chosen_object())
                           if (!clip(v.as_text()).empty()) o->font.name = clip(v.as_text());
                       changed();
                   }));
    control("?OBJ:FONTSIZE")
        .bind(bind([this] { return chosen_object() ? Value(chosen_object()->font.size) : Value(); },
                   [this](const Value& v) {
                       if (auto* o = chosen_object()) o->font.size = static_cast<int>(v.as_int());
                       changed();
                   },
                   [](const Value& v) { return fits_whole(v, 1, 400); }));
    set_close_control("?CLOSE");
}

int ReportDesigner::init() {
    fill_fields();
    auto& bands = writer_.layout().bands;
    band_ = bands.empty() ? -1 : 0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].kind == BandKind::Detail) {
            band_ = static_cast<int>(i);
            break;
        }
    fill_bands();
    const int rc = WindowManager::init();
    window_.display();
    return rc;
}

LayoutBand* ReportDesigner::chosen_band() {
    auto& bands = writer_.layout().bands;
    if (band_ < 0 || band_ >= static_cast<int>(bands.size())) return nullptr;
    return &bands[static_cast<std::size_t>(band_)];
}

LayoutObject* ReportDesigner::chosen_object() {
    LayoutBand* b = chosen_band();
    if (!b || object_ < 0 || object_ >= static_cast<int>(b->objects.size())) return nullptr;
    return &b->objects[static_cast<std::size_t>(object_)];
}

void ReportDesigner::fill_bands() {
    auto& list = lists_->bands;
    list.clear();
    for (const auto& b : writer_.layout().bands)
        list.add(row_of({Value(b.name), Value(std::string(band_kind_name(b.kind))), Value(b.height),
                         Value(b.break_field)}));
    if (band_ >= list.size()) band_ = list.size() - 1;
    if (band_ >= 0) list.select(band_ + 1);
    fill_objects();
}

void ReportDesigner::fill_objects() {
    auto& list = lists_->objects;
    list.clear();
    LayoutBand* b = chosen_band();
    if (b)
        for (const auto& o : b->objects)
            list.add(row_of({Value(o.name), Value(std::string(object_kind_name(o.kind))), Value(o.at.x),
                             Value(o.at.y), Value(o.at.w), Value(o.at.h), Value(o.text)}));
    const int count = list.size();
    if (object_ >= count) object_ = count - 1;
    if (object_ < 0 && count > 0) object_ = 0;
    if (object_ >= 0) list.select(object_ + 1);
    for (const char* name : kObjectControls) control(name).disabled = chosen_object() == nullptr;
    for (const char* name : kBandControls) control(name).disabled = b == nullptr;
    if (b) {
        const bool grouped = b->kind == BandKind::GroupHeader || b->kind == BandKind::GroupFooter;
        control("?BAND:BREAK").disabled = !grouped;
    }
    control("?ADDFIELD").disabled = b == nullptr || lists_->fields.size() == 0;
    window_.display();
}

void ReportDesigner::fill_fields() {
    auto& list = lists_->fields;
    list.clear();
    for (const auto* f : writer_.dictionary().fields())
        list.add(row_of({Value(f->label), Value(f->name), Value(f->picture), Value(f->folder)}));
    if (list.size() > 0) list.select(1);
}

void ReportDesigner::changed() {
    dirty_ = true;
}

void ReportDesigner::add_object(ObjectKind kind) {
    LayoutBand* b = chosen_band();
    if (!b) return;
    Layout& l = writer_.layout();
    LayoutObject o;
    o.kind = kind;
    o.font = l.font;
    Mils right = 0;
    for (const auto& other : b->objects) right = std::max(right, other.at.right());
    o.at = {right, 0, 1500, std::min<Mils>(200, std::max<Mils>(b->height, 1))};
    switch (kind) {
        case ObjectKind::Text:
            o.name = l.unused_name("Text");
            o.text = "Text";
            break;
        case ObjectKind::Field: {
            const int row = lists_->fields.selected();
            const auto fields = writer_.dictionary().fields();
            if (row < 1 || row > static_cast<int>(fields.size())) return;
            const auto* f = fields[static_cast<std::size_t>(row - 1)];
            o.name = l.unused_name("Field");
            o.text = f->name;
            o.picture = f->picture;
            break;
        }
        case ObjectKind::Line:
            o.name = l.unused_name("Line");
            o.at.h = 0;
            break;
        case ObjectKind::Box:
            o.name = l.unused_name("Box");
            break;
        case ObjectKind::Image: {
            const std::string file = writer_.image_file_dialog();
            if (file.empty()) return;
            o.name = l.unused_name("Picture");
            o.text = file;
            break;
        }
    }
    b->objects.push_back(std::move(o));
    object_ = static_cast<int>(b->objects.size()) - 1;
    changed();
    fill_objects();
}

void ReportDesigner::add_band() {
    const auto kind = band_kind_from(clip(control("?NEWBANDKIND").text));
    if (!kind) return;
    Layout& l = writer_.layout();
    LayoutBand b;
    b.kind = *kind;
    b.name = l.unused_name(band_kind_name(*kind));
    if (*kind == BandKind::GroupHeader || *kind == BandKind::GroupFooter) {
        // A new group breaks on the field picked in the dictionary until another is typed.
        const int row = lists_->fields.selected();
        const auto fields = writer_.dictionary().fields();
        b.break_field = row >= 1 && row <= static_cast<int>(fields.size())
                            ? fields[static_cast<std::size_t>(row - 1)]->name
                            : std::string("=1");
    }
    // Bands keep their kinds' order: after the last band of the same or an earlier kind.
    auto at = l.bands.begin();
    for (auto it = l.bands.begin(); it != l.bands.end(); ++it)
        if (band_rank(it->kind) <= band_rank(*kind)) at = it + 1;
    const auto index = at - l.bands.begin();
    l.bands.insert(at, std::move(b));
    band_ = static_cast<int>(index);
    object_ = -1;
    changed();
    fill_bands();
}

void ReportDesigner::delete_band() {
    auto& bands = writer_.layout().bands;
    if (!chosen_band()) return;
    if (!chosen_band()->objects.empty() &&
        message("Delete the band " + chosen_band()->name + " and its " +
                    std::to_string(chosen_band()->objects.size()) + " objects?",
                "Delete Band", Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) != BUTTON_YES)
        return;
    bands.erase(bands.begin() + band_);
    object_ = -1;
    changed();
    fill_bands();
}

void ReportDesigner::delete_object() {
    LayoutBand* b = chosen_band();
    if (!chosen_object()) return;
    b->objects.erase(b->objects.begin() + object_);
    changed();
    fill_objects();
}

bool ReportDesigner::save(bool ask_name) {
    bool ok = false;
    if (ask_name) {
        const std::string file = writer_.new_file_name();
        if (file.empty()) return false;
        ok = writer_.save_as(file);
    } else {
        ok = writer_.save_report();
    }
    if (ok) {
        dirty_ = false;
        saved_ = true;
    }
    return ok;
}

bool ReportDesigner::may_close() {
    if (!dirty_) return true;
    switch (message("Save the changes to " + writer_.REPORTNAME.clip() + "?", "Report Designer",
                    Icon::Question, BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_YES)) {
        case BUTTON_YES:
            return save(false);
        case BUTTON_NO:
            return true;
        default:
            return false;
    }
}

int ReportDesigner::take_accepted() {
    const std::string name = window_.control(field()).name();
    if (name == "?CLOSE") {
        if (may_close()) close(saved_ ? RequestCompleted : RequestCancelled);
        return Benign;
    }
    if (name == "?SAVE")
        save(false);
    else if (name == "?SAVEAS")
        save(true);
    else if (name == "?ADDBAND")
        add_band();
    else if (name == "?DELETEBAND")
        delete_band();
    else if (name == "?ADDTEXT")
        add_object(ObjectKind::Text);
    else if (name == "?ADDFIELD")
        add_object(ObjectKind::Field);
    else if (name == "?ADDLINE")
        add_object(ObjectKind::Line);
    else if (name == "?ADDBOX")
        add_object(ObjectKind::Box);
    else if (name == "?ADDIMAGE")
        add_object(ObjectKind::Image);
    else if (name == "?DELETEOBJECT")
        delete_object();
    else if (name == "?FILTER")
        check_filter();
    else if (name.rfind("?OBJ:", 0) == 0)
        fill_objects();
    else if (name.rfind("?BAND:", 0) == 0) {
        const int keep = object_;
        fill_bands();
        object_ = keep;
    } else {
        return WindowManager::take_accepted();
    }
    return Benign;
}

void ReportDesigner::check_filter() {
    // Said at once, so the person need not wait for a run to learn the filter is wrong.
    const std::string filter = writer_.FILTER.clip();
    if (filter.empty()) return;
    const std::string_view text =
        filter.front() == '=' ? std::string_view(filter).substr(1) : std::string_view(filter);
    auto compiled = Expression::compile(text);
    if (auto* e = std::get_if<ExpressionError>(&compiled))
        message("The filter cannot be evaluated: " + e->message + ":|" + filter, "Report Designer",
                Icon::Exclamation);
}

int ReportDesigner::take_new_selection() {
    const std::string name = window_.control(field()).name();
    if (name == "?BANDS") {
        const int row = lists_->bands.selected();
        if (row - 1 != band_) {
            band_ = row - 1;
            object_ = -1;
            fill_objects();
        }
    } else if (name == "?OBJECTS") {
        object_ = lists_->objects.selected() - 1;
        fill_objects();
    }
    return WindowManager::take_new_selection();
}

int ReportDesigner::take_close_event() {
    if (response == NoResponse && !may_close()) return Notify;
    if (response == NoResponse) response = saved_ ? RequestCompleted : RequestCancelled;
    return WindowManager::take_close_event();
}

int RuntimeReport::edit_page() {
    if (!layout_ready()) new_report();
    ReportDesigner designer(*this);
    designer.run();
    RESPONSE = designer.response == RequestCompleted ? kResponseCompleted : kResponseCancelled;
    return RESPONSE;
}

}  // namespace qal::rw
