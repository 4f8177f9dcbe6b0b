# Entry points: `make demo` and `make test` set the machine up, build, and run.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
MLIR_DIR ?= /usr/lib/llvm-22/lib/cmake/mlir

.PHONY: setup configure build demo test clean bench

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -G Ninja -S . -B $(BUILD_DIR) -DMLIR_DIR=$(MLIR_DIR) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

demo: build
	@bash scripts/demo.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

.PHONY: docs
# Regenerates the dialect reference in docs/Dialects from the ODS sources.
docs: configure
	@cmake --build $(BUILD_DIR) --target korvo-docs

# Not part of `test`: builds the benchmarks in $(BUILD_DIR) and prints the
# performance table (benchmarks/run.sh).
bench: setup
	@CMAKE_FLAGS="$(CMAKE_FLAGS)" MLIR_DIR=$(MLIR_DIR) bash benchmarks/run.sh $(BUILD_DIR)

.PHONY: difftest
DIFF_SEED ?= 1000000
DIFF_COUNT ?= 100000
DIFF_JOBS ?= 2
DIFF_OPS ?=
# The exporter against translateToCpp on DIFF_COUNT random emitc bodies from
# seed DIFF_SEED (fuzz/EmitCDiff.cpp), both sides built with UBSan; failing
# batches stay in $(BUILD_DIR)/emitc-diff-failures. DIFF_OPS="--ops=..."
# narrows the constructs down.
difftest: build
	@$(BUILD_DIR)/bin/korvo-emitc-diff --seed=$(DIFF_SEED) --count=$(DIFF_COUNT) \
	  --jobs=$(DIFF_JOBS) --batch=200 --ubsan --keep=$(BUILD_DIR)/emitc-diff-failures \
	  $(DIFF_OPS)

.PHONY: sanitize fuzz
SANITIZE_DIR ?= build-asan
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Reports go to files as well, so that a report from a tool whose failure a
# test expects (`not korvo-translate ...`) still fails the run.
sanitize: setup
	@cmake -G Ninja -S . -B $(SANITIZE_DIR) -DMLIR_DIR=$(MLIR_DIR) -DKORVO_SANITIZE=ON $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@rm -rf $(SANITIZE_DIR)/sanitizer-reports && mkdir -p $(SANITIZE_DIR)/sanitizer-reports
	@# ASan frames are several times larger than release ones, and the deep
	@# input tests run the printer at its nesting limit: 16 MB keeps a margin.
	@# LLVM's inline allocators poison the slabs they start in our instrumented
	@# code, and uninstrumented libMLIR allocates from them without unpoisoning:
	@# its reads of its own objects would be reported. allow_user_poisoning=0
	@# leaves that bookkeeping out.
	@ulimit -s 16384 2>/dev/null || true; cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=log_path=$(abspath $(SANITIZE_DIR))/sanitizer-reports/asan:detect_leaks=1:allow_user_poisoning=0 \
	  UBSAN_OPTIONS=log_path=$(abspath $(SANITIZE_DIR))/sanitizer-reports/ubsan:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)
	@if [ -n "$$(ls -A $(SANITIZE_DIR)/sanitizer-reports)" ]; then \
	  cat $(SANITIZE_DIR)/sanitizer-reports/*; \
	  echo "sanitizer reports in $(SANITIZE_DIR)/sanitizer-reports"; exit 1; fi

FUZZ_DIR ?= build-fuzz
FUZZ_TIME ?= 300
FUZZ_JOBS ?= 2
# Builds both libFuzzer targets with clang-22 and runs each for FUZZ_TIME
# seconds with FUZZ_JOBS workers (fuzz/run.sh).
fuzz: setup
	@cmake -G Ninja -S . -B $(FUZZ_DIR) -DMLIR_DIR=$(MLIR_DIR) -DCMAKE_C_COMPILER=clang-22 -DCMAKE_CXX_COMPILER=clang++-22 -DKORVO_BUILD_FUZZERS=ON > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target korvo-fuzz-parse korvo-fuzz-build
	@bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_JOBS)
