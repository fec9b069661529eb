/*
 * Edits a document number (CPF, PIS or voter registration) and checks it against the HR tables.
 * The kind given to SetTipoDocumentoRH steers nearly everything else: mask, captions, lookup form,
 * popup table, grid query and the checks made by Search. Search clears the old mark, looks for a
 * duplicate through the master code edit, and then goes on to the PIS or the CPF check. The
 * outcome travels partly as a return value and partly as the edit's inconsistency mark, so both
 * have to be read together. The kind, the master edit and the period edits must be in place before
 * CreateSearchComponent, since KeyDown only feeds a popup that already exists.
 */
#include "ui/uMaskEdit_Documentos_RH.h"

#include <cctype>
#include <memory>

#include "core/uPaletaComponentes_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_Search_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPackagesUtil.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "people/uRH_COLCON_DOCDBMGR.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

namespace {
// The constant exists only for its initializer, which registers the component during static
// initialization. The order between source files is not fixed at that point, so the lambda should
// not lean on globals set up elsewhere.
const bool cRegistradoDocumentosRH = [] {
    RegisterComponents("RH Data Controls", {{"TMaskEdit_Documentos_RH", [](TComponent* o) -> TComponent* {
                                                 return new TMaskEdit_Documentos_RH(o);
                                             }}});
    return true;
}();

// A date as our SQL text takes it: 'mm/dd/yyyy'.
std::string DataSQLDoc(TDateTime prData) { return QuotedStr(FormataData(prData, MMDDYYYY_SEP)); }

// The first and the last day of the host's competence month.
void DiasCompetenciaDoc(TDateTime& prPrimeiro, TDateTime& prUltimo) {
    // The reference is a yyyymm number: 202402 gives 202402 / 100 = 2024 and 202402 % 100 = 2, so
    // the range runs from 1 to 29 February 2024. GetRefMicro supplies it when the host has set no
    // positive reference.
    const int ref = WP_REFERENCIA > 0 ? WP_REFERENCIA : GetRefMicro();
    prPrimeiro = EncodeDate(ref / 100, ref % 100, 1);
    prUltimo = DateOf(EndOfTheMonth(prPrimeiro));
}

// Every occurrence of prDe in prTexto replaced.
std::string TrocaTodosDoc(std::string prTexto, const std::string& prDe, const std::string& prPara) {
    // The search resumes after the inserted text. The replacements used here contain the searched
    // name ("BDCODEMP" becomes "COL.BDCODEMP"), so resuming at p would find it again forever. prDe
    // must not be empty, and the match is case-sensitive and blind to word limits.
    for (size_t p = prTexto.find(prDe); p != std::string::npos; p = prTexto.find(prDe, p + prPara.size()))
        prTexto.replace(p, prDe.size(), prPara);
    return prTexto;
}

// Strips mask punctuation and blanks. An untouched masked edit still returns its literals, so an
// empty result here, not an empty Text(), tells that nothing was typed.
std::string SemSinaisDoc(const std::string& prTexto) {
    std::string r;
    for (char c : prTexto)
        if (c != '.' && c != '-' && c != '/' && c != ' ') r += c;
    return r;
}

// A typed CPF prefix in the CPF's own mask: "1234567" -> "123.456.7".
std::string MascaraPrefixoCPF(const std::string& prTexto) {
    // Old punctuation goes first, so partly masked input is regrouped correctly. A separator
    // appears only once a digit follows it: "123" stays "123", "1234" becomes "123.4", and
    // "12345678901" becomes "123.456.789-01". Digits past the eleventh are dropped.
    std::string d;
    for (char c : prTexto)
        if (c != '.' && c != '-') d += c;
    if (d.size() <= 3) return d;
    if (d.size() <= 6) return d.substr(0, 3) + "." + d.substr(3);
    if (d.size() <= 9) return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6);
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

// Decides between a search by CPF and one by name. The cast matters because std::isdigit is
// undefined for negative values, which an accented first letter gives where char is signed.
bool ComecaComDigitoDoc(const std::string& prTexto) {
    return !prTexto.empty() && std::isdigit(static_cast<unsigned char>(prTexto[0]));
}
}  // namespace

TMaskEdit_Documentos_RH::TMaskEdit_Documentos_RH(TComponent* AOwner) : TMaskEdit_Documentos_QEV(AOwner) {
    SetTipoDocumentoRH(drhNenhum);
}

// A kind other than drhNenhum forces the base type to tdOutros, so later code must test the HR
// kind and not only TipoDocumento(). The text is cleared at the end, therefore set the kind before
// filling in a value.
void TMaskEdit_Documentos_RH::SetTipoDocumentoRH(TTypeDocumentoRH prTipo) {
    FTipoDocumentoRH = prTipo;
    if (prTipo != drhNenhum) SetTipoDocumento(tdOutros);
    if (prTipo == drhPIS) {
        // The "1" field of the mask keeps the literals in Text(), so a PIS is read and compared
        // with its dots. Eleven digits plus three dots make the maximum length of 14.
        SetEditMask("!999.99999.99.9;1; ");
        SetMaxLength(14);
    } else if (prTipo == drhTitEleitor) {
        // Twelve digits and the slash make 13 characters.
        SetEditMask("!9999999999/99;1; ");
        SetMaxLength(13);
    }
    Clear();
}

