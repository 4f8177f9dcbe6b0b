//===- EmitCSupport.cpp - Helpers shared by the emitc pattern files -------===//

#include "EmitCSupport.h"
#include "EmitterSupport.h"

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallVector.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

/// How far the search for the places where a value is printed goes; beyond
/// it, the value is held in a local, which always keeps the meaning.
static constexpr unsigned searchLimit = 64;

std::optional<IntegerLayout> korvo::ExportSystemC::getIntegerLayout(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type))
    return IntegerLayout{integer.getWidth(), integer.isSigned()};
  if (isa<IndexType, emitc::SizeTType>(type))
    return IntegerLayout{64, false};
  if (isa<emitc::SignedSizeTType, emitc::PtrDiffTType>(type))
    return IntegerLayout{64, true};
  return std::nullopt;
}

bool korvo::ExportSystemC::isInExpression(Operation *op) {
  return isa_and_nonnull<emitc::ExpressionOp>(op->getParentOp());
}

Value korvo::ExportSystemC::getOperandOfArgument(Value value) {
  auto arg = dyn_cast_if_present<BlockArgument>(value);
  if (!arg)
    return value;
  auto expression =
      dyn_cast_or_null<emitc::ExpressionOp>(arg.getOwner()->getParentOp());
  if (!expression || arg.getArgNumber() >= expression->getNumOperands())
    return value;
  return expression->getOperand(arg.getArgNumber());
}

Value korvo::ExportSystemC::getYielded(emitc::ExpressionOp op) {
  if (op->getNumRegions() != 1 || op.getRegion().empty() ||
      op.getRegion().front().empty())
    return {};
  auto yield = dyn_cast<emitc::YieldOp>(op.getRegion().front().back());
  if (!yield || yield->getNumOperands() != 1)
    return {};
  return yield->getOperand(0);
}

Operation *korvo::ExportSystemC::getDefinition(Value value) {
  Value source = getOperandOfArgument(value);
  return source ? source.getDefiningOp() : nullptr;
}

/// Operations that compute a value from their operands and nothing else, and
/// are printed where their results are used.
static bool isPureExpression(Operation *op) {
  return isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::DivOp,
             emitc::RemOp, emitc::BitwiseAndOp, emitc::BitwiseOrOp,
             emitc::BitwiseXorOp, emitc::BitwiseNotOp,
             emitc::BitwiseLeftShiftOp, emitc::BitwiseRightShiftOp,
             emitc::LogicalAndOp, emitc::LogicalOrOp, emitc::LogicalNotOp,
             emitc::UnaryMinusOp, emitc::UnaryPlusOp, emitc::CmpOp,
             emitc::ConditionalOp, emitc::ConstantOp, emitc::LiteralOp,
             emitc::CastOp, emitc::AddressOfOp, emitc::DereferenceOp,
             emitc::MemberOp, emitc::MemberOfPtrOp, emitc::SubscriptOp,
             emitc::GetGlobalOp, UnrealizedConversionCastOp>(op);
}

/// Whether `value` is computed from constants alone, as far as the search
/// goes.
static bool isComputedFromConstants(Value value) {
  llvm::SmallVector<Value> worklist = {value};
  for (unsigned visited = 0; !worklist.empty(); ++visited) {
    Operation *def = getDefinition(worklist.pop_back_val());
    if (!def || visited > searchLimit)
      return false;
    if (def->hasTrait<OpTrait::ConstantLike>())
      continue;
    if (!isPureExpression(def) || def->getNumOperands() == 0)
      return false;
    llvm::append_range(worklist, def->getOperands());
  }
  return true;
}

Operation *korvo::ExportSystemC::getRootDefinition(Value value) {
  Operation *def = getDefinition(value);
  auto expression = dyn_cast_or_null<emitc::ExpressionOp>(def);
  if (!expression)
    return def;
  Value yielded = getYielded(expression);
  return yielded ? yielded.getDefiningOp() : nullptr;
}

bool korvo::ExportSystemC::isComplementOfVariable(Value value) {
  Operation *def = getRootDefinition(value);
  // Casts and signs are looked through, but not a cast to bool, which holds
  // no complement any more; unverified IR may cycle.
  for (unsigned depth = 0;
       depth < searchLimit &&
       isa_and_nonnull<emitc::CastOp, emitc::UnaryMinusOp, emitc::UnaryPlusOp>(
           def) &&
       def->getNumOperands() == 1;
       ++depth) {
    if (def->getNumResults() == 1 && def->getResult(0).getType().isInteger(1))
      return false;
    def = getRootDefinition(def->getOperand(0));
  }
  if (!isa_and_nonnull<emitc::BitwiseNotOp>(def) || def->getNumOperands() != 1)
    return false;
  return !isComputedFromConstants(def->getOperand(0));
}

