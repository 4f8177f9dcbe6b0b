//===- SystemCEmitters.cpp - SystemC dialect emission patterns ------------===//
//
// Modules with their ports, constructors, processes, signals and instances;
// the C++ subset of function bodies; and the SystemC type names.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/SystemCEmitters.h"
#include "systemc-export/EmissionPrinter.h"

#include "EmitterSupport.h"

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/Sequence.h"
#include "llvm/Support/Compiler.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>

using namespace mlir;
using namespace korvo::systemc;
using namespace korvo::ExportSystemC;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

/// Prints `values` at `prec`, separated by `separator`.
static void emitList(ValueRange values, Precedence prec, StringRef separator,
                     EmissionPrinter &printer) {
  // The separator is printed between neighbours, so an empty range writes nothing and a single
  // value has no separator. Callers pick `prec` from the operator or list around the values, and a
  // value that binds more loosely gets parentheses.
  llvm::interleave(
      values,
      [&](Value value) {
        printer.getInlinable(value).emitWithParensOnLowerPrecedence(prec);
      },
      [&] { printer << separator; });
}

/// Writes `names[index]` between `prefix` and `suffix`. Unverified IR may lack
/// the entry or hold something other than a string there.
static void emitNameAt(Operation *op, ArrayAttr names, unsigned index,
                       StringRef what, EmissionPrinter &printer,
                       StringRef prefix = "", StringRef suffix = "") {
  // A null array, an index past its end and an entry that is not a string all leave this null and
  // end in the same diagnostic. With two names, index 2 fails `2 < 2`. Prefix and suffix are
  // written in either case, so the text around the name keeps its parentheses and line ends.
  StringAttr name;
  if (names && index < names.size())
    name = dyn_cast<StringAttr>(names[index]);
  printer << prefix;
  if (name)
    printer << name.getValue();
  else
    printer.emitError(op, "has no name for " + what + " " + Twine(index));
  printer << suffix;
}

/// The innermost `OpTy` around the block that holds `arg`.
template <typename OpTy> static OpTy getEnclosingOp(BlockArgument arg) {
  // Null for a block that sits in no operation. The direct parent is tested first because
  // `getParentOfType` starts its search one level further out and would skip it.
  Operation *parent = arg.getOwner()->getParentOp();
  if (!parent)
    return {};
  if (auto op = dyn_cast<OpTy>(parent))
    return op;
  return parent->getParentOfType<OpTy>();
}

/// Whether `arg` is an argument of the entry block of `op`'s first region, in
/// which case its own number is its index there.
static bool isEntryArgument(Operation *op, BlockArgument arg) {
  // Argument numbers restart at 0 in each block, so a number may index a name list only after this
  // check. The op must have at least one region.
  Region &body = op->getRegion(0);
  return !body.empty() && arg.getOwner() == &body.front();
}

/// Whether the op's only region has the entry block that unverified IR may
/// lack; reports it if not.
static bool checkBodyBlock(Operation *op, EmissionPrinter &printer) {
  // The region count comes first because `getRegion(0)` may not be called on an op without
  // regions.
  if (op->getNumRegions() != 0 && !op->getRegion(0).empty())
    return true;
  printer.emitError(op, "has no body block");
  // Callers have already begun a line such as `SC_CTOR(name) `; the newline ends it, so that the
  // next statement starts on its own line.
  printer << "\n";
  return false;
}

/// Prints the op's only region as a braced block.
static void emitBody(Operation *op, EmissionPrinter &printer) {
  if (checkBodyBlock(op, printer))
    printer.emitRegion(op->getRegion(0));
}

/// Writes the name of the module around `op`, which unverified IR may lack.
static void emitEnclosingModuleName(Operation *op, EmissionPrinter &printer) {
  // The nearest module gives the class name that both the constructor and the destructor have to
  // repeat in C++.
  if (auto module = op->getParentOfType<SCModuleOp>())
    emitRequired(module, module.getSymNameAttr(), "sym_name", printer);
  else
    printer.emitError(op, "has no enclosing 'systemc.module'");
}