// Gives null when there is no master or when it is of another class; callers test for that or pass
// the null on.
TEdit_Codigo_Search_QEV* TMaskEdit_Documentos_RH::GetEditEmpresa() const {
    return dynamic_cast<TEdit_Codigo_Search_QEV*>(EditMaster());
}

// The first date edit among the company's masters wins. FEditAnoRH serves when there is no company
// edit or it lists no date, and may itself be null.
TEdit_Date_Padrao_QEV* TMaskEdit_Documentos_RH::GetEditData() const {
    if (TEdit_Codigo_Search_QEV* empresa = GetEditEmpresa()) {
        for (const TEditMasterItem& m : empresa->EditsMaster())
            if (auto* data = dynamic_cast<TEdit_Date_Padrao_QEV*>(m.EditMaster)) return data;
    }
    return FEditAnoRH;
}

// ------------------------------------------------------------------ kinds' texts and forms

std::string TMaskEdit_Documentos_RH::GetDescricaoTodos() const {
    // With drhNenhum the base type decides, since a plain CPF edit has no HR kind. VerificaCPF
    // shows this text when an empty value stands for everybody.
    switch (FTipoDocumentoRH) {
        case drhNenhum: return TipoDocumento() == tdCPF ? "Todos os CPF's" : "";
        case drhPIS:
        case drhTitEleitor: return "";
        case drhCPFTrabalhador: return "Todos os trabalhadores";
        default: return "Todos os CPF's";
    }
}

std::string TMaskEdit_Documentos_RH::GetDescricaoSelecionados() const {
    switch (FTipoDocumentoRH) {
        case drhNenhum:
        case drhPIS:
        case drhTitEleitor: return "";
        case drhCPFMultVinc: return "Trabalhadores selecionados";
        default: return "CPF's selecionados";
    }
}

// Not the same set as the kinds with a lookup form: drhCPFMultVinc selects several but has no
// form, while drhCPFBenefDIRF has a form and is absent here.
bool TMaskEdit_Documentos_RH::IsMultiSelectTexto() const {
    return FTipoDocumentoRH == drhCPFMultVinc || FTipoDocumentoRH == drhCPFTrabalhador ||
           FTipoDocumentoRH == drhCPFTrabalhadorDIRF || FTipoDocumentoRH == drhCPF_DIRF ||
           FTipoDocumentoRH == drhCPFImpFicha5002;
}

// An empty name means the kind has no lookup form, and ChamaConsulta then does nothing further.
std::string TMaskEdit_Documentos_RH::GetFormConsulta() const {
    switch (FTipoDocumentoRH) {
        case drhCPFTrabalhador:
        case drhCPFTrabalhadorDIRF:
        case drhCPF_DIRF:
        case drhCPFImpFicha5002: return "TfrConsultaCPFTrabalhador";
        case drhCPFBenefDIRF: return "TfrConsultaBeneficiariosDirf";
        default: return "";
    }
}

std::string TMaskEdit_Documentos_RH::CaptionSelecao() const {
    return FTipoDocumentoRH == drhCPFMultVinc ? "Seleção de CPF com mais de um vínculo" : "Seleção de trabalhadores";
}

// ------------------------------------------------------------------ popup and spelled search

void TMaskEdit_Documentos_RH::CreateSearchComponent() {
    // A second call keeps the existing popup, so changing the kind afterwards does not change its
    // table.
    if (Designing || FSearchComponent) return;
    // Kinds that map to no table get no popup, and KeyDown then ignores typing for them.
    // drhCPFTrabalhadorDIRF is one of these, unlike drhCPF_DIRF.
    const char* tabela = FTipoDocumentoRH == drhCPFTrabalhador || FTipoDocumentoRH == drhCPF_DIRF ? "SP_KRH_EMP_TCOLCON_CAD"
                         : FTipoDocumentoRH == drhCPFImpFicha5002                                 ? "SP_KRHF_IMPORTAFICHA5002"
                                                                                                   : nullptr;
    if (!tabela) return;
    FSearchComponent = new TSearchComponent(Owner());
    FSearchComponent->TableName = tabela;
    FSearchComponent->LimiteBusca = 99;
    FSearchComponent->AddField("BDCPFCOL", "CPF", ltString, true);
    FSearchComponent->AddField("BDNOMCOL", "Nome", ltString);
    // The handler is copied at this moment; one assigned to the edit later does not reach the
    // popup.
    FSearchComponent->OnGetReferencia = OnGetReferencia;
    // The master restricts the popup by its own code.
    if (auto* mestre = dynamic_cast<TEdit_Codigo_Search*>(EditMaster())) {
        // The master's list is rebuilt to hold only itself, keyed by BDCODEMP, and is then copied
        // to the popup. Masters added to it earlier are dropped, and GetEditData reads that same
        // list when the master is a company edit.
        mestre->EditsMaster().clear();
        mestre->AddEditsMaster(mestre, "BDCODEMP", dtInteger);
        for (const TEditMasterItem& m : mestre->EditsMaster()) FSearchComponent->addMaster(m);
    }
}

