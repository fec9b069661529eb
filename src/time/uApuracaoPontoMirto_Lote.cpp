// The batch's loads: a company's time sheets, punches, corrections, employee rows, leaves and
// vacations of a month, each read with one statement for every employee of the company the first
// time an engine of the batch asks for it, then found by employee in memory. An engine alone, or
// one whose employee had something written in the batch, reads its own rows as before.
#include <algorithm>
#include <cmath>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "time/uApuracaoPontoMirto_Interno.h"

namespace ondrel {

namespace {

// Day serial with the time of day cut off: 45292.75 gives 45292. The caches below build their day
// keys from it, so two moments of the same day share one entry.
int DiaLote(TDateTime d) { return int(std::floor(d.Val)); }
// The date as a quoted SQL literal without its time of day, so the comparisons built with it work
// on whole days.
std::string DataLote(TDateTime d) { return QuotedStr(FormatDateTime("yyyy-mm-dd", d)); }

// The batch when it may answer for the employee.
TLoteApuracaoPonto::TDados* DadosLote(int prEmp, int prCol) {
    // Asked again on every load, so a mark set by MarcaAlteradoNoLote takes effect at the next
    // call. The employee's rows stay in the caches but are no longer handed out, while the other
    // employees are still served from them. FaltasAlteradas is not looked at here; LoteFaltas
    // checks it on its own.
    TLoteApuracaoPonto* lote = LoteApuracaoAtual();
    if (!lote || lote->FDados->Alterados.count({prEmp, prCol})) return nullptr;
    return lote->FDados.get();
}

// The rows of a day table X for the days of a company's month: the days (P) first, by their index,
// then each day's rows by the table's key (an outer join keeps that order; the days without rows
// are left out).
std::string DiasDaEmpresa(const char* prTabela, int prEmp, int prRef) {
    // Gives the text from the FROM clause to the end of the WHERE. The caller puts a select list
    // in front, using the aliases P and X, and may append an ORDER BY.
    return std::string(" from KRHP_EMP_PONTO P left join ") + prTabela +
           " X on (X.BDCODPONTO = P.BDCODPONTO) where (P.BDCODEMP = " + IntToStr(prEmp) + ") and (P.BDREFPONTO = " +
           IntToStr(prRef) + ") and (X.BDCODPONTO is not null)";
}

// Gives the company's sheets of the month, reading them on the first call. The object sits behind
// a unique_ptr in a map, so its address does not change as other months are added, and the
// punches, corrections and pay items are later added to this same object.
TFolhasEmpresaPonto& LeFolhas(TLoteApuracaoPonto::TDados& prDados, int prEmp, int prRef) {
    // Refers to the slot in the map, which is created empty here. It is filled only after the
    // whole result has been read, so a query that throws leaves it null and the next call reads
    // again.
    auto& f = prDados.Folhas[{prEmp, prRef}];
    if (f) return *f;
    auto r = std::make_unique<TFolhasEmpresaPonto>();
    TSQLMGRDoPool q;
    // The statement has no ORDER BY: the codes in Codigos follow the order in which the database
    // returns the rows.
    q->CommandText("select BDCODCOL, BDCODPONTO, BDDATA, BDREFPONTO, BDORDEM, BDOBSERVACAO, BDDIARIA from "
                   "KRHP_EMP_PONTO where (BDCODEMP = " +
                       IntToStr(prEmp) + ") and (BDREFPONTO = " + IntToStr(prRef) + ")",
                   0);
    // The fields are looked up by name once, before the loop, and then read the current row at
    // each step; a company's month can have many rows.
    TField &col = q->FieldByName("BDCODCOL"), &cod = q->FieldByName("BDCODPONTO"), &data = q->FieldByName("BDDATA"),
           &ref = q->FieldByName("BDREFPONTO"), &ordem = q->FieldByName("BDORDEM"),
           &obs = q->FieldByName("BDOBSERVACAO"), &diaria = q->FieldByName("BDDIARIA");
    // The same reading as an employee's own sheet, row by row in the stored order.
    for (q->First(); !q->Eof(); q->Next()) {
        // The first row of an employee creates his sheet. Someone without rows in the month gets
        // no entry, so a lookup must allow for a missing one.
        TFolhaPonto& folha = r->Folhas[col.AsInteger()];
        TLinhaPonto l;
        l.Codigo = cod.AsLargeInt();
        l.Data = DiaLote(data.AsDateTime());
        l.Ref = ref.AsInteger();
        l.Ordem = ordem.AsInteger();
        l.Observacao = obs.AsString();
        // A null and a stored FALSE both leave Diaria false; only this flag tells them apart.
        l.DiariaNula = diaria.IsNull();
        l.Diaria = UpperCase(diaria.AsString()) == "TRUE";
        // Builds a comma-separated list: codes 10 and 11 give "10, 11".
        folha.Codigos += (folha.Codigos.empty() ? "" : ", ") + IntToStr(l.Codigo);
        // With two rows for one date the later one stays in PorData, while Codigos still lists
        // both codes.
        folha.PorData[l.Data] = l;
    }
    // A month without any rows is stored too, as an empty object, so it is not queried again for
    // the next employee.
    f = std::move(r);
    return *f;
}

}  // namespace

// True says only that the batch answers, not that the employee has a sheet: prFolhas points to the
// whole company's month, and the caller looks him up in it. The pointer belongs to the batch and
// must not be used after the batch ends.
bool LoteFolhas(int prEmp, int prCol, int prRef, const TFolhasEmpresaPonto*& prFolhas) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    prFolhas = &LeFolhas(*d, prEmp, prRef);
    return true;
}

