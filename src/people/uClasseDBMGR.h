#pragma once
// Manager of the worker-class catalogue: lookups of one class, the consultation lists by kind of
// person, and the tests that refuse a class of the wrong group.
#include <string>

#include "core/uRHTypes.h"
#include "people/uClasseDB.h"

namespace ondrel {

class TClasseMGR : public TClasse {
public:
    using TClasse::TClasse;
    std::string ClassName() const override { return "TClasseMGR"; }

    // Catalogue modules ("dmRHCadastro" when prCad, else "dmRHConsulta"), post mode tpTable.
    static TClasseMGR* CreateMgr(TComponent* prOwner, bool prCad);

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
