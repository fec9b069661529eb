// Labour-ministry employee lists: the staff at an issue date and the disabled employees whose
// contracts ended in the five years before it; and the DMN form's data of each employee. Each is
// opened on the manager for the host's printouts.
#include <string>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The issue date read before any SQL: a text that is no date raises EConvertError.
TDateTime LisColDataEmissao(const std::string& prTexto) {
    // A blank text gets its own message instead of a conversion error; other text goes trimmed to
    // LeData as day, month and year. The three public methods call this before they build a
    // statement, so a refused date leaves the manager's open result and competence as they were.
    if (Trim(prTexto).empty()) throw EConvertError("Data de emissão não informada.");
    return LeData(Trim(prTexto), DDMMYYYY_SEP);
}

// A caller's condition upper-cased with its bare column qualified, after " and ".
std::string LisColCond(const std::string& prCond, const char* prCampo, const char* prNovo) {
    // The fragment is upper-cased so that the column name matches in whatever case the caller
    // wrote it; quoted text inside it is upper-cased too. With BDCODEMP and VIN.BDCODEMP,
    // "bdcodemp = 5" becomes "and VIN.BDCODEMP = 5 ". The closing blank lets the next fragment or
    // the order by follow directly.
    return "and " + QualificaCampoExterno(UpperCase(Trim(prCond)), prCampo, prNovo) + " ";
}

// Joins and conditions the two lists share: company, employee (only with a company), union,
// class and, through prJoinFuncao, the job function.
void LisColFiltros(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                   const std::string& prCla, const std::string& prFunc, const std::string& prJoinFuncao,
                   std::string& prJoins, std::string& prWhere) {
    // Both strings are appended to and not reset. prWhere must already open with a where clause,
    // since each piece begins with "and", and the caller's from clause must already bring the
    // aliases VIN and COLREF, which the joins added here refer to. A blank filter adds neither
    // join nor condition.
    if (!Trim(prEmp).empty()) {
        prWhere += LisColCond(prEmp, "BDCODEMP", "VIN.BDCODEMP");
        if (!Trim(prCol).empty()) prWhere += LisColCond(prCol, "BDCODCOL", "VIN.BDCODCOL");
    }
    // The union is read at the reference COLREF gives for the contract, so its other months do not
    // take part. The join is a left one, yet a comparison on VINC still turns away a contract that
    // has no such row.
    if (!Trim(prSind).empty()) {
        prJoins += "left join KRH_EMP_TCOL_VINC VINC on VINC.BDCODEMP = VIN.BDCODEMP and VINC.BDCODCOL = "
                   "VIN.BDCODCOL and VINC.BDREFCOL = COLREF.BDREFCOL ";
        prWhere += LisColCond(prSind, "BDCODSINTRAB", "VINC.BDCODSINTRAB");
    }
    // The class comes from another table at the same reference. It has an alias of its own because
    // the union and class filters can be set together.
    if (!Trim(prCla).empty()) {
        prJoins += "left join KRH_EMP_TCOLCON_VINC VINC_CON on VINC_CON.BDCODEMP = VIN.BDCODEMP and "
                   "VINC_CON.BDCODCOL = VIN.BDCODCOL and VINC_CON.BDREFCOL = COLREF.BDREFCOL ";
        prWhere += LisColCond(prCla, "BDCODCLA", "VINC_CON.BDCODCLA");
    }
    // The condition falls on VIN, so the filter itself needs no extra table. prJoinFuncao lets a
    // caller bring in the alias FUC when its statement lacks it; a caller that already joins FUC
    // passes an empty text, as the same alias twice would be refused.
    if (!Trim(prFunc).empty()) {
        prJoins += prJoinFuncao;
        prWhere += LisColCond(prFunc, "BDCODTFUC", "VIN.BDCODTFUC");
    }
}

}  // namespace

