// The special-contract tests (intermittent work, Verde e Amarelo, quota-holding partners), the
// lookups of single facts of one contract and the positioning queries of screens and reports.
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// Zero stands for the reference GetRefMicro gives. Any other value passes through unchecked, so
// 202403 stays 202403.
int Mes(int prRef) { return prRef != 0 ? prRef : GetRefMicro(); }

// The employee's latest FGTS row up to a month.
std::string SQLUltimaFGTS(int prEmp, int prCol, int prRef) {
    // Descending order plus "first 1" picks the row in force at the month asked for, even when
    // that month has no row of its own: with rows for 202401 and 202405, a request for 202403 gets
    // 202401. prRef must already be resolved through Mes, since 0 would match no ordinary month.
    return "select first 1 BDCODEMP, BDCODCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS "
           "where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) +
           " and BDREFCOL <= " + IntToStr(prRef) + " order by BDREFCOL DESC";
}

// Accepted convocations of the employee overlapping the month.
std::string SQLAceite(int prEmp, int prCol, int prRef) {
    // Overlap needs both date tests: the service starts by the last day of the month and ends on
    // or after its first day. A service from 25/02 to 05/03 counts for 202403, because 25/02 is
    // before 31/03 and 05/03 is after 01/03. A null status is read as 0 and so does not count as
    // accepted.
    return "select CONT.BDCODCONTTI from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TINTERMITENTE_ACEI ACEITE on "
           "(ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = "
           "CONT.BDCODCONTTI) where COALESCE(ACEITE.BDSTATUSACEITETI, 0) = 2 and CONT.BDDATAINISERVTI <= " +
           GetDBDataQuoted(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef)) + " and CONT.BDDATAFIMSERVTI >= " +
           GetDBDataQuoted(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef)) + " and CONT.BDCODEMP = " +
           IntToStr(prEmp) + " and CONT.BDCODCOL = " + IntToStr(prCol);
}

// The registration without employment link for eSocial categories 901 and 401 and for every row
// that is not an employee contract.
std::string CaseMatricula(const std::string& prFGTS) {
    // The text relies on the aliases of the statement around it: COL must be the contract table
    // and prFGTS the alias of the joined FGTS view. If a left join finds no FGTS row, the category
    // test is unknown and BDCONTRCOL alone decides, so a BDCONTRCOL of 0 or null gives
    // BDMATRICULACOL's counterpart for linked employees, COL.BDMATRICULA.
    return "case when (" + prFGTS + ".BDCATEGORIAESOCIAL in (901,401)) or (coalesce(COL.BDCONTRCOL, 0) <> 0) then "
           "COL.BDMATRICULASEMVINC else COL.BDMATRICULA end BDMATRICULA";
}

}  // namespace

// ------------------------------------------------------------------ special contracts

bool TRH_COLCONMGR::IsIntermitente(int prEmp, int prCol, int prRef, bool prVerificaContrato) {
    // Resolved once, so that the category query and the convocation query look at the same month.
    const int wRef = Mes(prRef);
    bool r;
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(SQLUltimaFGTS(prEmp, prCol, wRef), 0);
        // The emptiness test comes first so that no field is read without a row. Both codes must
        // match: category 4 with eSocial category 111.
        r = !q->IsEmpty() && q->FieldByName("BDCATEGORIACOL").AsInteger() == 4 &&
            q->FieldByName("BDCATEGORIAESOCIAL").AsInteger() == 111;
        // The same query object is used again and its first result is lost, so r has to be settled
        // before this point. Without prVerificaContrato the category alone decides; with it, an
        // accepted convocation in the month is required too.
        if (r && prVerificaContrato) {
            q->CommandText(SQLAceite(prEmp, prCol, wRef), 0);
            r = !q->IsEmpty();
        }
    }
    return r;
}

// Runs on this object's own dataset, unlike IsIntermitente, which queries through a separate
// object. The row the caller was on is replaced by the convocations found.
bool TRH_COLCONMGR::TemAceiteIntermitente(int prEmp, int prCol, int prRef) {
    CommandText(SQLAceite(prEmp, prCol, Mes(prRef)), 0);
    return !IsEmpty();
}

// Needs category 7 together with eSocial category 107 or 108 in the row in force at the month; 7
// with any other eSocial code gives false. The query object is local, so this dataset keeps its
// row.
bool TRH_COLCONMGR::IsVerdeAmarelo(int prEmp, int prCol, int prRef) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(SQLUltimaFGTS(prEmp, prCol, Mes(prRef)), 0);
    if (q->IsEmpty() || q->FieldByName("BDCATEGORIACOL").AsInteger() != 7) return false;
    const int wES = q->FieldByName("BDCATEGORIAESOCIAL").AsInteger();
    return wES == 107 || wES == 108;
}

