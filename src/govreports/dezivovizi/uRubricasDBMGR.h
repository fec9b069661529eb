#pragma once
// The DezivovIzi rubric tables: the rubrics that name each earning and deduction of the
// termination file, their links to the pay-item catalogue (a title pay item covers the items
// below it), and the template copy from which both are restored.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_BASE_TRUBRICAS.h"
#include "records/KRH_BASE_TRUBRICAS_TP.h"
#include "records/KRH_BASE_TRUBRICAS_VERBA.h"
#include "records/KRH_BASE_TRUBRICAS_VERBA_TP.h"

namespace ondrel {

// Catalogue managers: dmRHCadastro when prCad, else dmRHConsulta, post mode 0.
template <class M>
M* CriaMgrRubrica(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela) {
    return TDAOFactory::Create<M>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta", prDataSet, prTabela, dtFireBird,
                                  tpTable, std::string());
}

class TRubricas : public TTabela_KRH_BASE_TRUBRICAS {
public:
    using TTabela_KRH_BASE_TRUBRICAS::TTabela_KRH_BASE_TRUBRICAS;
};

class TRubricasMGR : public TRubricas {
public:
    using TRubricas::TRubricas;
    std::string ClassName() const override { return "TRubricasMGR"; }
    static TRubricasMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrRubrica<TRubricasMGR>(prOwner, prCad, "tbRubricas", "KRH_BASE_TRUBRICAS");
    }
    // The rubric of the key (every rubric for 0).
    void SelectEdit(int prValor);
    void Ordenar();
    // The rubrics of one kind (every kind when negative), ordered by kind and code.
    void SelectRubricasParaExportacao(int prProvDesc);
    bool FexisteReg(int prTipo, int prCodRubrica);
    // Rubrics with a key below 101 are the system's own.
    static bool NaoPodeAlterarRub(int prChave) { return prChave < 101; }
};

class TKRH_BASE_TRUBRICAS_VERBA : public TTabela_KRH_BASE_TRUBRICAS_VERBA {
public:
    using TTabela_KRH_BASE_TRUBRICAS_VERBA::TTabela_KRH_BASE_TRUBRICAS_VERBA;
};

class TKRH_BASE_TRUBRICAS_VERBAMGR : public TKRH_BASE_TRUBRICAS_VERBA {
public:
    using TKRH_BASE_TRUBRICAS_VERBA::TKRH_BASE_TRUBRICAS_VERBA;
    std::string ClassName() const override { return "TKRH_BASE_TRUBRICAS_VERBAMGR"; }
    static TKRH_BASE_TRUBRICAS_VERBAMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrRubrica<TKRH_BASE_TRUBRICAS_VERBAMGR>(prOwner, prCad, "tbKRH_BASE_TRUBRICAS_VERBA",
                                                            "KRH_BASE_TRUBRICAS_VERBA");
    }
    // The links with their rubric and pay item (those of one rubric when prChaveRub > 0).
    void SelectConsulta(int prChaveRub);
    static std::string GetSQLSelectConsulta(int prChaveRub);
    // The rubric code of a pay item over the rows of SelectConsulta: its own link, else the link
    // of the nearest title above it; 0 when none.
    int GetCodRubricaVerba(const std::string& prClassificacaoVerba);
    // True when the rubric takes pay items (calculation type 1) or does not exist.
    bool PodeCadastrarVerbaParaRubrica(int prChaveRub);
    // "" when the pay item is linked to no rubric, else the message naming the rubric.
    std::string VerificaVerbaJaCadastrada(int prVerba);
};

class TKRH_BASE_TRUBRICAS_TP : public TTabela_KRH_BASE_TRUBRICAS_TP {
public:
    using TTabela_KRH_BASE_TRUBRICAS_TP::TTabela_KRH_BASE_TRUBRICAS_TP;
};

class TKRH_BASE_TRUBRICAS_TPMGR : public TKRH_BASE_TRUBRICAS_TP {
public:
    using TKRH_BASE_TRUBRICAS_TP::TKRH_BASE_TRUBRICAS_TP;
    std::string ClassName() const override { return "TKRH_BASE_TRUBRICAS_TPMGR"; }
    static TKRH_BASE_TRUBRICAS_TPMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrRubrica<TKRH_BASE_TRUBRICAS_TPMGR>(prOwner, prCad, "tbKRH_BASE_TRUBRICAS_TP",
                                                         "KRH_BASE_TRUBRICAS_TP");
    }
    // Restores one rubric (prCodigo > 0) or all, with their links, from the templates, in one
    // script: the current rows (and links) are deleted and the templates written back. False,
    // with nothing changed, when no template row exists or the script fails (its error shown in a
    // warning dialog).
    bool RestauraRubrica(int prCodigo);
    // The script RestauraRubrica runs (empty when there is no template row).
    std::vector<std::string> GetScriptRestauraRubrica(int prCodigo);
};

}  // namespace ondrel
