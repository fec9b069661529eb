// The complete employee query: one row per contract with everything stored about it (the latest
// reference and daily rows), the situation, vacation, dependents and cost centre of a competence,
// and its wrapper with the situation, worker-kind, employee and integration filters.
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// Texts of the working-time regimes 0 to 3; any other stored value reads as the first.
const char* const kRegJorTrab[] = {
    "Submetidos a horário de trabalho (Cap. II da clt)",
    "Atividade externa especificada no inciso I do Art. 62 da CLT",
    "Funções especificadas no inciso II do Art. 62 da CLT",
    "Empregados em regime de teletrabalho, inciso III do Art. 62 da CLT",
};

// Builds one select-list item: the column's number compared with 0 to 3 and answered with the
// matching kRegJorTrab text, under the name prNome. With BDREGJORTRAB = 2 the row shows the third
// text.
std::string CaseRegimeDesc(const std::string& prColuna, const std::string& prNome) {
    // The leading space matters, because callers append this right after a comma or a word of the
    // statement.
    std::string s = " case " + prColuna;
    // The bound 4 is the size of kRegJorTrab; a text added to the array needs the bound raised
    // too, or its value falls into the else branch.
    for (int i = 0; i < 4; ++i) s += " when " + IntToStr(i) + " then " + QuotedStr(kRegJorTrab[i]);
    // The else also catches null, as "case x when n" never matches a null. A contract with no row
    // in the joined table therefore shows the first text, not an empty one.
    return s + " else " + QuotedStr(kRegJorTrab[0]) + " end " + prNome;
}

// The employment bond: one branch per value of the enumeration, by ordinal.
std::string CaseVincEmp() {
    // The compared column is fixed to the ADMREF alias, so this piece works only in a statement
    // that joins ADMREF.
    std::string s = " case";
    // cve97 is included and is taken as the last ordinal. An enumeration value added after it
    // would read 'Não informado' until this bound moves.
    for (int i = 0; i <= int(cve97); ++i)
        s += " when ADMREF.BDVINCEMPCOL = " + IntToStr(i) + " then " +
             QuotedStr(TPreencheCombosRH::GetDescVincEmpCol(i));
    return s + " else 'Não informado' end BDVINCEMPCOL";
}

// The working-day type at admission: the branch value is the code the text starts with.
std::string CaseTipoJornada() {
    // Reads the PART row, while CaseTipoJornadaAtual reads the daily COL_VINCDIA row; the two
    // results have different names, so both can stand in one select list.
    std::string s = " case PART.BDTIPOJORNADA";
    for (int i = 0; i <= int(tjDemaisTipos); ++i) {
        const std::string wTexto = TPreencheCombosRH::GetDescTipoJornada(i);
        const auto p = wTexto.find(" - ");
        // The code is whatever precedes " - ": a text such as "3 - abc" gives "when 3 then '3 -
        // abc'". A text with no separator takes code 0, which keeps the branch a valid number.
        const std::string wCodigo = p == std::string::npos ? "0" : wTexto.substr(0, p);
        s += " when " + wCodigo + " then " + QuotedStr(wTexto);
    }
    // Null or an unlisted code gives an empty text here, where the current type gives 'Não
    // informado'.
    return s + " else '' end BDTIPOJORNADA";
}

// The current working-day type: codes 1 to 7 and 9.
std::string CaseTipoJornadaAtual() {
    std::string s = " case";
    // The loop counter is an ordinal, not the stored code: the codes skip 8 and the counter does
    // not, so the compared value has to be cut from the text.
    for (int i = int(tjDiarioFolgaFixa); i <= int(tjDemaisTipos); ++i) {
        const std::string wTexto = TPreencheCombosRH::GetDescTipoJornada(i);
        // Every text in this range must contain " - ". There is no fallback to 0 here, and without
        // the separator the whole text would land unquoted after the "=".
        s += " when COL_VINCDIA.BDTIPOJORNADA = " + wTexto.substr(0, wTexto.find(" - ")) + " then " +
             QuotedStr(wTexto);
    }
    return s + " else 'Não informado' end BDTIPOJORNADAATU";
}

// Rows of a table keyed by company and employee.
std::string JoinCE(const std::string& prTabela, const std::string& prAlias, const std::string& prExtra = "") {
    // prExtra goes inside the "on" and not in a "where", so a contract whose row fails the extra
    // condition stays in the result with nulls. It must start with " and ", since it is appended
    // straight after the employee comparison.
    return " left outer join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = COL.BDCODEMP and " +
           prAlias + ".BDCODCOL = COL.BDCODCOL" + prExtra + ")";
}
// The same join, narrowed to the reference chosen in REF, which must already be joined. The match
// is exact: a table with no row for that reference gives nulls, not the values of an older one.
std::string JoinRef(const std::string& prTabela, const std::string& prAlias) {
    return JoinCE(prTabela, prAlias, " and " + prAlias + ".BDREFCOL = REF.BDREFCOL");
}

}  // namespace