bool korvo::ExportSystemC::checkInFunctionBody(Operation *op,
                                               EmissionPrinter &printer) {
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp()) {
    if (isa<emitc::FuncOp, korvo::systemc::SCFuncOp, korvo::systemc::CtorOp,
            korvo::systemc::DestructorOp, korvo::systemc::FuncOp>(parent))
      return true;
    if (isa<ModuleOp, korvo::systemc::SCModuleOp, emitc::ClassOp>(parent))
      break;
  }
  reportError(op, "must stand inside a function body", printer);
  printer << "\n";
  return false;
}

void korvo::ExportSystemC::emitDeclarator(Type type,
                                          llvm::function_ref<void()> emitName,
                                          EmissionPrinter &printer) {
  auto array = dyn_cast<emitc::ArrayType>(type);
  printer.emitType(array ? array.getElementType() : type);
  printer << " ";
  emitName();
  if (array)
    for (int64_t size : array.getShape())
      printer << "[" << size << "]";
}

namespace {
/// What executing an operation may do to the variables of the program.
enum class Access { None, Read, Write };
} // namespace

static Access getAccess(Operation *op) {
  if (isPureExpression(op) || isa<emitc::VariableOp, emitc::YieldOp>(op))
    return Access::None;
  if (isa<emitc::LoadOp>(op))
    return Access::Read;
  if (auto expression = dyn_cast<emitc::ExpressionOp>(op)) {
    Access access = Access::None;
    if (expression->getNumRegions() == 1 && !expression.getRegion().empty())
      for (Operation &inner : expression.getRegion().front())
        // Expressions do not nest; where unverified IR nests them, assuming
        // the worst keeps this from recursing.
        access = std::max(access, isa<emitc::ExpressionOp>(inner)
                                      ? Access::Write
                                      : getAccess(&inner));
    return access;
  }
  // Calls, assignments, control flow and whatever else may change anything.
  return Access::Write;
}

bool korvo::ExportSystemC::mayWrite(Operation *op) {
  return getAccess(op) == Access::Write;
}

/// Whether `use` is an operand that C++ evaluates only on some paths.
static bool isEvaluatedConditionally(OpOperand &use) {
  Operation *user = use.getOwner();
  if (isa<emitc::ConditionalOp>(user))
    return use.getOperandNumber() != 0;
  if (isa<emitc::LogicalAndOp, emitc::LogicalOrOp>(user))
    return use.getOperandNumber() == 1;
  return false;
}

/// Whether `op` is always printed where its result is used, so that its
/// operands are printed there too.
static bool isPrintedAtUses(Operation *op) {
  if (op->getNumResults() != 1)
    return false;
  if (isPureExpression(op) || isa<emitc::CallOpaqueOp>(op))
    return true;
  auto expression = dyn_cast<emitc::ExpressionOp>(op);
  return expression && !expression.getDoNotInline() &&
         getAccess(op) == Access::None;
}

/// The variable that `op` loads if nothing but loads and assignments use it:
/// then nothing but an assignment to it can change it.
static Value getPrivateVariable(Operation *op) {
  if (!isa<emitc::LoadOp>(op) || op->getNumOperands() != 1)
    return {};
  Value place = op->getOperand(0);
  if (!place.getDefiningOp<emitc::VariableOp>())
    return {};
  unsigned count = 0;
  for (OpOperand &use : place.getUses()) {
    if (++count > searchLimit)
      return {};
    Operation *user = use.getOwner();
    if (!isa<emitc::LoadOp>(user) &&
        !(isa<emitc::AssignOp>(user) && use.getOperandNumber() == 0))
      return {};
  }
  return place;
}

/// What `other` may do to what a value reads from `variable`, if that is
/// a private variable.
static Access getAccessTo(Operation *other, Value variable) {
  if (variable && isa<emitc::AssignOp>(other) && other->getNumOperands() == 2 &&
      other->getOperand(0) != variable)
    return Access::None;
  return getAccess(other);
}