// The statement is put together in clause order: columns, situation join, fixed joins, filter
// joins, where, order by. A new join has to enter before wWhere is appended, and one that the
// filters depend on has to come before wJoins.
void TRH_COLCONMGR::GetSQLRelatorioMTE(const std::string& prEmp, const std::string& prCol,
                                       const std::string& prDataEmissao, TTipoComboOrdenacao prOrdenacao,
                                       TSituacaoFuncionario prSitCol, const std::string& prSind,
                                       const std::string& prCla, const std::string& prFunc) {
    const TDateTime wData = LisColDataEmissao(prDataEmissao);
    // The situation is judged over the whole month of the issue date and not on the day:
    // 15/03/2024 gives reference 202403, with 1 and 31 March as the limits handed to the situation
    // join. The age, by contrast, is calculated for the issue date itself.
    TReferencia_QEV wRef(nullptr, TDateTime_QEV::GetAnoMes(wData));
    std::string s =
        "select VIN.BDCODEMP, VIN.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDDATAADMCOL, COLCON.BDDATANASCCOL, "
        "(select BDANOS from SP_CALC_IDADE(COLCON.BDDATANASCCOL, " +
        QuotedStr(TDateTime_QEV::GetDBData(wData)) +
        ")) BDIDADE, iif(COLCAD.BDSEXOCOL = 1, 'M', 'F') BDSEXOCOL, coalesce(cast(CBO.BDCODCBO as varchar(10)), "
        "'') BDCODCBO, coalesce(FUC.BDDESCTFUC, '-') BDDESCTFUC, '-' BDAFASTADO, "
        "iif(FGTS.BDCATEGORIACOL = 7, 'SIM', '-') BDCATEGORIA, iif(coalesce(upper(FIS.BDDEFCOL), 'FALSE') = "
        "'FALSE', '-', 'SIM') BDDEFFISICOCOL from VW_KRH_EMP_TCOL_VINCDIA VIN ";
    s += GetJoinFiltroColaboradores(prSitCol, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wRef.GetUltDiaToStr(MMDDYYYY_SEP),
                                    "sit", "vin", "", "", "");
    // FGTS alone is left-joined on company and employee and may bring several references of a
    // contract. The inner join to COLREF keeps the row whose reference equals the one
    // VW_KRH_EMP_TCOLCON_REF_MAX gives. It also drops a contract with no FGTS row at that
    // reference, as a null reference matches nothing.
    s += "left join KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = VIN.BDCODEMP and COLCON.BDCODCOL = VIN.BDCODCOL "
         "left join VW_KRH_EMP_TCOLCON_CAD COLCAD on COLCAD.BDCODEMP = VIN.BDCODEMP and COLCAD.BDCODCOL = "
         "VIN.BDCODCOL "
         "left join KRH_FUNCOES_TFUC FUC on FUC.BDCODPLAFUC = VIN.BDCODPLAFUC and FUC.BDCODTFUC = VIN.BDCODTFUC "
         "left join KRH_BASE_TCBO CBO on CBO.BDCODCBO = FUC.BDCODCBO "
         "left join VW_KRH_EMP_TCOLCON_FIS FIS on FIS.BDCODEMP = VIN.BDCODEMP and FIS.BDCODCOL = VIN.BDCODCOL "
         "left join KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = VIN.BDCODEMP and FGTS.BDCODCOL = "
         "VIN.BDCODCOL "
         "join VW_KRH_EMP_TCOLCON_REF_MAX COLREF on COLREF.BDCODEMP = VIN.BDCODEMP and COLREF.BDCODCOL = "
         "VIN.BDCODCOL and COLREF.BDREFCOL = FGTS.BDREFCOL ";
    // A contract without its kind is an employee: only contributors are left out.
    std::string wJoins, wWhere = "where coalesce(COLCON.BDCONTRCOL, 0) <> 1 ";
    LisColFiltros(prEmp, prCol, prSind, prCla, prFunc, "", wJoins, wWhere);
    // Company leads the ordering, and the employee code separates equal names in the alphabetical
    // one. With an ordering other than these two, the rows inside a company come in no defined
    // order.
    s += wJoins + wWhere + "order by VIN.BDCODEMP";
    if (prOrdenacao == coCodigo) s += ", VIN.BDCODCOL";
    else if (prOrdenacao == coAlfabetica) s += ", COLCAD.BDNOMCOL, VIN.BDCODCOL";
    // The competence is set before the statement is opened, since the text itself holds no month
    // condition on views such as VW_KRH_EMP_TCOLCON_CAD.
    SetCompentencia(wRef.GetReferencia());
    CommandText(s, 0);
}

