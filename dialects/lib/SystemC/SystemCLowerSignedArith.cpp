//===- SystemCLowerSignedArith.cpp - Signed arith into emitc --------------===//

#include "korvo/Dialect/SystemC/SystemCLowerSignedArith.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/Transforms/WalkPatternRewriteDriver.h"

using namespace mlir;

/// The signed type that C++ computes `type` in, or null where the stock
/// lowering needs no help: an integer of 8 to 64 bits becomes the signed
/// integer of its width, `index` becomes `ptrdiff_t`.
static Type signedTypeOf(Type type) {
  if (isa<IndexType>(type))
    return emitc::PtrDiffTType::get(type.getContext());
  auto integer = dyn_cast<IntegerType>(type);
  if (!integer || !integer.isSignless() ||
      !llvm::is_contained({8u, 16u, 32u, 64u}, integer.getWidth()))
    return {};
  return IntegerType::get(type.getContext(), integer.getWidth(),
                          IntegerType::Signed);
}

/// Whether `type` is an integer (not `index`) that signedTypeOf handles.
static bool isSignlessInteger(Type type) {
  return isa<IntegerType>(type) && signedTypeOf(type);
}

static bool isBool(Type type) { return type.isSignlessInteger(1); }

static Value castTo(PatternRewriter &rewriter, Location loc, Type type,
                    Value value) {
  return emitc::CastOp::create(rewriter, loc, type, value);
}

namespace {
/// A signed division or remainder computed in the signed type.
template <typename ArithOp, typename EmitCOp>
struct SignedBinaryLowering : OpRewritePattern<ArithOp> {
  using OpRewritePattern<ArithOp>::OpRewritePattern;
  LogicalResult matchAndRewrite(ArithOp op,
                                PatternRewriter &rewriter) const override {
    Type type = op.getType();
    Type signedType = signedTypeOf(type);
    if (!signedType)
      return failure();
    Location loc = op.getLoc();
    Value lhs = castTo(rewriter, loc, signedType, op.getLhs());
    Value rhs = castTo(rewriter, loc, signedType, op.getRhs());
    Value result = EmitCOp::create(rewriter, loc, signedType, lhs, rhs);
    rewriter.replaceOp(op, castTo(rewriter, loc, type, result));
    return success();
  }
};

/// For a signed predicate, the C++ comparison of the signed values, and the
/// unsigned predicate that orders i1 as the signed one does with the operands
/// swapped.
static std::optional<std::pair<emitc::CmpPredicate, arith::CmpIPredicate>>
lowerSignedPredicate(arith::CmpIPredicate predicate) {
  using arith::CmpIPredicate;
  using emitc::CmpPredicate;
  switch (predicate) {
  case CmpIPredicate::slt:
    return {{CmpPredicate::lt, CmpIPredicate::ult}};
  case CmpIPredicate::sle:
    return {{CmpPredicate::le, CmpIPredicate::ule}};
  case CmpIPredicate::sgt:
    return {{CmpPredicate::gt, CmpIPredicate::ugt}};
  case CmpIPredicate::sge:
    return {{CmpPredicate::ge, CmpIPredicate::uge}};
  default:
    return std::nullopt;
  }
}

struct SignedCompareLowering : OpRewritePattern<arith::CmpIOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(arith::CmpIOp op,
                                PatternRewriter &rewriter) const override {
    auto predicates = lowerSignedPredicate(op.getPredicate());
    if (!predicates)
      return failure();
    auto [predicate, swapped] = *predicates;
    Type type = op.getLhs().getType();
    // As a signed bit, true is -1: the order of i1 is the unsigned one
    // reversed.
    if (isBool(type)) {
      rewriter.replaceOpWithNewOp<arith::CmpIOp>(op, swapped, op.getRhs(),
                                                 op.getLhs());
      return success();
    }
    // The stock lowering already compares index in ptrdiff_t.
    if (!isSignlessInteger(type))
      return failure();
    Type signedType = signedTypeOf(type);
    Location loc = op.getLoc();
    Value lhs = castTo(rewriter, loc, signedType, op.getLhs());
    Value rhs = castTo(rewriter, loc, signedType, op.getRhs());
    rewriter.replaceOpWithNewOp<emitc::CmpOp>(op, op.getType(), predicate, lhs,
                                              rhs);
    return success();
  }
};

