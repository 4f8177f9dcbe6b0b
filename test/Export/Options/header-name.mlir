// The single header's name sets its comment line and guard: given, or taken
// from -o without the directory; the guard is never a reserved name.
// RUN: rm -rf %t && mkdir -p %t/out
// RUN: korvo-translate --export-systemc --export-header-name=design.h %s | FileCheck %s --check-prefix=GIVEN --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-systemc --export-header-name=__my__top.hpp %s | FileCheck %s --check-prefix=RESERVED --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-systemc --export-header-name-from-output %s -o %t/out/first.h
// RUN: FileCheck %s --input-file=%t/out/first.h --check-prefix=FIRST --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-systemc --export-compilable %s -o %t/out/2nd.h
// RUN: FileCheck %s --input-file=%t/out/2nd.h --check-prefix=DIGIT --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-systemc --export-compilable %s | FileCheck %s --check-prefix=STDOUT --strict-whitespace --match-full-lines

// GIVEN:// design.h
// GIVEN-NEXT:#ifndef DESIGN_H
// GIVEN-NEXT:#define DESIGN_H
// GIVEN-EMPTY:
// GIVEN-NEXT:#include <systemc.h>
// GIVEN-EMPTY:
// GIVEN-NEXT:#endif // DESIGN_H

// RESERVED:// __my__top.hpp
// RESERVED-NEXT:#ifndef MY_TOP_HPP
// RESERVED-NEXT:#define MY_TOP_HPP
// RESERVED:#endif // MY_TOP_HPP

// FIRST:// first.h
// FIRST-NEXT:#ifndef FIRST_H
// FIRST:#endif // FIRST_H

// DIGIT:// 2nd.h
// DIGIT-NEXT:#ifndef H_2ND_H
// DIGIT:#endif // H_2ND_H

// STDOUT:// stdout.h
// STDOUT-NEXT:#ifndef STDOUT_H

emitc.include <"systemc.h">