/// Whether the text of `op`, a value of the given access, may be printed in
/// `anchor`, a statement that uses it through `use`; `variable` is the
/// private variable it reads, if any.
static bool canPrintAt(Operation *op, Access access, Value variable,
                       Operation *anchor, OpOperand &use) {
  if (anchor->getBlock() != op->getBlock() || !op->isBeforeInBlock(anchor))
    return false;
  // Other operations with results may be printed where those are used.
  if (anchor->getNumResults() != 0 &&
      !isa<emitc::LoadOp, emitc::CallOp, emitc::ExpressionOp,
           korvo::systemc::VariableOp>(anchor))
    return false;
  // A load or expression that is itself printed at its uses guarantees only
  // that nothing in between writes.
  if (access == Access::Write && getAccess(anchor) == Access::Read)
    return false;
  // The bounds after the first are evaluated at every iteration.
  if (auto loop = dyn_cast<emitc::ForOp>(anchor)) {
    if (use.getOperandNumber() != 0) {
      if (access == Access::Write || loop->getNumRegions() != 1 ||
          loop.getRegion().empty())
        return false;
      unsigned count = 0;
      for (Operation &inner : loop.getRegion().front())
        if (++count > searchLimit ||
            getAccessTo(&inner, variable) == Access::Write)
          return false;
    }
  }
  unsigned count = 0;
  for (Operation *between = op->getNextNode(); between != anchor;
       between = between->getNextNode()) {
    if (++count > searchLimit)
      return false;
    Access other = getAccessTo(between, variable);
    if (other == Access::Write ||
        (access == Access::Write && other == Access::Read))
      return false;
  }
  return true;
}

bool korvo::ExportSystemC::isPrinted(Value result) {
  llvm::SmallVector<Value> worklist = {result};
  // A value reached along several paths is looked at once, so that a value
  // used many times is not taken for printed only because the search ended.
  llvm::SmallDenseSet<Value, 16> seen = {result};
  unsigned visited = 0;
  while (!worklist.empty()) {
    for (OpOperand &use : worklist.pop_back_val().getUses()) {
      if (++visited > searchLimit)
        return true;
      Operation *user = use.getOwner();
      // An expression prints its operands where its body uses them, and
      // what its body yields where the expression is printed.
      if (auto expression = dyn_cast<emitc::ExpressionOp>(user)) {
        Region &body = expression->getRegion(0);
        if (!body.empty() && use.getOperandNumber() < body.getNumArguments())
          if (seen.insert(body.getArgument(use.getOperandNumber())).second)
            worklist.push_back(body.getArgument(use.getOperandNumber()));
        continue;
      }
      if (isa<emitc::YieldOp>(user) && isInExpression(user))
        user = user->getParentOp();
      // These print their operands only where their own results are used.
      bool printsAtUses =
          isPrintedAtUses(user) ||
          ((isa<emitc::LoadOp>(user) || isa<emitc::ExpressionOp>(user)) &&
           user->getNumResults() == 1 && !mayWrite(user));
      if (!printsAtUses)
        return true;
      if (seen.insert(user->getResult(0)).second)
        worklist.push_back(user->getResult(0));
    }
  }
  return false;
}

bool korvo::ExportSystemC::holdsResultInLocal(Operation *op) {
  if (op->getNumResults() != 1 || isInExpression(op))
    return false;
  // The condition of a do-while loop is printed in the loop's header.
  if (auto loop = dyn_cast_or_null<emitc::DoOp>(op->getParentOp()))
    if (op->getParentRegion() == &loop.getConditionRegion())
      return false;
  Value result = op->getResult(0);
  if (!isPrinted(result))
    return false;
  if (auto expression = dyn_cast<emitc::ExpressionOp>(op))
    if (expression.getDoNotInline())
      return true;
  Access access = getAccess(op);
  if (access == Access::None)
    return false;

  Value variable = getPrivateVariable(op);
  // Follow the uses through the expressions printed where they are used to
  // the statements that print them.
  llvm::SmallVector<Value> worklist = {result};
  unsigned visited = 0;
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    // What may change something runs once, so it is printed once.
    if (access == Access::Write && !value.hasOneUse())
      return true;
    for (OpOperand &use : value.getUses()) {
      if (++visited > searchLimit)
        return true;
      Operation *user = use.getOwner();
      if (access == Access::Write && isEvaluatedConditionally(use))
        return true;
      if (isPrintedAtUses(user)) {
        // Inside an expression's body its operand may be used anywhere.
        if (access == Access::Write && isa<emitc::ExpressionOp>(user))
          return true;
        worklist.push_back(user->getResult(0));
        continue;
      }
      if (!canPrintAt(op, access, variable, user, use))
        return true;
    }
  }
  return false;
}
