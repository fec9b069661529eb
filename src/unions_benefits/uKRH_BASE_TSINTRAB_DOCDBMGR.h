#pragma once
// Documents of the unions (KRH_BASE_TSINDTRAB_DOC), their files stored in the database.
#include <string>

#include "unions_benefits/uKRH_BASE_TSINTRAB_DOCDB.h"

namespace ondrel {

class TKRH_BASE_TSINTRAB_DOCMGR : public TKRH_BASE_TSINTRAB_DOC {
public:
    using TKRH_BASE_TSINTRAB_DOC::TKRH_BASE_TSINTRAB_DOC;
    std::string ClassName() const override { return "TKRH_BASE_TSINTRAB_DOCMGR"; }
    // Dataset "tbKRH_BASE_TSINDTRAB_DOC", post mode 0; dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_BASE_TSINTRAB_DOCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The file name and file of one document.
    void SelectArquivo(int prCodSind, int prCodDoc);
    // A union's documents for a grid, with the captions "Código documento" and "Descrição".
    void SelectConsultaGrid(int prCodSind);
    // The documents with the union's name, by union and document (0: every union).
    void Select_Consulta(int prCodSind);
    // One document without its file.
    void Select_Edit(int prCodSind, int prCodDoc = 0);
};

}  // namespace ondrel
