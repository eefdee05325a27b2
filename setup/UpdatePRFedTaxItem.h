#pragma once
// The bracket-line forms of a federal withholding table: UpdatePRFedTaxItem, opened by the
// table form's three lists, and its exported twin UpdatePRFedTaxItem2.
#include <span>
#include <string>

#include "platform/framework/update_form.h"

namespace qal::setup {

class FedTaxItemForm : public framework::UpdateForm {
  public:
    struct Layout {
        const char* procedure;
        const char* label;
        std::span<const framework::ControlSpec> controls;
        const char* daily_minimum_picture;  // nullptr: the minimum keeps its picture
    };
    explicit FedTaxItemForm(const Layout& layout);

    int init() override;
    int kill() override;
    void prime_fields() override;
    int take_accepted() override;

  private:
    const Layout& layout_;
    // What the calling list primed on a new line; priming the record must not lose it.
    std::uint16_t table_id_ = 0;
    std::uint8_t schedule_ = 0;
    std::string pay_period_;
};

class UpdatePRFedTaxItem final : public FedTaxItemForm {
  public:
    UpdatePRFedTaxItem();
};

class UpdatePRFedTaxItem2 final : public FedTaxItemForm {
  public:
    UpdatePRFedTaxItem2();
};

}  // namespace qal::setup
