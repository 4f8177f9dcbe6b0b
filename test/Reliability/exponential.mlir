// Each call uses the previous result twice, so the expression doubles at
// every step: printed in full it would be 2^64 calls long. The expansion
// budget ends it with one diagnostic; the rest of the file is written.
// RUN: not korvo-translate --export-systemc %s 2>%t.err | FileCheck %s
// RUN: FileCheck %s --check-prefix=ERR < %t.err

// CHECK: uint32_t explode(uint32_t v0) {
// CHECK: <<ERROR (expression too large)>>
// CHECK: uint32_t after(uint32_t b) {
// CHECK-NEXT: return g(b, b);
// CHECK: #endif // STDOUT_H

// ERR: error: inline expressions expand too often: values that are used several times are printed at each use
// ERR-NOT: error:

systemc.cpp.func @explode(%v0: i32) -> i32 {
  %v1 = emitc.call_opaque "g"(%v0, %v0) : (i32, i32) -> i32
  %v2 = emitc.call_opaque "g"(%v1, %v1) : (i32, i32) -> i32
  %v3 = emitc.call_opaque "g"(%v2, %v2) : (i32, i32) -> i32
  %v4 = emitc.call_opaque "g"(%v3, %v3) : (i32, i32) -> i32
  %v5 = emitc.call_opaque "g"(%v4, %v4) : (i32, i32) -> i32
  %v6 = emitc.call_opaque "g"(%v5, %v5) : (i32, i32) -> i32
  %v7 = emitc.call_opaque "g"(%v6, %v6) : (i32, i32) -> i32
  %v8 = emitc.call_opaque "g"(%v7, %v7) : (i32, i32) -> i32
  %v9 = emitc.call_opaque "g"(%v8, %v8) : (i32, i32) -> i32
  %v10 = emitc.call_opaque "g"(%v9, %v9) : (i32, i32) -> i32
  %v11 = emitc.call_opaque "g"(%v10, %v10) : (i32, i32) -> i32
  %v12 = emitc.call_opaque "g"(%v11, %v11) : (i32, i32) -> i32
  %v13 = emitc.call_opaque "g"(%v12, %v12) : (i32, i32) -> i32
  %v14 = emitc.call_opaque "g"(%v13, %v13) : (i32, i32) -> i32
  %v15 = emitc.call_opaque "g"(%v14, %v14) : (i32, i32) -> i32
  %v16 = emitc.call_opaque "g"(%v15, %v15) : (i32, i32) -> i32
  %v17 = emitc.call_opaque "g"(%v16, %v16) : (i32, i32) -> i32
  %v18 = emitc.call_opaque "g"(%v17, %v17) : (i32, i32) -> i32
  %v19 = emitc.call_opaque "g"(%v18, %v18) : (i32, i32) -> i32
  %v20 = emitc.call_opaque "g"(%v19, %v19) : (i32, i32) -> i32
  %v21 = emitc.call_opaque "g"(%v20, %v20) : (i32, i32) -> i32
  %v22 = emitc.call_opaque "g"(%v21, %v21) : (i32, i32) -> i32
  %v23 = emitc.call_opaque "g"(%v22, %v22) : (i32, i32) -> i32
  %v24 = emitc.call_opaque "g"(%v23, %v23) : (i32, i32) -> i32
  %v25 = emitc.call_opaque "g"(%v24, %v24) : (i32, i32) -> i32
  %v26 = emitc.call_opaque "g"(%v25, %v25) : (i32, i32) -> i32
  %v27 = emitc.call_opaque "g"(%v26, %v26) : (i32, i32) -> i32
  %v28 = emitc.call_opaque "g"(%v27, %v27) : (i32, i32) -> i32
  %v29 = emitc.call_opaque "g"(%v28, %v28) : (i32, i32) -> i32
  %v30 = emitc.call_opaque "g"(%v29, %v29) : (i32, i32) -> i32
  %v31 = emitc.call_opaque "g"(%v30, %v30) : (i32, i32) -> i32
  %v32 = emitc.call_opaque "g"(%v31, %v31) : (i32, i32) -> i32
  %v33 = emitc.call_opaque "g"(%v32, %v32) : (i32, i32) -> i32
  %v34 = emitc.call_opaque "g"(%v33, %v33) : (i32, i32) -> i32
  %v35 = emitc.call_opaque "g"(%v34, %v34) : (i32, i32) -> i32
  %v36 = emitc.call_opaque "g"(%v35, %v35) : (i32, i32) -> i32
  %v37 = emitc.call_opaque "g"(%v36, %v36) : (i32, i32) -> i32
  %v38 = emitc.call_opaque "g"(%v37, %v37) : (i32, i32) -> i32
  %v39 = emitc.call_opaque "g"(%v38, %v38) : (i32, i32) -> i32
  %v40 = emitc.call_opaque "g"(%v39, %v39) : (i32, i32) -> i32
  %v41 = emitc.call_opaque "g"(%v40, %v40) : (i32, i32) -> i32
  %v42 = emitc.call_opaque "g"(%v41, %v41) : (i32, i32) -> i32
  %v43 = emitc.call_opaque "g"(%v42, %v42) : (i32, i32) -> i32
  %v44 = emitc.call_opaque "g"(%v43, %v43) : (i32, i32) -> i32
  %v45 = emitc.call_opaque "g"(%v44, %v44) : (i32, i32) -> i32
  %v46 = emitc.call_opaque "g"(%v45, %v45) : (i32, i32) -> i32
  %v47 = emitc.call_opaque "g"(%v46, %v46) : (i32, i32) -> i32
  %v48 = emitc.call_opaque "g"(%v47, %v47) : (i32, i32) -> i32
  %v49 = emitc.call_opaque "g"(%v48, %v48) : (i32, i32) -> i32
  %v50 = emitc.call_opaque "g"(%v49, %v49) : (i32, i32) -> i32
  %v51 = emitc.call_opaque "g"(%v50, %v50) : (i32, i32) -> i32
  %v52 = emitc.call_opaque "g"(%v51, %v51) : (i32, i32) -> i32
  %v53 = emitc.call_opaque "g"(%v52, %v52) : (i32, i32) -> i32
  %v54 = emitc.call_opaque "g"(%v53, %v53) : (i32, i32) -> i32
  %v55 = emitc.call_opaque "g"(%v54, %v54) : (i32, i32) -> i32
  %v56 = emitc.call_opaque "g"(%v55, %v55) : (i32, i32) -> i32
  %v57 = emitc.call_opaque "g"(%v56, %v56) : (i32, i32) -> i32
  %v58 = emitc.call_opaque "g"(%v57, %v57) : (i32, i32) -> i32
  %v59 = emitc.call_opaque "g"(%v58, %v58) : (i32, i32) -> i32
  %v60 = emitc.call_opaque "g"(%v59, %v59) : (i32, i32) -> i32
  %v61 = emitc.call_opaque "g"(%v60, %v60) : (i32, i32) -> i32
  %v62 = emitc.call_opaque "g"(%v61, %v61) : (i32, i32) -> i32
  %v63 = emitc.call_opaque "g"(%v62, %v62) : (i32, i32) -> i32
  %v64 = emitc.call_opaque "g"(%v63, %v63) : (i32, i32) -> i32
  systemc.cpp.return %v64 : i32
}

systemc.cpp.func @after(%b: i32) -> i32 {
  %r = emitc.call_opaque "g"(%b, %b) : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}
