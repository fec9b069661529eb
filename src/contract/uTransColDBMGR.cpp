/*
 * Answers questions about the transfer table by building SQL text and handing it to CommandText,
 * after which the rows are read from the manager itself. One transfer row holds two sides, the
 * ORIG and the DEST columns, so the queries differ mainly in the side they treat as the employee's
 * own. Callers' conditions name plain BDCODEMP and BDCODCOL, and each method rewrites them to the
 * side or alias it needs. The overrides at the top tie a transfer to its parent employee for
 * import and deletion. Where a reference month goes to SetCompentencia, that happens before the
 * query is issued.
 */
#include "contract/uTransColDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// Finding this name inside an employee condition is what makes Select_Provisao treat it as a
// multi-selection fragment.
const char* const kFiltroMultiplo = "TEMP_FILTRO_COLCON_REL";
// The CNPJ mask with no digits typed. A stored value equal to it counts as not filled in, so the
// spacing must match the mask exactly.
const char* const kCNPJVazio = "  .   .   /    -";

}  // namespace

bool TTransColMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    return true;
}

std::string TTransColMGR::GetIndiceEspecialImportacao() { return "BDCODCOLDEST;BDCODEMPDEST"; }

// The comparison ignores case, but a name that is not swapped goes on to the parent class exactly
// as it was received.
std::string TTransColMGR::GetTrocaNomeCampoAggregado(const std::string& prCampo) {
    const std::string c = UpperCase(prCampo);
    if (c == "BDCODCOL") return "BDCODCOLDEST";
    if (c == "BDCODEMP") return "BDCODEMPDEST";
    return TMgrFamiliaRH::GetTrocaNomeCampoAggregado(prCampo);
}

// Inverse of GetTrocaNomeCampoAggregado: a pair added to or changed in one has to be mirrored in
// the other.
std::string TTransColMGR::GetTrocaNomeCampoParent(const std::string& prCampo) {
    const std::string c = UpperCase(prCampo);
    if (c == "BDCODCOLDEST") return "BDCODCOL";
    if (c == "BDCODEMPDEST") return "BDCODEMP";
    return TMgrFamiliaRH::GetTrocaNomeCampoParent(prCampo);
}

// Both parameters are outputs. The parent runs first because the assignments below replace
// whatever it left in them. The condition matches the origin columns only, so transfers that
// brought the employee in are not selected by it.
void TTransColMGR::OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) {
    TMgrFamiliaRH::OnGetDados_DeleteCascadeManual(prTabela, prCondicao);
    // The transfers that left from the employee being deleted go with him.
    prTabela = kTabela;
    prCondicao = "BDCODEMPORIG = " + IntToStr(GetCODEMPORIG()) + " and BDCODCOLORIG = " + IntToStr(GetCODCOLORIG());
}

std::string TTransColMGR::getSqlFuncaoQuadroTrans(int prCodEmp, int prCodCol) {
    return "select * from VW_TCOLCON_VINCDIA x  where x.bdcodemp = " + IntToStr(prCodEmp) +
           "  and x.bdcodcol = " + IntToStr(prCodCol);
}

bool TTransColMGR::Search_Calc(int prCodEmp, int prCodCol) {
    CommandText("select * from KRH_EMP_TTRANSCOL where BDCODEMPORIG = " + IntToStr(prCodEmp) +
                    " and BDCODCOLORIG = " + IntToStr(prCodCol),
                0);
    // The answer is read from the rows just queried, so after true the transfers found are still
    // in the manager.
    return !IsEmpty();
}

