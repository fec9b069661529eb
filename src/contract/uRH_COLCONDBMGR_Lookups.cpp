// Small lookups of one contract or one person that screens, edits and importers make, and the
// employee consultation of a company's contracts with their registration row. Values coming
// from imported files (CPF, dates) are checked and quoted before they enter a text.
#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The registration number shown for a contract: the no-bond number for eSocial categories 901
// and 401 and for a contract that is not an employment (a null kind is one).
std::string LookupsMatricula(const std::string& prCol, const std::string& prFgts) {
    // Kind and category are tested together: category 101 with a null kind counts as kind 0 and
    // gives BDMATRICULA, while kind 1 or category 901 gives BDMATRICULASEMVINC, or the fixed text
    // when that is null or empty. When an outer join brings no FGTS row the category test is
    // unknown and the kind alone decides. The expression has no column name, so the caller adds
    // one after it.
    return "case when " + prFgts + ".BDCATEGORIAESOCIAL in (901, 401) or coalesce(" + prCol +
           ".BDCONTRCOL, 0) <> 0 then case when coalesce(" + prCol + ".BDMATRICULASEMVINC, '') = '' then "
           "'eSocial V. 2.5 Sem Matrícula' else " + prCol + ".BDMATRICULASEMVINC end else " + prCol +
           ".BDMATRICULA end";
}

// A date of an imported line (dd/mm/yyyy): refused when it is no date, before any SQL.
std::string LookupsDataImportada(const std::string& prTexto) {
    // TryStrToDate fills d and reports failure without raising, so the message can quote the text
    // as it came in the file. What goes on into the statement is the quoted date made from d and
    // not the imported text.
    TDateTime d;
    if (Trim(prTexto).empty() || !TryStrToDate(Trim(prTexto), d))
        throw EConvertError("'" + prTexto + "' não é uma data válida");
    return GetDBDataQuoted(d);
}

// A month's count per company from a count procedure: the company condition travels quoted
// with its column qualified as the procedure reads it.
void LookupsTotalMes(TRH_COLCONMGR* prMgr, const std::string& prProc, const std::string& prColuna,
                     const std::string& prEmpresa, int prAnoMes) {
    // The three monthly totals share this path and differ in the procedure and in the column,
    // which arrives with its alias. The month goes both to the manager and to the procedure as an
    // argument.
    prMgr->SetCompentencia(prAnoMes);
    // The condition is a string argument: QuotedStr doubles the quotes inside it, and the
    // procedure receives the text of a condition on its alias X. A blank company sends null
    // without quotes, which is a null argument and not the word.
    const std::string wFiltro =
        Trim(prEmpresa).empty() ? "null"
                                : QuotedStr(QualificaCampoExterno(UpperCase(prEmpresa), "BDCODEMP", "X.BDCODEMP"));
    prMgr->CommandText("select BDCODEMP, " + prColuna + " from " + prProc + "(" + wFiltro + ", " +
                           IntToStr(prAnoMes) + ")",
                       0);
    prMgr->SetIndexFieldNamesProperty("BDCODEMP");
}

}  // namespace

// The column text carries the name under which the count is read. The same holds for BDATIVOSANT
// and BDDEM in the two methods below, so changing an alias changes the column the callers must ask
// for.
void TRH_COLCONMGR::SelectTotalAdmitidosMes(const std::string& prEmpresa, int prAnoMes) {
    LookupsTotalMes(this, "krh_sp_admitidos_no_mes", "BDADMITIDOS as BDADM", prEmpresa, prAnoMes);
}

void TRH_COLCONMGR::SelectTotalAtivosMes(const std::string& prEmpresa, int prAnoMes) {
    LookupsTotalMes(this, "KRH_SP_ATIVOS_NO_MES", "BDATIVOS as BDATIVOSANT", prEmpresa, prAnoMes);
}

void TRH_COLCONMGR::SelectTotalDemitidosMes(const std::string& prEmpresa, int prAnoMes) {
    LookupsTotalMes(this, "krh_sp_demitidos_no_mes", "BDDEMITIDOS as BDDEM", prEmpresa, prAnoMes);
}