// Differs from IsVerdeAmarelo in two ways: there is no month limit, so the newest FGTS row decides
// even if it lies ahead of the current month, and only the eSocial category is tested, not
// BDCATEGORIACOL.
bool TRH_COLCONMGR::IsColaboradorVerdeAmarelo(TComponent* prOwner, int prEmpresa, int prColaborador) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(prOwner));
    q->CommandText("select first 1 BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS where BDCODEMP = " +
                       IntToStr(prEmpresa) + " and BDCODCOL = " + IntToStr(prColaborador) + " order by BDREFCOL DESC",
                   0);
    if (q->IsEmpty()) return false;
    const int wES = q->FieldByName("BDCATEGORIAESOCIAL").AsInteger();
    return wES == 107 || wES == 108;
}

// The left joins keep a contract that has no link or class row; its group then reads as 0 through
// the coalesce. True needs both BDCONTRCOL equal to 1 and the group of cfSocioCotista.
bool TRH_COLCONMGR::IsContribuinteSocioCotista(TComponent* prOwner, int prEmpresa, int prColaborador) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(prOwner));
    q->CommandText("select COL.BDCONTRCOL, coalesce(CLA.BDGRUPOCLA, 0) BDGRUPOCLA from KRH_EMP_TCOLCON COL "
                   "left join VW_KRH_EMP_TCOLCON_VINC VINC on (VINC.BDCODEMP = COL.BDCODEMP and VINC.BDCODCOL = "
                   "COL.BDCODCOL) left join KRH_BASE_TCLASSE CLA on (CLA.BDCODCLA = VINC.BDCODCLA) where "
                   "COL.BDCODEMP = " + IntToStr(prEmpresa) + " and COL.BDCODCOL = " + IntToStr(prColaborador),
                   0);
    return !q->IsEmpty() && q->FieldByName("BDCONTRCOL").AsInteger() == 1 &&
           q->FieldByName("BDGRUPOCLA").AsInteger() == int(cfSocioCotista);
}

