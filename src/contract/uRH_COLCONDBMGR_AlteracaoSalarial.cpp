// The salary change report: the raises of a date range from the raise history, the history of
// special hourly wages and the changes seen only in the daily salary values, with the employee's
// registration data; on request every selected employee without a change is merged in with the
// salary in force before the range, so that the report lists the whole staff.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/Currency.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// " and " plus the company and employee conditions qualified with the branch's alias.
std::string AltSalCondicoes(const std::string& prEmpresas, const std::string& prColaboradores,
                            const std::string& prAlias) {
    std::string s;
    if (!Trim(prEmpresas).empty()) s += " and " + StrTran(UpperCase(prEmpresas), "BDCODEMP", prAlias + ".BDCODEMP");
    if (!Trim(prColaboradores).empty())
        s += " and " + StrTran(UpperCase(prColaboradores), "BDCODCOL", prAlias + ".BDCODCOL");
    return s;
}

// One history branch (the raise history or the special-hourly-wage history).
std::string AltSalHistorico(const std::string& prTabela, const std::string& prSufixo, const std::string& prIni,
                            const std::string& prFim, bool prAux, const std::string& prFiltro) {
    const std::string data = "H.BDDATAHAUM" + prSufixo, atu = "H.BDSALBASEHAUM" + prSufixo,
                      ant = "H.BDSALBASEANTHAUM" + prSufixo;
    std::string s = " select H.BDCODEMP, H.BDCODCOL, " + data + " as BDDATACOL, H.BDCODMAS, " + atu +
                    " as BDSALBASECOLATU, " + ant + " as BDSALBASECOLANT from " + prTabela + " H where " + atu +
                    " <> " + ant;
    if (!prAux)
        s += " and " + data + " between " + prIni + " and " + prFim;
    else
        s += " and " + data + " = (select max(X.BDDATAHAUM" + prSufixo + ") from " + prTabela +
             " X where X.BDCODEMP = H.BDCODEMP and X.BDCODCOL = H.BDCODCOL and X.BDSALBASEHAUM" + prSufixo +
             " <> X.BDSALBASEANTHAUM" + prSufixo + " and X.BDDATAHAUM" + prSufixo + " <= " + prIni + ")";
    return s + prFiltro;
}

// The salary rows of one date differ by effect date: the row of a date that holds on a day is the
// one of the latest effect date not after that day (the latest effect date when the date has none
// by then), the last entered among equals. prAteODia compares the effect date with that day
// ("<= day", or "< day" for the day before it).
std::string AltSalOrdemEfeito(const std::string& prAlias, const std::string& prAteODia) {
    const std::string efeito = "coalesce(" + prAlias + ".BDDATAEFEITO, " + prAlias + ".BDDATACOL)";
    return "case when " + efeito + " " + prAteODia + " then 0 else 1 end, " + efeito + " desc, " + prAlias +
           ".BDSEQCALCDIA desc";
}

// The base salary in force the day before D's date: the greatest earlier date, its row in force.
std::string AltSalDiaAnterior() {
    return "(select first 1 P.BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA P where P.BDCODEMP = D.BDCODEMP and "
           "P.BDCODCOL = D.BDCODCOL and P.BDDATACOL < D.BDDATACOL order by P.BDDATACOL desc, " +
           AltSalOrdemEfeito("P", "< D.BDDATACOL") + ")";
}

// D is the row of its date in force on the day prDia: one row per employee and date.
std::string AltSalLinhaDoDia(const std::string& prDia) {
    return " and D.BDSEQCALCDIA = (select first 1 S.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA S where S.BDCODEMP = "
           "D.BDCODEMP and S.BDCODCOL = D.BDCODCOL and S.BDDATACOL = D.BDDATACOL order by " +
           AltSalOrdemEfeito("S", "<= " + prDia) + ")";
}

// A row of the salary in force before the range, kept whole until its employee's row is chosen.
struct AltSalLinhaSem {
    std::vector<Variant> valores;
    double data = 0;
    int64_t atu = 0, ant = 0;
};

