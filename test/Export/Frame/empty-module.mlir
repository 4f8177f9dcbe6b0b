// The frame of an empty module, byte for byte, from the pretty and the
// explicit form of an empty module.
// RUN: korvo-translate --export-systemc %s -o %t.h
// RUN: diff %S/Inputs/empty-frame.h %t.h
// RUN: echo "module {}" | korvo-translate --export-systemc -o %t.empty.h
// RUN: diff %S/Inputs/empty-frame.h %t.empty.h
