// One header per top-level symbol, each framed from its joined path and led by
// every include directive of the module, wherever it stands; operations that
// are not symbols get no file and no text.
// RUN: rm -rf %t && mkdir -p %t/cwd %t/default
// RUN: cd %t/cwd && korvo-translate --export-split-systemc --export-dir=./ %s > %t/stdout.txt
// RUN: FileCheck %s --input-file=%t/cwd/Top.h --check-prefixes=TOP,DOT-TOP --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/cwd/Sub.h --check-prefixes=SUB,DOT-SUB --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/stdout.txt --check-prefix=EMPTY --allow-empty
//
// Without a trailing separator one is put between directory and file name.
// RUN: cd %t && korvo-translate --export-split-systemc --export-dir=out/nested %s
// RUN: FileCheck %s --input-file=%t/out/nested/Top.h --check-prefixes=TOP,OUT-TOP --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/out/nested/Sub.h --check-prefixes=SUB,OUT-SUB --strict-whitespace --match-full-lines
//
// Without the option the files go into the working directory.
// RUN: cd %t/default && korvo-translate --export-split-systemc %s
// RUN: diff %t/cwd/Top.h %t/default/Top.h
// RUN: diff %t/cwd/Sub.h %t/default/Sub.h

// EMPTY-NOT:{{.}}

// DOT-TOP:// ./Top.h
// DOT-TOP-NEXT:#ifndef __TOP_H
// DOT-TOP-NEXT:#define __TOP_H
// OUT-TOP:// out/nested/Top.h
// OUT-TOP-NEXT:#ifndef OUT_NESTED_TOP_H
// OUT-TOP-NEXT:#define OUT_NESTED_TOP_H
// TOP-EMPTY:
// TOP-NEXT:#include <systemc.h>
// TOP-NEXT:#include "nested.h"
// TOP-NEXT:#include "late.h"
// TOP-EMPTY:
// TOP-NEXT:SC_MODULE(Top) {
// TOP-NEXT:  sc_in<bool> clk;
// TOP-NEXT:  sc_signal<uint32_t> SC_NAMED(sig);
// TOP-NEXT:};
// TOP-EMPTY:
// DOT-TOP-NEXT:#endif // __TOP_H
// OUT-TOP-NEXT:#endif // OUT_NESTED_TOP_H
// TOP-EMPTY:
// TOP-NOT:{{.}}

// DOT-SUB:// ./Sub.h
// DOT-SUB-NEXT:#ifndef __SUB_H
// DOT-SUB-NEXT:#define __SUB_H
// OUT-SUB:// out/nested/Sub.h
// OUT-SUB-NEXT:#ifndef OUT_NESTED_SUB_H
// OUT-SUB-NEXT:#define OUT_NESTED_SUB_H
// SUB-EMPTY:
// SUB-NEXT:#include <systemc.h>
// SUB-NEXT:#include "nested.h"
// SUB-NEXT:#include "late.h"
// SUB-EMPTY:
// SUB-NEXT:SC_MODULE(Sub) {
// SUB-NEXT:};
// SUB-EMPTY:
// DOT-SUB-NEXT:#endif // __SUB_H
// OUT-SUB-NEXT:#endif // OUT_NESTED_SUB_H
// SUB-EMPTY:
// SUB-NOT:{{.}}

emitc.include <"systemc.h">
%lonely = "emitc.variable"() <{value = 0 : i32}> {name = "lonely"} : () -> !emitc.lvalue<i32>
"systemc.module"() <{portNames = ["clk"], sym_name = "Top"}> ({
^bb0(%clk: !systemc.in<i1>):
  %sig = "systemc.signal"() <{name = "sig", named}> : () -> !systemc.signal<i32>
}) : () -> ()
module {
  emitc.include "nested.h"
  emitc.call_opaque "stray"() : () -> ()
}
"systemc.module"() <{portNames = [], sym_name = "Sub"}> ({
^bb0:
}) : () -> ()
emitc.call_opaque "alsoStray"() : () -> ()
emitc.include "late.h"
