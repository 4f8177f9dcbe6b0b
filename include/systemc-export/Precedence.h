//===- Precedence.h - C++ operator precedence levels ------------*- C++ -*-===//
//
// Levels of the C++ operator precedence table, used to decide where an inline
// expression needs parentheses. A higher number binds less tightly.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_PRECEDENCE_H
#define SYSTEMC_EXPORT_PRECEDENCE_H

namespace korvo {
namespace ExportSystemC {

enum class Precedence : int {
  /// Literals and names; never needs parentheses.
  Atom = 0,
  ScopeResolution = 1,
  /// Calls, member accesses, subscripts.
  Postfix = 2,
  /// Prefix unary operators, casts, new and delete.
  Unary = 3,
  PointerToMember = 4,
  Multiplicative = 5,
  Additive = 6,
  Shift = 7,
  ThreeWayComparison = 8,
  Relational = 9,
  Equality = 10,
  BitwiseAnd = 11,
  BitwiseXor = 12,
  BitwiseOr = 13,
  LogicalAnd = 14,
  LogicalOr = 15,
  /// Assignment and the conditional operator.
  Assignment = 16,
  Comma = 17,
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_PRECEDENCE_H
