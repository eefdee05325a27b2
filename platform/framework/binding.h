#pragma once
// What a control shows and edits: a variable, a record field or any pair of get/set functions.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace qal::framework {

class Binding {
  public:
    virtual ~Binding() = default;
    virtual Value get() const = 0;
    virtual void set(const Value& v) = 0;
};

class FunctionBinding final : public Binding {
  public:
    FunctionBinding(std::function<Value()> get, std::function<void(const Value&)> set)
        : get_(std::move(get)), set_(std::move(set)) {}
    Value get() const override { return get_(); }
    void set(const Value& v) override {
        if (set_) set_(v);
    }

  private:
    std::function<Value()> get_;
    std::function<void(const Value&)> set_;
};

inline std::unique_ptr<Binding> bind(std::function<Value()> get, std::function<void(const Value&)> set) {
    return std::make_unique<FunctionBinding>(std::move(get), std::move(set));
}
inline std::unique_ptr<Binding> bind(std::string& v) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_text(); });
}
template <std::size_t N>
std::unique_ptr<Binding> bind(FixedString<N>& v) {
    return bind([&v] { return Value(v.str()); }, [&v](const Value& x) { v = x.as_text(); });
}
inline std::unique_ptr<Binding> bind(Decimal& v) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_decimal(); });
}
inline std::unique_ptr<Binding> bind(double& v) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_real(); });
}
template <std::integral T>
std::unique_ptr<Binding> bind(T& v) {
    return bind([&v] { return Value(static_cast<long long>(v)); },
                [&v](const Value& x) { v = static_cast<T>(x.as_int()); });
}

}  // namespace qal::framework