// Builds a list with one row per CPF. The inner select gives a row per contract, with the social
// name when the company's parameters ask for it and it is filled in; the outer one groups by CPF
// and keeps the greatest name, so a person with several contracts appears once.
std::string TMaskEdit_Documentos_RH::SQLSoletrado(const std::string& prFiltro, bool prPorCPF) const {
    std::string codEmp;
    TDateTime ini, fim;
    TRH_COLCON_CADMGR::ExtraiDadosCPF(nullptr, FEditAnoRH, FEditDataFim, codEmp, ini, fim);
    // Without a start edit the period is not taken from the extraction: both ends are reset to the
    // zero date.
    if (!FEditAnoRH) ini = fim = TDateTime();
    int empresa = 0;
    if (TEdit_Codigo_Search_QEV* e = GetEditEmpresa()) empresa = e->ValorInteger();
    // The payroll tables are compared by year and month, while admission and termination use the
    // full dates, so the period is kept in both forms.
    const std::string r1 = IntToStr(TDateTime_QEV::GetAnoMes(ini)), r2 = IntToStr(TDateTime_QEV::GetAnoMes(fim));
    // The registration row in force is found per contract in a derived table of the contracts.
    std::string sql =
        "select BDCPFCOL, BDNOMCOL from (select BDCPFCOL, max(BDNOMCOL) as BDNOMCOL from (select COL.BDCPFCOL, case when "
        "(FIS.BDNMSOCIAL <> " + QuotedStr("") + " and PAR.BDUSANOMESOCIAL = " + QuotedStr("TRUE") +
        ") then FIS.BDNMSOCIAL "
        "else CAD.BDNOMCOL "
        "end BDNOMCOL "
        "from KRH_EMP_TCOLCON COL "
        "inner join TEMPRESAS EMP on (COL.BDCODEMP = EMP.BDCODEMP) "
        "left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP) and (RESC.BDCODCOL = COL.BDCODCOL) "
        "left outer join(select X.BDCODEMP, X.BDCODCOL, X.BDEMAIL2COL, coalesce((select max(D1.BDREFCOL) "
        "from KRH_EMP_TCOLCON_CAD D1 "
        "where D1.BDCODEMP = X.BDCODEMP and "
        "D1.BDCODCOL = X.BDCODCOL and "
        "cast(D1.BDREFCOL as varchar(6)) <= (select trim(rdb$get_context('USER_SESSION', 'W_ANOMES')) "
        "from RDB$DATABASE)), "
        "(select min(D1.BDREFCOL) from KRH_EMP_TCOLCON_CAD D1 "
        "where D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL)) as BDREFCOL "
        "from KRH_EMP_TCOLCON X) CAD_REF_MAX on (CAD_REF_MAX.BDCODEMP = COL.BDCODEMP) and "
        "(CAD_REF_MAX.BDCODCOL = COL.BDCODCOL) "
        "join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = CAD_REF_MAX.BDCODEMP and "
        "CAD.BDCODCOL = CAD_REF_MAX.BDCODCOL and CAD.BDREFCOL = CAD_REF_MAX.BDREFCOL) "
        "left join KRH_EMP_TCOLCON_FIS FIS on (FIS.BDCODEMP = CAD_REF_MAX.BDCODEMP and "
        "FIS.BDCODCOL = CAD_REF_MAX.BDCODCOL and FIS.BDREFCOL = (select max(BDREFCOL) "
        "from KRH_EMP_TCOLCON_FIS "
        "where BDCODEMP = CAD.BDCODEMP and BDCODCOL = CAD.BDCODCOL and BDREFCOL <= CAD_REF_MAX.BDREFCOL)) "
        "left join KRHF_BASE_TEMPPAR PAR on (CAD.BDCODEMP = PAR.BDCODEMP and "
        "PAR.BDREFEMP = (select max(BDREFEMP) "
        "from KRHF_BASE_TEMPPAR "
        "where BDCODEMP = PAR.BDCODEMP and "
        "BDREFEMP <= CAD_REF_MAX.BDREFCOL)) "
        "where ";
    // Both forms end in "and " because the company condition follows in either case. Digits are
    // masked before the comparison, so "1234" searches for '%123.4%'; names are compared under the
    // WIN_PTBR collation.
    if (!prFiltro.empty()) {
        if (prPorCPF) sql += "(COL.BDCPFCOL like " + QuotedStr("%" + MascaraPrefixoCPF(prFiltro) + "%") + ") and ";
        else sql += "(CAD.BDNOMCOL collate WIN_PTBR like " + QuotedStr("%" + prFiltro + "%") + ") and ";
    }
    // The text stops inside an open exists(. Each pass of the loop closes the previous one and
    // opens the next, and the line after the loop closes the last together with the outer group.
    // Keep that pattern when adding a table.
    std::string folha = "(exists(select fc.bdcodemp        from KRHF_EMP_TFOLHACOMP fc        where fc.BDCODEMP = "
                        "COL.BDCODEMP and        fc.BDCODCOL = COL.BDCODCOL and        fc.BDREFIRRFESOCIAL >= " +
                        r1 + " and fc.BDREFIRRFESOCIAL <=" + r2;
    for (const char* t : {"KRHF_EMP_TFOLHACOMPINT", "KRHF_EMP_TFOLTOMCOMP", "KRHF_EMP_TFOLTOMCOMPINT", "KRHF_EMP_TFOLHAAVULSA"})
        folha += std::string(") OR ") + "exists(select fc.bdcodemp " + "       from " + t + " fc " +
                 "       where fc.BDCODEMP = COL.BDCODEMP and " + "       fc.BDCODCOL = COL.BDCODCOL and " +
                 "       fc.BDREFIRRFESOCIAL >= " + r1 + " and fc.BDREFIRRFESOCIAL <=" + r2;
    folha += ")) ";
    // SQL binds "and" tighter than "or": a contract qualifies if it was in force in the period, or
    // if any of the payroll tables has a row for it there. Someone dismissed in January but paid
    // in March is thus still found for March. The payment date of the termination takes precedence
    // over its own date. The two brackets after the payroll part close this group and the inner
    // derived table.
    sql += "EMP.BDCODEMP = " + IntToStr(empresa) + "  and (" + "(COL.BDDATAADMCOL <= " + DataSQLDoc(fim) + ") and " +
           "((RESC.BDDATARESCISAO is null) or (coalesce(RESC.BDDATAPAGRESCISAO, RESC.BDDATARESCISAO) >= " +
           DataSQLDoc(ini) + ")) or " + folha + ")) " + "group by BDCPFCOL)";
    return sql;
}