// Returns a statement that ends inside its from clause, with no "where" or "order by", so that the
// caller can still append joins and then its filters. Each optional block has a half in the select
// list and a half in the joins, both under the same flag, and the two must change together. The
// prRef object is borrowed and only read.
std::string TRH_COLCONMGR::GetSQLColabCompleta(int prCodEmp, bool prCCusto, bool prFerias,
                                               bool prCarregarCompetencia, bool prIntegracoes,
                                               TReferencia_QEV* prRef) {
    // This runs at once, while the statement is only built here and run by the caller. The text
    // therefore depends on what the procedure left in TEMP_PRAZO_EXP_COL: kept and run later, it
    // reads whatever that table holds then.
    const std::string wEmp = IntToStr(prCodEmp);
    // The experience-period ends of the company's employees, read below as SPES.
    CommandText("execute procedure SP_PRAZO_EXPERIENCIA_SITUACAO(" + QuotedStr("BDCODEMP = " + wEmp) +
                    ", null, null, null, null, 0, 1)",
                1);

    // Declared outside the "if" so that the object lives to the end of the function; prRef points
    // into it when the caller gave none. A caller's own object is never put in here, so it is not
    // deleted.
    std::unique_ptr<TReferencia_QEV> wRefPropria;
    if (!prRef) {
        // With no reference given, the one from GetRefMicro sets the dates for situation, vacation
        // and cost centre and the number for dependents.
        wRefPropria = std::make_unique<TReferencia_QEV>(nullptr, GetRefMicro());
        prRef = wRefPropria.get();
    }
    // The quotes are already part of both date texts, so they are joined into the SQL below as
    // they stand.
    const std::string wPriDia = QuotedStr(prRef->GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUltDia = QuotedStr(prRef->GetUltDiaToStr(MMDDYYYY_SEP));
    // Used for the dependents only. The other reference tables follow REF, the latest stored
    // reference, which may differ from this one.
    const std::string wRefNum = IntToStr(prRef->GetReferencia());
    // Limits the two max() subqueries to one company, so they need not group the rows of all of
    // them. With 0 or less the filter is empty and they cover every company; company 5 gives "
    // where BDCODEMP = 5".
    const std::string wEmpX = prCodEmp > 0 ? " where BDCODEMP = " + wEmp : "";

    // Most columns come from outer joins and can be null. Texts put together with || turn null
    // when either side is missing, such as BDTIPOADMCOL without its RHADM row. Experience dates
    // prefer SPES and fall back to ADM. Dependent counts of 0 or null become ''. BDREGJORTRAB maps
    // 0 to 3 onto '1' to '4' and anything else to null, though its description then shows the
    // first text. BDMATRICULA is taken from BDMATRICULASEMVINC for categories 901 and 401 or a
    // non-zero BDCONTRCOL. Tables joined several times, such as TPAIS, need renamed columns.
    std::string s =
        "select REF.BDUTILIZADESCSIMPLIFICADO, COL.BDCODEMP, COL.BDCODCOL, COLCAD.BDNOMCOL, COLCAD.BDCEPCOL, "
        "COLCAD.BDENDCOL, COLCAD.BDNUMCOL, COLCAD.BDCOMPLCOL, COLCAD.BDBAICOL, COLCAD.BDCODCID, CID.BDNOMCID, "
        "COL.BDEMAIL2COL, COL.BDCASAPROPRIACOL, COL.BDRECURSOFGTSCOL, UF.BDSIGLAUF, COLCAD.BDDDDCOL, "
        "COLCAD.BDFONECOL, COLCAD.BDDDDCELCOL, COLCAD.BDCELCOL, COLCAD.BDEMAILCOL, HIST.BDCODPAIS, "
        "PAIS.BDDESCPAIS, PAIS.BDCODFED, HIST.BDNATURALIZADOCOL, COLCAD.BDDATACHEBRASILCOL, COLCAD.BDCASADOBR, "
        "COLCAD.BDFILHOSBR, COLCAD.BDLOGRCOL, COL.BDDATANASCCOL, COL.BDCODCIDNASC, CIDNASC.BDNOMCID BDNOMCIDNASC, "
        "UFN.BDSIGLAUF BDUFN, COL.BDDATAADMCOL, HIST.BDPORTNAT, HIST.BDDATANATURALIZACAO, "
        "HIST.BDCODPOSTESTRCOL, HIST.BDCODPAISNAS, COLCAD.BDCODPAISRES, PN.BDDESCPAIS BDDESCPAISNAS, "
        "PR.BDDESCPAIS BDDESCPAISRES, PR.BDSIGLA, PN.BDCODFED BDCODFEDNAS, PR.BDCODFED BDCODFEDRES, "
        "PN.BDCODSPED BDCODSPEDNAS, PN.BDCODRAIS BDCODRAISNAS, coalesce(TRAN.BDDATATRF, PART.BDDATATRFCOL) "
        "BDDATATRF, COL.BDDATACADCOL, COL.BDDATAADICCOL, COLCAD.BDGRAUINSTCOL, DOC.BDCPFCOL, DOCR.BDRGCOL, "
        "DOCR.BDORGEMIRGCOL, DOCR.BDDATAEMIRGCOL, DOCR.BDPISCOL, DOCR.BDDATAEMIPISCOL, DOCR.BDNUMRICCOL, "
        "DOCR.BDORGAORICCOL, DOCR.BDDATAEMIRICCOL, DOCR.BDNUMRNECOL, DOCR.BDORGAORNECOL, DOCR.BDDATAEMIRNECOL, "
        "DOCR.BDNUMOCCOL, DOCR.BDORGAOOCCOL, DOCR.BDDATAEMIOCCOL, DOCR.BDDATAVALOCCOL, UFRG.BDSIGLAUF BDUFRG, "
        "coalesce(DOCR.BDCTPSCOL, '') BDCTPSCOL, DOCR.BDSERIECTPSCOL, DOCR.BDDSERIECTPSCOL, "
        "DOCR.BDDATAEMICTPSCOL, UFCTPS.BDSIGLAUF BDUFCTPS, DOCA.BDTITELEICOL, DOCA.BDZONAELEICOL, "
        "DOCA.BDSECAOELEICOL, DOCR.BDCNHCOL, DOCR.BDUFCNH, DOCR.BDCATCNHCOL, DOC.BDTIPOCERTCIVILCOL, "
        "DOC.BDTERMOCERTCIVILCOL, DOC.BDCARTORIOCERTCIVILCOL, DOC.BDLIVROCERTCIVILCOL, DOC.BDFOLHACERTCIVILCOL, "
        "DOC.BDCODCIDCERTCIVIL, DOC.BDDATACERTCIVILCOL, CIDCERT.BDNOMCID BDNOMCIDCERT, DOCR.BDVENCCNHCOL, "
        "DOC.BDRESERVISTACOL, COLCAD.BDSEXOCOL, case COLCAD.BDSEXOCOL when 0 then 'F' when 1 then 'M' else '' end "
        "BDDESCSEXOCOL, PN.BDNACIONALIDADE, UF.BDDESCUF, FIS.BDTIPOSANGUECOL, CFIS.BDCORCOL, DOCR.BDCODCIDRIC, "
        "FIS.BDCABELOSCOL, FIS.BDOLHOSCOL, CFIS.BDDEFFIS, CFIS.BDDEFVIS, CFIS.BDDEFAUD, CFIS.BDDEFMEN, "
        "CFIS.BDREAB, CFIS.BDDEFINT, CFIS.BDCOTADEF, FIS.BDSINAISCOL, FIS.BDPESOCOL, case when "
        "CFIS.BDGERARNMSOCIAL = 'TRUE' then 'Sim' else 'Não' end BDGERARNMSOCIAL, CFIS.BDNMSOCIAL, "
        "CFIS.BDOBSDEFFISCOL, FIS.BDALTURACOL, COLCAD.BDESTCIVCOL, PAR.BDNOMCONJCOL, PAR.BDDATANASCCONJCOL, "
        "PAR.BDCODCIDNASCCONJ, CIDCONJ.BDNOMCID BDNOMCIDCONJ, UFCONJ.BDSIGLAUF BDSIGLAUFCONJ, PAR.BDNOMPAICOL, "
        "PAR.BDNOMMAECOL, VINC.BDCODSINTRAB, SINT.BDDESCSINTRAB, VIN.BDCODCLA, CLA.BDDESCCLA, "
        "ADM.BDDIASPRAZO1COL, coalesce(SPES.BDDATAFIMPRAZO1COL, ADM.BDDATAFIMPRAZO1COL) BDDATAFIMPRAZO1COL, "
        "ADM.BDDIASPRAZO2COL, coalesce(SPES.BDDATAFIMPRAZO2COL, ADM.BDDATAFIMPRAZO2COL) BDDATAFIMPRAZO2COL, "
        "ADM.BDTIPOADMCOL || '-' || RHADM.BDDESCTIPOMOV BDTIPOADMCOL," +
        CaseVincEmp() +
        ", ADM.BDNATUOCUPCOL, ADMREF.BDALVARACOL, CALC.BDREGIMEPARCIALCOL, ADMREF.BDSINDICALIZADOCOL, "
        "ADM.BDFICHAREGCOL, ADM.BDLIVROREGCOL, ADM.BDREGTRAB, FGT.BDREGPREV, FGT.BDREGIMETRAB, "
        "ADM.BDNROFOLHAREGCOL, PART.BDCODQH, TQH.BDDESCQH, PART.BDCODTFUC, PART.BDSEGDESCOL, TFUC.BDDESCTFUC, "
        "ADM.BDDATAINIAQUICOL, ADM.BDDESCCONTSINCOL, ADM.BDDESCCONTASSCOL, PART.BDSALINICOL, BAN.BDCODBAN, "
        "TBAN.BDNOMBAN, BAN.BDCODAG, BAG.BDNOMAG, BAN.BDCTADEPCOL, BAN.BDDIGCTADEPCOL, BAN.BDTIPOCTACOL, "
        "BAN.BDMODOPAGTOCOL, BAN.BDCARTAOSALCOL, BAN.BDMODOPAGTOCOLPIXTPCH, BAN.BDMODOPAGTOCOLPIXCH, "
        "TBAN.BDCODFEBRABAN, BAG.BDCODAGBAN, FGT.BDPERCFGTSCOL, FGT.BDPERCRATCOL, FGT.BDCATEGORIACOL, "
        "CAT_FGTS.BDDESCCATEGORIA BDCATEGORIACOLDESC, FGT.BDOCORRENCIACOL, FGTOCORRENCIA.BDDESCRICAO "
        "BDOCORRENCIACOLDESC, FGT.BDCATEGORIAESOCIAL, CAT_ESOC.BDDESCRICAO BDCATEGORIAESOCIALDESC, "
        "FGT.BDPERCDESCFPASCOL, FGT.BDDATAOPCAOFGTSCOL, FGT.BDCTAFGTSCOL, FGT.BDCODMULTVINC, "
        "MVINC.BDDESCMULTVINC, CALCA.BDFORMAPAGTOCOL, CALC.BDTIPOCOL, CALC.BDHORASMENSAISCOL, "
        "CALC.BDHORASSEMANAISCOL, CALC.BDHORASDIARIASCOL, CALC.BDPERCADISAL, CALC.BDCALCVALTRANSCOL, "
        "CALC.BDCALCVALREFCOL, CALC.BDPERCINSALUBCOL, CALC.BDINCIDINSALUBCOL, CALC.BDPERCPERCULCOL, "
        "CALC.BDINCIDPERICULCOL, CALC.BDPERCNOTURNOCOL, CALC.BDINCIDNOTURNOCOL, case when "
        "coalesce(DEPCOL.DEPSF, 0) = 0 then '' else cast(DEPCOL.DEPSF as varchar(10)) end BDNRODEPSALFAMCOL, "
        "case when coalesce(DEPCOL.DEPIR, 0) = 0 then '' else cast(DEPCOL.DEPIR as varchar(10)) end "
        "BDNRODEPIRCOL, CALCA.BDVALORPREVPRIVNCOL, CALCA.BDVALORPREVPRIV13COL, HISTA.BDOBSCOL, DIA.BDDATACOL, "
        "CDIA.BDSALBASECOL, CDIA.BDCODMAS, MOT.BDDESCMAS, VDIA.BDCODTFUCA, VDIA.BDDESCTFUCA, VDIA.BDCODQHA, "
        "VDIA.BDDESCQHA, VDIA.BDCODCBOA, VDIA.BDDESCCBOA, RESC.BDDATARESCISAO, SIT.BDCODSIT, "
        "CIDRIC.BDNOMCID BDNOMCIDRIC, UFRIC.BDSIGLAUF BDSIGLAUFRIC, VINC.BDCODSINTRABCLA, "
        "SINTRAB.BDDESCSINTRAB BDDESCSINTRABCLA, CALC.BDPERCGORJ, CALC.BDCARTAOVA, CALC.BDCARTAOVR, "
        "CALC.BDCARTAOVT, CALC.BDCONTSINDICAL, HIST.BDDTAPOSENT," +
        CaseTipoJornada() + "," + CaseTipoJornadaAtual() +
        ", PART.BDDESCTPJORNADA, case PART.BDREGJORTRAB when 0 then '1' when 1 then '2' when 2 then '3' "
        "when 3 then '4' else null end BDREGJORTRAB," +
        CaseRegimeDesc("PART.BDREGJORTRAB", "BDREGJORTRABDESC") +
        ", case when (FGT.BDCATEGORIAESOCIAL in (901,401)) or (coalesce(COL.BDCONTRCOL, 0) <> 0) then "
        "COL.BDMATRICULASEMVINC else COL.BDMATRICULA end BDMATRICULA, CDIA.BDDESCSALVAR, "
        "LF_TIPO_CONT_EXP.BDCODTIPOCONTRATO, LF_TIPO_CONT_EXP.BDDESCTIPOCONTRATO BDDESCRICAO, case "
        "upper(LF_TIPO_CONT_EXP.BDEXPERIENCIA) when 'TRUE' then 'Sim' when 'FALSE' then 'Não' else null end "
        "BDEXPERIENCIA, ADM.BDINDCONTRACAO, PART.BDCATEGESOCIALDIRSIND, CAT_DIRSIND.BDDESCRICAO "
        "BDDESCCATEGORIADIRSIND, PART.BDCNPJDIRSIND, PART.BDDATAADMDIRSIND, PART.BDMATRICULADIRSIND, "
        "ADM.BDDATATERMINOCONTFATO, PART.BDREGPREVDIRSIND, PART.BDREGTRABDIRSIND, "
        "coalesce(COL_VINCDIA.BDINDHORARIONOT, 0) BDINDHORARIONOT, case COL_VINCDIA.BDTIPOESCALA when 0 then "
        "'Normal' when 1 then 'Revezamento' else '' end BDTIPOESCALA, COL_VINCDIA.BDDATAINICIALESCALA, "
        "COL_VINCDIA.BDDESCTPJORNADA BDDESCTPJORNADAATU, COL_VINCDIA.BDDTAINICIALFOLGA, "
        "COL_VINCDIA.BDCODREVEZAMENTO || ' - ' || TPREVZ.BDDESCRICAO BDCODREVEZAMENTO, case when "
        "coalesce(COL_VINCDIA.BDACUMCARGO, 0) = 0 then 'Não informado' else "
        "cast(COL_VINCDIA.BDACUMCARGO as varchar(20)) end BDACUMCARGO, COL_VINCDIA.BDCODCARGOCOMIS," +
        CaseRegimeDesc("COL_VINCDIA.BDREGJORTRAB", "BDREGJORTRABDESCATU") +
        ", APREND.BDCODINSTEST, APREND.BDINICIOCONTRATO, APREND.BDFIMCONTRATO, APREND.BDINDCONTRATACAO, "
        "APREND.BDINDAPRENDPRAT, APREND.BDCNPJ";
    // Needs the FER join that the same flag adds further down.
    if (prFerias) s += ", FER.BDCODFE";
    // The two forms return different columns: BDNOMCTA and BDCODTOMADOR with the flag, BDNOMSETOR
    // without it. In the second, the name from TOM wins and the cost centre's name fills in when
    // it is null or empty.
    if (prCCusto)
        s += ", CC.BDCODCENTRO, CC.BDCODTPCC, CC.BDNOMCTA, case when CC.BDTIPO = 1 then CC.BDCODTPCC else 0 end "
             "BDCODTOMADOR";
    else
        s += ", VIN.BDCODCENTRO, VIN.BDCODTPCC, case when coalesce(TOM.BDNOMETOM, '') = '' then CC.BDNOMCTA else "
             "TOM.BDNOMETOM end BDNOMSETOR";
    // This is the latest stored reference of the contract, not the competence that the dates come
    // from.
    if (prCarregarCompetencia) s += ", REF.BDREFCOL";
    // A constant 0 in each row, not read from a table.
    if (prIntegracoes) s += ", 0 BDEXCLUIR";
    // These two follow the optional columns, so their position shifts with the flags; reading them
    // by name avoids that.
    s += ", COL.BDPENSAONOVA, CALC.BDAULISTA";

    // REF_X and DIA_X find the newest reference and the newest day per contract, and REF and DIA
    // fetch those rows. With references 10, 11 and 12 stored, only 12 is used. These are inner
    // joins, so a contract lacking either kind of row is left out altogether. They come first
    // because nearly all later joins compare with COL, REF or DIA.
    s += " from KRH_EMP_TCOLCON COL"
         " inner join (select BDCODEMP, BDCODCOL, max(BDREFCOL) BDREFCOL from KRH_EMP_TCOLCON_REF" + wEmpX +
         " group by BDCODEMP, BDCODCOL) REF_X on (REF_X.BDCODEMP = COL.BDCODEMP and REF_X.BDCODCOL = COL.BDCODCOL)"
         " inner join KRH_EMP_TCOLCON_REF REF on (REF.BDCODEMP = REF_X.BDCODEMP and REF.BDCODCOL = "
         "REF_X.BDCODCOL and REF.BDREFCOL = REF_X.BDREFCOL)"
         " inner join (select BDCODEMP, BDCODCOL, max(BDDATACOL) BDDATACOL from KRH_EMP_TCOLCON_DIA" + wEmpX +
         " group by BDCODEMP, BDCODCOL) DIA_X on (DIA_X.BDCODEMP = COL.BDCODEMP and DIA_X.BDCODCOL = COL.BDCODCOL)"
         " inner join KRH_EMP_TCOLCON_DIA DIA on (DIA.BDCODEMP = DIA_X.BDCODEMP and DIA.BDCODCOL = "
         "DIA_X.BDCODCOL and DIA.BDDATACOL = DIA_X.BDDATACOL)" +
         JoinCE("KRH_EMP_TCOL_VINCDIA", "COL_VINCDIA", " and COL_VINCDIA.BDDATACOL = DIA.BDDATACOL") +
         " left outer join KRH_CAD_TIPOREVEZAMENTO TPREVZ on (TPREVZ.BDCODREVEZAMENTO = "
         "COL_VINCDIA.BDCODREVEZAMENTO)" +
         JoinRef("KRH_EMP_TCOLCON_CAD", "COLCAD") +
         " left outer join TCIDADE CID on (CID.BDCODCID = COLCAD.BDCODCID)"
         " left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF)" +
         JoinCE("KRH_EMP_TCOL_HIST", "HIST") +
         " left outer join TCIDADE CIDN on (CIDN.BDCODCID = COL.BDCODCIDNASC)"
         " left outer join TUF UFN on (UFN.BDCODUF = CIDN.BDCODUF)"
         " left outer join TPAIS PR on (PR.BDCODPAIS = COLCAD.BDCODPAISRES)"
         " left outer join TPAIS PN on (PN.BDCODPAIS = HIST.BDCODPAISNAS)"
         " left outer join TPAIS PAIS on (PAIS.BDCODPAIS = HIST.BDCODPAIS)"
         " left outer join KRH_EMP_TTRANSCOL TRAN on (TRAN.BDCODEMPDEST = COL.BDCODEMP and TRAN.BDCODCOLDEST = "
         "COL.BDCODCOL)" +
         JoinCE("KRH_EMP_TCOLCON_DOC", "DOC") + JoinRef("KRH_EMP_TCOLCON_DOCREF", "DOCR") +
         JoinCE("KRH_EMP_TCOL_DOC", "DOCA") +
         " left outer join TUF UFRG on (UFRG.BDCODUF = DOCR.BDCODUFRG)"
         " left outer join TCIDADE CIDCERT on (CIDCERT.BDCODCID = DOC.BDCODCIDCERTCIVIL)" +
         JoinCE("KRH_EMP_TCOL_FIS", "FIS") + JoinRef("KRH_EMP_TCOLCON_FIS", "CFIS") +
         JoinCE("KRH_EMP_TCOL_PARENT", "PAR") + JoinRef("KRH_EMP_TCOL_VINC", "VINC") +
         " left outer join KRH_BASE_TSINDTRAB SINT on (SINT.BDCODSINTRAB = VINC.BDCODSINTRAB)"
         " left outer join KRH_BASE_TSINDTRAB SINTRAB on (SINTRAB.BDCODSINTRAB = VINC.BDCODSINTRABCLA)" +
         JoinRef("KRH_EMP_TCOLCON_VINC", "VIN");
    // Here the cost centre is the one stored in VIN for the latest reference. The alias CC is also
    // used by the dated variant at the end, so only one of the two blocks may enter the statement.
    if (!prCCusto)
        s += " left outer join CENTROS_TPCC CC on (CC.BDCODCENTRO = VIN.BDCODCENTRO and CC.BDCODTPCC = "
             "VIN.BDCODTPCC) left outer join KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = VIN.BDCODCENTRO and "
             "TOM.BDCODTPCC = VIN.BDCODTPCC)";
    // VDIA needs a row on exactly the latest day, as does COL_VINCDIA above. CDIA instead takes
    // its condition from CondicaoSalarioVigente, given that latest day, so the salary rule is kept
    // in one place. The DEPCOL columns of the select list depend on the dependents' join that
    // closes this block.
    s += " left outer join KRH_BASE_TCLASSE CLA on (CLA.BDCODCLA = VIN.BDCODCLA)" +
         JoinCE("VW_KRH_EMP_TCOL_ADM", "ADM") + JoinRef("KRH_EMP_TCOL_ADMREF", "ADMREF") +
         " left outer join KRH_BASE_TTIPOMOV RHADM on (RHADM.BDCODTIPOMOV = ADM.BDTIPOADMCOL)" +
         JoinCE("KRH_EMP_TCOLCON_PARTIDA", "PART") +
         " left outer join KRH_BASE_TQH TQH on (TQH.BDCODPQUA = PART.BDCODPQUA and TQH.BDCODQH = PART.BDCODQH)"
         " left outer join KRH_FUNCOES_TFUC TFUC on (TFUC.BDCODPLAFUC = PART.BDCODPLAFUC and TFUC.BDCODTFUC = "
         "PART.BDCODTFUC)" +
         JoinRef("KRHF_EMP_TCOLCON_BANCO", "BAN") +
         " left outer join TBANCOS_AG BAG on (BAG.BDCODBAN = BAN.BDCODBAN and BAG.BDCODAG = BAN.BDCODAG)"
         " left outer join TBANCOS TBAN on (TBAN.BDCODBAN = BAN.BDCODBAN)" +
         JoinRef("KRHF_EMP_TCOLCON_FGTSGPS", "FGT") + JoinRef("KRHF_EMP_TCOL_CALC", "CALC") +
         JoinRef("KRHF_EMP_TCOLCON_CALC", "CALCA") + JoinCE("KRHF_EMP_TCOL_HIST", "HISTA") +
         JoinCE("KRH_EMP_TCOLCON_CALCDIA", "CDIA",
                " and " + TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("CDIA", "COL.BDCODEMP", "COL.BDCODCOL",
                                                                         "DIA_X.BDDATACOL")) +
         " left outer join KRH_BASE_TMOTAUMSAL MOT on (MOT.BDCODMAS = CDIA.BDCODMAS)" +
         JoinCE("VW_KRH_EMP_TCOL_VDIA_COMPLETA", "VDIA", " and VDIA.BDDATACOL = DIA.BDDATACOL") +
         JoinCE("KRH_EMP_TRESCISAO", "RESC") +
         " left outer join TCIDADE CIDRIC on (CIDRIC.BDCODCID = DOCR.BDCODCIDRIC)"
         " left outer join TUF UFRIC on (UFRIC.BDCODUF = CIDRIC.BDCODUF)"
         " left outer join TCIDADE CIDCONJ on (CIDCONJ.BDCODCID = PAR.BDCODCIDNASCCONJ)"
         " left outer join TUF UFCONJ on (UFCONJ.BDCODUF = CIDCONJ.BDCODUF)"
         " left outer join TCIDADE CIDNASC on (CIDNASC.BDCODCID = COL.BDCODCIDNASC)"
         " left outer join TUF UFCTPS on (UFCTPS.BDCODUF = DOCR.BDCODUF)" +
         JoinCE("KRH_EMP_TCOLCON_APRENDIZ", "APREND") +
         " left outer join KRH_BASE_TOCORRENCIAFGTS FGTOCORRENCIA on (FGTOCORRENCIA.BDCODIGO = "
         "FGT.BDOCORRENCIACOL)"
         " left outer join KRH_ESOCIAL_TCATEGORIA CAT_ESOC on (CAT_ESOC.BDCODIGO = FGT.BDCATEGORIAESOCIAL)"
         " left outer join KRH_ESOCIAL_TCATEGORIA CAT_DIRSIND on (CAT_DIRSIND.BDCODIGO = "
         "PART.BDCATEGESOCIALDIRSIND)"
         " left outer join KRH_BASE_TCATEGORIA CAT_FGTS on (CAT_FGTS.BDCODCATEGORIA = FGT.BDCATEGORIACOL)"
         " left outer join KRH_ESOCIAL_TINDMULTVINC MVINC on (MVINC.BDCODMULTVINC = FGT.BDCODMULTVINC)"
         " left outer join KRH_TIPO_CONTRATO_EXP LF_TIPO_CONT_EXP on (LF_TIPO_CONT_EXP.BDCODTIPOCONTRATO = "
         "PART.BDCODTIPOCONTRATO)" +
         fSQLLeftJoinDependentes(wRefNum, "", "COLCON.BDCODEMP = " + wEmp + " and ", "", "COL");
    // Picks the highest BDCODFE whose leave has begun by the last day and ends after it. For
    // January, leave from 10 January to 5 February is found; leave ending on 31 January is not,
    // because the end is compared with ">". Without such leave BDCODFE is null.
    if (prFerias)
        s += JoinCE("KRH_EMP_TFERIAS", "FER",
                    " and FER.BDCODFE = (select max(F.BDCODFE) from KRH_EMP_TFERIAS F where F.BDCODEMP = "
                    "COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL and F.BDINIPERGOZOFE <= " + wUltDia +
                    " and F.BDFIMPERGOZOFE > " + wUltDia + ")");
    // A situation counts if it touches the period: begun by its last day and either open or ended
    // on or after its first day. For January, one that ended on 10 January still counts. Where
    // several do, max() takes the highest code, which need not be the latest start.
    s += JoinCE("TEMP_PRAZO_EXP_COL", "SPES") +
         JoinCE("KRH_EMP_TSITCOL", "SIT",
                " and SIT.BDCODSIT = (select max(S.BDCODSIT) from KRH_EMP_TSITCOL S where S.BDCODEMP = "
                "COL.BDCODEMP and S.BDCODCOL = COL.BDCODCOL and S.BDDATAINISIT <= " + wUltDia +
                " and (S.BDDATAFIMSIT is null or S.BDDATAFIMSIT >= " + wPriDia + "))");
    // The procedure takes its arguments from the COL row, so COL must be joined before it. It is
    // asked for the last day of the period, so the cost centre follows the competence and not the
    // latest reference. The lower-case cc is the same alias as CC in the select list, since
    // unquoted SQL names ignore case.
    if (prCCusto)
        s += " left outer join SP_KRH_CC_DATA(COL.BDCODEMP, COL.BDCODCOL, " + wUltDia +
             ") codcc on (codcc.BDCODEMP = COL.BDCODEMP and codcc.BDCODCOL = COL.BDCODCOL)"
             " left outer join centros_tpcc cc on (cc.BDCODCENTRO = codcc.BDCODCENTRO and cc.BDCODTPCC = "
             "codcc.BDCODTPCC)";
    // This is the text before the wrapper's filters; the wrapper hands over its finished statement
    // under another file name, so the two can be compared.
    SalvaTextoArquivoProjeto("C:\\SqlProject\\ConsultaColaboradoresCompleta.sql", s);
    return s;
}

// Takes the text of GetSQLColabCompleta and extends it in SQL order: situation join, "where",
// conditions, "order by". It then passes the statement to CommandText and returns the same text in
// prSql. prIntegrarCompetencia has two effects: it gives the query the wrapper's reference, and it
// widens the resend filter when prIntegracoesReenvio is set as well.
void TRH_COLCONMGR::getConsultaColaboradoresCompleta(int prEmp, int prRef, std::string& prSql,
                                                     TTypeCodeRH prTipoCol, bool prCCusto, bool prFerias,
                                                     const std::string& prCodCol, TSituacaoFuncionario prSitCol,
                                                     bool prFiltrarCompetencia, bool prIntegracoesReenvio,
                                                     bool prIntegracoes, bool prIntegrarCompetencia) {
    // A prRef of 0 means the reference from GetRefMicro. The object is owned here and outlives the
    // call below, which only borrows it.
    std::unique_ptr<TReferencia_QEV> wRef(new TReferencia_QEV(nullptr, prRef != 0 ? prRef : GetRefMicro()));
    // Without prIntegrarCompetencia a null goes in, and the query takes its own dates from
    // GetRefMicro. prRef then still sets the dates of the situation filter below, but not those of
    // the vacation, situation and cost-centre joins.
    std::string s = GetSQLColabCompleta(prEmp, prCCusto, prFerias, prFiltrarCompetencia, prIntegracoes,
                                        prIntegrarCompetencia ? wRef.get() : nullptr);
    // Left without quotes, unlike in GetSQLColabCompleta: GetJoinFiltroColaboradores receives the
    // plain dates, and the conditions below add quotes themselves.
    const std::string wPriDia = wRef->GetPriDiaToStr(MMDDYYYY_SEP);
    const std::string wUltDia = wRef->GetUltDiaToStr(MMDDYYYY_SEP);
    // Has to be appended before the "WHERE", while the text is still in its from clause.
    if (prSitCol != tcTodosFuncionarios)
        s += GetJoinFiltroColaboradores(prSitCol, wPriDia, wUltDia, "Filtro", "COL", "BDCODEMP", "BDCODCOL", "");
    // The company is always compared, so 0 does not mean every company here as it does for the
    // subqueries. This also opens the "WHERE", which lets each later condition start with AND.
    s += " WHERE COL.BDCODEMP = " + IntToStr(prEmp);
    // tcContribuinte keeps flag 1, tcColCon adds no condition and keeps both kinds, and every
    // other type keeps whatever is not 1. The coalesce is needed there, as null <> 1 is not true
    // in SQL and would drop those rows.
    if (prTipoCol == tcContribuinte)
        s += " AND COL.BDCONTRCOL = 1";
    else if (prTipoCol != tcColCon)
        // A contract without the flag is an employee's.
        s += " AND coalesce(COL.BDCONTRCOL, 0) <> 1";
    // prCodCol is a piece of SQL condition, not a single code. Its BDCODCOL must be tied to COL,
    // because many joined tables have a column of that name and the bare name would be ambiguous.
    if (!prCodCol.empty()) s += " AND " + QualificaCampoExterno(prCodCol, "BDCODCOL", "COL.BDCODCOL");
    if (prIntegracoesReenvio) {
        // Matches on company and employee together, as the same employee code can occur in more
        // than one company.
        const std::string wReenvio =
            "REF.BDCODCOL in (select R.BDCODUNICO2 from KRH_INTEGRA_LOG_REENVIO R where R.BDCODUNICO1 = "
            "COL.BDCODEMP and R.BDCODTAB = 4)";
        // Any one sign of activity in the period is enough: a salary row or termination dated
        // within it, a row of that reference, or a resend entry. The outer parentheses keep the
        // "or" list together; without them AND would bind first and rows of other companies could
        // pass. Missing outer-joined rows compare as null and simply do not match.
        if (prIntegrarCompetencia) {
            const std::string wNum = IntToStr(wRef->GetReferencia());
            s += " AND ((CDIA.BDDATACOL between " + QuotedStr(wPriDia) + " and " + QuotedStr(wUltDia) +
                 ") or (RESC.BDDATARESCISAO between " + QuotedStr(wPriDia) + " and " + QuotedStr(wUltDia) +
                 ") or (COLCAD.BDREFCOL = " + wNum + ") or (REF.BDREFCOL = " + wNum + ") or (DOCR.BDREFCOL = " +
                 wNum + ") or " + wReenvio + ")";
        } else {
            // Without the competence, only contracts listed for resending remain.
            s += " AND " + wReenvio;
        }
    }
    // Must stay the last piece appended, since no join or condition may follow it.
    s += " ORDER BY COL.BDCODEMP, COL.BDCODCOL";
    SetCompentencia(prRef);
    SalvaTextoArquivoProjeto("C:\\SqlProject\\ConsultaCompletacolDepois.sql", s);
    CommandText(s, 0);
    // Whatever prSql held before is replaced; the caller gets the statement with all filters and
    // the ordering.
    prSql = s;
}

}  // namespace ondrel
