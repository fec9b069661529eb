/*
 * Validates a typed HR code against the record its kind stands for and shows that record in the
 * panels. FTipoCodigo drives the work: tables give each kind's popup, forms, texts, SQL and needed
 * masters, and VerificaTipo picks the route. Search clears the old mark, lets FaltaMaster stop a
 * check that lacks its masters, reads through a manager or built SQL, and marks a refused code
 * with pInconsistencia. EditMaster and EditsMaster narrow both popup and check, so they should be
 * filled first. The manager read goes back to Search, which frees it unless FDaoFactory keeps it.
 */
#include "ui/uEdit_Codigo_Search_RH.h"

#include <cstdio>
#include <memory>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uKRH_EMP_TRECLAMATORIAMGR.h"
#include "framework/uKRH_BASE_TPLANO_CONVSAUDEMGR.h"
#include "framework/uObjectDAO.h"
#include "framework/uProcessosAutomatizadosMGR.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uRT_CODIGORECEITAMGR.h"
#include "framework/uString_QEV.h"
#include "calc/uKRH_BASE_TCALCVESP_PADRAODBMGR.h"
#include "calc/uKRH_EMP_TACCONVDBMGR.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "exports/accounting/uKRH_BASE_TVERBASBLUESOFTDBMGR.h"
#include "govreports/sefip/uRDEDBMGR.h"
#include "govreports/sefip/uRDTDBMGR.h"
#include "exports/accounting/uPlanoLPlaLanc.h"
#include "imports/uKRH_BASE_TCONF_IMP_SERVDBMGR.h"
#include "people/uClasseDBMGR.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_BASE_CAMPO_TTABELADBMGR.h"
#include "people/uKRH_EMP_TNOTIFICACOESDBMGR.h"
#include "people/uLancamentoServicoTercDBMGR.h"
#include "people/uPrepFNDBMGR.h"
#include "safety/uASO_AnaliseDBMGR.h"
#include "time/uKRH_BASE_TPLACONFVERBAPONTOITEMDBMGR.h"
#include "unions_benefits/uKRH_BASE_TSINDTRAB_INDICESDBMGR.h"
#include "unions_benefits/uKRH_BASE_CONVENIO_OPERADORASDBMGR.h"
#include "unions_benefits/uPLANOSCONVENIOSDBMGR.h"
#include "ui/uFormulariosTipoCodigoRH.h"
#include "ui/uTiposCodigoRH.h"