// The join to the reasons is an inner one, so a transfer whose BDCODPTRAN has no row there does
// not appear. Select_Calc_Ind_Dest has no such join and keeps it.
void TTransColMGR::Select_Calc_Ind(int prCodEmp, int prCodCol) {
    std::string s = "select t.*, P.bdcodmrais, (select bdaaaamm from aaaamm(t.bddatatrf)) bdreftrans  from "
                    "KRH_EMP_TTRANSCOL T  join KRH_BASE_TPREPRESC P on (P.bdcodpres = T.bdcodptran)  where "
                    "BDCODEMPORIG = " + IntToStr(prCodEmp);
    // Zero and negative codes both mean the whole company here, while Select_Calc_Ind_Dest skips
    // the filter for zero only.
    if (prCodCol > 0) s += " and BDCODCOLORIG = " + IntToStr(prCodCol);
    CommandText(s, 0);
}

void TTransColMGR::Select_Calc_Ind_Dest(int prCodEmp, int prCodCol) {
    std::string s = "select t.*,(select bdaaaamm from aaaamm(t.bddatatrf)) bdreftrans from KRH_EMP_TTRANSCOL t "
                    "where BDCODEMPDEST = " + IntToStr(prCodEmp);
    if (prCodCol != 0) s += " and BDCODCOLDEST = " + IntToStr(prCodCol);
    CommandText(s, 0);
}

// TENT is the transfer whose origin is this contract and TSAI the one whose destination it is, so
// BDDATATRFORIG is the date it left and BDDATATRFDEST the date it arrived. The outer joins keep a
// contract without transfers, with nulls. Matches multiply: two departures and one arrival give
// two rows.
void TTransColMGR::Select_Calc_Ind_Novo(int prCodEmp, int prCodCol) {
    std::string s =
        "select PAR.BDCODEMP, PAR.BDCODCOL, PAR.BDDATATRFCOL, TENT.BDCODEMPORIG, TENT.BDCODCOLORIG, "
        "TSAI.BDCODEMPDEST, TSAI.BDCODCOLDEST, TENT.BDDATATRF BDDATATRFORIG, TSAI.BDDATATRF BDDATATRFDEST from "
        "KRH_EMP_TCOLCON_PARTIDA PAR left outer join KRH_EMP_TTRANSCOL TENT on (TENT.BDCODEMPORIG = PAR.BDCODEMP and "
        "TENT.BDCODCOLORIG = PAR.BDCODCOL) left outer join KRH_EMP_TTRANSCOL TSAI on (TSAI.BDCODEMPDEST = "
        "PAR.BDCODEMP and TSAI.BDCODCOLDEST = PAR.BDCODCOL) where PAR.BDCODEMP = " + IntToStr(prCodEmp);
    if (prCodCol != 0) s += " and PAR.BDCODCOL = " + IntToStr(prCodCol);
    CommandText(s, 0);
}

// Goes from the destination pair back to the origin pair and looks up both payments there. Either
// side is null when the origin has no such record, and BDLIQUIDOAD is the advance's net value
// while BDLIQUIDO is that of the 13th salary.
void TTransColMGR::Select_Calc_Ad13_Origem(int prCodEmp, int prCodCol) {
    CommandText("select TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, TRANS.BDCODEMPORIG, TRANS.BDCODCOLORIG, "
                "AD.BDREFA13, AD.BDLIQUIDO BDLIQUIDOAD, SAL.BDLIQUIDO BDLIQUIDO from KRH_EMP_TTRANSCOL TRANS left "
                "join KRHF_EMP_TA13SAL AD on (AD.BDCODEMP = TRANS.BDCODEMPORIG and AD.BDCODCOL = TRANS.BDCODCOLORIG) "
                "left join KRHF_EMP_T13SAL SAL on (SAL.BDCODEMP = TRANS.BDCODEMPORIG and SAL.BDCODCOL = "
                "TRANS.BDCODCOLORIG) where TRANS.BDCODEMPDEST = " + IntToStr(prCodEmp) +
                    " and TRANS.BDCODCOLDEST = " + IntToStr(prCodCol),
                0);
}

