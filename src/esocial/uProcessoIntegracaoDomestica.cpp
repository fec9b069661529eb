/*
 * Collects domestic employers with their employees and dependants, hands them to the eSocial
 * portal component and writes the returned statuses back. ExportarDomestica runs four phases in a
 * fixed order, and they share state through members: InicioProcesso creates the component,
 * SelectProcesso opens three queries, Processo merges them into FListaEmp and passes on
 * FListaRetorno for the answers, and FimProcesso saves and reports. The merge relies on the three
 * queries being sorted by the same keys, so their ORDER BY clauses and the reading loops must
 * change together. Problems go to the caller's inconsistency list when there is one.
 */
#include "esocial/uProcessoIntegracaoDomestica.h"

#include <map>
#include <tuple>

#include "core/uUtil_RH.h"
#include "esocial/uImportaSPEDSocialWeb.h"
#include "framework/SysUtils.h"
#include "framework/StdCtrls.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uRelogio.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "people/uDatasSQL_RH.h"

namespace ondrel {

namespace {

// The session's month as an integer in SQL. A W_ANOMES of '202403' gives 202403; an unset or blank
// one becomes null and then 999999, above any yyyymm month, so a <= comparison then reaches the
// newest row.
const char* const kCompetenciaSessao =
    "COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)";

// The company's GPS data in force at the session's month names FPAS 868 (domestic employer).
std::string CondicaoFPAS868(const std::string& prCampoEmpresa) {
    // Only the newest GPS row not later than the session's month counts. With a row for 202301
    // under FPAS 868 and one for 202401 under another FPAS, the month 202312 meets the condition
    // and 202402 does not. A company without a row up to that month does not meet it either.
    // prCampoEmpresa is put into the SQL as it stands, so it must be a column of the outer query.
    return "exists (select 1 from KRHF_BASE_TEMPGPS GPS join KRH_BASE_TFPAS_TERCEIROS FT on (FT.BDCODFPASTERC = "
           "GPS.BDCODFPASTERC) where GPS.BDCODEMP = " + prCampoEmpresa +
           " and FT.BDCODFPAS = 868 and GPS.BDREFEMP = (select max(X.BDREFEMP) from KRHF_BASE_TEMPGPS X where "
           "X.BDCODEMP = GPS.BDCODEMP and X.BDREFEMP <= " + kCompetenciaSessao + "))";
}

// Builds the WHERE clause from the conditions that have text. The first one kept gets " where "
// and later ones " and ", so {"", "a = 1", "b = 2"} gives " where a = 1 and b = 2", and a list of
// empty texts gives no clause.
std::string JuntaCondicoes(const std::vector<std::string>& prConds) {
    std::string s;
    for (const auto& c : prConds) {
        if (c.empty()) continue;
        s += (s.empty() ? " where " : " and ") + c;
    }
    return s;
}

// Ends a message with a full stop unless its last visible character is one. Trimming serves the
// test alone: "Erro. " comes back unchanged, and "Erro" becomes "Erro.".
std::string ComPonto(const std::string& prMsg) {
    const std::string t = Trim(prMsg);
    return !t.empty() && t.back() == '.' ? prMsg : prMsg + ".";
}

// Turns a null column into date 0, the value the export uses for a missing date.
TDateTime DataCampo(TSQLMGR* q, const char* prCampo) {
    const TField& f = q->FieldByName(prCampo);
    return f.IsNull() ? TDateTime(0) : f.AsDateTime();
}

}  // namespace

// Returns a reference to the stored maker function, so assigning to it changes the component that
// later exports create. The default is built on the first call and makes the real portal
// component.
std::function<TImportaSPEDSocialWebMirto*(TComponent*)>& TProcessoIntegracaoDomestica::FabricaCadDomWEB() {
    static std::function<TImportaSPEDSocialWebMirto*(TComponent*)> f = [](TComponent* o) {
        return new TImportaSPEDSocialWebMirto(o);
    };
    return f;
}

TProcessoIntegracaoDomestica::TProcessoIntegracaoDomestica(TComponent* AOwner) : TComponent(AOwner) {}
TProcessoIntegracaoDomestica::~TProcessoIntegracaoDomestica() = default;

// The callbacks for employer, employee and dependant messages share one pattern: without an
// inconsistency list the message is dropped, and a null object is shown with code 0 instead of
// being read.
void TProcessoIntegracaoDomestica::FInconsEmpSpedSocial(TEmpresaSPEDSocial* prEmp, const std::string& prMsg, int) {
    if (Inconsistencia)
        Inconsistencia->Add_Erro(ComPonto(prMsg), {"Empresa: " + IntToStr(prEmp ? prEmp->FCodCadastro : 0)});
}

// Adds the employee under the company line, as "code - name"; a null employee appears as "0 - ".
void TProcessoIntegracaoDomestica::FInconsColSpedSocial(TEmpresaSPEDSocial* prEmp, TColaboradorSPEDSocial* prCol,
                                                        const std::string& prMsg) {
    if (!Inconsistencia) return;
    Inconsistencia->Add_Erro(ComPonto(prMsg),
                             {"Empresa: " + IntToStr(prEmp ? prEmp->FCodCadastro : 0),
                              "Colaborador: " + IntToStr(prCol ? prCol->FCodCadastro : 0) + " - " + (prCol ? prCol->FNome : "")});
}

// Names the whole chain of company, employee and dependant, since a dependant's code is stored
// under its employee and company.
void TProcessoIntegracaoDomestica::FInconsDepSpedSocial(TEmpresaSPEDSocial* prEmp, TColaboradorSPEDSocial* prCol,
                                                        TDependenteSPEDSocial* prDep, const std::string& prMsg) {
    if (!Inconsistencia) return;
    Inconsistencia->Add_Erro(ComPonto(prMsg),
                             {"Empresa: " + IntToStr(prEmp ? prEmp->FCodCadastro : 0),
                              "Colaborador: " + IntToStr(prCol ? prCol->FCodCadastro : 0) + " - " + (prCol ? prCol->FNome : ""),
                              "Dependente: " + IntToStr(prDep ? prDep->FCodCadastro : 0) + " - " + (prDep ? prDep->FNome : "")});
}

// Runs one complete export. The three query objects passed in are ignored; the method works with
// its own. prTelaCad tells that the call comes with a single employee in view, which changes how
// SelectProcesso reads the employee edit.
void TProcessoIntegracaoDomestica::ExportarDomestica(TEdit_Codigo_Search* prEmp, TEdit_Codigo_Search* prCol,
                                                     TComboBox* prSit, TSQLMGR*, TSQLMGR*, TSQLMGR*,
                                                     TInconsistencias_QEV* prIncons, bool prTelaCad) {
    Emp = prEmp;
    Col = prCol;
    Sit = prSit;
    Inconsistencia = prIncons;
    FTelaCad = prTelaCad;
    // The local pointers own the query objects, and the members set below only borrow them for the
    // four phases.
    std::unique_ptr<TSQLMGR> dao(TSQLMGR::CreateMgr(nullptr));
    std::unique_ptr<TSQLMGR> daoEmp(TSQLMGR::CreateMgr(nullptr));
    std::unique_ptr<TSQLMGR> daoDpn(TSQLMGR::CreateMgr(nullptr));
    FDAO = dao.get();
    FDAOEmpDom = daoEmp.get();
    FDAODpn = daoDpn.get();
    InicioProcesso();
    SelectProcesso();
    Processo();
    FimProcesso();
    // Cleared because the owned objects die when this method returns.
    FDAO = FDAOEmpDom = FDAODpn = nullptr;
}

void TProcessoIntegracaoDomestica::InicioProcesso() {
    FCadDomWEB = FabricaCadDomWEB()(this);
    // Stays false until the portal component reports success, so FimProcesso cannot announce a
    // success that was not returned.
    FSemErros = false;
    if (Inconsistencia) Inconsistencia->Clear();
}

void TProcessoIntegracaoDomestica::SelectProcesso() {
    // Company and employee: codes only (the edits hold whole numbers; anything else selects nothing).
    const std::string condEmpCol = Emp ? Emp->GetSQLMultiSelectString("col.BDCODEMP") : std::string();
    // The same choice is rendered once for each query, as each names the company column under its
    // own alias. Without an edit the text is empty and JuntaCondicoes leaves it out.
    const std::string condEmpEmp = Emp ? Emp->GetSQLMultiSelectString("EMP.BDCODEMP") : std::string();
    const std::string condEmpDep = Emp ? Emp->GetSQLMultiSelectString("dep.BDCODEMP") : std::string();
    std::string condCol, condColDep;
    if (FTelaCad) {
        std::string codigo = Col ? Trim(Col->Text()) : std::string();
        int n = 0;
        // The typed code is turned into a number and back, so the SQL receives the number's text
        // and not the edit's content.
        if (!codigo.empty() && TryStrToInt(codigo, n)) {
            codigo = IntToStr(n);
        } else {
            const int empresa = Emp ? StrToIntDef(Trim(Emp->Text()), -1) : -1;
            TSQLMGRDoPool q;
            // Without a usable code, the export takes the company's highest employee code among
            // rows with BDCONTRCOL = 0, as for an employee not yet numbered on the screen. An
            // unreadable company becomes -1.
            q->CommandText("select max(BDCODCOL) as BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " +
                               IntToStr(empresa) + " and BDCONTRCOL = 0",
                           0);
            // max over no rows still returns one row, holding null; -1 then keeps the conditions
            // below valid SQL.
            codigo = q->FieldByName("BDCODCOL").IsNull() ? "-1" : IntToStr(q->FieldByName("BDCODCOL").AsInteger());
        }
        condCol = "(col.BDCODCOL = " + codigo + ")";
        condColDep = "(dep.BDCODCOL = " + codigo + ")";
    } else if (Col) {
        condCol = Col->GetSQLMultiSelectString("col.BDCODCOL");
        condColDep = Col->GetSQLMultiSelectString("dep.BDCODCOL");
    }
    // Without a status box the index is 0, which applies no status filter.
    const int indice = Sit ? Sit->ItemIndex() : 0;
    auto condStatus = [&](const std::string& prCampo) -> std::string {
        // A null status counts as 2. Index 1 therefore takes status 0 alone, while index 2 takes
        // everything but 1, including rows that have no status yet.
        if (indice == 1) return "(coalesce(" + prCampo + ", 2) = 0)";
        if (indice == 2) return "(coalesce(" + prCampo + ", 2) <> 1)";
        return "";
    };

    // Joins a table by company and employee code under the given alias. The table should hold one
    // row per employee, because a second row would make the employee appear twice in the result.
    const auto auxiliar = [](const std::string& t, const std::string& a) {
        return " left join " + t + " " + a + " on (" + a + ".BDCODEMP = col.BDCODEMP and " + a + ".BDCODCOL = col.BDCODCOL)";
    };
    // One row per employee is expected. Left joins keep an employee whose optional data is
    // missing, whereas the plain joins on the current reference, the bond, class group 7 and the
    // company drop those without a match. VW_KRH_EMP_TCOL_ADM is tied to its highest BDREFCOL so
    // that older references do not multiply the rows. The final order by company and employee is
    // what Processo walks through.
    FSQLCol =
        "select col.BDCODEMP, col.BDCODCOL, col.BDCPFCOL, col.BDDATANASCCOL, col.BDDATAADMCOL, "
        "coalesce(cad.BDNOMCOL, col.BDNOMCOL) as BDNOMCOL, pnas.BDDESCPAIS as BDPAISNASC, pnac.BDDESCPAIS as BDPAISNACION, "
        "pres.BDDESCPAIS as BDPAISRES, cad.BDCODPAISRES, fis.BDCORCOL, cad.BDESTCIVCOL, cad.BDGRAUINSTCOL, "
        "hist.BDCONDICAOINGRESSO, cad.BDCEPCOL, cad.BDLOGRCOL, cad.BDENDCOL, cad.BDBAICOL, cad.BDNUMCOL, cad.BDCOMPLCOL, "
        "cid.BDNOMCID, uf.BDSIGLAUF, hist.BDLOGRESTRCOL, hist.BDBAIESTRCOL, hist.BDNOMCIDESTRCOL, hist.BDCODPOSTESTRCOL, "
        "hist.BDNUMESTRCOL, hist.BDCOMPLESTRCOL, doc.BDPISCOL, fuc.BDCODCBO, cbo.BDDESCCBO, adm.BDFIMCONTRATO, "
        "coalesce(adm.BDCODTIPOCONTRATO, part.BDCODTIPOCONTRATO) as BDCODTIPOCONTRATO, fg.BDDATAOPCAOFGTSCOL, "
        "cdia.BDSALBASECOL, calc.BDFORMAPAGTOCOL, vd.BDCODPQUA, vd.BDCODQH, vd.BDCODTFUC, emp.BDNOMEMP, "
        "case when fg.BDDATAOPCAOFGTSCOL < '10-01-2015' then 'TRUE' else 'FALSE' end as BDRECFGTS "
        "from KRH_EMP_TCOLCON col "
        "join VW_TCOLCON_REF_ATUAL ref on (ref.BDCODEMP = col.BDCODEMP and ref.BDCODCOL = col.BDCODCOL) "
        "left join VW_TCOLCON_DIA_ATUAL dia on (dia.BDCODEMP = col.BDCODEMP and dia.BDCODCOL = col.BDCODCOL)" +
        auxiliar("VW_KRH_EMP_TCOLCON_CAD", "cad") + auxiliar("VW_KRH_EMP_TCOLCON_DOCREF", "doc") +
        auxiliar("VW_KRH_EMP_TCOLCON_FIS", "fis") + auxiliar("KRH_EMP_TCOL_HIST", "hist") +
        " left join TPAIS pnas on (pnas.BDCODPAIS = hist.BDCODPAISNAS)"
        " left join TPAIS pnac on (pnac.BDCODPAIS = hist.BDCODPAIS)"
        " left join TPAIS pres on (pres.BDCODPAIS = cad.BDCODPAISRES)"
        " left join TCIDADE cid on (cid.BDCODCID = cad.BDCODCID)"
        " left join TUF uf on (uf.BDCODUF = cid.BDCODUF)"
        " left join VW_KRH_EMP_TCOL_ADM adm on (adm.BDCODEMP = col.BDCODEMP and adm.BDCODCOL = col.BDCODCOL and "
        "adm.BDREFCOL = (select max(X.BDREFCOL) from KRH_EMP_TCOL_ADM X where X.BDCODEMP = col.BDCODEMP and "
        "X.BDCODCOL = col.BDCODCOL))" +
        auxiliar("VW_KRH_EMP_TCOL_ADMREF", "admref") + auxiliar("VW_KRHF_EMP_TCOLCON_FGTSGPS", "fg") +
        auxiliar("VW_KRHF_EMP_TCOLCON_CALC", "calc") +
        // the salary in force on the competence's last day
        " left join KRH_EMP_TCOLCON_CALCDIA cdia on (cdia.BDCODEMP = col.BDCODEMP and cdia.BDCODCOL = col.BDCODCOL and " +
        TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("cdia", "col.BDCODEMP", "col.BDCODCOL",
                                                      datas_sql::UltDiaSQL(GetRefMicro())) +
        ")"
        " join VW_KRH_EMP_TCOLCON_VINC vinc on (vinc.BDCODEMP = col.BDCODEMP and vinc.BDCODCOL = col.BDCODCOL)"
        " join KRH_BASE_TCLASSE cla on (cla.BDCODCLA = vinc.BDCODCLA and cla.BDGRUPOCLA = 7)"
        " left join KRH_EMP_TCOL_VINCDIA vd on (vd.BDCODEMP = col.BDCODEMP and vd.BDCODCOL = col.BDCODCOL and "
        "vd.BDDATACOL = dia.BDDATACOL)"
        " left join KRH_FUNCOES_TFUC fuc on (fuc.BDCODPLAFUC = vd.BDCODPLAFUC and fuc.BDCODTFUC = vd.BDCODTFUC)"
        " left join KRH_BASE_TCBO cbo on (cbo.BDCODCBO = fuc.BDCODCBO)" +
        auxiliar("KRH_EMP_TCOLCON_PARTIDA", "part") +
        " join VW_TEMPRESAS_REF emp on (emp.BDCODEMP = col.BDCODEMP)" +
        JuntaCondicoes({condEmpCol, condCol, condStatus("COL.BDSTATUS_ES"), CondicaoFPAS868("col.BDCODEMP")}) +
        " order by col.BDCODEMP, col.BDCODCOL";

    // Employers are filtered by company and FPAS only, not by status or employee, so an employer
    // with no selected employee can still be returned. The left join keeps employers without an
    // access row.
    FSQLEmp =
        "select EMP.BDCODEMP, EMP.BDCNPJEMP, REF.BDDOCAUXILIAR, ACS.BDLOGIN as BDCODACESSO_ES, "
        "ACS.BDSENHA as BDSENHAACESSO_ES, REF.BDNOMEMP, REF.BDDDDEMP, REF.BDFONEEMP, REF.BDEMAILEMP, REF.BDCEPEMP, "
        "REF.BDLOGREMP, REF.BDENDEMP, REF.BDNUMEMP, REF.BDCOMPLEMP, REF.BDBAIEMP, REF.BDDDDCELULAREMP, REF.BDCELULAREMP "
        "from TEMPRESAS EMP join VW_TEMPRESAS_REF REF on (REF.BDCODEMP = EMP.BDCODEMP) "
        "left join TCONFIG_ACESSOSITEGOV ACS on (ACS.BDCODEMP = EMP.BDCODEMP and ACS.BDCODIGO = 3)" +
        JuntaCondicoes({condEmpEmp, CondicaoFPAS868("EMP.BDCODEMP")}) + " order by EMP.BDCODEMP";

    // The working date WP_DATA_ATUAL is used when set, else the clock; the dependants' ages are
    // calculated as of this day. Month comes first, as Firebird reads such date literals.
    const std::string hoje = FormataData(WP_DATA_ATUAL > 0 ? WP_DATA_ATUAL : Relogio().Agora(), MMDDYYYY_SEP);
    // Takes only dependants marked for family allowance or income tax, a null mark counting as
    // 'FALSE'. The status filter looks at the dependant's own status, so a row may belong to an
    // employee absent from FSQLCol; Processo skips it.
    FSQLDpn =
        "select dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN, dep.BDCPFDPN, dep.BDNOMEDPN, dep.BDDATANASCDPN, "
        "dep.BDPARENESCODPN, dep.BDINVALIDODPN, dep.BDSALFAMDPN, dep.BDDEPIRDPN, dep.BDREFIRDPN, dep.BDSTATUS_ES, "
        "(select I.BDANOS from SP_CALC_IDADE(dep.BDDATANASCDPN, '" + hoje + "') I) as BDIDADE "
        "from VW_KRH_EMP_TDEP_REF dep "
        "join VW_TCOLCON_REF_ATUAL ref on (ref.BDCODEMP = dep.BDCODEMP and ref.BDCODCOL = dep.BDCODCOL) "
        "join VW_KRH_EMP_TCOLCON_VINC vinc on (vinc.BDCODEMP = dep.BDCODEMP and vinc.BDCODCOL = dep.BDCODCOL) "
        "join KRH_BASE_TCLASSE cla on (cla.BDCODCLA = vinc.BDCODCLA and cla.BDGRUPOCLA = 7)" +
        JuntaCondicoes({condEmpDep, condColDep, condStatus("DEP.BDSTATUS_ES"),
                        "((upper(coalesce(DEP.BDSALFAMDPN, 'FALSE')) = 'TRUE') or (upper(coalesce(DEP.BDDEPIRDPN, "
                        "'FALSE')) = 'TRUE'))",
                        CondicaoFPAS868("dep.BDCODEMP")}) +
        " order by dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN";

    // The conditions depend on the month, so each query object receives the competence before its
    // statement is opened.
    FDAO->SetCompentencia(GetRefMicro());
    FDAO->CommandText(FSQLCol, 0);
    FDAOEmpDom->SetCompentencia(GetRefMicro());
    FDAOEmpDom->CommandText(FSQLEmp, 0);
    FDAODpn->SetCompentencia(GetRefMicro());
    FDAODpn->CommandText(FSQLDpn, 0);
}

// Builds the employer, employee and dependant tree in a single pass over the three open queries,
// then sends it to the portal component. FQtdColaboradores counts the employees added, and
// FimProcesso uses it to tell an empty selection from a finished export.
void TProcessoIntegracaoDomestica::Processo() {
    FListaEmp = std::make_unique<TListaEmpresaSPEDSocial>();
    FListaRetorno = std::make_unique<TListaEmpRetornoSPEDSocial>();
    FQtdColaboradores = 0;

    // Schedules of every plan and schedule in use, read once: (plan, schedule) -> (weekday, entry, exit).
    std::map<std::pair<int, int>, std::vector<std::tuple<int, std::string, std::string>>> horarios;
    {
        TSQLMGRDoPool q;
        q->CommandText(
            "select QH.BDCODPQUA, QH.BDCODQH, D.BDDIASEMQH, H.BDCODQHH, H.BDCODQHHS, H.BDQHHSENT, H.BDQHHSSAI "
            "from KRH_BASE_TQH QH join KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = QH.BDCODPQUA and D.BDCODQH = QH.BDCODQH) "
            "join KRH_BASE_TQH_HORAS H on (H.BDCODQHH = D.BDCODQHH) "
            "order by QH.BDCODPQUA, QH.BDCODQH, D.BDDIASEMQH, H.BDCODQHH, H.BDCODQHHS",
            0);
        // The query's order is kept inside each list, so periods are added by weekday and then in
        // schedule order. Times lose their seconds: "08:00:00" becomes "08:00".
        for (q->First(); !q->Eof(); q->Next())
            horarios[{q->FieldByName("BDCODPQUA").AsInteger(), q->FieldByName("BDCODQH").AsInteger()}].emplace_back(
                q->FieldByName("BDDIASEMQH").AsInteger(), q->FieldByName("BDQHHSENT").AsString().substr(0, 5),
                q->FieldByName("BDQHHSSAI").AsString().substr(0, 5));
    }

    const int refAtual = [] {
        // The current month as a number, for example 202506, to compare with the month stored for
        // a dependant.
        const TDateTime d = WP_DATA_ATUAL > 0 ? WP_DATA_ATUAL : Relogio().Agora();
        return StrToIntDef(FormataData(d, YYYYMM), 0);
    }();

    // Rows in key order: employees and dependants are read alongside the employers.
    FDAO->First();
    // Both cursors start once, outside the employer loop, and only move forward after that.
    FDAODpn->First();
    for (FDAOEmpDom->First(); !FDAOEmpDom->Eof(); FDAOEmpDom->Next()) {
        TSQLMGR* e = FDAOEmpDom;
        auto emp = std::make_unique<TEmpresaSPEDSocial>();
        const int codEmp = e->FieldByName("BDCODEMP").AsInteger();
        emp->FCodCadastro = codEmp;
        emp->FDescricao = e->FieldByName("BDNOMEMP").AsString();
        const std::string cnpj = e->FieldByName("BDCNPJEMP").AsString();
        // A 14-character value is used as it stands; with any other length the document comes from
        // BDDOCAUXILIAR.
        emp->FCPF = cnpj.size() == 14 ? cnpj : e->FieldByName("BDDOCAUXILIAR").AsString();
        emp->FCodigoAcesso = e->FieldByName("BDCODACESSO_ES").AsString();
        emp->FSenhaAcesso = e->FieldByName("BDSENHAACESSO_ES").AsString();
        emp->FTelefoneFixo = "(" + e->FieldByName("BDDDDEMP").AsString() + ") " + e->FieldByName("BDFONEEMP").AsString();
        emp->FEmail = e->FieldByName("BDEMAILEMP").AsString();
        emp->FCEP = e->FieldByName("BDCEPEMP").AsString();
        emp->FTipoLogradouro = int(GetESTipoLogradouro(e->FieldByName("BDLOGREMP").AsString()));
        emp->FLogradouro = e->FieldByName("BDENDEMP").AsString();
        emp->FNumero = e->FieldByName("BDNUMEMP").AsString();
        emp->FComplemento = e->FieldByName("BDCOMPLEMP").AsString();
        emp->FBairro = e->FieldByName("BDBAIEMP").AsString();
        emp->FCelular = "(" + e->FieldByName("BDDDDCELULAREMP").AsString() + ") " + e->FieldByName("BDCELULAREMP").AsString();

        while (!FDAO->Eof() && FDAO->FieldByName("BDCODEMP").AsInteger() < codEmp) FDAO->Next();
        // Rows of companies below codEmp were skipped just before, so this loop takes exactly the
        // employees of this employer and stops on the next company's first row, which stays for
        // the next turn.
        for (; !FDAO->Eof() && FDAO->FieldByName("BDCODEMP").AsInteger() == codEmp; FDAO->Next()) {
            TSQLMGR* c = FDAO;
            auto col = std::make_unique<TColaboradorSPEDSocial>();
            const int codCol = c->FieldByName("BDCODCOL").AsInteger();
            col->FCodCadastro = codCol;
            col->FCPF = c->FieldByName("BDCPFCOL").AsString();
            col->FDataNasc = GetESData(DataCampo(c, "BDDATANASCCOL"));
            col->FNome = c->FieldByName("BDNOMCOL").AsString();
            col->FPaisNascimento = c->FieldByName("BDPAISNASC").AsString();
            col->FPaisNacionalidade = c->FieldByName("BDPAISNACION").AsString();
            col->FRaca = GetESRacaCor(c->FieldByName("BDCORCOL").AsInteger());
            col->FEstadoCivil = GetESEstadoCivil(c->FieldByName("BDESTCIVCOL").AsInteger());
            col->FGrauInstrucao = GetESGrauInstrucao(c->FieldByName("BDGRAUINSTCOL").AsInteger());
            col->FCondicaoIngresso = c->FieldByName("BDCONDICAOINGRESSO").AsInteger();
            col->FCEP = c->FieldByName("BDCEPCOL").AsString();
            col->FPaisResidencia = c->FieldByName("BDPAISRES").AsString();
            const int paisRes = c->FieldByName("BDCODPAISRES").AsInteger();
            // A missing country code of 0 counts as living in Brazil.
            col->FResideExterior = paisRes > 0 && paisRes != 105;   // 105: Brazil
            // The foreign address comes from the history table's columns and carries a postal
            // code; the street type is set only for the Brazilian address, which takes its city
            // from the city table.
            if (col->GetEstrangeiro()) {
                col->FLogradouro = c->FieldByName("BDLOGRESTRCOL").AsString();
                col->FBairro = c->FieldByName("BDBAIESTRCOL").AsString();
                col->FCidade = c->FieldByName("BDNOMCIDESTRCOL").AsString();
                col->FCodigoPostal = c->FieldByName("BDCODPOSTESTRCOL").AsString();
                col->FNumero = c->FieldByName("BDNUMESTRCOL").AsString();
                col->FComplemento = c->FieldByName("BDCOMPLESTRCOL").AsString();
            } else {
                col->FTipoLogradouro = int(GetESTipoLogradouro(c->FieldByName("BDLOGRCOL").AsString()));
                col->FLogradouro = c->FieldByName("BDENDCOL").AsString();
                col->FBairro = c->FieldByName("BDBAICOL").AsString();
                col->FNumero = c->FieldByName("BDNUMCOL").AsString();
                col->FComplemento = c->FieldByName("BDCOMPLCOL").AsString();
                col->FCidade = c->FieldByName("BDNOMCID").AsString();
            }
            const std::string cbo = c->FieldByName("BDCODCBO").IsNull() ? "" : c->FieldByName("BDCODCBO").AsString();
            // Puts a hyphen before the last two characters: "512105" becomes "5121-05". Texts of
            // two characters or fewer stay as they are, since the split needs something on the
            // left.
            col->FCBOCodigo = cbo.size() > 2 ? cbo.substr(0, cbo.size() - 2) + "-" + cbo.substr(cbo.size() - 2) : cbo;
            col->FCBODescricao = c->FieldByName("BDDESCCBO").AsString();
            col->FCargo = c->FieldByName("BDCODTFUC").AsInteger();
            col->FDataAdmissao = GetESData(DataCampo(c, "BDDATAADMCOL"));
            col->FDataTerminoContrato = GetESData(DataCampo(c, "BDFIMCONTRATO"));
            col->FDataOpcaoFGTS = GetESData(DataCampo(c, "BDDATAOPCAOFGTSCOL"));
            col->FSalarioFixo = c->FieldByName("BDSALBASECOL").AsFloat();
            col->FPagamento = GetESPagamento(c->FieldByName("BDFORMAPAGTOCOL").AsInteger());
            col->FClausulaAssecuratoria = c->FieldByName("BDCODTIPOCONTRATO").AsInteger() == 2;

            const int pqua = c->FieldByName("BDCODPQUA").AsInteger();
            const int qh = c->FieldByName("BDCODQH").AsInteger();
            // Both codes must be positive and known in the map; otherwise the employee goes out
            // without working periods. A weekday for which DiaSemana returns null is passed over.
            if (pqua > 0 && qh > 0)
                if (auto it = horarios.find({pqua, qh}); it != horarios.end())
                    for (const auto& [dia, ent, sai] : it->second)
                        if (TDiaSPEDSocial* d = col->DiaSemana(dia)) d->AddPeriodo(ent, sai);

            auto chaveDep = [&] {
                // Pairs compare by company first and employee second, so (1, 90) comes before (2,
                // 5), the same order as the dependants query. Call it only after the Eof test,
                // because it reads the current row.
                return std::make_pair(FDAODpn->FieldByName("BDCODEMP").AsInteger(), FDAODpn->FieldByName("BDCODCOL").AsInteger());
            };
            while (!FDAODpn->Eof() && chaveDep() < std::make_pair(codEmp, codCol)) FDAODpn->Next();
            // Dependants of employees who were not selected have been stepped over above; those
            // left with an equal key belong to this employee.
            for (; !FDAODpn->Eof() && chaveDep() == std::make_pair(codEmp, codCol); FDAODpn->Next()) {
                TSQLMGR* d = FDAODpn;
                auto dep = std::make_unique<TDependenteSPEDSocial>();
                const int idade = d->FieldByName("BDIDADE").AsInteger();
                const bool invalido = UpperCase(d->FieldByName("BDINVALIDODPN").AsString()) == "TRUE";
                dep->FCodCadastro = d->FieldByName("BDCODDPN").AsInteger();
                dep->FCPF = d->FieldByName("BDCPFDPN").AsString();
                dep->FNome = d->FieldByName("BDNOMEDPN").AsString();
                dep->FDataNasc = GetESData(DataCampo(d, "BDDATANASCDPN"));
                dep->FDependencia = GetESTipoDependencia(d->FieldByName("BDPARENESCODPN").AsInteger(), idade, invalido);
                // Over 21, the mark holds only while the stored month has not passed. At age 23
                // with BDREFIRDPN 202512 and a current month of 202506 the dependant counts; with
                // 202505 it does not.
                dep->FDependenteIRRF = UpperCase(d->FieldByName("BDDEPIRDPN").AsString()) == "TRUE" &&
                                       (idade <= 21 || d->FieldByName("BDREFIRDPN").AsInteger() >= refAtual);
                // The age limit is inclusive: 14 still counts and 15 does not.
                dep->FDependenteSalFam = UpperCase(d->FieldByName("BDSALFAMDPN").AsString()) == "TRUE" && idade <= 14;
                dep->FDependenteInvalido = invalido;
                col->FDependentes.push_back(std::move(dep));
            }
            // Ownership passes to the employer, so col must not be used after this line.
            emp->FColaboradores.push_back(std::move(col));
            ++FQtdColaboradores;
        }
        // Added even when no employee matched, so the component may receive an employer with an
        // empty list.
        FListaEmp->push_back(std::move(emp));
    }

    using namespace std::placeholders;
    // Sends the tree and lets the component fill FListaRetorno, which FimProcesso reads. The
    // lambdas capture this and route the component's messages to the three inconsistency methods
    // while the call runs.
    FSemErros = FCadDomWEB->CadastraDadosOnline(
        *FListaEmp, *FListaRetorno, FormataData(WP_DATA_ATUAL > 0 ? WP_DATA_ATUAL : Relogio().Agora(), DDMMYYYY_SEP),
        [this](TEmpresaSPEDSocial* e, const std::string& m, int t) { FInconsEmpSpedSocial(e, m, t); },
        [this](TEmpresaSPEDSocial* e, TColaboradorSPEDSocial* c, const std::string& m) { FInconsColSpedSocial(e, c, m); },
        [this](TEmpresaSPEDSocial* e, TColaboradorSPEDSocial* c, TDependenteSPEDSocial* d, const std::string& m) {
            FInconsDepSpedSocial(e, c, d, m);
        },
        true);
}

void TProcessoIntegracaoDomestica::FimProcesso() {
    // Every result is written in one transaction: a failure leaves every status as it was.
    std::vector<std::string> sql;
    // A date of 0 is written as null; others are quoted with the month first for Firebird.
    auto data = [](TDateTime d) { return d > 0 ? QuotedStr(FormataData(d, MMDDYYYY_SEP)) : std::string("null"); };
    for (const auto& e : FListaRetorno->FItens) {
        for (const auto& c : e->FColaboradores) {
            for (const auto& d : c->FDependentes)
                if (d->FStatus != TStatusRetornoSPEDSocial::srIgnorado)
                    sql.push_back("update KRH_EMP_TDEP set BDSTATUS_ES = " + IntToStr(StatusRetornoToInt(c->FStatus)) +
                                  ", BDDATA_ES = " + data(c->FDataIntegracao) + " where BDCODEMP = " +
                                  IntToStr(e->FCodCadastro) + " and BDCODCOL = " + IntToStr(c->FCodCadastro) +
                                  " and BDCODDPN = " + IntToStr(d->FCodCadastro));
            // An ignored employee keeps the stored status and date. The company and employee codes
            // together identify the row.
            if (c->FStatus != TStatusRetornoSPEDSocial::srIgnorado)
                sql.push_back("update KRH_EMP_TCOLCON set BDSTATUS_ES = " + IntToStr(StatusRetornoToInt(c->FStatus)) +
                              ", BDDATA_ES = " + data(c->FDataIntegracao) + " where BDCODEMP = " +
                              IntToStr(e->FCodCadastro) + " and BDCODCOL = " + IntToStr(c->FCodCadastro));
        }
        // Tested apart from the employees, so an employer can be updated when its employees were
        // ignored, and the reverse.
        if (e->FStatus != TStatusRetornoSPEDSocial::srIgnorado)
            sql.push_back("update TEMPRESAS set BDSTATUS_ES = " + IntToStr(StatusRetornoToInt(e->FStatus)) +
                          ", BDDATA_ES = " + data(e->FDataIntegracao) + " where BDCODEMP = " + IntToStr(e->FCodCadastro));
    }
    std::string erroGravacao;
    // No script is run when nothing changed. A returned text is taken as the database's error
    // message, and an empty one as success.
    if (!sql.empty()) erroGravacao = TDAOFactory::Executa_Script(sql);
    if (!erroGravacao.empty() && Inconsistencia)
        Inconsistencia->Add_Erro("Não foi possível gravar a situação do cadastramento no portal do ^eSocial: " + erroGravacao);

    // Read after the save, so a failure to write the statuses counts as an inconsistency too.
    const bool comInconsistencias = Inconsistencia && Inconsistencia->Count() > 0;
    // Fetched now because the component is deleted at the end of this method.
    const std::string msgRetorno = FCadDomWEB->MensagemRetorno();
    // One message at most is shown, the first that applies: no employee selected, the portal's own
    // message, success with or without inconsistencies, then failure with errors listed. Success
    // needs both the portal's result and the saved statuses.
    if (FQtdColaboradores == 0)
        DlgInfOk("Nenhum colaboraodor doméstico selecionado para cadastramento no portal do ^eSocial.");
    else if (!msgRetorno.empty())
        DlgInfOk(msgRetorno);
    else if (FSemErros && erroGravacao.empty())
        DlgInfOk(comInconsistencias
                     ? "As exportação das informações para o portal do ^eSocial finalizou com algumas inconsistências!"
                     : "As informações foram cadastradas no portal do ^eSocial!");
    else if (Inconsistencia && Inconsistencia->CountErros() > 0)
        DlgInfOk("A exportação de dados não foi concluída e necessita de correções. Após realizar as correções "
                 "necessárias, você deve realizar o envio dos dados novamente.");

    // Shows the inconsistency list here, unless the owner is the employee registration form,
    // recognised by its class name in capitals. The list keeps its entries in that case.
    if (Inconsistencia && !(Owner() && UpperCase(Owner()->ClassName()) == "TFRCADCOLABORADORES"))
        Inconsistencia->Execute();

    // Releases what InicioProcesso and Processo created, so the next export starts with new
    // objects.
    delete FCadDomWEB;
    FCadDomWEB = nullptr;
    FListaEmp.reset();
    FListaRetorno.reset();
}

}  // namespace ondrel
