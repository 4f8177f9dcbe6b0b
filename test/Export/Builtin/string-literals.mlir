// String attributes become C++ string literals with the same bytes: printable
// ASCII stays as it is, quote and backslash are escaped, and every other byte
// is a three-digit octal escape that no following character can extend; a
// question mark after another is escaped, so that no trigraph forms.
// Compiled and run, the program writes back exactly the attribute's bytes.
// RUN: rm -rf %t && mkdir -p %t
// RUN: korvo-translate --export-systemc %s -o %t/show.h
// RUN: FileCheck %s --input-file=%t/show.h --strict-whitespace --match-full-lines
// RUN: g++ -std=c++17 -Wall -Werror -I %t %S/Inputs/call-show.cpp -o %t/show
// RUN: %t/show > %t/out.txt
// RUN: FileCheck %s --input-file=%t/out.txt --check-prefix=OUT --strict-whitespace --match-full-lines

// CHECK:  fputs("abc", stdout);
// CHECK-NEXT:  fputs("tab\011here\012quote\"q\" back\\\\ caf\303\251 0\0009 ?\?\?=\012", stdout);
// CHECK-NEXT:  fputs("", stdout);

// OUT:abctab	here
// OUT-NEXT:quote"q" back\\ café 0
systemc.cpp.func @show() {
  emitc.call_opaque "fputs"() {args = ["abc", #emitc.opaque<"stdout">]} : () -> ()
  emitc.call_opaque "fputs"() {args = ["tab\09here\0Aquote\22q\22 back\5C\5C caf\C3\A9 0\009 ???=\0A", #emitc.opaque<"stdout">]} : () -> ()
  emitc.call_opaque "fputs"() {args = ["", #emitc.opaque<"stdout">]} : () -> ()
  systemc.cpp.return
}