namespace ondrel {

using namespace tiposcodigorh;

// Names are compared without regard to case and the first match wins. An unknown field gives the
// same empty text as a field whose value is empty, so a caller cannot tell the two apart.
std::string TCamposProcurar::ValorDe(const std::string& prCampo) const {
    for (const auto& c : FCampos)
        if (SameText(c.first, prCampo)) return c.second;
    return "";
}

namespace {

// The casts in these helpers give nullptr for a null edit as well as for an edit of another class,
// which is why callers can pass EditMaster() in without testing it first.
TEdit_Codigo_Search_RH* EditRH(TEdit* prEdit) { return dynamic_cast<TEdit_Codigo_Search_RH*>(prEdit); }

TEdit_Codigo_Search_QEV* EditQEV(TEdit* prEdit) { return dynamic_cast<TEdit_Codigo_Search_QEV*>(prEdit); }

// Narrower than EditQEV: a framework code edit of another kind, such as a cost-centre plan, gives
// nullptr here, so its number is not taken for a company code.
TEdit_Codigo_Search_QEV* EditEmpresa(TEdit* prEdit) {
    TEdit_Codigo_Search_QEV* e = EditQEV(prEdit);
    return e && e->TipoCodigo() == tcEmpresas ? e : nullptr;
}

// False for a null edit and for one that is not an RH code edit, whatever its text holds.
bool EhTipo(TEdit* prEdit, std::initializer_list<TTypeCodeRH> prTipos) {
    TEdit_Codigo_Search_RH* e = EditRH(prEdit);
    if (!e) return false;
    for (TTypeCodeRH t : prTipos)
        if (e->TipoCodigo() == t) return true;
    return false;
}

// A whole number typed in an edit, or nothing: only such values reach SQL.
bool InteiroDe(const TEdit* prEdit, int& prValor) {
    // A code edit answers from its own value, and a null value leaves prValor as it was, so
    // callers start it at 0 or test the result. Any other edit must hold a text that parses as a
    // whole: " 12 " gives 12, while "12a" gives false.
    if (!prEdit) return false;
    if (auto* c = dynamic_cast<const TEdit_Codigo_Padrao*>(prEdit)) {
        if (c->Valor().IsNull()) return false;
        prValor = c->ValorInteger();
        return true;
    }
    return TryStrToInt(Trim(prEdit->Text()), prValor);
}

bool EhServicoAutonomo(TTypeCodeRH t) {
    return t == tcServicoAutonomo || t == tcServicoAutonomoCadastro || t == tcServicoAutonomoFF;
}

// The description of a column or of a record getter ("TX.GetDESCY" reads BDDESCY).
std::string ColunaMostrada(const char* prMostrado) {
    // A name without a point is taken as a column already. "TX.GetDescPanel" becomes "DescPanel",
    // which is not all capitals, so the result is empty and MostraGenerico skips that panel.
    std::string s = prMostrado;
    size_t p = s.find('.');
    if (p == std::string::npos) return s;
    s = s.substr(p + 1);
    if (s.rfind("Get", 0) == 0) s = s.substr(3);
    if (s.empty() || s != UpperCase(s)) return "";   // an operation, not a column (GetDescPanel)
    return "BD" + s;
}

// Kinds whose failure is the inconsistency text instead of a message box.
bool FalhaComoTexto(TTypeCodeRH t) {
    // MarcaNaoCadastrado asks this: for these kinds the message travels inside the mark itself and
    // no dialog opens.
    return t == tcCATDpnCol || t == tcAutPublica || t == tcCATOrigem || t == tcBusinessSegment ||
           t == tcTipoRevezamento || t == tcOrigemReembolso;
}

// The masters a check reads, found among EditsMaster (the last matching one wins) and EditMaster.
struct TMastersLidos {
    // The flags tell a master that holds 0 from one that is absent, since both leave the number at
    // 0. PorTipo keeps the code of each RH master read, with its kind, in reading order.
    int Empresa = 0, Colaborador = 0, Competencia = 0;
    bool TemEmpresa = false, TemColaborador = false, TemCompetencia = false;
    std::vector<std::pair<TTypeCodeRH, int>> PorTipo;
    bool Tipo(TTypeCodeRH prTipo, int& prValor) const {
        // The loop goes on after a match, so the last master of the kind wins, just as a later
        // company or date overwrites an earlier one in LeMaster.
        bool achou = false;
        for (const auto& p : PorTipo)
            if (p.first == prTipo) {
                prValor = p.second;
                achou = true;
            }
        return achou;
    }
};

void LeMaster(TEdit* prEdit, TMastersLidos& prLidos) {
    if (!prEdit) return;
    int v = 0;
    // A company edit without a number records nothing. An RH edit with a number goes into PorTipo,
    // and the kinds tcColaborador and tcColCon count as the employee as well; a date edit counts
    // once its year and month are above 0.
    if (EditEmpresa(prEdit) && InteiroDe(prEdit, v)) {
        prLidos.Empresa = v;
        prLidos.TemEmpresa = true;
    } else if (auto* rh = EditRH(prEdit)) {
        if (!InteiroDe(prEdit, v)) return;
        prLidos.PorTipo.emplace_back(rh->TipoCodigo(), v);
        if (rh->TipoCodigo() == tcColaborador || rh->TipoCodigo() == tcColCon) {
            prLidos.Colaborador = v;
            prLidos.TemColaborador = true;
        }
    } else if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(prEdit)) {
        if (d->GetAnoMes() > 0) {
            prLidos.Competencia = d->GetAnoMes();
            prLidos.TemCompetencia = true;
        }
    }
}

// An edit that holds an employee's (or a contributor's) code.
bool EhEmpregado(TEdit* prEdit) { return EhTipo(prEdit, {tcColaborador, tcContribuinte, tcColCon}); }

// The company and the employee of an edit's masters, whichever way the screen wired them: a
// company edit and an employee edit among EditsMaster (read by LeMaster), else EditMaster: a
// framework code edit holding the company, or an employee edit holding the employee under its own
// company edit.
TMastersLidos MastersDoEdit(const TEdit_Codigo_Search& prEdit) {
    TMastersLidos l;
    // Worked example: EditsMaster is empty and EditMaster is an employee edit holding 120 whose
    // own master is a company edit holding 3. The loop finds nothing, the next block climbs to the
    // company edit and sets Empresa to 3, and the last block sets Colaborador to 120.
    for (const TEditMasterItem& m : prEdit.EditsMaster()) LeMaster(m.EditMaster, l);
    TEdit* master = prEdit.EditMaster();
    int v = 0;
    if (!l.TemEmpresa) {
        // Here a framework code edit of any kind is read as the company, while LeMaster accepts
        // just tcEmpresas. A company already found in the list is not replaced.
        if (EditQEV(master) && InteiroDe(master, v)) {
            l.Empresa = v;
            l.TemEmpresa = true;
        } else if (EhEmpregado(master)) {
            TEdit* acima = EditRH(master)->EditMaster();
            if (EditEmpresa(acima) && InteiroDe(acima, v)) {
                l.Empresa = v;
                l.TemEmpresa = true;
            }
        }
    }
    if (!l.TemColaborador && EhEmpregado(master) && InteiroDe(master, v)) {
        l.Colaborador = v;
        l.TemColaborador = true;
    }
    return l;
}

// The value of the first master of a kind: EditMaster when it is of that kind, else the last of
// EditsMaster; false when none holds a whole number.
bool MasterDoTipo(TEdit* prEditMaster, const std::vector<TEditMasterItem>& prMasters, TTypeCodeRH prTipo, int& prValor) {
    // EditMaster has priority and ends the search. In the list the loop runs on, so with two
    // masters of the kind holding 4 and 9 the result is 9.
    if (EhTipo(prEditMaster, {prTipo}) && InteiroDe(prEditMaster, prValor)) return true;
    bool achou = false;
    for (const TEditMasterItem& m : prMasters)
        if (EhTipo(m.EditMaster, {prTipo}) && InteiroDe(m.EditMaster, prValor)) achou = true;
    return achou;
}

// What a check that its manager reads gets: the typed code, the edit and its masters.
struct TContextoLeitura {
    // Edit is a reference to the edit being checked, so a context is meant to last for one
    // VerificaTipo call. Masters is a snapshot taken when the context is built, while Master()
    // reads the edits again each time.
    TEdit_Codigo_Search_RH& Edit;
    int Codigo;
    TMastersLidos Masters;
    // A master of a kind: EditMaster's code when it is of that kind, else one in EditsMaster.
    bool Master(TTypeCodeRH prTipo, int& prValor) const {
        return MasterDoTipo(Edit.EditMaster(), Edit.EditsMaster(), prTipo, prValor);
    }
    // The company of the masters (MastersDoEdit), else EditMaster's code when it is a company edit.
    bool Empresa(int& prValor) const {
        if (Masters.TemEmpresa) {
            prValor = Masters.Empresa;
            return true;
        }
        return EditEmpresa(Edit.EditMaster()) && InteiroDe(Edit.EditMaster(), prValor);
    }
};

// A check read by the manager of its record: the read (nullptr: no check, a master it needs is
// missing), the columns shown, panel first, and the manager's own text for the panel when the
// record was found (nullptr: the columns).
struct TLeituraGerente {
    // Le returns a manager that the caller then owns, or nullptr to skip the check without marking
    // the code. Painel and Adicional run after the columns are shown and replace that text; they
    // rely on the manager type or the columns that the same row's Le provides, so the parts of a
    // row must change together.
    TTypeCodeRH Tipo;
    TDAOFactory* (*Le)(const TContextoLeitura&);
    std::vector<const char*> Mostrados;
    std::string (*Painel)(TDAOFactory&) = nullptr;
    // The additional panel's own text when the record was found (nullptr: the columns).
    std::string (*Adicional)(TDAOFactory&) = nullptr;
};

// The value of the master's own master (a code edit's EditMaster), false when there is none.
bool ValorMasterDoMaster(TEdit* prMaster, int& prValor) {
    // A master that is not a code-search edit, a date edit for example, has no master to climb to
    // and gives false.
    auto* m = dynamic_cast<TEdit_Codigo_Search*>(prMaster);
    return m && InteiroDe(m->EditMaster(), prValor);
}

// The kinds whose manager reads the record by the typed code alone.
template <class TMgr>
TDAOFactory* LePorCodigo(const TContextoLeitura& c) {
    // The manager outlives this function: ownership goes out with the returned pointer, passes
    // through VerificaTipo and ends in Search. LePorCodigoSelect, LeDaEntrada, LeSQL and LeServico
    // follow the same rule.
    auto* m = TMgr::CreateMgr(nullptr, false);
    m->Select_Edit(c.Codigo);
    return m;
}

// The kinds whose manager reads the record by the typed code through Select.
template <class TMgr>
TDAOFactory* LePorCodigoSelect(const TContextoLeitura& c) {
    auto* m = TMgr::CreateMgr(nullptr, false);
    m->Select(c.Codigo);
    return m;
}

// What hangs from a claim entry: the company is the master's own master, the entry the master's
// code; no check without both.
template <class TMgr>
TDAOFactory* LeDaEntrada(const TContextoLeitura& c) {
    // With an entry edit holding 15 under a company edit holding 3 and a typed 2, Select_Edit
    // receives 3, 15 and 2.
    int empresa = 0, chave = 0;
    if (!ValorMasterDoMaster(c.Edit.EditMaster(), empresa) || !InteiroDe(c.Edit.EditMaster(), chave)) return nullptr;
    auto* m = TMgr::CreateMgr(nullptr, false);
    m->Select_Edit(empresa, chave, c.Codigo);
    return m;
}

// Wraps a ready statement in the same type a manager has, so VerificaTipo can treat both alike.
// The text runs as it comes; the callers build it from whole numbers.
TDAOFactory* LeSQL(const std::string& prSQL) {
    auto* q = new TSQLMGR(nullptr);
    q->CommandText(prSQL, 0);
    return q;
}

TDAOFactory* LeServico(const TContextoLeitura& c) {
    auto* m = TLancamentoServicoMGR::CreateMgr(nullptr, false);
    // The manager takes the worker and the company from the edit's masters.
    m->setEditServico(&c.Edit);
    m->SelectServico(c.Codigo);
    return m;
}

// One row per kind. LeituraGerente returns the first row that matches, so a second row for the
// same kind would go unused. With an empty column list the generic step writes nothing, and any
// text has to come from Painel, Adicional or MostraComposto.
const TLeituraGerente cLeiturasGerente[] = {
    // The company's report: the master's code, else a framework code edit holding one.
    {tcRDE,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0;
         // tem stops the loop from overwriting a value already found, so the order is EditMaster
         // first and then the first framework code edit in the list that holds a whole number.
         bool tem = InteiroDe(c.Edit.EditMaster(), empresa);
         for (const TEditMasterItem& m : c.Edit.EditsMaster())
             if (!tem && EditQEV(m.EditMaster) && InteiroDe(m.EditMaster, empresa)) tem = true;
         if (!tem) return nullptr;
         auto* m = TRDEMGR::CreateMgr(nullptr, false);
         m->Select_Edit(empresa, c.Codigo);
         return m;
     },
     {},
     [](TDAOFactory& d) { return static_cast<TRDEMGR&>(d).GetDescPanel(); }},
    // The employee's report: the employee is the master's code, else a contract edit among the
    // masters; the company a company edit, else the master's own master.
    {tcRDT,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int colaborador = 0, empresa = 0;
         if (!InteiroDe(c.Edit.EditMaster(), colaborador) && !c.Master(tcColCon, colaborador)) return nullptr;
         if (!c.Empresa(empresa))
             if (TEdit_Codigo_Search_RH* rh = EditRH(c.Edit.EditMaster())) empresa = rh->GetCodigoMaster();
         auto* m = TRDTMGR::CreateMgr(nullptr, false);
         m->Select_Edit(empresa, colaborador, c.Codigo);
         return m;
     },
     {},
     [](TDAOFactory& d) { return static_cast<TRDTMGR&>(d).GetDescPanel(); }},
    // A dependant of the accident report's employee: the company is the master's code, the
    // employee the search edit's, 0 for either missing.
    {tcCATDpnCol,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0, colaborador = 0;
         if (!InteiroDe(c.Edit.EditMaster(), empresa)) empresa = 0;
         if (!InteiroDe(c.Edit.EditSearch(), colaborador)) colaborador = 0;
         auto* m = TDependentesColMGR::CreateMgr(nullptr, false);
         m->Select_Edit(empresa, colaborador, c.Codigo);
         return m;
     },
     {"BDNOMEDPN"}},
    // The mirror item of the plan, the calculation item and the pay item of three masters.
    {tcCalcVerbasEsp,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         // Without all three numbers the check is skipped and the typed code stands. The typed
         // code goes in third place, before the pay item, and not last as in most of the other
         // reads.
         int plano = 0, item = 0, verba = 0;
         if (!c.Master(tcCalcTipo, plano) || !c.Master(tcCalcItensPadrao, item) || !c.Master(tcVerbas, verba)) return nullptr;
         auto* m = TKRH_BASE_TCALCVESP_PADRAOMGR::CreateMgr(nullptr, false);
         m->Select_Edit(plano, item, c.Codigo, verba);
         return m;
     },
     {}},
    {tcServicoAutonomo, LeServico, {"BDDESCTIPOSERV", "BDDATASERV"}},
    {tcServicoAutonomoCadastro, LeServico, {"BDDESCTIPOSERV", "BDDATASERV"}},
    {tcServicoAutonomoFF, LeServico, {"BDDESCTIPOSERV", "BDDATASERV"}},
    // An item of the configuration plan the master holds.
    {tcItensPlanoConfVerbas,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         // When no tcPlanoConfVerbas master has a number, EditMaster's number is taken as the plan
         // whatever its kind. A plan of 0 or less means no check.
         int plano = 0;
         if (!c.Master(tcPlanoConfVerbas, plano) && !InteiroDe(c.Edit.EditMaster(), plano)) return nullptr;
         if (plano <= 0) return nullptr;
         auto* m = TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::CreateMgr(nullptr, false);
         m->Select_Consulta(plano, c.Codigo);
         return m;
     },
     {}},
    {tcPlanoLayoutPLanc, LePorCodigo<TPlanoLPlaLancMGR>, {"BDDESCPLPL"}},
    {tcNotificacao,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         auto* m = TKRH_EMP_TNOTIFICACOESMGR::CreateMgr(nullptr, false);
         // A company or employee that was not found arrives as 0, the start value in
         // TMastersLidos; whether the check gets this far without them is decided earlier, by
         // FaltaMaster.
         m->Select_Edit(c.Masters.Empresa, c.Masters.Colaborador, c.Codigo);
         return m;
     },
     {}},
    // The company's agreement, kept open for editing by the edit.
    {tcCadAcConv,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0;
         if (!c.Empresa(empresa)) return nullptr;
         auto* m = TKRH_EMP_TACCONVMGR::CreateMgr(nullptr, true);
         m->Select_Edit(empresa, c.Codigo);
         return m;
     },
     {}},
    // The analysis of the chemical agent the master holds (0 without one).
    {tcASOAnalise,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int agente = 0;
         if (!EhTipo(c.Edit.EditMaster(), {tcASOAgenteQuimico}) || !InteiroDe(c.Edit.EditMaster(), agente)) agente = 0;
         auto* m = TASO_AnaliseMGR::CreateMgr(nullptr, false);
         m->Select_Edit(agente, c.Codigo);
         return m;
     },
     {"BDDESCANALISE"}},
    // The pay item of the exchange plan the master holds (the plan 0 without one).
    {tcVerbasTroca,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int plano = 0;
         if (!c.Master(tcPlanoTrocaVerbas, plano)) plano = 0;
         if (plano == 0) {
             // The manager reads every plan's items for plan 0; no plan has no items.
             return LeSQL("select BDCODPLABS, BDCODVERBS, BDDESCVERBS from KRH_BASE_TVERBASBLUESOFT where BDCODPLABS = 0 "
                          "and BDCODVERBS = " + IntToStr(c.Codigo));
         }
         auto* m = TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgr(nullptr, false);
         m->Select_Edit(plano, c.Codigo);
         return m;
     },
     {"BDDESCVERBS"}},
    // The union's indices, whatever the typed code.
    {tcSindTrabIndices,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int sindicato = 0;
         if (!c.Master(tcSindTrab, sindicato)) sindicato = 0;
         if (sindicato == 0) {
             // The manager reads every union's indices for union 0; no union has none.
             return LeSQL("select * from KRH_BASE_TSINDTRAB_INDICES where BDCODSINTRAB = 0");
         }
         auto* m = TKRH_BASE_TSINDTRAB_INDICESMGR::CreateMgr(nullptr, false);
         m->Select_Edit(sindicato);
         return m;
     },
     {}},
    {tcConfImpServ, LePorCodigo<TKRH_BASE_TCONF_IMP_SERVMGR>, {"BDDESCIMPSERV"}},
    // A person's entry in the company's labour claims: the company of the masters, else the
    // master's code.
    {tcRT_Lancamento,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0;
         if (!c.Empresa(empresa) && !InteiroDe(c.Edit.EditMaster(), empresa)) return nullptr;
         auto* m = TKRH_EMP_TRECLAMATORIAMGR::CreateMgr(nullptr, false);
         m->Select_Edit(empresa, c.Codigo);
         return m;
     },
     {"BDNOMCOL"}},
    // A dependant and a contract link of a claim entry: the company is the master's own master,
    // the entry the master's code.
    {tcRT_Dependente, LeDaEntrada<TKRH_EMP_TRECLAMATORIA_DEPMGR>, {}},
    {tcRT_VinculoOrdem, LeDaEntrada<TKRH_EMP_TRECLAMATORIA_VINCMGR>, {}},
    // A category of a claim's contract link (the master's code): the company is the link edit's
    // own master, or that edit's master when it holds one (the link under its entry under the
    // company); any entry of the company.
    {tcRT_Categoria,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0, vinculo = 0;
         if (!ValorMasterDoMaster(c.Edit.EditMaster(), empresa) || !InteiroDe(c.Edit.EditMaster(), vinculo)) return nullptr;
         // With the link under an entry under company 3, the first step has put the entry's code
         // in empresa; climbing one more master replaces it with 3. When the link hangs straight
         // from the company there is no further master, and the first value stays.
         if (auto* m = dynamic_cast<TEdit_Codigo_Search*>(c.Edit.EditMaster())) {
             int acima = 0;
             if (ValorMasterDoMaster(m->EditMaster(), acima)) empresa = acima;
         }
         auto* m = TKRH_EMP_TRECLAMATORIA_VICCATMGR::CreateMgr(nullptr, false);
         m->Select_Edit(empresa, 0, c.Codigo, vinculo);
         return m;
     },
     {}},
    // Another contract of the claim employee's CPF: the company is the master's own master, the
    // employee the master's code; the admission date goes to the panel, registration, category
    // and its description to the additional one.
    {tcRT_Contrato,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0, colaborador = 0;
         if (!ValorMasterDoMaster(c.Edit.EditMaster(), empresa) || !InteiroDe(c.Edit.EditMaster(), colaborador))
             return nullptr;
         auto* m = TRH_COLCONMGR::CreateMgr(nullptr, false, false);
         m->Select_VinculosContratos(empresa, colaborador, c.Codigo);
         return m;
     },
     {"BDDATAADMCOL"},
     nullptr,
     [](TDAOFactory& d) {
         return d.FieldByName("BDMATRICULA").AsString() + " - " + d.FieldByName("BDCATEGORIAESOCIAL").AsString() +
                " - " + d.FieldByName("BDDESCRICAO").AsString();
     }},
    {tcPlanosPlanoSaude, LePorCodigo<TKRH_BASE_TPLANO_CONVSAUDEMGR>, {"BDDESCRICAO"}},
    {tcRT_CodigoReceita, LePorCodigoSelect<TRT_CODIGORECEITAMGR>, {"BDCODRECEITAESOC", "BDDESCRECEITA"}},
    {tcRT_CodigoReceitaIRRF, LePorCodigoSelect<TRT_CODIGORECEITA_IRRFMGR>, {"BDCODRECEITAESOC", "BDDESCRECEITA"}},
    {tcTipoProcAutomatizado, LePorCodigo<TTTIPOPROCESSOSAUTOMATIZADOSMGR>, {"BDDESCRICAO"}},
    {tcProcessosAutomatizados, LePorCodigo<TTPROCESSOSAUTOMATIZADOSMGR>, {"BDDESCRICAO"}},
    // The company's settings of the API typed: the company comes from the masters (no check
    // without one); the user is shown, never the credentials.
    {tcIntegraAPI,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0;
         if (!c.Empresa(empresa)) return nullptr;
         return LeSQL("select i.BDCODEMP, i.BDAPI, i.BDUSUARIO from KRH_INTEGRA_API i where i.BDCODEMP = " +
                      IntToStr(empresa) + " and i.BDAPI = " + IntToStr(c.Codigo));
     },
     {"BDUSUARIO"}},
    // An entry of the employee's allocation history by its order: the company is a framework code
    // edit among the masters, the employee an RH edit; no check without both.
    {tcHistoricoColaborador,
     [](const TContextoLeitura& c) -> TDAOFactory* {
         int empresa = 0, colaborador = 0;
         bool temEmpresa = false, temColaborador = false;
         // EditRH is tested first, so any RH code edit counts as the employee, whatever its kind.
         // The list is read after EditMaster and its numbers take over; the "or" keeps a flag set
         // once a number was found, even if a later edit is empty.
         auto le = [&](TEdit* e) {
             if (!e) return;
             if (EditRH(e)) temColaborador = InteiroDe(e, colaborador) || temColaborador;
             else if (EditQEV(e)) temEmpresa = InteiroDe(e, empresa) || temEmpresa;
         };
         le(c.Edit.EditMaster());
         for (const TEditMasterItem& m : c.Edit.EditsMaster()) le(m.EditMaster);
         if (!temEmpresa || !temColaborador) return nullptr;
         return LeSQL(TPrepFNMGR::getSQLJaCadastradoOrdem(empresa, colaborador, c.Codigo));
     },
     {"BDNOMCTA"}},
    {tcCamposImportadosDownload, LePorCodigo<TKRH_BASE_CAMPO_TTABELAMGR>, {"BDDESC"}},
};