/// An arithmetic shift of the signed value. A shift by the width or more is
/// poison in arith and undefined in C++, so it gives 0 as the stock lowering
/// of the other shifts does, inside one expression so that the shift is not
/// evaluated then.
struct SignedShiftLowering : OpRewritePattern<arith::ShRSIOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(arith::ShRSIOp op,
                                PatternRewriter &rewriter) const override {
    Type type = op.getType();
    if (!isSignlessInteger(type))
      return failure();
    unsigned width = type.getIntOrFloatBitWidth();
    MLIRContext *context = rewriter.getContext();
    Type signedType = signedTypeOf(type);
    Type unsignedType = IntegerType::get(context, width, IntegerType::Unsigned);
    Location loc = op.getLoc();
    Value value = castTo(rewriter, loc, signedType, op.getLhs());
    Value amount = castTo(rewriter, loc, unsignedType, op.getRhs());
    Value inRange = emitc::CmpOp::create(
        rewriter, loc, rewriter.getI1Type(), emitc::CmpPredicate::lt, amount,
        emitc::ConstantOp::create(rewriter, loc, unsignedType,
                                  IntegerAttr::get(unsignedType, width)));
    Value zero = emitc::ConstantOp::create(rewriter, loc, signedType,
                                           IntegerAttr::get(signedType, 0));
    auto expression = emitc::ExpressionOp::create(
        rewriter, loc, signedType, ValueRange{value, amount, inRange, zero});
    Block &body = expression.createBody();
    {
      OpBuilder::InsertionGuard guard(rewriter);
      rewriter.setInsertionPointToStart(&body);
      Value shifted = emitc::BitwiseRightShiftOp::create(
          rewriter, loc, signedType, body.getArgument(0), body.getArgument(1));
      Value chosen = emitc::ConditionalOp::create(rewriter, loc, signedType,
                                                  body.getArgument(2), shifted,
                                                  body.getArgument(3));
      emitc::YieldOp::create(rewriter, loc, chosen);
    }
    rewriter.replaceOp(op, castTo(rewriter, loc, type, expression));
    return success();
  }
};

/// -1 or 0 of the type of `allOnes`, chosen by an i1: the sign extension of
/// a bit.
static void replaceWithBitSelect(PatternRewriter &rewriter, Operation *op,
                                 Value bit, IntegerAttr allOnes) {
  Location loc = op->getLoc();
  Type type = allOnes.getType();
  Value ones = arith::ConstantOp::create(rewriter, loc, allOnes);
  Value zero = arith::ConstantOp::create(rewriter, loc, type,
                                         rewriter.getZeroAttr(type));
  rewriter.replaceOpWithNewOp<arith::SelectOp>(op, bit, ones, zero);
}

struct SignExtendLowering : OpRewritePattern<arith::ExtSIOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(arith::ExtSIOp op,
                                PatternRewriter &rewriter) const override {
    Type from = op.getIn().getType();
    Type to = op.getType();
    if (!isSignlessInteger(to))
      return failure();
    if (isBool(from)) {
      replaceWithBitSelect(rewriter, op, op.getIn(),
                           rewriter.getIntegerAttr(to, -1));
      return success();
    }
    if (!isSignlessInteger(from))
      return failure();
    // C++ converts a negative value to an unsigned type modulo 2^N, which is
    // the sign extension.
    Value value = castTo(rewriter, op.getLoc(), signedTypeOf(from), op.getIn());
    rewriter.replaceOpWithNewOp<emitc::CastOp>(op, to, value);
    return success();
  }
};

struct IndexCastLowering : OpRewritePattern<arith::IndexCastOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(arith::IndexCastOp op,
                                PatternRewriter &rewriter) const override {
    // Towards an integer it truncates, and from 64 bits it keeps the bits,
    // neither of which needs the sign.
    Type from = op.getIn().getType();
    if (!isa<IndexType>(op.getType()) || !isSignlessInteger(from) ||
        from.getIntOrFloatBitWidth() == 64)
      return failure();
    Value value = castTo(rewriter, op.getLoc(), signedTypeOf(from), op.getIn());
    rewriter.replaceOpWithNewOp<emitc::CastOp>(op, op.getType(), value);
    return success();
  }
};

struct LowerSignedArithPass
    : public PassWrapper<LowerSignedArithPass, OperationPass<ModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(LowerSignedArithPass)

  StringRef getArgument() const override {
    return "systemc-lower-signed-arith";
  }
  StringRef getDescription() const override {
    return "Lower signed arith operations to emitc on signed types, where "
           "convert-arith-to-emitc would compute them on the signless type, "
           "which the exporter prints unsigned; run it before that pass";
  }
  void getDependentDialects(DialectRegistry &registry) const override {
    registry.insert<arith::ArithDialect, emitc::EmitCDialect>();
  }
  void runOnOperation() override {
    korvo::systemc::lowerSignedArith(getOperation());
  }
};
} // namespace

void korvo::systemc::lowerSignedArith(ModuleOp design) {
  MLIRContext *context = design.getContext();
  RewritePatternSet patterns(context);
  patterns.add<SignedBinaryLowering<arith::DivSIOp, emitc::DivOp>,
               SignedBinaryLowering<arith::RemSIOp, emitc::RemOp>,
               SignedCompareLowering, SignedShiftLowering, SignExtendLowering,
               IndexCastLowering>(context);
  // One walk, without the folding and dead code removal of the greedy
  // driver: every other operation reaches the stock lowering as written.
  walkAndApplyPatterns(design, std::move(patterns));
}

std::unique_ptr<Pass> korvo::systemc::createSystemCLowerSignedArithPass() {
  return std::make_unique<LowerSignedArithPass>();
}

void korvo::systemc::registerSystemCLowerSignedArithPass() {
  PassRegistration<LowerSignedArithPass>();
}
