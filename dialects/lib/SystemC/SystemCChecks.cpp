//===- SystemCChecks.cpp - Checks that the C++ compiler would make --------===//

#include "korvo/Dialect/SystemC/SystemCChecks.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassRegistry.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvo::systemc;

// Finds errors in names and port bindings on the design itself, where they can be reported in its
// own terms instead of by the C++ compiler. One walk first gathers the port bindings by instance;
// a second checks the names each operation carries and compares every instance whose module is
// found with that module's ports. The helpers report an error at the operation concerned and
// return false, and the results are joined without stopping, so one run reports many problems. The
// pass at the end wraps this check and fails if anything was reported.
bool korvo::systemc::isCppIdentifier(StringRef name) {
  // Built on the first call and shared by later ones. The alternative operator spellings, such as
  // `and` and `xor_eq`, are reserved words in C++ too.
  static const llvm::StringSet<> keywords = {
      "alignas",       "alignof",     "and",
      "and_eq",        "asm",         "auto",
      "bitand",        "bitor",       "bool",
      "break",         "case",        "catch",
      "char",          "char8_t",     "char16_t",
      "char32_t",      "class",       "compl",
      "concept",       "const",       "consteval",
      "constexpr",     "constinit",   "const_cast",
      "continue",      "co_await",    "co_return",
      "co_yield",      "decltype",    "default",
      "delete",        "do",          "double",
      "dynamic_cast",  "else",        "enum",
      "explicit",      "export",      "extern",
      "false",         "float",       "for",
      "friend",        "goto",        "if",
      "inline",        "int",         "long",
      "mutable",       "namespace",   "new",
      "noexcept",      "not",         "not_eq",
      "nullptr",       "operator",    "or",
      "or_eq",         "private",     "protected",
      "public",        "register",    "reinterpret_cast",
      "requires",      "return",      "short",
      "signed",        "sizeof",      "static",
      "static_assert", "static_cast", "struct",
      "switch",        "template",    "this",
      "thread_local",  "throw",       "true",
      "try",           "typedef",     "typeid",
      "typename",      "union",       "unsigned",
      "using",         "virtual",     "void",
      "volatile",      "wchar_t",     "while",
      "xor",           "xor_eq"};
  // The first character is tested apart because digits are allowed in the later ones; testing for
  // empty first keeps front() valid.
  if (name.empty() || llvm::isDigit(name.front()))
    return false;
  if (!llvm::all_of(name, [](char c) { return llvm::isAlnum(c) || c == '_'; }))
    return false;
  return !keywords.contains(name);
}

/// Reports `name` at `op` unless it can name a C++ entity.
static bool checkName(Operation *op, StringAttr name, const Twine &what) {
  // An absent name is not an error here.
  if (!name || isCppIdentifier(name.getValue()))
    return true;
  StringRef problem = "is not a C++ identifier";
  // Appending `_` tells the two problems apart: `int` becomes the valid `int_`, so it was a
  // keyword, while `a-b` stays invalid as `a-b_`. The empty name is excluded because it would
  // become `_` and pass for a keyword.
  if (!name.getValue().empty() &&
      isCppIdentifier((name.getValue() + "_").str()))
    problem = "is a C++ keyword";
  op->emitError() << what << " '" << name.getValue() << "' " << problem;
  return false;
}

static bool checkNames(Operation *op, ArrayAttr names, StringRef what) {
  bool ok = true;
  if (!names)
    return ok;
  // The name is checked before its result is joined, so each bad name in the array is reported. An
  // element that is not a string becomes null and is passed over.
  for (Attribute name : names)
    ok &= checkName(op, dyn_cast<StringAttr>(name), what);
  return ok;
}

/// "'Sub' (ports: clk, d, q)", for the errors about its bindings.
static std::string describe(SCModuleOp module) {
  std::string text = ("'" + module.getSymName() + "' (ports: ").str();
  llvm::interleave(
      module.getPortNames(),
      [&](Attribute name) { text += cast<StringAttr>(name).getValue(); },
      [&] { text += ", "; });
  return text + ")";
}

/// The value type that a port or signal carries, or null for other types.
static Type getCarriedType(Type type) {
  return TypeSwitch<Type, Type>(type)
      .Case<InputType, OutputType, InOutType, SignalType>(
          [](auto channel) { return channel.getBaseType(); })
      .Default([](Type) { return Type(); });
}