// Adds the punches to the object LoteFolhas hands out, so a pointer obtained earlier sees them.
// The current batch is used without a null check: call it only while a batch is alive, as a true
// answer from LoteFolhas shows. The sheets are read first if no one has asked for them yet.
void LoteLeHoras(int prEmp, int prRef) {
    TLoteApuracaoPonto* lote = LoteApuracaoAtual();
    TFolhasEmpresaPonto& f = LeFolhas(*lote->FDados, prEmp, prRef);
    // A flag is used instead of testing for an empty map, because a month without punches would
    // otherwise be queried for every employee.
    if (f.HorasLidas) return;
    TSQLMGRDoPool q;
    q->CommandText("select X.BDCODPONTO, X.BDCOLUNA, X.BDHORA, X.BDTIPOFALTA, X.BDORIGEM" +
                       DiasDaEmpresa("KRHP_EMP_PONTO_HORA", prEmp, prRef),
                   0);
    TField &cod = q->FieldByName("BDCODPONTO"), &coluna = q->FieldByName("BDCOLUNA"), &hora = q->FieldByName("BDHORA"),
           &tipo = q->FieldByName("BDTIPOFALTA"), &origem = q->FieldByName("BDORIGEM");
    for (q->First(); !q->Eof(); q->Next()) {
        THoraPonto h;
        h.Coluna = coluna.AsInteger();
        h.Hora = Trim(hora.AsString());
        // A null kind becomes 0, which keeps it distinct from the stored -1 (neither marked nor
        // typed).
        h.TipoFalta = tipo.IsNull() ? 0 : tipo.AsInteger();
        h.Origem = origem.AsInteger();
        // The key is the day's code alone, without the employee; it is the value a sheet row
        // carries in TLinhaPonto::Codigo.
        f.Horas[cod.AsLargeInt()].push_back(h);
    }
    // A day's punches by column (the key of the table: no two of a day share one).
    for (auto& [c, v] : f.Horas)
        std::sort(v.begin(), v.end(), [](const THoraPonto& a, const THoraPonto& b) { return a.Coluna < b.Coluna; });
    f.HorasLidas = true;
}

