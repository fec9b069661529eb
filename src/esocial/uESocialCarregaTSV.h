#pragma once
// The loaders of the workers without an employment contract: autonomous workers paid through an
// RPA in the competence month, individual contributors, union officers, interns and public
// servants, one query per kind into one dataset, in that order; the start (S-2300) also loads the
// dependants of the autonomous workers and of the employees. The employee selection of the screen
// is not used: every worker of the kind in the selected companies is loaded.
#include <string>

#include "esocial/uComponentesTela.h"
#include "esocial/uESocialSST.h"

namespace ondrel {

class TESocialS2600_mirto : public TESocialS2600 {
public:
    using TESocialS2600::TESocialS2600;
    std::string ClassName() const override { return "TESocialS2600_mirto"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;
    // Refuses a worker without CPF or category before his event is built (ColaboradorTemDadosDoEvento).
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    std::string GetSqlAutonomosRPA();
    std::string GetSqlContribuintes();
    std::string GetSqlDirigenteSindical();
    std::string GetSqlEstagiarios();
    std::string GetSqlServidorPublico();
    std::string GetSqlDependentesRPA();
    std::string GetSqlDependentes();
};

class TESocialS2620_mirto : public TESocialS2620 {
public:
    using TESocialS2620::TESocialS2620;
    std::string ClassName() const override { return "TESocialS2620_mirto"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;
    // Refuses a worker without CPF or category before his event is built (ColaboradorTemDadosDoEvento).
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    std::string GetSqlContribuintes();
    std::string GetSqlEstagiarios();
    std::string GetSqlServidorPublico();
};

}  // namespace ondrel
