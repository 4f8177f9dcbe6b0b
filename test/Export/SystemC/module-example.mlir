// A module with ports, a named signal, a constructor registering a method
// with its sensitivity, and the member function that reads and writes.
// RUN: korvo-translate --export-systemc %s | diff -u %S/Inputs/module-example.h -

systemc.module @Top(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
  %sig = systemc.signal "sig" named : !systemc.signal<i32>
  systemc.ctor {
    systemc.method %compute
    systemc.sensitive %clk : !systemc.in<i1>
  }
  %compute = systemc.func "compute" {
    %v = systemc.signal.read %sig : !systemc.signal<i32>
    systemc.signal.write %out, %v : !systemc.out<i32>
  }
}