// A code of 0 means no restriction: company 3 with contract 0 lists that company's contracts, and
// two zeros leave the statement without a where. Both joins are inner, so a contract with no class
// row, or with a class absent from KRH_BASE_TCLASSE, gives no row.
void TRH_COLCONMGR::SelectEditColCon(int prEmp, int prCol, int prRef) {
    std::string s = "select CAD.BDNOMCOL, CAD.BDCONTRCOL, VIN.BDCODCLA, CLA.BDGRUPOCLA from VW_KRH_EMP_TCOLCON_CAD CAD"
                    " inner join VW_KRH_EMP_TCOLCON_VINC VIN on (VIN.BDCODEMP = CAD.BDCODEMP and VIN.BDCODCOL = "
                    "CAD.BDCODCOL)"
                    " inner join KRH_BASE_TCLASSE CLA on (CLA.BDCODCLA = VIN.BDCODCLA)";
    std::string w;
    if (prEmp != 0) w = "CAD.BDCODEMP = " + IntToStr(prEmp);
    // The conditional yields a plain character pointer, so the text after it is wrapped in
    // std::string for the + to be valid.
    if (prCol != 0) w += (w.empty() ? "" : " and ") + std::string("CAD.BDCODCOL = ") + IntToStr(prCol);
    if (!w.empty()) s += " where " + w;
    SetCompentencia(prRef);
    CommandText(s, 0);
}

// The competence comes from WP_REFERENCIA and not from a parameter, so the name read depends on
// the value it holds at the moment of the call.
void TRH_COLCONMGR::SelectConsultaSituacao(int prEmp, int prCol) {
    SetCompentencia(WP_REFERENCIA);
    CommandText("select BDCODCOL, BDNOMCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol),
                0);
}

// The answer is whether the contract exists, not whether it has an admission date: a row with a
// null BDDATAADMCOL still gives true. The row stays open on the manager, so the caller can read
// the date after the call.
bool TRH_COLCONMGR::Select_Adm(int prEmp, int prCol) {
    CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol),
                0);
    return !Eof();
}

// Takes the highest code among the contracts whose kind is not 1. With codes 10 (kind 0), 11
// (null) and 12 (kind 1) the subquery gives 11, while SelectMaxContribuinte gives 12. A company
// without such contracts has a null maximum, which equals no code, so the result is empty.
void TRH_COLCONMGR::SelectMaxColaborador(int prCODEMP) {
    // A contract without the flag is an employee.
    SetCompentencia(WP_REFERENCIA);
    CommandText("select C.BDCODCOL, CAD.BDNOMCOL from KRH_EMP_TCOLCON C inner join KRH_EMP_TCOLCON_CAD CAD on "
                "(CAD.BDCODEMP = C.BDCODEMP and CAD.BDCODCOL = C.BDCODCOL) where C.BDCODEMP = " + IntToStr(prCODEMP) +
                    " and C.BDCODCOL = (select max(X.BDCODCOL) from KRH_EMP_TCOLCON X where X.BDCODEMP = " +
                    IntToStr(prCODEMP) + " and coalesce(X.BDCONTRCOL, 0) <> 1)",
                0);
}

// The plain comparison is enough here: a null kind does not equal 1 and stays with the employees.
// The two methods therefore divide a company's contracts with no overlap, and a change to one test
// must be matched in the other.
void TRH_COLCONMGR::SelectMaxContribuinte(int prCODEMP) {
    SetCompentencia(WP_REFERENCIA);
    CommandText("select C.BDCODCOL, CAD.BDNOMCOL from KRH_EMP_TCOLCON C inner join KRH_EMP_TCOLCON_CAD CAD on "
                "(CAD.BDCODEMP = C.BDCODEMP and CAD.BDCODCOL = C.BDCODCOL) where C.BDCODEMP = " + IntToStr(prCODEMP) +
                    " and C.BDCODCOL = (select max(X.BDCODCOL) from KRH_EMP_TCOLCON X where X.BDCODEMP = " +
                    IntToStr(prCODEMP) + " and X.BDCONTRCOL = 1)",
                0);
}

