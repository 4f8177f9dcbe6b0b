//===- EmitCFunctionEmitters.cpp - emitc functions, calls and globals -----===//
//
// Function definitions and declarations, calls, returns and global
// variables of MLIR's emitc dialect, with the integer arrays that initialise
// them.
//
//===----------------------------------------------------------------------===//

#include "EmitCSupport.h"
#include "EmitterSupport.h"

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/STLExtras.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

/// Whether `op` stands inside a function, where C++ allows no definition of
/// another one; reports it if so.
static bool checkOutsideFunctions(Operation *op, EmissionPrinter &printer) {
  // The walk covers every ancestor, not only the direct parent, so a function nested in some other
  // region of a function's body is caught too.
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp()) {
    if (isa<emitc::FuncOp, korvo::systemc::SCFuncOp, korvo::systemc::CtorOp,
            korvo::systemc::DestructorOp, korvo::systemc::FuncOp>(parent)) {
      reportError(op, "cannot stand inside a function", printer);
      // The caller returns at once on false, so the line has to be ended here.
      printer << "\n";
      return false;
    }
  }
  return true;
}

/// Writes the specifiers, the result type, the name and the parameter list
/// of `func`; parameters are named after the entry block's arguments when
/// `withNames` is set.
static void emitPrototype(emitc::FuncOp func, bool withNames,
                          EmissionPrinter &printer) {
  if (ArrayAttr specifiers = func.getSpecifiersAttr())
    for (Attribute specifier : specifiers) {
      if (auto text = dyn_cast<StringAttr>(specifier))
        printer << text.getValue() << " ";
      else
        reportError(func, "has a specifier that is not a string", printer);
    }
  // Unverified IR may lack the type.
  TypeAttr typeAttr = func.getFunctionTypeAttr();
  // A missing attribute and one that holds some other kind of type both leave `type` null, so a
  // single check handles them.
  auto type =
      typeAttr ? dyn_cast<FunctionType>(typeAttr.getValue()) : FunctionType();
  if (!type) {
    reportError(func, "requires a function type", printer);
    // An empty signature takes over after the report, so the code below never reads a null type
    // and prints `void`, the name and `()`.
    type = FunctionType::get(func.getContext(), {}, {});
  }
  if (type.getNumResults() == 1)
    printer.emitType(type.getResult(0));
  else if (type.getNumResults() == 0)
    printer << "void";
  else
    reportError(func, "returns more than one value", printer);
  printer << " ";
  emitRequired(func, func.getSymNameAttr(), "sym_name", printer);
  printer << "(";
  // `getBody` reads the first region, so the region count is checked before it. Without an entry
  // block the pointer stays null.
  Block *entry = func->getNumRegions() == 1 && !func.getBody().empty()
                     ? &func.getBody().front()
                     : nullptr;
  // The function type decides how many parameters print, and the entry block only supplies names.
  // In unverified IR the two may differ: with two inputs and one block argument, parameter 0 gets
  // its type and name, while parameter 1 gets its type and an error. Surplus block arguments are
  // ignored.
  llvm::interleave(
      llvm::enumerate(type.getInputs()),
      [&](auto input) {
        printer.emitType(input.value());
        if (!withNames)
          return;
        if (entry && input.index() < entry->getNumArguments())
          printer << " "
                  << printer.getLocalName(entry->getArgument(input.index()));
        else
          reportError(func,
                      "has no argument for parameter " + Twine(input.index()),
                      printer);
      },
      [&] { printer << ", "; });
  printer << ")";
}

namespace {

/// Its parameters print as named locals.
struct EmitCFuncEmitter : NamedArgumentsEmitter<emitc::FuncOp> {
  using NamedArgumentsEmitter::NamedArgumentsEmitter;

  void emitStatement(emitc::FuncOp op, EmissionPrinter &printer) override {
    printer << "\n";
    if (!checkOutsideFunctions(op, printer))
      return;
    // An empty body means a declaration, which has no block arguments to take names from, so its
    // parameters print as types alone and a semicolon follows.
    bool isDefinition = op->getNumRegions() == 1 && !op.getBody().empty();
    emitPrototype(op, isDefinition, printer);
    if (!isDefinition) {
      printer << ";\n";
      return;
    }
    printer << " ";
    // Branches between blocks have no structured form to print.
    if (!op.getBody().hasOneBlock()) {
      reportError(op, "has more than one block", printer);
      printer << "\n";
      return;
    }
    printer.emitRegion(op.getBody());
  }
};

// Prints a forward declaration from the prototype of the function it names, so specifiers, result
// and parameter types agree with the definition.
struct DeclareFuncEmitter : OpEmissionPattern<emitc::DeclareFuncOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::DeclareFuncOp op,
                     EmissionPrinter &printer) override {
    FlatSymbolRefAttr name = op.getSymNameAttr();
    // The typed lookup gives null both for an unknown symbol and for one that is not an
    // `emitc.func`; a missing name is folded into the same null, so one report covers all three.
    auto func = name ? SymbolTable::lookupNearestSymbolFrom<emitc::FuncOp>(
                           op, name.getAttr())
                     : emitc::FuncOp();
    if (!func) {
      reportError(op, "does not name an 'emitc.func'", printer);
      printer << "\n";
      return;
    }
    emitPrototype(func, /*withNames=*/false, printer);
    printer << ";\n";
  }
};