// The rows come from a stored procedure, which receives the company condition as a quoted text
// argument, not as part of this statement's own where clause.
std::string TMaskEdit_Documentos_RH::SQLSoletrado5002(const std::string& prTexto) const {
    std::string empresas;
    if (TEdit_Codigo_Search_QEV* e = GetEditEmpresa()) {
        empresas = e->GetSQLMultiSelectString("BDCODEMP");
        // Uppercasing comes first because the replacement is case-sensitive; the column then
        // carries the ARQ alias.
        if (!empresas.empty()) empresas = TrocaTodosDoc(UpperCase(empresas), "BDCODEMP", "ARQ.BDCODEMP");
    }
    std::string sql = " SELECT BDCPF as BDCPFCOL, BDNOME AS BDNOMCOL  FROM SP_KRHF_IMPORTAFICHA5002(" +
                      QuotedStr(empresas) + ", " + QuotedStr("") + ", " + QuotedStr("") + ", " + " NULL, " + " NULL, 2";
    // The last two arguments are the search mode and its text: nulls for no filter, 1 for text
    // starting with a digit, 2 for the rest. "123" ends the call with ", 1, '123')", without the
    // CPF mask that SQLSoletrado applies.
    if (prTexto.empty()) sql += ", null, null)";
    else if (ComecaComDigitoDoc(prTexto)) sql += ", 1, " + QuotedStr(prTexto) + ")";
    else sql += ", 2, " + QuotedStr(prTexto) + ")";
    return sql;
}

// The first character alone chooses the search, so text such as "1ana" is looked up as a CPF.
std::string TMaskEdit_Documentos_RH::getSearchSelect(const std::string& prTexto) const {
    if (FTipoDocumentoRH == drhCPFImpFicha5002) return SQLSoletrado5002(prTexto);
    if (prTexto.empty()) return SQLSoletrado("", false);
    return SQLSoletrado(prTexto, ComecaComDigitoDoc(prTexto));
}

void TMaskEdit_Documentos_RH::ChamaConsulta() {
    LimpaInconsistencia();
    const std::string form = GetFormConsulta();
    if (form.empty()) return;
    // The form receives these objects by position, so absent edits stay in the list as null
    // instead of being skipped. The 5002 kind passes just the company and the date.
    std::vector<TObject*> objetos{GetEditEmpresa(), GetEditData()};
    if (FTipoDocumentoRH != drhCPFImpFicha5002) {
        objetos.push_back(this);
        objetos.push_back(GetEditDataFim());
    }
    TPackagesUtil::CarregaFormParamsObj(form, this, objetos, 0, 0);
}

