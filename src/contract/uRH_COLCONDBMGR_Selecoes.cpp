// Employee selects of processes and reports: the registration data with the month's cost-centre
// apportionment, the rotating-schedule report, the employees of the recurring pay-item launch,
// of the allocation process and of the CAGED and intermittent-contract work.
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The name of a cost centre: its service taker's, or its own when the taker has none.
std::string NomeCentro(const std::string& prTom, const std::string& prCC, const std::string& prNome) {
    return " case when coalesce(" + prTom + ".BDNOMETOM, '') = '' then " + prCC + ".BDNOMCTA else " + prTom +
           ".BDNOMETOM end " + prNome;
}

std::string JoinCentro(const std::string& prOrigem, const std::string& prCC, const std::string& prTom) {
    return " left outer join CENTROS_TPCC " + prCC + " on (" + prCC + ".BDCODCENTRO = " + prOrigem +
           ".BDCODCENTRO and " + prCC + ".BDCODTPCC = " + prOrigem + ".BDCODTPCC) left outer join KRH_BASE_TCUSTOM " +
           prTom + " on (" + prTom + ".BDCODCENTRO = " + prOrigem + ".BDCODCENTRO and " + prTom + ".BDCODTPCC = " +
           prOrigem + ".BDCODTPCC)";
}

// The row of a table keyed by competence at its highest competence not after prRef.
std::string JoinRefAte(const std::string& prTabela, const std::string& prAlias, const std::string& prRef) {
    return " left outer join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = COLCON.BDCODEMP and " +
           prAlias + ".BDCODCOL = COLCON.BDCODCOL and " + prAlias + ".BDREFCOL = (select max(X.BDREFCOL) from " +
           prTabela + " X where X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDREFCOL <= " +
           prRef + "))";
}

}  // namespace

