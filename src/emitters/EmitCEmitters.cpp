//===- EmitCEmitters.cpp - EmitC dialect emission patterns ----------------===//
//
// Include directives, opaque calls, casts, address-of and dereference,
// constants and local variables of MLIR's emitc dialect, with its opaque,
// pointer and lvalue types and its opaque attribute.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/EmitCEmitters.h"
#include "systemc-export/EmissionPrinter.h"

#include "EmitCSupport.h"
#include "EmitterSupport.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinAttributes.h"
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

    auto emitOperand = [&](Value operand) {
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
    Type dest = op.getDest().getType();
    auto integer = dyn_cast<IntegerType>(dest);
    unsigned width = integer ? integer.getWidth() : 64;
    if (!source || !source.isSigned() || source.getWidth() >= width ||
        !(isa<IndexType>(dest) || (integer && !integer.isSigned())))
      return {};
    return IntegerType::get(op.getContext(), width, IntegerType::Signed);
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

struct ConstantEmitter
    : ExpressionEmitter<emitc::ConstantOp, Precedence::Atom> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    printer.emitAttr(value.getDefiningOp<emitc::ConstantOp>().getValue());
  }
};

struct VariableEmitter : OpEmissionPattern<emitc::VariableOp> {
  using OpEmissionPattern::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    auto op = value.getDefiningOp<emitc::VariableOp>();
    if (!op || !getName(op))
      return {};
    return Precedence::Atom;
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    printer << getName(value.getDefiningOp<emitc::VariableOp>()).getValue();
  }

  void emitStatement(emitc::VariableOp op, EmissionPrinter &printer) override {
    emitDeclarator(
        op.getResult().getType(),
        [&] {
          if (StringAttr name = getName(op))
            printer << name.getValue();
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
      printer.emitAttr(value);
    }
    printer << ";\n";
  }

private:
  /// The variable's name; inherent attributes are looked at before the others.
  static StringAttr getName(emitc::VariableOp op) {
    return op->getAttrOfType<StringAttr>("name");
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
               CallOpEmitter, CastOpEmitter, ConstantEmitter, VariableEmitter>(
      context);
  populateEmitCOperatorEmitters(patterns, context);
  populateEmitCControlFlowEmitters(patterns, context);
  populateEmitCFunctionEmitters(patterns, context);
}

void korvo::ExportSystemC::populateEmitCTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns) {
  patterns.add<OpaqueTypeEmitter, PointerTypeEmitter, LValueTypeEmitter>();
}

void korvo::ExportSystemC::populateEmitCAttrEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns) {
  patterns.add<OpaqueAttrEmitter>();
  populateEmitCInitializerEmitters(patterns);
}
