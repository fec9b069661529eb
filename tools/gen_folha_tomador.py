#!/usr/bin/env python3
"""Writes, from one description of the four payroll kinds, what keeps a month stored in two forms.

Each kind of payroll (normal, complementary, intermittent, intermittent complement) stores a month
whole (a header and its pay items) or split by service taker (a header per taker's allocation,
BDORDEM, and its pay items). For every kind this tool writes, from the description below and the
columns the four tables of the kind declare in schema/:

  - the takers' sums tables KRHF_TOM_<kind>_MES and KRHF_TOM_<kind>_VERBAS, with the procedures that
    give a month's sums from its rows (KRHF_SP_TOM_<kind>_MES_SOMA, _VERBAS_SOMA) and the guard that
    refuses any other write of them
    (schema/calc/KRHF_TOM_<kind>_MES.sql, KRHF_TOM_<kind>_VERBAS.sql);
  - the month relation and its pay items, with the whole, the summed and the writer's own branches
    (schema/calc/VW_FOLHA_<kind>_MES.sql);
  - the list of the months a transaction writes and what opens, stores (by set, at commit) and
    rebuilds their sums for every kind (schema/calc/KRHF_TOM_PENDENTE.sql);
  - the form-check trigger of each of the sixteen tables, which takes the month's lock row and
    looks it up (the end of each table's own file, below its marker line; the table above the marker
    is written by hand).

A column both forms store (under the whole table's name: BDREFTOMADOR is BDREFFN, and a final
split suffix, FT, is the whole one, FN) is summed or taken as the greatest of the takers' by the
rules of SOMADAS and MAIORES; a column the split does not store is empty in the relation. So a
column added to both forms' tables reaches the sums, the relation and the readers when this tool
is run again.

    gen_folha_tomador.py            rewrite the files
    gen_folha_tomador.py --check    exit 1 (and name the files) when a file differs from what it
                                    would write; change nothing

Option --schema points at another schema folder (the default is this repository's).
"""
import argparse
import os
import re
import sys

# ---------------------------------------------------------------------------------------------
# The description.

# A kind: its code in the names of its objects, its number in the lock and pending rows (BDTIPO),
# whether it is keyed by a payment date (BDDATAPAGFC) too, whether it is intermittent (the form
# check's last argument), its four tables (short names, after KRHF_EMP_), the column suffixes of
# the whole and split forms, and how the comments name it and one of its months.
KINDS = [
    dict(code="NORMAL", tipo=0, pagamento=False, intermitente=0,
         inteira="TFOLHANORMAL", verbas_inteira="TVERBAFN", tomador="TFOLHATOMADOR", verbas_tomador="TVERBATOMADOR",
         suf="FN", suf_tomador="FT", nome="the normal payroll", mes="month", meses="months",
         indices="A company's payroll month, read by the relations above in either form, and its pay items, are"
                 " reached by index."),
    dict(code="COMP", tipo=1, pagamento=True, intermitente=0,
         inteira="TFOLHACOMP", verbas_inteira="TVERBAFC", tomador="TFOLTOMCOMP", verbas_tomador="TVERBAFCTOMADOR",
         suf="FC", suf_tomador="FC", nome="a complementary payroll", mes="complement", meses="complementary payrolls",
         indices="A company's complementary payrolls of a month, read by the relations above in either form, and"
                 " their pay items, are reached by index."),
    dict(code="INT", tipo=2, pagamento=False, intermitente=1,
         inteira="TFOLHAINT", verbas_inteira="TVERBAINT", tomador="TFOLHATOMINT", verbas_tomador="TVERBATOMINT",
         suf="FN", suf_tomador="FT", nome="the intermittent payroll", mes="month", meses="months",
         indices="A company's intermittent payroll month, read by the relations above in either form, and its pay"
                 " items, are reached by index."),
    dict(code="COMPINT", tipo=3, pagamento=True, intermitente=1,
         inteira="TFOLHACOMPINT", verbas_inteira="TVERBAFCINT", tomador="TFOLTOMCOMPINT",
         verbas_tomador="TVERBAFCTOMINT", suf="FC", suf_tomador="FC", nome="an intermittent complement",
         mes="complement", meses="intermittent complements",
         indices="A company's intermittent complements of a month, read by the relations above in either form,"
                 " and their pay items, are reached by index."),
]

# Of a month's header, the columns taken as the greatest of the takers' (the same under each:
# dates, salary bases, reference months, codes, indicators); every other one is summed.
MAIORES = (r"^BDDATA", r"^BDSALBASE", r"^BDREF", r"^BDCOD", r"IND$")
# Of a pay item, the columns summed over the takers; every other one is the greatest.
SOMADAS = (r"^BDREFV", r"^BDREFAUXV", r"^BDVALV")
# The month's key in the sums tables and relations, and where the split form keeps the month.
CHAVE = ("BDCODEMP", "BDCODCOL", "BDREFFN", "BDDATAPAGFC")
MES_TOMADOR = "BDREFTOMADOR"

# ---------------------------------------------------------------------------------------------

MARCA = ("/* The rest of this file is written by tools/gen_folha_tomador.py from its description of the four"
         "\n   payroll kinds: change the description and run the tool, do not edit it here. */\n")
GERADO = ("/* Written by tools/gen_folha_tomador.py from its description of the four payroll kinds: change the"
          "\n   description and run the tool, do not edit this file. */\n")
LARGURA = 100


def emp(nome):
    return "KRHF_EMP_" + nome


def preenche(itens, primeira, seguintes, fim="", sep=", "):
    """The items joined by sep, lines filled up to LARGURA: the first line starts with primeira, the
    others with seguintes (each followed by a space when it ends in a letter); fim closes the last."""
    def inicio(prefixo):
        return prefixo + (" " if prefixo and prefixo[-1].isalnum() else "")
    linhas, atual, vazia = [], inicio(primeira), True
    for i, item in enumerate(itens):
        peca = item + (sep.rstrip() if i < len(itens) - 1 else fim)
        if vazia or len(atual) + 1 + len(peca) <= LARGURA:
            atual += ("" if vazia else " ") + peca
        else:
            linhas.append(atual)
            atual = inicio(seguintes) + peca
        vazia = False
    linhas.append(atual)
    return "\n".join(linhas)


def comentario(texto, recuo=""):
    """A comment of free text filled up to LARGURA."""
    palavras = texto.split()
    linhas, atual = [], recuo + "/*"
    for p in palavras:
        if len(atual) + 1 + len(p) > LARGURA:
            linhas.append(atual)
            atual = recuo + "  "
        atual += " " + p
    if len(atual) + 3 > LARGURA:
        linhas.append(atual)
        atual = recuo + "  "
    linhas.append(atual + " */")
    return "\n".join(linhas)


# ---------------------------------------------------------------------------------------------
# The tables' own definitions.

def sem_comentarios(texto):
    return re.sub(r"/\*.*?\*/", " ", texto, flags=re.S)


def le_tabela(schema, nome):
    """The columns of table nome as its file in schema/calc declares them: [(name, type, computed
    expression or None)], computed ones (ALTER TABLE ... ADD ... COMPUTED BY) last, in their order."""
    with open(os.path.join(schema, "calc", nome + ".sql"), encoding="utf-8") as f:
        texto = sem_comentarios(f.read())
    m = re.search(r"CREATE TABLE %s \((.*?)\n\);" % nome, texto, re.S)
    if not m:
        raise SystemExit(f"gen_folha_tomador: no CREATE TABLE {nome} in schema/calc/{nome}.sql")
    colunas = []
    for linha in m.group(1).split("\n"):
        linha = linha.strip().rstrip(",")
        if not linha or linha.split()[0] in ("CONSTRAINT", "REFERENCES", "PRIMARY", "FOREIGN", "UNIQUE", "CHECK"):
            continue
        nome_col, tipo = linha.split(None, 1)
        colunas.append((nome_col, re.sub(r"\s+", " ", tipo), None))
    for c in re.finditer(r"ALTER TABLE %s ADD (\w+) (.*?) COMPUTED BY \((.*?)\);" % nome, texto, re.S):
        colunas.append((c.group(1), c.group(2), re.sub(r"\s+", " ", c.group(3).strip())))
    return colunas