void TTransColMGR::Select_Provisao(const std::string& prCondEmp, const std::string& prCondCol, int prRef) {
    TReferencia_QEV wRef(nullptr, prRef);
    // Both ends of the month are included: 202402 gives 1 to 29 February 2024.
    std::string s = "select * from KRH_EMP_TTRANSCOL where BDDATATRF between " +
                    GetDBDataQuoted(wRef.GetPriDiaToDate()) + " and " + GetDBDataQuoted(wRef.GetUltDiaToDate());
    if (!prCondEmp.empty()) s += " and " + AnsiReplaceStr(prCondEmp, "BDCODEMP", "BDCODEMPDEST");
    if (!prCondCol.empty()) {
        // Pos gives 0 when the text is absent. In the other branch, BDCODCOL takes 8 characters,
        // so copying from position 9 turns "BDCODCOL in (...)" into "BDCODCOLDEST in (...)". That
        // needs the fragment to begin with the bare name, with no blank or alias before it.
        if (Pos(kFiltroMultiplo, prCondCol) == 0)
            s += " and " + QualificaCampoExterno(prCondCol, "BDCODCOL", "BDCODCOLDEST");
        else
            // The multi-selection join fragment starts with the column's name: it is replaced by
            // position, so the table name inside it stays as it is.
            s += " and BDCODCOLDEST" + Copy(prCondCol, 9, int(prCondCol.size()));
    }
    CommandText(s, 0);
}

void TTransColMGR::Select_Registro_Colaboradores(const std::string& prCondEmp, const std::string& prCondCol,
                                                 int prRef) {
    // Builds the filter for one side of the transfer. Every occurrence of BDCODEMP is replaced, so
    // the condition must use the bare name: BDCODEMPORIG would become BDCODEMPORIGORIG. With both
    // conditions empty there is no where clause and all transfers are taken.
    auto condicoes = [&](const std::string& prEmp, const std::string& prCol) {
        std::string c;
        if (!prCondEmp.empty()) c = AnsiReplaceStr(UpperCase(prCondEmp), "BDCODEMP", prEmp);
        if (!prCondCol.empty()) c += (c.empty() ? "" : " and ") + QualificaCampoExterno(UpperCase(prCondCol), "BDCODCOL", prCol);
        return c.empty() ? c : " where " + c;
    };
    // A transfer from company 1, employee 10, to company 2, employee 20, gives 1, 10, 2, 20 with
    // BDTIPO 0 here and 2, 20, 1, 10 with BDTIPO 1 below. The union matches columns by position,
    // so both lists must keep the same order.
    const std::string wSaidas = "select BDCODEMPORIG BDCODEMP, BDCODCOLORIG BDCODCOL, BDCODEMPDEST BDCODEMP2, "
                                "BDCODCOLDEST BDCODCOL2, BDDATATRF, 0 BDTIPO, BDCNPJEMP BDCNPJTRANS from "
                                "KRH_EMP_TTRANSCOL" + condicoes("BDCODEMPORIG", "BDCODCOLORIG");
    const std::string wEntradas = "select BDCODEMPDEST BDCODEMP, BDCODCOLDEST BDCODCOL, BDCODEMPORIG BDCODEMP2, "
                                  "BDCODCOLORIG BDCODCOL2, BDDATATRF, 1 BDTIPO, BDCNPJEMP BDCNPJTRANS from "
                                  "KRH_EMP_TTRANSCOL" + condicoes("BDCODEMPDEST", "BDCODCOLDEST");
    // BDCODEMP2 is the other company, so the CNPJ and name are those of the counterpart. Its
    // registered CNPJ wins, and the one stored in the transfer serves when the company has none.
    const std::string s = " select TRANS.*, coalesce(EMP.BDCNPJEMP, TRANS.BDCNPJTRANS) BDCNPJEMP, EMPR.BDNOMEMP from (" +
                          wSaidas + " union all " + wEntradas + ") TRANS " + " left join " + "TEMPRESAS" +
                          " EMP on (EMP.BDCODEMP = TRANS.BDCODEMP2) " +
                          " left join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = TRANS.BDCODEMP2) ";
    SalvaTextoArquivoProjeto("REG_COL_TRANS.sql", s);
    // The month is not part of the SQL text; it reaches the manager only through this call.
    SetCompentencia(prRef);
    CommandText(s, 0);
}

