/*
 * Implements the edit that picks an employee, contributor or autonomous worker, by typed code,
 * popup, lookup form or a checked list. Search is the central check: it sets the panel caption,
 * then sends the code to SearchTerceiro or to the company's contract lookup, where
 * VerificaGrupoClasse decides whether the record suits the edit's kind. The master edit supplies
 * the company, and nearly every query and temp-table script depends on it. A choice ends up as a
 * typed code, a multi-selection list or the FNenhum state. The script builders write that choice
 * to a temp table, and GetJoinFiltroTableTemp returns the join that reads it back.
 */
#include "ui/uEdit_ColCon.h"

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "core/uPaletaComponentes_RH.h"
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "people/uRH_COLCON_DOCREFDBMGR.h"
#include "people/uTercDBMGR.h"
#include "people/uNomeSelecaoTercDBMGR.h"
#include "people/uSalvaTercSelecaoDBMGR.h"
#include "framework/uLista_Selecao_Colaboradores.h"
#include "framework/uSalvaColSelecao.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// One row per kind: the short lookup, the complete lookup and the registration form, all as class
// names that the package loader opens.
struct TFormsColCon {
    TTypeCodeRH Tipo;
    const char* Consulta;
    const char* ConsultaCompleta;
    const char* Cadastro;
};

// The kinds this edit takes over and the host forms each opens.
const TFormsColCon cForms[] = {
    {tcColaborador, "TfrConsultaColaboradores", "TfrConsultaColaboradoresCompleto", "TfrCadColaboradores"},
    {tcContribuinte, "TfrConsultaContribuintes", "TfrConsultaContribuintesCompleto", "TfrCadContribuintes"},
    {tcColCon, "TfrConsultaColCon", "TfrConsultaColaboradoresCompleto", "TfrCadColaboradores"},
    {tcColaboradorESocial, "TfrConsultaColaboradoresESocial", "TfrConsultaColaboradoresESocial", "TfrCadColaboradores"},
    {tcTerceiro, "TfrConsultaTercRPA", "TfrConsultaTercRPACompleto", "TfrCadTercRPA"},
};

// Answers a pointer into the static table, so the caller never frees it. Null means the kind has
// no row, as with tcColDownloadeSocial, and each caller has to test for it.
const TFormsColCon* FormsDoTipo(TTypeCodeRH prTipo) {
    for (const TFormsColCon& f : cForms)
        if (f.Tipo == prTipo) return &f;
    return nullptr;
}

// The values must be appended in this column order: edit name, company, person. The caller also
// closes the parenthesis and the statement.
const char* const cInsertColCon = " insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) values (";

}  // namespace

// tcContribuinte is left out on purpose of this test, and much hangs on that: a contributor edit
// produces no filter script and no join, and GetCPF answers empty for it. Adding a kind here
// changes all of those at once.
bool TEdit_ColCon::EhTipoColaborador() const {
    TTypeCodeRH t = TipoCodigo();
    return t == tcColaborador || t == tcColCon || t == tcColaboradorESocial;
}

// 0 stands for "no company": no master, a blank one or text that is no whole number. Callers
// compare with 0 instead of testing the master again.
int TEdit_ColCon::CodigoEmpresaMaster() const {
    if (!EditMaster()) return 0;
    // Only a whole number read from the master reaches SQL.
    if (auto* codigo = dynamic_cast<TEdit_Codigo_Padrao*>(EditMaster())) return codigo->ValorInteger();
    int r = 0;
    return TryStrToInt(Trim(EditMaster()->Text()), r) ? r : 0;
}

// The key of this edit's rows in TEMP_FILTRO_COLCON_REL. The inserts and the join both take it
// from here; if one side wrote the name in another case, the join would match no row.
std::string TEdit_ColCon::NomeLiteral() const { return QuotedStr(UpperCase(Name)); }

// Replaces only this edit's rows, so several edits can share the table. With an edit named edCol,
// company 3 and code 25 it gives a delete where bdCOMP = 'EDCOL', then an insert of
// ('EDCOL',3,25). It adds no COMMIT, unlike GetScriptGravaTableTempFiltroCol. The result is empty
// for other filter types and kinds.
std::vector<std::string> TEdit_ColCon::GetScripGravaTableTempFiltro() const {
    std::vector<std::string> r;
    if (TipoFiltroEdit() != tfeTableTemp || !EhTipoColaborador()) return r;
    const std::string n = NomeLiteral();
    const std::string e = IntToStr(CodigoEmpresaMaster());
    r.push_back("delete from TEMP_FILTRO_COLCON_REL where bdCOMP = " + n + ";");
    // A typed code wins over the selection list. In the none state only the delete remains, which
    // leaves the edit without rows.
    if (ValorInformado()) {
        r.push_back(cInsertColCon + n + "," + e + "," + IntToStr(ValorInteger()) + ");");
    } else if (!FNenhum && CodigoEmpresaMaster() != 0) {
        for (int i = 0; i < MultiSelectCount(); ++i)
            r.push_back(cInsertColCon + n + "," + e + "," + IntToStr(MultiSelectItem(i)) + ");");
    }
    return r;
}

