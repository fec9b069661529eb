#pragma once
// The loaders of the eSocial table events: each fills its event's datasets from the database
// for the screen's selection (TComponentesTela) and leaves building, validating and sending the
// XML to its event class. The loaders hold no state of their own.
#include <string>

#include "esocial/uComponentesTela.h"
#include "esocial/uSpedSocial.h"

namespace ondrel {

// Employer (S-1000).
class TeSocial_Empresa : public TESocialS1000 {
public:
    using TESocialS1000::TESocialS1000;
    std::string ClassName() const override { return "TeSocial_Empresa"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override;
    std::string GetSqlEmpresa();
    std::string GetSqlProcessos();
    std::string GetSqlIsencoes();
    std::string GetSqlRenovacaoIsencoes();
    std::string GetSqlSoftwareHouse();
    std::string GetSqlResponsavel();
    std::string GetSqlBanco();
};

// Rubric table (S-1010).
class TeSocial_Verbas : public TESocialS1010 {
public:
    using TESocialS1010::TESocialS1010;
    std::string ClassName() const override { return "TeSocial_Verbas"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override;
    std::string GetSqlProcessos();
    std::string GetSqlVerbas();
};

// Tax allocations (S-1020).
class TESocial_Lotacoes : public TESocialS1020 {
public:
    using TESocialS1020::TESocialS1020;
    std::string ClassName() const override { return "TESocial_Lotacoes"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override;
    std::string GetSqlLotacoes();
};

// Positions (S-1030).
class TESocial_Cargos : public TESocialS1030 {
public:
    using TESocialS1030::TESocialS1030;
    std::string ClassName() const override { return "TESocial_Cargos"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override;
    std::string GetSqlCargos();
};

// Establishments and works.
class TESocial_EstabObras : public TESocialS1060 {
public:
    using TESocialS1060::TESocialS1060;
    std::string ClassName() const override { return "TESocial_EstabObras"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override;
    std::string GetSqlEstabObras();
};

// Administrative and judicial processes (S-1070).
class TESocial_ProcAdmJud : public TESocialS1070 {
public:
    using TESocialS1070::TESocialS1070;
    std::string ClassName() const override { return "TESocial_ProcAdmJud"; }
    TComponentesTela* getDadosTela();
    void CarregarDados() override;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override;
    std::string GetSqlProcAdmJudiciais();
};

// The events whose data come from the framework: the loader only hands them the selection.
#define ONDREL_ESOCIAL_SO_TELA(Classe, Base)                                            \
    class Classe : public Base {                                                        \
    public:                                                                             \
        using Base::Base;                                                               \
        std::string ClassName() const override { return #Classe; }                    \
        TComponentesTela* getDadosTela() { return dynamic_cast<TComponentesTela*>(FComponentTela); } \
    };
ONDREL_ESOCIAL_SO_TELA(TESocialS1040_mirto, TESocialS1040)
ONDREL_ESOCIAL_SO_TELA(TESocialS1050_mirto, TESocialS1050)
ONDREL_ESOCIAL_SO_TELA(TESocialS1100_mirto, TESocialS1100)
ONDREL_ESOCIAL_SO_TELA(TESocialS1200_mirto, TESocialS1200)
ONDREL_ESOCIAL_SO_TELA(TESocialS1310_mirto, TESocialS1310)
ONDREL_ESOCIAL_SO_TELA(TESocialS1320_mirto, TESocialS1320)
ONDREL_ESOCIAL_SO_TELA(TESocialS1330_mirto, TESocialS1330)
ONDREL_ESOCIAL_SO_TELA(TESocialS1340_mirto, TESocialS1340)
ONDREL_ESOCIAL_SO_TELA(TESocialS1350_mirto, TESocialS1350)
ONDREL_ESOCIAL_SO_TELA(TESocialS1360_mirto, TESocialS1360)
ONDREL_ESOCIAL_SO_TELA(TESocialS1400_mirto, TESocialS1400)
ONDREL_ESOCIAL_SO_TELA(TESocialS2680_mirto, TESocialS2680)
ONDREL_ESOCIAL_SO_TELA(TESocialS2900_mirto, TESocialS2900)
#undef ONDREL_ESOCIAL_SO_TELA

// The screen's selection of an event; raises "Empresa não informada." when the event has none
// or it selects no company (what every loader asks before its first statement).
TComponentesTela* ESocialTelaComEmpresa(TESocial& prEvento);
// The batch id of a table event: set from the database's date and time when still empty.
void ESocialDefineLote(TESocial& prEvento, TSQLMGR* prMgr);
// Keeps a copy of the event's XML as the file prArquivo ("esocial_....xml") in the "temp" folder
// of the program's folder, replacing the previous copy whole or leaving it as it was. A copy that
// cannot be written (a full disk, a refused write) is an error of the event's list, added to the
// send's message, and a send that succeeded answers reAvisos.
void ESocialGuardaCopiaXML(TESocial& prEvento, const std::string& prArquivo, TRetornoEnvioESocial& prResultado,
                           std::string& prMensagem);

}  // namespace ondrel