def no_tomador(k, col):
    """The split table's name of the whole table's column col."""
    if col == "BDREFFN":
        return MES_TOMADOR
    if k["suf"] != k["suf_tomador"] and col.endswith(k["suf"]):
        return col[: -len(k["suf"])] + k["suf_tomador"]
    return col


def sem_not_null(tipo):
    return re.sub(r"\s+NOT NULL$", "", tipo)


class Tipo:
    """One kind with its tables read: the sums tables' columns and the relations' columns."""

    def __init__(self, k, schema):
        self.k = k
        self.code = k["code"]
        self.pag = k["pagamento"]
        self.inteira, self.verbas_inteira = emp(k["inteira"]), emp(k["verbas_inteira"])
        self.tomador, self.verbas_tomador = emp(k["tomador"]), emp(k["verbas_tomador"])
        self.col_inteira = le_tabela(schema, self.inteira)
        self.col_verbas_inteira = le_tabela(schema, self.verbas_inteira)
        tom = {c: t for c, t, e in le_tabela(schema, self.tomador) if e is None}
        vtom = {c: t for c, t, e in le_tabela(schema, self.verbas_tomador) if e is None}
        # The sums tables: the stored columns both forms keep, in the whole table's order, typed as
        # the split table keeps them.
        self.soma_mes = [(c, tom[no_tomador(k, c)]) for c, t, e in self.col_inteira
                         if e is None and no_tomador(k, c) in tom]
        self.soma_verbas = []
        for c, t, e in self.col_verbas_inteira:
            if e is None and no_tomador(k, c) in vtom:
                self.soma_verbas.append((c, vtom[no_tomador(k, c)]))
                if c == self.refv:
                    self.soma_verbas.append((self.taxa, sem_not_null(vtom[no_tomador(k, c)])))
        self.soma_mes.append(("BDLIQUIDO", "NUMERIC(18,4)"))
        self.soma_mes.append(("BDQTD", "INTEGER"))
        self.soma_verbas.append(("BDQTD", "INTEGER"))
        self.chave = [c for c in CHAVE if c != "BDDATAPAGFC" or self.pag]

    @property
    def refv(self):
        return "BDREFV" + self.k["suf"]

    @property
    def taxa(self):
        return "BDTAXAV" + self.k["suf"]

    @property
    def valv(self):
        return "BDVALV" + self.k["suf"]

    # What the catalogue said of the pay item at the month when its row was stored.
    @property
    def tipov(self):
        return "BDTIPOV" + self.k["suf"]

    @property
    def tiporef(self):
        return "BDTIPOREFV" + self.k["suf"]

    @property
    def irv(self):
        return "BDIRV" + self.k["suf"]

    def soma(self, parte):
        return "KRHF_TOM_%s_%s" % (self.code, parte)

    # The month's key as parameters, arguments and conditions.
    def parametros(self):
        return "PCODEMP INTEGER, PCODCOL INTEGER, PREF INTEGER" + (", PDATAPAG DATE" if self.pag else "")

    def argumentos(self, prefixo=":"):
        nomes = ["PCODEMP", "PCODCOL", "PREF"] + (["PDATAPAG"] if self.pag else [])
        return ", ".join(prefixo + n for n in nomes)

    def condicao(self, alias, mes="BDREFFN"):
        c = f"{alias}.BDCODEMP = :PCODEMP AND {alias}.BDCODCOL = :PCODCOL AND {alias}.{mes} = :PREF"
        return c + (f" AND {alias}.BDDATAPAGFC = :PDATAPAG" if self.pag else "")


# ---------------------------------------------------------------------------------------------
# The takers' sums tables.

def listado(t, lado, mes="BDREFFN", existe=False, aberto=False):
    """The month of row lado is listed in KRHF_TOM_PENDENTE by this transaction (NOT EXISTS: is not;
    aberto: with its sums open)."""
    pag = f"P.BDDATAPAGFC = {lado}.BDDATAPAGFC" if t.pag else "P.BDPAGAMENTO = 0"
    return (("EXISTS" if existe else "NOT EXISTS") +
            f" (SELECT 1 FROM KRHF_TOM_PENDENTE P WHERE P.BDCODEMP = {lado}.BDCODEMP AND "
            f"P.BDCODCOL = {lado}.BDCODCOL AND P.BDREF = {lado}.{mes} AND P.BDTIPO = {t.k['tipo']} AND {pag}" +
            (" AND P.BDSOMA = 1)" if aberto else ")"))


def aberta(t, lado):
    """The month of the sums row lado (NEW, OLD; S, read by the relations) is not open in this transaction."""
    return listado(t, lado, aberto=True)


def agrega_mes(col):
    return "MAX" if any(re.search(r, col) for r in MAIORES) else "SUM"


def agrega_verba(col):
    return "SUM" if any(re.search(r, col) for r in SOMADAS) else "MAX"


def tabela_somas(t, parte, colunas):
    nome = t.soma(parte)
    largura = max(len(c) for c, _ in colunas) + 2
    linhas = [f"CREATE TABLE {nome} ("]
    for c, tipo in colunas:
        linhas.append(f"  {c.ljust(largura)}{tipo},")
    chave = t.chave + (["BDCODVER"] if parte == "VERBAS" else [])
    linhas.append(f"  CONSTRAINT PK_{nome} PRIMARY KEY ({', '.join(chave)})")
    linhas.append(");")
    linhas.append("")
    linhas.append(f"CREATE INDEX IDX_TOM_{t.code}_{parte}_REF ON {nome} (BDCODEMP, BDREFFN);")
    if parte == "VERBAS":
        linhas.append(f"CREATE INDEX IDX_TOM_{t.code}_VERBAS_VER ON {nome} (BDCODVER);")
    return "\n".join(linhas)


def expressoes_somas(t, parte, colunas, verbas_do_mes=None):
    """The sums' columns other than the month's key, what each is worked out from over the split rows S,
    and the split rows' grouping (a month, or a month's pay item). A month's net is worked out from its
    summed pay items, read from verbas_do_mes (V)."""
    verbas = parte == "VERBAS"
    saidas = [(c, tipo) for c, tipo in colunas if c not in t.chave]
    expressoes = []
    for c, _ in saidas:
        s = no_tomador(t.k, c)
        if c == "BDQTD":
            expressoes.append("COUNT(*)")
        elif c == "BDLIQUIDO":
            expressoes.append(LIQUIDO.format(valv=t.valv, tipov=t.tipov, fonte=verbas_do_mes, mes="S." + MES_TOMADOR))
        elif verbas and c == "BDCODVER":
            expressoes.append("S.BDCODVER")
        elif verbas and c == t.taxa:
            r = "S." + no_tomador(t.k, t.refv)
            expressoes.append(f"IIF(MIN({r}) = MAX({r}), MAX({r}), NULL)")
        else:
            expressoes.append(f"{agrega_verba(c) if verbas else agrega_mes(c)}(S.{s})")
    grupo = ["S.BDCODEMP", "S.BDCODCOL", "S." + MES_TOMADOR] + (["S.BDDATAPAGFC"] if t.pag else []) + \
        (["S.BDCODVER"] if verbas else [])
    return saidas, expressoes, grupo


