//===- DialectTypesTest.cpp - Class tests of the systemc types ------------===//

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/IR/MLIRContext.h"

#include "gtest/gtest.h"

using namespace korvo::systemc;

namespace {

// Checks that a class test on a base type of the systemc dialect also accepts the fixed-width form
// of its family, while the TypeIDs stay distinct, and that channel types give back the type they
// were built with. The fixture loads the dialect into its own context in the constructor, because
// a dialect's types can be created only once it is loaded. One template helper runs the same
// checks for each pair of base and fixed-width class, and the tests add the cases that cross
// families.
struct DialectTypes : ::testing::Test {
  DialectTypes() { context.loadDialect<SystemCDialect>(); }
  mlir::MLIRContext context;
};

/// A base class accepts its own fixed-width form and nothing else; the
/// fixed-width class never accepts the base.
template <typename Base, typename Fixed>
void expectBaseAcceptsFixedWidth(mlir::MLIRContext *context) {
  mlir::Type base = Base::get(context);
  mlir::Type fixed = Fixed::get(context, 8);
  EXPECT_TRUE(mlir::isa<Base>(base));
  EXPECT_TRUE(mlir::isa<Base>(fixed));
  EXPECT_TRUE(mlir::isa<Fixed>(fixed));
  EXPECT_FALSE(mlir::isa<Fixed>(base));
  // The IDs differ, so Base can accept the fixed-width form above only if its class test looks
  // beyond its own TypeID.
  EXPECT_NE(base.getTypeID(), fixed.getTypeID());
  EXPECT_EQ(fixed.getTypeID(), mlir::TypeID::get<Fixed>());
  EXPECT_EQ(base.getTypeID(), mlir::TypeID::get<Base>());
  EXPECT_EQ(mlir::cast<Fixed>(fixed).getWidth(), 8u);
  // Unrelated classes stay apart.
  EXPECT_FALSE(mlir::isa<LogicType>(fixed));
  EXPECT_FALSE(mlir::isa<Base>(LogicType::get(context)));
}

TEST_F(DialectTypes, BaseClassTestsAcceptTheirFixedWidthForms) {
  expectBaseAcceptsFixedWidth<IntBaseType, IntType>(&context);
  expectBaseAcceptsFixedWidth<UIntBaseType, UIntType>(&context);
  expectBaseAcceptsFixedWidth<SignedType, BigIntType>(&context);
  expectBaseAcceptsFixedWidth<UnsignedType, BigUIntType>(&context);
  expectBaseAcceptsFixedWidth<BitVectorBaseType, BitVectorType>(&context);
  expectBaseAcceptsFixedWidth<LogicVectorBaseType, LogicVectorType>(&context);
  // Bases of different families do not accept each other's forms.
  EXPECT_FALSE(mlir::isa<IntBaseType>(UIntType::get(&context, 4)));
  EXPECT_FALSE(mlir::isa<SignedType>(IntType::get(&context, 4)));
}

TEST_F(DialectTypes, ChannelTypesCarryTheirBaseType) {
  mlir::Type i32 = mlir::IntegerType::get(&context, 32);
  EXPECT_EQ(InputType::get(&context, i32).getBaseType(), i32);
  // A channel type can itself be a base type. Only one level is taken off, so the signal gives
  // back the output type and not i32.
  EXPECT_EQ(
      SignalType::get(&context, OutputType::get(&context, i32)).getBaseType(),
      OutputType::get(&context, i32));
  EXPECT_FALSE(mlir::isa<InOutType>(InputType::get(&context, i32)));
  auto module =
      ModuleType::get(&context, mlir::StringAttr::get(&context, "Sub"));
  EXPECT_EQ(module.getModuleName().getValue(), "Sub");
}

} // namespace
