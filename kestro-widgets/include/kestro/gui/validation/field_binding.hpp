// Keeping a form field and an observable text in step.
#pragma once

#include <string>

#include "kestro/gui/binding/bound_field.hpp"
#include "kestro/gui/validation/form_field.hpp"

namespace kestro::validation {

/// Takes over the field's `on_event` to pass on each value that has no errors. The other direction lasts until the
/// returned subscription is unsubscribed. Neither keeps the field alive.
binding::FieldBinding bind_field_to_observable(const SharedField& field,
                                               const binding::Observable<std::string>& observable);

}  // namespace kestro::validation
