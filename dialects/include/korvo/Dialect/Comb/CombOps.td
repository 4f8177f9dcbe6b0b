//===- CombOps.td - Combinational logic operations ---------*- tablegen -*-===//

#ifndef KORVO_DIALECT_COMB_COMBOPS_TD
#define KORVO_DIALECT_COMB_COMBOPS_TD

include "korvo/Dialect/Comb/CombDialect.td"
include "mlir/IR/EnumAttr.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class Comb_Op<string mnemonic, list<Trait> traits = []>
    : Op<Comb_Dialect, mnemonic, !listconcat(traits, [Pure])>;

// A signless integer of at least one bit.
def Comb_Integer : Type<
    CPred<"::korvo::comb::isCombInteger($_self)">,
    "signless integer of at least 1 bit", "::mlir::IntegerType">;

//===----------------------------------------------------------------------===//
// Arithmetic, bitwise logic and shifts
//===----------------------------------------------------------------------===//

class Comb_BinaryOp<string mnemonic, string opSummary, string opDescription>
    : Comb_Op<mnemonic, [SameOperandsAndResultType]> {
  let summary = opSummary;
  let description = opDescription # [{

    ```mlir
    systemc.cpp.func @f(%x: !systemc.uint<12>, %y: !systemc.uint<12>) -> !systemc.uint<12> {
      %a = comb.from_systemc %x : !systemc.uint<12> -> i12
      %b = comb.from_systemc %y : !systemc.uint<12> -> i12
      %r = comb.}] # mnemonic # [{ %a, %b : i12
      %s = comb.to_systemc %r : i12 -> !systemc.uint<12>
      systemc.cpp.return %s : !systemc.uint<12>
    }
    ```
  }];
  let arguments = (ins Comb_Integer:$lhs, Comb_Integer:$rhs);
  let results = (outs Comb_Integer:$result);
  let assemblyFormat = "$lhs `,` $rhs attr-dict `:` type($result)";
}

def Comb_AddOp : Comb_BinaryOp<"add", "Sum modulo 2^W",
  "The low `W` bits of the sum.">;
def Comb_SubOp : Comb_BinaryOp<"sub", "Difference modulo 2^W",
  "The low `W` bits of `lhs - rhs` in two's complement.">;
def Comb_MulOp : Comb_BinaryOp<"mul", "Product modulo 2^W",
  "The low `W` bits of the product; the same for signed and unsigned "
  "operands.">;
def Comb_DivUOp : Comb_BinaryOp<"divu", "Unsigned quotient",
  "The quotient of the operands read as unsigned numbers, rounded down. "
  "Division by zero gives all ones.">;
def Comb_DivSOp : Comb_BinaryOp<"divs", "Signed quotient",
  "The quotient of the operands read in two's complement, truncated toward "
  "zero. Division by zero gives all ones (-1); the most negative value "
  "divided by -1 gives the most negative value.">;
def Comb_ModUOp : Comb_BinaryOp<"modu", "Unsigned remainder",
  "The remainder of the unsigned division. The remainder of a division by "
  "zero is `lhs`.">;
def Comb_ModSOp : Comb_BinaryOp<"mods", "Signed remainder",
  "The remainder of the signed division, with the sign of `lhs`. The "
  "remainder of a division by zero is `lhs`; that of the most negative value "
  "divided by -1 is 0.">;
def Comb_AndOp : Comb_BinaryOp<"and", "Bitwise and", "Each bit is set where "
  "both operands have it set.">;
def Comb_OrOp : Comb_BinaryOp<"or", "Bitwise or", "Each bit is set where "
  "either operand has it set.">;
def Comb_XorOp : Comb_BinaryOp<"xor", "Bitwise exclusive or", "Each bit is "
  "set where exactly one operand has it set.">;
def Comb_ShlOp : Comb_BinaryOp<"shl", "Left shift",
  "`lhs` shifted left by `rhs`, read as an unsigned number, with zeros "
  "shifted in. A shift by the width or more gives 0.">;
def Comb_ShrUOp : Comb_BinaryOp<"shru", "Logical right shift",
  "`lhs` shifted right by `rhs`, read as an unsigned number, with zeros "
  "shifted in. A shift by the width or more gives 0.">;
def Comb_ShrSOp : Comb_BinaryOp<"shrs", "Arithmetic right shift",
  "`lhs` shifted right by `rhs`, read as an unsigned number, with copies of "
  "the sign bit shifted in. A shift by the width or more gives all copies of "
  "the sign bit.">;