def procedimentos_somas(t, parte, colunas):
    nome = t.soma(parte)
    verbas = parte == "VERBAS"
    inteira = t.inteira
    tomador = t.verbas_tomador if verbas else t.tomador
    mes = t.k["mes"]
    vt = lambda c: no_tomador(t.k, c)
    verbas_do_mes = (f"(SELECT X.BDCODVER, MAX(X.{vt(t.tipov)}), SUM(X.{vt(t.valv)}) FROM {t.verbas_tomador} X "
                     f"WHERE {t.condicao('X', MES_TOMADOR)}\n                           GROUP BY X.BDCODVER) "
                     f"V (BDCODVER, {t.tipov}, {t.valv})")
    saidas, expressoes, grupo = expressoes_somas(t, parte, colunas, verbas_do_mes)
    que = ("the pay items of one " + mes if verbas else "one " + mes)
    fonte = [
        comentario(f"The takers' sums of {que} as its rows give them at this moment: "
                   + ("one row per pay item, none where it is stored whole." if verbas
                      else "one row, none where it is stored whole or has no split row.")),
        f"CREATE OR ALTER PROCEDURE KRHF_SP_TOM_{t.code}_{parte}_SOMA ({t.parametros()})",
        "RETURNS (\n" + preenche([f"{c} {sem_not_null(tipo)}" for c, tipo in saidas], "  ", "  ", fim=")"),
        "AS",
        "BEGIN",
        f"  IF (EXISTS (SELECT 1 FROM {inteira} W WHERE {t.condicao('W')})) THEN",
        "    EXIT;",
        preenche(expressoes, "  FOR SELECT", "             ", fim=""),
        f"      FROM {tomador} S WHERE {t.condicao('S', MES_TOMADOR)}",
        f"      GROUP BY {', '.join(grupo)}",
        preenche([":" + c for c, _ in saidas], "      INTO", "           ", fim=" DO"),
        "    SUSPEND;",
        "END^",
        "",
        comentario(
            f"The sums of a {mes} are written only while its sums are open in this transaction (listed in "
            "KRHF_TOM_PENDENTE, whose rows no statement takes out before the transaction ends), so that they "
            "are worked out again from the rows at commit, whoever wrote them; any other write is refused."),
        f"CREATE OR ALTER TRIGGER TRG_TOM_{t.code}_{parte}_GUARDA FOR {nome}",
        "ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0",
        "AS",
        "BEGIN",
        "  IF ((NOT DELETING AND " + aberta(t, "NEW") + ")",
        "      OR (NOT INSERTING AND " + aberta(t, "OLD") + ")) THEN",
        f"    EXCEPTION E_KRHF_TOM_SO_SOMA 'Os totais por tomador de serviço da folha ({nome}) são mantidos pelo "
        "próprio banco de dados a partir das folhas gravadas e não podem ser gravados, alterados nem excluídos "
        "diretamente.';",
        "END^",
    ]
    return "\n".join(fonte)


def arquivo_somas(t, parte):
    k = t.k
    chave = " and payment date (BDDATAPAGFC)" if t.pag else ""
    if parte == "MES":
        colunas = t.soma_mes
        cabeca = comentario(
            f"The sums of {k['nome']} of each company, employee and competence month (BDREFFN){chave} stored split "
            f"by service taker ({t.tomador}) and not also whole ({t.inteira}): one row per {k['mes']}, worked out "
            f"once for each transaction that writes rows of either form of it, when it commits (KRHF_TOM_PENDENTE), "
            f"so that VW_FOLHA_{t.code}_MES reads a split {k['mes']} as cheaply as a whole one. The amounts and bases "
            f"are summed; the salary bases, indicators, codes and reference months are the greatest of the takers'. "
            f"BDLIQUIDO is the {k['mes']}'s net pay, worked out with the sums from its pay items' sums "
            f"({t.soma('VERBAS')}: earnings less deductions, by the kinds the takers' rows were stored with).")
    else:
        colunas = t.soma_verbas
        cabeca = comentario(
            f"The pay items of the takers' sums of {k['nome']} ({t.soma('MES')}): one row per pay item of each "
            f"{k['mes']} stored split by service taker ({t.verbas_tomador}) and not whole, with references and "
            f"values summed over the takers and, in {t.taxa}, the takers' common reference (empty where they "
            f"differ): the relation reads it in place of the sum where the pay item's reference is a percentage "
            f"(type 4 in {t.tiporef}, as the takers' rows were stored with it), and the kind, reference type and "
            f"income-tax incidence the takers' rows were stored with (the greatest). Kept with {t.soma('MES')}.")
    return "\n".join([
        GERADO + cabeca,
        "",
        tabela_somas(t, parte, colunas),
        "",
        "SET TERM ^ ;",
        procedimentos_somas(t, parte, colunas),
        "SET TERM ; ^",
        "",
    ])


# ---------------------------------------------------------------------------------------------
# The month relation and its pay items.

LIQUIDO = ("(SELECT CAST(COALESCE(SUM(CASE COALESCE(V.{tipov}, (SELECT FIRST 1 R.BDTIPOCODVER FROM KRH_BASE_TVERBAS_REF R "
           "WHERE R.BDCODVER = V.BDCODVER\n                    ORDER BY IIF(R.BDREFVER <= {mes}, 0, 1), "
           "IIF(R.BDREFVER <= {mes}, -R.BDREFVER, R.BDREFVER))) WHEN 0 THEN V.{valv} WHEN 1 THEN -V.{valv} ELSE "
           "0 END), 0) AS NUMERIC(18,4))\n                   FROM {fonte})")

TAXA = ("CASE WHEN S.{taxa} IS NOT DISTINCT FROM S.{refv}\n"
        "                 OR COALESCE(S.{tiporef}, KRHF_FN_TIPOREF_VERBA(S.BDCODVER, {mes})) IS DISTINCT FROM 4\n"
        "                 THEN S.{refv} ELSE S.{taxa} END")


def vazio(tipo):
    """What a column the split form does not keep reads as: an amount as a double, the rest as typed."""
    tipo = sem_not_null(tipo)
    if re.match(r"^(DM_MONEY|NUMERIC|DECIMAL|DOUBLE PRECISION|FLOAT)", tipo):
        tipo = "DOUBLE PRECISION"
    return f"CAST(NULL AS {tipo})"


def com_alias(expr, alias):
    return re.sub(r"\b(BD\w+)", alias + r".\1", expr)


