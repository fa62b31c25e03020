#pragma once

#include <utility>

/// Sets a published field and emits its signal, but only when the value differs. Returns whether it did.
template <typename Owner, typename Field, typename Signal>
bool publish(Owner *owner, Field &field, std::type_identity_t<Field> value, Signal changed)
{
    if (field == value)
        return false;
    field = std::move(value);
    (owner->*changed)();
    return true;
}
