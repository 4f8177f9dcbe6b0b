//===- EmitCEmitters.cpp - EmitC dialect emission patterns ----------------===//
//
// Include directives, opaque calls, casts, address-of and dereference,
// constants and local variables of MLIR's emitc dialect, with its opaque,
// pointer, size and lvalue types and its opaque attribute, and the casts its
// lowerings leave between index and size_t.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/EmitCEmitters.h"
#include "systemc-export/EmissionPrinter.h"

#include "EmitCSupport.h"
#include "EmitterSupport.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/STLExtras.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

namespace {

struct IncludeEmitter : OpEmissionPattern<emitc::IncludeOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::IncludeOp op, EmissionPrinter &printer) override {
    bool isStandard = op.getIsStandardInclude();
    emitRequired(op, op.getIncludeAttr(), "include", printer,
                 isStandard ? "#include <" : "#include \"",
                 isStandard ? ">\n" : "\"\n");
  }
};

struct AddressOfOpEmitter
    : ExpressionEmitter<emitc::AddressOfOp, Precedence::Unary> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<emitc::AddressOfOp>();
    printer << "&";
    printer.getInlinable(op.getReference())
        .emitWithParensOnLowerPrecedence(Precedence::Unary, "(", ")");
  }
};

struct DereferenceOpEmitter
    : ExpressionEmitter<emitc::DereferenceOp, Precedence::Unary> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<emitc::DereferenceOp>();
    printer << "*";
    printer.getInlinable(op.getPointer())
        .emitWithParensOnLowerPrecedence(Precedence::Unary, "(", ")");
  }
};

struct CallOpEmitter : OpEmissionPattern<emitc::CallOpaqueOp> {
  using OpEmissionPattern::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    auto op = value.getDefiningOp<emitc::CallOpaqueOp>();
    // Template arguments cannot be printed, so a call carrying them must not
    // be printed without them.
    if (!op || op->getNumResults() != 1 || op.getTemplateArgs())
      return {};
    return Precedence::Postfix;
  }

  bool matchStatement(Operation *op) override {
    auto call = dyn_cast<emitc::CallOpaqueOp>(op);
    return call && call->getNumResults() <= 1 && !call.getTemplateArgs();
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    printCallOp(value.getDefiningOp<emitc::CallOpaqueOp>(), printer);
  }

  void emitStatement(emitc::CallOpaqueOp op,
                     EmissionPrinter &printer) override {
    // A call with a result is printed where the result is used.
    if (op->getNumResults() != 0)
      return;
    printCallOp(op, printer);
    printer << ";\n";
  }

private:
  void printCallOp(emitc::CallOpaqueOp op, EmissionPrinter &printer) {
    emitRequired(op, op.getCalleeAttr(), "callee", printer);
    printer << "(";

    // `sizeof` measures the type of its operand's text. A value that MLIR's
    // C++ emitter holds in a local of its type may print here as text of
    // another, as a constant's `int` literal does: the stock lowering of
    // index shifts asks for `sizeof` of a `size_t` constant. Within an
    // expression the user's text stands.
    StringAttr callee = op.getCalleeAttr();
    bool measuresType = callee && callee.getValue() == "sizeof";
    auto needsItsType = [&](Value operand) {
      if (!measuresType || !operand || !getIntegerLayout(operand.getType()))
        return false;
      Value source = getOperandOfArgument(operand);
      Operation *definition = source ? source.getDefiningOp() : nullptr;
      return definition &&
             !isa<emitc::VariableOp, emitc::LoadOp, emitc::GetGlobalOp>(
                 definition) &&
             !isInExpression(definition);
    };
    auto emitOperand = [&](Value operand) {
      if (needsItsType(operand)) {
        printer << "(";
        printer.emitType(operand.getType());
        printer << ") ";
        printer.getInlinable(operand).emitWithParensOnLowerPrecedence(
            Precedence::Unary, "(", ")");
        return;
      }
      printer.getInlinable(operand).emitWithParensOnLowerPrecedence(
          Precedence::Comma, "(", ")");
    };
    auto emitSeparator = [&]() { printer << ", "; };

    if (std::optional<ArrayAttr> args = op.getArgs()) {
      llvm::interleave(
          *args,
          [&](Attribute arg) {
            auto index = dyn_cast<IntegerAttr>(arg);
            if (!index || !isa<IndexType>(index.getType()))
              return printer.emitAttr(arg);
            // The verifier checks the position; IR built without it must
            // still not read past the operands.
            uint64_t position = index.getValue().getZExtValue();
            if (position >= op.getNumOperands())
              return (void)printer.emitError(
                  op.getOperation(),
                  "argument index " + Twine(position) + " is out of range");
            emitOperand(op.getOperand(position));
          },
          emitSeparator);
    } else {
      llvm::interleave(op.getOperands(), emitOperand, emitSeparator);
    }

    printer << ")";
  }
};

