#pragma once
// What a control shows and edits: a variable, a record field or any pair of get/set functions.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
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
    // Whether what it is bound to can hold the value: an entry refuses typing it cannot.
    virtual bool holds(const Value& v) const {
        (void)v;
        return true;
    }
    // The bytes of UTF-8 text it holds at most (an entry takes no character past them); 0: any.
    virtual std::size_t text_bytes() const { return 0; }
};

class FunctionBinding final : public Binding {
  public:
    using Holds = std::function<bool(const Value&)>;
    FunctionBinding(std::function<Value()> get, std::function<void(const Value&)> set, Holds holds = {})
        : get_(std::move(get)), set_(std::move(set)), holds_(std::move(holds)) {}
    Value get() const override { return get_(); }
    void set(const Value& v) override {
        if (set_) set_(v);
    }
    bool holds(const Value& v) const override { return !holds_ || holds_(v); }
    std::size_t text_bytes() const override { return bytes_; }
    FunctionBinding& limit_text(std::size_t bytes) {
        bytes_ = bytes;
        return *this;
    }

  private:
    std::size_t bytes_ = 0;
    std::function<Value()> get_;
    std::function<void(const Value&)> set_;
    Holds holds_;
};

inline std::unique_ptr<Binding> bind(std::function<Value()> get, std::function<void(const Value&)> set,
                                     FunctionBinding::Holds holds = {}) {
    return std::make_unique<FunctionBinding>(std::move(get), std::move(set), std::move(holds));
}

// A number that has at most `digits` digits, `places` of them after the point (a DECIMAL(p,s)).
bool fits_decimal(const Value& v, int digits, int places);
// A whole number from low to high.
bool fits_whole(const Value& v, long long low, long long high);
inline std::unique_ptr<Binding> bind(std::string& v) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_text(); });
}
template <std::size_t N>
std::unique_ptr<Binding> bind(FixedString<N>& v) {
    auto b = std::make_unique<FunctionBinding>([&v] { return Value(v.str()); },
                                               [&v](const Value& x) { v = x.as_text(); });
    b->limit_text(N);
    return b;
}
// Text a cut would turn into another text's meaning (a file's path): what the field cannot hold
// whole is refused instead of cut.
template <std::size_t N>
std::unique_ptr<Binding> bind_whole(FixedString<N>& v) {
    return bind([&v] { return Value(v.str()); }, [&v](const Value& x) { v = x.as_text(); },
                [](const Value& x) { return x.as_text().size() <= N; });
}
inline std::unique_ptr<Binding> bind(Decimal& v) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_decimal(); });
}
// A decimal that stands for a DECIMAL(digits, places) field until it is written there.
inline std::unique_ptr<Binding> bind(Decimal& v, int digits, int places) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_decimal(); },
                [digits, places](const Value& x) { return fits_decimal(x, digits, places); });
}
inline std::unique_ptr<Binding> bind(double& v) {
    return bind([&v] { return Value(v); }, [&v](const Value& x) { v = x.as_real(); });
}
template <std::integral T>
std::unique_ptr<Binding> bind(T& v) {
    return bind([&v] { return Value(static_cast<long long>(v)); },
                [&v](const Value& x) { v = static_cast<T>(x.as_int()); },
                [](const Value& x) {
                    return fits_whole(x, static_cast<long long>(std::numeric_limits<T>::min()),
                                      static_cast<long long>(std::numeric_limits<T>::max()));
                });
}

}  // namespace qal::framework