// Looks for intermittent workers and either tells the user or hands the texts back, as
// prRetornaInconsistencia says. A search for one employee of one company ends in a single text
// (TfaUnica); a wider search ends in one line per row found (TfaVarias). With no row, the result
// goes back as it was constructed and nothing is shown.
TRetornoIntermitente TRH_COLCONMGR::VerificaIntermitente(TComponent* prOwner, int prEmpresa, int prColaborador,
                                                         TTipoVerificacaoIntermitente prTipoTelaVerificar,
                                                         bool prRetornaInconsistencia, const std::string& prRef) {
    TRetornoIntermitente r;
    // Freed here whatever happens: a database error reaches the caller, who must not read it as
    // "no intermittent worker".
    std::unique_ptr<TRH_COLCONMGR> m(CreateMgr(nullptr, false, false));
    (void)prOwner;
    // Codes below 1 widen the search. An employee code counts only within a company, so dropping
    // the company drops the employee as well: (0, 15) searches all companies, while (3, 0)
    // searches all employees of company 3.
    int wEmp = prEmpresa, wCol = prColaborador;
    if (wEmp < 1)
        wEmp = wCol = 0;
    else if (wCol < 1)
        wCol = 0;
    // The month only as a number: the text comes from a screen.
    const std::string wRef = Trim(prRef).empty() ? "" : IntToStr(StrToInt(Trim(prRef)));
    // Each piece starts with " and " because it is appended to the where clause of the inner
    // select, whose alias is X.
    std::string wFiltro;
    if (wEmp > 0) wFiltro += " and X.BDCODEMP = " + IntToStr(wEmp);
    if (wCol > 0) wFiltro += " and X.BDCODCOL = " + IntToStr(wCol);
    // The payroll condition applies to reports only, and only with a month, since the join below
    // compares BDREFFN with it.
    const bool wComFolha = prTipoTelaVerificar == TfaRelatorio && !wRef.empty();
    // The max over Y ignores the category on purpose of the comparison: X must be the employee's
    // latest row and also be 4/111. With 4/111 in 202401 and another category in 202403, a search
    // up to 202404 finds 202403 as the maximum, the 202401 row fails, and the employee is left
    // out. A blank month uses 299912 as the ceiling. Names come through left joins, so a missing
    // registration row leaves the name null but keeps the employee.
    std::string wSQL =
        "select distinct EMP.BDCODEMP, EMP.BDNOMEMP, COL.BDCODCOL, COL.BDNOMCOL, CATEG.BDCATEGORIACOL, "
        "CATEG.BDCATEGORIAESOCIAL from (select X.BDCODCOL, X.BDCODEMP, X.BDREFCOL, X.BDCATEGORIACOL, "
        "X.BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS X where X.BDCATEGORIACOL = 4 and "
        "X.BDCATEGORIAESOCIAL = 111 and X.BDREFCOL = (select max(Y.BDREFCOL) from KRHF_EMP_TCOLCON_FGTSGPS Y where "
        "Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL and Y.BDREFCOL <= " +
        (wRef.empty() ? std::string("299912") : wRef) + ")" + wFiltro +
        " group by X.BDCODCOL, X.BDCODEMP, X.BDREFCOL, X.BDCATEGORIACOL, X.BDCATEGORIAESOCIAL) CATEG "
        "left join KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = CATEG.BDCODEMP and COL.BDCODCOL = CATEG.BDCODCOL and "
        "COL.BDREFCOL = CATEG.BDREFCOL) left join TEMPRESAS_REF EMP on (EMP.BDCODEMP = CATEG.BDCODEMP and "
        "EMP.BDREFEMP = (select max(E.BDREFEMP) from TEMPRESAS_REF E where E.BDCODEMP = CATEG.BDCODEMP))";
    // The IS NOT NULL test makes this left join act as an inner one: only employees with a payroll
    // row in the month remain. It is also the only outer where clause, so further outer conditions
    // must be joined to it with "and".
    if (wComFolha)
        wSQL += " left join VW_FOLHA_INT_MES FOLINT on (FOLINT.BDCODEMP = CATEG.BDCODEMP and FOLINT.BDCODCOL = "
                "CATEG.BDCODCOL and FOLINT.BDREFFN = " + wRef + ") WHERE FOLINT.BDREFFN IS NOT NULL";
    // The positions mean company code and employee code in the select list; moving columns there
    // changes the order of the lines shown.
    m->CommandText(wSQL + " order by 1, 3", 0);
    if (m->IsEmpty()) return r;

    // The normalised codes are tested, so both are above zero only when the search was really for
    // one employee.
    if (wEmp > 0 && wCol > 0) {
        const std::string wMsg =
            std::string("Este colaborador possui contrato intermitente,") + "\r" +
            (prTipoTelaVerificar == TfaRelatorio
                 ? "portanto deverá ser utilizado o modelo de relatório específico de intermitente!"
                 : "portanto deverá ser utilizado o modelo de cálculo específico de intermitente!");
        if (prRetornaInconsistencia)
            r.Inconsistencia = wMsg;
        else
            MessageDlgQEV(wMsg, mtInformation, {mbOK});
        r.TemIntermitente = true;
        r.TTipoInconsistencia = TfaUnica;
        return r;
    }
    const std::string wMsg =
        prTipoTelaVerificar == TfaRelatorio
            ? " Este colaborador possui contrato intermitente, portanto deverá ser utilizado o modelo de relátório "
              "específico de intermitente!"
            : " Este colaborador possui contrato intermitente, portanto deverá ser utilizado o modelo de cálculo "
              "específico de intermitente!";
    // With an owner, the list component is left to that owner. Without one, wSemDono takes it over
    // and frees it on return, also when a database error leaves the loop early.
    std::unique_ptr<TInconsistencias_QEV> wSemDono;
    TInconsistencias_QEV* wLista = new TInconsistencias_QEV(prOwner);
    if (!prOwner) wSemDono.reset(wLista);
    wLista->Clear();
    for (m->First(); !m->Eof(); m->Next()) {
        const std::string wLinha = "Empresa: " + m->FieldByName("BDCODEMP").AsString() + " - " +
                                   m->FieldByName("BDNOMEMP").AsString() + " - " + "Colaborador: " +
                                   m->FieldByName("BDCODCOL").AsString() + " - " +
                                   m->FieldByName("BDNOMCOL").AsString() + " - " + wMsg;
        if (prRetornaInconsistencia) {
            // Created at the first row and passed out inside r; this method does not free it. The
            // empty result has already returned above, so in this mode the list holds at least one
            // line.
            if (!r.VariasInconsistencias) r.VariasInconsistencias = new TStringList();
            r.VariasInconsistencias->Add(wLinha);
        } else {
            wLista->Add_Atencao(wLinha);
        }
    }
    // Opened once, after the loop, so that the user gets all the lines in one window.
    if (!prRetornaInconsistencia) wLista->Execute();
    r.TemIntermitente = true;
    r.TTipoInconsistencia = TfaVarias;
    return r;
}

// ------------------------------------------------------------------ lookups