namespace {

//===----------------------------------------------------------------------===//
// Structure
//===----------------------------------------------------------------------===//

/// An operation whose result is written by its name, as a literal.
template <typename Op>
struct NamedValueEmitter : ExpressionEmitter<Op, Precedence::Atom> {
  using ExpressionEmitter<Op, Precedence::Atom>::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    // The result is not null here, as `matchInlinable` accepts a value only if an `Op` defines it.
    // The derived emitters declare the entity from the same name attribute, which keeps
    // declaration and uses in step.
    auto op = value.getDefiningOp<Op>();
    emitRequired(op, op.getNameAttr(), "name", printer);
  }
};

// Prints a module as a class whose data members begin with its ports. The ports are the arguments
// of the body's entry block; the declaration and the references both look the name up by argument
// number, so they agree.
struct SCModuleEmitter : OpEmissionPattern<SCModuleOp> {
  // Copies the one switch it needs and keeps no reference, so the switches may be a temporary that
  // ends after registration.
  SCModuleEmitter(MLIRContext *context, const SystemCEmitterSwitches &switches)
      : OpEmissionPattern(context), named(switches.namedHierarchy) {}

  InlineMatch matchInlinable(Value value) override {
    auto arg = dyn_cast<BlockArgument>(value);
    if (arg && getEnclosingOp<SCModuleOp>(arg))
      return Precedence::Atom;
    return {};
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    // The cast holds because `matchInlinable` turns down values that are not block arguments.
    auto arg = cast<BlockArgument>(value);
    SCModuleOp module = getEnclosingOp<SCModuleOp>(arg);
    // The argument's own number keeps a port reference O(1).
    if (isEntryArgument(module, arg))
      emitNameAt(module, module.getPortNames(), arg.getArgNumber(), "port",
                 printer);
  }

  void emitStatement(SCModuleOp op, EmissionPrinter &printer) override {
    emitRequired(op, op.getSymNameAttr(), "sym_name", printer, "\nSC_MODULE(",
                 ") ");
    // The scope writes the closing `};` when it is destroyed, so the class is closed on the early
    // return below as well.
    auto scope = printer.getOstream().scope("{\n", "};\n");
    // Has to come before the code below, which reads the arguments and the front block of the
    // body.
    if (!checkBodyBlock(op, printer))
      return;
    // Argument `i` takes entry `i` of the port names. For names `[clk, q]`, argument 1 prints its
    // type followed by ` q;`, or by ` SC_NAMED(q);` with the switch on.
    for (auto [index, type] : llvm::enumerate(op.getArgumentTypes())) {
      printer.emitType(type);
      if (named)
        emitNameAt(op, op.getPortNames(), index, "port", printer, " SC_NAMED(",
                   ");\n");
      else
        emitNameAt(op, op.getPortNames(), index, "port", printer, " ", ";\n");
    }
    // Passing the open scope places the body inside the braces that already hold the ports,
    // instead of in a block of its own.
    printer.emitRegion(op.getBody(), scope);
    // Only a constructor takes the name that an instance is built with.
    if (named && !llvm::any_of(op.getBody().front(), llvm::IsaPred<CtorOp>)) {
      // Reached if no direct child of the body is a constructor. With one present, the region
      // above has already printed an `SC_CTOR`, and a second would define the same constructor
      // twice.
      emitRequired(op, op.getSymNameAttr(), "sym_name", printer, "\nSC_CTOR(",
                   ") {\n}\n");
    }
  }

  // Wraps ports in `SC_NAMED`, which gives the SystemC object the name of its member, and supplies
  // an empty constructor to modules without one.
  const bool named;
};

// The op contributes just its body; the name in `SC_CTOR` comes from the module around it.
struct CtorEmitter : OpEmissionPattern<CtorOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(CtorOp op, EmissionPrinter &printer) override {
    printer << "\nSC_CTOR(";
    emitEnclosingModuleName(op, printer);
    printer << ") ";
    emitBody(op, printer);
  }
};

// Prints a process as a member function without parameters or result, the form that `SC_METHOD`
// and `SC_THREAD` register. Where the handle is used, the inherited `emitInlined` writes the bare
// function name.
struct SCFuncEmitter : NamedValueEmitter<SCFuncOp> {
  using NamedValueEmitter::NamedValueEmitter;

  void emitStatement(SCFuncOp op, EmissionPrinter &printer) override {
    emitRequired(op, op.getNameAttr(), "name", printer, "\nvoid ", "() ");
    emitBody(op, printer);
  }
};

