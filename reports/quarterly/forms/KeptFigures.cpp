#include "reports/quarterly/forms/KeptFigures.h"

#include "core/FormFiguresFile.h"

namespace qal::reports::quarterly::forms {

FileResult SaveKept(const std::string& section, const std::vector<KeptFigure>& rows) {
    core::FormFiguresWriter out(section);
    for (const KeptFigure& r : rows) {
        const Value v = r.field.get();
        switch (r.kind) {
            case KeptKind::Text:
                out.text(r.key, v.as_text());
                break;
            case KeptKind::Secret:
                out.secret(r.key, v.as_text());
                break;
            case KeptKind::Count:
                out.count(r.key, v.as_int());
                break;
            case KeptKind::Date:
                out.date(r.key, static_cast<Day>(v.as_int()));
                break;
            case KeptKind::Amount:
            case KeptKind::WrittenOnly:
                out.amount(r.key, v.as_decimal());
                break;
        }
    }
    return out.save();
}

void RestoreKept(const std::string& section, const std::vector<KeptFigure>& rows, bool keep_missing) {
    const core::FormFiguresReader in(section);
    for (const KeptFigure& r : rows) {
        if (r.kind == KeptKind::WrittenOnly) continue;
        if (keep_missing && in.text(r.key).empty()) continue;
        switch (r.kind) {
            case KeptKind::Text:
                r.field.set(Value(in.text(r.key)));
                break;
            case KeptKind::Secret:
                r.field.set(Value(in.secret(r.key)));
                break;
            case KeptKind::Count:
                r.field.set(Value(static_cast<long long>(in.count(r.key))));
                break;
            case KeptKind::Date:
                r.field.set(Value(static_cast<long long>(in.date(r.key))));
                break;
            case KeptKind::Amount:
            case KeptKind::WrittenOnly:
                r.field.set(Value(in.amount(r.key)));
                break;
        }
    }
}

}  // namespace qal::reports::quarterly::forms
