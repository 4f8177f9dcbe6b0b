//===- DecimalText.h - Decimal text of wide integers ------------*- C++ -*-===//

#ifndef SYSTEMC_EXPORT_EMITTERS_DECIMALTEXT_H
#define SYSTEMC_EXPORT_EMITTERS_DECIMALTEXT_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/SmallVector.h"

namespace korvo {
namespace ExportSystemC {

/// Appends `value` in decimal, read as signed if `isSigned`: the text that
/// `APInt::toString` gives in radix 10, without prefix or separators. That
/// conversion takes time quadratic in the width, so wide values are split on
/// powers of ten instead: the widest integer MLIR allows takes half a minute
/// rather than hours.
void appendDecimal(const llvm::APInt &value, bool isSigned,
                   llvm::SmallVectorImpl<char> &text);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMITTERS_DECIMALTEXT_H