struct CallEmitter : LocalValueEmitter<emitc::CallOp> {
  using LocalValueEmitter::LocalValueEmitter;

  Precedence getValuePrecedence(emitc::CallOp op) override {
    return Precedence::Postfix;
  }

  void emitValue(emitc::CallOp op, EmissionPrinter &printer) override {
    if (FlatSymbolRefAttr callee = op.getCalleeAttr())
      printer << callee.getValue();
    else
      reportError(op, "requires attribute 'callee'", printer);
    printer << "(";
    llvm::interleave(
        op.getOperands(),
        [&](Value arg) {
          // A comma already separates arguments, so an argument that is itself a comma expression
          // must be wrapped, as in `f((a, b), c)`; tighter operators print bare.
          printer.getInlinable(arg).emitWithParensOnLowerPrecedence(
              Precedence::Comma);
        },
        [&] { printer << ", "; });
    printer << ")";
  }

  void emitStatement(emitc::CallOp op, EmissionPrinter &printer) override {
    // This comes first because a C++ call yields at most one value, and the code below looks at
    // result 0 alone.
    if (op->getNumResults() > 1) {
      reportError(op, "returns more than one value", printer);
      printer << "\n";
      return;
    }
    // A call runs where it stands, whether its result is used or not.
    if (op->getNumResults() == 0 || !isPrinted(op->getResult(0))) {
      if (!checkInFunctionBody(op, printer))
        return;
      emitValue(op, printer);
      printer << ";\n";
      return;
    }
    LocalValueEmitter::emitStatement(op, printer);
  }
};

struct ReturnEmitter : OpEmissionPattern<emitc::ReturnOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::ReturnOp op, EmissionPrinter &printer) override {
    if (!checkInFunctionBody(op, printer))
      return;
    if (op->getNumOperands() > 1) {
      reportError(op, "returns more than one value", printer);
      printer << "\n";
      return;
    }
    printer << "return";
    if (op->getNumOperands() == 1) {
      printer << " ";
      // The operand needs no parentheses at any precedence, as it fills the whole space between
      // `return` and the semicolon.
      printer.getInlinable(op->getOperand(0)).emit();
    }
    printer << ";\n";
  }
};

struct GlobalEmitter : OpEmissionPattern<emitc::GlobalOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::GlobalOp op, EmissionPrinter &printer) override {
    if (op.getExternSpecifier())
      printer << "extern ";
    if (op.getStaticSpecifier())
      printer << "static ";
    if (op.getConstSpecifier())
      printer << "const ";
    // The name is passed as a callback because a C++ declarator may continue after it, as the
    // extents do in `int a[4]`; printing type and name one after the other would not fit arrays.
    auto emitName = [&] {
      emitRequired(op, op.getSymNameAttr(), "sym_name", printer);
    };
    if (TypeAttr type = op.getTypeAttr()) {
      emitDeclarator(type.getValue(), emitName, printer);
    } else {
      reportError(op, "requires attribute 'type'", printer);
      emitName();
    }
    // Without an initial value the declaration ends right after the declarator. Integer arrays
    // given here are printed by the attribute pattern below.
    if (Attribute value = op.getInitialValueAttr()) {
      printer << " = ";
      printer.emitAttr(value);
    }
    printer << ";\n";
  }
};

/// The elements of an integer array in a brace list, in row-major order,
/// each printed as an integer attribute of the element type.
struct DenseIntInitializerEmitter
    : AttrEmissionPattern<DenseIntOrFPElementsAttr> {
  bool match(Attribute attr) override {
    // The pattern's attribute class also covers floating-point elements; they are turned down
    // here, which is what makes the cast in `emitAttr` hold.
    return isa<DenseIntElementsAttr>(attr);
  }

  void emitAttr(DenseIntOrFPElementsAttr dense,
                EmissionPrinter &printer) override {
    auto attr = cast<DenseIntElementsAttr>(dense);
    Type element = attr.getElementType();
    printer << "{";
    // Iteration is flat and expands splats: a 2x2 array of 1, 2, 3, 4 gives one list of four
    // values without inner braces, which C++ accepts for nested arrays, and a splat of 7 over
    // three elements gives three sevens. An array with no elements prints `{}`.
    llvm::interleave(
        attr.getValues<APInt>(),
        [&](const APInt &value) {
          printer.emitAttr(IntegerAttr::get(element, value));
        },
        [&] { printer << ", "; });
    printer << "}";
  }
};

} // namespace

void korvo::ExportSystemC::populateEmitCInitializerEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns) {
  patterns.add<DenseIntInitializerEmitter>();
}

void korvo::ExportSystemC::populateEmitCFunctionEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<EmitCFuncEmitter, DeclareFuncEmitter, CallEmitter, ReturnEmitter,
               GlobalEmitter>(context);
}
