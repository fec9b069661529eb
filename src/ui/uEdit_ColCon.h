#pragma once
// The employee-contract edit, headless: one employee, contributor or autonomous worker typed, or
// a multi-selection of them, under a company edit that is its master. With the kind tcTerceiro
// its code is an autonomous worker's.
//
// With TipoFiltroEdit = tfeTableTemp the selection reaches other queries through temporary
// tables private to one connection: TEMP_FILTRO_COLCON_REL (employees, one table for every edit,
// rows told apart by the edit's name in capitals) and TEMP_FILTRO_TERCEIROS (autonomous workers,
// keyed by the connection). GravaTableTempFiltroCol writes them on the data module whose query
// joins them; GetJoinFiltroTableTemp gives the join.
#include <cstdint>
#include <string>
#include <vector>

#include "core/uControlesRH.h"
#include "framework/Forms.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TSalvaSelecao;

class TEdit_ColCon : public TEdit_Codigo_Search_RH, public IEdit_ColCon {
public:
    explicit TEdit_ColCon(TComponent* AOwner = nullptr) : TEdit_Codigo_Search_RH(AOwner) {}
    std::string ClassName() const override { return "TEdit_ColCon"; }
    bool GetNenhum() const override { return FNenhum; }
    bool Nenhum() const { return FNenhum; }

    // The rows of this edit alone: its own rows of TEMP_FILTRO_COLCON_REL deleted, then the typed
    // employee or, unless none was chosen or there is no company, each picked one. Employee kinds
    // only; empty unless TipoFiltroEdit is tfeTableTemp. No commit line.
    std::vector<std::string> GetScripGravaTableTempFiltro() const override;
    // The script GravaTableTempFiltroCol runs: the whole selection table replaced (employee kinds;
    // with no choice, every employee of the company or of the companies picked in
    // TMP_EMPRESAS_SELECT; with "none", no row), or this connection's autonomous workers replaced
    // by the picked ones (tcTerceiro), "COMMIT WORK;" last. Empty unless tfeTableTemp.
    std::vector<std::string> GetScriptGravaTableTempFiltroCol() const;
    // Runs that script as one transaction on prDataModule, the module whose query will join the
    // tables (they are private to a connection). A failure raises the database's message and
    // nothing of the script stays.
    void GravaTableTempFiltroCol(const std::string& prDataModule = "dmRHEmpresaConsulta");
    // The join over the temporary table: prCampos are the caller's company and employee columns
    // (the autonomous-worker column alone for tcTerceiro), prAlias the table's alias. Empty
    // unless something was chosen (a typed code, a pick, or "none", which then matches no one).
    std::string GetJoinFiltroTableTemp(const std::vector<std::string>& prCampos,
                                       const std::string& prAlias) const override;

    // F9: the kind's lookup form with the key column "BDCODTER" (autonomous workers) or
    // "BDCODCOL"; remembers which kind of lookup was opened.
    void ChamaConsulta() override;
    std::string GetFormConsulta() const override;
    // F4 without Ctrl: the kind's registration form.
    void ChamaCadastro() override;
    // The complete lookup form of the kind.
    void ChamaConsultaGeral();

    // The code field of the kind's registration form: "edCODCOL", "edCODTER", or empty.
    std::string GetCampoCadastro() const override;
    // What the selection list shows when it has no rows.
    std::string MensagemMultiSelecao() const override;

    // The selection list's grid: the data module, component and table it is bound to, its query
    // and caption.
    using TConsultaGridSelecao = TConsultaGridSelecaoRH;
    // The grid of the kind, under the master's company; false for a kind without one, for an
    // employee kind without a master, and for a company text that is not a whole number (which
    // reads nothing).
    bool SetConsultaDAO(TConsultaGridSelecao& prConsulta) const override;
    // The end of the selection list: Ok takes the checked captions (an all-digit caption becomes
    // a picked code, its text left-padded with zeros to 6; any other is skipped) and empties the
    // text; Cancel empties the picks and checks the edit again.
    void AplicaSelecaoGrid(bool prOk, const std::vector<std::string>& prMarcados);
    // The saved-selection manager of the grid: employees' (by the master's company) or
    // autonomous workers'; none for other kinds. The caller frees it.
    TSalvaSelecao* CreateClassSalvaSelecao();
    // The multi-selection grid: the kind's grid query in a selection list, the picks checked,
    // the saved selections offered; the edit waits while the list is active and takes its
    // checked items on Confirm (Cancel empties the picks). Always false: the base opens no other.
    bool GetFormGridSelect();
    bool UtilizaFormGridSelect() const { return true; }

