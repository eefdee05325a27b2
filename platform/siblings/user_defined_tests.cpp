#include "platform/siblings/user_defined_tests.h"

#include <map>
#include <memory>
#include <set>
#include <span>

#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

constexpr int kUserFields = 15;

// One list of tests: the file whose captions UserDef keeps and the fields of its buffer.
struct UserDefinedList {
    std::string_view list;
    std::string_view captions_file;
    std::string_view (*field)(int n);  // 1..kUserFields, in the record buffer
};

std::string_view employee_field(int n) {
    FixedString<40>* const fields[kUserFields] = {&PRE.UD1,  &PRE.UD2,  &PRE.UD3,  &PRE.UD4,  &PRE.UD5,
                                                  &PRE.UD6,  &PRE.UD7,  &PRE.UD8,  &PRE.UD9,  &PRE.UD10,
                                                  &PRE.UD11, &PRE.UD12, &PRE.UD13, &PRE.UD14, &PRE.UD15};
    return fields[n - 1]->view();
}

constexpr UserDefinedList kLists[] = {
    {"PREmpUD", "PREmp", &employee_field},
};

const UserDefinedList* find_list(std::string_view name) {
    for (const auto& l : kLists)
        if (iequal(clip(name), l.list)) return &l;
    return nullptr;
}

std::string caption_of(int n) {
    const FixedString<40>* const captions[kUserFields] = {&USD.U1,  &USD.U2,  &USD.U3,  &USD.U4,  &USD.U5,
                                                          &USD.U6,  &USD.U7,  &USD.U8,  &USD.U9,  &USD.U10,
                                                          &USD.U11, &USD.U12, &USD.U13, &USD.U14, &USD.U15};
    return captions[n - 1]->clip();
}

bool read_captions(std::string_view file) {
    auto& ud = Access_UserDef();
    ud.UseFile();
    ud.Clear();
    USD.File = file;
    return ud.TryFetch(USD_KEYFILE) == data::Level::Benign && text_equal(USD.File.view(), file);
}

Value user_def_test_call(std::span<const Value> args) {
    if (args.size() < 3) return Value(1);
    const auto id = static_cast<std::uint32_t>(args[2].as_decimal().to_int64());
    return Value(user_defined_test(args[0].as_text(), args[1].as_text(), id) ? 1 : 0);
}

using framework::ControlKind;

class BrowseLimListUD final : public framework::WindowManager {
  public:
    BrowseLimListUD() : WindowManager("BROWSELIMLISTUD", "LISTWINDOW") {
        static constexpr framework::ControlSpec kControls[] = {
            {ControlKind::List, "?BROWSE:1"},
            {ControlKind::Prompt, "?LOC:FIELD:PROMPT", "Field"},
            {ControlKind::DropList, "?LOC:FIELD", "Field"},
            {ControlKind::Prompt, "?LOC:VALUE:PROMPT", "Value"},
            {ControlKind::Entry, "?LOC:VALUE", "Value", "", "@s30"},
            {ControlKind::Button, "?INSERT", "&Add"},
            {ControlKind::Button, "?DELETE", "&Delete"},
            {ControlKind::Button, "?CLOSE", "Close"},
        };
        window_.add_controls(kControls);
        control("?BROWSE:1").columns = {{"Field", 10, "@n_2"}, {"Value", 60}};
    }