// The one row of an employee without change: the daily row in force before the range, shown as the
// raise that made it when the employee's latest raise has its date and its salary (the history
// gives the reason and the previous salary); a raise that a later daily value replaced, or a special
// hourly wage, is not the salary in force. Without a daily row in force, the latest change.
const AltSalLinhaSem& AltSalEscolhe(const std::vector<AltSalLinhaSem>& prLinhas) {
    const int64_t semAnterior = Currency(-1).Raw();
    const AltSalLinhaSem* vigente = nullptr;
    for (const AltSalLinhaSem& l : prLinhas)
        if (l.ant == semAnterior && (!vigente || l.data > vigente->data)) vigente = &l;
    const AltSalLinhaSem* melhor = vigente;
    for (const AltSalLinhaSem& l : prLinhas) {
        if (l.ant == semAnterior) continue;
        if (vigente) {
            if (l.data == vigente->data && l.atu == vigente->atu && (melhor == vigente || l.ant > melhor->ant))
                melhor = &l;
        } else if (!melhor || l.data > melhor->data || (l.data == melhor->data && l.ant > melhor->ant)) {
            melhor = &l;
        }
    }
    return *melhor;
}

}  // namespace

std::string TRH_COLCONMGR::GetTextoRelAlteracaoSalarial(bool prSemAlteracaoAux, const std::string& prEmpresas,
                                                        const std::string& prColaboradores,
                                                        TSituacaoFuncionario prSituacao, TDateTime prDataIni,
                                                        TDateTime prDataFim, int prRefSituacao,
                                                        const std::string& prCentro, const std::string& prSindicato,
                                                        const std::string& prClasse, const std::string& prFuncao,
                                                        const std::string& prSetor, int prQuebra,
                                                        bool prSemAlteracao) const {
    const bool aux = prSemAlteracaoAux;
    const std::string ini = QuotedStr(FormataData(prDataIni, MMDDYYYY_SEP));
    const std::string fim = QuotedStr(FormataData(prDataFim, MMDDYYYY_SEP));

    // 1. Columns.
    std::string s = "select HAUM.*, COLCAD.BDNOMCOL, COL.BDDATAADMCOL, COLCONVINC.BDCODCLA, COLCONVINCDIA.BDCODPLAFUC, "
                    "COLCONVINCDIA.BDCODTFUC, COLCALC.BDHORASMENSAISCOL, COLCALC.BDTIPOCOL, ";
    s += aux ? "case when HAUM.BDSALBASECOLANT = -1 then cast('Admissão' as varchar(100)) else MAUM.BDDESCMAS end"
             : "MAUM.BDDESCMAS";
    s += " as BDDESCMAS, CLA.BDDESCCLA, FUC.BDDESCTFUC, RESC.BDDATARESCISAO, ";
    s += prSemAlteracao ? "case when (HAUM.BDDATACOL between " + ini + " and " + fim +
                              ") and (HAUM.BDSALBASECOLANT > -1) then 0 else 1 end"
                        : std::string("0");
    s += " as BDCOMAUMENTO, ";
    s += prQuebra == 0 ? std::string("0 as BDCODCENTRO, 'A' as BDNOMCTA, 0 as BDQUEBRACC")
                       : "CC.BDCODTPCC as BDCODCENTRO, CC.BDNOMCTA, " + IntToStr(prQuebra) + " as BDQUEBRACC";
    s += ", 0 as BDTOTALCOLGERAL, 0 as BDTOTALCOLCC, cast(0 as numeric(18,2)) as BDTOTALSALCC, "
         "cast(0 as numeric(18,2)) as BDTOTALSALGERAL, cast(0 as numeric(18,2)) as BDSALTOTALGERALCC";

    // 2. The changes.
    s += " from (";
    s += AltSalHistorico("KRH_EMP_THIST_AUM", "", ini, fim, aux, AltSalCondicoes(prEmpresas, prColaboradores, "H"));
    s += " union all";
    s += AltSalHistorico("KRH_EMP_THIST_AUMHE", "HE", ini, fim, aux, AltSalCondicoes(prEmpresas, prColaboradores, "H"));
    s += " union all select D.BDCODEMP, D.BDCODCOL, D.BDDATACOL, D.BDCODMAS, D.BDSALBASECOL as BDSALBASECOLATU, " +
         AltSalDiaAnterior() + " as BDSALBASECOLANT from KRH_EMP_TCOLCON_CALCDIA D where D.BDDATACOL between " + ini +
         " and " + fim + AltSalLinhaDoDia("D.BDDATACOL") + " and D.BDSALBASECOL <> " + AltSalDiaAnterior() +
         " and not exists (select 1 from KRH_EMP_THIST_AUM XA where XA.BDCODEMP = D.BDCODEMP and XA.BDCODCOL = "
         "D.BDCODCOL and XA.BDDATAHAUM = D.BDDATACOL) and not exists (select 1 from KRH_EMP_THIST_AUMHE XB where "
         "XB.BDCODEMP = D.BDCODEMP and XB.BDCODCOL = D.BDCODCOL and XB.BDDATAHAUMHE = D.BDDATACOL)" +
         AltSalCondicoes(prEmpresas, prColaboradores, "D");
    if (aux)
        s += " union all select D.BDCODEMP, D.BDCODCOL, D.BDDATACOL, D.BDCODMAS, D.BDSALBASECOL as BDSALBASECOLATU, "
             "cast(-1 as numeric(18,2)) as BDSALBASECOLANT from KRH_EMP_TCOLCON_CALCDIA D where D.BDDATACOL = (select "
             "max(X.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA X where X.BDCODEMP = D.BDCODEMP and X.BDCODCOL = D.BDCODCOL "
             "and X.BDDATACOL <= " + ini + ")" + AltSalLinhaDoDia(ini) + AltSalCondicoes(prEmpresas, prColaboradores, "D");
    s += ") HAUM ";

    // 3. Situation in the reference month.
    s += GetJoinFiltroMesColaboradores(prSituacao, prRefSituacao, "Y", "HAUM", "", "");

    // 4. Registration data. The job function is the one in force at the end date (the view holds
    // every dated row, which would repeat each change).
    s += " join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = HAUM.BDCODEMP and COL.BDCODCOL = HAUM.BDCODCOL)"
         " join KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = HAUM.BDCODEMP and COLCAD.BDCODCOL = HAUM.BDCODCOL)"
         " join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on (COLCONVINC.BDCODEMP = HAUM.BDCODEMP and COLCONVINC.BDCODCOL = "
         "HAUM.BDCODCOL)"
         " left outer join VW_TCOLCON_VINCDIA COLCONVINCDIA on (COLCONVINCDIA.BDCODEMP = HAUM.BDCODEMP and "
         "COLCONVINCDIA.BDCODCOL = HAUM.BDCODCOL and COLCONVINCDIA.BDDATACOL <= " + fim +
         " and coalesce(COLCONVINCDIA.BDDATAFIMCOL, " + fim + ") >= " + fim + ")"
         " left outer join VW_KRHF_EMP_TCOL_CALC COLCALC on (COLCALC.BDCODEMP = HAUM.BDCODEMP and COLCALC.BDCODCOL = "
         "HAUM.BDCODCOL)"
         " left outer join KRH_BASE_TMOTAUMSAL MAUM on (MAUM.BDCODMAS = HAUM.BDCODMAS)"
         " left outer join KRH_BASE_TCLASSE CLA on (CLA.BDCODCLA = COLCONVINC.BDCODCLA)"
         " left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = COLCONVINCDIA.BDCODPLAFUC and FUC.BDCODTFUC = "
         "COLCONVINCDIA.BDCODTFUC)"
         " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = HAUM.BDCODEMP and RESC.BDCODCOL = HAUM.BDCODCOL)";

    // 5. Cost centre, union and class.
    if (!Trim(prCentro).empty() || prQuebra == 1)
        s += " left outer join sp_krh_cc_data(HAUM.BDCODEMP, HAUM.BDCODCOL, " + fim +
             ") codcc on (1 = 1) left outer join centros_tpcc cc on (cc.BDCODTPCC = codcc.BDCODTPCC and "
             "cc.BDCODCENTRO = codcc.BDCODCENTRO)";
    else if (!Trim(prSetor).empty() || prQuebra == 2)
        s += " left outer join CENTROS_TPCC CC on (CC.BDCODTPCC = COLCONVINC.BDCODTPCC and CC.BDCODCENTRO = "
             "COLCONVINC.BDCODCENTRO)";
    if (!Trim(prSindicato).empty())
        s += " left outer join VW_KRH_EMP_TCOL_VINC VINC on (VINC.BDCODEMP = HAUM.BDCODEMP and VINC.BDCODCOL = "
             "HAUM.BDCODCOL)";
    if (!Trim(prClasse).empty())
        s += " left outer join VW_KRH_EMP_TCOLCON_VINC VINC_CON on (VINC_CON.BDCODEMP = HAUM.BDCODEMP and "
             "VINC_CON.BDCODCOL = HAUM.BDCODCOL)";

    // 6. Filter.
    s += " where COLCAD.BDREFCOL = (select max(REF.BDREFCOL) from KRH_EMP_TCOLCON_REF REF where REF.BDCODEMP = "
         "HAUM.BDCODEMP and REF.BDCODCOL = HAUM.BDCODCOL and REF.BDREFCOL <= " +
         IntToStr(TDateTime_QEV::GetAnoMes(prDataFim)) + ")";
    for (const std::string* c : {&prCentro, &prSetor, &prSindicato, &prClasse, &prFuncao})
        if (!Trim(*c).empty()) s += " and " + *c;
    s += aux ? " AND (((BDSALBASECOLANT > 0) and (HAUM.BDDATACOL > COL.BDDATAADMCOL)) or (BDSALBASECOLANT = -1)) "
             : " and HAUM.BDDATACOL > COL.BDDATAADMCOL ";
    return s;
}