// Unlike GetScripGravaTableTempFiltro, this empties TEMP_FILTRO_COLCON_REL for every edit, writes
// out "everybody" as real rows when nothing was chosen, also serves tcTerceiro, and ends with a
// COMMIT.
std::vector<std::string> TEdit_ColCon::GetScriptGravaTableTempFiltroCol() const {
    std::vector<std::string> r;
    if (TipoFiltroEdit() != tfeTableTemp) return r;
    if (EhTipoColaborador()) {
        const std::string n = NomeLiteral();
        const int e = CodigoEmpresaMaster();
        r.push_back("delete from TEMP_FILTRO_COLCON_REL;");
        if (ValorInformado()) {
            r.push_back(cInsertColCon + n + "," + IntToStr(e) + "," + IntToStr(ValorInteger()) + ");");
        } else if (!FNenhum) {
            // Picked codes identify a person only within a company, so the list is written only
            // when the master holds one.
            if (MultiSelecao() && e > 0) {
                for (int i = 0; i < MultiSelectCount(); ++i)
                    r.push_back(cInsertColCon + n + "," + IntToStr(e) + ", " + IntToStr(MultiSelectItem(i)) + ");");
            } else {
                // Nothing picked means everybody: all contracts of the company, or, with company
                // 0, those of the companies listed in TMP_EMPRESAS_SELECT. That table must be
                // filled beforehand in this case.
                r.push_back(" insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) select " + n + "," +
                            "C.BDCODEMP, C.BDCODCOL " + "from KRH_EMP_TCOLCON C " +
                            (e != 0 ? "where C.BDCODEMP = " + IntToStr(e) + ";"
                                    : std::string("join TMP_EMPRESAS_SELECT F on (F.BDCODEMP = C.BDCODEMP); ")));
            }
        }
    } else if (TipoCodigo() == tcTerceiro) {
        // Rows of autonomous workers are keyed by the database connection instead of the edit
        // name, so other connections' rows stay. The join has to run on this same connection to
        // see them.
        r.push_back("delete from TEMP_FILTRO_TERCEIROS where BDSESSION = CURRENT_CONNECTION;");
        for (int i = 0; i < MultiSelectCount(); ++i)
            r.push_back(" insert into TEMP_FILTRO_TERCEIROS (BDCODTER, BDSESSION) values (" +
                        IntToStr(MultiSelectItem(i)) + ", CURRENT_CONNECTION);");
    }
    // An empty script stays empty, which is how GravaTableTempFiltroCol knows there is nothing to
    // run.
    if (!r.empty()) r.push_back("COMMIT WORK;");
    return r;
}

// Runs the script on the given data module. A non-empty answer from Executa_Script is the failure
// signal, and the error object it was given to fill is what gets thrown.
void TEdit_ColCon::GravaTableTempFiltroCol(const std::string& prDataModule) {
    std::vector<std::string> wScript = GetScriptGravaTableTempFiltroCol();
    if (wScript.empty()) return;
    // A consumer must never run on a stale or half-written selection: the failure is raised.
    // The failure is raised whole: the user's words, the engine's text kept for a log.
    EFBError wErro("");
    if (!TDAOFactory::Executa_Script(wScript, prDataModule, &wErro).empty()) throw wErro;
}

// Builds the join that restricts a query to the rows written by the script methods. prCampos holds
// the query's company column and then its person column; for tcTerceiro the first entry is the
// worker's code column and the rest are ignored. Run the matching script before the query, since
// the join reads whatever the table holds.
std::string TEdit_ColCon::GetJoinFiltroTableTemp(const std::vector<std::string>& prCampos,
                                                 const std::string& prAlias) const {
    const bool wTerceiro = TipoCodigo() == tcTerceiro;
    if (!EhTipoColaborador() && !wTerceiro) return "";
    // With nothing chosen no join is returned and the query keeps all its rows. FNenhum does need
    // the join: its script leaves the edit without rows, so the inner join returns nobody.
    if (!(MultiSelectCount() > 0 || FNenhum || ValorInformado())) return "";
    const std::string& a = prAlias;
    const std::string c1 = prCampos.size() > 0 ? prCampos[0] : std::string();
    if (wTerceiro)
        return " join TEMP_FILTRO_TERCEIROS " + a + " on " + " ( " + c1 + " = " + a + ".BDCODTER  and " + a +
               ".BDSESSION = CURRENT_CONNECTION) ";
    const std::string c2 = prCampos.size() > 1 ? prCampos[1] : std::string();
    return " join TEMP_FILTRO_COLCON_REL " + a + " on " + " ( " + a + ".bdCOMP = " + NomeLiteral() + " and " + c1 +
           " = " + a + ".BDCODEMP" + " and " + c2 + " = " + a + ".BDCODCOL ) ";
}