struct CastOpEmitter : ExpressionEmitter<emitc::CastOp, Precedence::Unary> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<emitc::CastOp>();
    Type type = op.getDest().getType();
    printer << "(";
    printer.emitType(type);
    printer << ") ";
    Value source = op.getSource();
    if (source && type.isInteger(1) && !source.getType().isInteger(1)) {
      bool isComplement = isComplementOfVariable(source);
      if (isComplement || warnsInBoolContext(source)) {
        printer << "(";
        printer.getInlinable(source).emitWithParensOnLowerPrecedence(
            isComplement ? Precedence::BitwiseOr : Precedence::Relational);
        printer << (isComplement ? " | 0)" : " != 0)");
        return;
      }
    }
    if (Type through = getSignedCounterpart(op)) {
      printer << "(";
      printer.emitType(through);
      printer << ") ";
    }
    printer.getInlinable(op.getSource())
        .emitWithParensOnLowerPrecedence(Precedence::Unary, "(", ")");
  }

private:
  /// The signed type of the destination's width, through which a signed
  /// value is cast to a wider unsigned type: g++ narrows a later bitwise
  /// operator on it and may warn of overflow where it folds the value.
  static Type getSignedCounterpart(emitc::CastOp op) {
    auto source = op.getSource()
                      ? dyn_cast<IntegerType>(op.getSource().getType())
                      : IntegerType();
    std::optional<IntegerLayout> dest =
        getIntegerLayout(op.getDest().getType());
    if (!source || !source.isSigned() || !dest || dest->isSigned ||
        source.getWidth() >= dest->width)
      return {};
    return IntegerType::get(op.getContext(), dest->width, IntegerType::Signed);
  }

  /// Whether g++ takes `source` converted to bool for a mistyped logical
  /// operator: a product, a left shift or a choice, negated, cast or not.
  static bool warnsInBoolContext(Value source) {
    Operation *def = getRootDefinition(source);
    // It looks through signs, complements and casts; unverified IR may
    // cycle.
    for (unsigned depth = 0;
         depth < 64 &&
         isa_and_nonnull<emitc::UnaryMinusOp, emitc::UnaryPlusOp,
                         emitc::BitwiseNotOp, emitc::CastOp>(def) &&
         def->getNumOperands() == 1;
         ++depth)
      def = getDefinition(def->getOperand(0));
    return isa_and_nonnull<emitc::MulOp, emitc::BitwiseLeftShiftOp,
                           emitc::ConditionalOp>(def);
  }
};

/// `attr` as the value it gives a constant or variable of `type`: the
/// lowerings give those of the signed size types index values, which mean
/// their signed value there.
static Attribute getValueOfType(Attribute attr, Type type) {
  auto integer = dyn_cast_if_present<IntegerAttr>(attr);
  if (!integer || !isa<IndexType>(integer.getType()))
    return attr;
  std::optional<IntegerLayout> layout = getIntegerLayout(type);
  if (!layout || !layout->isSigned)
    return attr;
  return IntegerAttr::get(
      IntegerType::get(type.getContext(), 64, IntegerType::Signed),
      integer.getValue().sextOrTrunc(64));
}

struct ConstantEmitter
    : ExpressionEmitter<emitc::ConstantOp, Precedence::Atom> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    printer.emitAttr(getValueOfType(
        value.getDefiningOp<emitc::ConstantOp>().getValue(), value.getType()));
  }
};

struct VariableEmitter : OpEmissionPattern<emitc::VariableOp> {
  using OpEmissionPattern::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    auto op = value.getDefiningOp<emitc::VariableOp>();
    if (!op || !hasUsableName(op))
      return {};
    return Precedence::Atom;
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    emitName(value.getDefiningOp<emitc::VariableOp>(), printer);
  }

  void emitStatement(emitc::VariableOp op, EmissionPrinter &printer) override {
    emitDeclarator(
        op.getResult().getType(),
        [&] {
          if (hasUsableName(op))
            emitName(op, printer);
          else
            printer.emitError(op.getOperation(),
                              "needs a string attribute 'name' to be declared");
        },
        printer);
    // An empty opaque value stands for no value, as MLIR's C++ emitter has it.
    Attribute value = op.getValue();
    auto opaque = dyn_cast_or_null<emitc::OpaqueAttr>(value);
    if (value && !(opaque && opaque.getValue().empty())) {
      printer << " = ";
      Type type = op.getResult().getType();
      if (auto lvalue = dyn_cast<emitc::LValueType>(type))
        type = lvalue.getValueType();
      printer.emitAttr(getValueOfType(value, type));
    }
    printer << ";\n";
  }