void TMaskEdit_Documentos_RH::KeyDown(Word& prKey, TShiftState prShift) {
    // Comparing the class name limits this to the exact class: a descendant with its own ClassName
    // goes on to the popup code. When the grid handler is set it takes the key over completely.
    if (ClassName() == "TMaskEdit_Documentos_RH" && OnKeyDownGrid) {
        OnKeyDownGrid(this, prKey, prShift);
        return;
    }
    constexpr Word cNumPad0 = 0x60, cNumPad9 = 0x69, cF1 = 0x70, cF24 = 0x87;
    // A key of 0 has already been consumed, and function keys are left to the form.
    if (!FSearchComponent || prKey == 0 || (prKey >= cF1 && prKey <= cF24)) return;
    std::string c;
    // Numeric keypad codes are not character codes, so they are translated: 0x61 becomes '1'. The
    // operator keys are mapped one by one, and in the last branch the key code itself serves as
    // the character, as with 0x41 for 'A'.
    if (prKey >= cNumPad0 && prKey <= cNumPad9) c = std::string(1, char('0' + (prKey - cNumPad0)));
    else if (prKey == 0x6A) c = "*";
    else if (prKey == 0x6B) c = "+";
    else if (prKey == 0x6C) c = ".";
    else if (prKey == 0x6D) c = "-";
    else if (prKey == 0x6E) c = ",";
    else if (prKey == 0x6F) c = "/";
    else if (prKey < 33 || prKey > 46) c = std::string(1, char(prKey));   // not a navigation or editing key
    if (!c.empty()) FSearchComponent->Execute(c);
}

void TMaskEdit_Documentos_RH::DoExit() {
    // The grid learns through the second argument whether the value is acceptable: true when no
    // inconsistency is marked.
    if (ClassName() == "TMaskEdit_Documentos_RH" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

// ------------------------------------------------------------------ selection grids

TRH_COLCON_CADMGR* TMaskEdit_Documentos_RH::SetConsultaDAO() {
    // Prepares the query behind the selection grid. The manager is handed out as a raw pointer and
    // not kept here; kinds without a grid query give null, which the caller has to expect.
    switch (FTipoDocumentoRH) {
        case drhCPFTrabalhador: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            mgr->Select_CPF_Ativo_CheckBoxObj(GetEditEmpresa(), GetEditData(), nullptr, GetEditDataFim());
            return mgr;
        }
        case drhCPFTrabalhadorDIRF:
        case drhCPF_DIRF: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            // The DIRF kinds pass no end date, matching the way VerificaCPF looks them up.
            mgr->Select_CPF_Ativo_CheckBoxObj(GetEditEmpresa(), GetEditData(), nullptr, nullptr);
            return mgr;
        }
        case drhCPFImpFicha5002: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            mgr->Select_CPF_AtivoObj_Importacao_Ficha_5002(GetEditEmpresa(), GetEditData(), GetEditDataFim(),
                                                           nullptr, true);
            return mgr;
        }
        case drhCPFBenefDIRF: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            mgr->CommandText("select BDCODEMP, BDCPFCOL, BDCPFBENEF, BDANOMESDIRF, BDANODIRF, BDVALDIRF, "
                             "BDDATANASCBENEF, BDNOMBENEF from KRH_EMP_TVALBENEF_DIRF_CPF");
            return mgr;
        }
        default:
            return nullptr;
    }
}

// Only drhCPFMultVinc needs a query of its own; the other kinds share SetConsultaDAO, including
// its null result.
TDAOFactory* TMaskEdit_Documentos_RH::SetConsultaGrade() {
    if (FTipoDocumentoRH != drhCPFMultVinc) return SetConsultaDAO();
    // Lists CPFs that occur more than once across contracts and third parties. "union all" is
    // essential: a plain union would merge equal rows before they are counted. One contract plus
    // one third-party record counts as 2 and is listed. Third parties with a slash in their number
    // are left out, as a CNPJ has one and a CPF does not. A null company situation counts as
    // active.
    TRH_COLCON_DOCMGR* mgr = TRH_COLCON_DOCMGR::CreateMgr(this, false);
    // Active companies only: an inactive company has situation 1.
    mgr->CommandText(
        "select BDCPFCOL as \"CPF\", MAX(BDNOMCOL) as \"Nome\" from (select COL.BDCPFCOL, CAD.BDNOMCOL from "
        "KRH_EMP_TCOLCON COL inner join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = COL.BDCODEMP) and "
        "(coalesce(EMP.BDSITEMP, 0) <> 1) left outer join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP) and (CAD.BDCODCOL = "
        "COL.BDCODCOL) union all select CAST(TER.BDCGCTER as VARCHAR(14)) as BDCPFCOL, TER.BDNOMETER as BDNOMCOL from "
        "VW_TTERCEIRO TER where (POSITION('/' in TER.BDCGCTER) = 0)) group by BDCPFCOL having COUNT(*) > 1");
    return mgr;
}