struct MethodEmitter : OpEmissionPattern<MethodOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(MethodOp op, EmissionPrinter &printer) override {
    printer << "SC_METHOD(";
    // A handle defined by an `SCFuncOp` resolves to the function's name through `SCFuncEmitter`.
    // It stands alone between the macro's parentheses, so it needs none of its own.
    printer.getInlinable(op.getFuncHandle()).emit();
    printer << ");\n";
  }
};

struct ThreadEmitter : OpEmissionPattern<ThreadOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(ThreadOp op, EmissionPrinter &printer) override {
    printer << "SC_THREAD(";
    printer.getInlinable(op.getFuncHandle()).emit();
    printer << ");\n";
  }
};

struct SignalWriteEmitter : OpEmissionPattern<SignalWriteOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(SignalWriteOp op, EmissionPrinter &printer) override {
    // The destination is printed without parentheses, so its text must bind at least as tightly as
    // a postfix expression, as port and signal names do. The value is enclosed by the call, and
    // any precedence will do.
    printer.getInlinable(op.getDest()).emit();
    printer << ".write(";
    printer.getInlinable(op.getValue()).emit();
    printer << ");\n";
  }
};

// Has no statement form: the read appears inside the expression that uses it, as in
// `sum.write(a.read())`, and a read without users prints nothing.
struct SignalReadEmitter
    : ExpressionEmitter<SignalReadOp, Precedence::Postfix> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    printer.getInlinable(value.getDefiningOp<SignalReadOp>().getInput()).emit();
    printer << ".read()";
  }
};

struct SignalEmitter : NamedValueEmitter<SignalOp> {
  SignalEmitter(MLIRContext *context, const SystemCEmitterSwitches &switches)
      : NamedValueEmitter(context), named(switches.namedHierarchy) {}

  void emitStatement(SignalOp op, EmissionPrinter &printer) override {
    // The type comes first and the branch below adds the name: a signal `s` ends in `
    // SC_NAMED(s);` or in ` s;`. The op's own flag selects the first form for this signal even
    // when the switch is off.
    printer.emitType(op.getSignal().getType());
    if (named || op.getNamed())
      emitRequired(op, op.getNameAttr(), "name", printer, " SC_NAMED(", ");\n");
    else
      emitRequired(op, op.getNameAttr(), "name", printer, " ", ";\n");
  }

  // Applies `SC_NAMED` to all signals; when false, the flag on the op decides.
  const bool named;
};

struct SensitiveEmitter : OpEmissionPattern<SensitiveOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(SensitiveOp op, EmissionPrinter &printer) override {
    OperandRange sensitivities = op.getSensitivities();
    // Without this return an empty list would print `sensitive << ;`, which is not valid C++.
    if (sensitivities.empty())
      return;
    // SystemC applies `sensitive` to the process registered last. The text names no process, so
    // the op has to follow the `SC_METHOD` or `SC_THREAD` it belongs to.
    printer << "sensitive << ";
    // Two entries print as `sensitive << a << b;`. An entry that binds more loosely than a shift
    // is put in parentheses, or `<<` would take just part of it.
    emitList(sensitivities, Precedence::Shift, " << ", printer);
    printer << ";\n";
  }
};

struct InstanceDeclEmitter : NamedValueEmitter<InstanceDeclOp> {
  InstanceDeclEmitter(MLIRContext *context,
                      const SystemCEmitterSwitches &switches)
      : NamedValueEmitter(context), named(switches.namedHierarchy) {}

  void emitStatement(InstanceDeclOp op, EmissionPrinter &printer) override {
    // A handle of module type prints as the module's class name, giving `Adder SC_NAMED(add0);` or
    // `Adder add0;` for an instance `add0` of `Adder`.
    printer.emitType(op.getInstanceHandle().getType());
    if (named)
      emitRequired(op, op.getNameAttr(), "name", printer, " SC_NAMED(", ");\n");
    else
      emitRequired(op, op.getNameAttr(), "name", printer, " ", ";\n");
  }

  // Comes from the same switch as in `SCModuleEmitter`, whose added constructor lets a module
  // without its own accept the name passed here.
  const bool named;
};

