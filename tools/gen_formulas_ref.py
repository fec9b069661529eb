#!/usr/bin/env python3
"""Writes the reference of the names the HR formula parser answers into docs/formulas.md.

The names, their arguments, the kind of their answer and their meaning are kept next to the
function table itself (kFamiliasRH and kFuncoesRH in src/parser/uParserRH.cpp), so that a name
cannot be added without its documentation. This tool reads those two arrays and replaces what
stands between the markers <!-- referencia:inicio --> and <!-- referencia:fim --> of the document.

    gen_formulas_ref.py            rewrite the document
    gen_formulas_ref.py --check    exit 1 (and say why) when the document differs from what it
                                   would write; change nothing

Options --source and --doc point at other files (the defaults are relative to this tool's
repository).
"""
import argparse
import os
import re
import sys

INICIO = "<!-- referencia:inicio -->"
FIM = "<!-- referencia:fim -->"
KINDS = ("integer", "money", "real", "date", "truth", "text")

_TOKEN = re.compile(
    r'\s+|//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|[A-Za-z_]\w*|-?\d+|[{}(),;\[\]=]|.',
    re.S,
)
_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


def _unquote(lit):
    body = lit[1:-1]
    return re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), body)


def _tokens(text):
    """C++ tokens that matter here: string literals (adjacent ones joined), names, punctuation."""
    out = []
    for m in _TOKEN.finditer(text):
        t = m.group(0)
        if t.isspace() or t.startswith("//") or t.startswith("/*"):
            continue
        if t.startswith('"'):
            s = _unquote(t)
            if out and out[-1][0] == "str":
                out[-1] = ("str", out[-1][1] + s)
            else:
                out.append(("str", s))
        else:
            out.append(("tok", t))
    return out


def _array(source, name):
    """The entries of `constexpr T name[] = { {...}, {...}, };` as lists of values."""
    m = re.search(r"\b" + re.escape(name) + r"\s*\[\s*\]\s*=\s*\{", source)
    if not m:
        raise SystemExit(f"gen_formulas_ref: array {name} not found")
    toks = _tokens(source[m.end():])
    entries, depth, cur = [], 0, None
    for kind, val in toks:
        if kind == "tok" and val == "{":
            depth += 1
            if depth == 1:
                cur = []
            continue
        if kind == "tok" and val == "}":
            if depth == 0:
                return entries
            depth -= 1
            if depth == 0:
                entries.append(cur)
            continue
        if depth == 1 and not (kind == "tok" and val == ","):
            cur.append(val)
    raise SystemExit(f"gen_formulas_ref: array {name} is not closed")


def read_table(source):
    familias = []
    for e in _array(source, "kFamiliasRH"):
        if len(e) != 3:
            raise SystemExit(f"gen_formulas_ref: family entry with {len(e)} fields: {e}")
        familias.append({"id": e[0], "titulo": e[1], "intro": e[2]})
    ids = {f["id"] for f in familias}
    funcoes = []
    for e in _array(source, "kFuncoesRH"):
        if len(e) != 6:
            raise SystemExit(f"gen_formulas_ref: function entry with {len(e)} fields: {e}")
        nome, _num, fam, args, res, sig = e
        if fam not in ids:
            raise SystemExit(f"gen_formulas_ref: {nome}: unknown family {fam}")
        if res not in KINDS:
            raise SystemExit(f"gen_formulas_ref: {nome}: answer kind {res!r} is none of {', '.join(KINDS)}")
        funcoes.append({"nome": nome, "familia": fam, "args": args, "res": res, "sig": sig})
    return familias, funcoes


def _cell(text):
    return text.replace("|", "\\|")


def render(familias, funcoes):
    # A name registered twice is listed once: the first registration is the one that answers.
    vistos, unicas = set(), []
    for f in funcoes:
        chave = f["nome"].lower()
        if chave not in vistos:
            vistos.add(chave)
            unicas.append(f)
    linhas = [
        INICIO,
        "<!-- Written by tools/gen_formulas_ref.py from the function table of src/parser/uParserRH.cpp;"
        " edit the table, then run the tool. -->",
        "",
    ]
    for fam in familias:
        nomes = sorted((f for f in unicas if f["familia"] == fam["id"]), key=lambda f: f["nome"].lower())
        if not nomes:
            continue
        linhas += [f"### {fam['titulo']}", "", fam["intro"], "", "| Name | Arguments | Answer | Meaning |",
                   "|---|---|---|---|"]
        for f in nomes:
            args = _cell(f["args"]) if f["args"] else "—"
            linhas.append(f"| `{f['nome']}` | {args} | {f['res']} | {_cell(f['sig'])} |")
        linhas.append("")
    linhas.append(FIM)
    return "\n".join(linhas)


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only compare; exit 1 when the document is stale")
    ap.add_argument("--source", default=os.path.join(raiz, "src", "parser", "uParserRH.cpp"))
    ap.add_argument("--doc", default=os.path.join(raiz, "docs", "formulas.md"))
    a = ap.parse_args()

    with open(a.source, encoding="utf-8") as f:
        familias, funcoes = read_table(f.read())
    with open(a.doc, encoding="utf-8") as f:
        doc = f.read()
    i, j = doc.find(INICIO), doc.find(FIM)
    if i < 0 or j < i:
        print(f"gen_formulas_ref: {a.doc} lacks the markers {INICIO} and {FIM}", file=sys.stderr)
        return 1
    novo = doc[:i] + render(familias, funcoes) + doc[j + len(FIM):]
    if novo == doc:
        return 0
    if a.check:
        print(f"gen_formulas_ref: the reference in {a.doc} differs from the function table; "
              f"run tools/gen_formulas_ref.py", file=sys.stderr)
        return 1
    with open(a.doc, "w", encoding="utf-8") as f:
        f.write(novo)
    print(f"gen_formulas_ref: {a.doc} rewritten ({len(funcoes)} entries)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
