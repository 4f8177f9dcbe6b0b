// A value that cannot be printed is reported once, however often it is used;
// after the error limit the export stops with a note saying so.
// RUN: not korvo-translate --export-systemc --allow-unregistered-dialect %s 2>&1 >/dev/null | FileCheck %s --check-prefix=ONCE
// RUN: not korvo-translate --export-systemc --allow-unregistered-dialect --export-max-errors=2 %s 2>&1 >/dev/null | FileCheck %s --check-prefix=LIMIT

// ONCE: error: no emission pattern found for 'test.value'
// ONCE: error: inlining not supported for value
// ONCE-NOT: error: inlining
// ONCE: error: no emission pattern found for 'test.a'
// ONCE: error: no emission pattern found for 'test.b'
// ONCE: error: no emission pattern found for 'test.c'
// ONCE-NOT: error:

// LIMIT: error: no emission pattern found for 'test.value'
// LIMIT: error: inlining not supported for value
// LIMIT: note: too many errors (2): the export stopped here (raise the limit with --export-max-errors)
// LIMIT-NOT: error:

%x = "test.value"() : () -> i32
emitc.call_opaque "use"(%x, %x, %x, %x) : (i32, i32, i32, i32) -> ()
emitc.call_opaque "use"(%x, %x, %x, %x) : (i32, i32, i32, i32) -> ()
"test.a"() : () -> ()
"test.b"() : () -> ()
"test.c"() : () -> ()