// ------------------------------------------------------------------ checks

void TMaskEdit_Documentos_RH::MarcaDuplicado(const std::string& prTexto) {
    // Sets the mark that Search tests right after the duplicate check, then returns the user to
    // the field. VerificaCPF also uses it for documents that were not found.
    pInconsistencia(prTexto);
    SetFocus();
}

// True means the matter is settled and Search stops. False covers both "no duplicate" and
// "duplicate marked", so the caller must look at Inconsistencia() next. A master that is not an HR
// code edit skips the check.
bool TMaskEdit_Documentos_RH::VerificaDuplicidadeCadastro() {
    auto* mestre = dynamic_cast<TEdit_Codigo_Search_RH*>(EditMaster());
    if (!mestre) return false;
    const TTypeCodeRH tipo = mestre->TipoCodigo();
    // An informed code is excluded from the queries so that a record does not collide with itself;
    // a new record has no code, and then any match counts.
    const bool temCodigo = mestre->ValorInformado();
    const std::string codigo = IntToStr(mestre->ValorInteger());
    const std::string documento = QuotedStr(Text());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    if ((tipo == tcColaborador || tipo == tcContribuinte || tipo == tcColCon) && TipoDocumento() == tdOutros &&
        FTipoDocumentoRH == drhPIS) {
        if (EstaImportandoConcorrentes()) return false;
        TDateTime primeiro, ultimo;
        // Only contracts in force during the competence month count. For 202403, someone dismissed
        // on 28 February is ignored and someone dismissed on 3 March still blocks the PIS. The
        // query also looks only at each contract's latest document row, so a PIS corrected since
        // then does not collide.
        DiasCompetenciaDoc(primeiro, ultimo);
        // The three joined tables all have BDCODEMP, so the master conditions must name the alias
        // or the column would be ambiguous.
        const std::string mestres = TrocaTodosDoc(mestre->GetSQLEditsMaster(true), "BDCODEMP", "TDOC.BDCODEMP");
        // Without masters the conditions open the where clause themselves.
        q->CommandText(
            "select BDPISCOL from KRH_EMP_TCOLCON_DOCREF TDOC join KRH_EMP_TCOLCON COL on COL.BDCODEMP = TDOC.BDCODEMP and "
            "COL.BDCODCOL = TDOC.BDCODCOL left outer join KRH_EMP_TRESCISAO RESC on RESC.BDCODEMP = TDOC.BDCODEMP and "
            "RESC.BDCODCOL = TDOC.BDCODCOL " +
            (mestres.empty() ? std::string(" where ") : mestres + " and ") + "(TDOC.BDPISCOL = " + documento + ") and " +
            (temCodigo ? "(TDOC.BDCODCOL <> " + codigo + ") and " : std::string()) +
            "(TDOC.BDREFCOL = (select max(BDREFCOL) from KRH_EMP_TCOLCON_DOCREF where BDCODEMP = TDOC.BDCODEMP and "
            "BDCODCOL = TDOC.BDCODCOL)) and " +
            "(COL.BDDATAADMCOL <= " + DataSQLDoc(ultimo) + ") and " + "((RESC.BDDATARESCISAO is null) or "
            "(RESC.BDDATARESCISAO >= " + DataSQLDoc(primeiro) + ")) ");
        if (q->IsEmpty()) return false;
        // An accepted duplicate ends Search with true, so the PIS digits are not validated
        // afterwards. Otherwise the mark is set and false is returned.
        if (AceitaJaCadastrado) {
            if (MsgAvisoJaCadastrado) DlgInfOk("^PIS já cadastrado em outro colaborador");
            return true;
        }
        MarcaDuplicado("^PIS já cadastrado em outro colaborador");
        return false;
    }
    if (tipo == tcTerceiro) {
        // These conditions are appended after an existing where clause, unlike the variant
        // requested with true for the PIS query above.
        const std::string mestres = mestre->GetSQLEditsMaster(false);
        if (temCodigo)
            q->CommandText("select BDPISTER from KRH_BASE_TTERC_DOCREF where (bdPISTER = " + documento + ")" +
                           " and bdCODTER <> " + codigo + mestres);
        else
            q->CommandText("select BDPISTER from KRH_BASE_TTERC_DOCREF where (BDPISTER = " + documento + ")" + mestres);
        if (q->IsEmpty() || EstaImportandoConcorrentes()) return false;
        const char* texto = "Número de inscrição já cadastrado em outro terceiro";
        if (!AceitaJaCadastrado) {
            MarcaDuplicado(texto);
            return false;
        }
        // An accepted duplicate settles the search only when the third party has no code yet or no
        // row in KRH_BASE_TTERC_DOC. With such a row the result is false and nothing is marked, so
        // Search continues with its remaining checks.
        bool semDocumento = !temCodigo;
        if (temCodigo) {
            std::unique_ptr<TSQLMGR> d(TSQLMGR::CreateMgr(nullptr));
            d->CommandText("select bdCODTER from KRH_BASE_TTERC_DOC where bdCODTER = " + codigo + mestres);
            semDocumento = d->IsEmpty();
        }
        if (semDocumento) {
            if (MsgAvisoJaCadastrado) DlgInfOk(texto);
            return true;
        }
        return false;
    }
    if (tipo == tcMedico) {
        q->CommandText("select BDCPFMED from KRH_BASE_TMEDICOS where (BDCPFMED = " + documento + ")" +
                       (temCodigo ? " and BDCODMED <> " + codigo : std::string()));
        if (!q->IsEmpty() && !EstaImportandoConcorrentes()) {
            const char* texto = "CPF já cadastrado em outro médico";
            if (!AceitaJaCadastrado) MarcaDuplicado(texto);
            else if (MsgAvisoJaCadastrado) DlgInfOk(texto);
        }
        // True even when nothing was found: for a doctor the CPF is compared with other doctors
        // only, and Search must not go on to the contracts.
        return true;
    }
    return false;
}