def relacao(t):
    k = t.k
    somadas = {c for c, _ in t.soma_mes}
    colunas = [(c, tipo, e) for c, tipo, e in t.col_inteira if c != "BDLIQUIDO"]
    fora = [c for c, _, _ in t.col_inteira]
    nomes = fora + ([] if "BDLIQUIDO" in fora else ["BDLIQUIDO"]) + ["BDFORMA"]
    u = [c for c, _, _ in colunas] + ["BDLIQUIDO", "BDFORMA"]
    chave_p = {"BDCODEMP": "P.BDCODEMP", "BDCODCOL": "P.BDCODCOL", "BDREFFN": "P.BDREF",
               "BDDATAPAGFC": "P.BDDATAPAGFC"}

    def ramo_somas(pendente):
        r = []
        for c, tipo, e in colunas:
            if pendente and c in chave_p and c in t.chave:
                r.append(chave_p[c])
            elif c in somadas:
                r.append("S." + c)
            elif e is not None:
                r.append(f"CAST({com_alias(e, 'S')} AS {tipo})")
            else:
                r.append(vazio(tipo))
        return r

    chave_u = "V.BDCODEMP = U.BDCODEMP AND V.BDCODCOL = U.BDCODCOL AND V.BDREFFN = U.BDREFFN" + \
        (" AND V.BDDATAPAGFC = U.BDDATAPAGFC" if t.pag else "")
    arg_p = "P.BDCODEMP, P.BDCODCOL, P.BDREF" + (", P.BDDATAPAGFC" if t.pag else "")
    liq = lambda fonte: LIQUIDO.format(valv=t.valv, tipov=t.tipov, fonte=fonte, mes="U.BDREFFN")
    externo = []
    for c in fora:
        if c == "BDLIQUIDO":
            break
        externo.append("U." + c)
    depois = fora[fora.index("BDLIQUIDO") + 1:] if "BDLIQUIDO" in fora else []
    caso = (f"       CASE WHEN U.BDFORMA = 0 AND {listado(t, 'U', 'BDREFFN', existe=True)}\n"
            f"            THEN {liq(f'{t.verbas_inteira} V WHERE {chave_u}')}\n"
            "            ELSE U.BDLIQUIDO END,")
    fim = ["U." + c for c in depois] + ["MINVALUE(U.BDFORMA, 1)"]
    mes_txt = k["mes"]
    descr = comentario(
        f"{k['nome'][0].upper() + k['nome'][1:]} of each company, employee and competence month (BDREFFN)"
        + (" and payment date (BDDATAPAGFC)" if t.pag else "")
        + f", once, in whatever form it was stored: the whole row ({t.inteira}, BDFORMA 0) where one exists, "
        f"otherwise the sums of the rows split by service taker ({t.tomador}, BDFORMA 1), as kept summed in "
        f"{t.soma('MES')} (as the rows stand, for the {k['meses']} the reading transaction is writing itself: "
        "KRHF_TOM_PENDENTE), under the whole table's column names. Of the split rows, the amounts and bases are "
        "summed; the salary bases, indicators, codes and reference months are the greatest of the takers' (the "
        "same under each); what the split does not keep (the rates, the greatest remuneration, a write-off or "
        f"guide date) is empty. A {mes_txt} stored in both forms, as a database written before the form check may "
        f"hold, is its whole form. BDLIQUIDO is the net pay of the {mes_txt}'s pay items (earnings less "
        f"deductions, by the kinds the pay items were stored with; for a row stored without one, the kind in force at "
        f"the month), kept with the whole row for a whole {mes_txt} and with the sums for a split one (as the rows "
        f"stand, for the {k['meses']} the reading transaction is writing itself)"
        + ("; the other computed columns of the whole table are worked out from the sums as that table does"
           if any(e is not None and c != "BDLIQUIDO" for c, _, e in t.col_inteira) else "")
        + f". Every reader of an employee's {mes_txt} reads it here; a filter or a join on the key reaches the "
        "rows by index in both forms.")
    mes = "\n".join([
        descr,
        preenche(nomes, f"CREATE VIEW VW_FOLHA_{t.code}_MES (", "  ", fim=") AS"),
        preenche(externo, "SELECT", "       ", fim=",") + "\n" + caso + "\n" + preenche(fim, "       ", "       "),
        "FROM (",
        preenche(["W." + c for c, _, _ in colunas] + ["W.BDLIQUIDO", "0"], "  SELECT", "         "),
        f"  FROM {t.inteira} W",
        "  UNION ALL",
        preenche(ramo_somas(False) + ["S.BDLIQUIDO", "1"], "  SELECT", "         "),
        f"  FROM {t.soma('MES')} S",
        f"  WHERE {aberta(t, 'S')}",
        "  UNION ALL",
        preenche(ramo_somas(True) + ["S.BDLIQUIDO", "2"], "  SELECT", "         "),
        "  FROM KRHF_TOM_PENDENTE P",
        f"  CROSS JOIN KRHF_SP_TOM_{t.code}_MES_SOMA({arg_p}) S",
        f"  WHERE P.BDTIPO = {k['tipo']} AND P.BDSOMA = 1",
        preenche(u, ") U (", "   ", fim=");"),
    ])

    # The pay items.
    vsomadas = {c for c, _ in t.soma_verbas}
    vcolunas = [(c, tipo) for c, tipo, e in t.col_verbas_inteira if e is None]

    def ramo_verbas(pendente):
        r = []
        for c, tipo in vcolunas:
            if pendente and c in chave_p and c in t.chave:
                r.append(chave_p[c])
            elif c == t.refv:
                r.append(TAXA.format(taxa=t.taxa, refv=t.refv, tiporef=t.tiporef,
                                     mes="P.BDREF" if pendente else "S.BDREFFN"))
            elif c in vsomadas:
                r.append("S." + c)
            else:
                r.append(vazio(tipo))
        return r + ["1"]

    def ramo_texto(itens):
        # The percentage rule stands on lines of its own.
        i = next(n for n, x in enumerate(itens) if x.startswith("CASE"))
        antes = preenche(itens[:i], "SELECT", "       ", fim=",") if i else "SELECT"
        depois = preenche(itens[i + 1:], "       ", "       ")
        return antes + ("\n       " if i else " ") + itens[i] + ",\n" + depois

    verbas = "\n".join([
        comentario(
            f"The pay items of the {k['meses']} of VW_FOLHA_{t.code}_MES, one row per pay item, in the same form as "
            f"the {mes_txt}: the whole form's items ({t.verbas_inteira}) as stored, or the split form's "
            f"({t.verbas_tomador}) as summed over the service takers in {t.soma('VERBAS')} (as the rows stand, for "
            f"the {k['meses']} the reading transaction is writing itself)."),
        preenche([c for c, _ in vcolunas] + ["BDFORMA"], f"CREATE VIEW VW_FOLHA_{t.code}_MES_VERBAS (", "  ",
                 fim=") AS"),
        preenche(["W." + c for c, _ in vcolunas] + ["0"], "SELECT", "       "),
        f"FROM {t.verbas_inteira} W",
        "UNION ALL",
        ramo_texto(ramo_verbas(False)),
        f"FROM {t.soma('VERBAS')} S",
        f"WHERE {aberta(t, 'S')}",
        "UNION ALL",
        ramo_texto(ramo_verbas(True)),
        "FROM KRHF_TOM_PENDENTE P",
        f"CROSS JOIN KRHF_SP_TOM_{t.code}_VERBAS_SOMA({arg_p}) S",
        f"WHERE P.BDTIPO = {k['tipo']} AND P.BDSOMA = 1;",
    ])
    indices = [comentario(k["indices"])]
    for tab in (t.inteira, t.tomador, t.verbas_inteira, t.verbas_tomador):
        mes_col = MES_TOMADOR if tab in (t.tomador, t.verbas_tomador) else "BDREFFN"
        indices.append(f"CREATE INDEX IDX_KRHF_{tab[len('KRHF_EMP_'):]}_EMPREF ON {tab} (BDCODEMP, {mes_col});")
    return GERADO + mes + "\n\n" + verbas + "\n\n" + "\n".join(indices) + "\n"


# ---------------------------------------------------------------------------------------------
# The form-check triggers of the sixteen tables.

def trava(t, lado, mes, forma=None):
    """The lookup of the month's lock row as this transaction's, with the form forma ('= 1', ...) when
    given."""
    return (f"NOT EXISTS (SELECT 1 FROM KRHF_FORMA_FOLHA_TRAVA T WHERE T.BDCODEMP = {lado}.BDCODEMP AND "
            f"T.BDCODCOL = {lado}.BDCODCOL AND T.BDREF = {lado}.{mes} AND T.BDTIPO = {t.k['tipo']} AND "
            f"T.BDPAGAMENTO = {pagamento(t, lado)} AND T.RDB$RECORD_VERSION = CURRENT_TRANSACTION" +
            (f" AND T.BDFORMA {forma})" if forma else ")"))


