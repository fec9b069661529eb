#pragma once
// Manager of the history of the special hourly wages (KRH_EMP_THIST_AUMHE): the bulk writing of a
// raise run of hourly wages, the deletion of a date's history, the consultation grid and the
// changes since a date. The database numbers the rows written with BDCODHAUMHE 0 and puts each
// new wage into the employee's wages by date (KRH_EMP_TCOL_SHE).
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "people/uHistAumentoHEDB.h"
#include "people/uGravacaoHistorico.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class THistAumentoHEMGR : public TMgrFamiliaRH<THistAumentoHEMGR, THistAumentoHE> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "THistAumentoHEMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_THIST_AUMHE";
    static constexpr const char* kDataSet = "tbHistAumHE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // Plain, tpTable; creates the list of statements the commit runs first.
    static THistAumentoHEMGR* CreateMgr(TComponent* prOwner, bool prCad);

    bool Inicializa() override;

    TStringList* ListaExclusao() const { return FListaExclusao.get(); }

    // --- bulk writing (as THistAumentoMGR)
    void PrepareGravacao();
    void PostHistoricoAumento(int prEmpresa, int prColaborador, int prCodSHE, int prCodMAS, const std::string& prData,
                              const std::string& prDataEfeito, Currency prSalBaseAnt, Currency prSalBaseNovo,
                              int prCodConvencao, bool prConvencaoColetiva);
    void CommitHistoricoAumento();
    void RollBackHistoricoAumento();
    void ExcluiDadosLista();
    bool Editando() const { return EditandoGravacao(*this); }

    void DeleteHistoricoAumento(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData);

    // The consultation grid of hourly-wage changes.
    void Select_Consulta(int prEmpresa, int prColaborador, int prRef, const std::string& prOrderByField,
                         const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                         bool prOrderByAcendente, bool prFiltraPeloMeio);
    // The changes from prDataHAumHE on of the companies and employees given.
    void Select_ProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                const std::string& prDataHAumHE);

    static std::string GetSQLDeleteHistoricoAumento(int prEmpresa, int prColaborador, int prCodSHE,
                                                    const std::string& prData);
    static std::string GetSQLConsulta(int prEmpresa, int prColaborador, const std::string& prOrderByField,
                                      const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                                      bool prOrderByAcendente, bool prFiltraPeloMeio);
    static std::string GetSQLProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                             const std::string& prDataHAumHE);

private:
    std::unique_ptr<TStringList> FListaExclusao;
};

}  // namespace ondrel