struct BindPortEmitter : OpEmissionPattern<BindPortOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(BindPortOp op, EmissionPrinter &printer) override {
    // The `.` binds more tightly than unary operators, so a dereferenced instance has to print as
    // `(*p).port(channel)`.
    printer.getInlinable(op.getInstance())
        .emitWithParensOnLowerPrecedence(Precedence::Postfix);
    printer << ".";
    emitRequired(op, op.getPortNameAttr(), "portName", printer);
    printer << "(";
    printer.getInlinable(op.getChannel()).emit();
    printer << ");\n";
  }
};

//===----------------------------------------------------------------------===//
// C++ subset
//===----------------------------------------------------------------------===//

struct AssignEmitter : OpEmissionPattern<AssignOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(AssignOp op, EmissionPrinter &printer) override {
    // Either side gets parentheses if it binds more loosely than `=`, as a comma expression does;
    // otherwise `=` would apply to part of it.
    printer.getInlinable(op.getDest())
        .emitWithParensOnLowerPrecedence(Precedence::Assignment);
    printer << " = ";
    printer.getInlinable(op.getSource())
        .emitWithParensOnLowerPrecedence(Precedence::Assignment);
    printer << ";\n";
  }
};

struct VariableEmitter : NamedValueEmitter<VariableOp> {
  using NamedValueEmitter::NamedValueEmitter;

  void emitStatement(VariableOp op, EmissionPrinter &printer) override {
    printer.emitType(op.getVariable().getType());
    Value init = op.getInit();
    // The suffix ` = ` is written only when there is an initial value: `int x = 1;` against `int
    // x;`.
    emitRequired(op, op.getNameAttr(), "name", printer, " ", init ? " = " : "");
    if (init) {
      // A bare comma in an initializer would start another declarator, so looser expressions are
      // parenthesized.
      printer.getInlinable(init).emitWithParensOnLowerPrecedence(
          Precedence::Assignment);
    }
    printer << ";\n";
  }
};

struct NewEmitter : ExpressionEmitter<NewOp, Precedence::Unary> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    // Prints the pointee, not the pointer: a result of type pointer to `T` gives `new T`, since
    // `new` adds the pointer itself.
    auto op = value.getDefiningOp<NewOp>();
    printer << "new ";
    // The typed accessor would assume the pointer type unverified IR may lack.
    if (auto pointer = dyn_cast<emitc::PointerType>(value.getType()))
      printer.emitType(pointer.getPointee());
    else
      printer.emitError(op, "result is not an '!emitc.ptr' type");
    OperandRange args = op.getArgs();
    // With no arguments the text stays `new T`. Adding `()` would change the meaning for scalars,
    // which `new T()` sets to zero and `new T` leaves unset.
    if (args.empty())
      return;
    printer << "(";
    emitList(args, Precedence::Comma, ", ", printer);
    printer << ")";
  }
};

struct DestructorEmitter : OpEmissionPattern<DestructorOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(DestructorOp op, EmissionPrinter &printer) override {
    printer << "\n~";
    emitEnclosingModuleName(op, printer);
    // `override` is valid because the class made by `SC_MODULE` derives from `sc_module`, whose
    // destructor is virtual.
    printer << "() override ";
    emitBody(op, printer);
  }
};

struct DeleteEmitter : OpEmissionPattern<DeleteOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(DeleteOp op, EmissionPrinter &printer) override {
    printer << "delete ";
    // `delete` is a unary operator, so an operand that binds more loosely, such as a conditional,
    // must be parenthesized to be taken whole.
    printer.getInlinable(op.getPointer())
        .emitWithParensOnLowerPrecedence(Precedence::Unary);
    printer << ";\n";
  }
};

struct MemberAccessEmitter
    : ExpressionEmitter<MemberAccessOp, Precedence::Postfix> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<MemberAccessOp>();
    // Member access binds more tightly than unary operators: without parentheses, `*p.m` would
    // dereference the member and not `p`.
    printer.getInlinable(op.getObject())
        .emitWithParensOnLowerPrecedence(Precedence::Postfix);
    // The raw attribute is tested before the typed accessor reads it. If it is missing, the member
    // name still follows the diagnostic.
    if (!op.getAccessKindAttr()) {
      reportError(op, "requires attribute 'accessKind'", printer);
    } else {
      // The choice between `.` and `->` rests on the attribute alone; the type of the object is
      // not consulted.
      MemberAccessKind kind = op.getAccessKind();
      if (kind == MemberAccessKind::Arrow)
        printer << "->";
      else if (kind == MemberAccessKind::Dot)
        printer << ".";
      else
        printer.emitError(op, "member access kind not implemented");
    }
    emitRequired(op, op.getMemberNameAttr(), "memberName", printer);
  }
};

