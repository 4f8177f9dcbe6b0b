// A bad option value, or a switch that does not apply to the translation, is
// an error, and nothing is written.
// RUN: rm -rf %t && mkdir -p %t
// RUN: not korvo-translate --export-systemc --export-header-name=a/b.h %s 2>&1 | FileCheck %s --check-prefix=PATH
// RUN: not korvo-translate --export-systemc --export-header-name= %s 2>&1 | FileCheck %s --check-prefix=EMPTY
// RUN: not korvo-translate --export-systemc --export-standalone-headers %s 2>&1 | FileCheck %s --check-prefix=STANDALONE
// RUN: not korvo-translate --export-systemc --export-dir=%t %s 2>&1 | FileCheck %s --check-prefix=DIR
// RUN: not korvo-translate --export-split-systemc --export-dir=%t --export-header-name=x.h %s 2>&1 | FileCheck %s --check-prefix=SPLITNAME
// RUN: not korvo-translate --export-split-systemc --export-dir=%t --export-guard-prefix=P_ %s 2>&1 | FileCheck %s --check-prefix=NOSTANDALONE
// RUN: not korvo-translate --export-split-systemc --export-dir=%t --export-compilable --export-guard-prefix=1P %s 2>&1 | FileCheck %s --check-prefix=BADPREFIX
// RUN: not korvo-translate --export-systemc --export-header-name-from-output %s 2>&1 | FileCheck %s --check-prefix=NOOUTPUT
// RUN: not korvo-translate --export-systemc --export-header-name-from-output --export-header-name=x.h %s -o %t/x.h 2>&1 | FileCheck %s --check-prefix=CONFLICT
// RUN: not korvo-translate --export-split-systemc --export-dir=%t --export-header-name-from-output %s 2>&1 | FileCheck %s --check-prefix=FROMSPLIT
// RUN: not cat %t/x.h
// RUN: not cat %t/Top.h

// PATH: error: header file name "a/b.h" is not a plain file name
// EMPTY: error: header file name "" is not a plain file name
// STANDALONE: error: standalone headers apply only to the split export
// DIR: error: --export-dir applies only to --export-split-systemc
// SPLITNAME: error: --export-header-name applies only to --export-systemc
// NOSTANDALONE: error: a guard prefix applies only to standalone split headers
// BADPREFIX: error: guard prefix "1P" is not a macro name
// NOOUTPUT: korvo-translate: error: --export-header-name-from-output needs an output file (-o)
// CONFLICT: korvo-translate: error: --export-header-name-from-output conflicts with --export-header-name
// FROMSPLIT: korvo-translate: error: --export-header-name-from-output applies only to --export-systemc

systemc.module @Top() {
}
