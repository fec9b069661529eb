#pragma once
// The loaders of the employee registrations: all read the employee query of the employees
// active at the screen's date (of one event's columns each); the admission and the first
// registration add the dependants, the exams of the current periodic health certificate and the
// occupations that require a driving licence, the registration change the dependants and the
// occupations.
#include <string>

#include "esocial/uComponentesTela.h"
#include "esocial/uSpedSocial.h"

namespace ondrel {

class TESocialS2100_mirto : public TESocialS2100 {
public:
    using TESocialS2100::TESocialS2100;
    std::string ClassName() const override { return "TESocialS2100_mirto"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;
    // Refuses a worker without CPF or category before his event is built (ColaboradorTemDadosDoEvento).
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    std::string GetSqlColaborador();
    std::string GetSqlDependentes();
    std::string GetSqlExames();
    std::string GetSqlCBO();
};

class TESocialS2200_mirto : public TESocialS2200 {
public:
    using TESocialS2200::TESocialS2200;
    std::string ClassName() const override { return "TESocialS2200_mirto"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;
    // Refuses a worker without CPF or category before his event is built (ColaboradorTemDadosDoEvento).
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    std::string GetSqlColaborador();
    std::string GetSqlDependentes();
    std::string GetSqlExames();
    std::string GetSqlCBO();
};

class TESocialS2220_mirto : public TESocialS2220 {
public:
    using TESocialS2220::TESocialS2220;
    std::string ClassName() const override { return "TESocialS2220_mirto"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;
    // Refuses a worker without CPF or category before his event is built (ColaboradorTemDadosDoEvento).
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    std::string GetSqlColaborador();
    std::string GetSqlDependentes();
    std::string GetSqlCBO();
};

class TESocialS2240_mirto : public TESocialS2240 {
public:
    using TESocialS2240::TESocialS2240;
    std::string ClassName() const override { return "TESocialS2240_mirto"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;
    // Refuses a worker without CPF or category before his event is built (ColaboradorTemDadosDoEvento).
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    std::string GetSqlColaborador();
};

}  // namespace ondrel