// Prints a function as a definition or a declaration and writes its parameters by name inside the
// body. Signature and uses share `argNames`, indexed by argument number.
struct FuncEmitter : OpEmissionPattern<FuncOp> {
  FuncEmitter(MLIRContext *context, const SystemCEmitterSwitches &switches)
      : OpEmissionPattern(context),
        inlineDefinitions(switches.inlineFunctions) {}

  InlineMatch matchInlinable(Value value) override {
    auto arg = dyn_cast<BlockArgument>(value);
    if (arg && getEnclosingOp<FuncOp>(arg))
      return Precedence::Atom;
    return {};
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto arg = cast<BlockArgument>(value);
    FuncOp func = getEnclosingOp<FuncOp>(arg);
    // An argument beyond the names is written as nothing.
    ArrayAttr names = func.getArgNamesAttr();
    // Tests the range before calling `emitNameAt`, which would report a missing name: with one
    // name, argument 1 fails `1 < 1` and prints nothing. Arguments of blocks other than the entry
    // block are left out too, as their numbers do not index the names.
    if (names && isEntryArgument(func, arg) &&
        arg.getArgNumber() < names.size())
      emitNameAt(func, names, arg.getArgNumber(), "argument", printer);
  }

  void emitStatement(FuncOp op, EmissionPrinter &printer) override {
    printer << "\n";
    if (op.getExternC())
      printer << "extern \"C\" ";
    Region *body = op->getNumRegions() != 0 ? &op.getBody() : nullptr;
    // Together with `body` this separates three cases: no region is an error, an empty region is a
    // declaration ending in `;`, and a region with blocks is a definition.
    bool isDefinition = body && !body->empty();
    // Member functions defined in their class are inline already.
    if (inlineDefinitions && isDefinition && !op->getParentOfType<SCModuleOp>())
      printer << "inline ";

    // Unverified IR may lack the type or the names; the typed accessors
    // would read through null attributes.
    TypeAttr typeAttr = op.getFunctionTypeAttr();
    // The attribute may hold a type that is not a function type; that gives null as well and is
    // reported below.
    auto type =
        typeAttr ? dyn_cast<FunctionType>(typeAttr.getValue()) : FunctionType();
    if (!type) {
      reportError(op, "requires a function type", printer);
      // An empty function type lets the rest of the signature print as `void name()` after the
      // diagnostic, with no further null checks.
      type = FunctionType::get(op.getContext(), {}, {});
    }
    if (type.getNumResults() != 0)
      printer.emitType(type.getResult(0));
    else
      printer << "void";
    printer << " ";
    emitRequired(op, op.getSymNameAttr(), "sym_name", printer);
    printer << "(";

    ArrayAttr names = op.getArgNamesAttr();
    if (!names) {
      reportError(op, "requires attribute 'argNames'", printer);
      // From here on `names` is not null. Being empty, it makes a definition print no parameters
      // and a declaration print its types alone.
      names = ArrayAttr::get(op.getContext(), {});
    }
    ArrayRef<Type> inputs = type.getInputs();
    // A definition takes this path even without names, while a declaration needs at least one.
    if (isDefinition || !names.empty()) {
      // The smaller count keeps the index inside both lists: three inputs with two names print two
      // parameters.
      size_t count = std::min<size_t>(inputs.size(), names.size());
      llvm::interleave(
          llvm::seq<size_t>(0, count),
          [&](size_t index) {
            printer.emitType(inputs[index]);
            printer << " ";
            emitNameAt(op, names, index, "argument", printer);
          },
          [&] { printer << ", "; });
    } else {
      // A declaration without names lists the types of all inputs, as in `int f(int, bool);`.
      llvm::interleave(
          inputs, [&](Type input) { printer.emitType(input); },
          [&] { printer << ", "; });
    }
    printer << ")";

    if (!body) {
      printer.emitError(op, "has no body region");
      printer << "\n";
    } else if (!isDefinition) {
      printer << ";\n";
    } else {
      printer << " ";
      // No scope is passed, unlike for a module, so the region is printed with braces of its own.
      printer.emitRegion(*body);
    }
  }

