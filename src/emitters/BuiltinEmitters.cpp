//===- BuiltinEmitters.cpp - Builtin dialect emission patterns ------------===//
//
// The module that holds a design, the builtin integer and index types, and
// string and integer attributes.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/BuiltinEmitters.h"
#include "systemc-export/EmissionPrinter.h"

#include "DecimalText.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

namespace {

/// The module is transparent: only its body's operations are printed.
struct ModuleEmitter : OpEmissionPattern<ModuleOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(ModuleOp op, EmissionPrinter &printer) override {
    auto scope = printer.getOstream().scope("", "", /*indent=*/false);
    printer.emitRegion(op.getRegion(), scope);
  }
};

struct IntegerTypeEmitter : TypeEmissionPattern<IntegerType> {
  bool match(Type type) override {
    auto intType = dyn_cast<IntegerType>(type);
    if (!intType)
      return false;
    switch (intType.getWidth()) {
    case 1:
    case 8:
    case 16:
    case 32:
    case 64:
      return true;
    default:
      return false;
    }
  }

  void emitType(IntegerType type, EmissionPrinter &printer) override {
    bool isSigned = type.isSigned();
    switch (type.getIntOrFloatBitWidth()) {
    case 1:
      printer << "bool";
      return;
    case 8:
      printer << (isSigned ? "int8_t" : "uint8_t");
      return;
    case 16:
      printer << (isSigned ? "int16_t" : "uint16_t");
      return;
    case 32:
      printer << (isSigned ? "int32_t" : "uint32_t");
      return;
    case 64:
      printer << (isSigned ? "int64_t" : "uint64_t");
      return;
    default:
      printer.emitError("in the IntegerType emitter all cases allowed by the "
                        "'match' function must be covered")
          << ", got uncovered case " << type;
    }
  }
};

struct IndexTypeEmitter : TypeEmissionPattern<IndexType> {
  void emitType(IndexType type, EmissionPrinter &printer) override {
    printer << "size_t";
  }
};

/// A C++ string literal with the attribute's bytes. MLIR's own escapes would
/// mean other bytes in C++ ("\\0A" is NUL then 'A'); a three-digit octal
/// escape means one byte whatever follows it. A question mark after another
/// is escaped, so that no trigraph forms (older standards read one, and
/// g++ -Wall warns of it).
struct StringAttrEmitter : AttrEmissionPattern<StringAttr> {
  void emitAttr(StringAttr attr, EmissionPrinter &printer) override {
    llvm::StringRef text = attr.getValue();
    SmallString<64> literal;
    literal.reserve(text.size() + 2);
    literal.push_back('"');
    unsigned char previous = 0;
    for (unsigned char c : text) {
      if (c == '"' || c == '\\' || (c == '?' && previous == '?')) {
        literal.push_back('\\');
        literal.push_back(c);
      } else if (c >= 0x20 && c < 0x7f) {
        literal.push_back(c);
      } else {
        char octal[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                        char('0' + (c & 7))};
        literal.append(octal, octal + 4);
      }
      previous = c;
    }
    literal.push_back('"');
    printer << literal;
  }
};

struct IntegerAttrEmitter : AttrEmissionPattern<IntegerAttr> {
  void emitAttr(IntegerAttr attr, EmissionPrinter &printer) override {
    APInt value = attr.getValue();
    if (value.getBitWidth() == 1) {
      printer << (value.isOne() ? "true" : "false");
      return;
    }

    auto intType = dyn_cast<IntegerType>(attr.getType());
    bool isSigned = intType && intType.isSigned();
    // The C++ literal of INT64_MIN would negate one that is too large, and
    // unsigned values past INT64_MAX need their suffix.
    if (isSigned && value.getSignificantBits() == 64 &&
        value.sextOrTrunc(64).isMinSignedValue()) {
      printer << "(-9223372036854775807 - 1)";
      return;
    }
    SmallString<32> digits;
    appendDecimal(value, isSigned, digits);
    printer << digits;
    if (!isSigned && value.getActiveBits() == 64)
      printer << "u";
  }
};

} // namespace

void korvo::ExportSystemC::populateBuiltinOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<ModuleEmitter>(context);
}

void korvo::ExportSystemC::populateBuiltinTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns) {
  patterns.add<IntegerTypeEmitter, IndexTypeEmitter>();
}

void korvo::ExportSystemC::populateBuiltinAttrEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns) {
  patterns.add<StringAttrEmitter, IntegerAttrEmitter>();
}