// Takes no situation, unlike the staff list: the termination date itself picks the contracts, so
// the month of the issue date serves for the competence alone. COLREF is not tied to FGTS here, so
// a contract without FGTS data stays in the list.
void TRH_COLCONMGR::GetSQLRelatorioMTEDeficientes(const std::string& prEmp, const std::string& prCol,
                                                  const std::string& prDataEmissao, TTipoComboOrdenacao prOrdenacao,
                                                  const std::string& prSind, const std::string& prCla,
                                                  const std::string& prFunc) {
    const TDateTime wData = LisColDataEmissao(prDataEmissao);
    const int wAnoMes = TDateTime_QEV::GetAnoMes(wData);
    std::string s =
        "select VIN.BDCODEMP, VIN.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDDATAADMCOL, RESC.BDDATARESCISAO, "
        "PREP.BDDESCPRES from VW_KRH_EMP_TCOL_VINCDIA VIN "
        "left join KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = VIN.BDCODEMP and COLCON.BDCODCOL = VIN.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_CAD COLCAD on COLCAD.BDCODEMP = VIN.BDCODEMP and COLCAD.BDCODCOL = "
        "VIN.BDCODCOL "
        "left join KRH_EMP_TRESCISAO RESC on RESC.BDCODEMP = VIN.BDCODEMP and RESC.BDCODCOL = VIN.BDCODCOL "
        "left join KRH_BASE_TPREPRESC PREP on PREP.BDCODPRES = RESC.BDCODPRES "
        "left join VW_KRH_EMP_TCOLCON_FIS FIS on FIS.BDCODEMP = VIN.BDCODEMP and FIS.BDCODCOL = VIN.BDCODCOL "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = VIN.BDCODEMP and FGTS.BDCODCOL = "
        "VIN.BDCODCOL "
        "join VW_KRH_EMP_TCOLCON_REF_MAX COLREF on COLREF.BDCODEMP = VIN.BDCODEMP and COLREF.BDCODCOL = "
        "VIN.BDCODCOL ";
    // coalesce turns a null contract kind into 0. Without it the comparison with 1 would be
    // unknown and the contract would be lost.
    std::string wJoins, wWhere = "where coalesce(COLCON.BDCONTRCOL, 0) <> 1 ";
    LisColFiltros(prEmp, prCol, prSind, prCla, prFunc, "left join KRH_FUNCOES_TFUC FUC on FUC.BDCODTFUC = "
                  "VIN.BDCODTFUC ", wJoins, wWhere);
    // Both ends belong to the range: an issue date of 15/03/2024 takes terminations from
    // 15/03/2019 to 15/03/2024. RESC and FIS are left-joined, but these conditions need their
    // values, so a contract with no termination or without the disability mark 'TRUE' falls out.
    wWhere += "and RESC.BDDATARESCISAO between " + QuotedStr(TDateTime_QEV::GetDBData(IncYear(wData, -5))) +
              " and " + QuotedStr(TDateTime_QEV::GetDBData(wData)) +
              " and FIS.BDDEFCOL is not null and FIS.BDDEFCOL = 'TRUE' ";
    s += wJoins + wWhere + "order by VIN.BDCODEMP";
    if (prOrdenacao == coCodigo) s += ", VIN.BDCODCOL";
    else if (prOrdenacao == coAlfabetica) s += ", COLCAD.BDNOMCOL, VIN.BDCODCOL";
    SetCompentencia(wAnoMes);
    CommandText(s, 0);
}