// Unlike punches and pay items, corrections are grouped by employee and not by day, so that each
// employee's list keeps the stored order across his days. It needs a live batch, as LoteLeHoras
// does.
void LoteLeManuais(int prEmp, int prRef) {
    TLoteApuracaoPonto* lote = LoteApuracaoAtual();
    TFolhasEmpresaPonto& f = LeFolhas(*lote->FDados, prEmp, prRef);
    if (f.ManuaisLidos) return;
    TSQLMGRDoPool q;
    // In the stored order, as an employee's own select gives them: a later correction of a day
    // is applied over an earlier one.
    q->CommandText("select P.BDCODCOL, X.BDCODPONTO, X.BDCOLUNA, X.BDHORAANT, X.BDHORAATU, X.BDOBSERVACAO" +
                       DiasDaEmpresa("KRHP_EMP_PONTO_MANUAL", prEmp, prRef) +
                       " order by X.RDB$DB_KEY",
                   0);
    TField &col = q->FieldByName("BDCODCOL"), &cod = q->FieldByName("BDCODPONTO"),
           &coluna = q->FieldByName("BDCOLUNA"), &ant = q->FieldByName("BDHORAANT"),
           &atu = q->FieldByName("BDHORAATU"), &obs = q->FieldByName("BDOBSERVACAO");
    // The braces fill TManualLinhaPonto by position. Reordering its fields would swap values such
    // as HoraAnt and HoraAtu without a compile error. The times are kept as stored, while
    // LoteLeHoras trims its own.
    for (q->First(); !q->Eof(); q->Next())
        f.Manuais[col.AsInteger()].push_back({cod.AsLargeInt(), coluna.AsInteger(), ant.AsString(), atu.AsString(),
                                              obs.AsString()});
    f.ManuaisLidos = true;
}

// Adds the pay items of each day to the month's shared object; it needs a live batch, as
// LoteLeHoras does.
void LoteLeVerbas(int prEmp, int prRef) {
    TLoteApuracaoPonto* lote = LoteApuracaoAtual();
    TFolhasEmpresaPonto& f = LeFolhas(*lote->FDados, prEmp, prRef);
    if (f.VerbasLidas) return;
    TSQLMGRDoPool q;
    q->CommandText("select X.BDCODPONTO, X.BDCODVERBA, X.BDREFERENCIA" +
                       DiasDaEmpresa("KRHP_EMP_PONTO_VERBA", prEmp, prRef),
                   0);
    TField &cod = q->FieldByName("BDCODPONTO"), &verba = q->FieldByName("BDCODVERBA"),
           &refe = q->FieldByName("BDREFERENCIA");
    // Each row becomes its own pair of pay item and reference. Nothing is summed or merged, so an
    // item stored twice for a day appears twice.
    for (q->First(); !q->Eof(); q->Next()) f.Verbas[cod.AsLargeInt()].emplace_back(verba.AsInteger(), refe.AsCurrency());
    f.VerbasLidas = true;
}

// The month is not in the text: the caller sets it on the manager with SetCompentencia before
// running the query. BDDATAADMCOL is the transfer date when there is one: admitted 2020-03-01 and
// transferred 2024-05-10 gives 2024-05-10 with TEMTRANSFERENCIA TRUE, and without a transfer the
// admission date with FALSE. Both forms of the WHERE test CALC.BDCODCOL, so an employee without a
// CALC row drops out despite the outer joins.
std::string SQLFuncionarioPonto(int prEmp, int prCol) {
    // The column list differs only by the leading BDCODCOL, which the batch needs to tell the
    // employees apart; LeLinhaFunPonto reads the rest by name and so serves both forms.
    return std::string("select ") + (prCol ? "" : "COL.BDCODCOL, ") +
           "CALCEMP.BDFECHAMESEMP,COALESCE(BDDATATRFCOL, COL.BDDATAADMCOL) AS BDDATAADMCOL,  CASE  WHEN "
           "BDDATATRFCOL IS NOT NULL THEN " +
           QuotedStr("TRUE") + " " + " ELSE " + QuotedStr("FALSE") + " " + " END TEMTRANSFERENCIA, " +
           " BDDATATRFCOL, " + " RESC.BDDATARESCISAO, RESC.BDDESCANSOINDENIZADO," +
           " CALC.BDTIPOCOL, CALC.BDHORASDIARIASCOL, CALC.BDPERCNOTURNOCOL, CALC.BDINCIDNOTURNOCOL" +
           " from VW_KRHF_BASE_TEMPCALC CALCEMP" + " left outer join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CALCEMP.BDCODEMP)" +
           " left outer join KRH_EMP_TCOLCON_PARTIDA PAR on (PAR.BDCODEMP = COL.BDCODEMP AND PAR.BDCODCOL = "
           "COL.BDCODCOL) " +
           " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP) and (RESC.BDCODCOL = "
           "COL.BDCODCOL)" +
           " left outer join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = COL.BDCODEMP) and (CALC.BDCODCOL = "
           "COL.BDCODCOL)" +
           " where (CALCEMP.BDCODEMP = " + IntToStr(prEmp) + ")" +
           (prCol ? " and (CALC.BDCODCOL = " + IntToStr(prCol) + ")" +
                        // The same employee named on the contract table, so that the database
                        // reaches him by key instead of joining every employee of the company first.
                        " and (COL.BDCODCOL = " + IntToStr(prCol) + ")"
                  : std::string(" and (CALC.BDCODCOL is not null)"));
}