def pagamento(t, lado):
    """The payment date of row lado as the lock and pending rows keep it (yyyymmdd, 0 for none)."""
    if not t.pag:
        return "0"
    return (f"EXTRACT(YEAR FROM {lado}.BDDATAPAGFC) * 10000 + EXTRACT(MONTH FROM {lado}.BDDATAPAGFC) * 100 + "
            f"EXTRACT(DAY FROM {lado}.BDDATAPAGFC)")



def captura(t, mes, dividido, recuo):
    """A pay item's row takes the kind, reference type and income-tax incidence of its pay item in force
    at its month (the relations' rule) when it is stored, or moved to another pay item or month; any
    other change keeps them, so no one writes them by hand."""
    colunas = [no_tomador(t.k, c) if dividido else c for c in (t.tipov, t.tiporef, t.irv)]
    linhas = [
        "/* What the catalogue says of the pay item at the month (its latest row up to the month, or its",
        "   earliest), kept with the row: a stored month reads the same whatever the catalogue does later. */",
        f"IF (INSERTING OR NEW.BDCODVER IS DISTINCT FROM OLD.BDCODVER OR NEW.{mes} IS DISTINCT FROM OLD.{mes}) THEN",
        "BEGIN",
        *[f"  NEW.{c} = NULL;" for c in colunas],
        "  SELECT FIRST 1 R.BDTIPOCODVER, R.BDTIPOREFVER, R.BDIRVER FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = "
        "NEW.BDCODVER",
        f"    ORDER BY IIF(R.BDREFVER <= NEW.{mes}, 0, 1), IIF(R.BDREFVER <= NEW.{mes}, -R.BDREFVER, R.BDREFVER)",
        f"    INTO {', '.join('NEW.' + c for c in colunas)};",
        "END",
        "ELSE",
        "BEGIN",
        *[f"  NEW.{c} = OLD.{c};" for c in colunas],
        "END",
    ]
    return [recuo + l for l in linhas]


def gatilho(t, tabela, papel):
    """papel: 'inteira', 'verbas_inteira', 'tomador' or 'verbas_tomador'."""
    k = t.k
    dividido = papel in ("tomador", "verbas_tomador")
    mes = MES_TOMADOR if dividido else "BDREFFN"
    forma = 1 if dividido else 0
    data = lambda lado: f"{lado}.BDDATAPAGFC" if t.pag else "NULL"
    movida = (f"NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR "
              f"NEW.{mes} IS DISTINCT FROM OLD.{mes}" + (" OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC"
                                                         if t.pag else ""))
    # A split row says so (PLINHATOMADOR 1): its deletion or change in place opens its month's sums
    # without looking for split rows.
    confere = lambda lado, tomador: (f"EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA({lado}.BDCODEMP, "
                                     f"{lado}.BDCODCOL, {lado}.{mes}, {tomador}, {data(lado)}, {k['intermitente']}"
                                     + (", 1" if dividido else "") + ");")
    nome = f"TRG_KRHF_{tabela[len('KRHF_EMP_'):]}_FORMA"
    parte = {"inteira": f"whole {k['mes']}'s totals", "verbas_inteira": f"pay item of the whole {k['mes']}",
             "tomador": f"service taker's share of {k['nome']}",
             "verbas_tomador": f"pay item of a service taker's share of {k['nome']}"}[papel]
    outra = "split by service taker" if not dividido else "whole"
    regra = (f"A {parte} is refused for a {k['mes'] if t.pag else 'month'} already stored {outra} "
             "(KRHF_SP_CONFERE_FORMA_FOLHA); every write of it (an insert, an update, a delete, both months of a "
             "moved row) takes the month's row of KRHF_FORMA_FOLHA_TRAVA first, so no two transactions keep the "
             "takers' sums of one month at once" +
             ("; a change in place of a month this transaction has listed already (under that row) looks at "
              "nothing more, its net being worked out again at commit." if papel == "inteira" else "."))
    linhas = ["SET TERM ^ ;"]
    cabecalho = papel == "inteira"
    if papel == "verbas_inteira" or (cabecalho and not t.pag):
        # A whole pay item, or a whole header of a normal or intermittent month: any write of it takes
        # its month's lock row (and so lists the month, whose header's net is worked out again at
        # commit); an insert or a move also checks the form. Once the row is this transaction's, a
        # lookup of it in the trigger stands for the procedure, which would have nothing more to do.
        if cabecalho:
            linhas.append(comentario(regra))
        elif t.pag:
            linhas.append(comentario(
                f"A pay item of {k['nome']} stored whole (its form is its header's) takes its {k['mes']}'s row of "
                "KRHF_FORMA_FOLHA_TRAVA when it is stored or moved to another month, as a whole header does; a "
                "deletion or a change in place takes it too (once per transaction), so that the header's net is "
                "worked out again at commit."))
        else:
            linhas.append(comentario(
                f"A {parte} is refused for a month already stored {outra} (KRHF_SP_CONFERE_FORMA_FOLHA), when it is "
                "stored or moved to another month; a deletion or a change in place takes the month's row of "
                "KRHF_FORMA_FOLHA_TRAVA too (once per transaction), so that the header's net is worked out again "
                "at commit."))
        linhas += [f"CREATE OR ALTER TRIGGER {nome} FOR {tabela}",
                   "ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0",
                   "AS",
                   "BEGIN",
                   "  IF (DELETING) THEN",
                   "  BEGIN",
                   f"    IF ({trava(t, 'OLD', mes)}) THEN",
                   "      " + confere("OLD", "NULL"),
                   "  END",
                   "  ELSE",
                   "  BEGIN",
                   *([] if cabecalho else captura(t, mes, False, "    ")),
                   "    IF (UPDATING) THEN",
                   f"      IF ({movida}) THEN",
                   f"        IF ({trava(t, 'OLD', mes)}) THEN",
                   "          " + confere("OLD", "NULL"),
                   f"    IF (INSERTING OR {movida}) THEN",
                   "    BEGIN"]
        if t.pag:
            linhas.append("      " + confere("NEW", "NULL"))
        else:
            linhas += ["      /* Once the month's row of KRHF_FORMA_FOLHA_TRAVA is this transaction's and the month "
                       "found whole,",
                       "         KRHF_SP_CONFERE_FORMA_FOLHA has nothing more to do for it: its later rows do "
                       "not call it. */",
                       f"      IF ({trava(t, 'NEW', mes, '= 0')}) THEN",
                       "        " + confere("NEW", "0")]
        linhas += ["    END",
                   "    ELSE IF (" + (listado(t, "NEW", mes) if cabecalho else trava(t, "NEW", mes)) + ") THEN",
                   "      " + confere("NEW", "NULL"),
                   "  END",
                   "END^", "SET TERM ; ^"]
        return "\n".join(linhas)
    linhas.append(comentario(regra))
    linhas += [f"CREATE OR ALTER TRIGGER {nome} FOR {tabela}",
               "ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0",
               "AS",
               "BEGIN"]
    procura = dividido and not t.pag
    if procura:
        linhas += ["  /* Once the month's row of KRHF_FORMA_FOLHA_TRAVA is this transaction's, with the form this "
                   "write",
                   "     needs (split, or not whole for a deletion), KRHF_SP_CONFERE_FORMA_FOLHA has nothing more to "
                   "do",
                   "     for the month: its later rows do not call it. */",
                   "  IF (DELETING) THEN",
                   "  BEGIN",
                   f"    IF ({trava(t, 'OLD', mes, 'IS DISTINCT FROM 0')}) THEN",
                   "      " + confere("OLD", "NULL"),
                   "  END"]
    else:
        linhas += ["  IF (DELETING) THEN",
                   "    " + confere("OLD", "NULL")]
    linhas += ["  ELSE",
               "  BEGIN",
               *(captura(t, mes, True, "    ") if papel == "verbas_tomador" else []),
               "    IF (UPDATING) THEN",
               f"      IF ({movida}) THEN",
               "        " + confere("OLD", "NULL")]
    novo = confere("NEW", f"IIF(INSERTING OR {movida}, {forma}, NULL)")
    if procura:
        linhas += [f"    IF ({trava(t, 'NEW', mes, '= 1')}) THEN",
                   "      " + novo]
    elif papel == "inteira":
        linhas += [f"    IF (INSERTING OR {movida} OR {listado(t, 'NEW', mes)}) THEN",
                   "      " + novo]
    else:
        linhas.append("    " + novo)
    linhas += ["  END", "END^", "SET TERM ; ^"]
    return "\n".join(linhas)


