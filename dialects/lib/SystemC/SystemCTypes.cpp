//===- SystemCTypes.cpp - SystemC types -----------------------------------===//

#include "korvo/Dialect/SystemC/SystemCTypes.h"
#include "korvo/Dialect/SystemC/SystemCDialect.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvo::systemc;

#define GET_TYPEDEF_CLASSES
#include "korvo/Dialect/SystemC/SystemCTypes.cpp.inc"

// Registers the dialect's types and converts them to and from text. Parsing and printing both
// offer a type to the generated code first and turn to the handwritten mnemonics only when that
// does not claim it, so the two handwritten lists must agree for printed types to read back. Types
// with a width share one parser that checks the range before building. Two separate helpers
// classify types: one unwraps a channel to its base type and gives null for anything else, the
// other recognizes function handles.
Type korvo::systemc::getChannelBaseType(Type type) {
  return llvm::TypeSwitch<Type, Type>(type)
      .Case<InputType, InOutType, OutputType, SignalType>(
          [](auto channel) { return channel.getBaseType(); })
      .Default([](Type) { return Type(); });
}

// Only `() -> ()` qualifies; a function type such as `(i32) -> ()` does not.
bool korvo::systemc::isFuncHandleType(Type type) {
  auto function = llvm::dyn_cast<FunctionType>(type);
  return function && function.getNumInputs() == 0 &&
         function.getNumResults() == 0;
}

// A type must be registered before its `get` can build an instance, so a new handwritten type has
// to join the second list as well as the parser and printer.
void SystemCDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "korvo/Dialect/SystemC/SystemCTypes.cpp.inc"
      >();
  addTypes<IntBaseType, IntType, UIntBaseType, UIntType, SignedType, BigIntType,
           UnsignedType, BigUIntType, BitVectorBaseType, BitVectorType,
           LogicVectorBaseType, LogicVectorType>();
}

/// Parses `<W>` and builds the fixed-width type. The width is read wider
/// than it is stored, so that a negative or too large one is refused rather
/// than wrapped into another width.
template <typename T> static Type parseWidthType(DialectAsmParser &parser) {
  if (parser.parseLess())
    return {};
  llvm::SMLoc loc = parser.getCurrentLocation();
  // An APInt grows to fit the literal, so nothing is lost before the checks below.
  llvm::APInt width;
  if (parser.parseInteger(width))
    return {};
  // The sign is tested first because `getActiveBits` reads the bits as unsigned, so a small
  // negative number could otherwise pass as a large width.
  if (width.isNegative()) {
    parser.emitError(loc, "width must not be negative");
    return {};
  }
  // 4294967295 needs 32 bits and passes; 4294967296 needs 33 and is refused. Zero passes both
  // checks here.
  if (width.getActiveBits() > 32) {
    parser.emitError(loc, "integer value too large");
    return {};
  }
  if (parser.parseGreater())
    return {};
  return T::get(parser.getContext(), width.getZExtValue());
}

Type SystemCDialect::parseType(DialectAsmParser &parser) const {
  llvm::SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Type type;
  // A result without a value means the generated parser did not know the mnemonic. The keyword is
  // consumed by then and kept in `mnemonic`, so the comparisons below continue right after it, at
  // the `<` of a type with a width.
  OptionalParseResult generated = generatedTypeParser(parser, &mnemonic, type);
  if (generated.has_value())
    return succeeded(*generated) ? type : Type();

  MLIRContext *context = getContext();
  if (mnemonic == "int")
    return parseWidthType<IntType>(parser);
  if (mnemonic == "uint")
    return parseWidthType<UIntType>(parser);
  if (mnemonic == "bigint")
    return parseWidthType<BigIntType>(parser);
  if (mnemonic == "biguint")
    return parseWidthType<BigUIntType>(parser);
  if (mnemonic == "bv")
    return parseWidthType<BitVectorType>(parser);
  if (mnemonic == "lv")
    return parseWidthType<LogicVectorType>(parser);
  // From here on the mnemonics stand alone, with no `<W>` to read.
  if (mnemonic == "int_base")
    return IntBaseType::get(context);
  if (mnemonic == "uint_base")
    return UIntBaseType::get(context);
  if (mnemonic == "signed")
    return SignedType::get(context);
  if (mnemonic == "unsigned")
    return UnsignedType::get(context);
  if (mnemonic == "bv_base")
    return BitVectorBaseType::get(context);
  if (mnemonic == "lv_base")
    return LogicVectorBaseType::get(context);
  // `loc` was taken before the mnemonic, so the error points at the unknown word.
  parser.emitError(loc, "unknown systemc type '") << mnemonic << "'";
  return {};
}

void SystemCDialect::printType(Type type, DialectAsmPrinter &printer) const {
  if (succeeded(generatedTypePrinter(type, printer)))
    return;
  auto printWidth = [&](StringRef mnemonic, unsigned width) {
    printer << mnemonic << '<' << width << '>';
  };
  // Each case must write the mnemonic that `parseType` accepts. A type missing here reaches the
  // unreachable default, which is undefined behavior in builds without assertions.
  llvm::TypeSwitch<Type>(type)
      .Case([&](IntType t) { printWidth("int", t.getWidth()); })
      .Case([&](UIntType t) { printWidth("uint", t.getWidth()); })
      .Case([&](BigIntType t) { printWidth("bigint", t.getWidth()); })
      .Case([&](BigUIntType t) { printWidth("biguint", t.getWidth()); })
      .Case([&](BitVectorType t) { printWidth("bv", t.getWidth()); })
      .Case([&](LogicVectorType t) { printWidth("lv", t.getWidth()); })
      .Case([&](IntBaseType) { printer << "int_base"; })
      .Case([&](UIntBaseType) { printer << "uint_base"; })
      .Case([&](SignedType) { printer << "signed"; })
      .Case([&](UnsignedType) { printer << "unsigned"; })
      .Case([&](BitVectorBaseType) { printer << "bv_base"; })
      .Case([&](LogicVectorBaseType) { printer << "lv_base"; })
      .Default([](Type) { llvm_unreachable("unknown systemc type"); });
}