// Kinds outside the table fall back to the base class here, whereas the methods that open forms do
// nothing for them.
std::string TEdit_ColCon::GetFormConsulta() const {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    return f ? f->Consulta : TEdit_Codigo_Search_RH::GetFormConsulta();
}

// Records which register is being consulted before the form opens, because Search reads
// FConsTerColCon: tctTer sends the code to SearchTerceiro whatever the edit's kind. The key column
// passed along follows the same split.
void TEdit_ColCon::ChamaConsulta() {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    if (!f) return;
    FConsTerColCon = TipoCodigo() == tcTerceiro ? tctTer : tctColCon;
    TPackages_Padrao_QEV wLoader;
    wLoader.CarregaFormParams(f->Consulta, TipoCodigo() == tcTerceiro ? "BDCODTER" : "BDCODCOL", this);
}

void TEdit_ColCon::ChamaCadastro() {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    if (!f) return;
    TPackages_Padrao_QEV wLoader;
    wLoader.CarregaForm(f->Cadastro, this);
}

// Opens the complete variant of the lookup. It passes no key column and leaves FConsTerColCon as
// it was.
void TEdit_ColCon::ChamaConsultaGeral() {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    if (!f) return;
    TPackages_Padrao_QEV wLoader;
    wLoader.CarregaForm(f->ConsultaCompleta, this);
}

// The base class answers the edit's own name. Here the name is fixed by kind, so the registration
// form's code field is found whatever this edit is called.
std::string TEdit_ColCon::GetCampoCadastro() const {
    switch (TipoCodigo()) {
        case tcColaborador:
        case tcContribuinte:
        case tcColCon:
        case tcColaboradorESocial: return "edCODCOL";
        case tcTerceiro: return "edCODTER";
        default: return "";
    }
}

std::string TEdit_ColCon::MensagemMultiSelecao() const {
    switch (TipoCodigo()) {
        case tcColaborador:
        case tcColaboradorESocial: return "Não existem colaboradores cadastrados";
        case tcContribuinte: return "Não existem contribuintes cadastrados";
        case tcColCon: return "Não existem colaboradores/contribuintes cadastrados";
        case tcTerceiro: return "Não existem autônomos cadastrados";
        default: return "";
    }
}

// Fills in the grid's data source, query and caption for the kind; false means there is no list to
// show. The master's text is checked before the kind is looked at, so a master with non-numeric
// text refuses even tcTerceiro, whose query uses no company.
bool TEdit_ColCon::SetConsultaDAO(TConsultaGridSelecao& prConsulta) const {
    const std::string wTexto = EditMaster() ? Trim(EditMaster()->Text()) : std::string();
    int wEmp = 0;
    // The company enters the query only as a whole number.
    if (!wTexto.empty() && !TryStrToInt(wTexto, wEmp)) return false;
    const std::string e = wTexto.empty() ? std::string() : IntToStr(wEmp);
    // Ends in a comma because the employee and contributor queries append their documents table
    // right after it.
    const std::string cCampos = "select COLCON.BDCODCOL \"Código\", COLCON.BDNOMCOL \"Nome\" from VW_KRH_EMP_TCOLCON_CAD COLCON,";
    switch (TipoCodigo()) {
        case tcColaborador:
        case tcColaboradorESocial:
            if (!EditMaster() || e.empty()) return false;
            // The documents table is joined by equality in the where clause, so a person without a
            // documents row does not appear in the list.
            prConsulta = {"dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON",
                          cCampos + "KRH_EMP_TCOL_DOC COL_DOC where COLCON.BDCODEMP = " + e +
                              " and COLCON.BDCODCOL = COL_DOC.BDCODCOL and COLCON.BDCODEMP = COL_DOC.BDCODEMP"
                              " order by COLCON.BDCODCOL",
                          "Seleção de colaboradores"};
            return true;
        case tcContribuinte:
            if (!EditMaster() || e.empty()) return false;
            // The documents are joined on the company too: a code used in two companies would
            // otherwise list the contributor twice.
            prConsulta = {"dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON",
                          cCampos + "KRH_EMP_TCON_DOC CON_DOC where COLCON.BDCODEMP = " + e +
                              " and COLCON.BDCODCOL = CON_DOC.BDCODCOL and COLCON.BDCODEMP = CON_DOC.BDCODEMP"
                              " order by COLCON.BDCODCOL",
                          "Seleção de contribuintes"};
            return true;
        case tcColCon:
            // The master must exist but may be blank: the query then lists the people of all
            // companies.
            if (!EditMaster()) return false;
            prConsulta = {"dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON",
                          e.empty() ? "select BDCODCOL \"Código\", BDNOMCOL \"Nome\" from VW_KRH_EMP_TCOLCON_CAD  order by BDCODCOL"
                                    : "select BDCODCOL \"Código\", BDNOMCOL \"Nome\" from VW_KRH_EMP_TCOLCON_CAD  where BDCODEMP = " +
                                          e + " order by BDCODCOL",
                          "Seleção de colaboradores/contribuintes"};
            return true;
        case tcTerceiro:
            prConsulta = {"dmRHConsulta", "tbTerc", "KRH_BASE_TTERC",
                          "select BDCODTER \"Código\", BDNOMTER \"Nome\" from KRH_BASE_TTERC order by BDCODTER",
                          "Seleção de autônomos"};
            return true;
        case tcColDownloadeSocial:
            if (!EditMaster() || e.empty()) return false;
            prConsulta = {"dmQEV", "tbTDEFFUNCIONARIODOWN", "TDEFFUNCIONARIODOWN",
                          "select BDCODIGO \"Código\", BDNOME \"Nome\" from TDEFFUNCIONARIODOWN where BDCODESTAB = " + e +
                              " order by BDCODIGO",
                          "Colaboradores para importação"};
            return true;
        default: return false;
    }
}