    int init() override {
        file_ = clip(JOBFIELD.view());
        name_ = clip(ReportFilter.view());
        id_ = static_cast<std::uint32_t>(DECIMALVARIABLE.to_int64());
        window_.title = "User Defined Limits: " + name_;
        auto& fields = control("?LOC:FIELD");
        for (int n = 1; n <= kUserFields; ++n) {
            const std::string caption = user_defined_caption(name_, static_cast<std::uint32_t>(n));
            fields.items.push_back({std::to_string(n) + " " + caption, Value(n)});
        }
        Access_LimList().UseFile();
        rows_ = std::make_unique<framework::ViewSource>(Access_LimList());
        list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", *rows_);
        list_->add_sort_order(framework::SortOrder::by_key(Access_LimList().KeyName(LL_KEYNUMERIC)));
        list_->add_fields({{"LL:Numeric"}, {"LL:String"}});
        bind_name("LOC:File", [this] { return Value(file_); });
        bind_name("LOC:LimitID", [this] { return Value(id_); });
        bind_name("LOC:ListName", [this] { return Value(name_); });
        list_->add_range(1, "LL:LimitsFile", "LOC:File");
        list_->add_range(1, "LL:LimitID", "LOC:LimitID");
        list_->add_range(1, "LL:ListName", "LOC:ListName");
        set_close_control("?CLOSE");
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?INSERT")
            add();
        else if (name == "?DELETE")
            remove();
        return WindowManager::take_accepted();
    }

  private:
    void add() {
        // the items are the fields in order, so the choice is the field number
        const auto n = static_cast<std::uint32_t>(control("?LOC:FIELD").choice);
        if (n < 1 || n > kUserFields) {
            message("Choose the user defined field to test.", "User Defined Limits");
            return;
        }
        Access_LimList().Clear();
        if (Access_LimList().TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Autoincrementing LimList");
            return;
        }
        LL.LimitsFile = file_;
        LL.LimitID = id_;
        LL.ListName = name_;
        LL.Numeric = n;
        LL.String = control("?LOC:VALUE").text;
        if (Access_LimList().TryInsert() != data::Level::Benign)
            data::ShowFailure(data::error() + " Inserting LimList");
        control("?LOC:VALUE").text.clear();
        list_->reload();
    }

    void remove() {
        if (!list_->update_view_record()) return;
        if (Access_LimList().TryDelete() != data::Level::Benign)
            data::ShowFailure(data::error() + " Deleting LimList");
        list_->reload();
    }

    std::string file_;
    std::string name_;
    std::uint32_t id_ = 0;
    std::unique_ptr<framework::ViewSource> rows_;
    std::unique_ptr<framework::BrowseList> list_;
};

Value browse_lim_list_ud(std::span<const Value>) {
    BrowseLimListUD w;
    w.run();
    return {};
}

}  // namespace

bool is_user_defined_list(std::string_view list_name) {
    return find_list(list_name) != nullptr;
}

std::string user_defined_caption(std::string_view list_name, std::uint32_t n) {
    const UserDefinedList* l = find_list(list_name);
    if (!l || n < 1 || n > kUserFields) return {};
    const UserDefRecord saved = USD;
    const std::string caption = read_captions(l->captions_file) ? caption_of(static_cast<int>(n)) : "";
    USD = saved;
    return caption;
}

bool user_defined_test(std::string_view list_name, std::string_view limits_file, std::uint32_t limit_id) {
    const UserDefinedList* l = find_list(list_name);
    if (!l) return true;
    // Per field tested: whether one of its values matched.
    std::map<std::uint32_t, bool> fields;
    const LimListRecord saved = LL;
    auto& ll = Access_LimList();
    ll.UseFile();
    ll.Clear();
    LL.LimitsFile = limits_file;
    LL.LimitID = limit_id;
    LL.ListName = l->list;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == data::Level::Benign && text_equal(LL.LimitsFile.view(), limits_file) &&
           LL.LimitID == limit_id && iequal(LL.ListName.clip(), l->list)) {
        if (LL.Numeric < 1 || LL.Numeric > kUserFields) continue;
        bool& matched = fields[LL.Numeric];
        if (iequal(clip(l->field(static_cast<int>(LL.Numeric))), LL.String.clip())) matched = true;
    }
    LL = saved;
    for (const auto& [n, matched] : fields)
        if (!matched) return false;
    return true;
}

void register_user_defined_tests() {
    ProcedureTable::instance().add(
        {"USERDEFTEST", ProcedureKind::Function, "(STRING,STRING,ULONG)", &user_def_test_call});
    ProcedureTable::instance().add({"BROWSELIMLISTUD", ProcedureKind::Window, "", &browse_lim_list_ud});
}

}  // namespace qal::siblings
