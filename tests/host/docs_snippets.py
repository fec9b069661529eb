#!/usr/bin/env python3
"""Every C++ example of README.md and docs/*.md is compiled against this build's headers, linked
with its library and, when it opens the database, run on a demonstration database: the output
block that follows an example (```output) is what it must print.

An example is written as a host program's code without its main function: its includes and
`using` lines, its classes (from a line `class ...`/`struct ...` to the line `};`, both at the
margin) stay at file level, every other line goes into main.

    docs_snippets.py BUILD_DIR SOURCE_DIR TEMPLATE_DB CXX
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def blocks(path):
    """(line, language, text) of each fenced block of a Markdown file."""
    out, lang, start, lines = [], None, 0, []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            if lang is None:
                m = re.match(r"^```(\S*)", line)
                if m:
                    lang, start, lines = m.group(1), n, []
            elif line.startswith("```"):
                out.append((start, lang, "".join(lines)))
                lang = None
            else:
                lines.append(line)
    return out


def program(code):
    top, body, in_class = [], [], False
    for line in code.splitlines():
        if in_class:
            top.append(line)
            in_class = not line.startswith("};")
        elif re.match(r"^(#|using |class |struct )", line):
            top.append(line)
            in_class = bool(re.match(r"^(class|struct) ", line)) and not line.rstrip().endswith(";")
        else:
            body.append("    " + line)
    return "\n".join(top) + "\n\nint main() {\n" + "\n".join(body) + "\n    return 0;\n}\n"


def main():
    build, source, template, cxx = sys.argv[1:5]
    launcher = shutil.which("ccache")
    docs = [os.path.join(source, "README.md")] + sorted(
        os.path.join(source, "docs", f) for f in os.listdir(os.path.join(source, "docs")) if f.endswith(".md"))
    examples = []
    for doc in docs:
        found = blocks(doc)
        for i, (line, lang, text) in enumerate(found):
            if lang == "cpp":
                expected = found[i + 1][2] if i + 1 < len(found) and found[i + 1][1] == "output" else None
                examples.append((os.path.relpath(doc, source), line, text, expected))
    if not examples:
        print("no C++ example found", file=sys.stderr)
        return 1
    tmp = tempfile.mkdtemp(prefix="ondrel-docs-")
    failures = 0
    try:
        db = os.path.join(tmp, "rh.fdb")
        shutil.copyfile(template, db)
        demo = subprocess.run([os.path.join(build, "ondrel"), "--demo", "--competencia", "202402", "--database", db],
                              capture_output=True, text=True)
        if demo.returncode != 0:
            print("the demonstration database could not be written:\n" + demo.stderr, file=sys.stderr)
            return 1
        for k, (doc, line, text, expected) in enumerate(examples):
            where = f"{doc}:{line}"
            src = os.path.join(tmp, f"exemplo{k}.cpp")
            exe = os.path.join(tmp, f"exemplo{k}")
            with open(src, "w", encoding="utf-8") as f:
                f.write(program(text))
            cc = ([launcher] if launcher else []) + [cxx, "-std=c++20", "-Wall", "-Wextra", "-Werror", "-Wno-unused-parameter",
                  "-I" + os.path.join(source, "src"), "-I" + os.path.join(build, "generated"), src, "-o", exe,
                  "-L" + build, "-Wl,-rpath," + build, "-londrel"]
            r = subprocess.run(cc, capture_output=True, text=True)
            if r.returncode != 0:
                failures += 1
                print(f"{where}: the example does not compile:\n{r.stderr}", file=sys.stderr)
                continue
            if "OpenHostDatabase" not in text:
                print(f"{where}: compiled")
                continue
            r = subprocess.run([exe], cwd=tmp, capture_output=True, text=True, timeout=300)
            if r.returncode != 0:
                failures += 1
                print(f"{where}: the example ends with {r.returncode}:\n{r.stdout}{r.stderr}", file=sys.stderr)
            elif expected is not None and r.stdout != expected:
                failures += 1
                print(f"{where}: the example prints\n{r.stdout}instead of what the document shows\n{expected}",
                      file=sys.stderr)
            else:
                print(f"{where}: compiled and run")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
