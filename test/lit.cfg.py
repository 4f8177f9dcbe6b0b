import os

import lit.formats
from lit.llvm import llvm_config

config.name = "korvo"
# The internal shell brings its own diff, cat and mkdir on any machine.
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = [".mlir"]
config.excludes = ["lit.cfg.py", "lit.site.cfg.py", "Inputs"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.korvo_obj_root, "test")

llvm_config.use_default_substitutions()
# Prepended in reverse: the project's tools come first, then LLVM's.
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)
llvm_config.with_environment("PATH", config.korvo_tools_dir, append_path=True)
config.substitutions.append(("%korvo_src", config.korvo_src_root))

if config.korvo_dialect_plugin:
    config.available_features.add("dialect-plugin")
    config.substitutions.append(("%korvo_plugin", config.korvo_dialect_plugin))
