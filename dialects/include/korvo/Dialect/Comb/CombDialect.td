//===- CombDialect.td - Combinational logic dialect --------*- tablegen -*-===//

#ifndef KORVO_DIALECT_COMB_COMBDIALECT_TD
#define KORVO_DIALECT_COMB_COMBDIALECT_TD

include "mlir/IR/DialectBase.td"

def Comb_Dialect : Dialect {
  let name = "comb";
  let cppNamespace = "::korvo::comb";
  let summary = "Combinational logic on integers of any width";
  let description = [{
    Operations on signless builtin integers of any width from 1 bit up (`i1`,
    `i12`, `i65`, `i4096`), with the modular two's-complement semantics of a
    hardware description language: every result has exactly its declared
    width, and signedness belongs to the operation (`divs`, `shrs`,
    `icmp slt`), never to the type. What C++ leaves undefined is defined
    here, the same in every width:

    | case | result |
    |---|---|
    | `divu a, 0`, `divs a, 0` | all ones |
    | `modu a, 0`, `mods a, 0` | `a` |
    | `divs MIN, -1` | `MIN` (the quotient wraps) |
    | `mods MIN, -1` | 0 |
    | `shl a, b`, `shru a, b` with `b` >= the width | 0 |
    | `shrs a, b` with `b` >= the width | every bit a copy of the sign bit |

    Signed division truncates toward zero, and a signed remainder has the
    sign of the dividend, as in C++ and Verilog. Shift amounts are read as
    unsigned numbers of the operand's width.

    Values enter and leave through the SystemC types that hold them:
    `comb.from_systemc` reads a `!systemc.uint<W>`, `int<W>`, `biguint<W>`,
    `bigint<W>`, `bv<W>` or `!systemc.logic` as a `W`-bit integer, and
    `comb.to_systemc` writes one into any of those types or into an
    `!systemc.lv<W>`. The builtin `i1`, `i8`, `i16`, `i32` and `i64` are
    storage types themselves (`bool`, `uint8_t` ... `uint64_t`), so values
    of those widths need no conversion.

    ```mlir
    systemc.module @Add12(%in_a: !systemc.in<!systemc.uint<12>>,
                          %in_b: !systemc.in<!systemc.uint<12>>,
                          %out: !systemc.out<!systemc.uint<12>>) {
      %add = systemc.func "add" {
        %a = systemc.signal.read %in_a : !systemc.in<!systemc.uint<12>>
        %b = systemc.signal.read %in_b : !systemc.in<!systemc.uint<12>>
        %x = comb.from_systemc %a : !systemc.uint<12> -> i12
        %y = comb.from_systemc %b : !systemc.uint<12> -> i12
        %sum = comb.add %x, %y : i12
        %res = comb.to_systemc %sum : i12 -> !systemc.uint<12>
        systemc.signal.write %out, %res : !systemc.out<!systemc.uint<12>>
      }
    }
    ```

    In SystemC every expression is exact to the bit: widths of 64 bits or
    less compute in `sc_uint<W>` (in `bool`, `uint8_t`, `uint16_t`,
    `uint32_t` and `uint64_t` at 1, 8, 16, 32 and 64 bits), wider ones in
    `sc_biguint<W>`, and a cast stands only where the C++ or SystemC
    arithmetic would carry bits beyond the width or read the sign
    differently. The sum above prints as
    `out.write((sc_uint<12>) (in_a.read() + in_b.read()))`.
  }];
}

#endif // KORVO_DIALECT_COMB_COMBDIALECT_TD
