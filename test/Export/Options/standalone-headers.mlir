// Standalone split headers include the headers of the symbols they reference,
// once each and in the order of first reference, and take their comment line
// and guard from the symbol's name, whatever the directory.
// RUN: rm -rf %t && mkdir -p %t
// RUN: korvo-translate --export-split-systemc --export-standalone-headers --export-dir=%t/a/b %s
// RUN: FileCheck %s --input-file=%t/a/b/Top.h --check-prefix=TOP --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/a/b/Leaf.h --check-prefix=LEAF --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/a/b/_helper.h --check-prefix=HELPER --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-split-systemc --export-compilable --export-guard-prefix=PROJ_ --export-dir=%t/p %s
// RUN: FileCheck %s --input-file=%t/p/Top.h --check-prefix=PREFIX --strict-whitespace --match-full-lines

// TOP:// Top.h
// TOP-NEXT:#ifndef TOP_H
// TOP-NEXT:#define TOP_H
// TOP-EMPTY:
// TOP-NEXT:#include <systemc.h>
// TOP-NEXT:#include "Leaf.h"
// TOP-NEXT:#include "_helper.h"
// TOP-EMPTY:
// TOP-NEXT:SC_MODULE(Top) {
// TOP-NEXT:  sc_in<bool> clk;
// TOP-NEXT:  Leaf first;
// TOP-NEXT:  Leaf second;
// TOP:#endif // TOP_H

// LEAF:// Leaf.h
// LEAF-NEXT:#ifndef LEAF_H
// LEAF-NEXT:#define LEAF_H
// LEAF-EMPTY:
// LEAF-NEXT:#include <systemc.h>
// LEAF-EMPTY:
// LEAF-NEXT:SC_MODULE(Leaf) {

// HELPER:// _helper.h
// HELPER-NEXT:#ifndef HELPER_H
// HELPER-NEXT:#define HELPER_H
// HELPER-EMPTY:
// HELPER-NEXT:#include <systemc.h>
// HELPER-EMPTY:
// HELPER-NEXT:uint32_t _helper(uint32_t n) {
// HELPER-NEXT:  return _helper(n);

// PREFIX:// Top.h
// PREFIX-NEXT:#ifndef PROJ_TOP_H
// PREFIX-NEXT:#define PROJ_TOP_H
// PREFIX-EMPTY:
// PREFIX-NEXT:#include <systemc.h>
// PREFIX-NEXT:#include "Leaf.h"
// PREFIX-NEXT:#include "_helper.h"
// PREFIX-EMPTY:
// PREFIX-NEXT:SC_MODULE(Top) {
// PREFIX-NEXT:  sc_in<bool> SC_NAMED(clk);
// PREFIX-NEXT:  Leaf SC_NAMED(first);
// PREFIX:#endif // PROJ_TOP_H

systemc.module @Top(%clk: !systemc.in<i1>) {
  %first = systemc.instance.decl "first" : !systemc.module<"Leaf">
  %second = systemc.instance.decl "second" : !systemc.module<"Leaf">
  %outside = systemc.instance.decl "outside" : !systemc.module<"Elsewhere">
  systemc.ctor {
    systemc.instance.bind_port %first["clk"] to %clk : !systemc.module<"Leaf">, !systemc.in<i1>
    systemc.instance.bind_port %second["clk"] to %clk : !systemc.module<"Leaf">, !systemc.in<i1>
    %c = hw.constant 1 : i32
    %r = systemc.cpp.call @_helper(%c) : (i32) -> i32
  }
}
emitc.include <"systemc.h">
systemc.module @Leaf(%clk: !systemc.in<i1>) {
}
systemc.cpp.func @_helper(%n: i32) -> i32 {
  %r = systemc.cpp.call @_helper(%n) : (i32) -> i32
  systemc.cpp.return %r : i32
}
