# Writes the messages of a delimited session file (separated by `// -----`
# lines, with `//` comment lines) framed the standard way, with a
# Content-Length header each.
import sys

messages = [[]]
with open(sys.argv[1]) as f:
    for line in f:
        if line.strip() == "// -----":
            messages.append([])
        elif not line.lstrip().startswith("//"):
            messages[-1].append(line)
out = sys.stdout.buffer
for lines in messages:
    body = "".join(lines).strip().encode()
    if body:
        out.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