//===----------------------------------------------------------------------===//
// Comparison and selection
//===----------------------------------------------------------------------===//

def Comb_ICmpPredicate : I64EnumAttr<"ICmpPredicate", "integer comparison", [
  I64EnumAttrCase<"eq", 0>,
  I64EnumAttrCase<"ne", 1>,
  I64EnumAttrCase<"slt", 2>,
  I64EnumAttrCase<"sle", 3>,
  I64EnumAttrCase<"sgt", 4>,
  I64EnumAttrCase<"sge", 5>,
  I64EnumAttrCase<"ult", 6>,
  I64EnumAttrCase<"ule", 7>,
  I64EnumAttrCase<"ugt", 8>,
  I64EnumAttrCase<"uge", 9>
]> {
  let cppNamespace = "::korvo::comb";
}

def Comb_ICmpOp : Comb_Op<"icmp", [
    AllTypesMatch<["lhs", "rhs"]>
]> {
  let summary = "Integer comparison";
  let description = [{
    Compares the operands as unsigned (`ult`, `ule`, `ugt`, `uge`) or
    two's-complement (`slt`, `sle`, `sgt`, `sge`) numbers, or for equality
    (`eq`, `ne`), and gives 1 when the predicate holds.

    ```mlir
    systemc.cpp.func @f(%x: !systemc.uint<12>, %y: !systemc.uint<12>) -> i1 {
      %xv = comb.from_systemc %x : !systemc.uint<12> -> i12
      %yv = comb.from_systemc %y : !systemc.uint<12> -> i12
      %lt = comb.icmp slt %xv, %yv : i12
      systemc.cpp.return %lt : i1
    }
    ```
  }];
  let arguments = (ins Comb_ICmpPredicate:$predicate, Comb_Integer:$lhs,
                       Comb_Integer:$rhs);
  let results = (outs I1:$result);
  let assemblyFormat = "$predicate $lhs `,` $rhs attr-dict `:` type($lhs)";
}

def Comb_MuxOp : Comb_Op<"mux", [
    AllTypesMatch<["trueValue", "falseValue", "result"]>
]> {
  let summary = "Selects one of two values";
  let description = [{
    `trueValue` when `cond` is 1, else `falseValue`.

    ```mlir
    systemc.cpp.func @f(%c: i1, %x: !systemc.uint<12>, %y: !systemc.uint<12>) -> !systemc.uint<12> {
      %a = comb.from_systemc %x : !systemc.uint<12> -> i12
      %b = comb.from_systemc %y : !systemc.uint<12> -> i12
      %r = comb.mux %c, %a, %b : i12
      %s = comb.to_systemc %r : i12 -> !systemc.uint<12>
      systemc.cpp.return %s : !systemc.uint<12>
    }
    ```
  }];
  let arguments = (ins I1:$cond, Comb_Integer:$trueValue,
                       Comb_Integer:$falseValue);
  let results = (outs Comb_Integer:$result);
  let assemblyFormat = [{
    $cond `,` $trueValue `,` $falseValue attr-dict `:` type($result)
  }];
}

//===----------------------------------------------------------------------===//
// Bit structure
//===----------------------------------------------------------------------===//

def Comb_ConcatOp : Comb_Op<"concat", [
    DeclareOpInterfaceMethods<InferTypeOpInterface>
]> {
  let summary = "Joins values, the first at the most significant end";
  let description = [{
    The result is as wide as all operands together; the first operand gives
    its highest bits, the last its lowest. At least one operand is needed.

    ```mlir
    systemc.cpp.func @f(%h: !systemc.uint<4>, %lo: i8) -> !systemc.uint<12> {
      %hi = comb.from_systemc %h : !systemc.uint<4> -> i4
      %r = comb.concat %hi, %lo : i4, i8
      %s = comb.to_systemc %r : i12 -> !systemc.uint<12>
      systemc.cpp.return %s : !systemc.uint<12>
    }
    ```
  }];
  let arguments = (ins Variadic<Comb_Integer>:$inputs);
  let results = (outs Comb_Integer:$result);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasVerifier = 1;
}

