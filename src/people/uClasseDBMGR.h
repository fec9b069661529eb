#pragma once
// Manager of the worker-class catalogue: lookups of one class, the consultation lists by kind of
// person, and the tests that refuse a class of the wrong group.
#include <string>

#include "core/uRHTypes.h"
#include "people/uClasseDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TClasseMGR : public TMgrFamiliaRH<TClasseMGR, TClasse> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TClasseMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCLASSE";
    static constexpr const char* kDataSet = "tbClasse";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad) only: "dmRHCadastro" when prCad, else "dmRHConsulta"; tpTable.
    using TMgrFamiliaRH::CreateMgr;

    // Forgets the last class read.
    bool Inicializa() override;

    // Description and group of one class; asking again for the class whose result is still open
    // runs no query.
    void SelectClasse(int prClasse);
    // Every class of a group.
    void SelectCodigoClasse(TClasseFunc prGrupoClasse);
    // Class and description of its collection code, for the income statement.
    void Select_DeclaracaoRendimentos();
    // Consultation lists: every class, or the classes of employees, contributors or autonomous
    // workers.
    void getConsultaClasse();
    void getConsultaClasse_Colaboradores();
    void getConsultaClasse_Contribuintes();
    void getConsultaClasse_Terceiros();

    // Whether a class belongs to a kind of person; a refused class (or a code that does not
    // exist) shows why.
    bool getClasseColaboradores(int prClasse);
    bool getClasseContribuintes(int prClasse, bool prExibirMsg);
    bool getClasseTerceiros(int prClasse);

private:
    std::string FLastSQL;
    void Abre(const std::string& prSQL);
    int GrupoDaClasse(int prClasse);
};

}  // namespace ondrel