bool TRH_COLCONMGR::GetSQlRelAlteracaoSalarial(TComponent* prOwner, int prOrdemImpressao,
                                               const std::string& prEmpresas, const std::string& prColaboradores,
                                               TSituacaoFuncionario prSituacao, TDateTime prDataIni,
                                               TDateTime prDataFim, const std::string& prCentro,
                                               const std::string& prSindicato, const std::string& prClasse,
                                               const std::string& prFuncao, const std::string& prSetor, int prQuebra,
                                               bool prSemAlteracao) {
    (void)prOwner;
    // 1. The reference month of the end date.
    const int refFim = TDateTime_QEV::GetAnoMes(prDataFim);
    SetCompentencia(refFim);
    auto texto = [&](bool aux, int ref) {
        return GetTextoRelAlteracaoSalarial(aux, prEmpresas, prColaboradores, prSituacao, prDataIni, prDataFim, ref,
                                            prCentro, prSindicato, prClasse, prFuncao, prSetor, prQuebra,
                                            prSemAlteracao);
    };
    // 2.
    const std::string sql = texto(false, refFim);
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("AumentoSalarial.sql", sql);
    CommandText(sql, 0, false);

    // 3. The employees without change: the salary in force before the range, merged in.
    if (prSemAlteracao) {
        std::unique_ptr<TSQLMGR> sem(TSQLMGR::CreateMgr(this));
        const int refAnterior = TDateTime_QEV::GetAnoMes(TDateTime(prDataIni.Val - 1));
        sem->SetCompentencia(refAnterior);
        const std::string sqlSem = texto(true, refAnterior);
        if (IsProjectDebug()) SalvaTextoArquivoProjeto("AumentoSalarialSemAlteração.sql", sqlSem);
        sem->CommandText(sqlSem, 0, false);
        // Employees with a change in the range keep only their changes; every other one gets one
        // row, whatever the order in which the query returns his rows.
        std::set<std::pair<int, int>> comAlteracao;
        for (First(); !Eof(); Next()) comAlteracao.insert({FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger()});
        TClientDataSet* rel = GetInstanceFactory();
        TClientDataSet* orig = sem->GetInstanceFactory();
        const int nCampos = orig->FieldCount() < rel->FieldCount() ? orig->FieldCount() : rel->FieldCount();
        std::map<std::pair<int, int>, std::vector<AltSalLinhaSem>> semAlteracao;
        for (sem->First(); !sem->Eof(); sem->Next()) {
            const std::pair<int, int> chave{sem->FN("BDCODEMP").AsInteger(), sem->FN("BDCODCOL").AsInteger()};
            if (comAlteracao.count(chave)) continue;
            AltSalLinhaSem l;
            for (int i = 0; i < nCampos; ++i) l.valores.push_back(orig->Fields(i).AsVariant());
            l.data = sem->FN("BDDATACOL").AsDateTime().Val;
            l.atu = sem->FN("BDSALBASECOLATU").AsCurrency().Raw();
            l.ant = sem->FN("BDSALBASECOLANT").AsCurrency().Raw();
            semAlteracao[chave].push_back(std::move(l));
        }
        for (const auto& empregado : semAlteracao) {
            const AltSalLinhaSem& l = AltSalEscolhe(empregado.second);
            rel->Append();
            for (int i = 0; i < nCampos; ++i) rel->Fields(i).SetAsVariant(l.valores[size_t(i)]);
            rel->Post();
        }
    }

    // 4. The order of the report's groups.
    First();
    const bool temLinhas = !Eof();
    std::string indice = "BDCODEMP;";
    if (prSemAlteracao) indice += "BDCOMAUMENTO;";
    if (prQuebra != 0) indice += "BDCODCENTRO;";
    indice += prOrdemImpressao == 1 ? "BDNOMCOL;BDCODCOL;BDDATACOL" : "BDCODCOL;BDDATACOL";
    SetIndexFieldNamesProperty(indice);
    First();
    return temLinhas;
}

}  // namespace ondrel