// Reads the current row only and does not move the cursor: the caller opens the query, positions
// it and checks that there is a row. DataAdmissao receives the transfer date for a transferred
// employee, as the query replaces it.
void LeLinhaFunPonto(TDAOFactory& prQ, TLinhaFunPonto& prLinha) {
    prLinha.TemTransferencia = UpperCase(prQ.FieldByName("TEMTRANSFERENCIA").AsString()) == "TRUE";
    prLinha.DataTransferencia = prQ.FieldByName("BDDATATRFCOL").AsDateTime();
    prLinha.FechaMes = prQ.FieldByName("BDFECHAMESEMP").AsInteger();
    prLinha.TipoCol = prQ.FieldByName("BDTIPOCOL").AsInteger();
    prLinha.HorasDiarias = prQ.FieldByName("BDHORASDIARIASCOL").AsFloat();
    prLinha.PercNoturno = prQ.FieldByName("BDPERCNOTURNOCOL").AsFloat();
    prLinha.IncNoturno = prQ.FieldByName("BDINCIDNOTURNOCOL").AsInteger();
    prLinha.DataAdmissao = prQ.FieldByName("BDDATAADMCOL").AsDateTime();
    // Whether there is a termination is decided by its date alone; the two fields below depend on
    // this one and must be set after it.
    prLinha.TemRescisao = !prQ.FieldByName("BDDATARESCISAO").IsNull();
    // Without a termination this is just a default TDateTime, so TemRescisao has to be checked
    // before the date is used.
    prLinha.DataRescisao = prLinha.TemRescisao ? prQ.FieldByName("BDDATARESCISAO").AsDateTime() : TDateTime();
    prLinha.DescansoIndenizado =
        prLinha.TemRescisao && UpperCase(prQ.FieldByName("BDDESCANSOINDENIZADO").AsString()) == "TRUE";
}