// Takes over the answer of the selection list. The old picks are dropped first in both cases, so
// Cancel also loses them, and Search then restores the caption for an edit without picks.
void TEdit_ColCon::AplicaSelecaoGrid(bool prOk, const std::vector<std::string>& prMarcados) {
    LimpaMultiSelect();
    if (!prOk) {
        Search();
        return;
    }
    for (const std::string& wCaption : prMarcados) {
        // Every checked item switches the mode on, even one that is no code.
        SetModoMultiSelecao(true);
        const std::string t = Trim(wCaption);
        int wCodigo = 0;
        // Only digits pass, which keeps out signs and inner blanks. TryStrToInt then refuses a
        // digit string too large for an int. Such items are skipped without a message.
        bool wDigitos = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        if (!wDigitos || !TryStrToInt(t, wCodigo)) continue;
        // The display text is padded to six digits: "12" becomes "000012", while "1234567" stays
        // as it is. The size test comes before the subtraction because size() is unsigned and 6 -
        // 7 would wrap to a huge count.
        AddMultiSelect(wCodigo, std::string(t.size() < 6 ? 6 - t.size() : 0, '0') + t);
        SetWhereSqlMultiSelecao((TipoCodigo() == tcTerceiro ? "BDCODTER = " : "BDCODCOL = ") + IntToStr(wCodigo));
    }
    SetText("");
    // The mode is switched on only inside the loop, so Ok with nothing checked leaves the caption
    // alone.
    if (ModoMultiSelecao()) SetPanelMultSelect();
}

// The caller owns the returned manager. Null is a normal answer for kinds without saved
// selections, such as tcColDownloadeSocial.
TSalvaSelecao* TEdit_ColCon::CreateClassSalvaSelecao() {
    if (EhTipoColaborador() || TipoCodigo() == tcContribuinte) {
        auto* m = TSalvaColSelecaoMGR::CreateMgr(this);
        m->SetCodEmp(CodigoEmpresaMaster());
        return m;
    }
    if (TipoCodigo() == tcTerceiro) return TSalvaTercSelecaoMGR::CreateMgr(this, false);
    return nullptr;
}

// Runs the whole multi-selection: prepares the list, waits for the answer and hands it to
// AplicaSelecaoGrid. It returns false on every path, so the result does not tell whether something
// was picked; look at the multi-selection state for that.
bool TEdit_ColCon::GetFormGridSelect() {
    // 1. Mode off and the key condition cleared; a master holding no company opens nothing.
    SetModoMultiSelecao(false);
    SetWhereSqlMultiSelecaoChaves("");
    // An edit without a master goes on, since tcTerceiro needs none; SetConsultaDAO refuses the
    // kinds that do.
    if (EditMaster() && !TemValorMaster()) return false;
    // 2. The grid's query, caption and saved selections.
    TConsultaGridSelecao wGrade;
    if (!SetConsultaDAO(wGrade)) {
        if (IsProjectDebug()) DlgInfOk("Programador: Essa opção não está implementada para o respectivo tipoCodigo");
        return false;
    }
    const TTypeCodeRH t = TipoCodigo();
    // 3. The list, owned by the edit, filled from the grid query; the picks already made checked.
    std::unique_ptr<TfrLista_Selecao_Colaboradores> wLista(new TfrLista_Selecao_Colaboradores(this, t != tcTerceiro));
    std::unique_ptr<TSQLMGR> wConsulta(new TSQLMGR(nullptr, wGrade.Modulo));
    wConsulta->CommandText(wGrade.SQL, 0);
    wLista->SetCodEmp(CodigoEmpresaMaster());
    if (t == tcColDownloadeSocial) wLista->SetDownloadESocial(true);
    wLista->Caption = wGrade.Caption;
    wLista->SetDAOCons(*wConsulta);
    std::unique_ptr<TSalvaSelecao> wSalva(CreateClassSalvaSelecao());
    wLista->SetSalvaSelecao(wSalva.get());
    // Must come before AplicaSelecaoGrid, which clears the picks. Marking them here lets the user
    // extend the earlier choice rather than start again.
    for (int i = 0; i < MultiSelectCount(); ++i) wLista->Marca(MultiSelectItem(i));
    // 4. The saved selections of the company (employees) or of the autonomous workers.
    std::string wSQLSalvas;
    if (EhTipoColaborador()) wSQLSalvas = TSalvaColSelecaoMGR::SelecoesSalvas(Trim(EditMaster() ? EditMaster()->Text() : ""));
    else if (t == tcTerceiro) wSQLSalvas = TNomeSelecaoTercMGR::GetSQLConsulta();
    if (!wSQLSalvas.empty()) {
        TSQLMGR q(nullptr);
        q.CommandText(wSQLSalvas, 0);
        // Each saved selection becomes a caption, a component name and its code; code 7 gets the
        // name "mm7".
        for (q.First(); !q.Eof(); q.Next())
            wLista->SelecoesSalvas().push_back({q.FieldByName("BDNOMESEL").AsString(),
                                                "mm" + q.FieldByName("BDCODIGOSEL").AsString(),
                                                q.FieldByName("BDCODIGOSEL").AsInteger()});
    }
    // 5. Shown modeless: the edit waits, turning the host's message pump, while the list is active.
    wLista->SetAtivo(true);
    // Only Confirma or Cancela is called here to end the wait, so a host that installs OnTurno has
    // to bring the list to one of them. In test runs existing picks are confirmed and an empty
    // selection is cancelled.
    while (wLista->Ativo()) {
        if (TfrLista_Selecao_Colaboradores::RodandoTestes()) {
            if (MultiSelectCount() > 0) wLista->Confirma();
            else wLista->Cancela();
        } else if (TfrLista_Selecao_Colaboradores::OnTurno()) {
            TfrLista_Selecao_Colaboradores::OnTurno()(*wLista);
        } else {
            wLista->Cancela();   // no host to answer: nothing is chosen
        }
    }
    // 6. Ok takes the checked items; Cancel empties the picks and checks the edit again.
    AplicaSelecaoGrid(wLista->Confirmado(), wLista->Marcados());
    return false;
}