void TRH_COLCONMGR::SelectDadosCadastrais(const std::string& prCodEmp, int prCompetencia,
                                          TTipoAgrupamento prAgrupaPor, const std::string& prFiltroCol) {
    TReferencia_QEV wRef(nullptr, prCompetencia);
    const std::string wPri = QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    const std::string wDias = IntToStr(wRef.GetUltDiaToInt(DD));
    const std::string wComp = IntToStr(prCompetencia);
    const bool wRateio = prAgrupaPor == ttaCentroCusto || prAgrupaPor == ttaCCustoSetor;
    const bool wSetor = prAgrupaPor == ttaSetor || prAgrupaPor == ttaCCustoSetor;

    std::string s = "select COLCON.BDCODEMP, COLCON.BDCODCOL, CDIA.BDSALBASECOL, 0 BDCODTER, COLCON.BDCPFCOL, "
                    "DOCR.BDPISCOL, ";
    if (wRateio)
        s += "coalesce(RAT.BDCODTPCC, 0) BDCODTPCC, RAT.BDDATAENTRADA bddataentrada, RAT.PERCENT," +
             NomeCentro("TOMR", "CCR", "BDNOMTPCC_RAT") + ", ";
    else
        s += "0 BDCODTPCC, '' BDNOMTPCC_RAT, ";
    s += wSetor ? "coalesce(VIN.BDCODTPCC, 0) BDCODSETOR, " : "0 BDCODSETOR, ";
    s += "CAD.BDNOMCOL, VD.BDCODTFUC, TFUC.BDDESCTFUC, case when coalesce(COLCON.BDCONTRCOL, 0) <> 1 then "
         "COLCON.BDDATAADMCOL else null end BDDATAADMCOL, case when COLCON.BDCONTRCOL = 1 then COLCON.BDDATAADMCOL "
         "else null end BDDATAENTRADA, PCC.BDCODCENTRO BDCODCENTRO_CC, PCC.BDCODTPCC BDCODTPCC_CC," +
         NomeCentro("TOMP", "CCP", "BDNOMTPCC_CC") +
         ", VIN.BDCODCENTRO BDCODCENTROSETOR_CC, coalesce(VIN.BDCODTPCC, 0) BDCODTPCC_SET," +
         NomeCentro("TOMS", "CCS", "BDNOMTPCC_SET") +
         ", RESC.BDDATARESCISAO, RESC.BDREFRESCISAO, coalesce(PRES.BDGRRFPRES, 0) BDGRRFPRES"
         " from KRH_EMP_TCOLCON COLCON" +
         JoinRefAte("KRH_EMP_TCOLCON_CAD", "CAD", wComp) +
         " left outer join KRH_EMP_TCOLCON_CALCDIA CDIA on (CDIA.BDCODEMP = COLCON.BDCODEMP and CDIA.BDCODCOL = "
         "COLCON.BDCODCOL and CDIA.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA X where "
         "X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATACOL <= " + wUlt +
         ") and CDIA.BDDATAEFEITO = (select max(Y.BDDATAEFEITO) from KRH_EMP_TCOLCON_CALCDIA Y where Y.BDCODEMP = "
         "COLCON.BDCODEMP and Y.BDCODCOL = COLCON.BDCODCOL and Y.BDDATACOL = CDIA.BDDATACOL))";
    if (wRateio) {
        // Each entry runs from its start (day 1 when it began before the month) to the start of
        // the next entry of the month, an entry starting on the last day included, so that the
        // shares of a month add up to 1; the last one runs to the end of the month.
        const std::string wProxima =
            "(select min(N.BDDATAENTRADA) from KRHF_EMP_TPREPFN N where N.BDCODEMP = E.BDCODEMP and N.BDCODCOL = "
            "E.BDCODCOL and N.BDDATAENTRADA > E.BDDATAENTRADA and N.BDDATAENTRADA <= " + wUlt + ")";
        const std::string wFim = "coalesce(extract(day from " + wProxima + "), " + wDias + " + 1)";
        const std::string wIni = "(case when E.BDDATAENTRADA <= " + wPri + " then 1 else extract(day from "
                                 "E.BDDATAENTRADA) end)";
        s += " left outer join (select E.BDCODEMP, E.BDCODCOL, E.BDCODCENTRO, E.BDCODTPCC, E.BDDATAENTRADA, "
             "cast(round(cast(" + wFim + " - " + wIni + " as numeric(18,8)) / " + wDias + ", 4) as numeric(7,4)) PERCENT "
             "from KRHF_EMP_TPREPFN E where (E.BDDATAENTRADA between " + wPri + " and " + wUlt + ") or "
             "(E.BDDATAENTRADA = (select max(P.BDDATAENTRADA) from KRHF_EMP_TPREPFN P where P.BDCODEMP = "
             "E.BDCODEMP and P.BDCODCOL = E.BDCODCOL and P.BDDATAENTRADA <= " + wPri + "))) RAT on "
             "(RAT.BDCODEMP = COLCON.BDCODEMP and RAT.BDCODCOL = COLCON.BDCODCOL)" +
             JoinCentro("RAT", "CCR", "TOMR");
    }
    s += " left outer join KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = COLCON.BDCODEMP and VD.BDCODCOL = "
         "COLCON.BDCODCOL and VD.BDDATACOL = CDIA.BDDATACOL)"
         " left outer join KRH_FUNCOES_TFUC TFUC on (TFUC.BDCODPLAFUC = VD.BDCODPLAFUC and TFUC.BDCODTFUC = "
         "VD.BDCODTFUC)" +
         JoinRefAte("KRH_EMP_TCOLCON_REF", "REF", wComp) + JoinRefAte("KRH_EMP_TCOLCON_DOCREF", "DOCR", wComp) +
         " left outer join KRHF_EMP_TPREPFN PCC on (PCC.BDCODEMP = COLCON.BDCODEMP and PCC.BDCODCOL = "
         "COLCON.BDCODCOL and PCC.BDORDEM = (select first 1 P.BDORDEM from KRHF_EMP_TPREPFN P where P.BDCODEMP = "
         "COLCON.BDCODEMP and P.BDCODCOL = COLCON.BDCODCOL and P.BDDATAENTRADA <= " + wUlt +
         " order by P.BDDATAENTRADA desc, P.BDORDEM desc))" +
         JoinCentro("PCC", "CCP", "TOMP") +
         " left outer join KRH_EMP_TCOLCON_VINC VIN on (VIN.BDCODEMP = COLCON.BDCODEMP and VIN.BDCODCOL = "
         "COLCON.BDCODCOL and VIN.BDREFCOL = REF.BDREFCOL)" +
         JoinCentro("VIN", "CCS", "TOMS") +
         " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COLCON.BDCODEMP and RESC.BDCODCOL = "
         "COLCON.BDCODCOL and RESC.BDREFRESCISAO <= " + wComp + ")"
         " left outer join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = RESC.BDCODPRES)"
         " WHERE COLCON.BDCODEMP = " + prCodEmp;
    if (!prFiltroCol.empty())
        s += " AND " + AnsiReplaceStrEmpresa(UpperCase(prFiltroCol), "BDCODCOL", "COLCON.BDCODCOL");
    SalvaTextoArquivoProjeto("Dados cadastrais colaborador.sql", s);
    CommandText(s, 0);
}