void TTransColMGR::Select_Registro_Col_Transf_Somente_Cadastro(const std::string& prEmp, const std::string& prCol,
                                                               int prRef) {
    std::string c;
    if (!prEmp.empty()) {
        // The upper-case column name is what marks a condition; any other text is taken as a code,
        // so "3" becomes ADM.BDCODEMP = 3. The employee argument below works the same way.
        if (Pos("BDCODEMP", prEmp) > 0)
            c = AnsiReplaceStr(UpperCase(prEmp), "BDCODEMP", "ADM.BDCODEMP");
        else
            c = " ADM.BDCODEMP = " + prEmp;
    }
    if (!prCol.empty()) {
        if (!c.empty()) c += " and ";
        if (Pos("BDCODCOL", prCol) > 0)
            c += QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "ADM.BDCODCOL");
        else
            c += " ADM.BDCODCOL = " + prCol;
    }
    // The admission type filter is always added, so the where clause is never left empty.
    c += c.empty() ? " ADM.BDTIPOADMCOL in (3,4,5,7) " : " and ADM.BDTIPOADMCOL in (3,4,5,7) ";
    SetCompentencia(prRef);
    CommandText(" select ADM.BDCODEMP, ADM.BDCODCOL, ADM.BDTIPOADMCOL, PART.BDDATATRFCOL, ADM.BDCNPJEMPANT, "
                "REF.BDNOMEMP, EMP.BDCODEMP BDCODEMPANT  from VW_KRH_EMP_TCOL_ADM ADM  left outer join "
                "KRH_EMP_TCOLCON_PARTIDA PART on (PART.BDCODEMP = ADM.BDCODEMP and PART.BDCODCOL = ADM.BDCODCOL)  left "
                "outer join TEMPRESAS EMP on (EMP.BDCNPJEMP = ADM.BDCNPJEMPANT)  left outer join VW_TEMPRESAS_REF REF "
                "on (REF.BDCODEMP = EMP.BDCODEMP)  where " + c,
                0);
}

