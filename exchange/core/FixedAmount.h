// appendFixedAmount: a single-precision amount as printf's "%W.2f" writes it,
// with `decimal` for the point, without going through printf: the export
// writes three of them per voucher.
#pragma once

#include <string>

namespace ldg {

// Appends `value` right-aligned in at least `width` characters.
void appendFixedAmount(std::string& out, float value, int width, char decimal);

} // namespace ldg