def Comb_ExtractOp : Comb_Op<"extract"> {
  let summary = "A range of bits";
  let description = [{
    The bits `lowBit` up to `lowBit` + the result width - 1 of `input`; the
    range must lie inside the input.

    ```mlir
    systemc.cpp.func @f(%x: !systemc.uint<12>) -> !systemc.uint<3> {
      %a = comb.from_systemc %x : !systemc.uint<12> -> i12
      %r = comb.extract %a from 4 : (i12) -> i3
      %s = comb.to_systemc %r : i3 -> !systemc.uint<3>
      systemc.cpp.return %s : !systemc.uint<3>
    }
    ```
  }];
  let arguments = (ins Comb_Integer:$input, I32Attr:$lowBit);
  let results = (outs Comb_Integer:$result);
  let assemblyFormat = [{
    $input `from` $lowBit attr-dict `:` functional-type($input, $result)
  }];
  let hasVerifier = 1;
}

def Comb_ReplicateOp : Comb_Op<"replicate"> {
  let summary = "The input repeated";
  let description = [{
    The input concatenated with itself; the result width is a multiple of
    the input width.

    ```mlir
    systemc.cpp.func @f(%x: !systemc.uint<4>) -> !systemc.uint<12> {
      %a = comb.from_systemc %x : !systemc.uint<4> -> i4
      %r = comb.replicate %a : (i4) -> i12
      %s = comb.to_systemc %r : i12 -> !systemc.uint<12>
      systemc.cpp.return %s : !systemc.uint<12>
    }
    ```
  }];
  let arguments = (ins Comb_Integer:$input);
  let results = (outs Comb_Integer:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasVerifier = 1;
}

def Comb_ParityOp : Comb_Op<"parity"> {
  let summary = "Exclusive or of all bits";
  let description = [{
    1 when an odd number of the input's bits are set.

    ```mlir
    systemc.cpp.func @f(%x: !systemc.uint<12>) -> i1 {
      %a = comb.from_systemc %x : !systemc.uint<12> -> i12
      %p = comb.parity %a : i12
      systemc.cpp.return %p : i1
    }
    ```
  }];
  let arguments = (ins Comb_Integer:$input);
  let results = (outs I1:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

//===----------------------------------------------------------------------===//
// Conversions to and from SystemC storage
//===----------------------------------------------------------------------===//

def Comb_FromSystemCOp : Comb_Op<"from_systemc"> {
  let summary = "Reads a SystemC integer or vector as an integer";
  let description = [{
    The bits of `input`, of type `!systemc.uint<W>`, `int<W>` (both up to
    64 bits), `biguint<W>`, `bigint<W>`, `bv<W>`, or `!systemc.logic`
    (`W` = 1), as a `W`-bit integer; a signed value gives its
    two's-complement bits.

    ```mlir
    systemc.cpp.func @f(%x: !systemc.bigint<70>) -> !systemc.biguint<70> {
      %v = comb.from_systemc %x : !systemc.bigint<70> -> i70
      %s = comb.to_systemc %v : i70 -> !systemc.biguint<70>
      systemc.cpp.return %s : !systemc.biguint<70>
    }
    ```
  }];
  let arguments = (ins AnyType:$input);
  let results = (outs Comb_Integer:$result);
  let assemblyFormat = [{
    $input attr-dict `:` qualified(type($input)) `->` type($result)
  }];
  let hasVerifier = 1;
}

def Comb_ToSystemCOp : Comb_Op<"to_systemc"> {
  let summary = "Writes an integer into a SystemC integer or vector";
  let description = [{
    A `W`-bit integer as a value of `!systemc.uint<W>`, `int<W>` (both up to
    64 bits), `biguint<W>`, `bigint<W>`, `bv<W>`, `lv<W>`, or
    `!systemc.logic` (`W` = 1); a signed type reads the bits in two's
    complement.

    ```mlir
    systemc.cpp.func @f(%a: !systemc.uint<40>, %b: !systemc.uint<30>) -> !systemc.bigint<70> {
      %x = comb.from_systemc %a : !systemc.uint<40> -> i40
      %y = comb.from_systemc %b : !systemc.uint<30> -> i30
      %v = comb.concat %x, %y : i40, i30
      %s = comb.to_systemc %v : i70 -> !systemc.bigint<70>
      systemc.cpp.return %s : !systemc.bigint<70>
    }
    ```
  }];
  let arguments = (ins Comb_Integer:$input);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $input attr-dict `:` type($input) `->` qualified(type($result))
  }];
  let hasVerifier = 1;
}

#endif // KORVO_DIALECT_COMB_COMBOPS_TD