    // Checks a typed employee or contributor code under the master company at the current
    // competence: the name in the panel; unknown, a warning and the inconsistency mark (unless
    // unregistered codes are accepted or another system's data are being imported); found, the
    // class-group check and, with AvisarSeJaCadastrado, the question whether to replace it. With
    // multi-selection the panel tells "all" or "none" first.
    void Search() override;
    bool Terceiro() const { return FTerceiro; }
    // The CPF of the typed employee (under the master's company) or autonomous worker; empty for
    // other kinds, and without reading anything when a code is not a whole number.
    std::string GetCPF() const;
    // The master's value when the master is the suite's code edit holding one, else 0.
    int GetCodigoMaster() const override;
    bool AvisarSeJaCadastrado() const { return FAvisarSeJaCadastrado; }
    void SetAvisarSeJaCadastrado(bool prValor) { FAvisarSeJaCadastrado = prValor; }

    // --- the employee / autonomous-worker pair
    bool FormColTerc() const { return FFormColTerc; }
    void SetFormColTerc(bool prValor) { FFormColTerc = prValor; }
    TEdit_ColCon* EditConjuntoColTer() const { return FEditConjuntoColTer; }
    void SetEditConjuntoColTer(TEdit_ColCon* prEdit) { FEditConjuntoColTer = prEdit; }
    bool NaoHabilitar() const { return FNaoHabilitar; }
    void SetNaoHabilitar(bool prValor) { FNaoHabilitar = prValor; }
    // Toggles "none" on a paired edit (F5): nothing without a partner, during a multi-selection,
    // or while the partner is in the none state, so at most one edit of a pair selects no one.
    virtual void SetNenhum();
    // With a master: enabled while the master holds a company above 0 (unless NaoHabilitar); a
    // disabled edit is emptied and checked again. A pair's partner follows; FormColTerc without a
    // partner is a design error and raises.
    void ControlaHabilitacao();
    // Entering, leaving and a change of the master run the enabling rule.
    void DoEnterEditSearch() { ControlaHabilitacao(); }
    void DoExitEditSearch() { ControlaHabilitacao(); }
    void ChangeEditSearch() override {
        TEdit_Codigo_Search_RH::ChangeEditSearch();
        ControlaHabilitacao();
    }
    // F5 toggles "none" on a paired edit; a pair under an empty company drops every key; F4 opens
    // the registration form (with Ctrl only the autonomous worker's).
    void KeyDown(Word& prKey, TShiftState prShift) override;

    // A master holding no company on a paired edit swallows the key and empties the text.
    void KeyPress(char& prKey);
    // The window: the popup of the kind, then 9 digits for autonomous workers and 6 for every
    // other kind (unless NaoMudarCasasAutomatico).
    void CreateWnd() override;
    // The popup over SP_KRH_EMP_TCOLCON_CAD (VW_TTERCEIRO_SOLETRADO for autonomous workers):
    // code, name and kind, the kind's contract condition, EmpresaFixa, 99 rows at most for
    // employees and contributors, the company master restricting BDCODEMP.
    void CreateSearchComponent() override;
    // A company master hands its value to this edit (its EditSearch).
    void SetEditMaster(TEdit* prEdit) override;
    // The PIS of the typed employee under the master's company (0 for what is not a number).
    std::string GetPis() const;
    bool NaoMudarCasasAutomatico() const { return FNaoMudarCasasAutomatico; }
    void SetNaoMudarCasasAutomatico(bool prValor) { FNaoMudarCasasAutomatico = prValor; }

    enum TConsTerColCon : uint8_t { tctNenhum, tctColCon, tctTer };
    TConsTerColCon ConsTerColCon() const { return FConsTerColCon; }

    bool FNenhum = false;   // the user chose "none"

private:
    TConsTerColCon FConsTerColCon = tctNenhum;
    TShiftState FShiftState = 0;
    bool FTerceiro = false;
    bool FAvisarSeJaCadastrado = false;
    // The contract row's class group against the edit's kind.
    void VerificaGrupoClasse(const Variant& prGrupo, int prContrCol);
    bool FFormColTerc = false;
    TEdit_ColCon* FEditConjuntoColTer = nullptr;
    bool FNaoHabilitar = false;
    bool FNaoMudarCasasAutomatico = false;
    std::string ColunaMasterPopup() const override { return "BDCODEMP"; }
    // The autonomous worker's check of a typed code.
    void SearchTerceiro();
    bool TemValorMaster() const;
    bool EhTipoColaborador() const;
    // The company code of the master (0 without a whole number there).
    int CodigoEmpresaMaster() const;
    // The edit's name in capitals, as a quoted SQL literal.
    std::string NomeLiteral() const;
};

}  // namespace ondrel