std::string TRH_COLCONMGR::GetNOMCOL() {
    // The open row answers first, without a query. Otherwise the name is looked up by the row's
    // company and employee codes, which must both be present and above zero; failing that, the
    // result is empty.
    if (Active() && TemCampo("BDNOMCOL")) return FieldByName("BDNOMCOL").AsString();
    if (!Active() || IsEmpty() || !TemCampo("BDCODEMP") || !TemCampo("BDCODCOL")) return "";
    const int wEmp = FieldByName("BDCODEMP").AsInteger(), wCol = FieldByName("BDCODCOL").AsInteger();
    if (wEmp <= 0 || wCol <= 0) return "";
    // A second manager runs the lookup, so this dataset stays open on its current row while the
    // caller is still walking through it.
    std::unique_ptr<TRH_COLCONMGR> m(CreateMgr(this, false, false));
    // The month is set before the statement runs; the statement itself carries no month condition.
    m->SetCompentencia(WP_REFERENCIA);
    m->CommandText("select BDNOMCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = " + IntToStr(wEmp) +
                       " and BDCODCOL = " + IntToStr(wCol),
                   0);
    return m->IsEmpty() ? "" : m->FieldByName("BDNOMCOL").AsString();
}

// Follows the same path as GetNOMCOL: the open row, then a lookup by its codes on a second
// manager. TColSexo(0) is the answer when the row has no usable codes or the lookup finds nothing.
TColSexo TRH_COLCONMGR::GetSexo() {
    if (Active() && TemCampo("BDSEXOCOL")) return TColSexo(FieldByName("BDSEXOCOL").AsInteger());
    if (!Active() || IsEmpty() || !TemCampo("BDCODEMP") || !TemCampo("BDCODCOL")) return TColSexo(0);
    const int wEmp = FieldByName("BDCODEMP").AsInteger(), wCol = FieldByName("BDCODCOL").AsInteger();
    if (wEmp <= 0 || wCol <= 0) return TColSexo(0);
    std::unique_ptr<TRH_COLCONMGR> m(CreateMgr(this, false, false));
    m->SetCompentencia(WP_REFERENCIA);
    m->CommandText("select BDSEXOCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = " + IntToStr(wEmp) +
                       " and BDCODCOL = " + IntToStr(wCol),
                   0);
    return m->IsEmpty() ? TColSexo(0) : TColSexo(m->FieldByName("BDSEXOCOL").AsInteger());
}

// The month is used as given: 0 is not turned into the current one, as Mes would do. The result is
// 0.0 both for a missing payroll row and for a stored rate of zero. This object's dataset is
// replaced.
double TRH_COLCONMGR::GetAliqIr(int prEmp, int prCol, int prRef) {
    CommandText("select FN.BDALIQIRRFFN from VW_FOLHA_NORMAL_MES FN join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = "
                "FN.BDCODEMP and COL.BDCODCOL = FN.BDCODCOL) where FN.BDCODEMP = " + IntToStr(prEmp) +
                    " and FN.BDCODCOL = " + IntToStr(prCol) + " and FN.BDREFFN = " + IntToStr(prRef),
                0);
    return IsEmpty() ? 0.0 : FieldByName("BDALIQIRRFFN").AsFloat();
}

// Adds up the employee's bdsalshe values, or those of one code when prCodSal is above zero. The
// sum has no group by, so one row comes back even when nothing matches, and the coalesce turns its
// null into 0.
Currency TRH_COLCONMGR::GetSalHoraHE(TComponent* prOwner, int prCodEmp, int prCodcol, int prReferenia, int prCodSal) {
    std::unique_ptr<TRH_COLCONMGR> m(CreateMgr(prOwner, false, false));
    std::string wSQL = "select COALESCE(sum(bdsalshe), 0) bdvalor from VW_KRH_EMP_TCOL_SHE where bdcodemp = " +
                       IntToStr(prCodEmp) + " and bdcodcol = " + IntToStr(prCodcol);
    if (prCodSal > 0) wSQL += " and bdcodshe = " + IntToStr(prCodSal);
    // Must precede CommandText: the last day of the month goes in through this call, and the SQL
    // text has no date condition.
    m->SetCompenteciaUltDia(TDateTime_QEV::GetDataUltimoDia(nullptr, prReferenia));
    m->CommandText(wSQL, 0);
    return m->IsEmpty() ? Currency(0) : m->FieldByName("bdVALOR").AsCurrency();
}