// nullptr sends VerificaTipo on to the SQL that SQLVerificacao builds.
const TLeituraGerente* LeituraGerente(TTypeCodeRH t) {
    for (const TLeituraGerente& l : cLeiturasGerente)
        if (l.Tipo == t) return &l;
    return nullptr;
}

// The message of a missing record among a row's messages: the first that is not addressed to
// the programmer.
const char* MensagemNaoCadastrado(const TVerificacaoLinha& prLinha) {
    // The messages of a row mix texts for the user with notes for whoever wires the screen, told
    // apart by how they begin. When no text for the user is left the result is empty, and
    // MarcaNaoCadastrado then does nothing.
    for (const char* m : prLinha.Mensagens) {
        std::string s = m;
        if (s.rfind("Programador", 0) == 0 || s.rfind("EditMaster", 0) == 0 || s.rfind("EditsMaster", 0) == 0) continue;
        return m;
    }
    return "";
}

}  // namespace

// ====================================================================== life

TEdit_Codigo_Search_RH::~TEdit_Codigo_Search_RH() {
    // The popup goes first, while the edit its callbacks point to is still whole; left to the
    // owner's clean-up in the base class, it would outlive this class's members. FDaoFactory
    // belongs to the edit, and deleting it while null does nothing.
    FinalizaSearchComponent();
    OnVerificaInativa = nullptr;
    delete FDaoFactory;
}

// The popup is not rebuilt here, and CreateSearchComponent keeps an existing one. A kind changed
// after CreateWnd therefore needs RecriaSearchComponent before the popup follows it.
void TEdit_Codigo_Search_RH::SetTypeCodeGorlan(TTypeCodeRH prTipo) {
    FTipoCodigo = prTipo;
    if (prTipo == tcNenhumRH) SetEditMaster(nullptr);
    if (prTipo == tcMotFGTS) SetHint("|F9=Consulta   Ctrl+F9=Consulta movimentações");
}

void TEdit_Codigo_Search_RH::CreateWnd() {
    // The kind must be set by now, since the popup, the hint and the six-digit limit for
    // tcSindTrab all depend on it.
    CreateSearchComponent();
    if (FTipoCodigo == tcServicoAutonomo) SetHint(Hint() + " Ctrl+F9 = Consulta filtrada de lançamentos por competência");
    if (FTipoCodigo == tcSindTrab) {
        SetMaxLength(6);
        SetCasas(6);
        SetWidth(52);
    }
}

void TEdit_Codigo_Search_RH::AdicionaMastersPopup() {
    if (!FSearchComponent) return;
    // EditMaster is appended to EditsMaster itself, not just to the popup, so methods that walk
    // the list later, such as GetWhereGenerico, see it as well. The tests against the list and the
    // popup keep a master from being added twice when this runs again.
    if (EditMaster()) {
        bool ja = false;
        for (const TEditMasterItem& m : EditsMaster()) ja = ja || m.EditMaster == EditMaster();
        if (!ja && !FSearchComponent->TemMaster(EditMaster())) {
            TEditMasterItem item;
            item.EditMaster = EditMaster();
            item.NomeCampoTabela = ColunaMasterPopup();
            EditsMaster().push_back(item);
        }
    }
    for (const TEditMasterItem& m : EditsMaster())
        if (!FSearchComponent->TemMaster(m.EditMaster)) FSearchComponent->addMaster(m);
}

void TEdit_Codigo_Search_RH::CreateSearchComponent() {
    // Safe to repeat: an existing popup is kept as it is, and a kind without a popup row leaves
    // FSearchComponent null, which KeyDown tests before using it.
    if (Designing() || FSearchComponent) return;
    const TPopupLinha* p = PopupTipoCodigoRH(FTipoCodigo);
    if (!p) return;
    // Owned by the edit itself, so it never outlives the edit that calls it.
    auto* s = new TSearchComponent(this);
    s->TableName = p->Origem;
    for (const TColunaPopup& c : p->Colunas) {
        TTipoCampoBusca t = c.Tipo == ctInteiro ? ltInteger
                            : c.Tipo == ctTexto ? ltString
                            : c.Tipo == ctData  ? ltData
                            : c.Tipo == ctDecimal ? ltDecimal
                                                  : ltNenhum;
        s->AddField(c.Campo, c.Titulo, t, c.Retorna, c.Largura, c.Oculta);
    }
    s->OrderBy = p->Ordem;
    const std::string w = p->Where, j = p->Joins, r = p->Referencia;
    // Both fixed codes have to be filled before their condition is installed; with one of them
    // missing the popup runs without it.
    const bool fixos = !FEmpresaFixa.empty() && !FColaboradorFixo.empty();
    // Conditions go in as callbacks, so they are worked out from the masters when the popup calls
    // them and not at this moment. Capturing this relies on the popup dying before the edit, which
    // the destructor sees to.
    if (w == "GetWhereGrupoClasse") s->OnGetWhere = [this] { return GetWhereGrupoClasse(); };
    else if (w == "GetWherePlanoFuncao") s->OnGetWhere = [this] { return GetWherePlanoFuncao(); };
    else if (w == "GetWherePlanoQuadro") s->OnGetWhere = [this] { return GetWherePlanoQuadro(); };
    else if (w == "GetWhereEmpresaColaboradorFixo" && fixos) s->OnGetWhere = [this] { return GetWhereEmpresaColaboradorFixo(); };
    else if (w == "GetWherePrepRescisao") s->OnGetWhere = [this] { return GetWherePrepRescisao(); };
    else if (w == "GetWhereBeneficiario") s->OnGetWhere = [this] { return GetWhereBeneficiario(); };
    else if (w == "GetWhereGenerico") s->OnGetWhere = [this] { return GetWhereGenerico(); };
    // The choice between join and condition is made once, with the masters as they stand now. If a
    // plan appears or disappears later, RecriaSearchComponent has to run for the choice to be made
    // again.
    if (w == "GetWhereConveniosEmp") {
        // The operator's plan restricts either through the plan's condition or, without a plan,
        // through the companies' plans.
        if (GetWhereConveniosEmp().empty()) s->OnGetJoins = [this] { return GetInnerJoinConvenios(); };
        else s->OnGetWhere = [this] { return GetWhereConveniosEmp(); };
    } else if (j == "GetSearchJoins") {
        s->OnGetJoins = [this] { return GetSearchJoins(); };
    }
    if (r == "GetRefConveniosEmp") s->OnGetReferencia = [this] { return GetRefConveniosEmp(); };
    // Must be set before AdicionaMastersPopup, which returns at once while the field is null.
    FSearchComponent = s;
    if (p->Masters) AdicionaMastersPopup();
}

void TEdit_Codigo_Search_RH::FinalizaSearchComponent() {
    // The field is emptied before the delete, so code reached while the popup is being destroyed
    // finds no popup instead of a dying one.
    TSearchComponent* s = FSearchComponent;
    FSearchComponent = nullptr;
    delete s;
}

void TEdit_Codigo_Search_RH::RecriaSearchComponent() {
    FinalizaSearchComponent();
    CreateSearchComponent();
}

// ====================================================================== forms

namespace {

// Opens a host form through a loader made for the one request.
void AbreFormulario(const char* prClasse, const char* prChave, TComponent* prChamador) {
    // A kind without a form has an empty class name and opens nothing. A key picks the loader call
    // that takes parameters. The loader is a local, so it is gone when this function returns.
    if (!*prClasse) return;
    TPackages_Padrao_QEV wLoader;
    if (*prChave) wLoader.CarregaFormParams(prClasse, prChave, prChamador);
    else wLoader.CarregaForm(prClasse, prChamador);
}

}  // namespace

void TEdit_Codigo_Search_RH::ChamaCadastro() {
    AbreFormulario(FormulariosTipoCodigoRH(FTipoCodigo).Cadastro, "", this);
}

void TEdit_Codigo_Search_RH::ChamaConsulta() {
    const TFormulariosTipoCodigoRH& f = FormulariosTipoCodigoRH(FTipoCodigo);
    AbreFormulario(GetFormConsulta().c_str(), f.Chave, this);
}

void TEdit_Codigo_Search_RH::ChamaConsulta2() {
    const TFormulariosTipoCodigoRH& f = FormulariosTipoCodigoRH(FTipoCodigo);
    AbreFormulario(f.Consulta2, f.Chave2, this);
}

std::string TEdit_Codigo_Search_RH::GetFormConsulta() const { return FormulariosTipoCodigoRH(FTipoCodigo).Consulta; }

int TEdit_Codigo_Search_RH::GetCodigoMaster() const {
    // Only tcTomadorCadastro takes a code from its master here; for every other kind, and for a
    // master without a whole number, the answer is 0.
    int v = 0;
    if (FTipoCodigo == tcTomadorCadastro && EditMaster() && InteiroDe(EditMaster(), v)) return v;
    return 0;
}

// ====================================================================== keys, exit, masters

