#include "kestro/gui/validation/field_binding.hpp"

#include <tuple>

#include "kestro/base/scope_guard.hpp"

namespace kestro::validation {

binding::FieldBinding bind_field_to_observable(const SharedField& field,
                                               const binding::Observable<std::string>& observable) {
    const std::weak_ptr<FormField> weak = field;
    const auto writing = std::make_shared<bool>(false);  // keeps each direction from echoing the other

    field->on_event = [weak, writing, observable](const std::string& event) {
        const SharedField source = weak.lock();
        if (source && !*writing && event == "value:" + source->name() && source->errors().empty()) {
            const ScopedValue guard(*writing, true);
            std::ignore = observable.try_set(source->value());  // a rejection shows as the observable's own error
        }
    };
    const auto follow = [weak, writing](const binding::ChangeEvent<std::string>& change) {
        const SharedField target = weak.lock();
        if (target && !*writing && change.kind == binding::ChangeKind::Set && change.new_value != target->value()) {
            const ScopedValue guard(*writing, true);
            target->set_value(change.new_value, false, target->own_values());
        }
    };
    return {.subscriptions = {observable.subscribe(follow)}};
}

}  // namespace kestro::validation
