#pragma once
// A company's health and safety self-declarations (KSST_EMP_TAUTODECLARACAO) and the automatic
// environmental-condition records made from them (origin 2, agent 94, the partner as responsible
// person): the consultations, the employees concerned and the writes of those records.
#include <memory>
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_TAUTODECLARACAODB.h"

namespace ondrel {

class TKSST_EMP_TAUTODECLARACAOMGR
    : public TMgrFamiliaRH<TKSST_EMP_TAUTODECLARACAOMGR, TKSST_EMP_TAUTODECLARACAO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TKSST_EMP_TAUTODECLARACAOMGR() override;
    std::string ClassName() const override { return "TKSST_EMP_TAUTODECLARACAOMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_TAUTODECLARACAO";
    static constexpr const char* kDataSet = "tbKSST_EMP_TAUTODECLARACAO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The side SQL manager of GetDATAINISST, GetPodeGravar and GetBuscaDadosPPP.
    void CriaConexao();
    void FinalizaConexao();

    // Date texts below are "mm/dd/yyyy" or "yyyy-mm-dd" (quoted or not) and competence texts
    // "yyyymm": read as such before any statement is made; anything else raises.
    void GetConsulta(int prEmpresa);
    TDateTime GetDATAINISST(int prCodEmp);
    bool GetPodeGravar(const std::string& prIniCondicao);
    bool EmpresaTemPlanoCC(int prEmpresa, int prRef);
    void GetColaboradoresGeraEvt(int prEmpresa, const std::string& prIniCondicaoRef,
                                 const std::string& prIniCondicaoData, const std::string& prFimCondicaoData,
                                 const std::string& prNovaFimCondicaoData, bool prSomenteSemCC);
    void GetColaboradoresSemCC(int prEmpresa, const std::string& prIniCondicaoRef, const std::string& prIniCondicaoData,
                               const std::string& prFimCondicaoData, const std::string& prNovaFimCondicaoData);
    void GetColaboradoresGeraExclusao(int prCodemp, int prCodcol, int prCodAutodeclaracao,
                                      const std::string& prIniCondicaoData);
    void GetBuscaDadosPPP(int prEmpresa, int prColaborador, const std::string& prIniCondicaoRef,
                          const std::string& prIniCondicaoData, int& prTIPCTA, int& prCODTPCC, std::string& prNOMCTA);

    // The writes of an automatic record; a refused write raises the database's message.
    void GravaPPP(int prCodemp, int prCodcol, int prChave, int prCodAutodeclaracao, const std::string& prDataIni,
                  const std::string& prRecibo, const std::string& prDescAti, int prLocalTrab, int prTomador,
                  const std::string& prDescSetor, bool prGerouEvt);
    void GravaAgenteNocivo(int prCodemp, int prCodcol, int prChave);
    void GravaResponsavel(int prCodemp, int prCodcol, int prChave, int prResponsavel);
    void DeletaPPP(int prCodemp, int prCodcol, int prChave);
    void DeletaAgenteNocivo(int prCodemp, int prCodcol, int prChave);
    void DeletaResponsavel(int prCodemp, int prCodcol, int prChave);

    // The statement texts of the writes, as they run.
    static std::string GetSQLGravaPPP(int prCodemp, int prCodcol, int prChave, int prCodAutodeclaracao,
                                      const std::string& prDataIni, const std::string& prDescAti, int prLocalTrab,
                                      int prTomador, const std::string& prDescSetor, bool prGerouEvt);
    static std::string GetSQLGravaAgenteNocivo(int prCodemp, int prCodcol, int prChave);
    static std::string GetSQLGravaResponsavel(int prCodemp, int prCodcol, int prChave, int prResponsavel);
    static std::string GetSQLDeleta(const std::string& prTabela, int prCodemp, int prCodcol, int prChave,
                                    bool prOrdem1);
    static std::string GetSQLColaboradoresGeraEvt(int prEmpresa, const std::string& prIniCondicaoData,
                                                  const std::string& prFimCondicaoData,
                                                  const std::string& prNovaFimCondicaoData, bool prSomenteSemCC,
                                                  bool prComRegistros);

private:
    std::unique_ptr<TSQLMGR> FSQL;
    TSQLMGR& SQLLateral();
};

}  // namespace ondrel