  // Marks definitions outside a module `inline`, which C++ requires of a function defined in
  // several translation units. Declarations are printed without it.
  const bool inlineDefinitions;
};

struct ReturnEmitter : OpEmissionPattern<ReturnOp> {
  using OpEmissionPattern::OpEmissionPattern;

  /// C++ returns at most one value.
  bool matchStatement(Operation *op) override {
    // A return with two operands does not match, so `emitStatement` can take `front()` as the
    // whole value.
    return isa<ReturnOp>(op) && op->getNumOperands() <= 1;
  }

  void emitStatement(ReturnOp op, EmissionPrinter &printer) override {
    printer << "return";
    OperandRange values = op.getReturnValues();
    if (!values.empty()) {
      printer << " ";
      // Nothing but the `;` follows the value, so it needs no parentheses at any precedence.
      printer.getInlinable(values.front()).emit();
    }
    printer << ";\n";
  }
};

/// The statement and expression forms of a call share `Derived::printCall`;
/// a call with results is written where they are used.
template <typename Op, typename Derived>
struct CallEmitterBase : ExpressionEmitter<Op, Precedence::Postfix> {
  using ExpressionEmitter<Op, Precedence::Postfix>::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    // `Derived` must be the class that inherits from this base, or the cast is invalid;
    // `printCall` is found at compile time and is not virtual.
    static_cast<Derived *>(this)->printCall(value.getDefiningOp<Op>(), printer);
  }

  void emitStatement(Op op, EmissionPrinter &printer) override {
    // Without this return a call with a result would be printed here and again in its user, and so
    // run twice.
    if (op->getNumResults() != 0)
      return;
    static_cast<Derived *>(this)->printCall(op, printer);
    printer << ";\n";
  }
};

struct CallEmitter : CallEmitterBase<CallOp, CallEmitter> {
  using CallEmitterBase::CallEmitterBase;

  void printCall(CallOp op, EmissionPrinter &printer) {
    // The symbol is written as it stands, without looking up the function it refers to.
    if (FlatSymbolRefAttr callee = op.getCalleeAttr())
      printer << callee.getValue();
    else
      reportError(op, "requires attribute 'callee'", printer);
    printer << "(";
    // The callee is an attribute, so the operands are exactly the arguments.
    emitList(op->getOperands(), Precedence::Comma, ", ", printer);
    printer << ")";
  }
};

struct CallIndirectEmitter
    : CallEmitterBase<CallIndirectOp, CallIndirectEmitter> {
  using CallEmitterBase::CallEmitterBase;

  void printCall(CallIndirectOp op, EmissionPrinter &printer) {
    // A call binds more tightly than unary operators, so a dereferenced callee prints as
    // `(*f)(x)`.
    printer.getInlinable(op.getCallee())
        .emitWithParensOnLowerPrecedence(Precedence::Postfix);
    printer << "(";
    // Here the callee is an operand too, so `op->getOperands()`, as used in `CallEmitter`, would
    // print it again as an argument.
    emitList(op.getCalleeOperands(), Precedence::Comma, ", ", printer);
    printer << ")";
  }
};

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

template <typename Ty, const char *name>
struct SignalTypeEmitter : TypeEmissionPattern<Ty> {
  void emitType(Ty type, EmissionPrinter &printer) override {
    printer << name << "<";
    // The base type goes back through the printer and may be a template itself, as in
    // `sc_in<sc_uint<8>>`.
    printer.emitType(type.getBaseType());
    printer << ">";
  }
};

/// The SystemC class name of each integer and vector type class.
template <typename Ty> StringRef getSystemCName();
// The primary template has no body, so using an emitter below with a type class that lacks a
// specialization fails the build instead of printing a wrong name.
template <> StringRef getSystemCName<IntType>() { return "sc_int"; }
template <> StringRef getSystemCName<UIntType>() { return "sc_uint"; }
template <> StringRef getSystemCName<BigIntType>() { return "sc_bigint"; }
template <> StringRef getSystemCName<BigUIntType>() { return "sc_biguint"; }
template <> StringRef getSystemCName<BitVectorType>() { return "sc_bv"; }
template <> StringRef getSystemCName<LogicVectorType>() { return "sc_lv"; }
template <> StringRef getSystemCName<IntBaseType>() { return "sc_int_base"; }
template <> StringRef getSystemCName<UIntBaseType>() { return "sc_uint_base"; }
template <> StringRef getSystemCName<SignedType>() { return "sc_signed"; }
template <> StringRef getSystemCName<UnsignedType>() { return "sc_unsigned"; }
template <> StringRef getSystemCName<BitVectorBaseType>() {
  return "sc_bv_base";
}
template <> StringRef getSystemCName<LogicVectorBaseType>() {
  return "sc_lv_base";
}
template <> StringRef getSystemCName<LogicType>() { return "sc_logic"; }