# ---------------------------------------------------------------------------------------------
# The months a transaction writes: opening, storing and rebuilding their sums.

def escolhe(tipos, var, corpo, recuo):
    """An IF chain over var (PTIPO, WTIPO): corpo(t) the statements of each kind, the last one the ELSE."""
    linhas = []
    for i, t in enumerate(tipos):
        if i == 0:
            linhas.append(f"{recuo}IF ({var} = {t.k['tipo']}) THEN")
        elif i < len(tipos) - 1:
            linhas.append(f"{recuo}ELSE IF ({var} = {t.k['tipo']}) THEN")
        else:
            linhas.append(f"{recuo}ELSE")
        linhas.append(f"{recuo}BEGIN")
        linhas += [recuo + "  " + l for l in corpo(t)]
        linhas.append(f"{recuo}END")
    return linhas


def vazio_mes(t, emp, col, ref, data):
    """The month (given as variables) holds no row of either form."""
    partes = []
    for tabela, mes in ((t.tomador, MES_TOMADOR), (t.inteira, "BDREFFN"), (t.verbas_tomador, MES_TOMADOR),
                        (t.verbas_inteira, "BDREFFN")):
        c = f"NOT EXISTS (SELECT 1 FROM {tabela} R WHERE R.BDCODEMP = {emp} AND R.BDCODCOL = {col} AND R.{mes} = {ref}"
        partes.append(c + (f" AND R.BDDATAPAGFC = {data})" if t.pag else ")"))
    return partes


def fecha(t):
    """Stores by set the sums of the kind's months this transaction opened, in place: the rows of a month
    or pay item that has no split row any more (or is now whole) taken out, the others written only
    where they differ from what the rows give now (whoever wrote them since); then the net of the
    whole header of each listed month, where it differs; then takes out the lock rows of its listed
    months that hold no row any more."""
    tipo = t.k["tipo"]
    listados = f"SELECT P.BDCODEMP, P.BDCODCOL, P.BDREF, P.BDDATAPAGFC FROM KRHF_TOM_PENDENTE P WHERE P.BDTIPO = {tipo}"
    pag = " AND S.BDDATAPAGFC = P.BDDATAPAGFC" if t.pag else ""
    inteira = (f"EXISTS (SELECT 1 FROM {t.inteira} W WHERE W.BDCODEMP = P.BDCODEMP AND W.BDCODCOL = P.BDCODCOL "
               f"AND W.BDREFFN = P.BDREF" + (" AND W.BDDATAPAGFC = P.BDDATAPAGFC)" if t.pag else ")"))
    linhas = [f"/* {t.k['nome'][0].upper() + t.k['nome'][1:]}. */"]
    mes_de = lambda a: (f"R.BDCODEMP = {a}.BDCODEMP AND R.BDCODCOL = {a}.BDCODCOL AND R.{MES_TOMADOR} = {a}.BDREF" +
                        (" AND R.BDDATAPAGFC = P.BDDATAPAGFC" if t.pag else ""))
    # The months now whole or with no split row lose their sums; then the pay items with no split row.
    for parte in ("MES", "VERBAS"):
        tomador = t.verbas_tomador if parte == "VERBAS" else t.tomador
        linhas += [f"MERGE INTO {t.soma(parte)} S",
                   f"  USING ({listados} AND P.BDSOMA = 1",
                   f"         AND ({inteira}",
                   f"              OR NOT EXISTS (SELECT 1 FROM {tomador} R WHERE {mes_de('P')}))) P",
                   f"  ON (S.BDCODEMP = P.BDCODEMP AND S.BDCODCOL = P.BDCODCOL AND S.BDREFFN = P.BDREF{pag})",
                   "  WHEN MATCHED THEN DELETE;"]
    linhas += [f"MERGE INTO {t.soma('VERBAS')} S",
               f"  USING ({listados} AND P.BDSOMA = 1) P",
               f"  ON (S.BDCODEMP = P.BDCODEMP AND S.BDCODCOL = P.BDCODCOL AND S.BDREFFN = P.BDREF{pag})",
               f"  WHEN MATCHED AND NOT EXISTS (SELECT 1 FROM {t.verbas_tomador} R WHERE {mes_de('P')}",
               "                               AND R.BDCODVER = S.BDCODVER) THEN DELETE;"]
    verbas_do_mes = (f"{t.soma('VERBAS')} V WHERE V.BDCODEMP = S.BDCODEMP AND V.BDCODCOL = S.BDCODCOL AND "
                     f"V.BDREFFN = S.{MES_TOMADOR}" + (" AND V.BDDATAPAGFC = S.BDDATAPAGFC" if t.pag else ""))
    for parte, colunas in (("VERBAS", t.soma_verbas), ("MES", t.soma_mes)):
        saidas, expressoes, grupo = expressoes_somas(t, parte, colunas, verbas_do_mes)
        tomador = t.verbas_tomador if parte == "VERBAS" else t.tomador
        chave = t.chave + (["BDCODVER"] if parte == "VERBAS" else [])
        resto = [c for c, _ in saidas if c not in chave]
        todas = t.chave + [c for c, _ in saidas]
        linhas += [f"MERGE INTO {t.soma(parte)} S",
                   preenche(grupo[:len(t.chave)] + expressoes, "  USING (SELECT", "           "),
                   f"    FROM KRHF_TOM_PENDENTE P",
                   f"    JOIN {tomador} S ON (S.BDCODEMP = P.BDCODEMP AND S.BDCODCOL = P.BDCODCOL AND "
                   f"S.{MES_TOMADOR} = P.BDREF{pag})",
                   f"    WHERE P.BDTIPO = {tipo} AND P.BDSOMA = 1 AND NOT {inteira}",
                   f"    GROUP BY {', '.join(grupo)})",
                   preenche(todas, "    G (", "       ", fim=")"),
                   "  ON (" + " AND ".join(f"S.{c} = G.{c}" for c in chave) + ")",
                   preenche([f"S.{c} IS DISTINCT FROM G.{c}" for c in resto], "  WHEN MATCHED AND (", "       ",
                            fim=") THEN", sep=" OR "),
                   preenche([f"{c} = G.{c}" for c in resto], "    UPDATE SET", "      "),
                   "  WHEN NOT MATCHED THEN",
                   preenche(todas, "    INSERT (", "      ", fim=")"),
                   preenche(["G." + c for c in todas], "    VALUES (", "      ", fim=");")]
    # The whole headers' net, where it changed.
    chave_w = "W.BDCODEMP = N.BDCODEMP AND W.BDCODCOL = N.BDCODCOL AND W.BDREFFN = N.BDREF" + \
        (" AND W.BDDATAPAGFC = N.BDDATAPAGFC" if t.pag else "")
    fonte = (f"{t.verbas_inteira} V WHERE V.BDCODEMP = P.BDCODEMP AND V.BDCODCOL = P.BDCODCOL AND V.BDREFFN = P.BDREF"
             + (" AND V.BDDATAPAGFC = P.BDDATAPAGFC" if t.pag else ""))
    linhas += [f"MERGE INTO {t.inteira} W",
               f"  USING (SELECT P.BDCODEMP, P.BDCODCOL, P.BDREF, P.BDDATAPAGFC,",
               "           " + LIQUIDO.format(valv=t.valv, tipov=t.tipov, fonte=fonte, mes="P.BDREF"),
               f"         FROM KRHF_TOM_PENDENTE P WHERE P.BDTIPO = {tipo}) N (BDCODEMP, BDCODCOL, BDREF, BDDATAPAGFC, "
               "BDLIQUIDO)",
               f"  ON ({chave_w})",
               "  WHEN MATCHED AND W.BDLIQUIDO IS DISTINCT FROM N.BDLIQUIDO THEN UPDATE SET BDLIQUIDO = N.BDLIQUIDO;"]
    vazio = vazio_mes(t, "P.BDCODEMP", "P.BDCODCOL", "P.BDREF", "P.BDDATAPAGFC")
    linhas += ["MERGE INTO KRHF_FORMA_FOLHA_TRAVA T",
               f"  USING (SELECT P.BDCODEMP, P.BDCODCOL, P.BDREF, P.BDPAGAMENTO FROM KRHF_TOM_PENDENTE P WHERE "
               f"P.BDTIPO = {tipo}",
               *[f"         AND {v}" for v in vazio[:-1]],
               f"         AND {vazio[-1]}) P",
               f"  ON (T.BDCODEMP = P.BDCODEMP AND T.BDCODCOL = P.BDCODCOL AND T.BDREF = P.BDREF AND T.BDTIPO = {tipo}",
               "      AND T.BDPAGAMENTO = P.BDPAGAMENTO)",
               "  WHEN MATCHED AND T.RDB$RECORD_VERSION = CURRENT_TRANSACTION THEN DELETE;"]
    return linhas


