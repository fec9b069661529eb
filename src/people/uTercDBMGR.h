#pragma once
// Manager of the autonomous workers (the suite's third parties of TTERCEIRO): the F9 search grid,
// the RPA consultation and receipt queries, the worker's name, the other data of the calculation
// and the full-data export of the workers that have service entries.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "people/uTercDB.h"

namespace ondrel {

class TTercMGR : public TMgrFamiliaRH<TTercMGR, TTerc> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TTercMGR"; }

    static constexpr const char* kTabela = "TTERCEIRO";
    static constexpr const char* kDataSet = "tbTerceiro";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // Plain, tpTable, on "dmQEV" when prCad, else "dmQEVConsulta".
    using TMgrFamiliaRH::CreateMgr;

    // The F9 search over autonomous workers at the host's current competence: columns BDCODTER,
    // BDNOMTER, BDCPFTER, BDCPFMEITER, BDPISTER, BDSTATUSQC and BDINATIVO. The typed text searches
    // the name (prFiltraFieldName "X.BDNOMTER") or the PIS ("BDPISTER"); any other field gives an
    // empty text. The order field must be a column of the searched rows (else an exception).
    std::string GetSQLConsultaF9(const TSQLConsultaF9& prRequisicao) override;

    // Opens the database's list of autonomous workers for the RPA consultation at the current
    // competence.
    void getConsultaTercRPA();

    // Opens the data of the RPA receipts (KRHF_SP_CONS_CALCTERC) at the competence of the final
    // date; answers whether there is a row. prEmpresas and prCodTer are passed as quoted texts
    // (null when empty); prCodServ is a service code or empty/"null"; the dates are quoted
    // 'mm/dd/yyyy' literals of real dates. Anything else raises before the database is reached.
    bool GetSQlRelatorioRPA(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                            const std::string& prCodTer, const std::string& prCodServ,
                            const std::string& prDataInicial, const std::string& prDataFinal, int prTipoCentroCusto,
                            bool prVerbasDem);
    static std::string GetSQLRelatorioRPATexto(const std::string& prEmpresas, const std::string& prCodTer,
                                               const std::string& prCodServ, const std::string& prDataInicial,
                                               const std::string& prDataFinal, int prTipoCentroCusto,
                                               bool prVerbasDem);

    // Opens the worker's name (BDNOMTER of KRH_BASE_TTERC) at the current competence.
    void SelectNomTer(int prCodTer);

    // Opens the other data the calculation of autonomous workers needs at prRef, for the company
    // prEmpresa (0: every company).
    void Select_Processo_Calc(int prRef, int prEmpresa);

    // The full data of every autonomous worker that has a service entry, at the current
    // competence, one row per company of its entries, with the column groups switched on.
    // prCodEmp and prCodTer are conditions on BDCODEMP and BDCODTER that our own classes write.
    std::string GetSQLDadosCompleto(const std::string& prCodEmp, const std::string& prCodTer, bool prDetTabEnderecos,
                                    bool prCatCla, bool prDoc, bool prFisico, bool prBanco);
    static std::string GetSQLDadosCompletoRef(int prRef, const std::string& prCodEmp, const std::string& prCodTer,
                                              bool prDetTabEnderecos, bool prCatCla, bool prDoc, bool prFisico,
                                              bool prBanco);

    // The F9 text for an explicit competence (the override takes the host's current one).
    std::string GetSQLConsultaF9Ref(const TSQLConsultaF9& prRequisicao, int prRef);
};

}  // namespace ondrel