// FGTS and the eSocial category are inner joins, so a contract without an FGTS row, or whose
// category is not in KRH_ESOCIAL_TCATEGORIA, returns nothing. Registration, termination and its
// reason are outer joins and come back null when absent.
void TRH_COLCONMGR::Select_EditVinculosContratos(int prCodEmp, int prCodCol) {
    CommandText(
        "select C.BDCODCOL BDCODCOLVINC, C.BDDATAADMCOL, " + LookupsMatricula("C", "FGTS") +
            " BDMATRICULA, FGTS.BDCATEGORIAESOCIAL, CAT.BDDESCRICAO, CAD.BDNOMCOL, RESC.BDDATARESCISAO, "
            "RESC.BDCODPRES, PRES.BDDESCPRES from KRH_EMP_TCOLCON C"
            " inner join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = C.BDCODEMP and FGTS.BDCODCOL = "
            "C.BDCODCOL)"
            " inner join KRH_ESOCIAL_TCATEGORIA CAT on (CAT.BDCODIGO = FGTS.BDCATEGORIAESOCIAL)"
            " left outer join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = C.BDCODEMP and CAD.BDCODCOL = "
            "C.BDCODCOL)"
            " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = C.BDCODEMP and RESC.BDCODCOL = C.BDCODCOL)"
            " left outer join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = RESC.BDCODPRES)"
            " where C.BDCODEMP = " + IntToStr(prCodEmp) + " and C.BDCODCOL = " + IntToStr(prCodCol),
        0);
}

void TRH_COLCONMGR::Select_LoadListaObjetos(int prCodEmp, int prCodigo, int /*prReferencia*/) {
    CommandText("select * from VW_COLABORADORES_REF_ATUAL where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodigo) + " and BDCONTRCOL = 0",
                0);
}

// The open row is reused when CPF, birth date and admission date are equal, so a contract changed
// meanwhile is not read anew. TemCampo is tested before FieldByName because another select may be
// open on this manager, such as that of the overload below, which brings codes and no CPF. On a
// miss the search replaces the open result, and its current row holds the company and contract
// codes.
bool TRH_COLCONMGR::GetEmpresaColaborador_ImportacaoMG(const std::string& prCPFCol, TDateTime prDataNascCol,
                                                       TDateTime prDataAdmCol) {
    // The importer asks line after line for the same person: the open row answers.
    if (Active() && !Eof() && TemCampo("BDCPFCOL") && TemCampo("BDDATANASCCOL") && TemCampo("BDDATAADMCOL") &&
        FieldByName("BDCPFCOL").AsString() == prCPFCol &&
        FieldByName("BDDATANASCCOL").AsDateTime() == prDataNascCol &&
        FieldByName("BDDATAADMCOL").AsDateTime() == prDataAdmCol)
        return true;
    CommandText("select BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL from KRH_EMP_TCOLCON where "
                "BDCPFCOL = " + QuotedStr(prCPFCol) + " and BDDATAADMCOL = " + GetDBDataQuoted(prDataAdmCol) +
                    " and BDDATANASCCOL = " + GetDBDataQuoted(prDataNascCol),
                0);
    return !Eof();
}

// A prCodDpn of 0 asks for the contract itself; another value asks for that dependant under the
// contract, and BDCODDPN is a column of the result in that case alone. Each call opens a new
// select, with no reuse of the open row.
bool TRH_COLCONMGR::GetEmpresaColaborador_ImportacaoMG(int prCodEmp, int prCodCol, int prCodDpn) {
    if (prCodDpn != 0)
        CommandText("select BDCODEMP, BDCODCOL, BDCODDPN from KRH_EMP_TDEP where BDCODEMP = " + IntToStr(prCodEmp) +
                        " and BDCODCOL = " + IntToStr(prCodCol) + " and BDCODDPN = " + IntToStr(prCodDpn),
                    0);
    else
        CommandText("select BDCODEMP, BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prCodEmp) +
                        " and BDCODCOL = " + IntToStr(prCodCol),
                    0);
    return !Eof();
}

