# Writes a language-server session, in the delimited style of -lit-test, that
# opens documents nested deeper than MLIR's parser could take on a default
# stack: 5,000 regions, 100,000 attributes and 100,000 types.
import json

DEPTH_REGIONS = 5000
DEPTH_ATTRS = 100000

documents = {
    "regions": "module {\n" * DEPTH_REGIONS + "}\n" * DEPTH_REGIONS,
    "attributes": "module attributes {x.a = "
    + "[" * DEPTH_ATTRS + "]" * DEPTH_ATTRS + "} {\n}\n",
    "types": "module attributes {x.t = "
    + "tuple<" * DEPTH_ATTRS + ">" * DEPTH_ATTRS + "} {\n}\n",
}

messages = [{"jsonrpc": "2.0", "id": 0, "method": "initialize",
             "params": {"processId": 1, "rootPath": "korvo",
                        "capabilities": {}, "trace": "off"}}]
for name, text in documents.items():
    messages.append({"jsonrpc": "2.0", "method": "textDocument/didOpen",
                     "params": {"textDocument": {
                         "uri": "test:///%s.mlir" % name,
                         "languageId": "mlir", "version": 1, "text": text}}})
messages.append({"jsonrpc": "2.0", "id": 1, "method": "shutdown"})
messages.append({"jsonrpc": "2.0", "method": "exit"})

print("\n// -----\n".join(json.dumps(m) for m in messages))