void TMaskEdit_Documentos_RH::VerificaPIS() {
    // The cheap exits come first: nothing typed, Esc pressed or a valid number leave the field as
    // it is.
    if (SemSinaisDoc(Text()).empty() || TeclouEsc() || GetPIS_OK(Text())) return;
    // An import cannot stop for a dialog, so an invalid number is removed silently.
    if (EstaImportandoConcorrentes()) {
        Clear();
        return;
    }
    const auto* mestre = dynamic_cast<const TEdit_Codigo_Search_RH*>(EditMaster());
    const TTypeCodeRH tipo = mestre ? mestre->TipoCodigo() : tcNenhumRH;
    DlgInfOk(tipo == tcContribuinte ? "^NIT/^PIS/^Pasep inválido"
             : tipo == tcTerceiro   ? "Número de inscrição inválido"
                                    : "^PIS inválido");
    // Here the invalid number is reported but kept without a mark.
    if (AceitaErrado) return;
    // The dialog has already told the user what is wrong, so the mark carries no text.
    pInconsistencia("");
    TextoSelecionado = true;
}

// One lookup serves two purposes. For the worker, 5002 and DIRF kinds an empty result may be an
// error, since the person is expected to exist; for a plain CPF an empty result is the good case
// and a match means the number is taken.
void TMaskEdit_Documentos_RH::VerificaCPF() {
    // An accepted empty value skips the lookup; with multiple selection the panel then says that
    // everybody is included.
    if (AceitaVazio && SemSinaisDoc(Text()).empty()) {
        if (Panel()) Panel()->SetCaption(AceitaMultiSelecao ? GetDescricaoTodos() : "");
        return;
    }
    const std::string cpf = QuotedStr(Text());
    const bool dirf = FTipoDocumentoRH == drhCPFTrabalhadorDIRF || FTipoDocumentoRH == drhCPF_DIRF;
    // The pointer takes each manager before its select runs, so it is freed on the early returns
    // and if the select throws.
    std::unique_ptr<TDAOFactory> achados;
    if (dirf || FTipoDocumentoRH == drhCPFTrabalhador) {
        auto* m = TRH_COLCON_CADMGR::CreateMgr(this, false);
        achados.reset(m);
        m->Select_CPF_AtivoObj(GetEditEmpresa(), GetEditData(), this, dirf ? nullptr : GetEditDataFim());
    } else if (FTipoDocumentoRH == drhCPFImpFicha5002) {
        auto* m = TRH_COLCON_CADMGR::CreateMgr(this, false);
        achados.reset(m);
        m->Select_CPF_AtivoObj_Importacao_Ficha_5002(GetEditEmpresa(), nullptr, nullptr, this, false);
    } else if (FTipoDocumentoRH == drhCPFBenefDIRF) {
        auto* m = TSQLMGR::CreateMgr(nullptr);
        achados.reset(m);
        // A beneficiary is searched under one company and under the worker whose CPF is in
        // FEditMasterRH. The name is aliased to BDNOMCOL so that the panel code can read the same
        // field for the DIRF kinds.
        const int empresa = GetEditEmpresa() ? GetEditEmpresa()->ValorInteger() : 0;
        m->CommandText("SELECT BDCPFBENEF,BDNOMBENEF as \"BDNOMCOL\" FROM KRH_EMP_TVALBENEF_DIRF_CPF where bdcodemp= " +
                       IntToStr(empresa) + " and bdcpfcol=" + QuotedStr(FEditMasterRH ? FEditMasterRH->Text() : "") +
                       " and bdcpfbenef=" + cpf);
    } else {
        auto* m = TSQLMGR::CreateMgr(nullptr);
        achados.reset(m);
        std::string mestres;
        const auto* codigo = dynamic_cast<const TEdit_Codigo_Search*>(EditMaster());
        if (codigo) {
            // The text is uppercased so that the case-sensitive replacement finds both key
            // columns, which also exist in the joined termination table.
            mestres = UpperCase(codigo->GetSQLEditsMaster(true));
            // Both key columns name the contract's alias.
            mestres = TrocaTodosDoc(TrocaTodosDoc(mestres, "BDCODEMP", "COL.BDCODEMP"), "BDCODCOL", "COL.BDCODCOL");
        }
        // The master's own code is left out of the match, as in the PIS check, so editing an
        // existing person does not report that same person.
        const auto* rh = dynamic_cast<const TEdit_Codigo_Search_RH*>(EditMaster());
        TDateTime primeiro, ultimo;
        DiasCompetenciaDoc(primeiro, ultimo);
        m->CommandText("select COL.BDCPFCOL from KRH_EMP_TCOLCON COL left outer join KRH_EMP_TRESCISAO RESC on "
                       "RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = COL.BDCODCOL " +
                       mestres + (mestres.empty() ? " where " : " and") + "(COL.BDCPFCOL = " + cpf + ") and " +
                       (rh && rh->ValorInformado() ? "(COL.BDCODCOL <> " + IntToStr(rh->ValorInteger()) + ") and "
                                                   : std::string()) +
                       "(COL.BDDATAADMCOL <= " + DataSQLDoc(ultimo) + ") and " +
                       "((RESC.BDDATARESCISAO is null) or (RESC.BDDATARESCISAO >= " + DataSQLDoc(primeiro) + ")) ");
    }
    if (achados->IsEmpty()) {
        // Without a panel, a CPF that was not found passes with no message at all.
        if (!Panel()) return;
        Panel()->SetCaption("");
        if (AceitaNaoCadastrado) return;
        // A kind that sets no text here, such as a plain CPF, is not marked. For
        // drhCPFTrabalhadorDIRF the message is also held back when the user left with the up
        // arrow.
        const char* texto = nullptr;
        if (FTipoDocumentoRH == drhCPFTrabalhador || FTipoDocumentoRH == drhCPFImpFicha5002)
            texto = "^Trabalhador não encontrado!";
        else if (FTipoDocumentoRH == drhCPFTrabalhadorDIRF && !TeclouSetaCima)
            texto = "^Não existe lançamento de valores para DIRF vinculado a esse CPF.";
        else if (FTipoDocumentoRH == drhCPF_DIRF)
            texto = "^Não existe informações para este CPF.";
        if (texto) MarcaDuplicado(texto);
        return;
    }
    if (Panel()) {
        if (dirf || FTipoDocumentoRH == drhCPFBenefDIRF) {
            Panel()->SetCaption(achados->FieldByName("BDNOMCOL").AsString());
        } else {
            // The lookups of the remaining kinds are not relied on for a name, so it is read
            // separately from the first contract with this CPF, in whichever company that is.
            std::unique_ptr<TSQLMGR> nome(TSQLMGR::CreateMgr(nullptr));
            nome->CommandText("select first 1 COL.BDCPFCOL, CAD.BDNOMCOL from KRH_EMP_TCOLCON COL left outer join "
                              "VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP) and (CAD.BDCODCOL = "
                              "COL.BDCODCOL) where (COL.BDCPFCOL = " + cpf + ")");
            Panel()->SetCaption(nome->IsEmpty() ? "" : nome->FieldByName("BDNOMCOL").AsString());
        }
    }
    // For the two DIRF worker kinds a match is the wanted result. The other kinds continue, so a
    // drhCPFTrabalhador field passes a found CPF unmarked only with AceitaJaCadastrado set.
    if (dirf) return;
    const char* texto = "^CPF já cadastrado em outro colaborador ou contribuinte";
    if (AceitaJaCadastrado) {
        if (MsgAvisoJaCadastrado) DlgInfOk(texto);
    } else {
        MarcaDuplicado(texto);
    }
}

void TMaskEdit_Documentos_RH::Search() {
    // The old mark must go first, or the test after the duplicate check would stop on the previous
    // value's error.
    LimpaInconsistencia();
    if (EditMaster() && VerificaDuplicidadeCadastro()) return;
    // Catches the duplicate that was marked while the check returned false.
    if (Inconsistencia()) return;
    if (TipoDocumento() == tdOutros && FTipoDocumentoRH == drhPIS) {
        VerificaPIS();
        return;
    }
    // Relies on the order of the enumeration: kinds from drhCPFMultVinc onward are treated as CPF,
    // because their base type is tdOutros. A new kind has to be declared on the right side of that
    // value.
    const bool cpf = TipoDocumento() == tdCPF || FTipoDocumentoRH >= drhCPFMultVinc;
    if (cpf && !EstaImportandoConcorrentes()) VerificaCPF();
}

}  // namespace ondrel