// prAlteracao counts back from the newest effective date, starting at 0: 0 is the latest row, 1
// the one before it. Each row is the base salary plus the additional amounts that share its
// effective date and month. Text that is not a number becomes month '0', which sorts before years
// such as 2024, so no row qualifies and the result is 0.
Currency TRH_COLCONMGR::GetAlteracaoSalarial(TComponent* prOwner, int prCodEmp, int prCodCol,
                                             const std::string& prReferencia, int prAlteracao) {
    std::unique_ptr<TRH_COLCONMGR> m(CreateMgr(prOwner, false, false));
    // The month arrives as text: only its number goes into the statement.
    const std::string wRef = QuotedStr(IntToStr(StrToIntDef(Trim(prReferencia), 0)));
    const std::string wEmp = IntToStr(prCodEmp), wCol = IntToStr(prCodCol);
    // Builds the month as text from a date column: 2024-03-15 gives '2024' and '03', together
    // '202403'. The fixed six characters let the text comparison with the quoted wRef sort as
    // numbers would.
    auto mes = [](const char* prColuna) {
        return std::string("extract(year from ") + prColuna + ") || substring(cast(" + prColuna +
               " as varchar(10)) from 6 for 2)";
    };
    // Base rows and additional amounts are stacked and then summed by effective date and month:
    // 3000 and 200 with the same date and month give one row of 3200. It has to be "union all",
    // because a plain union would drop one of two identical rows and lower the sum.
    m->CommandText("select bddataefeito, bdref, sum(bdsalbasecol) bdsalbasecol from (select bddataefeito, " +
                       mes("bddatacol") + " bdref, bdsalbasecol from krh_emp_tcolcon_calcdia where bdcodemp = " +
                       wEmp + " and bdcodcol = " + wCol + " and " + mes("bddatacol") + " <= " + wRef +
                       " union all select bddataefeitohe bddataefeito, " + mes("bddatashe") +
                       " bdref, sum(bdsalshe) bdsalbasecol from KRH_EMP_TCOL_SHE where bdcodemp = " + wEmp +
                       " and bdcodcol = " + wCol + " and " + mes("bddatashe") + " <= " + wRef +
                       " group by bddataefeitohe, " + mes("bddatashe") +
                       ") group by bddataefeito, bdref order by bddataefeito desc",
                   0);
    // Index 2 needs at least three rows. A negative index or one past the oldest row gives 0
    // instead of moving the cursor.
    if (prAlteracao < 0 || m->RecordCount() < prAlteracao + 1) return Currency(0);
    // Record numbers start at 1, the index at 0.
    m->SetRecNo(prAlteracao + 1);
    return m->FieldByName("bdsalbasecol").AsCurrency();
}

// Both arguments are SQL conditions, not codes, and go into the statement as they come, so the
// caller must pass valid conditions on KRH_EMP_TCOLCON. Either may be empty. An empty TDateTime
// comes back when no admission date is found.
TDateTime TRH_COLCONMGR::GetMenorDataAdmissao(const std::string& prEmpresa, const std::string& prColaborador) {
    std::string wCond = prEmpresa;
    if (!wCond.empty() && !prColaborador.empty()) wCond += " and ";
    wCond += prColaborador;
    // The "and" is added only after a real condition. "BDCODEMP = 3" with no second condition
    // becomes "where BDCODEMP = 3 and BDDATAADMCOL is not null"; with both empty, only the null
    // test remains. Without that test, contracts lacking a date could come first in the ascending
    // order.
    if (!wCond.empty()) wCond += " and ";
    wCond = " where " + wCond + " BDDATAADMCOL is not null";
    CommandText("select first 1 BDCODEMP, BDCODCOL, BDDATAADMCOL from KRH_EMP_TCOLCON" + wCond +
                    " order by BDDATAADMCOL, BDCODEMP, BDCODCOL",
                0);
    return IsEmpty() ? TDateTime() : FieldByName("BDDATAADMCOL").AsDateTime();
}

std::string TRH_COLCONMGR::GetIDKALVO(int prEmp, int prCol) {
    CommandText("select BDIDKALVO from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol),
                0);
    // Null, zero and negative identifiers all count as not having one, so the caller needs to test
    // only for an empty text.
    if (IsEmpty() || FieldByName("BDIDKALVO").IsNull() || FieldByName("BDIDKALVO").AsInteger() < 1) return "";
    return IntToStr(FieldByName("BDIDKALVO").AsInteger());
}

std::string TRH_COLCONMGR::GetDataAdmColExpBanco(int prEmp, int prCol) {
    CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol),
                0);
    // The date is formatted with day first and then cut by position: "15/03/2024" gives "2024",
    // "03" and "15", returned as "20240315". The positions depend on two-digit days and months
    // with one separator between the parts. Without a contract, the cuts of an empty text give an
    // empty result.
    const std::string d = IsEmpty() ? "" : FormataData(FieldByName("BDDATAADMCOL").AsDateTime(), DDMMYYYY_SEP);
    return Copy(d, 7, 4) + Copy(d, 4, 2) + Copy(d, 1, 2);
}

// rdb$database is the Firebird system table with a single row, so exactly one date comes back. The
// caller reads it from the BDDATA field of this object.
void TRH_COLCONMGR::GetDataServidor() { CommandText("select current_date BDDATA from rdb$database", 0); }

// The text runs unchanged, so values in it must already be quoted by the caller. Any result takes
// the place of this object's current dataset.
void TRH_COLCONMGR::executaSql(const std::string& prSQL) { CommandText(prSQL, 0); }

// ------------------------------------------------------------------ positioning