bool TRH_COLCONMGR::SelectRelEscalaRevezamento(const std::string& prEmp, const std::string& prCol,
                                               const std::string& prCC, const std::string& prSindicato,
                                               const std::string& prClasse, const std::string& prFuncao,
                                               TSituacaoFuncionario prSituacao, int prRef, int prOrdem) {
    TReferencia_QEV wRef(nullptr, prRef);
    const std::string wPri = wRef.GetPriDiaToStr(MMDDYYYY_SEP);
    const std::string wUlt = wRef.GetUltDiaToStr(MMDDYYYY_SEP);
    std::string s =
        "select CAD.BDCODEMP, CAD.BDCODCOL, CAD.BDNOMCOL, SIND.BDCODSINTRAB, CLA.BDCODCLA, FUNCAO.BDCODTFUC, "
        "CID.BDNOMCID from VW_KRH_EMP_TCOLCON_CAD CAD"
        " left outer join KRH_EMP_TCOL_VINC SIND on (SIND.BDCODEMP = CAD.BDCODEMP and SIND.BDCODCOL = CAD.BDCODCOL "
        "and SIND.BDREFCOL = CAD.BDREFCOL)"
        " left outer join KRH_EMP_TCOLCON_VINC CLA on (CLA.BDCODEMP = CAD.BDCODEMP and CLA.BDCODCOL = CAD.BDCODCOL "
        "and CLA.BDREFCOL = CAD.BDREFCOL)"
        " left outer join KRH_EMP_TCOL_VINCDIA FUNCAO on (FUNCAO.BDCODEMP = CAD.BDCODEMP and FUNCAO.BDCODCOL = "
        "CAD.BDCODCOL and FUNCAO.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOL_VINCDIA X where "
        "X.BDCODEMP = CAD.BDCODEMP and X.BDCODCOL = CAD.BDCODCOL))"
        " left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = CAD.BDCODEMP)"
        " left outer join TCIDADE CID on (CID.BDCODCID = EMP.BDCODCID)";
    if (!Trim(prCC).empty())
        s += " left outer join SP_KRH_CC_DATA(CAD.BDCODEMP, CAD.BDCODCOL, " + QuotedStr(wUlt) +
             ") CC on (CC.BDCODEMP = CAD.BDCODEMP and CC.BDCODCOL = CAD.BDCODCOL)";
    s += GetJoinFiltroColaboradores(prSituacao, wPri, wUlt, "Y", "CAD", "BDCODEMP", "BDCODCOL", "");
    std::string wWhere;
    const struct {
        const std::string& Fragmento;
        const char *Campo, *Coluna;
    } filtros[] = {{prEmp, "BDCODEMP", "CAD.BDCODEMP"},         {prCol, "BDCODCOL", "CAD.BDCODCOL"},
                   {prCC, "BDCODTPCC", "CC.BDCODTPCC"},         {prSindicato, "BDCODSINTRAB", "SIND.BDCODSINTRAB"},
                   {prClasse, "BDCODCLA", "CLA.BDCODCLA"},      {prFuncao, "BDCODTFUC", "FUNCAO.BDCODTFUC"}};
    for (const auto& f : filtros)
        if (!Trim(f.Fragmento).empty())
            wWhere += (wWhere.empty() ? " WHERE " : " AND ") + AnsiReplaceStrEmpresa(f.Fragmento, f.Campo, f.Coluna);
    s += wWhere + " order by CAD.BDCODEMP, " + (prOrdem != 0 ? "CAD.BDNOMCOL" : "CAD.BDCODCOL");
    SetCompentencia(prRef);
    SalvaTextoArquivoProjeto("RelRevezamento.sql", s);
    CommandText(s, 0);
    return !IsEmpty();
}