// Toggles between "everybody" and "nobody" for an edit paired with a second one. It does nothing
// without the partner, during a multi-selection or for kinds that have no caption here.
void TEdit_ColCon::SetNenhum() {
    if (!FEditConjuntoColTer || MultiSelecao()) return;
    // Only one of the pair may be in the none state; with both, the screen would select nobody at
    // all.
    if (FEditConjuntoColTer->Nenhum()) return;
    std::string wCaption;
    if (TipoCodigo() == tcTerceiro)
        wCaption = FNenhum ? "Todos os autônomos" : "Nenhum autônomo selecionado";
    else if (EhTipoColaborador())
        wCaption = FNenhum ? (TipoCodigo() == tcColCon ? "Todos os colaboradores/contribuintes" : "Todos os colaboradores")
                           : "Nenhum colaborador selecionado";
    else
        return;
    SetText("");
    if (Panel()) Panel()->SetCaption(wCaption);
    // The label tells the none state at a glance.
    if (Label()) Label()->SetFontColor(FNenhum ? clBlack : clRed);
    // Flipped last, because the caption and colour above are chosen from the old state: an old
    // value of true means the edit is going back to "everybody".
    FNenhum = !FNenhum;
}

// Enables the edit only while the master holds a company above 0, and carries the result over to
// its label and to the paired edit.
void TEdit_ColCon::ControlaHabilitacao() {
    if (!EditMaster()) return;
    int wEmp = 0;
    if (auto* m = dynamic_cast<TEdit_Codigo_Padrao*>(EditMaster())) wEmp = m->ValorInteger();
    else TryStrToInt(Trim(EditMaster()->Text()), wEmp);
    // A label of another class than the framework's leaves the enabling as it is.
    if (Label() && !dynamic_cast<TLabel_Padrao_QEV*>(Label())) return;
    SetEnabled(wEmp > 0 && !FNaoHabilitar);
    if (Label()) Label()->SetEnabled(Enabled());
    // A disabled edit must not keep a code of the former company. Search follows Clear so that the
    // caption matches the empty edit.
    if (!Enabled()) {
        Clear();
        Search();
    }
    if (!FFormColTerc) return;
    // Raised after this edit's own state has been set, so only the partner is left untouched.
    if (!FEditConjuntoColTer)
        throw Exception("Programador! A propriedade FormColTerc está TRUE, mas não foi informado o componente na "
                        "propriedade EditConjuntoColTer.");
    // The partner copies the final state, not the company test, so FNaoHabilitar on this edit
    // disables both.
    FEditConjuntoColTer->SetEnabled(Enabled());
    if (Label() && FEditConjuntoColTer->Label()) FEditConjuntoColTer->Label()->SetEnabled(Label()->Enabled());
    if (!FEditConjuntoColTer->Enabled()) {
        FEditConjuntoColTer->Clear();
        FEditConjuntoColTer->Search();
    }
}

