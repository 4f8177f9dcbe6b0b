// The instance wrapper that the pipeline example reaches through emitc.include.
#ifndef HW_SUPPORT_H
#define HW_SUPPORT_H

#include <systemc.h>

// A sub-module instance is exported as a plain member ("Stage stage0;"),
// which needs a default constructor; SC_CTOR declares only
// Stage(sc_module_name). Naming the instance type Instance<Stage> in the
// design supplies one.
template <class Module> struct Instance : Module {
  Instance() : Module(sc_core::sc_gen_unique_name("instance")) {}
};

#endif // HW_SUPPORT_H