// Nothing is returned: a pair of codes that does not exist leaves an empty result, which the
// caller has to test for.
void TRH_COLCONMGR::Select_ImportacaoPis(int prCodEmp, int prCodCol) {
    CommandText("select BDCODEMP, BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol),
                0);
}

void TRH_COLCONMGR::Select_ImportacaoPis(const std::string& /*prNome*/, const std::string& prCPF,
                                         const std::string& prDataAdm, const std::string& prDataNasc) {
    // Both dates are converted before CommandText, so a bad one raises while the former result is
    // still open. The name takes no part in the search; CPF, birth date and admission date find
    // the contract, and the CPF is compared as the text given, punctuation included.
    const std::string wAdm = LookupsDataImportada(prDataAdm), wNasc = LookupsDataImportada(prDataNasc);
    CommandText("select BDCODEMP, BDCODCOL, BDDATAADMCOL from KRH_EMP_TCOLCON where BDCPFCOL = " + QuotedStr(prCPF) +
                    " and BDDATANASCCOL = " + wNasc + " and BDDATAADMCOL = " + wAdm,
                0);
}

// Opens the consultation and also returns the text of its statement. An Emp of 0 leaves out the
// company condition, and the companies are then bounded by the joins to emp and usu. GetRefMicro
// is read once into wComp, so the dates of the filter and the rows picked by reference belong to
// the same month.
std::string TRH_COLCONMGR::getConsultaColaboradoresEmpresa(int Emp, int prFiltro) {
    const int wComp = GetRefMicro();
    TReferencia_QEV wRef(nullptr, wComp);
    const std::string wPri = QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    const std::string wRefTxt = IntToStr(wComp);
    const std::string wEmp = IntToStr(Emp);
    // Each contract's registration (and document) row of the competence: the highest not after
    // it, or the earliest when all are later.
    auto filtroRef = [&](const std::string& prTabela, const std::string& prNome) {
        // References are compared as text, which sorts like the numbers because they have six
        // digits, year first. For 202403, rows 202401 and 202405 give 202401; a lone row 202405 is
        // taken through the min branch. A contract with no row in the table gets null, which
        // matches nothing in the join that uses it.
        return "(select d0.BDCODEMP, d0.BDCODCOL, coalesce((select max(d1.BDREFCOL) from " + prTabela +
               " d1 where d1.BDCODEMP = d0.BDCODEMP and d1.BDCODCOL = d0.BDCODCOL and CAST(d1.BDREFCOL AS "
               "VARCHAR(6)) <= '" + wRefTxt + "'), (select min(d2.BDREFCOL) from " + prTabela +
               " d2 where d2.BDCODEMP = d0.BDCODEMP and d2.BDCODCOL = d0.BDCODCOL)) BDREFCOL from KRH_EMP_TCOLCON d0" +
               (Emp != 0 ? " where d0.BDCODEMP = " + wEmp : std::string()) + ") " + prNome;
    };
    // Registration is an inner join and documents an outer one: a contract with no registration
    // row disappears, one with no document row stays with a null BDPISCOL. The vin row is the
    // highest up to the competence, without the fallback to a later one. The FGTS row is tied to
    // the reference of the chosen registration row. BDNOMSETOR uses the cost centre's name when
    // tom gives none.
    std::string s =
        "select col.bdcodemp, emp.bdnomemp, col.bdcodcol, colcad.bdnomcol, col.bddataadmcol, rec.bddatarescisao, "
        "docref.bdpiscol, colcad.bdfonecol, colcad.bdcelcol, col.bdcpfcol, " + LookupsMatricula("col", "fgts") +
        " BDMATRICULA, col.bddatanasccol, func.bddesctfuc, col.bdstatusqc, col.bdstatus_es, vin.bdcodcentro, "
        "vin.bdcodtpcc, case when coalesce(tom.BDNOMETOM, '') = '' then cc.BDNOMCTA else tom.BDNOMETOM end "
        "BDNOMSETOR from KRH_EMP_TCOLCON col"
        " inner join " + filtroRef("KRH_EMP_TCOLCON_CAD", "colcad_Filtro") +
        " on (colcad_Filtro.BDCODEMP = col.BDCODEMP and colcad_Filtro.BDCODCOL = col.BDCODCOL)"
        " inner join KRH_EMP_TCOLCON_CAD colcad on (colcad.BDCODEMP = col.BDCODEMP and colcad.BDCODCOL = "
        "col.BDCODCOL and colcad.BDREFCOL = colcad_Filtro.BDREFCOL)"
        " left outer join " + filtroRef("KRH_EMP_TCOLCON_DOCREF", "docref_filtro") +
        " on (docref_filtro.BDCODEMP = col.BDCODEMP and docref_filtro.BDCODCOL = col.BDCODCOL)"
        " left outer join KRH_EMP_TCOLCON_DOCREF docref on (docref.BDCODEMP = col.BDCODEMP and docref.BDCODCOL = "
        "col.BDCODCOL and docref.BDREFCOL = docref_filtro.BDREFCOL)"
        " inner join vw_tempresas_ref emp on (emp.BDCODEMP = col.BDCODEMP)"
        " inner join vw_empresas_usu usu on (usu.BDCODEMP = col.BDCODEMP)"
        " left outer join KRH_EMP_TRESCISAO rec on (rec.BDCODEMP = col.BDCODEMP and rec.BDCODCOL = col.BDCODCOL)"
        " left outer join vw_krh_emp_tcol_vincdia vd on (vd.BDCODEMP = col.BDCODEMP and vd.BDCODCOL = col.BDCODCOL)"
        " left outer join KRH_FUNCOES_TFUC func on (func.BDCODPLAFUC = vd.BDCODPLAFUC and func.BDCODTFUC = "
        "vd.BDCODTFUC)"
        " left outer join KRH_EMP_TCOLCON_VINC vin on (vin.BDCODEMP = col.BDCODEMP and vin.BDCODCOL = col.BDCODCOL "
        "and vin.BDREFCOL = (select max(x.BDREFCOL) from KRH_EMP_TCOLCON_VINC x where x.BDCODEMP = col.BDCODEMP "
        "and x.BDCODCOL = col.BDCODCOL and x.BDREFCOL <= " + wRefTxt + "))"
        " left outer join KRHF_EMP_TCOLCON_FGTSGPS fgts on (fgts.BDCODEMP = col.BDCODEMP and fgts.BDCODCOL = "
        "col.BDCODCOL and fgts.BDREFCOL = colcad.BDREFCOL)"
        " left outer join CENTROS_TPCC cc on (cc.BDCODCENTRO = vin.BDCODCENTRO and cc.BDCODTPCC = vin.BDCODTPCC)"
        " left outer join KRH_BASE_TCUSTOM tom on (tom.BDCODCENTRO = vin.BDCODCENTRO and tom.BDCODTPCC = "
        "vin.BDCODTPCC)";
    std::string w;
    if (Emp != 0) w = "col.bdcodemp = " + wEmp;
    std::string f;
    // rec is outer-joined, so its date is null for a contract with no termination. In March 2024
    // filter 1 takes a contract admitted on 31/03 and one terminated on 01/03, but not one
    // terminated on 29/02. Filters 3 and 4 take admissions and terminations inside the month, both
    // ends included; 2 ignores the month. Another number adds no condition.
    switch (prFiltro) {
        case 1:
            f = "col.bddataadmcol <= " + wUlt + " and (rec.bddatarescisao is null or rec.bddatarescisao >= " + wPri +
                ")";
            break;
        case 2: f = "rec.bddatarescisao is not null"; break;
        case 3: f = "col.bddataadmcol between " + wPri + " and " + wUlt; break;
        case 4: f = "rec.bddatarescisao between " + wPri + " and " + wUlt; break;
        default: break;
    }
    if (!f.empty()) w += (w.empty() ? "" : " and ") + f;
    if (!w.empty()) s += " where " + w;
    CommandText(s, 0);
    return s;
}

}  // namespace ondrel