private:
  /// A string name, or none: the lowerings into emitc leave their variables
  /// unnamed, and those get a local's name. Inherent attributes are looked
  /// at before the others.
  static bool hasUsableName(emitc::VariableOp op) {
    Attribute name = op->getAttr("name");
    return !name || isa<StringAttr>(name);
  }

  static void emitName(emitc::VariableOp op, EmissionPrinter &printer) {
    if (auto name = op->getAttrOfType<StringAttr>("name"))
      printer << name.getValue();
    else
      printer << printer.getLocalName(op.getResult());
  }
};

/// What the lowerings into emitc leave between a builtin type and the emitc
/// type that stands for it where no pattern converted both ends, such as
/// index and size_t at a function's boundary: both print as one C++ type, so
/// the value stands for itself.
struct UnrealizedCastEmitter : OpEmissionPattern<UnrealizedConversionCastOp> {
  using OpEmissionPattern::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    if (!value.getDefiningOp<UnrealizedConversionCastOp>())
      return {};
    return Precedence::Postfix;
  }

  /// Whatever binds less tightly than a postfix expression is wrapped, so
  /// that the cast's precedence is known before its operand is printed.
  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<UnrealizedConversionCastOp>();
    if (op->getNumOperands() != 1 || op->getNumResults() != 1 ||
        !standsForItself(op->getOperand(0).getType(), value.getType()))
      return reportError(op,
                         "converts between types that C++ does not hold "
                         "alike; run --reconcile-unrealized-casts after the "
                         "lowerings",
                         printer);
    printer.getInlinable(op->getOperand(0))
        .emitWithParensOnLowerPrecedence(Precedence::Unary);
  }

private:
  static bool standsForItself(Type from, Type to) {
    return from == to || (isa<IndexType, emitc::SizeTType>(from) &&
                          isa<IndexType, emitc::SizeTType>(to));
  }
};

struct OpaqueTypeEmitter : TypeEmissionPattern<emitc::OpaqueType> {
  void emitType(emitc::OpaqueType type, EmissionPrinter &printer) override {
    printer << type.getValue();
  }
};

struct PointerTypeEmitter : TypeEmissionPattern<emitc::PointerType> {
  void emitType(emitc::PointerType type, EmissionPrinter &printer) override {
    printer.emitType(type.getPointee());
    printer << "*";
  }
};

/// The names MLIR's own C++ emitter gives them. `size_t` and `ptrdiff_t`
/// come with <cstddef>, `ssize_t` with POSIX's <sys/types.h>; the design's
/// includes bring them, as they do for translateToCpp's output.
struct SizeTTypeEmitter : TypeEmissionPattern<emitc::SizeTType> {
  void emitType(emitc::SizeTType type, EmissionPrinter &printer) override {
    printer << "size_t";
  }
};

struct SignedSizeTTypeEmitter : TypeEmissionPattern<emitc::SignedSizeTType> {
  void emitType(emitc::SignedSizeTType type,
                EmissionPrinter &printer) override {
    printer << "ssize_t";
  }
};

struct PtrDiffTTypeEmitter : TypeEmissionPattern<emitc::PtrDiffTType> {
  void emitType(emitc::PtrDiffTType type, EmissionPrinter &printer) override {
    printer << "ptrdiff_t";
  }
};

struct LValueTypeEmitter : TypeEmissionPattern<emitc::LValueType> {
  void emitType(emitc::LValueType type, EmissionPrinter &printer) override {
    printer.emitType(type.getValueType());
  }
};

struct OpaqueAttrEmitter : AttrEmissionPattern<emitc::OpaqueAttr> {
  void emitAttr(emitc::OpaqueAttr attr, EmissionPrinter &printer) override {
    printer << attr.getValue();
  }
};

} // namespace

void korvo::ExportSystemC::populateEmitCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<IncludeEmitter, AddressOfOpEmitter, DereferenceOpEmitter,
               CallOpEmitter, CastOpEmitter, ConstantEmitter, VariableEmitter,
               UnrealizedCastEmitter>(context);
  populateEmitCOperatorEmitters(patterns, context);
  populateEmitCControlFlowEmitters(patterns, context);
  populateEmitCFunctionEmitters(patterns, context);
}

void korvo::ExportSystemC::populateEmitCTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns) {
  patterns
      .add<OpaqueTypeEmitter, PointerTypeEmitter, SizeTTypeEmitter,
           SignedSizeTTypeEmitter, PtrDiffTTypeEmitter, LValueTypeEmitter>();
}

void korvo::ExportSystemC::populateEmitCAttrEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns) {
  patterns.add<OpaqueAttrEmitter>();
  populateEmitCInitializerEmitters(patterns);
}
