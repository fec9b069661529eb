#!/usr/bin/env python3
"""Generates, for every table of schema/, a class of typed column accessors.

For table T the header records/T.h declares `TTabela_T`, derived from TDAOFactory, with
Get<col>/Set<col> for every column BD<col> (the `BD` prefix dropped), the setter's parameter
named pr<col>, and the _Bool pair for columns of the "TRUE"/"FALSE" domain. Record classes
derive from it and add nothing.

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

DEFAULTS = {"Currency": "Currency()", "std::string": "", "int16_t": "0", "int": "0",
            "int64_t": "0", "double": "0", "TDateTime": "TDateTime()", "bool": "false"}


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


def parse_tables(schema_dir):
    tables = {}
    for root, _, files in os.walk(schema_dir):
        for f in sorted(files):
            if not f.endswith(".sql"):
                continue
            text = strip_comments(open(os.path.join(root, f), encoding="utf-8").read())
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
                tables[name] = cols
    return tables


def gen_table(name, cols):
    cls = "TTabela_" + name
    out = ["#pragma once", "// Generated from schema/ by tools/gen_records.py: do not edit.",
           '#include "framework/uObjectDAO.h"', "", "namespace ondrel {", "",
           f"class {cls} : public TDAOFactory {{", "public:", "    using TDAOFactory::TDAOFactory;", ""]
    fields = []
    for col, ctype, acc, is_bool in cols:
        short = col[2:] if col.startswith("BD") and len(col) > 2 else col
        param = "pr" + short
        arg = f"const {ctype}& {param}" if ctype in ("std::string", "Currency") else f"{ctype} {param}"
        getter = f'FieldByName("{col}").As{acc}()'
        if ctype in ("int16_t", "int"):
            getter = f"static_cast<{ctype}>({getter})"
        out.append(f"    {ctype} Get{short}() {{ return {getter}; }}")
        out.append(f'    void Set{short}({arg}) {{ F{short} = {param}; FieldByName("{col}").SetAs{acc}({param}); }}')
        if is_bool:
            out.append(f'    bool Get{short}_Bool() {{ return UpperCase(FieldByName("{col}").AsString()) == "TRUE"; }}')
            out.append(f'    void Set{short}_Bool(bool {param}) {{ Set{short}({param} ? "TRUE" : "FALSE"); }}')
        init = DEFAULTS[ctype]
        fields.append(f"    {ctype} F{short}{{{init}}};")
    out += ["", "private:"] + fields + ["};", "", "}  // namespace ondrel", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    schema_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    tables = parse_tables(schema_dir)
    for name, cols in tables.items():
        write_if_changed(os.path.join(out_dir, name + ".h"), gen_table(name, cols))
    index = ["#pragma once", "// Generated: every table with a class of accessors."]
    index += [f'#include "records/{n}.h"' for n in sorted(tables)]
    write_if_changed(os.path.join(out_dir, "AllRecords.h"), "\n".join(index) + "\n")


if __name__ == "__main__":
    main()