void TEdit_Codigo_Search_RH::KeyDown(Word& prKey, TShiftState prShift) {
    constexpr Word cNumPad0 = 0x60, cNumPad9 = 0x69, cMultiply = 0x6A, cAdd = 0x6B, cSeparator = 0x6C,
                   cSubtract = 0x6D, cDecimal = 0x6E, cDivide = 0x6F, cF1 = 0x70, cF9 = 0x78, cF12 = 0x7B,
                   cPrior = 0x21, cDelete = 0x2E, cInsert = 0x2D;
    // Combinations with Shift, Ctrl or Alt and the keys F1 to F12 are commands and do not open the
    // popup; a key of 0 counts as already handled.
    const bool semShift = !(prShift & (ssShift | ssCtrl | ssAlt));
    if (semShift && !(prKey >= cF1 && prKey <= cF12) && FSearchComponent && prKey != 0) {
        std::string c;
        // Numeric-pad codes are not characters, so they are mapped by hand: 0x65 gives '0' + 5,
        // the character 5. The pad's decimal key becomes a comma and its separator key a point.
        // Letters and the digits of the main row need no mapping, because their virtual-key codes
        // equal the ASCII codes of the capitals and digits.
        if (prKey >= cNumPad0 && prKey <= cNumPad9) c = std::string(1, char('0' + (prKey - cNumPad0)));
        else if (prKey == cMultiply) c = "*";
        else if (prKey == cAdd) c = "+";
        else if (prKey == cSeparator) c = ".";
        else if (prKey == cSubtract) c = "-";
        else if (prKey == cDecimal) c = ",";
        else if (prKey == cDivide) c = "/";
        // Page Up/Down, End, Home, the arrows, Insert and Delete move or edit: no popup.
        else if (!((prKey >= cPrior && prKey <= 0x28) || prKey == cInsert || prKey == cDelete))
            c = std::string(1, char(prKey));
        if (!c.empty()) FSearchComponent->Execute(c);
    }
    if (prKey == cF9 && (prShift & ssCtrl)) ChamaConsulta2();
    // Tests the run-time class name, so a descendant that reports another name does not fire the
    // grid event from here; DoExit applies the same test to OnExitGrid.
    if (LowerCase(ClassName()) == "tedit_codigo_search_rh" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

void TEdit_Codigo_Search_RH::DoExit() {
    // Whether a class is allowed depends on whose class it is, which the master's kind tells:
    // employee, contributor or outside worker. Leaving by Esc or Shift+Tab skips the test, so
    // backing out does not empty the field, and an empty or already refused code has nothing to
    // test. A class that fails is cleared.
    if (FTipoCodigo == tcClasse && !TeclouEsc() && !TeclouShiftTab() && !Inconsistencia() && ValorInformado()) {
        TEdit_Codigo_Search_RH* m = EditRH(EditMaster());
        if (m && (m->TipoCodigo() == tcColaborador || m->TipoCodigo() == tcContribuinte || m->TipoCodigo() == tcTerceiro)) {
            std::unique_ptr<TClasseMGR> classe(TClasseMGR::CreateMgr(nullptr, false));
            bool ok = m->TipoCodigo() == tcColaborador    ? classe->getClasseColaboradores(ValorInteger())
                      : m->TipoCodigo() == tcContribuinte ? classe->getClasseContribuintes(ValorInteger(), true)
                                                          : classe->getClasseTerceiros(ValorInteger());
            if (!ok) Clear();
        }
    }
    if (LowerCase(ClassName()) == "tedit_codigo_search_rh" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

void TEdit_Codigo_Search_RH::ChangeEditSearch() {
    // An edit that hangs from an employee is usable just while that employee's code is above 0.
    // With another kind of master, or with a frozen label, its state is left alone.
    if (!EhTipo(EditMaster(), {tcColaborador, tcContribuinte, tcColCon})) return;
    auto* rotulo = dynamic_cast<TLabel_Padrao_QEV*>(Label());
    if (rotulo && rotulo->Congelado()) return;
    int v = 0;
    SetEnabled(InteiroDe(EditMaster(), v) && v > 0);
    if (Label()) Label()->SetEnabled(Enabled());
    if (!Enabled()) {
        // Clear empties the code, and Search then takes its empty-edit path, which resets the
        // panels and puts the "all" text back on a multi-selection edit.
        Clear();
        Search();
    }
}

void TEdit_Codigo_Search_RH::Clear() {
    // The base clears first and the kind's own empty texts follow, or they would be wiped again. A
    // service edit ends with an empty date mask and "  0,0000". Search empties an edit through
    // TEdit_Codigo_Padrao::Clear, so it does not pass through these lines.
    TEdit_Codigo_Search::Clear();
    if (PanelAdicional()) PanelAdicional()->SetCaption("");
    if (EhServicoAutonomo(FTipoCodigo)) {
        if (PanelAdicional()) PanelAdicional()->SetCaption("  /  /    ");
        if (!PanelsAdicional().empty()) {
            PanelsAdicional()[0]->SetAlignment(taRightJustify);
            PanelsAdicional()[0]->SetCaption("  0,0000");
        }
    }
    if (FTipoCodigo == tcCPRP && Panel()) Panel()->SetCaption("Não informado.");
}

// ====================================================================== multi-selection texts

void TEdit_Codigo_Search_RH::SetPanelMultSelect() {
    // A kind without this text gets an empty caption. The second panel of tcItensMediasSind is
    // emptied too, since it may still show the months of a single code searched earlier.
    if (!Panel()) return;
    const TTextosLinha* t = TextosTipoCodigoRH(FTipoCodigo);
    Panel()->SetCaption(t && t->Selecionados ? t->Selecionados : "");
    if (FTipoCodigo == tcItensMediasSind && PanelAdicional()) PanelAdicional()->SetCaption("");
}

std::string TEdit_Codigo_Search_RH::MensagemMultiSelecao() const {
    const TTextosLinha* t = TextosTipoCodigoRH(FTipoCodigo);
    return t && t->Nenhum ? t->Nenhum : "";
}

namespace {

// The selection lists whose rows are a fixed query: kind, caption, query.
struct TListaSelecao {
    TTypeCodeRH Tipo;
    const char* Caption;
    const char* SQL;
};

const TListaSelecao cListasSelecao[] = {
    {tcClasse, "Seleção de classes",
     "select BDCODCLA \"Código\", BDDESCCLA \"Descrição\" from KRH_BASE_TCLASSE order by BDCODCLA"},
    {tcSindTrab, "Seleção de sindicatos",
     "select BDCODSINTRAB \"Código\", BDDESCSINTRAB \"Nome\" from KRH_BASE_TSINDTRAB order by BDCODSINTRAB"},
    {tcPrepSit, "Seleção de preparações de situação",
     "select BDCODSIT \"Código\", BDDESCSIT \"Descrição\"  from KRH_BASE_TPREPSIT"},
    {tcOperadoraSaude, "Seleção de operadoras de saúde",
     "select BDCODCONVENIO \"Código\", BDDESCRICAO \"Descrição\" from KRH_BASE_TCONVSAUDE order by BDCODCONVENIO"},
    {tcOperadoraSaudeDestaque, "Seleção de operadoras de saúde",
     "select BDCODCONVENIO \"Código\", BDDESCRICAO \"Descrição\" from KRH_BASE_TCONVSAUDE order by BDCODCONVENIO"},
    {tcTipoConvenioOperadoraSaude, "Seleção de tipos de convênio",
     "select BDCODTIPOCONV \"Código\", BDDESCTIPOCONV \"Nome\" from KRHM_BASE_TTIPOCONVENIO order by BDCODTIPOCONV"},
    {tcStatusQC, "Seleção de status da qualificação cadastral",
     "select BDSTATUSQC \"Código\", BDDESCQC \"Descrição\" from KRH_BASE_TSTATUSQC_ESOCIAL order by BDSTATUSQC"},
    {tcCamposImportadosDownload, "Seleção de campos importados",
     "SELECT BDCODTABELA \"Código\", BDDESC \"Campo\" FROM SP_GET_DESC_CAMPOS_DOWNLOAD ORDER BY BDCODTABELA"},
};

}  // namespace

bool TEdit_Codigo_Search_RH::SetConsultaDAO(TConsultaGridSelecaoRH& prConsulta) const {
    // Everything is reset first, so a false result carries the module and at most a caption, and
    // leaves nothing from an earlier kind behind. True means that the SQL is ready.
    prConsulta = TConsultaGridSelecaoRH{};
    prConsulta.Modulo = "dmRHConsulta";
    for (const TListaSelecao& l : cListasSelecao)
        if (l.Tipo == FTipoCodigo) {
            prConsulta.Caption = l.Caption;
            prConsulta.SQL = l.SQL;
            return true;
        }
    // The lists that depend on a master: a function plan, or the cost-centre plan of a service
    // taker's master (its own value for a plan edit, the company's plan otherwise).
    const TTypeCodeRH t = FTipoCodigo;
    if (t != tcFuncaoPlanoFuncao && t != tcTomador && t != tcTomadorEmpresa && t != tcSomenteTomadores) return false;
    if (!EditMaster()) return false;
    int v = 0;
    if (t == tcFuncaoPlanoFuncao) {
        if (!InteiroDe(EditMaster(), v)) return false;
        prConsulta.Caption = "Seleção de funções";
        prConsulta.SQL = "select BDCODTFUC \"Código\", BDDESCTFUC \"Descrição\" from SP_FUNCOES_PLANO_EMP (" + IntToStr(v) +
                         ", null," + IntToStr(GetRefMicro()) + ")";
        return true;
    }
    prConsulta.Caption = t == tcSomenteTomadores ? "Seleção de tomadores" : "Seleção de centros de custos";
    TEdit_Codigo_Search_QEV* q = EditQEV(EditMaster());
    // Both values are pasted into a procedure call, so an unknown one goes in as the SQL word
    // null. With plan 4 and company 12, tcSomenteTomadores ends up as SP_SELECAO_TOMADOR(4,12,1)
    // and tcTomadorEmpresa as SP_SELECAO_TOMADOR(4,12); with a plan edit as master the company
    // stays null.
    std::string plano = "null", empresa = "null";
    if (q && q->TipoCodigo() == tcPlanoCentroCustos) {
        if (InteiroDe(q, v)) plano = IntToStr(v);
    } else if (q) {
        if (int p = q->GetCodigoPlanoCentroCustos(); p > 0) plano = IntToStr(p);
        if (InteiroDe(q, v)) empresa = IntToStr(v);
    }
    if (plano == "null") return false;   // no plan known: no rows (the caption stays)
    // This kind reads a view keyed by the plan alone, so the company worked out above plays no
    // part in it.
    if (t == tcTomador) {
        prConsulta.Componente = "tbCusTom";
        prConsulta.Tabela = "KRH_BASE_TCUSTOM";
        prConsulta.SQL = "select BDCODTPCC \"Código\", BDNOMETOM from VW_TOMADORES where BDCODCENTRO = " + plano;
        return true;
    }
    prConsulta.SQL = "select BDCODIGO \"Código\",BDDESCRICAO \"Descrição\" from SP_SELECAO_TOMADOR(" + plano + "," + empresa +
                     (t == tcSomenteTomadores ? ",1" : "") + ") order by BDCODIGO";
    return true;
}

// ====================================================================== plans and masters

std::string TEdit_Codigo_Search_RH::getCodEditMasterEmpresa() const {
    // A company edit in the list comes before EditMaster. If it holds "0" the loop ends and
    // EditMaster gets its turn; if it is blank the answer is "0" at once. The result is never an
    // empty text, so it can be put into a parameter list.
    for (const TEditMasterItem& m : EditsMaster())
        if (EditEmpresa(m.EditMaster)) {
            std::string t = Trim(m.EditMaster->Text());
            if (t != "0") return t.empty() ? "0" : t;
            break;
        }
    if (EditEmpresa(EditMaster())) {
        std::string t = Trim(EditMaster()->Text());
        return t.empty() ? "0" : t;
    }
    return "0";
}

int TEdit_Codigo_Search_RH::getCodigoPlanoCentroCustos() const {
    if (Designing()) return 0;
    int empresa = 0, competencia = 0;
    // The list is read by position: company first, a date second and, if it is filled, a later
    // date third that takes over from the second. With fewer than two masters the company stays 0.
    // Without a date the session's competence is used.
    const auto& ms = EditsMaster();
    if (ms.size() >= 2 && ms[0].EditMaster && ms[1].EditMaster) {
        InteiroDe(ms[0].EditMaster, empresa);
        if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(ms[1].EditMaster)) competencia = d->GetAnoMes();
        if (ms.size() >= 3)
            if (auto* d3 = dynamic_cast<TEdit_Date_Padrao_QEV*>(ms[2].EditMaster); d3 && d3->GetAnoMes() > 0)
                competencia = d3->GetAnoMes();
    }
    if (competencia == 0) competencia = WP_REFERENCIA;
    // Takes the company's newest row at or before the competence that has a plan. With rows 202301
    // (plan 3) and 202306 (plan 5) and competence 202304, max(BDREFEMP) is 202301 and the plan is
    // 3.
    TSQLMGR q(nullptr);
    q.CommandText(" select EMP.BDCODCENTROS from TEMPRESAS_REF EMP where EMP.BDCODEMP =  " + IntToStr(empresa) +
                      " and EMP.BDREFEMP = (select max(BDREFEMP) from TEMPRESAS_REF where BDCODEMP = EMP.BDCODEMP and "
                      "BDREFEMP <= " + IntToStr(competencia) + " and BDCODCENTROS is not null)",
                  0);
    int plano = q.IsEmpty() ? 0 : q.FieldByName("BDCODCENTROS").AsInteger();
    // A plan of 0 counts as not found, and the question then goes to EditMaster, which works it
    // out by its own means.
    if (plano != 0) return plano;
    TEdit_Codigo_Search_QEV* m = EditQEV(EditMaster());
    return m ? m->GetCodigoPlanoCentroCustos() : 0;
}

int TEdit_Codigo_Search_RH::GetCodOperadora() const {
    auto operadora = [](TEdit* e, int& v) {
        return EhTipo(e, {tcOperadoraSaude, tcOperadoraSaudeEmp, tcOperadoraSaudeDestaque}) && InteiroDe(e, v);
    };
    int v = 0;
    // The list comes before EditMaster and its first operator with a number wins. MasterDoTipo
    // works the other way round, so the two are not interchangeable when several masters are of
    // one kind.
    for (const TEditMasterItem& m : EditsMaster())
        if (operadora(m.EditMaster, v)) return v;
    if (operadora(EditMaster(), v)) return v;
    return 0;
}

int TEdit_Codigo_Search_RH::GetCodPlanoConvenioEmp() const {
    // Ends at the first master that is a company or a health-plan edit, even when that one yields
    // 0; later masters are then not asked.
    for (const TEditMasterItem& m : EditsMaster()) {
        TEdit_Codigo_Search_QEV* q = EditQEV(m.EditMaster);
        if (!q) continue;
        if (q->TipoCodigo() == tcEmpresas) return q->GetCodPlanoEmpresa(tcRHPlanoConveniosSaude);
        if (q->TipoCodigo() == tcRHPlanoConveniosSaude) return q->ValorInteger();
    }
    if (TEdit_Codigo_Search_QEV* e = EditEmpresa(EditMaster())) return e->GetCodPlanoEmpresa(tcRHPlanoConveniosSaude);
    return 0;
}

int TEdit_Codigo_Search_RH::getCodPlanoFuncaoEmpresa(TTypeCodeQEV prPlano) const {
    // The last company edit of the list is used, and EditMaster just when the list has none. No
    // company at all gives 0.
    TEdit_Codigo_Search_QEV* empresa = nullptr;
    bool temData = false;
    for (const TEditMasterItem& m : EditsMaster()) {
        if (TEdit_Codigo_Search_QEV* e = EditEmpresa(m.EditMaster)) empresa = e;
        temData = temData || dynamic_cast<TEdit_Date_Padrao_QEV*>(m.EditMaster);
    }
    if (!empresa) empresa = EditEmpresa(EditMaster());
    if (!empresa) return 0;
    int competencia = 0;
    const auto& ms = EditsMaster();
    // The date has to stand second in the list; a filled date in third place takes over from it,
    // as in getCodigoPlanoCentroCustos.
    if (temData) {
        if (ms.size() >= 2)
            if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(ms[1].EditMaster)) competencia = d->GetAnoMes();
        if (ms.size() > 2)
            if (auto* d3 = dynamic_cast<TEdit_Date_Padrao_QEV*>(ms[2].EditMaster); d3 && d3->GetAnoMes() > 0)
                competencia = d3->GetAnoMes();
    }
    // With no competence the plan is asked for under the session's own, and WP_REFERENCIA is not
    // touched.
    if (competencia <= 0) return empresa->GetCodPlanoEmpresa(prPlano);
    // The company's plan as of that competence; the session's competence comes back on every path.
    struct TRestauraReferencia {
        int Anterior = WP_REFERENCIA;
        ~TRestauraReferencia() { WP_REFERENCIA = Anterior; }
    } wRestaura;
    // GetCodPlanoEmpresa takes no date, so the competence reaches it through this shared variable.
    // The old value was saved when wRestaura was built, just above, and returns after the result
    // has been computed, also when the call throws.
    WP_REFERENCIA = competencia;
    return empresa->GetCodPlanoEmpresa(prPlano);
}

// ====================================================================== builders

std::string TEdit_Codigo_Search_RH::GetWhereGrupoClasse() const {
    TEdit_Codigo_Search_RH* m = EditRH(EditMaster());
    // The condition starts with " and ", as do those of the other GetWhere methods. An empty text
    // restricts nothing, which is the outcome without an RH master or with one of another kind.
    if (!m) return "";
    switch (m->TipoCodigo()) {
        case tcColaborador: return " and " + GetFiltroGrupoClasse_Colaborador();
        case tcContribuinte: return " and " + GetFiltroGrupoClasse_Contribuinte();
        case tcTerceiro: return " and " + GetFiltroGrupoClasse_Terceiro();
        default: return "";
    }
}

namespace {

std::string WherePlano(const TEdit_Codigo_Search_RH& prEdit, const char* prColuna, TTypeCodeQEV prPlano,
                       bool prEmpresaComValor) {
    TEdit_Codigo_Search_QEV* q = EditQEV(prEdit.EditMaster());
    // With neither a framework master nor a list there is nothing to restrict by, so no condition
    // is added.
    if (!q && prEdit.EditsMaster().empty()) return "";
    const std::string c = std::string(" and ") + prColuna;
    // Plan 7 gives " and BDCODPLAFUC = 7 ". A company without a plan gives "is null", which keeps
    // the other companies' plans out instead of listing them all. With prEmpresaComValor an empty
    // company edit skips this case and ends at the last line, where the plan comes from the
    // masters.
    if (q && q->TipoCodigo() == tcEmpresas && (!prEmpresaComValor || q->ValorInformado())) {
        int plano = q->GetCodPlanoEmpresa(prPlano);
        return plano > 0 ? c + " = " + IntToStr(plano) + " " : c + " is null ";
    }
    if (q && q->TipoCodigo() == prPlano && q->ValorInformado()) return c + " = " + IntToStr(q->ValorInteger());
    return c + " = " + IntToStr(prEdit.getCodPlanoFuncaoEmpresa(prPlano));
}

}  // namespace

std::string TEdit_Codigo_Search_RH::GetWherePlanoFuncao() const { return WherePlano(*this, "BDCODPLAFUC", tcRHFuncao, true); }

std::string TEdit_Codigo_Search_RH::GetWherePlanoQuadro() const {
    return WherePlano(*this, "BDCODPQUA", tcRHPlanoQuadro, false);
}

std::string TEdit_Codigo_Search_RH::GetWhereEmpresaColaboradorFixo() const {
    // If either text is not a whole number the whole condition is dropped, not just its half.
    int emp = 0, col = 0;
    // Fixed codes are settings, yet they reach SQL only as whole numbers.
    if (!TryStrToInt(Trim(FEmpresaFixa), emp) || !TryStrToInt(Trim(FColaboradorFixo), col)) return "";
    std::string r = " and BDCODEMP = " + IntToStr(emp) + " and BDCODCOL = " + IntToStr(col);
    if (FTipoCodigo == tcDependenteSaude) r += " and upper(coalesce(BDCONVMEDDPN, 'FALSE')) = 'TRUE' ";
    return r;
}

std::string TEdit_Codigo_Search_RH::GetWherePrepRescisao() const { return " and bdtipomov = 0"; }

std::string TEdit_Codigo_Search_RH::GetWhereBeneficiario() const {
    // The two halves are added independently: an employee edit holding 120 under company 3 gives "
    // and BDCODEMP = 3 and BDCODCOL = 120", and an empty employee leaves just the company.
    TEdit_Codigo_Search_RH* m = EditRH(EditMaster());
    if (!m) return "";
    std::string r;
    int v = 0;
    if (EditEmpresa(m->EditMaster()) && InteiroDe(m->EditMaster(), v)) r += " and BDCODEMP = " + IntToStr(v);
    int col = 0;
    if (InteiroDe(m, col)) r += " and BDCODCOL = " + IntToStr(col);
    return r;
}

std::string TEdit_Codigo_Search_RH::GetWhereConveniosEmp() const {
    // CreateSearchComponent tests this text for emptiness to choose between this condition and
    // GetInnerJoinConvenios, so an empty result has to go on meaning that no plan is known.
    int p = GetCodPlanoConvenioEmp();
    if (p <= 0) return "";
    return " and exists (select f.bdcodplaconvsau,f.bdcodoperadora from KRH_BASE_CONVENIO_OPERADORAS f                "
           "where KRH_BASE_TCONVSAUDE.bdcodconvenio = f.bdcodoperadora and f.bdcodplaconvsau = " +
           IntToStr(p) + ")";
}

std::string TEdit_Codigo_Search_RH::GetInnerJoinConvenios() const {
    // The inner "distinct" keeps an operator that serves several companies' plans from appearing
    // several times in the popup.
    return " inner join (select distinct F.BDCODOPERADORA              from KRH_BASE_CONVENIO_OPERADORAS F              "
           "join VW_KRHF_BASE_TEMPVINC E on (E.BDCODPLACONVSAU = F.BDCODPLACONVSAU)             ) conv on "
           "KRH_BASE_TCONVSAUDE.BDCODCONVENIO = conv.BDCODOPERADORA ";
}

std::string TEdit_Codigo_Search_RH::GetRefConveniosEmp() const { return "krh_base_tconvsaude.bdcodconvenio is not null"; }

std::string TEdit_Codigo_Search_RH::GetWhereGenerico() const {
    std::string r;
    // Each filled master adds one condition, and DataType decides how its value is written:
    // strings are quoted, dates are quoted after they have parsed, and the rest is printed again
    // from the parsed number, so "0012" becomes 12. A value that does not parse is left out, and
    // the list then shows more rows, not none.
    for (const TEditMasterItem& m : EditsMaster()) {
        if (!m.EditMaster) continue;
        std::string texto = Trim(m.EditMaster->Text());
        if (texto.empty()) continue;
        std::string literal;
        if (m.DataType == dtString) {
            literal = QuotedStr(texto);
        } else if (m.DataType == dtData) {
            TDateTime d = 0;
            if (!TryStrToDate(texto, d)) continue;   // a text that is no date adds nothing
            literal = QuotedStr(texto);
        } else {
            int64_t n = 0;
            if (!TryStrToInt64(texto, n)) continue;   // nor does a text that is no whole number
            literal = IntToStr(n);
        }
        std::string coluna = m.NomeCampoTabela.empty() ? "BD" + m.EditMaster->Name.substr(std::min<size_t>(3, m.EditMaster->Name.size()))
                                                        : m.NomeCampoTabela;
        std::string op = m.Operador.empty() ? " = " : " " + m.Operador + " ";
        r += " and " + coluna + op + literal;
    }
    int v = 0;
    // EditMaster is used just when the list has produced no condition at all.
    if (r.empty() && EditMaster() && InteiroDe(EditMaster(), v))
        r = " and BD" + EditMaster()->Name.substr(std::min<size_t>(3, EditMaster()->Name.size())) + " = " + IntToStr(v);
    return r;
}

std::string TEdit_Codigo_Search_RH::GetSearchJoins() const {
    const TTypeCodeRH t = FTipoCodigo;
    if (t == tcTomador || t == tcTomadorCadastro || t == tcTomadorEmpresa || t == tcSomenteTomadores) {
        // The join depends on a company edit being wired, not on its being filled, because
        // EditEmpresa looks at the kind alone.
        bool empresa = EditEmpresa(EditMaster()) != nullptr;
        for (const TEditMasterItem& m : EditsMaster()) empresa = empresa || EditEmpresa(m.EditMaster);
        return empresa ? " join vw_tempresas_ref_join emp on (krh_base_tcustom.bdcodcentro = emp.bdcodcentros)" : "";
    }
    if (EhServicoAutonomo(t))
        return std::string(" left outer join TCENTROS tcus on (tcus.bdcodcentro = KRH_BASE_TSERVTERC.bdcodcentro) ") +
               " left outer join ttiposervico ttipo on (ttipo.bdcodtiposerv = KRH_BASE_TSERVTERC.bdcodtiposerv) ";
    return "";
}

// ====================================================================== Search

void TEdit_Codigo_Search_RH::ValidarCampo() {
    // Search begins by clearing the mark, so running it on an edit already refused would repeat
    // the read and the message.
    if (!Inconsistencia()) Search();
}

void TEdit_Codigo_Search_RH::Search() {
    // 1. Nothing while designing; the mark is cleared; left with Esc, nothing more.
    if (Designing()) return;
    // Has to come before the checks: ChecaInativo returns early on a marked edit, and a mark left
    // from the previous code would hide an inactive record.
    LimpaInconsistencia();
    if (TeclouEsc()) return;
    // 2. The "all" text of a multi-selection.
    TCamposProcurar campos;
    bool setar = false;
    // The "all" text is written before the code is looked at, so it stands for an empty edit and
    // is replaced when a record is shown.
    const bool painelMulti = AceitaMultiSelecao() && Panel();
    if (painelMulti) {
        const TTextosLinha* t = TextosTipoCodigoRH(FTipoCodigo);
        Panel()->SetCaption(t && t->Todos ? t->Todos : "");
        if (FTipoCodigo == tcItensMediasSind && PanelAdicional()) PanelAdicional()->SetCaption("");
    }
    // Stays null for kinds whose check uses a query of its own, as in VerificaTomador,
    // VerificaTomadorEmpresa and VerificaCATOrigem. OnAfterSearch is not called for those.
    TDAOFactory* lido = nullptr;
    if (Trim(Text()).empty() || Valor().IsNull()) {
        // 3. An empty edit: cleared, the picks and the multi-selection text kept.
        TEdit_Codigo_Padrao::Clear();
        if (!painelMulti && Panel()) Panel()->SetCaption("");
        if (PanelAdicional()) PanelAdicional()->SetCaption("");
        if (FTipoCodigo == tcCPRP && Panel()) Panel()->SetCaption("Não informado.");
    } else if (Panel() || PanelAdicional() || !AceitaNaoCadastrado()) {
        // 5. OnBeforeSearch, then the kind's check.
        if (OnBeforeSearch) {
            // The handler names the fields it wants in campos; they are filled after the check and
            // handed to OnAfterSearch. Either handler can refuse the code through setar. An edit
            // with no panel that also accepts unregistered codes does not get here, since there is
            // nothing to show or to refuse.
            OnBeforeSearch(this, campos, setar);
            if (setar) pInconsistencia("");
        }
        VerificaTipo(lido);
        // 7. The columns asked for, read from the record found.
        if (OnAfterSearch && lido && !lido->IsEmpty()) {
            // A field that the record does not have is skipped, so the value it had in campos
            // stays.
            for (int i = 0; i < campos.Count(); ++i)
                if (TField* f = lido->FindField(campos.Campo(i))) campos.SetValor(i, f->AsString());
            setar = false;
            OnAfterSearch(this, campos, setar);
            if (setar) pInconsistencia("");
        }
    }
    // 8. The manager read is freed unless the edit keeps it.
    if (lido != FDaoFactory) delete lido;
    if (Trim(Text()).empty() && FTipoCodigo == tcContratoTrabVerdeAmarelo && Panel())
        Panel()->SetCaption("Todos os contratos/prorrogações");
}

void TEdit_Codigo_Search_RH::MarcaNaoCadastrado(const char* prMensagem) {
    // An empty message means that the kind has no text for a missing record; the code is then
    // neither reported nor marked.
    if (!prMensagem || !*prMensagem) return;
    if (FalhaComoTexto(FTipoCodigo)) {
        pInconsistencia(prMensagem);
        return;
    }
    DlgInfOk(prMensagem);
    pInconsistencia("");
}

bool TEdit_Codigo_Search_RH::FaltaMaster() {
    // True tells VerificaTipo to stop, with or without a message. A kind that has no row needs no
    // master.
    const TMastersLinha* mt = MastersTipoCodigoRH(FTipoCodigo);
    if (!mt) return false;
    TMastersLidos l = MastersDoEdit(*this);
    // Applies to kinds that need an employee without having one in the key that SQLVerificacao
    // adds. The looser source, an RH edit of any kind, therefore does not end up in that BDCODCOL
    // condition.
    if (!l.TemColaborador && (mt->Precisa & pCol) && !(mt->Chave & pCol)) {
        // A read its own manager restricts: any RH master's code stands for the employee.
        int v = 0;
        TEdit* fonte = FTipoCodigo == tcCATDpnCol ? EditSearch() : EditMaster();
        if (EditRH(fonte) && InteiroDe(fonte, v)) {
            l.Colaborador = v;
            l.TemColaborador = true;
        }
    }
    int outro = 0;
    // Outro is one more kind of master the check may need, with tcNenhumRH for none. MastersDoEdit
    // records kinds from EditsMaster alone, so EditMaster is tested separately on the next line.
    bool temOutro = mt->Outro == tcNenhumRH || l.Tipo(mt->Outro, outro);
    if (!temOutro && EhTipo(EditMaster(), {mt->Outro}) && InteiroDe(EditMaster(), outro)) temOutro = true;
    const bool falta = ((mt->Precisa & pEmp) && !l.TemEmpresa) || ((mt->Precisa & pCol) && !l.TemColaborador) ||
                       ((mt->Precisa & pComp) && !l.TemCompetencia) || !temOutro;
    if (!falta) return false;
    // The kind decides what a missing master means: an exception, a message with a mark, a read
    // that goes on with zeros, or a silent stop after which the typed code stands unchecked.
    switch (mt->Falta) {
        case fExcecao: throw Exception(mt->Texto);
        case fMensagem:
            DlgInfOk(mt->Texto);
            pInconsistencia("");
            return true;
        case fLeComZeros: return false;   // the read runs with 0 for what is missing
        default: return true;
    }
}

std::string TEdit_Codigo_Search_RH::SQLVerificacao() const {
    // An empty result means no check: VerificaTipo leaves without reading, showing or marking
    // anything.
    const TVerificacaoLinha* v = VerificacaoTipoCodigoRH(FTipoCodigo);
    if (!v) return "";
    const std::string code = IntToStr(ValorInteger());
    // The company and the employee of the table's key, from the masters however wired (FaltaMaster
    // has refused a screen that gives none): the typed code is never read in another company.
    std::string chave;
    if (const TMastersLinha* mt = MastersTipoCodigoRH(FTipoCodigo); mt && mt->Chave) {
        const TMastersLidos lidos = MastersDoEdit(*this);
        if (mt->Chave & pEmp) chave += " and BDCODEMP = " + IntToStr(lidos.Empresa);
        if (mt->Chave & pCol) chave += " and BDCODCOL = " + IntToStr(lidos.Colaborador);
    }
    std::string head = v->SQL;
    if (!head.empty()) {
        // The heads of these kinds stop where the master's code belongs. For a master holding 5
        // and a typed 12, tcCalcItens continues its head with " 5 and BDCODCIT = 12". Without the
        // master's number there is no check.
        int m = 0;
        switch (FTipoCodigo) {
            case tcCalcItens:
                if (!EditMaster() || !InteiroDe(EditMaster(), m)) return "";
                return head + " " + IntToStr(m) + " and BDCODCIT = " + code;
            case tcSindFerias:
            case tcSindAvPrev:
                // The union is the master's when the master is a union edit.
                if (!EhTipo(EditMaster(), {tcSindTrab}) || !InteiroDe(EditMaster(), m)) return "";
                return head + " " + IntToStr(m) + (FTipoCodigo == tcSindFerias ? " and BDITEMSIND = " : " and BDITEMSAV = ") + code;
            case tcVerbasEmpresa: return head + " " + code + chave;
            case tcDependenteRPA:
                // The worker is the master's code.
                if (!EditMaster() || !InteiroDe(EditMaster(), m)) return "";
                // Closes a parenthesis that the head has to leave open before the worker's code.
                return head + " " + IntToStr(m) + ") and (BDCODDPNTERC = " + code + ")";
            default: break;
        }
        // Entries of an employee: the employee's rows, restricted further by the masters the
        // screen names, and the typed code on its column.
        const std::string empregado = chave.empty() ? std::string() : " where " + chave.substr(5) + GetSQLEditsMaster(false);
        // substr(5) above dropped the leading " and ", so company 3 and employee 120 become "
        // where BDCODEMP = 3 and BDCODCOL = 120". The typed code follows on the column that
        // numbers the kind's entries: BDCHAVE, BDCODSEQ or BDCODEPI.
        switch (FTipoCodigo) {
            case tcLancBenefIncapacidade:
            case tcLancamentoCAT:
            case tcLancamentoEstabilidade:
            case tcLancaCondAmbTrabRH: return head + empregado + " and BDCHAVE = " + code;
            case tcLancamentoCondDifTrab: return head + empregado + " and (BDCHAVE = " + code + ")";
            case tcLancFatorRisco: return head + empregado + " and (BDCODSEQ = " + code + ")";
            case tcLancFatorRiscoEPI: return head + empregado + " and (BDCODEPI = " + code + ")";
            default: break;
        }
        // A head that ends in "=" takes the typed code directly. Any other shape that is not
        // handled above gives no check, so a new kind with such a head needs a case of its own.
        if (!head.empty() && head.back() == '=') return head + " " + code;
        return "";
    }
    // A kind with an empty head is read straight from its table by its key column, narrowed by the
    // company and employee in chave and by the masters' own conditions.
    const TLeituraLinha* l = LeituraTipoCodigoRH(FTipoCodigo);
    if (!l) return "";
    return std::string("select * from ") + l->Tabela + " where " + l->Chave + " = " + code + chave + GetSQLEditsMaster(false);
}

void TEdit_Codigo_Search_RH::MostraGenerico(TDAOFactory& prLido, const std::vector<std::string>& prColunas) {
    // The second value goes to the additional panel for the kinds that show two; the others
    // compose their panels themselves.
    const TTypeCodeRH t = FTipoCodigo;
    const bool dois = t == tcMotFGTS || t == tcSindTrab || t == tcHomologaNetResc || t == tcProcessoDirf ||
                      t == tcDoencaCID || t == tcFpasTercPadrao || t == tcRT_CodigoReceita || t == tcRT_CodigoReceitaIRRF ||
                      EhServicoAutonomo(t);
    std::vector<TPanel*> paineis{Panel(), dois ? PanelAdicional() : nullptr};
    // Column i goes to panel i. With no record or no such field the caption is emptied, so an old
    // description does not stay beside a new code. An empty column name leaves its panel alone but
    // keeps its place, and the next column still goes to the second panel.
    for (size_t i = 0; i < prColunas.size() && i < paineis.size(); ++i) {
        if (!paineis[i] || prColunas[i].empty()) continue;
        TField* f = prLido.IsEmpty() ? nullptr : prLido.FindField(prColunas[i]);
        paineis[i]->SetCaption(f ? f->AsString() : "");
    }
}

void TEdit_Codigo_Search_RH::VerificaTipo(TDAOFactory*& prLido) {
    const TVerificacaoLinha* v = VerificacaoTipoCodigoRH(FTipoCodigo);
    if (!v) return;   // kinds without a check keep the typed code
    // Tested before any read, because the statements and managers below use the masters' numbers.
    if (FaltaMaster()) return;
    // The kinds that return here have their own reads, messages and order of tests. After the
    // switch comes the common route: pick a manager or build SQL, show the columns, then refuse
    // the code or complete the panels.
    switch (FTipoCodigo) {
        case tcFuncaoPlanoFuncao:
        case tcQH:
        case tcQuadro: VerificaPlanoFuncaoOuQuadro(prLido); return;
        case tcTomador: VerificaTomador(true); return;
        case tcTomadorCadastro: VerificaTomador(false); return;
        case tcTomadorEmpresa:
        case tcSomenteTomadores: VerificaTomadorEmpresa(); return;
        case tcCATOrigem: VerificaCATOrigem(); return;
        case tcSindTrab:
            // Where FAceitaZero is set, a typed 0 is a valid answer and is not looked up.
            if (FAceitaZero && ValorInteger() == 0) return;
            break;
        default: break;
    }
    std::string sql;
    std::vector<std::string> colunas;
    TDAOFactory* q = nullptr;
    if (FTipoCodigo == tcOperadoraSaudeEmp) {
        // The operator within the company's health plan.
        auto* m = TPLANOSCONVENIOSMGR::CreateMgr(nullptr, false);
        q = m;
        m->Select_Edit_Emp(ValorInteger(), GetCodPlanoConvenioEmp());
        colunas = {"BDDESCRICAO"};
    } else if (FTipoCodigo == tcConvenioOperadoraSaude) {
        // The agreement of the master's operator within that plan.
        auto* m = TKRH_BASE_CONVENIO_OPERADORASMGR::CreateMgr(nullptr, false);
        q = m;
        m->Select_Edit(GetCodPlanoConvenioEmp(), ValorInteger(), GetCodOperadora());
        colunas = {"BDDESCRICAO"};
    } else if (FTipoCodigo == tcPrepTran) {
        // BDTIPOMOV is read beside the description because the refusal at the end of this method
        // tests it.
        sql = "select BDDESCPRES, BDTIPOMOV from KRH_BASE_TPREPRESC where BDCODPRES = " + IntToStr(ValorInteger());
        colunas = {"BDDESCPRES"};
    } else if (FTipoCodigo == tcDependente || FTipoCodigo == tcDependenteSaude) {
        // The employee's dependants, within the company of the masters however wired.
        const TMastersLidos l = MastersDoEdit(*this);
        if (!l.TemEmpresa || !l.TemColaborador) return;
        const int emp = l.Empresa, col = l.Colaborador;
        // The head leaves a parenthesis open before the company. For company 3, employee 120 and
        // dependant 2 it continues with " 3) and (BDCODCOL = 120) and (BDCODDPN = 2)".
        sql = std::string(v->SQL) + " " + IntToStr(emp) + ") and (BDCODCOL = " + IntToStr(col) + ") and (BDCODDPN = " +
              IntToStr(ValorInteger()) + ")";
        if (FTipoCodigo == tcDependenteSaude) sql += " and (upper(coalesce(BDCONVMEDDPN, 'FALSE')) = 'TRUE')";
        colunas = {"BDNOMEDPN"};
    } else if (const TLeituraGerente* g = LeituraGerente(FTipoCodigo)) {
        TContextoLeitura c{*this, ValorInteger(), MastersDoEdit(*this)};
        q = g->Le(c);
        // A master the read needs is missing: the code stays unmarked and the panels are left as
        // they are.
        if (!q) return;
        for (const char* col : g->Mostrados) colunas.push_back(col);
    } else {
        sql = SQLVerificacao();
        if (sql.empty()) return;
        // Kinds with their own SQL may name record getters, which ColunaMostrada turns into
        // columns; the names in LeituraTipoCodigoRH's row are columns already.
        if (*v->SQL) {
            for (const char* c : v->Mostrados) colunas.push_back(ColunaMostrada(c));
        } else if (const TLeituraLinha* l = LeituraTipoCodigoRH(FTipoCodigo)) {
            for (const char* c : l->Mostrados) colunas.push_back(c);
        }
    }
    // No manager was made, so the SQL built above runs in a plain query. From here on both are
    // read through TDAOFactory in the same way.
    if (!q) {
        q = new TSQLMGR(nullptr);
        prLido = q;
        q->CommandText(sql, 0);
    }
    // Passes q to Search, which feeds OnAfterSearch from it and deletes it afterwards, so none of
    // the returns below may free it.
    prLido = q;
    const bool achou = !q->IsEmpty();
    MostraGenerico(*q, colunas);
    // Comes after MostraGenerico, so the manager's own text replaces the column. A record that was
    // not found empties the panel.
    if (const TLeituraGerente* g = LeituraGerente(FTipoCodigo); g && g->Painel && Panel())
        Panel()->SetCaption(achou ? g->Painel(*q) : std::string());
    if (const TLeituraGerente* g = LeituraGerente(FTipoCodigo); g && g->Adicional && PanelAdicional())
        PanelAdicional()->SetCaption(achou ? g->Adicional(*q) : std::string());
    if (FTipoCodigo == tcSindAvPrev && achou && PanelAdicional())
        PanelAdicional()->SetCaption(q->FieldByName("BDDIASAVPRESAV").AsString() + " dias");
    if (!achou) {
        // During an import an unknown union empties the edit, and no dialog interrupts the run.
        if (FTipoCodigo == tcSindTrab && EstaImportandoConcorrentes()) {
            Clear();
            return;
        }
        // tcCodArqJSONRHRegerar has to exist even where the edit accepts unregistered codes.
        if (AceitaNaoCadastrado() && FTipoCodigo != tcCodArqJSONRHRegerar) return;
        const char* msg = MensagemNaoCadastrado(*v);
        // Messages are picked by their place in the row. For tcPrepTran the second one reports a
        // missing record, and the first is kept for a record of the wrong movement type, further
        // down.
        if (FTipoCodigo == tcPrepTran) msg = v->Mensagens[1];
        if (FTipoCodigo == tcDependente) msg = v->Mensagens[1];
        // The first text is for a contract missing in a given competence, the second for a search
        // made without one.
        if (FTipoCodigo == tcContratoTrabIntermitente) {
            const TMastersLidos l = MastersDoEdit(*this);
            msg = l.TemCompetencia ? v->Mensagens[0] : v->Mensagens[1];
        }
        MarcaNaoCadastrado(msg);
        return;
    }
    // Kinds that keep their manager between searches.
    if (FTipoCodigo == tcCadAcConv || FTipoCodigo == tcCATDpnCol || FTipoCodigo == tcAutPublica) {
        // The manager kept before goes when a new one takes its place. From here FDaoFactory
        // equals the pointer in Search, whose comparison then spares it. A search that finds
        // nothing has returned earlier, so the record kept before it remains.
        if (FDaoFactory != q) delete FDaoFactory;
        FDaoFactory = q;
    }
    // Composed texts need a record, which is why they come after the not-found return.
    MostraComposto(*q);
    // Extra refusals of a record found.
    if (FTipoCodigo == tcInstEstagioEntAdic && !SameText(Trim(q->FieldByName("BDSEMFINSLUCRATIVOS").AsString()), "TRUE") &&
        !SameText(Trim(q->FieldByName("BDPRATICADESPORTIVA").AsString()), "TRUE")) {
        // Reached when neither of the two flags is TRUE; one of them is enough to accept the
        // institution.
        DlgInfOk(v->Mensagens[1]);
        pInconsistencia("");
    } else if (FTipoCodigo == tcPrepResc && !EstaImportandoConcorrentes() && q->FieldByName("BDTIPOMOV").AsInteger() == 1) {
        DlgInfOk(v->Mensagens[1]);
        pInconsistencia("");
    } else if (FTipoCodigo == tcPrepTran && q->FieldByName("BDTIPOMOV").AsInteger() != 1) {
        // The two kinds split the records by movement type: tcPrepResc refuses type 1, and
        // tcPrepTran refuses everything else. A record valid for one is thus not accepted by the
        // other, except that tcPrepResc skips its test during an import.
        DlgInfOk(v->Mensagens[0]);
        pInconsistencia("");
    } else if (FTipoCodigo == tcSindTrab && !FAceitaInativa) {
        VerificaSindicatoCompetencia();
    }
}

namespace {

std::string MesAno(int prAnoMes) {
    char b[16];
    // For 202403 the remainder by 100 is the month and the quotient the year, so the text is
    // "03/2024".
    std::snprintf(b, sizeof b, "%02d/%04d", prAnoMes % 100, prAnoMes / 100);
    return b;
}

}  // namespace

void TEdit_Codigo_Search_RH::MostraComposto(TDAOFactory& prLido) {
    // VerificaTipo calls this just with a record found and after the generic columns are shown, so
    // the fields can be read without an empty test and the texts here replace the earlier ones.
    switch (FTipoCodigo) {
        case tcParcelamentos:
            if (Panel())
                Panel()->SetCaption("Início: " + MesAno(prLido.FieldByName("BDREFINIPAR").AsInteger()) + ". Parcelas: " +
                                    prLido.FieldByName("BDQTDMESESPAR").AsString() + ". Valor: R$ " +
                                    FormatFloat("#,##0.00", prLido.FieldByName("BDVALORPARC").AsFloat()));
            break;
        case tcEstagio:
            if (Panel()) {
                // A null start date leaves the label alone in the panel, as formatting the empty
                // value would show a date nobody entered.
                TField& d = prLido.FieldByName("BDDATAEST");
                Panel()->SetCaption("Início: " + (d.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", d.AsDateTime())));
            }
            break;
        case tcAcertoCaged:
            if (Panel()) {
                // A competence of 0 shows an empty panel; MesAno would turn it into "00/0000".
                int c = prLido.FieldByName("BDCOMPACCAGED").AsInteger();
                Panel()->SetCaption(c > 0 ? MesAno(c) : std::string());
            }
            break;
        case tcItensMediasSind:
            if (PanelAdicional()) PanelAdicional()->SetCaption("Meses: " + prLido.FieldByName("BDMESESIMS").AsString());
            break;
        case tcNotificacao:
            if (Panel()) {
                TField& d = prLido.FieldByName("BDDATANOTIF");
                Panel()->SetCaption("Data: " + (d.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", d.AsDateTime())) +
                                    ". Tipo: " + TPreencheCombosRH::GetDescTipoNotificacaoCol(prLido.FieldByName("BDTIPONOTIF").AsInteger()));
            }
            break;
        case tcCadAcConv:
            if (Panel()) {
                // The agreement's date, or its competence when it has no date.
                TField& d = prLido.FieldByName("BDDTACCONV");
                TField& comp = prLido.FieldByName("BDCOMPACCONV");
                // A date of 0 counts as missing just like a null one, because 0 is a real day in
                // TDateTime and would be shown as such.
                TField& data = !d.IsNull() && d.AsDateTime() > 0 ? d : comp;
                Panel()->SetCaption("(" + (data.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", data.AsDateTime())) +
                                    ") " + prLido.FieldByName("BDDESCTPACCONVCONSULTA").AsString());
            }
            break;
        case tcServicoAutonomo:
        case tcServicoAutonomoCadastro:
        case tcServicoAutonomoFF: {
            TField& d = prLido.FieldByName("BDDATASERV");
            if (PanelAdicional())
                PanelAdicional()->SetCaption(d.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", d.AsDateTime()));
            if (!PanelsAdicional().empty() && PanelsAdicional()[0]) {
                PanelsAdicional()[0]->SetAlignment(taRightJustify);
                PanelsAdicional()[0]->SetCaption(TString_QEV::GetMascara(prLido.FieldByName("BDPERCISS").AsFloat(), 3, 4));
            }
            break;
        }
        case tcContratoTrabVerdeAmarelo: {
            // A start other than the admission is an extension of the contract.
            const TMastersLidos l = MastersDoEdit(*this);
            // The admission date is read for the same company and employee as the contract.
            // Without one there is nothing to compare with, and the caption set earlier remains.
            TSQLMGR adm(nullptr);
            adm.CommandText(" Select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(l.Empresa) +
                                " and BDCODCOL = " + IntToStr(l.Colaborador),
                            0);
            if (Panel() && !adm.IsEmpty() && !adm.FieldByName("BDDATAADMCOL").IsNull())
                Panel()->SetCaption(prLido.FieldByName("BDDATAINI").AsDateTime() != adm.FieldByName("BDDATAADMCOL").AsDateTime()
                                        ? "Prorrogação"
                                        : "Contrato");
            break;
        }
        default: break;
    }
}

bool TEdit_Codigo_Search_RH::ChecaInativo(bool prInativo, const std::string& prTexto) {
    // Leaves without a warning when the edit is already marked or accepts inactive records, and
    // while FChamouValidaDoExit or FLoad is set. FInativo then keeps its earlier value.
    if (Inconsistencia() || FAceitaInativa || FChamouValidaDoExit || FLoad) return false;
    bool inconsistencia = prInativo, bloquear = prInativo;
    // Stores the record's own state, before the handler is asked. The handler receives the warning
    // and the block as separate flags, so a screen can have the message without the mark or the
    // mark without the message. The result tells whether the code was blocked.
    FInativo = inconsistencia;
    if (OnVerificaInativa) OnVerificaInativa(this, inconsistencia, bloquear);
    if (inconsistencia) DlgWarOk(prTexto);
    if (bloquear) pInconsistencia("");
    return bloquear;
}

void TEdit_Codigo_Search_RH::VerificaPlanoFuncaoOuQuadro(TDAOFactory*& prLido) {
    const bool funcao = FTipoCodigo == tcFuncaoPlanoFuncao;
    const TTypeCodeQEV tipoPlano = funcao ? tcRHFuncao : tcRHPlanoQuadro;
    TEdit_Codigo_Search_QEV* q = EditQEV(EditMaster());
    bool empresaMaster = EditEmpresa(EditMaster()) != nullptr;
    int plano = 0;
    // Sources in order: an edit of the plan's own kind, the company's plan, for the schedule kinds
    // the number of any other master, and last the masters list. The empty branch is complete as
    // it stands, because InteiroDe has already stored the number in plano.
    if (q && q->TipoCodigo() == tipoPlano && q->ValorInformado()) plano = q->ValorInteger();
    else if (empresaMaster) plano = q->GetCodPlanoEmpresa(tipoPlano);
    else if (!funcao && EditMaster() && InteiroDe(EditMaster(), plano)) {}
    else if (!EditsMaster().empty()) plano = getCodPlanoFuncaoEmpresa(tipoPlano);
    else if (!EditMaster()) return;   // neither a master code nor a company nor a masters list
    const std::string code = IntToStr(ValorInteger());
    std::string sql;
    if (funcao) {
        // With the plan given directly the function table is read; otherwise the procedure is
        // asked. Both statements return the same three columns, so the lines below need not know
        // which one ran.
        if (q && q->TipoCodigo() == tcRHFuncao && q->ValorInformado())
            sql = "select BDDESCTFUC, BDCODTFUC, BDINATIVA from KRH_FUNCOES_TFUC where BDCODPLAFUC = " + IntToStr(plano) +
                  " and BDCODTFUC = " + code;
        else
            // The procedure takes the company, the plan (0: the company's) and the competence.
            sql = "select BDDESCTFUC, BDCODTFUC, BDINATIVA from SP_FUNCOES_PLANO_EMP (" + getCodEditMasterEmpresa() + ", " +
                  IntToStr(plano) + ", " + IntToStr(GetRefMicro()) + ") where (BDCODTFUC = " + code + ")";
    } else {
        sql = std::string(VerificacaoTipoCodigoRH(FTipoCodigo)->SQL) + " " + IntToStr(plano) + " and BDCODQH = " + code;
    }
    auto* d = new TSQLMGR(nullptr);
    // Handed over before the read, so Search has the query for OnAfterSearch and frees it on each
    // return below.
    prLido = d;
    d->CommandText(sql, 0);
    const char* colDesc = funcao ? "BDDESCTFUC" : "BDDESCQH";
    if (Panel()) Panel()->SetCaption(d->IsEmpty() ? "" : d->FieldByName(colDesc).AsString());
    if (d->IsEmpty()) {
        if (EstaImportandoConcorrentes()) {
            Clear();
            return;
        }
        if (!AceitaNaoCadastrado()) MarcaNaoCadastrado(MensagemNaoCadastrado(*VerificacaoTipoCodigoRH(FTipoCodigo)));
        return;
    }
    const bool inativo = SameText(Trim(d->FieldByName(funcao ? "BDINATIVA" : "BDINATIVO").AsString()), "TRUE");
    std::string desc = StringReplace(Panel() ? Panel()->Caption() : d->FieldByName(colDesc).AsString(), " ", " ^", rfReplaceAll);
    ChecaInativo(inativo, funcao ? "A função " + code + " - ^" + desc + " está inativa!"
                                 : "O quadro de horários " + code + " - ^" + desc + " está inativo!");
}

void TEdit_Codigo_Search_RH::VerificaSindicatoCompetencia() {
    // Starts from the session's competence, and the first filled date among the masters can raise
    // it but not lower it: with 202405 in the session, a date of 202403 leaves 202405, and one of
    // 202407 gives 202407.
    int competencia = WP_REFERENCIA;
    for (const TEditMasterItem& m : EditsMaster())
        if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(m.EditMaster); d && d->GetAnoMes() > 0) {
            competencia = std::max(competencia, d->GetAnoMes());
            break;
        }
    const std::string code = IntToStr(ValorInteger());
    TSQLMGR q(nullptr);
    // Descending order with "first 1" picks the newest row at or before the competence. With rows
    // 202301 and 202401 and competence 202312, the row of 202301 decides whether the union is
    // inactive.
    q.CommandText("select first 1 SIND.BDINATIVO from KRH_BASE_TSINDTREF SIND where SIND.BDCODSINTRAB = " + code +
                      " and SIND.BDREFST <= " + IntToStr(competencia) +
                      " order by SIND.BDCODSINTRAB desc, SIND.BDREFST desc ",
                  0);
    if (!q.IsEmpty() && SameText(Trim(q.FieldByName("BDINATIVO").AsString()), "TRUE"))
        pInconsistencia("O sindicato " + code + " está inativo");
}

void TEdit_Codigo_Search_RH::VerificaTomador(bool prMostraNome) {
    const TVerificacaoLinha* v = VerificacaoTipoCodigoRH(FTipoCodigo);
    int plano = 0;
    // EditMaster is the starting point, and a cost-centre plan edit in the list takes its place,
    // the last one winning. A plan edit gives its own code; another framework edit is asked for
    // the plan that applies to it.
    TEdit_Codigo_Search_QEV* q = EditQEV(EditMaster());
    for (const TEditMasterItem& m : EditsMaster())
        if (TEdit_Codigo_Search_QEV* p = EditQEV(m.EditMaster); p && p->TipoCodigo() == tcPlanoCentroCustos) q = p;
    if (q && q->TipoCodigo() == tcPlanoCentroCustos) InteiroDe(q, plano);
    else if (q) plano = q->GetCodigoPlanoCentroCustos();
    const std::string code = IntToStr(ValorInteger());
    TSQLMGR d(nullptr);
    d.CommandText("select BDNOMCTA, BDNOMETOM from VW_TOMADORES where BDCODCENTRO = " + IntToStr(plano) +
                      " and BDCODTPCC = " + code,
                  0);
    const bool achou = !d.IsEmpty();
    const std::string nome = achou ? d.FieldByName("BDNOMETOM").AsString() : "";
    if (Panel()) Panel()->SetCaption(!achou ? "" : prMostraNome ? nome : d.FieldByName("BDNOMCTA").AsString());
    // The panel is filled before this return, so a disabled edit, or one that accepts unregistered
    // codes, still shows the name but is not marked.
    if (!Enabled() || AceitaNaoCadastrado()) return;
    // In import mode the messages stay silent, yet the edit is still marked.
    auto falha = [this](const char* prMensagem) {
        if (!EstaImportandoConcorrentes()) DlgInfOk(prMensagem);
        pInconsistencia("");
    };
    // A missing record has an empty name too, so for tcTomador the first message covers both
    // cases. The third message is reached just by tcTomadorCadastro, which passes false here.
    if (prMostraNome && Trim(nome).empty()) {
        falha(v->Mensagens[0]);
        return;
    }
    if (achou) {
        // Being registered is not enough: the centre's BDTIPO must be 1, and a centre without a
        // row in CENTROS_TPCC fails as well.
        TSQLMGR t(nullptr);
        t.CommandText("select bdTIPO from CENTROS_TPCC where bdCODCENTRO = " + IntToStr(plano) + " and bdCODTPCC = " + code, 0);
        if (t.IsEmpty() || t.FieldByName("BDTIPO").AsInteger() != 1) falha(v->Mensagens[1]);
    } else {
        falha(v->Mensagens[2]);
    }
}

void TEdit_Codigo_Search_RH::VerificaTomadorEmpresa() {
    const TVerificacaoLinha* v = VerificacaoTipoCodigoRH(FTipoCodigo);
    // An unknown value is pasted into the call as the SQL word null. A plan edit fills the plan
    // alone. Another framework or RH master has its plan worked out by getCodigoPlanoCentroCustos
    // and passes its own number as the company, so plan 4 and company 12 give "4,12".
    std::string plano = "null", empresa = "null";
    int valor = 0;
    if (TEdit* m = EditMaster()) {
        TEdit_Codigo_Search_QEV* q = EditQEV(m);
        if (q && q->TipoCodigo() == tcPlanoCentroCustos) {
            if (InteiroDe(q, valor)) plano = IntToStr(valor);
        } else if (q) {
            plano = IntToStr(getCodigoPlanoCentroCustos());
            if (InteiroDe(q, valor)) empresa = IntToStr(valor);
        } else if (TEdit_Codigo_Search_RH* rh = EditRH(m)) {
            plano = IntToStr(rh->getCodigoPlanoCentroCustos());
            if (InteiroDe(rh, valor)) empresa = IntToStr(valor);
        }
    }
    const std::string code = IntToStr(ValorInteger());
    TSQLMGR d(nullptr, "dmQEVConsulta");
    d.CommandText(std::string(v->SQL) + plano + "," + empresa + (FTipoCodigo == tcSomenteTomadores ? ",1" : "") +
                      ") where (bdCODIGO = " + code + ")",
                  0);
    const bool achou = !d.IsEmpty();
    if (Panel()) Panel()->SetCaption(achou ? d.FieldByName("BDDESCRICAO").AsString() : "");
    if (Enabled() && !AceitaNaoCadastrado() && !achou) {
        DlgInfOk(v->Mensagens[0]);
        pInconsistencia("");
    }
    TSQLMGR t(nullptr);
    // The word null cannot be compared with "=", so an unknown plan is looked up as 0 here.
    t.CommandText("select bdTIPO from CENTROS_TPCC where bdCODCENTRO = " + (plano == "null" ? std::string("0") : plano) +
                      " and bdCODTPCC = " + code,
                  0);
    if (t.IsEmpty() || t.FieldByName("BDTIPO").AsInteger() != 1) {
        if (!EstaImportandoConcorrentes()) DlgInfOk(v->Mensagens[1]);
        pInconsistencia("");
    }
}

void TEdit_Codigo_Search_RH::VerificaCATOrigem() {
    const TVerificacaoLinha* v = VerificacaoTipoCodigoRH(FTipoCodigo);
    const auto& ms = EditsMaster();
    int empresa = 0, colaborador = 0, atual = 0;
    // Company, employee and the report being edited, each read only as a whole number.
    if (ms.size() < 3 || !InteiroDe(ms[0].EditMaster, empresa) || !InteiroDe(ms[1].EditMaster, colaborador)) return;
    // The result is not tested, unlike those of the company and the employee: a report that has no
    // number yet does not stop the check.
    InteiroDe(ms[2].EditMaster, atual);
    const std::string code = IntToStr(ValorInteger());
    TSQLMGR q(nullptr);
    q.CommandText(std::string(v->SQL) + " " + IntToStr(empresa) + " and CAT.BDCODCOL = " + IntToStr(colaborador) +
                      " and CAT.BDCHAVE <> " + IntToStr(atual) + " and CAT.BDCHAVE = " + code,
                  0);
    if (AceitaNaoCadastrado()) return;
    // The query leaves out the report being edited, so its own code would come back empty as well.
    // Testing for it first gives that case its own message instead of the one for a missing
    // report.
    if (ValorInteger() == atual) pInconsistencia(v->Mensagens[0]);
    else if (q.IsEmpty()) pInconsistencia(v->Mensagens[1]);
}

}  // namespace ondrel