bool TRH_COLCONMGR::ExisteColaboradorRelatorio(int prEmp, int prCol, int prRef) {
    // One query per printed row at most: the row in place is kept for the same employee.
    if (Active() && !Eof() && TemCampo("BDCODEMP") && TemCampo("BDCODCOL") &&
        FieldByName("BDCODEMP").AsInteger() == prEmp && FieldByName("BDCODCOL").AsInteger() == prCol)
        return true;
    // Reached only when the open row belongs to someone else or there is none. The month has to be
    // set before the query, whose text does not mention it.
    SetCompentencia(prRef);
    // Two filled e-mail fields are joined with a comma, a single one stands alone, and none gives
    // an empty text. The registration view is joined from the left, so a contract without a row
    // there still counts as existing, with a null name.
    CommandText("select COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, case when (coalesce(COLCAD.BDEMAILCOL, "
                "'') <> '') and (coalesce(COLCAD.BDEMAIL2COL, '') <> '') then TRIM(coalesce(COLCAD.BDEMAILCOL, "
                "''))||','||TRIM(coalesce(COLCAD.BDEMAIL2COL, '')) when coalesce(COLCAD.BDEMAILCOL, '') <> '' then "
                "TRIM(COLCAD.BDEMAILCOL) else TRIM(coalesce(COLCAD.BDEMAIL2COL, '')) end BDEMAILCOL from "
                "KRH_EMP_TCOLCON COLCON left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = "
                "COLCON.BDCODEMP and COLCAD.BDCODCOL = COLCON.BDCODCOL) where COLCON.BDCODEMP = " +
                    QuotedStr(IntToStr(prEmp)) + " and COLCON.BDCODCOL = " + QuotedStr(IntToStr(prCol)),
                0);
    return !IsEmpty();
}

bool TRH_COLCONMGR::Search_Calc(int prEmp, int prCol, int prRef) {
    // The month asked for (0: the workstation's) is the one the procedure answers for.
    TReferencia_QEV wRef(nullptr, Mes(prRef));
    // Month and closing date both come from wRef and so cannot disagree: 202402 goes with
    // 29/02/2024. The procedure receives the company, and the employee is picked from its output
    // by the where clause.
    CommandText("select * from KRH_SP_CONS_COLCON(" + IntToStr(wRef.GetReferencia()) + ", " + IntToStr(prEmp) + ", " +
                    GetDBDataQuoted(wRef.GetUltDiaToDate()) + ") where BDCODCOL = " + IntToStr(prCol),
                0);
    return !IsEmpty();
}

// prOrdem also decides the row count: with an order clause only the first row is read, without one
// every match is. prCondCol must be empty or start with " and ". Employees terminated before the
// calculation month are left out: for 202403 a termination in 202402 excludes the employee, while
// one in 202403 does not.
std::string TRH_COLCONMGR::SQLCalculoIndividual(int prCodEmp, int prRefCalc, const std::string& prCondCol,
                                                const std::string& prOrdem) const {
    return std::string(prOrdem.empty() ? "select " : "select first 1 ") +
           "COL.BDCODEMP, COL.BDCODCOL, COLCAD.BDNOMCOL, COLCAD.BDSEXOCOL, COL.BDDATANASCCOL, COL.BDDATACADCOL, "
           "COL.BDDATAADMCOL, COL.BDDATAADICCOL, COLCAD.BDESTCIVCOL, COLCAD.BDGRAUINSTCOL from KRH_EMP_TCOLCON COL "
           "join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = COL.BDCODEMP and COLCAD.BDCODCOL = "
           "COL.BDCODCOL) where COL.BDCODEMP = " +
           IntToStr(prCodEmp) + prCondCol +
           " and not exists(select W.BDCODCOL from KRH_EMP_TRESCISAO W where W.BDREFRESCISAO < " +
           IntToStr(prRefCalc) + " and W.BDCODEMP = COL.BDCODEMP and W.BDCODCOL = COL.BDCODCOL) " + prOrdem;
}

// Common end of the Search_Calculo_Individual methods. The row found stays open in this object,
// and the caller reads its fields from there.
bool TRH_COLCONMGR::AbreCalculoIndividual(int prCodEmp, int prRefCalc, const std::string& prCondCol,
                                          const std::string& prOrdem) {
    CommandText(SQLCalculoIndividual(prCodEmp, prRefCalc, prCondCol, prOrdem), 0);
    return !IsEmpty();
}

namespace {
// Both texts are complete order clauses; being non-empty, they also switch SQLCalculoIndividual to
// a single row.
const char* const kAsc = "order by COL.BDCODEMP, COL.BDCODCOL";
const char* const kDesc = "order by COL.BDCODEMP desc, COL.BDCODCOL desc";
// Code 0 means no current employee and puts no limit on the search, so Next starting from 0 lands
// on the first employee and Prior on the last.
std::string CondCol(const char* prOp, int prCodCol) {
    return prCodCol == 0 ? std::string() : std::string(" and COL.BDCODCOL ") + prOp + " " + IntToStr(prCodCol);
}
}  // namespace