void TTransColMGR::Select_RelatorioTransferencias(const std::string& prCondEmp, const std::string& prMMDDAAAA_Ini,
                                                  const std::string& prMMDDAAAA_Fim, int prTipo,
                                                  TTipoComboOrdenacao prOrdenacao) {
    // The dates come from a screen: quoted.
    const std::string wIni = QuotedStr(prMMDDAAAA_Ini), wFim = QuotedStr(prMMDDAAAA_Fim);
    // Ends at the alias without its ON, because each branch below joins it to the opposite
    // company.
    const std::string wEmpresa = " LEFT OUTER JOIN (SELECT E.bdcodemp, E.BDNOMEMP,E1.BDCNPJEMP FROM VW_TEMPRESAS_REF "
                                 "E INNER JOIN TEMPRESAS E1 ON E.bdcodemp = E1.BDCODEMP) EMP";
    const std::string wMotivo = " LEFT OUTER JOIN KRH_BASE_TPREPRESC RESC ON (RESC.BDCODPRES = TRANS.BDCODPTRAN) ";
    // A null CNPJ fails the comparison and also falls to the ELSE, taking the company's registered
    // number.
    const std::string wCNPJ = " CASE WHEN TRANS.BDCNPJEMP <> '" + std::string(kCNPJVazio) +
                              "' THEN TRANS.BDCNPJEMP ELSE EMP.BDCNPJEMP END BDCNPJEMP, ";
    // Starts with AND because both branches already have a WHERE on the dates.
    auto empresa = [&](const std::string& prColuna) {
        return prCondEmp.empty() ? std::string() : " AND " + AnsiReplaceStr(UpperCase(prCondEmp), "BDCODEMP", prColuna);
    };
    // BDCODEMP is the company being reported and BDCODEMPORIG the other one. BDTIPOTRANS is 0 for
    // entries, the reverse of BDTIPO in Select_Registro_Colaboradores.
    const std::string wEntradas =
        " SELECT TRANS.BDCODTRANS, TRANS.BDCODEMPORIG, TRANS.BDCODCOLORIG, TRANS.BDCODEMPDEST BDCODEMP, "
        "TRANS.BDCODPTRAN, TRANS.BDDATATRF, TRANS.BDCODCOLDEST," + wCNPJ +
        "RESC.BDDESCPRES, 0 BDTIPOTRANS, COL.BDNOMCOL, EMP.BDNOMEMP, UPPER(COL.BDNOMCOL) BDNOMCOLUPPER "
        "FROM KRH_EMP_TTRANSCOL TRANS INNER JOIN VW_KRH_EMP_TCOLCON_CAD COL ON (COL.BDCODEMP = TRANS.BDCODEMPDEST AND "
        "COL.BDCODCOL = TRANS.BDCODCOLDEST) " + wMotivo + wEmpresa + " ON (EMP.BDCODEMP = TRANS.BDCODEMPORIG) "
        "WHERE TRANS.BDDATATRF BETWEEN " + wIni + " AND " + wFim + empresa("TRANS.BDCODEMPDEST");
    // An exit is dated the day before the transfer, in the column and in the filter alike: a
    // transfer on 1 April leaves on 31 March, so a March report shows the exit but not the entry.
    // BDCODEMPORIG carries the destination company here, while the two employee columns are not
    // swapped.
    const std::string wSaidas =
        " SELECT TRANS.BDCODTRANS, TRANS.BDCODEMPDEST BDCODEMPORIG, TRANS.BDCODCOLORIG, TRANS.BDCODEMPORIG BDCODEMP, "
        "TRANS.BDCODPTRAN, DATEADD(-1 DAY TO TRANS.BDDATATRF ) BDDATATRF, TRANS.BDCODCOLDEST," + wCNPJ +
        "RESC.BDDESCPRES, 1 BDTIPOTRANS, COL.BDNOMCOL, COALESCE(EMP.BDNOMEMP, 'Empresa não cadastrada no sistema') "
        "BDNOMEMP, UPPER(COL.BDNOMCOL) BDNOMCOLUPPER FROM KRH_EMP_TTRANSCOL TRANS INNER JOIN VW_KRH_EMP_TCOLCON_CAD COL "
        "ON (COL.BDCODEMP = TRANS.BDCODEMPORIG AND COL.BDCODCOL = TRANS.BDCODCOLORIG) " + wMotivo + wEmpresa +
        " ON (EMP.BDCODEMP = TRANS.BDCODEMPDEST) WHERE DATEADD(-1 DAY TO TRANS.BDDATATRF ) BETWEEN " + wIni +
        " AND " + wFim + empresa("TRANS.BDCODEMPORIG");
    std::string wRamos;
    if (prTipo == 1)
        wRamos = wEntradas;
    else if (prTipo == 2)
        wRamos = wSaidas;
    else
        wRamos = wEntradas + " UNION ALL " + wSaidas;
    // Sorting by BDTIPOTRANS puts a company's entries before its exits; the chosen order applies
    // only within the same counterpart company.
    std::string s = " SELECT * FROM ( " + wRamos + " ) " + " ORDER BY " + " BDCODEMP, BDTIPOTRANS, BDCODEMPORIG";
    if (prOrdenacao == coAlfabetica)
        s += ", BDNOMCOLUPPER, BDCODCOLDEST, BDCODCOLORIG ";
    else if (prOrdenacao == coData)
        s += ", BDDATATRF";
    else
        s += ", BDCODCOLDEST, BDCODCOLORIG ";
    SalvaTextoArquivoProjeto("C:\\SqlProject\\Relatorio_Transferencia.sql", s);
    CommandText(s, 0);
}

}  // namespace ondrel
