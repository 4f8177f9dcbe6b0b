# Entry points: `make demo` and `make test` set the machine up, build, and run.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
MLIR_DIR ?= /usr/lib/llvm-22/lib/cmake/mlir

.PHONY: setup configure build demo test clean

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
	rm -rf $(BUILD_DIR) $(BUILD_DIR).configure.log

.PHONY: docs
# Regenerates the dialect reference in docs/Dialects from the ODS sources.
docs: configure
	@cmake --build $(BUILD_DIR) --target korvo-docs