// Order matters here: the paired-form rules may cancel the key, the base class then handles it,
// the F4 variants come next and the grid hook is last. All of them share the same prKey, so a key
// set to 0 reaches the later steps as 0.
void TEdit_ColCon::KeyDown(Word& prKey, TShiftState prShift) {
    constexpr Word cF5 = 116;
    if (FFormColTerc) {
        if (prKey == cF5) SetNenhum();
        auto* m = dynamic_cast<TEdit_Codigo_Padrao*>(EditMaster());
        // Without a company the key is swallowed and the text emptied. F5 has already acted by
        // then, so the none state can still be toggled.
        if (EditMaster() && (m ? m->Valor().IsNull() : Trim(EditMaster()->Text()).empty())) {
            prKey = 0;
            SetText("");
        }
    }
    TEdit_Codigo_Search_RH::KeyDown(prKey, prShift);
    FShiftState = prShift;
    // A lookup recorded by ChamaConsulta lasts only until the next key press gets here; afterwards
    // Search goes by the edit's kind again.
    FConsTerColCon = tctNenhum;
    // F4 alone opens the kind's registration form. Ctrl+F4 opens the autonomous workers' form, and
    // only for tcTerceiro. With Shift or Alt nothing happens here.
    if (prKey == VK_F4 && !(prShift & (ssShift | ssAlt))) {
        if (prShift & ssCtrl) {
            if (TipoCodigo() == tcTerceiro) {
                TPackages_Padrao_QEV wLoader;
                wLoader.CarregaForm("TfrCadTercRPA", this);
            }
        } else {
            ChamaCadastro();
        }
    }
    // Only the exact class calls the hook, so a derived class has to call it itself if its grid
    // needs it.
    if (LowerCase(ClassName()) == "tedit_colcon" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

// Clears the previous inconsistency, sets the caption for an edit without a code, then checks the
// typed code. The first source that applies decides: the popup row, the register of autonomous
// workers, or the contracts of the master's company.
void TEdit_ColCon::Search() {
    LimpaInconsistencia();
    const int wRef = GetRefMicro();
    const TTypeCodeRH t = TipoCodigo();
    // Done before the blank test because a blank edit is the case these captions are for; a code
    // that is looked up replaces them. During a multi-selection the caption is kept, except for
    // tcColDownloadeSocial, which gets its own text.
    if (AceitaMultiSelecao() && Panel()) {
        if (FNenhum) {
            Panel()->SetCaption(t == tcTerceiro ? "Nenhum autônomo selecionado" : "Nenhum colaborador selecionado");
        } else if (!MultiSelecao()) {
            const char* wTodos = t == tcTerceiro                                      ? "Todos os autônomos"
                                 : t == tcContribuinte                                ? "Todos os contribuintes"
                                 : (t == tcColCon || t == tcColDownloadeSocial)       ? "Todos os colaboradores/contribuintes"
                                                                                      : "Todos os colaboradores";
            Panel()->SetCaption(wTodos);
        } else if (t == tcColDownloadeSocial) {
            Panel()->SetCaption("Colaboradores/contribuintes selecionados");
        }
    }
    FTerceiro = false;
    if (Trim(Text()).empty() || Valor().IsNull()) return;
    auto* wEmpresa = dynamic_cast<TEdit_Codigo_Search_QEV*>(EditMaster());
    auto* wMaster = dynamic_cast<TEdit_Codigo_Padrao*>(EditMaster());
    const bool wTemEmpresa = wMaster && !wMaster->Valor().IsNull();
    // A row picked in a popup that lists autonomous workers beside contracts tells which it was.
    if (SearchComponent() && SearchComponent()->TemCampo("BDTIPO")) {
        // An autonomous worker picked in the popup is accepted with the row's own name and no
        // query. Any other row goes on to the checks below.
        FTerceiro = SearchComponent()->ValorCampo("BDTIPO") == "Autônomo";
        if (FTerceiro) {
            if (Panel()) Panel()->SetCaption(SearchComponent()->ValorCampo("bdNOMCOL"));
            return;
        }
    }
    if (FConsTerColCon == tctTer || t == tcTerceiro) {
        SearchTerceiro();
        return;
    }
    // A contract code means nothing without its company, so without a filled master of kind
    // tcEmpresas the code is left unchecked and no message appears.
    if (!wTemEmpresa || !wEmpresa || wEmpresa->TipoCodigo() != tcEmpresas) return;
    std::unique_ptr<TRH_COLCONMGR> wMgr(TRH_COLCONMGR::CreateMgrEdit(nullptr));
    wMgr->SelectEditColCon(wEmpresa->ValorInteger(), ValorInteger(), wRef);
    const bool wAchou = !wMgr->IsEmpty();
    if (Panel()) Panel()->SetCaption(wAchou ? wMgr->FieldByName("BDNOMCOL").AsString() : std::string());
    if (wAchou) {
        VerificaGrupoClasse(wMgr->FieldByName("BDGRUPOCLA").Value(), wMgr->FieldByName("BDCONTRCOL").AsInteger());
        // For screens that expect a new code: an existing one is questioned, and any answer but
        // yes marks the edit inconsistent.
        if (FAvisarSeJaCadastrado &&
            DlgConfSimNao("O código informado já pertence a outro colaborador/contribuinte. Deseja substituir as "
                          "informação?") != mrYes)
            pInconsistencia("");
        return;
    }
    // Here the code was not found. The edit stays consistent when unregistered codes are accepted
    // or an import is running; the panel has already been blanked.
    if (AceitaNaoCadastrado() || EstaImportandoConcorrentes()) return;
    const std::string wDescricao = (t == tcColaborador || t == tcColaboradorESocial) ? "Colaborador"
                                   : t == tcContribuinte                             ? "Contribuinte"
                                   : t == tcColCon                                   ? "Colaborador/Contribuinte"
                                                                                     : "";
    DlgWarOk(wDescricao + " não cadastrado! F4 para cadastrar.");
    pInconsistencia("");
}

// Looks the code up in the autonomous workers' register and shows the name. FTerceiro is set even
// when no record is found.
void TEdit_ColCon::SearchTerceiro() {
    FTerceiro = true;
    const int wCodigo = ValorInteger();
    std::unique_ptr<TTercMGR> wMgr(TTercMGR::CreateMgr(nullptr, false));
    wMgr->SelectNomTer(wCodigo);
    const bool wAchou = !wMgr->IsEmpty();
    if (Panel()) Panel()->SetCaption(wAchou ? wMgr->FieldByName("BDNOMTER").AsString() : std::string());
    if (wAchou) return;
    if (!AceitaNaoCadastrado()) {
        DlgWarOk("Autônomo não cadastrado! F4 para cadastrar.");
        pInconsistencia("");
        return;
    }
    // An unregistered code accepted must still not be a participant of the suite's register
    // (a third party whose CPF/MEI field is no formatted CPF).
    TSQLMGR q(nullptr);
    // A formatted CPF such as 000.000.000-00 has 14 characters, so any other length marks a
    // participant. A code without a TTERCEIRO_RH row, or with a null field, returns nothing and is
    // accepted, because a comparison with null is not true in SQL.
    q.CommandText("select * from TTERCEIRO TER left outer join TTERCEIRO_RH RH on RH.BDCODTER = TER.BDCODTER where "
                  "TER.BDCODTER = " + IntToStr(wCodigo) + " and " + "char_length(RH.BDCPFMEITER) <> 14 ",
                  0);
    if (!q.IsEmpty() && !EstaImportandoConcorrentes()) {
        DlgWarOk("Código informado pertence a um participante e não pode ser utilizado nesta tela!");
        pInconsistencia("");
    }
}

// Typed characters get the same rule as KeyDown: in a paired form nothing can be entered until the
// master has a value.
void TEdit_ColCon::KeyPress(char& prKey) {
    if (EditMaster() && FFormColTerc && !TemValorMaster()) {
        prKey = 0;
        SetText("");
    }
}

// Tests for presence, not for a valid company: the text "0" in a plain edit counts as a value
// here, while ControlaHabilitacao requires more than 0. Without a master the answer is false.
bool TEdit_ColCon::TemValorMaster() const {
    auto* m = dynamic_cast<TEdit_Codigo_Padrao*>(EditMaster());
    return EditMaster() && (m ? !m->Valor().IsNull() : !Trim(EditMaster()->Text()).empty());
}

void TEdit_ColCon::CreateWnd() {
    TEdit_Codigo_Search_RH::CreateWnd();
    // Set after the base call so that this width prevails: 9 digits for autonomous workers, 6 for
    // the other kinds. FNaoMudarCasasAutomatico keeps the width already set.
    if (!FNaoMudarCasasAutomatico) SetCasas(TipoCodigo() == tcTerceiro ? 9 : 6);
}

// Builds the popup for the kinds handled here, and only when the base class has not already made
// one.
void TEdit_ColCon::CreateSearchComponent() {
    TEdit_Codigo_Search_RH::CreateSearchComponent();
    const TTypeCodeRH t = TipoCodigo();
    if (Designing() || SearchComponent()) return;
    if (!EhTipoColaborador() && t != tcContribuinte && t != tcTerceiro) return;
    auto* s = new TSearchComponent(this);
    s->ComplementoWhere = (t == tcColaborador || t == tcColaboradorESocial) ? " and BDCONTRCOL = 0 "
                          : t == tcContribuinte                             ? " and BDCONTRCOL = 1 "
                          : t == tcTerceiro                                 ? "or BDCODEMP = 0 "
                                                                            : "";
    // The fixed company has to be set before the popup is built, otherwise no handler is attached.
    // Once attached, the handler reads the setting on each call, so later changes take effect.
    if (!EmpresaFixa().empty())
        s->OnGetWhere = [this] {
            int e = 0;
            // The fixed company is a setting; it still enters SQL only as a whole number.
            return TryStrToInt(Trim(EmpresaFixa()), e) ? " and BDCODEMP = " + IntToStr(e) : std::string();
        };
    s->TableName = t == tcTerceiro ? "VW_TTERCEIRO_SOLETRADO" : "SP_KRH_EMP_TCOLCON_CAD";
    if (t != tcTerceiro) s->LimiteBusca = 99;
    // The same three columns serve every kind, so both sources named above must expose them, the
    // autonomous workers' view included.
    s->AddField("BDCODCOL", "Código", ltInteger, true);
    s->AddField("BDNOMCOL", "Nome", ltString);
    s->AddField("BDDTPCOL", "Tipo", ltNenhum);
    // Stored before the masters are added, since AdicionaMastersPopup works on the edit's current
    // popup.
    SetSearchComponent(s);
    AdicionaMastersPopup();
}

void TEdit_ColCon::SetEditMaster(TEdit* prEdit) {
    TEdit_Codigo_Search_RH::SetEditMaster(prEdit);
    // A company master also gets a reference back to this edit. Other kinds of master are linked
    // in one direction only.
    if (auto* e = dynamic_cast<TEdit_Codigo_Search_QEV*>(prEdit); e && e->TipoCodigo() == tcEmpresas) e->SetEditSearch(this);
}

// Asks the documents manager even when a code is blank, unlike GetCPF, which answers empty without
// a query.
std::string TEdit_ColCon::GetPis() const {
    int wEmp = 0, wCol = 0;
    TryStrToInt(Trim(EditMaster() ? EditMaster()->Text() : std::string()), wEmp);
    TryStrToInt(Trim(Text()), wCol);
    return TRH_COLCON_DOCREFMGR::getPis(wEmp, wCol);
}

// Compares the record's class group and its contributor flag with the edit's kind. Group 11 occurs
// on both sides, so the flag decides: with flag 1 an employee edit refuses it and a contributor
// edit accepts it, and with flag 0 the reverse. A null group is not checked, and tcColCon accepts
// both sorts.
void TEdit_ColCon::VerificaGrupoClasse(const Variant& prGrupo, int prContrCol) {
    if (prGrupo.IsNull()) return;
    const int g = prGrupo.AsInteger();
    const bool wGrupoColaborador = g == 1 || g == 4 || g == 5 || (g >= 7 && g <= 11);
    const bool wGrupoContribuinte = g == 2 || g == 3 || g == 6 || g == 11 || g == 12;
    switch (TipoCodigo()) {
        case tcColaborador:
        case tcColaboradorESocial:
            // Flag 0 always passes. With flag 1, group 5 passes as an employee group and group 12
            // by its own exception, while group 2 is refused.
            if (prContrCol == 1 && g != 12 && (!wGrupoColaborador || g == 11)) {
                DlgWarOk("O código informado pertence a um contribuinte.");
                pInconsistencia("");
            }
            break;
        case tcContribuinte:
            if (!(wGrupoContribuinte && prContrCol != 0)) {
                DlgWarOk("O código informado pertence a um colaborador.");
                pInconsistencia("");
            }
            break;
        default: break;
    }
}

// Reads the CPF from the table of the edit's kind. The answer is empty for a non-numeric code, for
// an employee without a numeric company, for other kinds and when no record is found.
std::string TEdit_ColCon::GetCPF() const {
    int wCodigo = 0, wEmp = 0;
    if (!TryStrToInt(Trim(Text()), wCodigo)) return "";
    std::string wSQL, wCampo;
    if (EhTipoColaborador()) {
        if (!EditMaster() || !TryStrToInt(Trim(EditMaster()->Text()), wEmp)) return "";
        wSQL = "select BDCPFCOL from KRH_EMP_TCOLCON where bdCODEMP=" + IntToStr(wEmp) + " and bdCODCOL=" + IntToStr(wCodigo);
        wCampo = "BDCPFCOL";
    } else if (TipoCodigo() == tcTerceiro) {
        wSQL = "select BDCPFTER from KRH_BASE_TTERC where BDCODTER=" + IntToStr(wCodigo);
        wCampo = "BDCPFTER";
    } else {
        return "";
    }
    TSQLMGR q(nullptr);
    q.CommandText(wSQL, 0);
    return q.IsEmpty() ? std::string() : q.FieldByName(wCampo).AsString();
}

// Answers the master's value whatever this edit's kind, where the base class does so only for
// tcTomadorCadastro. 0 means no master of the code-search class or no value in it.
int TEdit_ColCon::GetCodigoMaster() const {
    auto* m = dynamic_cast<TEdit_Codigo_Search_QEV*>(EditMaster());
    return m && m->ValorInformado() ? m->ValorInteger() : 0;
}

namespace {

// Both edits are created by name by the host and placed from the designer's page.
const bool cRegistrado = [] {
    // Runs during static initialisation, because the constant's initialiser is this lambda. The
    // strings are the names the host creates the edits by, so they must stay equal to the class
    // names.
    RegisterComponents("RH Data Controls",
                       {{"TEdit_Codigo_Search_RH", [](TComponent* o) -> TComponent* { return new TEdit_Codigo_Search_RH(o); }},
                        {"TEdit_ColCon", [](TComponent* o) -> TComponent* { return new TEdit_ColCon(o); }}});
    return true;
}();

}  // namespace

}  // namespace ondrel
