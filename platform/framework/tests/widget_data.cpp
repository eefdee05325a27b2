// The widget files in memory and on SQLite.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <tuple>

#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/framework/file_record.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/tests/widget_procedures.h"
#include "platform/framework/view_source.h"
#include "testing/temp_folder.h"

namespace qal::framework::testing {
namespace {

class MemoryWidgets final : public WidgetData {
  public:
    MemoryWidgets() {
        widgets_ = std::make_unique<MemoryTable>(
            "Widget",
            std::vector<MemoryTable::Column>{{"WID:ID", Value(0)},
                                             {"WID:Name", Value("")},
                                             {"WID:Amount", Value(Decimal(0))},
                                             {"WID:Bin", Value(0)}},
            std::vector<MemoryTable::Key>{{"WID:KeyID", "+WID:ID", true},
                                          {"WID:KeyName", "+UPPER(WID:Name),+WID:ID", false}},
            "WID:ID");
        bins_ = std::make_unique<MemoryTable>(
            "Bin", std::vector<MemoryTable::Column>{{"BIN:ID", Value(0)}, {"BIN:Name", Value("")}},
            std::vector<MemoryTable::Key>{{"BIN:KeyID", "+BIN:ID", true}}, "BIN:ID");
        widgets_->append({Value(1), Value("Alpha"), Value(Decimal::from_text("5.00")), Value(1)});
        widgets_->append({Value(2), Value("Beta"), Value(Decimal::from_text("20.00")), Value(2)});
        widgets_->append({Value(3), Value("Delta"), Value(Decimal::from_text("15.00")), Value(1)});
        bins_->append({Value(1), Value("Front")});
        bins_->append({Value(2), Value("Back")});
        widget_rows = widgets_.get();
        widget = widgets_.get();
        bin_rows = bins_.get();
        bin = bins_.get();
    }
    bool find_bin(const Value& id) override { return bins_->fetch("BIN:KeyID", {id}); }

  private:
    std::unique_ptr<MemoryTable> widgets_, bins_;
};

// ---- the same files declared for the data module ----

struct WidgetRecord {
    std::uint32_t ID = 0;
    FixedString<20> Name;
    Decimal Amount;  // decimal(9,2)
    std::uint32_t Bin = 0;
};
struct BinRecord {
    std::uint32_t ID = 0;
    FixedString<20> Name;
};
data::FileManager& Access_Widget();
data::FileManager& Access_Bin();
constexpr data::FieldDef Widget_fields[] = {
    data::field<&WidgetRecord::ID>("ID", data::FieldType::ULong),
    data::field<&WidgetRecord::Name>("Name", data::FieldType::Text, 20),
    data::field<&WidgetRecord::Amount>("Amount", data::FieldType::Decimal, 9, 2),
    data::field<&WidgetRecord::Bin>("Bin", data::FieldType::ULong),
};
constexpr data::KeyPart Widget_key_id[] = {{0, false}};
constexpr data::KeyPart Widget_key_name[] = {{1, false}, {0, false}};
constexpr data::KeyDef Widget_keys[] = {
    {"KEYID", Widget_key_id, data::kUnique | data::kAutoNumber},
    {"KEYNAME", Widget_key_name, data::kNoCase},
};
constexpr data::FileDef Widget_file{
    "Widget", "WID", Widget_fields, Widget_keys, data::record_ops<WidgetRecord>(), &Access_Widget};
constexpr data::FieldDef Bin_fields[] = {
    data::field<&BinRecord::ID>("ID", data::FieldType::ULong),
    data::field<&BinRecord::Name>("Name", data::FieldType::Text, 20),
};
constexpr data::KeyPart Bin_key_id[] = {{0, false}};
constexpr data::KeyDef Bin_keys[] = {{"KEYID", Bin_key_id, data::kUnique | data::kAutoNumber}};
constexpr data::FileDef Bin_file{"Bin",      "BIN", Bin_fields, Bin_keys, data::record_ops<BinRecord>(),
                                 &Access_Bin};
constexpr data::Key BIN_KEYID{&Bin_file, 0};
thread_local WidgetRecord WID;
thread_local BinRecord BIN;
data::FileManager& Access_Widget() {
    thread_local data::FileManager m(Widget_file, &WID, "Widget", "WID");
    return m;
}
data::FileManager& Access_Bin() {
    thread_local data::FileManager m(Bin_file, &BIN, "Bin", "BIN");
    return m;
}

class SqliteWidgets final : public WidgetData {
  public:
    SqliteWidgets() {
        if (!data::open_company(folder_.path().string()).ok())
            throw std::runtime_error("no company database");
        auto& w = Access_Widget();
        auto& b = Access_Bin();
        for (auto [name, amount, bin] :
             {std::tuple{"Alpha", "5.00", 1}, {"Beta", "20.00", 2}, {"Delta", "15.00", 1}}) {
            w.PrimeRecord();
            WID.Name.assign(name);
            WID.Amount = Decimal::from_text(amount);
            WID.Bin = static_cast<std::uint32_t>(bin);
            if (w.TryInsert() != data::Level::Benign) throw std::runtime_error("cannot add a widget");
        }
        for (const char* name : {"Front", "Back"}) {
            b.PrimeRecord();
            BIN.Name.assign(name);
            if (b.TryInsert() != data::Level::Benign) throw std::runtime_error("cannot add a bin");
        }
        widget_rows = &widget_source_;
        widget = &widget_record_;
        bin_rows = &bin_source_;
        bin = &bin_record_;
    }
    ~SqliteWidgets() override { data::close_thread_connection(); }
    bool find_bin(const Value& id) override {
        BIN.ID = static_cast<std::uint32_t>(id.as_int());
        return static_cast<bool>(bin_record_.fetch(BIN_KEYID));
    }

  private:
    qal::testing::TempFolder folder_;
    ViewSource widget_source_{Access_Widget()};
    FileRecord widget_record_{Access_Widget()};
    ViewSource bin_source_{Access_Bin()};
    FileRecord bin_record_{Access_Bin()};
};

}  // namespace

std::unique_ptr<WidgetData> memory_widgets() {
    return std::make_unique<MemoryWidgets>();
}

std::unique_ptr<WidgetData> sqlite_widgets() {
    return std::make_unique<SqliteWidgets>();
}

}  // namespace qal::framework::testing
