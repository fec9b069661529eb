#!/usr/bin/env python3
"""Generates, for every table of schema/, a class of typed column accessors.

For table T the header records/T.h declares `TTabela_T`, derived from TDAOFactory, with
Get<col>/Set<col> for every column BD<col> (the `BD` prefix dropped), the setter's parameter
named pr<col>, and the _Bool pair for columns of the "TRUE"/"FALSE" domain. Record classes
derive from it and add nothing.

The row of the manager's dataset is the only copy of a value: an accessor keeps no field of its
own, only where its column was last found (TColunaCache), so the name is looked up again only
when a query changed the dataset's columns. Getters are const.

Headers of tables that are no longer in schema/ are removed, so that nothing keeps compiling
against a table the database no longer has.

usage: gen_records.py <schema dir> <output dir>
"""
import os
import re
import sys

TYPE_MAP = [
    (r"^DM_MONEY\b", "Currency", "Currency"),
    (r"^DM_BOOL\b", "std::string", "String"),
    (r"^SMALLINT\b", "int16_t", "Integer"),
    (r"^INTEGER\b|^INT\b", "int", "Integer"),
    (r"^BIGINT\b", "int64_t", "LargeInt"),
    (r"^(NUMERIC|DECIMAL)\s*\(\s*\d+\s*(,\s*0\s*)?\)", "int64_t", "LargeInt"),
    (r"^(NUMERIC|DECIMAL)\b", "Currency", "Currency"),
    (r"^(DOUBLE\s+PRECISION|FLOAT|REAL)\b", "double", "Float"),
    (r"^(DATE|TIMESTAMP|TIME)\b", "TDateTime", "DateTime"),
    (r"^BOOLEAN\b", "bool", "Boolean"),
    (r"^(VARCHAR|CHAR|CHARACTER|BLOB|NCHAR)\b", "std::string", "String"),
]

def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"--[^\n]*", " ", text)


def split_top(body):
    parts, depth, cur, quote = [], 0, "", None
    for ch in body:
        if quote:
            cur += ch
            if ch == quote:
                quote = None
            continue
        if ch in "'\"":
            quote = ch
        elif ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(cur.strip())
            cur = ""
            continue
        cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


MARKER = "by tools/gen_records.py: do not edit."


def parse_tables(schema_dir):
    """Table name -> (schema file relative to schema_dir, columns)."""
    tables = {}
    for root, dirs, files in os.walk(schema_dir):
        dirs.sort()
        for f in sorted(files):
            if not f.endswith(".sql"):
                continue
            path = os.path.join(root, f)
            source = os.path.relpath(path, schema_dir).replace(os.sep, "/")
            raw = open(path, encoding="utf-8").read()
            # A table whose record derives from another manager base than TDAOFactory asks for the
            # template form with this mark in a comment of its file.
            template = "gen_records: base template" in raw
            text = strip_comments(raw)
            for m in re.finditer(r"CREATE\s+(?:GLOBAL\s+TEMPORARY\s+)?TABLE\s+(\w+)\s*\(", text, re.I):
                name = m.group(1).upper()
                i, depth = m.end(), 1
                while i < len(text) and depth:
                    depth += {"(": 1, ")": -1}.get(text[i], 0)
                    i += 1
                cols = []
                for item in split_top(text[m.end():i - 1]):
                    first = item.split(None, 1)
                    if not first or first[0].upper() in ("CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"):
                        continue
                    col = first[0].strip('"').upper()
                    rest = first[1].strip().upper() if len(first) > 1 else ""
                    for pat, ctype, acc in TYPE_MAP:
                        if re.match(pat, rest):
                            cols.append((col, ctype, acc, rest.startswith("DM_BOOL")))
                            break
                    else:
                        cols.append((col, "std::string", "String", False))
                tables[name] = (source, cols, template)
    return tables


def gen_table(name, source, cols, template=False):
    cls = "TTabela_" + name
    head = ["#pragma once", f"// Generated from schema/{source} {MARKER}",
            '#include "framework/uObjectDAO.h"', "", "namespace ondrel {", ""]
    if template:
        # TTabelaBase_X<TBase> puts the accessors on any manager base; TTabela_X is the plain one.
        out = head + ["template <class TBase = TDAOFactory>", f"class TTabelaBase_{name} : public TBase {{",
                      "public:", "    using TBase::TBase;", ""]
    else:
        out = head + [f"class {cls} : public TDAOFactory {{", "public:", "    using TDAOFactory::TDAOFactory;", ""]
    slots = []
    for col, ctype, acc, is_bool in cols:
        short = col[2:] if col.startswith("BD") and len(col) > 2 else col
        param = "pr" + short
        slot = "FCol_" + short
        field = f'{"this->" if template else ""}Coluna({slot}, "{col}")'
        arg = f"const {ctype}& {param}" if ctype in ("std::string", "Currency") else f"{ctype} {param}"
        getter = f"{field}.As{acc}()"
        if ctype in ("int16_t", "int"):
            getter = f"static_cast<{ctype}>({getter})"
        out.append(f"    {ctype} Get{short}() const {{ return {getter}; }}")
        out.append(f"    void Set{short}({arg}) {{ {field}.SetAs{acc}({param}); }}")
        if is_bool:
            out.append(f'    bool Get{short}_Bool() const {{ return UpperCase({field}.AsString()) == "TRUE"; }}')
            out.append(f'    void Set{short}_Bool(bool {param}) {{ Set{short}({param} ? "TRUE" : "FALSE"); }}')
        slots.append(f"    mutable TColunaCache {slot};")
    tail = [f"using {cls} = TTabelaBase_{name}<>;", ""] if template else []
    out += ["", "private:"] + slots + ["};", ""] + tail + ["}  // namespace ondrel", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def remove_stale(out_dir, keep):
    """Deletes the generated headers of tables that left schema/ (only files this tool wrote)."""
    for f in sorted(os.listdir(out_dir)):
        if not f.endswith(".h") or f in keep:
            continue
        path = os.path.join(out_dir, f)
        with open(path, encoding="utf-8", errors="replace") as h:
            head = h.read(300)
        if MARKER in head:
            os.remove(path)


def main():
    if sys.argv[1] == "--list":
        # The build declares the headers it will get, so that what includes one is rebuilt in the
        # same run that rewrites it.
        print(";".join(sorted(parse_tables(sys.argv[2]))))
        return
    schema_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    tables = parse_tables(schema_dir)
    for name, (source, cols, template) in tables.items():
        write_if_changed(os.path.join(out_dir, name + ".h"), gen_table(name, source, cols, template))
    index = ["#pragma once", f"// Every table with a class of accessors. Generated {MARKER}"]
    index += [f'#include "records/{n}.h"' for n in sorted(tables)]
    write_if_changed(os.path.join(out_dir, "AllRecords.h"), "\n".join(index) + "\n")
    remove_stale(out_dir, {n + ".h" for n in tables} | {"AllRecords.h"})


if __name__ == "__main__":
    main()
