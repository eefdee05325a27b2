#pragma once
// What a designed check layout may print: the 266 names of the check-print row, its employee and
// the run's own values, offered to the report writer's designer as its field dictionary and bound
// by name so that layout expressions and filters read the live values.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

// The report type a check layout carries; layouts made for another report are refused.
inline constexpr std::string_view kCheckLayoutReportType = "PrintPRCheckVL";

// How a bound variable is stored (the report writer's type codes).
enum class LayoutFieldType : std::uint8_t {
    Byte = 1,
    UShort = 3,
    Date = 4,
    Long = 6,
    ULong = 7,
    Real = 9,
    Decimal = 10,
    String = 18,
};

// Where a bound name reads its value.
enum class LayoutFieldGroup : std::uint8_t { CheckRow, Employee, RunData };

struct CheckLayoutName {
    std::string name;     // bound name: "PRCP:CheckNumber", "PRE:LastName", "CompanyName"
    std::string caption;  // what the designer shows
    LayoutFieldType type;
    int places;
    int bytes;
    std::string picture;
    LayoutFieldGroup group;
    std::string_view field() const;  // the name without its prefix
};

// The 274 names in dictionary (and binding) order: the row's 200, the employee's 65, the 9 values
// of the run's data group.
std::span<const CheckLayoutName> CheckLayoutNames();
inline constexpr std::size_t kCheckLayoutNameCount = 274;

// The dictionary text handed to the report writer: records of five items (caption, kind, level,
// name, picture), each item followed by "|".
const std::string& CheckLayoutDictionaryText();

// The run's own values that a layout prints beside the row ("@Data"): the company block the row
// builder leaves, the procedure's PreviousRecord and the run's stub message.
struct CheckLayoutRunData {
    FixedString<50> CompanyName, CompanyAddress1, CompanyAddress2;
    FixedString<40> CompanyCity;
    FixedString<2> CompanyState;
    FixedString<10> CompanyZip;
    FixedString<14> CompanyPhone;
    std::uint16_t PreviousRecord = 0;
    FixedString<500> UserMessage;
    bool operator==(const CheckLayoutRunData&) const = default;
};
// The live values as the module holds them now, and back into the module.
CheckLayoutRunData CurrentRunData(std::uint16_t previous_record);
void RestoreRunData(const CheckLayoutRunData& data, std::uint16_t& previous_record);

// The 266 bound names and nothing else: "PRCP:" names read the thread's PRCPrint buffer, "PRE:"
// names its PREmp buffer, the data group the module's values and the procedure's PreviousRecord.
class CheckLayoutBindings final : public Bindings {
  public:
    explicit CheckLayoutBindings(const std::uint16_t& previous_record) : previous_record_(previous_record) {}
    std::optional<Value> lookup(std::string_view name) const override;

  private:
    const std::uint16_t& previous_record_;
};

}  // namespace qal::paychecks
