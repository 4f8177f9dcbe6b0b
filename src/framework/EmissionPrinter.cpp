//===- EmissionPrinter.cpp - Dispatching printer and inline emitter -------===//

#include "systemc-export/EmissionPrinter.h"

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/Region.h"
#include "llvm/ADT/StringExtras.h"

using namespace korvo::ExportSystemC;

void InlineEmitter::emit() const {
  if (pattern)
    printer.emitInlinedGuarded(*pattern, value);
  else
    emitter();
}

void InlineEmitter::emitWithParensOnLowerPrecedence(
    Precedence prec, llvm::StringRef lParen, llvm::StringRef rParen) const {
  bool parenthesise = static_cast<int>(precedence) >= static_cast<int>(prec);
  if (parenthesise)
    printer << lParen;
  emit();
  if (parenthesise)
    printer << rParen;
}

void EmissionPrinter::reportLimit(mlir::Location loc,
                                  llvm::StringRef placeholder,
                                  const llvm::Twine &message) {
  emissionFailed = true;
  *this << "<<ERROR (" << placeholder << ")>>";
  // Once is clear enough; every place may be one of millions.
  if (!limitReported) {
    limitReported = true;
    mlir::emitError(loc, message);
  }
}

void EmissionPrinter::reportNestingLimit(mlir::Location loc) {
  reportLimit(loc, "nested too deeply",
              "nesting deeper than " + llvm::Twine(maxNestingDepth) +
                  " levels cannot be emitted");
}

void EmissionPrinter::reportInlineBudget(mlir::Location loc) {
  if (!isStopped())
    reportLimit(loc, "expression too large",
                "inline expressions expand too often: values that are "
                "used several times are printed at each use");
}

void EmissionPrinter::emitInlinedGuarded(OpEmissionPatternBase &pattern,
                                         mlir::Value value) {
  if (!spendInlineBudget([&] { return value.getLoc(); }))
    return;
  nest([&] { return value.getLoc(); },
       [&] { runPattern([&] { pattern.emitInlined(value, *this); }); });
}

void EmissionPrinter::runOnFreshStack(llvm::function_ref<void()> body) {
  uintptr_t callerBase = stackBase, callerBudget = stackBudget;
  uint64_t callerThread = printingThread.load(std::memory_order_relaxed);
  // Without split stacks, LLVM runs this on a thread of its own and joins it.
  llvm::runOnNewStack(freshStackSize, [&] {
    stackBase = stackPosition();
    stackBudget = freshStackBudget;
    printingThread.store(llvm::get_threadid(), std::memory_order_relaxed);
    body();
  });
  stackBase = callerBase;
  stackBudget = callerBudget;
  printingThread.store(callerThread, std::memory_order_relaxed);
}

/// The numbers of operands and results that `name`'s traits declare;
/// unbounded where variadic or unregistered. Patterns check regions
/// themselves.
EmissionPrinter::Arity EmissionPrinter::getArity(mlir::OperationName name) {
  using namespace mlir::OpTrait;
  constexpr unsigned any = ~0u;
  Arity arity = {0, any, 0, any};
  if (!name.isRegistered())
    return arity;
  if (name.hasTrait<ZeroOperands>())
    arity.minOperands = arity.maxOperands = 0;
  else if (name.hasTrait<OneOperand>())
    arity.minOperands = arity.maxOperands = 1;
  else if (name.hasTrait<NOperands<2>::Impl>())
    arity.minOperands = arity.maxOperands = 2;
  else if (name.hasTrait<NOperands<3>::Impl>())
    arity.minOperands = arity.maxOperands = 3;
  else if (name.hasTrait<AtLeastNOperands<1>::Impl>())
    arity.minOperands = 1;
  else if (name.hasTrait<AtLeastNOperands<2>::Impl>())
    arity.minOperands = 2;
  if (name.hasTrait<ZeroResults>())
    arity.minResults = arity.maxResults = 0;
  else if (name.hasTrait<OneResult>())
    arity.minResults = arity.maxResults = 1;
  return arity;
}

const EmissionPrinter::OpInfo &
EmissionPrinter::OpInfoCache::fill(const FrozenOpEmissionPatternSet &set,
                                   mlir::OperationName name) {
  OpInfo &info = entries[name];
  info.candidates = set.getPatterns(name);
  info.arity = getArity(name);
  return info;
}