def refaz(t):
    """The months of kind t of company PEMP (and month PREF, within WDE..WATE) that hold rows or sums:
    each taken under its lock and opened again; then the lock rows of its months that hold no row any
    more."""
    data = "S.BDDATAPAGFC" if t.pag else "CAST(NULL AS DATE)"
    fontes = []
    for tabela, mes in ((t.tomador, MES_TOMADOR), (t.verbas_tomador, MES_TOMADOR), (t.soma("MES"), "BDREFFN"),
                        (t.soma("VERBAS"), "BDREFFN"), (t.inteira, "BDREFFN")):
        fontes.append(f"SELECT S.BDCODEMP, S.BDCODCOL, S.{mes}, {data} FROM {tabela} S")
        fontes.append(f"WHERE S.BDCODEMP = :PEMP AND S.{mes} BETWEEN :WDE AND :WATE")
    linhas = ["FOR SELECT K.BDCODEMP, K.BDCODCOL, K.BDREF, K.BDDATAPAGFC FROM ("]
    for n in range(0, len(fontes), 2):
        linhas.append(("      " if n == 0 else "      UNION ") + fontes[n])
        linhas.append("      " + fontes[n + 1])
    linhas += ["    ) K (BDCODEMP, BDCODCOL, BDREF, BDDATAPAGFC)",
               "    INTO :WEMP, :WCOL, :WREF, :WDATAPAG DO",
               "BEGIN",
               f"  EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(:WEMP, :WCOL, :WREF, NULL, :WDATAPAG, "
               f"{t.k['intermitente']});",
               f"  EXECUTE PROCEDURE KRHF_SP_TOM_LISTA({t.k['tipo']}, :WEMP, :WCOL, :WREF, :WDATAPAG, 1);",
               "END"]
    vazio = [v.replace(" AND R.BDDATAPAGFC = T.BDDATAPAGFC)", f" AND {pagamento(t, 'R')} = T.BDPAGAMENTO)")
             for v in vazio_mes(t, "T.BDCODEMP", "T.BDCODCOL", "T.BDREF", "T.BDDATAPAGFC")]
    linhas += [f"DELETE FROM KRHF_FORMA_FOLHA_TRAVA T WHERE T.BDCODEMP = :PEMP AND T.BDREF BETWEEN :WDE AND :WATE "
               f"AND T.BDTIPO = {t.k['tipo']}",
               *[f"  AND {v}" for v in vazio[:-1]],
               f"  AND {vazio[-1]};"]
    return linhas