void TRH_COLCONMGR::SelectLancaVerbasSim(const std::string& prEmp, const std::string& prCol,
                                         const std::string& prCla, const std::string& prSin, int prRef,
                                         bool prResc, bool prSit, bool prFer) {
    const std::string wRef = IntToStr(prRef);
    // Read as a date: a competence that is no yyyymm raises the conversion error.
    const TDateTime wPri = LeData("01/" + wRef.substr(wRef.size() >= 2 ? wRef.size() - 2 : 0) + "/" +
                                      wRef.substr(0, wRef.size() >= 2 ? wRef.size() - 2 : 0),
                                  DDMMYYYY_SEP);
    const auto arg = [](const std::string& prFragmento, const char* prCampo, const char* prColuna) {
        return Trim(prFragmento).empty() ? std::string("null")
                                         : QuotedStr(AnsiReplaceStrEmpresa(prFragmento, prCampo, prColuna));
    };
    const std::string s =
        "select BDCODEMP, BDCODCOL from KRH_SP_COLCON(" + arg(prEmp, "BDCODEMP", "COLCON.BDCODEMP") + ", " +
        arg(prCol, "BDCODCOL", "COLCON.BDCODCOL") + ", " + arg(prSin, "BDCODSINTRAB", "COLCON_VINC.BDCODSINTRAB") +
        ", " + arg(prCla, "BDCODCLA", "COLCON_VINC.BDCODCLA") + ", null, " + wRef + ", " +
        GetDBDataQuoted(EndOfTheMonth(wPri)) + ", 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, " +
        (prResc ? "3" : "2") + ", 0, " + (prSit ? "1" : "0") + ", " + (prFer ? "1" : "0") + ", 0, 0, 0)";
    CommandText(s, 0);
}

void TRH_COLCONMGR::Select_LancamentoAcertoCaged(int prEmp, int prCol) {
    CommandText("select COL.BDCODEMP, COL.BDCODCOL, COL.BDDATAADMCOL, TRAN.BDDATATRF from KRH_EMP_TCOLCON COL "
                "left outer join KRH_EMP_TTRANSCOL TRAN on (TRAN.BDCODEMPDEST = COL.BDCODEMP and TRAN.BDCODCOLDEST = "
                "COL.BDCODCOL) where COL.BDCODEMP = " + IntToStr(prEmp) + " and COL.BDCODCOL = " + IntToStr(prCol),
                0);
}

void TRH_COLCONMGR::Select_Adm_Resc_Categorias(int prEmp, int prRef) {
    const std::string s =
        "select COL.BDCODEMP, COL.BDCODCOL, COL.BDDATAADMCOL, RESC.BDDATARESCISAO, FGT.BDCATEGORIACOL, "
        "FGT.BDCATEGORIAESOCIAL from KRH_EMP_TCOLCON COL inner join KRHF_EMP_TCOLCON_FGTSGPS FGT on (FGT.BDCODEMP = "
        "COL.BDCODEMP and FGT.BDCODCOL = COL.BDCODCOL and FGT.BDREFCOL = (select max(X.BDREFCOL) from "
        "KRHF_EMP_TCOLCON_FGTSGPS X where X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and X.BDREFCOL <= " +
        IntToStr(prRef) + ")) left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP and "
        "RESC.BDCODCOL = COL.BDCODCOL) where COL.BDCODEMP = " + IntToStr(prEmp) + " order by COL.BDCODCOL";
    SalvaTextoArquivoProjeto("Lista intermitentes.sql", s);
    CommandText(s, 0);
}

void TRH_COLCONMGR::SelectColaboradoresProcessoAlocacao(const std::string& prCodEmp, int prCompetencia) {
    TReferencia_QEV wRef(nullptr, prCompetencia);
    std::string s = "select COL.BDCODEMP, COL.BDCODCOL, COL.BDNOMCOL from SP_SOMENTE_ATIVOS(" +
                    QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP)) + ", " + QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) +
                    ") ATI join VW_COLABORADORES COL on (COL.BDCODEMP = ATI.BDCODEMP and COL.BDCODCOL = ATI.BDCODCOL)";
    if (!Trim(prCodEmp).empty())
        s += " where " + AnsiReplaceStrEmpresa(UpperCase(prCodEmp), "BDCODEMP", "COL.BDCODEMP");
    CommandText(s + " order by COL.BDCODEMP, COL.BDCODCOL", 0);
}

}  // namespace ondrel