// The cold paths of emitOp stay out of its frame, since emitOp recurses once
// per level of nesting.
LLVM_ATTRIBUTE_NOINLINE static void reportMisfit(EmissionPrinter &printer,
                                                 mlir::Operation *op) {
  printer << "\n<<ERROR (operation does not match its definition)>>\n";
  mlir::InFlightDiagnostic diag = mlir::emitError(op->getLoc(), "'")
                                  << op->getName() << "' has ";
  if (EmissionPrinter::hasMissingOperand(op))
    diag << "a missing operand";
  else
    diag << op->getNumOperands() << " operands and " << op->getNumResults()
         << " results, which its definition does not allow";
}

LLVM_ATTRIBUTE_NOINLINE static void reportNoPattern(EmissionPrinter &printer,
                                                    mlir::Operation *op) {
  mlir::emitError(op->getLoc(), "no emission pattern found for '")
      << op->getName() << "'\n";
  printer << "\n<<UNSUPPORTED OPERATION (" << op->getName().getStringRef()
          << ")>>\n";
}

void EmissionPrinter::emitOp(mlir::Operation *op) {
  currentLoc = op->getLoc();
  inlineBudget += 16;
  const OpInfo &info = opInfo.get(opPatterns, op->getName());
  if (!info.arity.allows(op)) {
    emissionFailed = true;
    reportMisfit(*this, op);
    return;
  }
  for (OpEmissionPatternBase *pattern : info.candidates) {
    if (pattern->matchStatement(op)) {
      if (!nest(
              [&] { return op->getLoc(); },
              [&] { runPattern([&] { pattern->emitStatement(op, *this); }); }))
        *this << "\n";
      return;
    }
  }
  reportNoPattern(*this, op);
  emissionFailed = true;
}

void EmissionPrinter::emitType(mlir::Type type) {
  // A null type (unverified IR) has no TypeID; it takes the fallback below.
  if (type) {
    for (TypeEmissionPatternBase *pattern :
         typePatterns.getPatterns(type.getTypeID())) {
      if (pattern->match(type)) {
        nest([&] { return currentLoc; },
             [&] { runPattern([&] { pattern->emitType(type, *this); }); });
        return;
      }
    }
  }

  mlir::emitError(currentLoc, "no emission pattern found for type ")
      << type << "\n";
  flushPending();
  os << "<<UNSUPPORTED TYPE (" << type << ")>>";
  emissionFailed = true;
}

void EmissionPrinter::emitAttr(mlir::Attribute attr) {
  if (attr) {
    for (AttrEmissionPatternBase *pattern :
         attrPatterns.getPatterns(attr.getTypeID())) {
      if (pattern->match(attr)) {
        nest([&] { return currentLoc; },
             [&] { runPattern([&] { pattern->emitAttr(attr, *this); }); });
        return;
      }
    }
  }

  mlir::emitError(currentLoc, "no emission pattern found for attribute ")
      << attr << "\n";
  flushPending();
  os << "<<UNSUPPORTED ATTRIBUTE (";
  attr.print(os, /*elideType=*/false);
  os << ")>>";
  emissionFailed = true;
}

/// The operation whose patterns are asked to inline `value`: the defining
/// operation of a result, the owner of the region holding a block argument.
/// Null for an argument of a block that belongs to no operation.
static mlir::Operation *getResponsibleOp(mlir::Value value) {
  if (mlir::Operation *def = value.getDefiningOp())
    return def;
  mlir::Block *block = mlir::cast<mlir::BlockArgument>(value).getOwner();
  return block ? block->getParentOp() : nullptr;
}

InlineEmitter EmissionPrinter::getMissingOperand() {
  emissionFailed = true;
  mlir::emitError(currentLoc, "an operand to inline is missing");
  return InlineEmitter(
      Precedence::Atom, [this] { *this << "<<ERROR (missing operand)>>"; },
      *this);
}

InlineEmitter EmissionPrinter::getInlinable(mlir::Value value) {
  // Only IR that skipped the verifier has a dropped operand.
  if (LLVM_UNLIKELY(!value))
    return getMissingOperand();
  mlir::Location requestLoc = currentLoc;
  mlir::Operation *op = getResponsibleOp(value);
  // An operation that does not fit its definition is reported as a
  // statement; as an expression it cannot be printed.
  if (op) {
    const OpInfo &info = opInfo.get(opPatterns, op->getName());
    if (!info.arity.allows(op))
      return getUninlinable(value, requestLoc);
    currentLoc = op->getLoc();
    for (OpEmissionPatternBase *pattern : info.candidates) {
      InlineMatch match = pattern->matchInlinable(value);
      if (match.isSuccess())
        return InlineEmitter(match.getPrecedence(), *pattern, value, *this);
    }
  }
  return getUninlinable(value, requestLoc);
}