// The code is compared directly and not through CondCol, so 0 looks for an employee numbered 0
// instead of lifting the condition.
bool TRH_COLCONMGR::Search_Calculo_Individual(int prCodEmp, int prCodCol, int prRefCalc) {
    return AbreCalculoIndividual(prCodEmp, prRefCalc, " and COL.BDCODCOL = " + IntToStr(prCodCol), "");
}
// The current employee plays no part here, so that parameter has no name; ascending order with one
// row gives the lowest code.
bool TRH_COLCONMGR::Search_Calculo_Individual_First(int prCodEmp, int, int prRefCalc) {
    return AbreCalculoIndividual(prCodEmp, prRefCalc, "", kAsc);
}
bool TRH_COLCONMGR::Search_Calculo_Individual_Last(int prCodEmp, int, int prRefCalc) {
    return AbreCalculoIndividual(prCodEmp, prRefCalc, "", kDesc);
}
// With employees 10, 20 and 30, starting from 20 opens 30. Starting from 30 the first query is
// empty and the second opens 30 again, so the result is still true. False means that not even the
// current employee passes the termination filter.
bool TRH_COLCONMGR::Search_Calculo_Individual_Next(int prCodEmp, int prCodCol, int prRefCalc) {
    if (AbreCalculoIndividual(prCodEmp, prRefCalc, CondCol(">", prCodCol), kAsc)) return true;
    // Past the last one the screen stays where it is.
    return AbreCalculoIndividual(prCodEmp, prRefCalc, CondCol("=", prCodCol), kDesc);
}
// Descending order is what makes this the nearest lower code: from 30, the candidates 20 and 10
// give 20. At the lowest code the second query reopens the current employee, as Next does at the
// other end.
bool TRH_COLCONMGR::Search_Calculo_Individual_Prior(int prCodEmp, int prCodCol, int prRefCalc) {
    if (AbreCalculoIndividual(prCodEmp, prRefCalc, CondCol("<", prCodCol), kDesc)) return true;
    return AbreCalculoIndividual(prCodEmp, prRefCalc, CondCol("=", prCodCol), kDesc);
}

// Tells whether the given employee is the first or last of the company, using the same termination
// filter as SQLCalculoIndividual so that the answer agrees with the navigation. Here prOrdem is
// only the direction, "asc" or "desc". With no eligible employee the code found is 0, which
// matches only a prCodColaborador of 0.
bool TRH_COLCONMGR::ExtremoColaborador(int prCodEmpresa, int prCodColaborador, int prRefCalculo, const char* prOrdem) {
    CommandText("select first 1 COL.BDCODCOL COLABORADOR from KRH_EMP_TCOLCON COL join VW_KRH_EMP_TCOLCON_CAD COLCAD "
                "on (COLCAD.BDCODEMP = COL.BDCODEMP and COLCAD.BDCODCOL = COL.BDCODCOL) where COL.BDCODEMP = " +
                    IntToStr(prCodEmpresa) +
                    " and not exists(select W.BDCODCOL from KRH_EMP_TRESCISAO W where W.BDREFRESCISAO < " +
                    IntToStr(prRefCalculo) + " and W.BDCODEMP = COL.BDCODEMP and W.BDCODCOL = COL.BDCODCOL) " +
                    "order by COL.BDCODCOL " + prOrdem,
                0);
    const int wCol = IsEmpty() ? 0 : FieldByName("COLABORADOR").AsInteger();
    return wCol == prCodColaborador;
}
bool TRH_COLCONMGR::GetPrimeiroColaborador(int prCodEmpresa, int prCodColaborador, int prRefCalculo) {
    return ExtremoColaborador(prCodEmpresa, prCodColaborador, prRefCalculo, "asc");
}
bool TRH_COLCONMGR::GetUltimoColaborador(int prCodEmpresa, int prCodColaborador, int prRefCalculo) {
    return ExtremoColaborador(prCodEmpresa, prCodColaborador, prRefCalculo, "desc");
}

// Leaves the contract open for the caller, who must check IsEmpty because nothing is returned. The
// left joins keep a contract without registration or FGTS row, and the alias FGT has to match the
// one given to CaseMatricula.
void TRH_COLCONMGR::Select_RT(int prCodEmp, int prCodCol) {
    SetCompentencia(WP_REFERENCIA);
    CommandText("select first 1 COL.BDCODEMP, COL.BDCODCOL, COL.BDDATANASCCOL, COL.BDCPFCOL, COLCAD.BDNOMCOL, " +
                    CaseMatricula("FGT") +
                    " from KRH_EMP_TCOLCON COL left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = "
                    "COL.BDCODEMP and COLCAD.BDCODCOL = COL.BDCODCOL) left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGT on "
                    "(FGT.BDCODEMP = COL.BDCODEMP and FGT.BDCODCOL = COL.BDCODCOL) where COL.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and COL.BDCODCOL = " + IntToStr(prCodCol),
                0);
}