template <typename Ty> struct IntegerTypeEmitter : TypeEmissionPattern<Ty> {
  void emitType(Ty type, EmissionPrinter &printer) override {
    // The width becomes the template argument: a `UIntType` of width 8 prints as `sc_uint<8>`. The
    // cast fixes which stream overload prints it, whatever type `getWidth` returns.
    printer << getSystemCName<Ty>() << "<"
            << static_cast<int64_t>(type.getWidth()) << ">";
  }
};

// For classes that are not templates: the `_base` types, `sc_signed` and `sc_unsigned` get their
// width at run time, and `sc_logic` is a single value.
template <typename Ty> struct DynIntegerTypeEmitter : TypeEmissionPattern<Ty> {
  void emitType(Ty type, EmissionPrinter &printer) override {
    printer << getSystemCName<Ty>();
  }
};

struct ModuleTypeEmitter : TypeEmissionPattern<ModuleType> {
  void emitType(ModuleType type, EmissionPrinter &printer) override {
    // This is the name that `SC_MODULE` declares. C++ needs a complete type for a member, so the
    // module has to be printed before one that holds an instance of it.
    printer << type.getModuleName().getValue();
  }
};

} // namespace

void korvo::ExportSystemC::populateSystemCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  populateSystemCOpEmitters(patterns, context, SystemCEmitterSwitches());
}

void korvo::ExportSystemC::populateSystemCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context,
    const SystemCEmitterSwitches &switches) {
  // The four emitters registered with `switches` have constructors that take them; the others are
  // built from the context alone.
  patterns.add<SCModuleEmitter>(context, switches);
  patterns.add<CtorEmitter, SCFuncEmitter, MethodEmitter, ThreadEmitter,
               SignalWriteEmitter, SignalReadEmitter>(context);
  patterns.add<SignalEmitter>(context, switches);
  patterns.add<SensitiveEmitter>(context);
  patterns.add<InstanceDeclEmitter>(context, switches);
  patterns.add<BindPortEmitter, AssignEmitter, VariableEmitter, NewEmitter,
               DestructorEmitter, DeleteEmitter, MemberAccessEmitter>(context);
  patterns.add<FuncEmitter>(context, switches);
  patterns.add<ReturnEmitter, CallEmitter, CallIndirectEmitter>(context);
}

void korvo::ExportSystemC::populateSystemCTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns) {
  // These characters are template arguments of `SignalTypeEmitter`. A string literal cannot be
  // one, and an array can only with static storage, so `static` is required.
  static constexpr char in[] = "sc_in";
  static constexpr char inout[] = "sc_inout";
  static constexpr char out[] = "sc_out";
  static constexpr char signal[] = "sc_signal";
  // A new type class with a width belongs under `IntegerTypeEmitter` and one without under
  // `DynIntegerTypeEmitter`; both also need a `getSystemCName` specialization.
  patterns.add<
      SignalTypeEmitter<InputType, in>, SignalTypeEmitter<InOutType, inout>,
      SignalTypeEmitter<OutputType, out>, SignalTypeEmitter<SignalType, signal>,
      IntegerTypeEmitter<IntType>, IntegerTypeEmitter<UIntType>,
      IntegerTypeEmitter<BigIntType>, IntegerTypeEmitter<BigUIntType>,
      DynIntegerTypeEmitter<IntBaseType>, DynIntegerTypeEmitter<UIntBaseType>,
      DynIntegerTypeEmitter<SignedType>, DynIntegerTypeEmitter<UnsignedType>,
      IntegerTypeEmitter<BitVectorType>, IntegerTypeEmitter<LogicVectorType>,
      DynIntegerTypeEmitter<BitVectorBaseType>,
      DynIntegerTypeEmitter<LogicVectorBaseType>,
      DynIntegerTypeEmitter<LogicType>, ModuleTypeEmitter>();
}