def pendente(tipos):
    nomes = ", ".join(f"{t.k['tipo']} {t.k['nome'].split(' ', 1)[1]}" for t in tipos)
    guarda_pendente = " OR ".join(f"NEW.{c} IS DISTINCT FROM OLD.{c}" for c in
                                  ("BDTIPO", "BDCODEMP", "BDCODCOL", "BDREF", "BDPAGAMENTO", "BDDATAPAGFC"))
    return "\n".join([
        GERADO.rstrip("\n"),
        "",
        "/* Raised when a statement other than the keeping procedures of the sums writes one of the sums",
        "   tables (KRHF_TOM_*): they follow the stored payroll alone. */",
        "CREATE EXCEPTION E_KRHF_TOM_SO_SOMA 'Os totais por tomador de serviço da folha são mantidos pelo próprio "
        "banco de dados e não podem ser gravados diretamente.';",
        "",
        comentario(
            "The takers' sums (KRHF_TOM_*) and the whole headers' net (BDLIQUIDO) are worked out once per month and "
            "transaction, not once per row. The first write of a month's rows in a transaction "
            "(KRHF_SP_CONFERE_FORMA_FOLHA, under the month's lock) lists the month here: BDSOMA 1 with its sums open "
            "(any row of either form but a whole one stored first, or one of a normal or intermittent month that "
            "holds no split rows), 0 otherwise; every later row of it in the transaction writes no sums. "
            "The transaction's own reads take the listed months' sums from their rows at that moment, not from the "
            "sums tables (the relations' third part, through KRHF_SP_TOM_<kind>_MES_SOMA and _VERBAS_SOMA); other "
            "transactions go on reading the sums last committed; at commit the listed months' sums are worked out "
            "from their rows and stored in place, a row written only where it changes; the whole header of every "
            "listed month gets its net as its pay items give it, where it differs; a listed month that holds no row "
            "of either form any more loses its lock row (KRHF_FORMA_FOLHA_TRAVA). A row here lives as long as its "
            "transaction and "
            f"is neither changed nor deleted before: BDTIPO is the kind of payroll ({nomes}), BDPAGAMENTO the "
            "complement's payment date as yyyymmdd (0 for the others) and BDDATAPAGFC the same date (empty for the "
            "others)."),
        "CREATE GLOBAL TEMPORARY TABLE KRHF_TOM_PENDENTE (",
        "  BDTIPO       SMALLINT NOT NULL,",
        "  BDCODEMP     INTEGER NOT NULL,",
        "  BDCODCOL     INTEGER NOT NULL,",
        "  BDREF        INTEGER NOT NULL,",
        "  BDPAGAMENTO  INTEGER NOT NULL,",
        "  BDDATAPAGFC  DATE,",
        "  BDSOMA       SMALLINT NOT NULL,",
        "  CONSTRAINT PK_KRHF_TOM_PENDENTE PRIMARY KEY (BDCODEMP, BDCODCOL, BDREF, BDTIPO, BDPAGAMENTO)",
        ") ON COMMIT DELETE ROWS;",
        "",
        "SET TERM ^ ;",
        comentario(
            "A listed month stays listed, its sums open once opened, until the transaction ends: so the sums "
            "written while it is open are worked out again at commit, whoever wrote them."),
        "CREATE OR ALTER TRIGGER TRG_KRHF_TOM_PENDENTE_GUARDA FOR KRHF_TOM_PENDENTE",
        "ACTIVE BEFORE UPDATE OR DELETE POSITION 0",
        "AS",
        "BEGIN",
        preenche(guarda_pendente.split(" OR ") + ["NEW.BDSOMA < OLD.BDSOMA) THEN"], "  IF (DELETING OR", "      ",
                 sep=" OR "),
        "    EXCEPTION E_KRHF_TOM_SO_SOMA 'Os meses cujos totais por tomador de serviço esta transação vai calcular "
        "(KRHF_TOM_PENDENTE) são mantidos pelo próprio banco de dados e não podem ser alterados nem excluídos "
        "diretamente.';",
        "END^",
        "",
        comentario(
            "Lists one month of kind PTIPO for this transaction: PSOMA 1 with its sums open, 0 only to look at "
            "commit whether it still holds rows."),
        "CREATE OR ALTER PROCEDURE KRHF_SP_TOM_LISTA (PTIPO SMALLINT, PEMP INTEGER, PCOL INTEGER, PREF INTEGER,",
        "                                            PDATAPAG DATE, PSOMA SMALLINT)",
        "AS",
        "DECLARE WPAGAMENTO INTEGER;",
        "DECLARE WSOMA SMALLINT;",
        "BEGIN",
        "  WPAGAMENTO = COALESCE(EXTRACT(YEAR FROM :PDATAPAG) * 10000 + EXTRACT(MONTH FROM :PDATAPAG) * 100",
        "                        + EXTRACT(DAY FROM :PDATAPAG), 0);",
        "  SELECT P.BDSOMA FROM KRHF_TOM_PENDENTE P WHERE P.BDCODEMP = :PEMP AND P.BDCODCOL = :PCOL AND P.BDREF = :PREF",
        "    AND P.BDTIPO = :PTIPO AND P.BDPAGAMENTO = :WPAGAMENTO",
        "    INTO :WSOMA;",
        "  IF (ROW_COUNT = 0) THEN",
        "    INSERT INTO KRHF_TOM_PENDENTE (BDTIPO, BDCODEMP, BDCODCOL, BDREF, BDPAGAMENTO, BDDATAPAGFC, BDSOMA)",
        "    VALUES (:PTIPO, :PEMP, :PCOL, :PREF, :WPAGAMENTO, :PDATAPAG, :PSOMA);",
        "  ELSE IF (WSOMA < PSOMA) THEN",
        "    UPDATE KRHF_TOM_PENDENTE P SET P.BDSOMA = :PSOMA",
        "    WHERE P.BDCODEMP = :PEMP AND P.BDCODCOL = :PCOL AND P.BDREF = :PREF AND P.BDTIPO = :PTIPO",
        "      AND P.BDPAGAMENTO = :WPAGAMENTO;",
        "END^",
        "",
        comentario(
            "Works out and stores the sums of every month this transaction opened and the net of every listed "
            "month's whole header, and takes out the lock row of every listed month that holds no row of either "
            "form any more."),
        "CREATE OR ALTER PROCEDURE KRHF_SP_TOM_SOMA_FECHA",
        "AS",
        "BEGIN",
        "  IF (NOT EXISTS (SELECT 1 FROM KRHF_TOM_PENDENTE)) THEN",
        "    EXIT;",
        *["  " + l for t in tipos for l in fecha(t)],
        "END^",
        "",
        comentario(
            "Works out again, from the stored rows, the takers' sums and the whole headers' net of company PEMP's "
            "months of every kind (of the month PREF, yyyymm, alone when given), and takes out the lock rows of its "
            "months that hold no row of either form. Each month with rows or sums is taken under its lock (refused, "
            "as a write of "
            "it is, while another connection stores it) and its sums are stored before the procedure returns, on "
            "a connection with the database's triggers or without them (where they are worked out once more at "
            "commit). For a database changed by a connection opened without the database's triggers, which "
            "stores no sums as it commits."),
        "CREATE OR ALTER PROCEDURE KRHF_SP_TOM_REFAZ (PEMP INTEGER, PREF INTEGER)",
        "AS",
        "DECLARE WEMP INTEGER;",
        "DECLARE WCOL INTEGER;",
        "DECLARE WREF INTEGER;",
        "DECLARE WDATAPAG DATE;",
        "DECLARE WDE INTEGER;",
        "DECLARE WATE INTEGER;",
        "BEGIN",
        "  WDE = COALESCE(PREF, 0);",
        "  WATE = COALESCE(PREF, 999999);",
        *["  " + l for t in tipos for l in refaz(t)],
        "  EXECUTE PROCEDURE KRHF_SP_TOM_SOMA_FECHA;",
        "END^",
        "",
        "/* The sums of the months a transaction wrote are stored as it commits (in a two-phase commit, as it",
        "   is prepared). */",
        "CREATE OR ALTER TRIGGER TRG_KRHF_TOM_SOMA_FECHA",
        "ACTIVE ON TRANSACTION COMMIT POSITION 32000",
        "AS",
        "BEGIN",
        "  EXECUTE PROCEDURE KRHF_SP_TOM_SOMA_FECHA;",
        "END^",
        "SET TERM ; ^",
        "",
    ])


# ---------------------------------------------------------------------------------------------

def arquivos(schema):
    """Every file this tool writes: path -> text (a table's file: its hand-written part kept)."""
    tipos = [Tipo(k, schema) for k in KINDS]
    saida = {}
    calc = os.path.join(schema, "calc")
    for t in tipos:
        saida[os.path.join(calc, t.soma("MES") + ".sql")] = arquivo_somas(t, "MES")
        saida[os.path.join(calc, t.soma("VERBAS") + ".sql")] = arquivo_somas(t, "VERBAS")
        saida[os.path.join(calc, f"VW_FOLHA_{t.code}_MES.sql")] = relacao(t)
        for papel in ("inteira", "verbas_inteira", "tomador", "verbas_tomador"):
            tabela = getattr(t, papel)
            caminho = os.path.join(calc, tabela + ".sql")
            with open(caminho, encoding="utf-8") as f:
                texto = f.read()
            i = texto.find(MARCA)
            if i < 0:
                raise SystemExit(f"gen_folha_tomador: {caminho} lacks the line that starts its generated part:\n{MARCA}")
            saida[caminho] = texto[:i] + MARCA + gatilho(t, tabela, papel) + "\n"
    saida[os.path.join(calc, "KRHF_TOM_PENDENTE.sql")] = pendente(tipos)
    return saida


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only compare; exit 1 when a file is stale")
    ap.add_argument("--schema", default=os.path.join(raiz, "schema"))
    a = ap.parse_args()
    velhos = []
    for caminho, texto in sorted(arquivos(a.schema).items()):
        atual = open(caminho, encoding="utf-8").read() if os.path.exists(caminho) else None
        if atual == texto:
            continue
        velhos.append(os.path.relpath(caminho, a.schema))
        if not a.check:
            with open(caminho, "w", encoding="utf-8") as f:
                f.write(texto)
    if velhos and a.check:
        print("gen_folha_tomador: these files differ from what the description of the payroll kinds makes; run "
              "tools/gen_folha_tomador.py:\n  " + "\n  ".join(velhos), file=sys.stderr)
        return 1
    if velhos:
        print("gen_folha_tomador: rewrote " + ", ".join(velhos))
    return 0


if __name__ == "__main__":
    sys.exit(main())