// Tries four searches from narrow to wide: contracts of the company, pre-admissions of the
// company, contracts of any company, pre-admissions of any company. The company found may
// therefore differ from prCodEmp, and callers should read BDCODEMP from the row. Unlike the
// overload by code, no BDMATRICULA comes back.
void TRH_COLCONMGR::Select_RT(int prCodEmp, const std::string& prCPF) {
    SetCompentencia(WP_REFERENCIA);
    // The CPF is typed on a screen: it goes in quoted.
    const std::string wCPF = QuotedStr(prCPF), wEmp = IntToStr(prCodEmp);
    // Both base statements return the same five column names, so the caller can read the row
    // without knowing which table it came from.
    const std::string wContratos =
        "select first 1 COL.BDCODEMP, COL.BDCODCOL, COL.BDDATANASCCOL, COL.BDCPFCOL, COLCAD.BDNOMCOL from "
        "KRH_EMP_TCOLCON COL left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = COL.BDCODEMP and "
        "COLCAD.BDCODCOL = COL.BDCODCOL) where COL.BDCPFCOL = " + wCPF;
    const std::string wPreAdm = "select first 1 COL.BDCODEMP, COL.BDCODCOL, COL.BDDATANASCCOL, COL.BDCPFCOL, "
                                "COL.BDNOMCOL from KRH_EMP_TCOL_ADMPREL COL where COL.BDCPFCOL = " + wCPF;
    // With "first 1" this makes the most recent admission win when a CPF has several rows.
    const std::string wOrdem = " order by COL.BDDATAADMCOL desc ";
    const std::string wTentativas[] = {
        wContratos + " and COL.BDCODEMP = " + wEmp + wOrdem,
        wPreAdm + " and COL.BDCODEMP = " + wEmp + wOrdem,
        wContratos + wOrdem,
        wPreAdm + wOrdem,
    };
    // The first search with a row ends the method and leaves that row open. If all four fail, the
    // dataset stays on the empty result of the last one.
    for (const auto& t : wTentativas) {
        CommandText(t, 0);
        if (!IsEmpty()) return;
    }
}

// Lists the contracts in the same company that share the CPF of the given contract, that contract
// included. A prCodColVinc above zero narrows the list to that single one.
void TRH_COLCONMGR::Select_VinculosContratos(int prCodEmp, int prCodCol, int prCodColVinc) {
    std::string wCPF;
    {
        // The CPF is copied out and q goes out of scope at the end of this block, before the main
        // query runs.
        TSQLMGRDoPool q;
        q->CommandText("select first 1 BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prCodEmp) +
                           " and BDCODCOL = " + IntToStr(prCodCol),
                       0);
        if (!q->IsEmpty()) wCPF = q->FieldByName("BDCPFCOL").AsString();
    }
    // The inner joins drop a contract without an FGTS row or with a category missing from the
    // eSocial table. Registration, termination and its reason are joined from the left, so
    // contracts still running stay in the list with those termination fields null.
    CommandText("select COL.BDCODEMP, COL.BDCODCOL BDCODCOLVINC, COL.BDDATAADMCOL, " + CaseMatricula("F") +
                    ", F.BDCATEGORIAESOCIAL, E.BDDESCRICAO, CR.BDNOMCOL, R.BDDATARESCISAO, R.BDCODPRES, "
                    "PR.BDDESCPRES, 'TRUE' BDREADONLY from KRH_EMP_TCOLCON COL join VW_KRHF_EMP_TCOLCON_FGTSGPS F on "
                    "(F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL) join KRH_ESOCIAL_TCATEGORIA E on "
                    "(E.BDCODIGO = F.BDCATEGORIAESOCIAL) left join VW_KRH_EMP_TCOLCON_CAD CR on (CR.BDCODEMP = "
                    "COL.BDCODEMP and CR.BDCODCOL = COL.BDCODCOL) left join KRH_EMP_TRESCISAO R on (R.BDCODEMP = "
                    "COL.BDCODEMP and R.BDCODCOL = COL.BDCODCOL) left join KRH_BASE_TPREPRESC PR on (PR.BDCODPRES = "
                    "R.BDCODPRES) where COL.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and COL.BDCPFCOL = " + QuotedStr(wCPF) +
                    (prCodColVinc > 0 ? " and COL.BDCODCOL = " + IntToStr(prCodColVinc) : std::string()),
                0);
}

}  // namespace ondrel
