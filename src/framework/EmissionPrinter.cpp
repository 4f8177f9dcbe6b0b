//===- EmissionPrinter.cpp - Dispatching printer and inline emitter -------===//

#include "systemc-export/EmissionPrinter.h"

#include "mlir/IR/Operation.h"
#include "mlir/IR/Region.h"

using namespace korvo::ExportSystemC;

void InlineEmitter::emitWithParensOnLowerPrecedence(
    Precedence prec, llvm::StringRef lParen, llvm::StringRef rParen) const {
  bool parenthesise = static_cast<int>(precedence) >= static_cast<int>(prec);
  if (parenthesise)
    printer << lParen;
  emitter();
  if (parenthesise)
    printer << rParen;
}

void EmissionPrinter::emitOp(mlir::Operation *op) {
  currentLoc = op->getLoc();
  for (OpEmissionPatternBase *pattern : opPatterns.getPatterns(op->getName())) {
    if (pattern->matchStatement(op)) {
      pattern->emitStatement(op, *this);
      return;
    }
  }

  mlir::emitError(op->getLoc(), "no emission pattern found for '")
      << op->getName() << "'\n";
  os << "\n<<UNSUPPORTED OPERATION (" << op->getName() << ")>>\n";
  emissionFailed = true;
}

void EmissionPrinter::emitType(mlir::Type type) {
  for (TypeEmissionPatternBase *pattern :
       typePatterns.getPatterns(type.getTypeID())) {
    if (pattern->match(type)) {
      pattern->emitType(type, *this);
      return;
    }
  }

  mlir::emitError(currentLoc, "no emission pattern found for type ")
      << type << "\n";
  os << "<<UNSUPPORTED TYPE (" << type << ")>>";
  emissionFailed = true;
}

void EmissionPrinter::emitAttr(mlir::Attribute attr) {
  for (AttrEmissionPatternBase *pattern :
       attrPatterns.getPatterns(attr.getTypeID())) {
    if (pattern->match(attr)) {
      pattern->emitAttr(attr, *this);
      return;
    }
  }

  mlir::emitError(currentLoc, "no emission pattern found for attribute ")
      << attr << "\n";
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

llvm::ArrayRef<EmissionPrinter::BoundPattern>
EmissionPrinter::BoundPatternCache::get(const FrozenOpEmissionPatternSet &set,
                                        mlir::OperationName name,
                                        EmissionPrinter *printer) {
  auto [it, inserted] = entries.try_emplace(name);
  if (inserted)
    for (OpEmissionPatternBase *pattern : set.getPatterns(name))
      it->second.push_back({pattern, printer});
  return it->second;
}

InlineEmitter EmissionPrinter::getInlinable(mlir::Value value) {
  mlir::Location requestLoc = currentLoc;
  if (mlir::Operation *op = getResponsibleOp(value)) {
    currentLoc = op->getLoc();
    for (const BoundPattern &candidate :
         inlineCandidates.get(opPatterns, op->getName(), this)) {
      InlineMatch match = candidate.pattern->matchInlinable(value);
      if (match.isSuccess()) {
        const BoundPattern *bound = &candidate;
        return InlineEmitter(
            match.getPrecedence(),
            [bound, value]() {
              bound->pattern->emitInlined(value, *bound->printer);
            },
            *this);
      }
    }
  }

  emissionFailed = true;
  mlir::InFlightDiagnostic diag =
      mlir::emitError(value.getLoc(), "inlining not supported for value '")
      << value << "'\n";
  diag.attachNote(requestLoc) << "requested to be inlined here";
  diag.report();
  return InlineEmitter(
      Precedence::Atom,
      [value, this]() {
        os << "<<INVALID VALUE TO INLINE (" << value << ")>>";
      },
      *this);
}

void EmissionPrinter::emitRegion(mlir::Region &region) {
  os << "{\n";
  os.indent();
  if (!region.empty())
    for (mlir::Operation &op : region.front())
      emitOp(&op);
  os.unindent();
  os << "}\n";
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
  os << "<<ERROR (" << message << ")>>";
  return op->emitOpError(message);
}

mlir::InFlightDiagnostic
EmissionPrinter::emitError(const llvm::Twine &message) {
  emissionFailed = true;
  os << "<<ERROR (" << message << ")>>";
  return mlir::emitError(currentLoc, message);
}

EmissionPrinter &EmissionPrinter::operator<<(llvm::StringRef str) {
  os << str;
  return *this;
}

EmissionPrinter &EmissionPrinter::operator<<(int64_t value) {
  os << value;
  return *this;
}
