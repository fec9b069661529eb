// Placement of the RAIS values by establishment and employee period, the employees not to
// declare, the periods' dates and leaves, and the 13th salary between establishments.
#include <algorithm>
#include <map>
#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "govreports/rais/uDadosEmpresa.h"
#include "govreports/rais/uDadosEmpresa_Interno.h"

namespace ondrel {

namespace {

// The month of a YYYYMM reference, or 0 when its last two digits are no calendar month: 202403
// gives 3, while 202413 and 0 give 0. Callers take 0 as "file no monthly amount".
int ColocacaoMes(int prRef) {
    int m = prRef % 100;
    return (m >= 1 && m <= 12) ? m : 0;
}

// Empty text and "00000000" both become the zero date, which the period code below tests with Val
// > 0 as "no date".
TDateTime ColocacaoData(const std::string& prYYYYMMDD) {
    if (prYYYYMMDD.empty() || prYYYYMMDD == "00000000") return TDateTime(0);
    return LeData(prYYYYMMDD, YYYYMMDD);
}

// One leave of the company's employees in the base year, with its RAIS reason (-1 when none).
struct TColocacaoSituacao {
    int Motivo = -1;
    TDateTime Inicio, Fim;
};

}  // namespace

// ---------------------------------------------------------------------------- filing

bool TDadosEmpresa::TemSituacaoAberta(int prCodEmp, int prCodCol) {
    // The first call reads the open leaves of all the company's employees, so filing many values
    // costs one statement. Later calls answer from FSitAberta and ignore prCodEmp, so the object
    // must stay with one company and year.
    if (!FSitAbertaCarregada) {
        FSitAbertaCarregada = true;
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        const std::string s = "select distinct BDCODCOL from KRH_EMP_TSITCOL sit where BDCODEMP = " +
                              IntToStr(prCodEmp) + " and ((BDDATAFIMSIT is null) or (extract(year from BDDATAFIMSIT) > " +
                              IntToStr(FAno) + "))";
        DadosEmpresaRegistraSQL(s);
        q->CommandText(s, 0);
        for (q->First(); !q->Eof(); q->Next()) FSitAberta[q->FN("BDCODCOL").AsInteger()] = true;
    }
    return FSitAberta.count(prCodCol) > 0;
}

// Files one value row twice: under an establishment and employee period, if it qualifies, and in
// the company-wide employee list whatever the outcome. Returns the period, or null when the row
// was not filed by establishment or carries no employee code.
TDadosColaboradorValor* TDadosEmpresa::AddCC(TDadosColaboradoresRais& prDados, bool prVerificaFN) {
    TDadosColaboradorValor* result = nullptr;
    // Without the check, the row counts as having values. With it, at least one of the listed
    // amounts must differ from zero; negative amounts count too.
    bool temBase = !prVerificaFN;
    if (!temBase) {
        const Currency z;
        temBase = prDados.FBraisfn != z || prDados.FBrais13 != z || prDados.FBraisa13 != z || prDados.FBraisc13 != z ||
                  prDados.FFerInd != z || prDados.FMulResc != z || prDados.FValContSind != z ||
                  prDados.FValMensalidade != z || prDados.FValContAssi != z || prDados.FValContConf != z ||
                  prDados.FAvPrevInd != z || prDados.FGratifica != z || prDados.FHorasHE != z;
    }
    // When FCeiVinculado is 0 each row is filed. Otherwise a row without amounts is still filed if
    // the employee has a leave running past the year, so that an employee on leave without pay
    // keeps a period.
    if (FCeiVinculado == 0 || temBase || TemSituacaoAberta(prDados.FCodemp, prDados.FCodcol)) {
        if (FCeiVinculado != 0) {
            GetCodTomadorCol(prDados);
        } else {
            // With both codes at zero, all rows share the key "0.0", the company's own
            // establishment, which IsPrincipal recognises by its zero FCodCC.
            prDados.FCodcentro = 0;
            prDados.FCodtpcc = 0;
        }
        const std::string chave = IntToStr(prDados.FCodcentro) + "." + IntToStr(prDados.FCodtpcc);
        TDadosCC* cc = FListCC.Find(chave);
        if (!cc) {
            cc = new TDadosCC(this);
            cc->FCodCC = prDados.FCodtpcc;
            cc->FCodCentro = prDados.FCodcentro;
            cc->FCeiVinculado = FCeiVinculado;
            cc->FDaoCC = FDaoCadCC;
            cc->FDaoEmp = FDaoDadosEmpresa;
            cc->FDaoCol = FDaoCadColaboradores;
            cc->FDaoContribSind = FDaoContribSind;
            cc->FAno = FAno;
            // The callback holds a pointer to this company, so the establishment may call it only
            // while the company object exists.
            cc->FColNaConsulta = [this](int prCol) { return ColaboradorNaConsulta(prCol); };
            FListCC.Add(chave, cc);
        }
        // Set on each call, also for an establishment found in the list, so that it works with the
        // datasets the company holds now.
        cc->FCDSEmpresa = FCDSEmpresa;
        cc->FCDSColaboradores = FCDSColaboradores;
        // A row with employee code 0 only makes sure that the establishment exists; GetRegistros
        // relies on this for a company with no values.
        if (prDados.FCodcol > 0) result = cc->AddColaborador(prDados);
    }
    if (prDados.FCodcol > 0) AddCadColaborador(prDados);
    return result;
}

// Keeps one record per employee for the whole company, whatever the establishment. Its 13th-salary
// amounts and references are the source from which Trata13TomadoPrincipal and Trata13RateadoMes
// later distribute, so values must be filed before those run.
void TDadosEmpresa::AddCadColaborador(const TDadosColaboradoresRais& prDados) {
    const std::string chave = IntToStr(prDados.FCodemp) + "." + IntToStr(prDados.FCodcol);
    TDadosColaboradorValor* o = FListCol.Find(chave);
    if (!o) {
        o = new TDadosColaboradorValor(this);
        o->FCodEmp = prDados.FCodemp;
        o->FCodCol = prDados.FCodcol;
        o->FNomCol = prDados.FNomCol;
        o->FAno = FAno;
        FListCol.Add(chave, o);
    }
    const int m = ColocacaoMes(prDados.FRef);
    // The employee stays registered even when the reference has no valid month; only the amounts
    // are skipped.
    if (m == 0) return;
    o->wAdianta13[m] += prDados.FBraisa13;
    o->w13[m] += prDados.FBrais13;
    // Amounts add up by month, but the reference is a single field: the last row with a positive
    // amount sets it.
    if (prDados.FBraisa13 > Currency()) o->wRefA13 = prDados.FRefA13;
    if (prDados.FBrais13 > Currency()) o->wRef13 = prDados.FRef13;
}

void TDadosEmpresa::AddRendVar(int prEmpresa, int prColab, Currency prValor, int prQtdMesesComissao) {
    for (const auto& p : FListCC) {
        p.second->FCDSEmpresa = FCDSEmpresa;
        p.second->FCDSColaboradores = FCDSColaboradores;
        p.second->AddRendVar(prEmpresa, prColab, prValor, prQtdMesesComissao);
    }
}

// Resolves the service taker under which a row is filed, changing the row's entry date and codes
// in place. Codes that end at zero mean the company's own establishment.
void TDadosEmpresa::GetCodTomadorCol(TDadosColaboradoresRais& prDados) {
    if (FCeiVinculado == 0) {
        prDados.FCodcentro = 0;
        prDados.FCodtpcc = 0;
        return;
    }
    // A row that already has an entry date keeps its allocation and skips this search; only the
    // taker check further down still applies to it.
    if (prDados.FDataent.Val == 0) {
        prDados.FCodcentro = 0;
        prDados.FCodtpcc = 0;
        // The limit date is the first day of the reference month, written month-day-year: 202403
        // becomes '3-01-2024'. Without a reference it is 1 January of the base year. The search
        // takes the latest allocation that started on or before it.
        const std::string dataRef = prDados.FRef > 0 ? QuotedStr(IntToStr(prDados.FRef % 100) + "-01-" +
                                                                 IntToStr(prDados.FRef / 100))
                                                     : QuotedStr("01-01-" + IntToStr(FAno));
        // the entry time is kept as text "hh:mm": the moment is the date plus that text read as a time
        const std::string s =
            "select CC.BDCODTPCC, CC.BDCODCENTRO, CC.BDDATAENTRADA, CC.BDORDEM, CCMAX.BDCNPJTOM, EMP.BDCNPJEMP from "
            "(select first 1 CC2.BDCODEMP, CC2.BDCODCOL, TOM2.BDCNPJTOM, max(CC2.BDDATAENTRADA + "
            "cast(coalesce(nullif(trim(CC2.BDHORAENTRADA), ''), '00:00') as time)) BDMOMENTO from KRHF_EMP_TPREPFN CC2 left outer join "
            "KRH_BASE_TCUSTOM TOM2 on (TOM2.BDCODCENTRO = CC2.BDCODCENTRO and TOM2.BDCODTPCC = CC2.BDCODTPCC) where "
            "CC2.BDCODEMP = " + IntToStr(prDados.FCodemp) + " and CC2.BDCODCOL = " + IntToStr(prDados.FCodcol) +
            " and CC2.BDDATAENTRADA <= " + dataRef +
            " group by CC2.BDCODEMP, CC2.BDCODCOL, TOM2.BDCNPJTOM order by 4 desc) CCMAX join KRHF_EMP_TPREPFN CC on "
            "(CC.BDCODEMP = CCMAX.BDCODEMP and CC.BDCODCOL = CCMAX.BDCODCOL and CC.BDDATAENTRADA + "
            "cast(coalesce(nullif(trim(CC.BDHORAENTRADA), ''), '00:00') as time) = CCMAX.BDMOMENTO) join TEMPRESAS EMP on "
            "(EMP.BDCODEMP = CC.BDCODEMP)";
        DadosEmpresaRegistraSQL(s);
        FDaoCodTomador->CommandText(s, 0);
        // With no allocation up to that date, the row leaves with the codes and zero entry date it
        // came with.
        if (FDaoCodTomador->IsEmpty()) return;
        const std::string cnpjTom = FDaoCodTomador->FN("BDCNPJTOM").AsString();
        // The length of the taker's registration text decides how much is taken over: at 15
        // characters the date and both codes, above that only the date, and only if the number
        // differs from the company's own.
        if (cnpjTom.size() == 15) {
            prDados.FDataent = DadosEmpresaData(FDaoCodTomador, "BDDATAENTRADA");
            prDados.FCodcentro = FDaoCodTomador->FN("BDCODCENTRO").AsInteger();
            prDados.FCodtpcc = FDaoCodTomador->FN("BDCODTPCC").AsInteger();
        } else if (cnpjTom.size() > 15) {
            if (cnpjTom != FDaoCodTomador->FN("BDCNPJEMP").AsString())
                prDados.FDataent = DadosEmpresaData(FDaoCodTomador, "BDDATAENTRADA");
        }
    }
    if (prDados.FCodtpcc > 0) {
        const std::string s = "select bdcodcentro,bdcodtpcc,BDCNPJTOM from KRHF_SP_TOMADOR(" +
                              IntToStr(prDados.FCodtpcc) + "," + IntToStr(prDados.FCodcentro) + ")";
        DadosEmpresaRegistraSQL(s);
        FDaoCodTomador->CommandText(s, 0);
        // Cleared only after the statement text has used it, so that an empty result sends the row
        // to the company's own establishment.
        prDados.FCodtpcc = 0;
        if (!FDaoCodTomador->IsEmpty()) {
            prDados.FCodtpcc = FDaoCodTomador->FN("BDCODTPCC").AsInteger();
            // A CNPJ with its punctuation has 18 characters; a taker identified that way is not
            // given an establishment of its own here, and the row goes to the company.
            if (FDaoCodTomador->FN("BDCNPJTOM").AsString().size() == 18) prDados.FCodtpcc = 0;
        }
    }
    // The two codes form the establishment key, so the centre is cleared along with the type;
    // otherwise a key such as "7.0" would split the company's own establishment.
    if (prDados.FCodtpcc == 0) prDados.FCodcentro = 0;
}

// ---------------------------------------------------------------------------- employees and leaves

std::string TDadosEmpresa::GetSQLSituacao(int prCodEmp, int prCodCol, bool prExporta) const {
    const std::string ano = IntToStr(FAno);
    // A leave counts if it starts in the year, ends in it, or spans it: for 2023, one from 2022 to
    // 2024 qualifies. The test on BDCODMRAISSIT is in the where clause, so leaves without a reason
    // drop out for both values of prExporta.
    return "select sit.bdcodemp, sit.bdcodcol,  sit.bdcodsit, prep.bdcodmraissit, sit.bddatainisefip, "
           "sit.bddatainisit, sit.bddatafimsit from krh_emp_tsitcol sit left outer join krh_base_tprepsit prep on "
           "(sit.bdcodsit = prep.bdcodsit) where sit.bdcodemp = " +
           IntToStr(prCodEmp) + " and sit.bdcodcol = " + IntToStr(prCodCol) + " and prep.BDCODMRAISSIT " +
           (prExporta ? "<>" : "=") + " 99 " +
           "and ((extract(year from sit.bddatainisit) = " + ano + ") or (extract(year from sit.bddatafimsit) = " +
           ano + ") or (extract(year from sit.bddatainisit) < " + ano +
           " and ((sit.bddatafimsit is null) or (extract(year from sit.bddatafimsit) > " + ano + ")))) " +
           "order by bdcodemp, bdcodcol, bddatainisit";
}

namespace {
// The company's leaves of the year, per employee, in start order: the statement of GetSQLSituacao
// for every employee at once, read once.
std::map<int, std::vector<TColocacaoSituacao>> ColocacaoCarregaSituacoes(int prCodEmp, int prAno) {
    // Unlike GetSQLSituacao, this statement does not filter on reason 99, so each caller must sort
    // out the reasons itself.
    std::map<int, std::vector<TColocacaoSituacao>> r;
    const std::string ano = IntToStr(prAno);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    const std::string s =
        "select sit.bdcodemp, sit.bdcodcol,  sit.bdcodsit, prep.bdcodmraissit, sit.bddatainisefip, "
        "sit.bddatainisit, sit.bddatafimsit from krh_emp_tsitcol sit left outer join krh_base_tprepsit prep on "
        "(sit.bdcodsit = prep.bdcodsit) where sit.bdcodemp = " +
        IntToStr(prCodEmp) + " and ((extract(year from sit.bddatainisit) = " + ano +
        ") or (extract(year from sit.bddatafimsit) = " + ano + ") or (extract(year from sit.bddatainisit) < " + ano +
        " and ((sit.bddatafimsit is null) or (extract(year from sit.bddatafimsit) > " + ano + ")))) " +
        "order by bdcodemp, bdcodcol, bddatainisit";
    DadosEmpresaRegistraSQL(s);
    q->CommandText(s, 0);
    for (q->First(); !q->Eof(); q->Next()) {
        TColocacaoSituacao t;
        // The left join yields null when the leave has no RAIS reason. Storing -1 keeps it apart
        // from a real reason 0, and callers test for >= 0.
        t.Motivo = q->FN("BDCODMRAISSIT").IsNull() ? -1 : q->FN("BDCODMRAISSIT").AsInteger();
        t.Inicio = DadosEmpresaData(q.get(), "BDDATAINISIT");
        t.Fim = DadosEmpresaData(q.get(), "BDDATAFIMSIT");
        r[q->FN("BDCODCOL").AsInteger()].push_back(t);
    }
    return r;
}
}  // namespace

// Drops from the company list the employees whose leaves with a reason are all of reason 99 and
// who have no positive total of monthly pay and 13th salary. One leave with another reason is
// enough to keep the employee.
void TDadosEmpresa::DeleteColNaoExportar() {
    auto sits = ColocacaoCarregaSituacoes(FCodEmp, FAno);
    int i = 0;
    while (i < FListCol.Count()) {
        TDadosColaboradorValor* o = FListCol.Objects(i);
        bool outros = false, motivo99 = false;
        auto it = sits.find(o->FCodCol);
        if (it != sits.end())
            for (const auto& s : it->second) {
                if (s.Motivo == 99) motivo99 = true;
                else if (s.Motivo >= 0) outros = true;
            }
        if (!outros && motivo99) {
            // Starts with the company-level record; the periods filed under the establishments are
            // added below, and the search stops as soon as the total is positive.
            Currency total = TDadosColaboradorValor::GetValorTotArray(o->wMeses) +
                             TDadosColaboradorValor::GetValorTotArray(o->w13);
            const std::string chave = IntToStr(o->FCodEmp) + "." + IntToStr(o->FCodCol);
            for (const auto& pcc : FListCC) {
                if (total > Currency()) break;
                for (const auto& pc : pcc.second->FListColVal) {
                    if (total > Currency()) break;
                    // Period keys either equal "company.employee" or continue after a dot. Asking
                    // for the dot keeps employee 12 from matching the key "1.123".
                    if (pc.first == chave || pc.first.rfind(chave + ".", 0) == 0)
                        total += TDadosColaboradorValor::GetValorTotArray(pc.second->wMeses) +
                                 TDadosColaboradorValor::GetValorTotArray(pc.second->w13);
                }
            }
            if (!(total > Currency())) {
                // The entry leaves the list before its object is freed. The index is not advanced,
                // because the next entry now stands at position i.
                FListCol.Delete(i);
                delete o;
                continue;
            }
        }
        ++i;
    }
}

// Settles the periods once all values are filed: it groups them by employee across establishments,
// orders them by entry, closes dates and places the 13th salary, applies the leaves, and last
// warns about periods without pay.
void TDadosEmpresa::DefineDatasdeEntradaSaidaCeiVinculado() {
    std::map<std::string, std::vector<TDadosColaboradorValor*>> grupos;
    // Keeps the order in which employees first appear, since the map alone would sort the keys as
    // text and put "1.10" before "1.2".
    std::vector<std::string> ordem;
    for (const auto& pcc : FListCC)
        for (const auto& pc : pcc.second->FListColVal) {
            const std::string k = IntToStr(pc.second->FCodEmp) + "." + IntToStr(pc.second->FCodCol);
            auto& v = grupos[k];
            if (v.empty()) ordem.push_back(k);
            v.push_back(pc.second);
        }
    auto sits = ColocacaoCarregaSituacoes(FCodEmp, FAno);
    for (const auto& k : ordem) {
        auto& lista = grupos[k];
        // Entry dates are YYYYMMDD text, so comparing them as text gives date order, with empty
        // dates first. TrataDatasColaborador needs this order, and the stable sort keeps periods
        // of equal date in filing order.
        std::stable_sort(lista.begin(), lista.end(),
                         [](auto* a, auto* b) { return a->FDataEnt < b->FDataEnt; });
        if (FCeiVinculado > 0) TrataDatasColaborador(lista);
        auto it = sits.find(lista.front()->FCodCol);
        if (it != sits.end())
            for (const auto& s : it->second)
                if (s.Motivo >= 0 && s.Motivo != 99)
                    for (auto* o : lista) o->addSituacao(s.Motivo, s.Inicio, s.Fim, FCeiVinculado);
        // Runs for employees without leaves too, and only after all their leaves have been added.
        for (auto* o : lista) o->AtualizaCamposSituacao();
    }
    // Collected by walking the establishments again after the 13th salary was placed, so periods
    // created in that step are examined and those that received an amount are not reported.
    std::vector<TDadosColaboradorValor*> semRemuneracao;
    for (const auto& pcc : FListCC)
        for (const auto& pc : pcc.second->FListColVal) {
            TDadosColaboradorValor* o = pc.second;
            if (TDadosColaboradorValor::GetValorTotArray(o->wMeses) == Currency() &&
                TDadosColaboradorValor::GetValorTotArray(o->wAdianta13) == Currency() &&
                TDadosColaboradorValor::GetValorTotArray(o->w13) == Currency()) {
                // A zero total is not proof of no pay: 100.00 in one month and -100.00 in another
                // cancel out. Only a period with zero in each month of all three arrays is
                // reported.
                bool zero = true;
                for (int m = 1; m <= 12; ++m)
                    if (o->wMeses[m] != Currency() || o->wAdianta13[m] != Currency() || o->w13[m] != Currency())
                        zero = false;
                if (zero) semRemuneracao.push_back(o);
            }
        }
    for (auto it = semRemuneracao.rbegin(); it != semRemuneracao.rend(); ++it) {
        // An empty message means that this period needs no warning.
        const std::string msg = GetMensagemColSemRemuneracao(*it);
        if (!msg.empty()) AddAtencao(msg);
    }
}

// Expects the periods of one employee in entry order. The dates are closed first because the split
// by month asks PerteceMes, which reads entry and exit dates.
void TDadosEmpresa::TrataDatasColaborador(std::vector<TDadosColaboradorValor*>& prListaCol) {
    // Each period is ended by the entry of the next one, and the last keeps its own end. Writing i
    // + 1 < size() instead of size() - 1 matters for an empty list, where the unsigned subtraction
    // would wrap around.
    for (size_t i = 0; i + 1 < prListaCol.size(); ++i) prListaCol[i]->SetaDataFinal(prListaCol[i + 1]->FDataEnt);
    if (FCeiVinculado == 1)
        Trata13TomadoPrincipal(prListaCol);
    else if (FCeiVinculado >= 2)
        Trata13RateadoMes(prListaCol);
}

// Loads the leaves for one employee with a statement of its own. The codes come from the first
// period only, so all periods in the list must belong to that employee. Leaves of reason 99 are
// left out by the true argument.
void TDadosEmpresa::CarregaSituacao(std::vector<TDadosColaboradorValor*>& prLista) {
    if (prLista.empty()) return;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    const std::string s = GetSQLSituacao(prLista.front()->FCodEmp, prLista.front()->FCodCol, true);
    DadosEmpresaRegistraSQL(s);
    q->CommandText(s, 0);
    for (q->First(); !q->Eof(); q->Next())
        for (auto* o : prLista)
            o->addSituacao(q->FN("bdcodmraissit").AsInteger(), DadosEmpresaData(q.get(), "BDDATAINISIT"),
                           DadosEmpresaData(q.get(), "bddatafimsit"), FCeiVinculado);
    for (auto* o : prLista) o->AtualizaCamposSituacao();
}

// ---------------------------------------------------------------------------- records

int TDadosEmpresa::GetQtdRegistros() {
    // One record for each establishment plus one for each employee period. An empty company counts
    // 1, matching the establishment that GetRegistros creates for it.
    int n = 0;
    for (const auto& p : FListCC) {
        p.second->FCDSEmpresa = FCDSEmpresa;
        p.second->FCDSColaboradores = FCDSColaboradores;
        n += 1 + p.second->FListColVal.Count();
    }
    return n == 0 ? 1 : n;
}

TStringList* TDadosEmpresa::GetRegistros(int& prSequencial, TDadosBaseArquivo& prDadosAux) {
    // A company without values still declares itself: a row with no employee creates its
    // establishment, and the loop below then has one to write.
    if (FListCC.Empty()) {
        TDadosColaboradoresRais d;
        d.FCodemp = FCodEmp;
        AddCC(d, false);
    }
    // The caller receives ownership of this list. prSequencial is passed by reference through the
    // establishments, so their numbering runs on in list order.
    auto* r = new TStringList();
    for (const auto& p : FListCC) {
        TDadosCC* cc = p.second;
        cc->FCDSEmpresa = FCDSEmpresa;
        cc->FCDSColaboradores = FCDSColaboradores;
        cc->FLayoutGenerico = FLayoutGenerico;
        // The two PAT counts are per establishment; without the reset, one establishment's figures
        // would carry over to the next.
        prDadosAux.FPATAte5Sal = 0;
        prDadosAux.FPATAcima5Sal = 0;
        std::unique_ptr<TStringList> linhas(cc->GetRegistros(prSequencial, prDadosAux));
        r->AddStrings(*linhas);
    }
    return r;
}

// ---------------------------------------------------------------------------- 13th salary

bool TDadosEmpresa::PerteceMes(int prMes, TDadosColaboradorValor* prObjCol) const {
    const int mes = prMes % 100;
    const TDateTime ent = ColocacaoData(prObjCol->FDataEnt);
    // No entry date or one before the base year opens the period at month 1; one after it gives
    // 13, which no month reaches.
    const int mesIni = ent.Val > 0 && YearOf(ent) == FAno ? MonthOf(ent) : (ent.Val > 0 && YearOf(ent) > FAno ? 13 : 1);
    int mesFim = 12;
    // Without an exit date, or with one after the year, the period runs to December; an exit
    // before the year gives 0 and excludes all months.
    if (prObjCol->wDataSaida.Val > 0)
        mesFim = YearOf(prObjCol->wDataSaida) == FAno ? MonthOf(prObjCol->wDataSaida)
                                                        : (YearOf(prObjCol->wDataSaida) < FAno ? 0 : 12);
    return mes >= mesIni && mes <= mesFim;
}

bool TDadosEmpresa::IsPrincipal(TDadosColaboradorValor* prObjCol) {
    // A period's owner is its establishment. If the owner is of another type or absent, the cast
    // gives null and the period does not count as the company's own.
    auto* cc = dynamic_cast<TDadosCC*>(prObjCol->Owner());
    return cc && cc->FCodCC == 0;
}

bool TDadosEmpresa::IsPrincipalAd13(TDadosColaboradorValor* prObj13, TDadosColaboradorValor* prObjCol,
                                    bool prJaEncontro) const {
    // Once a period has been chosen the answer is false, so the amount is given to only one period
    // of the employee.
    if (prJaEncontro) return false;
    if (FCeiVinculado == 1) return IsPrincipal(prObjCol);
    return IsPrincipal(prObjCol) && PerteceMes(prObj13->wRefA13, prObjCol);
}

bool TDadosEmpresa::IsPrincipal13(TDadosColaboradorValor* prObj13, TDadosColaboradorValor* prObjCol,
                                  bool prJaEncontro) const {
    if (prJaEncontro) return false;
    if (FCeiVinculado == 1) return IsPrincipal(prObjCol);
    return IsPrincipal(prObjCol) && PerteceMes(prObj13->wRef13, prObjCol);
}

// Gets a period under an explicit establishment and carries no amounts, which the caller fills in.
// It does not go through AddCC, so the company-wide record that the 13th-salary steps read from is
// left alone.
TDadosColaboradorValor* TDadosEmpresa::CriaPeriodoEmpresa(TDadosColaboradorValor* prBase, int prRef,
                                                          TDateTime prDataEnt, int prCodCentro, int prCodTpcc) {
    TDadosColaboradoresRais d;
    d.FCodemp = prBase->FCodEmp;
    d.FCodcol = prBase->FCodCol;
    d.FNomCol = prBase->FNomCol;
    d.FRef = prRef;
    d.FDataent = prDataEnt;
    d.FCodcentro = prCodCentro;
    d.FCodtpcc = prCodTpcc;
    // the filing keeps the given allocation: it is not looked up again
    const int cei = FCeiVinculado;
    const std::string chave = IntToStr(prCodCentro) + "." + IntToStr(prCodTpcc);
    TDadosCC* cc = FListCC.Find(chave);
    // The set-up mirrors the one in AddCC. A field added there for new establishments is needed
    // here as well, or establishments created by this path would lack it.
    if (!cc) {
        cc = new TDadosCC(this);
        cc->FCodCC = prCodTpcc;
        cc->FCodCentro = prCodCentro;
        cc->FCeiVinculado = cei;
        cc->FDaoCC = FDaoCadCC;
        cc->FDaoEmp = FDaoDadosEmpresa;
        cc->FDaoCol = FDaoCadColaboradores;
        cc->FDaoContribSind = FDaoContribSind;
        cc->FAno = FAno;
        cc->FColNaConsulta = [this](int prCol) { return ColaboradorNaConsulta(prCol); };
        FListCC.Add(chave, cc);
    }
    cc->FCDSEmpresa = FCDSEmpresa;
    cc->FCDSColaboradores = FCDSColaboradores;
    return cc->AddColaborador(d);
}

// Gives the employee's whole 13th salary to the first period in the company's own establishment
// and clears it in the others, so it is declared once. The amounts come from the company-wide
// record, not from the periods.
void TDadosEmpresa::Trata13TomadoPrincipal(std::vector<TDadosColaboradorValor*>& prListaCol) {
    if (prListaCol.empty()) return;
    TDadosColaboradorValor* o13 =
        FListCol.Find(IntToStr(prListaCol.front()->FCodEmp) + "." + IntToStr(prListaCol.front()->FCodCol));
    if (!o13) return;
    TDadosColaboradorValor* novo = nullptr;
    if (o13->wRefA13 > 0) {
        bool achou = false;
        for (auto* p : prListaCol) {
            if (IsPrincipalAd13(o13, p, achou)) {
                achou = true;
                p->wRefA13 = o13->wRefA13;
                for (int m = 1; m <= 12; ++m) p->wAdianta13[m] = o13->wAdianta13[m];
            } else {
                for (int m = 1; m <= 12; ++m) p->wAdianta13[m] = Currency();
            }
        }
        // The employee worked only at service takers, so a period is requested in establishment
        // "0.0" with the entry date of the last period. It is not added to prListaCol, and the
        // 13th-salary step below therefore requests its own.
        if (!achou && TDadosColaboradorValor::GetValorTotArray(o13->wAdianta13) > Currency()) {
            novo = CriaPeriodoEmpresa(o13, o13->wRefA13, ColocacaoData(prListaCol.back()->FDataEnt), 0, 0);
            novo->wRefA13 = o13->wRefA13;
            for (int m = 1; m <= 12; ++m) novo->wAdianta13[m] = o13->wAdianta13[m];
        }
    }
    // Without a positive total, the periods keep the 13th-salary values they were filed with.
    if (TDadosColaboradorValor::GetValorTotArray(o13->w13) > Currency()) {
        bool achou = false;
        for (auto* p : prListaCol) {
            if (IsPrincipal13(o13, p, achou)) {
                achou = true;
                p->wRef13 = o13->wRef13;
                for (int m = 1; m <= 12; ++m) p->w13[m] = o13->w13[m];
            } else {
                for (int m = 1; m <= 12; ++m) p->w13[m] = Currency();
            }
        }
        if (!achou) {
            TDadosColaboradorValor* p =
                CriaPeriodoEmpresa(o13, o13->wRef13, ColocacaoData(prListaCol.back()->FDataEnt), 0, 0);
            p->wRef13 = o13->wRef13;
            for (int m = 1; m <= 12; ++m) p->w13[m] = o13->w13[m];
        }
    }
}

void TDadosEmpresa::Trata13RateadoMes(std::vector<TDadosColaboradorValor*>& prListaCol) {
    if (prListaCol.empty()) return;
    TDadosColaboradorValor* o13 =
        FListCol.Find(IntToStr(prListaCol.front()->FCodEmp) + "." + IntToStr(prListaCol.front()->FCodCol));
    if (!o13) return;
    // One routine serves the advance and the 13th salary; the member pointers select the amount
    // array and its reference field.
    auto rateia = [&](int prRef, Currency (TDadosColaboradorValor::*prArr)[13], int TDadosColaboradorValor::*prRefCampo) {
        if (prRef <= 0) return;
        const int m = ColocacaoMes(prRef);
        if (m == 0) return;
        std::vector<TDadosColaboradorValor*> periodos;
        Currency base;
        for (auto* p : prListaCol)
            if (PerteceMes(prRef, p)) {
                periodos.push_back(p);
                // The base is the pay, in the reference month, of the periods active in that
                // month.
                base += p->wMeses[m];
            }
        // Starts from the total of all months, not just month m. Whatever the shares do not use
        // goes to the last period, so rounding loses no cents.
        Currency resto = TDadosColaboradorValor::GetValorTotArray(o13->*prArr);
        // a month without an active period: the employee's last period receives it
        if (periodos.empty()) periodos.push_back(prListaCol.back());
        for (size_t i = 0; i + 1 < periodos.size(); ++i) {
            TDadosColaboradorValor* p = periodos[i];
            // Share by pay: with three periods of 1000.00 each and 100.00 to split, the first two
            // get 33.33 (1000 x 100 / 3000) and the last gets the remaining 33.34.
            const Currency produto = p->wMeses[m] * (o13->*prArr)[m];
            const Currency parte = ArredondaQEV(Divide(produto, base), 2);
            if (produto > Currency()) {
                (p->*prArr)[m] = parte;
                p->*prRefCampo = o13->*prRefCampo;
                resto -= parte;
            }
        }
        // With a single period the loop above does not run, and that period receives the full
        // amount here.
        if (resto > Currency()) {
            (periodos.back()->*prArr)[m] = resto;
            periodos.back()->*prRefCampo = o13->*prRefCampo;
        }
    };
    rateia(o13->wRefA13, &TDadosColaboradorValor::wAdianta13, &TDadosColaboradorValor::wRefA13);
    rateia(o13->wRef13, &TDadosColaboradorValor::w13, &TDadosColaboradorValor::wRef13);
}

TDadosColaboradorValor* TDadosEmpresa::GetRegistroNovoRef(std::vector<TDadosColaboradorValor*>& prListaCol, int prRef,
                                                          bool prAddLista) {
    (void)prAddLista;
    // Only periods active in the month can be split. The three attempts below go from exit month
    // to entry month to a period at the company, and null means the employee had no active period.
    std::vector<TDadosColaboradorValor*> col;
    for (auto* p : prListaCol)
        if (PerteceMes(prRef, p)) col.push_back(p);
    if (col.empty()) return nullptr;
    const int ano = prRef / 100, mes = prRef % 100;
    const TDateTime fimAno = EncodeDate(FAno, 12, 31);
    for (auto* p : col) {
        const TDateTime ent = ColocacaoData(p->FDataEnt);
        // A period with no exit date is treated as ending on 31 December, so this attempt can take
        // it only for a December reference.
        const TDateTime saida = p->wDataSaida.Val > 0 ? p->wDataSaida : fimAno;
        if (YearOf(saida) == ano && MonthOf(saida) == mes && saida.Val - ent.Val > 1) {
            auto* auxCC = dynamic_cast<TDadosCC*>(p->Owner());
            TDadosColaboradorValor* n =
                CriaPeriodoEmpresa(p, prRef, saida, auxCC ? auxCC->FCodCentro : 0, auxCC ? auxCC->FCodCC : 0);
            // The old exit is copied before p is shortened. For an exit on 20 June, the requested
            // period starts and ends on the 20th and p ends on the 19th. The shift starts from
            // saida because p may have no exit date.
            n->wDataSaida = p->wDataSaida;
            p->wDataSaida = IncDay(saida, -1);
            return n;
        }
    }
    for (auto* p : col) {
        const TDateTime ent = ColocacaoData(p->FDataEnt);
        // This attempt needs a period that begins in the reference month itself; a period without
        // an entry date cannot qualify.
        if (ent.Val <= 0 || TDateTime_QEV::GetAnoMes(ent) != prRef) continue;
        TDateTime fim = p->wDataSaida.Val > 0 ? p->wDataSaida : fimAno;
        const TDateTime fimMes = EndOfAMonth(ano, mes);
        // For a period with an exit date, the end is cut to the last day of the month, without its
        // time part, before the length is measured.
        if (p->wDataSaida.Val > 0 && fimMes.Val < fim.Val) fim = DateOf(fimMes);
        if (fim.Val - ent.Val > 1) {
            auto* auxCC = dynamic_cast<TDadosCC*>(p->Owner());
            TDadosColaboradorValor* n =
                CriaPeriodoEmpresa(p, prRef, ent, auxCC ? auxCC->FCodCentro : 0, auxCC ? auxCC->FCodCC : 0);
            // The returned record is closed on the entry day and p moves its entry one day on:
            // from 20230310 to 20230311.
            n->wDataSaida = ent;
            p->FDataEnt = FormataData(IncDay(ent, 1), YYYYMMDD);
            return n;
        }
    }
    TDadosColaboradorValor* p = col.front();
    const TDateTime ent = ColocacaoData(p->FDataEnt);
    // Neither end of a period can be split off, so the record for the reference is requested at
    // the company's own establishment with the same entry date.
    TDadosColaboradorValor* primeiro = CriaPeriodoEmpresa(p, prRef, ent, 0, 0);
    auto* auxCC = dynamic_cast<TDadosCC*>(p->Owner());
    TDadosColaboradorValor* segundo =
        CriaPeriodoEmpresa(p, prRef, ent, auxCC ? auxCC->FCodCentro : 0, auxCC ? auxCC->FCodCC : 0);
    // If CriaPeriodoEmpresa hands back p itself, copying and then clearing would erase its pay.
    // For a different record, pay from the reference month to December moves over and the earlier
    // months stay with p.
    if (segundo != p)
        for (int m = mes; m <= 12; ++m) {
            segundo->wMeses[m] = p->wMeses[m];
            p->wMeses[m] = Currency();
        }
    return primeiro;
}

}  // namespace ondrel
