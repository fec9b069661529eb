#pragma once
// The saved selections of autonomous workers that the employee-contract edit offers when it works
// on autonomous workers: the members of each named selection (KRH_BASE_TSELTERC; the names in
// KRH_BASE_TNOMESELTERC), saved and loaded back, and the host's screen of the selections.
#include <string>
#include <vector>

#include "framework/uSalvaSelecao.h"

namespace ondrel {

class TSalvaTercSelecaoMGR : public TSalvaSelecao {
public:
    using TSalvaSelecao::TSalvaSelecao;
    std::string ClassName() const override { return "TSalvaTercSelecaoMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TSELTERC";
    static constexpr const char* kDataSet = "tbSelecaoTerc";

    // Plain, tpTable, on the catalogue modules.
    static TSalvaTercSelecaoMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The named selections the current user may load in the system now running (not opened).
    std::string SelecoesSalvas();

    // Adds the workers of selection prTag to prLista as decimal texts, in the order the database
    // gives them; the list is not cleared first (a null list loads nothing).
    void SelectSelecoes(TComponent* prOwner, int prTag, TStrings*& prLista) override;
    // Replaces the members of selection prCodSel (> 0) by the workers of prLista; a null list
    // empties it, and with prCodSel <= 0 the workers are stored without a code. Each member must
    // be a whole number in decimal: otherwise nothing is written and the old members stay. The
    // removal and the inserts are one transaction; a database error passes, nothing written.
    void SalvaSelecoes(TComponent* prOwner, int prCodSel, TStrings* prLista) override;
    // The statements SalvaSelecoes runs; raises for a member that is no whole number.
    static std::vector<std::string> GetScriptSalvaSelecoes(int prCodSel, const TStrings* prLista);
    // Opens the host's screen "TfrCadSelecoesTerc", owned by the manager's owner, with two
    // parameter slots: the objects of prLista, cut or completed with nulls to two.
    void AbreSelecao(const std::vector<TObject*>& prLista) override;
};

}  // namespace ondrel