// Matches an instance's bindings against its module's ports by name. Each binding must name an
// existing port, not repeat an earlier one and carry the port's value type; afterwards each port
// must have been bound.
static bool checkBindings(InstanceDeclOp instance, SCModuleOp module,
                          ArrayRef<BindPortOp> binds) {
  bool ok = true;
  llvm::StringMap<unsigned> ports;
  for (auto [index, name] : llvm::enumerate(module.getPortNames()))
    ports[cast<StringAttr>(name).getValue()] = index;
  llvm::SmallVector<Operation *> boundBy(ports.size(), nullptr);
  TypeRange portTypes = module.getArgumentTypes();

  for (BindPortOp bind : binds) {
    StringRef portName = bind.getPortName();
    auto it = ports.find(portName);
    if (it == ports.end()) {
      bind.emitError() << "module " << describe(module) << " has no port '"
                       << portName << "'";
      ok = false;
      // Without a port there is no index to record and no type to compare.
      continue;
    }
    unsigned index = it->second;
    if (boundBy[index]) {
      bind.emitError() << "port '" << portName << "' of instance '"
                       << instance.getName() << "' of module "
                       << describe(module) << " is bound twice";
      // No `continue` here: the repeated binding still has its type checked.
      ok = false;
    }
    // Recorded even if the type turns out wrong below, so that a port with a bad binding is not
    // reported as unbound as well.
    boundBy[index] = bind;
    Type channelType = bind.getChannel().getType();
    // An opaque channel is the user's own; the compiler checks it.
    if (isa<emitc::OpaqueType>(channelType))
      continue;
    Type carried = getCarriedType(channelType);
    // Port names and module arguments run in parallel, so the index found by name also selects the
    // type.
    Type wanted = getCarriedType(portTypes[index]);
    // Only the carried types count, not the kind of channel: a signal of `i1` fits an input of
    // `i1` but not one of `i32`. A channel that is neither port nor signal carries null and so
    // does not fit a port that carries a type.
    if (carried != wanted) {
      bind.emitError() << "port '" << portName << "' of module "
                       << describe(module) << " carries " << wanted
                       << ", but the channel bound to it is " << channelType;
      ok = false;
    }
  }
  for (auto [index, bind] : llvm::enumerate(boundBy)) {
    if (bind)
      continue;
    // Reported at the instance, since there is no binding to point at.
    instance.emitError()
        << "port '" << cast<StringAttr>(module.getPortNames()[index]).getValue()
        << "' of instance '" << instance.getName() << "' of module "
        << describe(module) << " is not bound";
    ok = false;
  }
  return ok;
}

LogicalResult korvo::systemc::verifyDesignNamesAndBindings(ModuleOp design) {
  // Holds the symbols directly inside the design, which is where the modules of instances are
  // looked up.
  SymbolTable symbols(design);
  // In the order they stand, so that a second binding is the one reported.
  llvm::DenseMap<Value, llvm::SmallVector<BindPortOp>> bindings;
  // Gathered in a walk of its own, so that an instance can be checked as soon as it is met,
  // wherever its bindings stand.
  design.walk(
      [&](BindPortOp bind) { bindings[bind.getInstance()].push_back(bind); });
  bool ok = true;
  design.walk([&](Operation *op) {
    if (auto module = dyn_cast<SCModuleOp>(op)) {
      ok &= checkName(op, module.getSymNameAttr(), "module name");
      ok &= checkNames(op, module.getPortNamesAttr(), "port name");
    } else if (auto signal = dyn_cast<SignalOp>(op)) {
      ok &= checkName(op, signal.getNameAttr(), "signal name");
    } else if (auto variable = dyn_cast<VariableOp>(op)) {
      ok &= checkName(op, variable.getNameAttr(), "variable name");
    } else if (auto func = dyn_cast<SCFuncOp>(op)) {
      ok &= checkName(op, func.getNameAttr(), "function name");
    } else if (auto func = dyn_cast<FuncOp>(op)) {
      ok &= checkName(op, func.getSymNameAttr(), "function name");
      ok &= checkNames(op, func.getArgNamesAttr(), "argument name");
    } else if (auto instance = dyn_cast<InstanceDeclOp>(op)) {
      ok &= checkName(op, instance.getNameAttr(), "instance name");
      auto type = cast<ModuleType>(instance.getInstanceHandle().getType());
      // The module's name comes from the type of the instance handle, not from an attribute of the
      // instance.
      Operation *target = symbols.lookup(type.getModuleName());
      // An unknown module adds no error here, and the bindings of the instance are left unchecked.
      if (!target)
        return;
      if (auto module = dyn_cast<SCModuleOp>(target)) {
        // An instance without bindings gets an empty list from the lookup, so its ports are still
        // reported as unbound.
        ok &= checkBindings(instance, module,
                            bindings.lookup(instance.getInstanceHandle()));
        return;
      }
      instance.emitError() << "instance '" << instance.getName() << "' is of '"
                           << type.getModuleName().getValue()
                           << "', which is a '" << target->getName()
                           << "', not a 'systemc.module'";
      ok = false;
    }
  });
  return success(ok);
}

namespace {
// Changes nothing in the design; it only gives the check a place in a pass pipeline.
struct CheckDesignPass
    : public PassWrapper<CheckDesignPass, OperationPass<ModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(CheckDesignPass)

  StringRef getArgument() const override { return "systemc-check-design"; }
  StringRef getDescription() const override {
    return "Check that names are C++ identifiers and that instance bindings "
           "fit their modules";
  }
  void runOnOperation() override {
    if (failed(verifyDesignNamesAndBindings(getOperation())))
      signalPassFailure();
  }
};
} // namespace

void korvo::systemc::registerSystemCCheckPass() {
  PassRegistration<CheckDesignPass>();
}
