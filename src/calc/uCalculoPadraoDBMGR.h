#pragma once
// Base of the managers of stored calculation results that are posted to accounting (the vacation
// record derives from it). What the vacation classes inherit: the initialisation of the posting
// state and the posting operations as virtual slots; the vacation classes override none of them,
// nothing posts vacations here, DeveContabilizar answers false and the four operations that every
// posting manager must supply fail with the abstract-method error when called on a manager that
// did not supply them.
#include <string>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;

// A call of an operation that the derived manager left abstract.
class EAbstractError : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EAbstractError"; }
};

class TCalculoPadraoMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TCalculoPadraoMGR"; }

    // The framework's initialisation; clears the posting state (no datasets, no inconsistency list,
    // no posting batch, no allocation-change filter, the show-employee answer unread, one-employee
    // posting off) and answers the framework's result.
    bool Inicializa() override;

    // ---- posting slots (virtual; the vacation classes keep them as they are)
    virtual void ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa);
    virtual std::string GetScriptDeleteIntermediarios(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa);
    virtual void AntesRecontabilizaCalcAtual() {}
    virtual void SetContabiliza(TObject* prContabiliza) { FContabiliza = prContabiliza; }
    virtual bool DeveContabilizar() { return false; }
    virtual bool ContabilizaVerba(int prCodVer) { return true; }
    virtual std::string GetOrdemCalc_Online() { return ""; }
    virtual std::string GetWhereColab_Online(int prCodCol) { return " and calc.bdcodcol = " + IntToStr(prCodCol); }
    virtual bool GetExibeInfColLan();
    virtual void ContabilizaClient() {}

    // ---- the four operations every posting manager supplies
    virtual std::string GetSqlCalc_Online(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa);
    virtual std::string GetSqlVerbas_Online(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa,
                                            int prEmpresaSuc);
    virtual std::string GetWhereCalc_Online(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo,
                                            int prEmpresa, TComponent* prInconsistencia);
    virtual std::string GetWhereCalc_Online_Col(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo,
                                                int prEmpresa, TComponent* prInconsistencia, int prCodCol);

    TInconsistencias_QEV* Inconsistencias() const { return FInconsistencias; }
    TObject* Contabiliza() const { return FContabiliza; }
    bool ContabIndCol() const { return FContabIndCol; }
    int ExibeInfColLanLido() const { return FExibeInfColLan; }
    const std::string& FiltroMudaAlocacao() const { return FFiltroMudaAlocacao; }

protected:
    int FExibeInfColLan = -1;
    int FRefAuxExibeInfColLan = 0;
    TInconsistencias_QEV* FInconsistencias = nullptr;
    TObject* FContabiliza = nullptr;
    bool FContabIndCol = false;
    int FCodColInd = 0;
    std::string FFiltroMudaAlocacao;
};

}  // namespace ondrel
