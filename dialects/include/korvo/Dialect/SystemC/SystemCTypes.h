//===- SystemCTypes.h - SystemC types ---------------------------*- C++ -*-===//
//
// The channel, logic and module types come from ODS. The integer and vector
// types are written here by hand: each arbitrary-width base class accepts its
// fixed-width form in its class test, the way SystemC's sc_int<W> is an
// sc_int_base. These twelve classes declare no explicit TypeID; MLIR's
// fallback registration names them by their qualified class name.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "korvo/Dialect/SystemC/SystemCTypes.h.inc"

namespace korvo {
namespace systemc {
namespace detail {
struct WidthTypeStorage : public mlir::TypeStorage {
  using KeyTy = unsigned;

  explicit WidthTypeStorage(unsigned width) : width(width) {}
  bool operator==(const KeyTy &key) const { return key == width; }
  static WidthTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                     const KeyTy &key) {
    return new (allocator.allocate<WidthTypeStorage>()) WidthTypeStorage(key);
  }

  unsigned width;
};
} // namespace detail

/// An arbitrary-width SystemC class whose class test also accepts its
/// fixed-width form, `ConcreteT::FixedWidth`.
template <typename ConcreteT>
class ArbitraryWidthType
    : public mlir::Type::TypeBase<ConcreteT, mlir::Type, mlir::TypeStorage> {
public:
  using Base = mlir::Type::TypeBase<ConcreteT, mlir::Type, mlir::TypeStorage>;
  using Base::Base;

  static ConcreteT get(mlir::MLIRContext *context) {
    return Base::get(context);
  }
  static bool classof(mlir::Type type) {
    mlir::TypeID id = type.getTypeID();
    return id == mlir::TypeID::get<ConcreteT>() ||
           id == mlir::TypeID::get<typename ConcreteT::FixedWidth>();
  }
};

/// A SystemC class template instance over a bit width.
template <typename ConcreteT, typename BaseT>
class FixedWidthType
    : public mlir::Type::TypeBase<ConcreteT, BaseT, detail::WidthTypeStorage> {
public:
  using Base = mlir::Type::TypeBase<ConcreteT, BaseT, detail::WidthTypeStorage>;
  using Base::Base;

  static ConcreteT get(mlir::MLIRContext *context, unsigned width) {
    return Base::get(context, width);
  }
  unsigned getWidth() const { return this->getImpl()->width; }
};

class IntType;
class UIntType;
class BigIntType;
class BigUIntType;
class BitVectorType;
class LogicVectorType;

/// sc_int_base.
class IntBaseType : public ArbitraryWidthType<IntBaseType> {
public:
  using ArbitraryWidthType::ArbitraryWidthType;
  using FixedWidth = IntType;
  static constexpr llvm::StringLiteral name = "systemc.int_base";
};

/// sc_int<W>.
class IntType : public FixedWidthType<IntType, IntBaseType> {
public:
  using FixedWidthType::FixedWidthType;
  static constexpr llvm::StringLiteral name = "systemc.int";
};

/// sc_uint_base.
class UIntBaseType : public ArbitraryWidthType<UIntBaseType> {
public:
  using ArbitraryWidthType::ArbitraryWidthType;
  using FixedWidth = UIntType;
  static constexpr llvm::StringLiteral name = "systemc.uint_base";
};

/// sc_uint<W>.
class UIntType : public FixedWidthType<UIntType, UIntBaseType> {
public:
  using FixedWidthType::FixedWidthType;
  static constexpr llvm::StringLiteral name = "systemc.uint";
};

/// sc_signed.
class SignedType : public ArbitraryWidthType<SignedType> {
public:
  using ArbitraryWidthType::ArbitraryWidthType;
  using FixedWidth = BigIntType;
  static constexpr llvm::StringLiteral name = "systemc.signed";
};

/// sc_bigint<W>.
class BigIntType : public FixedWidthType<BigIntType, SignedType> {
public:
  using FixedWidthType::FixedWidthType;
  static constexpr llvm::StringLiteral name = "systemc.bigint";
};

/// sc_unsigned.
class UnsignedType : public ArbitraryWidthType<UnsignedType> {
public:
  using ArbitraryWidthType::ArbitraryWidthType;
  using FixedWidth = BigUIntType;
  static constexpr llvm::StringLiteral name = "systemc.unsigned";
};

/// sc_biguint<W>.
class BigUIntType : public FixedWidthType<BigUIntType, UnsignedType> {
public:
  using FixedWidthType::FixedWidthType;
  static constexpr llvm::StringLiteral name = "systemc.biguint";
};

/// sc_bv_base.
class BitVectorBaseType : public ArbitraryWidthType<BitVectorBaseType> {
public:
  using ArbitraryWidthType::ArbitraryWidthType;
  using FixedWidth = BitVectorType;
  static constexpr llvm::StringLiteral name = "systemc.bv_base";
};

/// sc_bv<W>.
class BitVectorType : public FixedWidthType<BitVectorType, BitVectorBaseType> {
public:
  using FixedWidthType::FixedWidthType;
  static constexpr llvm::StringLiteral name = "systemc.bv";
};

/// sc_lv_base.
class LogicVectorBaseType : public ArbitraryWidthType<LogicVectorBaseType> {
public:
  using ArbitraryWidthType::ArbitraryWidthType;
  using FixedWidth = LogicVectorType;
  static constexpr llvm::StringLiteral name = "systemc.lv_base";
};

/// sc_lv<W>.
class LogicVectorType
    : public FixedWidthType<LogicVectorType, LogicVectorBaseType> {
public:
  using FixedWidthType::FixedWidthType;
  static constexpr llvm::StringLiteral name = "systemc.lv";
};

/// The type a port or signal carries, or null for any other type.
mlir::Type getChannelBaseType(mlir::Type type);

/// Like getChannelBaseType, but a non-channel type maps to itself.
inline mlir::Type getChannelBaseTypeOrSelf(mlir::Type type) {
  if (mlir::Type base = getChannelBaseType(type))
    return base;
  return type;
}

/// Whether `type` is `() -> ()`, the type of a systemc.func handle.
bool isFuncHandleType(mlir::Type type);

} // namespace systemc
} // namespace korvo

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_H