InlineEmitter EmissionPrinter::getUninlinable(mlir::Value value,
                                              mlir::Location requestLoc) {
  emissionFailed = true;
  auto [entry, isNew] = uninlinable.try_emplace(value);
  std::string &placeholder = entry->second;
  if (isNew) {
    mlir::InFlightDiagnostic diag =
        mlir::emitError(value.getLoc(), "inlining not supported for value '")
        << value << "'\n";
    diag.attachNote(requestLoc) << "requested to be inlined here";
    diag.report();
    llvm::raw_string_ostream(placeholder)
        << "<<INVALID VALUE TO INLINE (" << value << ")>>";
  }
  return InlineEmitter(
      Precedence::Atom,
      [value, this]() {
        // The placeholder holds the value's operation, which may be large:
        // it is an expansion like any other.
        if (!isStopped() && spendInlineBudget([&] { return value.getLoc(); }))
          *this << uninlinable.find(value)->second;
      },
      *this);
}

void EmissionPrinter::emitRegion(mlir::Region &region) {
  *this << "{\n";
  flushPending();
  os.indent();
  if (!region.empty())
    for (mlir::Operation &op : region.front())
      emitOp(&op);
  flushPending();
  os.unindent();
  *this << "}\n";
}

void EmissionPrinter::emitRegion(
    mlir::Region &region, mlir::raw_indented_ostream::DelimitedScope &scope) {
  if (region.empty())
    return;
  for (mlir::Operation &op : region.front())
    emitOp(&op);
}

mlir::InFlightDiagnostic
EmissionPrinter::emitError(mlir::Operation *op, const llvm::Twine &message) {
  emissionFailed = true;
  flushPending();
  os << "<<ERROR (" << message << ")>>";
  return op->emitOpError(message);
}

mlir::InFlightDiagnostic
EmissionPrinter::emitError(const llvm::Twine &message) {
  emissionFailed = true;
  flushPending();
  os << "<<ERROR (" << message << ")>>";
  return mlir::emitError(currentLoc, message);
}

EmissionPrinter &EmissionPrinter::operator<<(int64_t value) {
  llvm::SmallString<24> digits;
  llvm::raw_svector_ostream(digits) << value;
  return *this << digits;
}

/// Whether `text` holds only what the stream trims as blank.
static bool isBlank(llvm::StringRef text) {
  for (char c : text)
    if (!llvm::isSpace(c))
      return false;
  return true;
}

void EmissionPrinter::appendPending(llvm::StringRef str) {
  // Parts are a few characters long: one pass copies them and looks for a
  // line break, where library calls would cost more than the copy. The copy
  // goes past the end first and is taken in once the part holds no break.
  // What is rare is a call at the end, so that this needs no frame.
  size_t size = pending.size(), length = str.size();
  if (LLVM_UNLIKELY(size + length > pending.capacity()))
    return appendLong(str);
  char *out = pending.data() + size;
  for (size_t i = 0; i != length; ++i) {
    if (LLVM_UNLIKELY(str[i] == '\n'))
      return appendLines(str, i);
    out[i] = str[i];
  }
  pending.resize_for_overwrite(size + length);
  if (LLVM_UNLIKELY(pending.size() >= maxPendingSize))
    return writePending();
}

void EmissionPrinter::appendLong(llvm::StringRef str) {
  pending.reserve(pending.size() + str.size());
  appendPending(str);
}

void EmissionPrinter::appendLines(llvm::StringRef str, size_t newline) {
  // Within one write, the stream leaves out a line that is blank, but it
  // keeps what earlier writes put on that line. Where joining would change
  // which of the two applies, the line is not joined.
  llvm::StringRef lineHead = pending.str().drop_front(pendingLineStart);
  llvm::StringRef lineTail = str.take_front(newline);
  if (!lineHead.empty() && isBlank(lineTail) &&
      (!lineTail.empty() || isBlank(lineHead)))
    writePending();
  pendingLineStart = pending.size() + str.rfind('\n') + 1;
  pending.append(str.begin(), str.end());
  if (pending.size() >= maxPendingSize)
    writePending();
}

void EmissionPrinter::writePending() const {
  os << pending.str();
  pending.clear();
  pendingLineStart = 0;
}