// The form version, the issue date and the request travel as quoted constants repeated in each
// row, so the printout reads them like any column. Unlike the two lists, this select starts from
// VW_COLABORADORES and applies an employee condition even when no company is given.
void TRH_COLCONMGR::GetSQLRelDMN(const std::string& prEmp, const std::string& prCol, const std::string& prDataEmissao,
                                 TTipoComboOrdenacao prOrdenacao, TSituacaoFuncionario prSituacao,
                                 const std::string& prTomador, const std::string& prSind, const std::string& prClasse,
                                 const std::string& prFuncao, const std::string& prVersaoModelo,
                                 const std::string& prRequerimento) {
    const TDateTime wData = LisColDataEmissao(prDataEmissao);
    TReferencia_QEV wRef(nullptr, TDateTime_QEV::GetAnoMes(wData));
    const std::string wUlt = wRef.GetUltDiaToStr(MMDDYYYY_SEP);
    // Codes become printable labels inside the statement. A code without a branch gives null, as
    // the case expressions here have no else. A parent's name that is null or blank is printed as
    // 'IGNORADO' or 'IGNORADA'. The issue date appears as the caller's trimmed text and is not
    // formatted again from wData.
    std::string s =
        "select EMP.BDCODEMP, EMP.BDCNPJEMP, EMP.BDNOMEMP, CIDEMP.BDNOMCID CIDEMP, UFEMP.BDSIGLAUF UFEMP, "
        "COL.BDPISCOL, COL.BDDATAADMCOL, COL.BDNOMCOL, COL.BDDATANASCCOL, " +
        QuotedStr(prVersaoModelo) + " VERSAO_MODELO, " + QuotedStr(Trim(prDataEmissao)) + " DATA_EMISSAO, " +
        QuotedStr(prRequerimento) +
        " REQUERIMENTO, iif(COL.BDSEXOCOL = 1, 'M', 'F') BDSEXOCOL, "
        "iif(trim(coalesce(COL.BDNOMPAICOL, '')) = '', 'IGNORADO', COL.BDNOMPAICOL) BDNOMPAICOL, "
        "iif(trim(coalesce(COL.BDNOMMAECOL, '')) = '', 'IGNORADA', COL.BDNOMMAECOL) BDNOMMAECOL, "
        "COL.BDCODPAISNAS, PAISNAS.BDDESCPAIS BDDESCPAISNAS, COL.BDNATURALIZADOCOL, CIDNASC.BDNOMCID CIDNASC, "
        "UFNASC.BDSIGLAUF UFNASC, "
        "case COL.BDCORCOL when 1 then 'Branca' when 2 then 'Negra' when 3 then 'Amarela' when 4 then 'Parda' "
        "when 5 then 'Indígena' end BDCORCOL, "
        "case COL.BDESTCIVCOL when 0 then 'Solteiro(a)' when 1 then 'Casado(a)' when 2 then 'Divorciado(a)' "
        "when 3 then 'Viúvo(a)' when 4 then 'Separado(a)' end BDESTCIVCOL, "
        "case COL.BDGRAUINSTCOL when 0 then 'Analfabeto' when 1 then 'Até a 4ª série incompleta do ensino "
        "fundamental' when 2 then 'Com a 4ª série completa do ensino fundamental' when 3 then 'De 5 a 8ª série "
        "incompleta do ensino fundamental' when 4 then 'Ensino fundamental completo' when 5 then 'Ensino médio "
        "incompleto' when 6 then 'Ensino médio completo' when 7 then 'Superior incompleto' when 8 then 'Superior "
        "completo' when 9 then 'Mestrado' when 10 then 'Doutorado' when 11 then 'Especialização' when 12 then "
        "'Especialização' end BDGRAUINSTCOL, "
        "case COL.BDTIPOCERTCIVILCOL when 1 then 'Nascimento' when 2 then 'Casamento' when 3 then 'Indígena' "
        "when 4 then 'Óbito' end BDTIPOCERTCIVILCOL, "
        "COL.BDDATACHEBRASILCOL, COL.BDCPFCOL, COL.BDRGCOL, UFRG.BDSIGLAUF UFRG, COL.BDORGEMIRGCOL, "
        "COL.BDDATAEMIRGCOL, COL.BDCTPSCOL, COL.BDSERIECTPSCOL, UFCTPS.BDSIGLAUF UFCTPS, COL.BDDATAEMICTPSCOL, "
        "COL.BDDATACERTCIVILCOL, COL.BDTERMOCERTCIVILCOL, COL.BDLIVROCERTCIVILCOL, COL.BDFOLHACERTCIVILCOL, "
        "COL.BDCARTORIOCERTCIVILCOL, UFCERT.BDSIGLAUF UFCERTCIVIL, CIDCERT.BDNOMCID CIDCERTCIVIL, "
        "COL.BDTITELEICOL, COL.BDZONAELEICOL, COL.BDSECAOELEICOL, HIST.BDPORTNAT, HIST.BDDATANATURALIZACAO, "
        "COL.BDNUMRICCOL, COL.BDDATAEMIRICCOL, COL.BDORGAORICCOL, CIDRIC.BDNOMCID CIDRIC, UFRIC.BDSIGLAUF UFRIC, "
        "COL.BDLOGRCOL, COL.BDENDCOL, COL.BDNUMCOL, COL.BDCOMPLCOL, COL.BDBAICOL, COL.BDCEPCOL, "
        "CIDEND.BDNOMCID CIDEND, UFEND.BDSIGLAUF UFEND from VW_COLABORADORES COL ";
    s += GetJoinFiltroColaboradores(prSituacao, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wUlt, "Filtro", "COL", "BDCODEMP",
                                    "BDCODCOL", "");
    // EMP is an inner join, so a contract whose company is not in VW_EMPRESAS_REF_ATUAL does not
    // appear. City and state tables are joined once per use under separate aliases, since birth,
    // address and documents may point to different places. The left joins keep an employee whose
    // codes are empty.
    s += " join VW_EMPRESAS_REF_ATUAL EMP on EMP.BDCODEMP = COL.BDCODEMP "
         "left join TCIDADE CIDEMP on CIDEMP.BDCODCID = EMP.BDCODCID "
         "left join TUF UFEMP on UFEMP.BDCODUF = CIDEMP.BDCODUF "
         "left join TPAIS PAISNAS on PAISNAS.BDCODPAIS = COL.BDCODPAISNAS "
         "left join TCIDADE CIDNASC on CIDNASC.BDCODCID = COL.BDCODCIDNASC "
         "left join TUF UFNASC on UFNASC.BDCODUF = CIDNASC.BDCODUF "
         "left join TUF UFRG on UFRG.BDCODUF = COL.BDCODUFRG "
         "left join TUF UFCTPS on UFCTPS.BDCODUF = COL.BDCODUFCTPS "
         "left join TCIDADE CIDCERT on CIDCERT.BDCODCID = COL.BDCODCIDCERTCIVIL "
         "left join TUF UFCERT on UFCERT.BDCODUF = CIDCERT.BDCODUF "
         "left join TCIDADE CIDRIC on CIDRIC.BDCODCID = COL.BDCODCIDRIC "
         "left join TUF UFRIC on UFRIC.BDCODUF = CIDRIC.BDCODUF "
         "left join TCIDADE CIDEND on CIDEND.BDCODCID = COL.BDCODCID "
         "left join TUF UFEND on UFEND.BDCODUF = CIDEND.BDCODUF "
         "left join KRH_EMP_TCOL_HIST HIST on HIST.BDCODEMP = COL.BDCODEMP and HIST.BDCODCOL = COL.BDCODCOL ";
    // Each of these joins is added under the same test as its condition further down, which names
    // the alias. The two must change together: a condition without its join would name an unknown
    // alias.
    if (!Trim(prSind).empty())
        s += "left join VW_KRH_EMP_TCOL_VINC COLVINC on COLVINC.BDCODEMP = COL.BDCODEMP and COLVINC.BDCODCOL = "
             "COL.BDCODCOL ";
    if (!Trim(prClasse).empty())
        s += "left join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on COLCONVINC.BDCODEMP = COL.BDCODEMP and "
             "COLCONVINC.BDCODCOL = COL.BDCODCOL ";
    if (!Trim(prFuncao).empty())
        s += "left join VW_KRH_EMP_TCOL_VDIA_COMPLETA COLVDIA on COLVDIA.BDCODEMP = COL.BDCODEMP and "
             "COLVDIA.BDCODCOL = COL.BDCODCOL ";
    // The cost centre on the month's last day; the procedure reads the row's own codes, so it is
    // left-joined after them.
    if (!Trim(prTomador).empty())
        s += "left join SP_KRH_CC_DATA(COL.BDCODEMP, COL.BDCODCOL, " + QuotedStr(wUlt) +
             ") CC on CC.BDCODEMP = COL.BDCODEMP and CC.BDCODCOL = COL.BDCODCOL "
             "left join CENTROS_TPCC CCX on CCX.BDCODCENTRO = CC.BDCODCENTRO and CCX.BDCODTPCC = CC.BDCODTPCC ";
    std::string w;
    // The first condition enters bare and later ones after "and", so the where keyword is added
    // once below and left out when no filter was given. The function filter is looked for as
    // BDCODTFUCA here, while the two lists expect BDCODTFUC in the caller's text.
    const auto wAdd = [&w](const std::string& prCond, const char* prCampo, const char* prNovo) {
        if (Trim(prCond).empty()) return;
        w += (w.empty() ? "" : " and ") + QualificaCampoExterno(UpperCase(Trim(prCond)), prCampo, prNovo);
    };
    wAdd(prEmp, "BDCODEMP", "EMP.BDCODEMP");
    wAdd(prCol, "BDCODCOL", "COL.BDCODCOL");
    wAdd(prSind, "BDCODSINTRAB", "COLVINC.BDCODSINTRAB");
    wAdd(prClasse, "BDCODCLA", "COLCONVINC.BDCODCLA");
    wAdd(prFuncao, "BDCODTFUCA", "COLVDIA.BDCODTFUCA");
    wAdd(prTomador, "BDCODTPCC", "CC.BDCODTPCC");
    if (!w.empty()) s += " where " + w;
    // The alphabetical order uses the code to separate equal names. Any other ordering falls back
    // to the code, so the rows of a company have a defined order in both cases.
    s += prOrdenacao == coAlfabetica ? " order by EMP.BDCODEMP, COL.BDNOMCOL, COL.BDCODCOL "
                                     : " order by EMP.BDCODEMP, COL.BDCODCOL ";
    SetCompentencia(wRef.GetReferencia());
    CommandText(s, 0);
}

}  // namespace ondrel