// Three outcomes: false means the caller must query for himself and prLinha is untouched; true
// with a null prLinha means the batch knows there is no row; true with a pointer gives the row,
// owned by the batch.
bool LoteFuncionario(int prEmp, int prCol, int prRef, const TLinhaFunPonto*& prLinha) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    auto it = d->Funcionarios.find({prEmp, prRef});
    if (it == d->Funcionarios.end()) {
        std::unordered_map<int, TLinhaFunPonto> m;
        TSQLMGRDoPool q;
        // Must come before CommandText: the query text names no month, so this is the only place
        // where prRef reaches it.
        q->SetCompentencia(prRef);
        q->CommandText(SQLFuncionarioPonto(prEmp, 0), 0);
        TField& col = q->FieldByName("BDCODCOL");
        // An employee's first row, as his own select reads it.
        for (q->First(); !q->Eof(); q->Next())
            if (!m.count(col.AsInteger())) LeLinhaFunPonto(*q, m[col.AsInteger()]);
        // Stored only once the loop is complete, so a failed read leaves no entry behind. A
        // company without rows gets an empty map, which counts as read.
        it = d->Funcionarios.emplace(std::make_pair(prEmp, prRef), std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    prLinha = l == it->second.end() ? nullptr : &l->second;
    return true;
}

// Answers like LoteFuncionario: true with a null prLinha means that the view has no row for the
// employee.
bool LoteColRef(int prEmp, int prCol, int prRef, const TLinhaColRefPonto*& prLinha) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    auto it = d->ColRef.find({prEmp, prRef});
    if (it == d->ColRef.end()) {
        std::unordered_map<int, TLinhaColRefPonto> m;
        TSQLMGRDoPool q;
        q->SetCompentencia(prRef);
        q->CommandText("select BDCODCOL, BDTIPOCOL, BDGRUPOCLA, BDCATEGORIACOL, BDCATEGORIAESOCIAL, BDAULISTA from "
                       "VW_COLABORADORES_REF_ATUAL where (BDCODEMP = " +
                           IntToStr(prEmp) + ")",
                       0);
        TField &col = q->FieldByName("BDCODCOL"), &tipo = q->FieldByName("BDTIPOCOL"),
               &grupo = q->FieldByName("BDGRUPOCLA"), &cat = q->FieldByName("BDCATEGORIACOL"),
               &catES = q->FieldByName("BDCATEGORIAESOCIAL"), &aulista = q->FieldByName("BDAULISTA");
        for (q->First(); !q->Eof(); q->Next()) {
            // Only an employee's first row counts; later ones are skipped and do not overwrite it.
            if (m.count(col.AsInteger())) continue;
            TLinhaColRefPonto& l = m[col.AsInteger()];
            l.TipoCol = tipo.AsInteger();
            l.Grupo = grupo.AsInteger();
            l.Categoria = cat.AsInteger();
            l.CategoriaESocial = catES.AsInteger();
            l.Aulista = UpperCase(Trim(aulista.AsString())) == "TRUE";
        }
        it = d->ColRef.emplace(std::make_pair(prEmp, prRef), std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    prLinha = l == it->second.end() ? nullptr : &l->second;
    return true;
}

namespace {

// Periods of a company touching a range, by employee, in the order of the select.
bool PeriodosLote(std::map<std::string, std::unordered_map<int, std::vector<TSitFerPonto>>>& prCache, int prEmp,
                  int prCol, TDateTime prIni, TDateTime prFim, const std::string& prSQL, const char* prCampoIni,
                  const char* prCampoFim, TTipoSitFer prTipo, std::vector<TSitFerPonto>& prPeriodos) {
    // Company, first day and last day: company 7 for January 2024 gives "7.45292.45322". The dots
    // keep the numbers apart. The key does not say which kind of period it holds, so leaves and
    // vacations must come with separate caches.
    const std::string k = IntToStr(prEmp) + "." + IntToStr(DiaLote(prIni)) + "." + IntToStr(DiaLote(prFim));
    auto it = prCache.find(k);
    if (it == prCache.end()) {
        std::unordered_map<int, std::vector<TSitFerPonto>> m;
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        TField &col = q->FieldByName("BDCODCOL"), &ini = q->FieldByName(prCampoIni), &fim = q->FieldByName(prCampoFim);
        for (q->First(); !q->Eof(); q->Next()) {
            TSitFerPonto s;
            s.DataInicial = ini.AsDateTime();
            s.DataFinal = fim.AsDateTime();
            s.TipoSitFer = prTipo;
            m[col.AsInteger()].push_back(s);
        }
        it = prCache.emplace(k, std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    // Appends to what the caller already has instead of replacing it, so leaves and vacations can
    // be gathered in one vector.
    if (l != it->second.end()) prPeriodos.insert(prPeriodos.end(), l->second.begin(), l->second.end());
    return true;
}

}  // namespace

// A leave counts when it touches the range. For 1 to 31 January, one from 20 December to 5 January
// is included and one that ended on 31 December is not; a leave without an end date counts as
// still open. The test and the period's start use BDDATAINISEFIP, while the order comes from
// BDDATAINISIT.
bool LoteSituacoes(int prEmp, int prCol, TDateTime prIni, TDateTime prFim, std::vector<TSitFerPonto>& prPeriodos) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    return PeriodosLote(d->Situacoes, prEmp, prCol, prIni, prFim,
                        "select BDCODCOL, BDDATAINISEFIP, BDDATAFIMSIT from KRH_EMP_TSITCOL where (BDCODEMP = " +
                            IntToStr(prEmp) + ") and (BDDATAINISEFIP <= " + DataLote(prFim) +
                            ") and ((BDDATAFIMSIT is null) or (BDDATAFIMSIT >= " + DataLote(prIni) +
                            ")) order by BDCODCOL, BDDATAINISIT",
                        "BDDATAINISEFIP", "BDDATAFIMSIT", Situacao, prPeriodos);
}

// Uses the same overlap test as LoteSituacoes but without the case for an open end: a vacation
// whose end is null fails the comparison and is left out.
bool LoteFerias(int prEmp, int prCol, TDateTime prIni, TDateTime prFim, std::vector<TSitFerPonto>& prPeriodos) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    return PeriodosLote(d->Ferias, prEmp, prCol, prIni, prFim,
                        "select BDCODCOL, BDINIPERGOZOFE, BDFIMPERGOZOFE from KRH_EMP_TFERIAS where (BDCODEMP = " +
                            IntToStr(prEmp) + ") and (BDINIPERGOZOFE <= " + DataLote(prFim) +
                            ") and (BDFIMPERGOZOFE >= " + DataLote(prIni) + ") order by BDCODCOL, BDINIPERGOZOFE",
                        "BDINIPERGOZOFE", "BDFIMPERGOZOFE", Ferias, prPeriodos);
}

bool LoteSindicato(int prEmp, int prCol, int prRef, bool& prAchou, int& prSindicato) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    auto it = d->Sindicatos.find({prEmp, prRef});
    if (it == d->Sindicatos.end()) {
        std::unordered_map<int, int> m;
        TSQLMGRDoPool q;
        q->SetCompentencia(prRef);
        q->CommandText("select BDCODEMP, BDCODCOL, BDCODSINTRAB from VW_KRH_EMP_TCOL_VINC where BDCODEMP = " +
                           IntToStr(prEmp),
                       0);
        TField &col = q->FieldByName("BDCODCOL"), &sind = q->FieldByName("BDCODSINTRAB");
        // An employee's first row, as his own select reads it.
        for (q->First(); !q->Eof(); q->Next()) m.emplace(col.AsInteger(), sind.AsInteger());
        it = d->Sindicatos.emplace(std::make_pair(prEmp, prRef), std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    prAchou = l != it->second.end();
    // 0 stands in when there is no assignment row, so prAchou is what tells a missing row from a
    // stored value.
    prSindicato = prAchou ? l->second : 0;
    return true;
}

bool LoteVinculos(int prEmp, int prCol, TDateTime prData, std::vector<TVinculoPonto>& prVinculos) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    // Only the upper day is part of the key, since the select has no lower limit: it brings each
    // employee's whole history up to prData.
    const std::string k = IntToStr(prEmp) + "." + IntToStr(DiaLote(prData));
    auto it = d->Vinculos.find(k);
    if (it == d->Vinculos.end()) {
        std::unordered_map<int, std::vector<TVinculoPonto>> m;
        // The assignment rows with their rotation and time-table settings, as an employee's own
        // select reads them, for every employee of the company.
        std::string sql = "select A.*, TR.BDTIPOREVEZAMENTO, TR.BDDESCRICAO, TR.BDTRABALHA, TR.BDFOLGA, "
                          "coalesce(A.BDDATAINICIALESCALA, A.BDDATACOL) as BDDATAINIESCALA";
        // Adds one column per flag, such as coalesce(TQHO.BDDOMINGOFA, 'FALSE') BDDOMINGOFA. An
        // assignment that finds no time table in the outer join then reads FALSE instead of null,
        // under the flag's own name.
        for (const char* f : {"BDFOLGASALTERNADAS", "BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA", "BDQUARTAFA",
                              "BDQUINTAFA", "BDSEXTAFA", "BDSABADOFA"})
            sql += std::string(", coalesce(TQHO.") + f + ", " + QuotedStr("FALSE") + ") " + f;
        sql += ", coalesce(TQHO.BDALTERAORDEMFOLGA, 0) BDALTERAORDEMFOLGA from KRH_EMP_TCOL_VINCDIA A "
               "left outer join KRH_CAD_TIPOREVEZAMENTO TR on (A.BDCODREVEZAMENTO = TR.BDCODREVEZAMENTO) "
               "left outer join KRH_BASE_TQH TQHO on (A.BDCODPQUA = TQHO.bdcodpqua) and (A.bdcodqh = TQHO.bdcodqh) "
               "where A.BDCODEMP = " +
               IntToStr(prEmp) + " and A.BDDATACOL <= " + DataLote(prData) +
               " order by A.BDCODEMP, A.BDCODCOL, A.BDDATACOL";
        TSQLMGRDoPool q;
        q->CommandText(sql, 0);
        // With the first target null the rows go into the map by employee. Each list is oldest
        // first because the select orders by employee and then by date.
        LeVinculosPonto(*q, nullptr, &m);
        it = d->Vinculos.emplace(k, std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    // Replaces the caller's vector, but only when the employee has rows; otherwise it stays as
    // passed in, so pass an empty one.
    if (l != it->second.end()) prVinculos = l->second;
    return true;
}

bool LoteFaltas(int prEmp, int prCol, TDateTime prIni, TDateTime prFim, std::vector<TDateTime>& prDatas) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    // Two marks apply here: a general change to the employee, checked in DadosLote, or a change to
    // his absences alone, after which the other loads still answer for him.
    if (!d || d->FaltasAlteradas.count({prEmp, prCol})) return false;
    const std::string k = IntToStr(prEmp) + "." + IntToStr(DiaLote(prIni)) + "." + IntToStr(DiaLote(prFim));
    auto it = d->Faltas.find(k);
    if (it == d->Faltas.end()) {
        std::unordered_map<int, std::vector<TDateTime>> m;
        // Every employee's entries (and those of the contracts they came from), by employee, day
        // and kind.
        std::unique_ptr<TFaltasItensMGR> f(TFaltasItensMGR::CreateMgr(nullptr, false));
        f->SelectFaltasPeriodoAquisitivo(prEmp, 0, prIni, prFim, false);
        // The loop keeps entries of kind tdfDias whose type is not C_CODTIPO_PONTO. Dates are not
        // made unique: two such entries on one day give that day twice.
        TField &col = f->FieldByName("BDCODCOL"), &dsr = f->FieldByName("BDTIPODSRFAL"),
               &tipo = f->FieldByName("BDCODTIPO"), &data = f->FieldByName("BDDATAFAL");
        for (f->First(); !f->Eof(); f->Next())
            if (dsr.AsInteger() == int(tdfDias) && tipo.AsInteger() != C_CODTIPO_PONTO)
                m[col.AsInteger()].push_back(data.AsDateTime());
        it = d->Faltas.emplace(k, std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    if (l != it->second.end()) prDatas = l->second;
    return true;
}

// Answers by pointer so that a missing service taker differs from any stored number, 0 included.
bool LoteOrdemDoDia(int prEmp, int prCol, TDateTime prData, const int*& prOrdem) {
    TLoteApuracaoPonto::TDados* d = DadosLote(prEmp, prCol);
    if (!d) return false;
    auto it = d->Ordens.find({prEmp, DiaLote(prData)});
    if (it == d->Ordens.end()) {
        std::unordered_map<int, std::optional<int>> m;
        TSQLMGRDoPool q;
        q->CommandText("select BDCODCOL, BDORDEM from KRHP_EMP_PONTO where (BDCODEMP = " + IntToStr(prEmp) +
                           ") and (BDDATA = " + DataLote(prData) + ")",
                       0);
        TField &col = q->FieldByName("BDCODCOL"), &ordem = q->FieldByName("BDORDEM");
        // An employee's first row of the day, as his own select reads it.
        for (q->First(); !q->Eof(); q->Next())
            if (!m.count(col.AsInteger()))
                m[col.AsInteger()] = ordem.IsNull() ? std::nullopt : std::optional<int>(ordem.AsInteger());
        it = d->Ordens.emplace(std::make_pair(prEmp, DiaLote(prData)), std::move(m)).first;
    }
    auto l = it->second.find(prCol);
    // The entry exists when the employee has a row that day, and its optional is empty when
    // BDORDEM was null; both a missing entry and an empty optional give a null pointer. Otherwise
    // the pointer leads into the batch's cache and lasts no longer than the batch.
    prOrdem = l != it->second.end() && l->second ? &*l->second : nullptr;
    return true;
}

// Affects LoteFaltas only. Outside a batch it does nothing, and marking the same employee twice
// has no further effect.
void MarcaFaltasAlteradasNoLote(int prEmp, int prCol) {
    if (TLoteApuracaoPonto* lote = LoteApuracaoAtual()) lote->FDados->FaltasAlteradas.insert({prEmp, prCol});
}

// Stops every load that goes through DadosLote, LoteFaltas included. Nothing here removes a mark,
// so the employee is read on his own until the batch ends. Rows already handed out are not
// refreshed: a pointer taken before the change still shows the old values.
void MarcaAlteradoNoLote(int prEmp, int prCol) {
    if (TLoteApuracaoPonto* lote = LoteApuracaoAtual()) lote->FDados->Alterados.insert({prEmp, prCol});
}

}  // namespace ondrel
