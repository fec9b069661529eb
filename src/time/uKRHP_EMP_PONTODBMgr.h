#pragma once
// The stored days of employees' time sheets, and the three child tables of a day: punches, pay
// items and manual changes. Lists of day codes are texts "1, 2, 3"; an empty list makes the
// operations that take one do nothing.
#include <string>

#include "framework/Classes.h"
#include "core/uRHTypes.h"
#include "framework/DateUtils.h"
#include "time/uKRHP_EMP_PONTODB.h"
#include "time/uKRHP_EMP_PONTO_HORADB.h"
#include "time/uKRHP_EMP_PONTO_MANUALDB.h"
#include "time/uKRHP_EMP_PONTO_VERBADB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_EMP_PONTOMGR : public TMgrPonto<TKRHP_EMP_PONTOMGR, TKRHP_EMP_PONTO> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_EMP_PONTOMGR"; }

    static constexpr const char* kTabela = C_KRHP_EMP_PONTO;
    static constexpr const char* kDataSet = C_TBKRHP_EMP_PONTO;
    static constexpr TModulosPonto kModulos = TModulosPonto::PontoEmpresa;

    using TMgrPonto::CreateMgr;   // (owner, editing, integration): post mode 1 when integrating
    using TMgrPonto::CreateMgrFirst0;
    static TKRHP_EMP_PONTOMGR* CreateMgr_Integracao(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgrIntegracao(prOwner, prCad);
    }
    bool Inicializa() override;

    // The days of a sheet (or of the sheets from prRefInicial to prRefPonto).
    static std::string GetSQLRefPonto(int prCodEmp, int prCodCol, int prRefPonto, int prRefInicial = 0);
    void Select_RefPonto(int prCodEmp, int prCodCol, int prRefPonto, int prRefInicial = 0);
    bool Select_Data(int prCodEmp, int prCodCol, TDateTime prData, int prReferencia = 0);
    bool Search(int64_t prCodPonto);
    bool Search(int prCodEmp, int prCodCol, TDateTime prData);
    // The codes of the open rows in row order, ", " between them; back on the first row.
    std::string DiasCodPonto();
    int64_t Select_Next_CodPonto();
    void PostPonto(int64_t prCodPonto, int prCodEmp, int prCodCol, int prRefPonto, int prOrdem, TDateTime prData,
                   const std::string& prObservacao, bool prDiaria);
    void CommitPonto();
    static std::string GetSQLDelete_CodPonto(const std::string& prCodigos);
    void Delete_CodPonto(const std::string& prCodigos);
    static std::string GetSQLUpdate_Limpar_CodPonto(const std::string& prCodigos);
    void Update_Limpar_CodPonto(const std::string& prCodigos);
    // An empty result with the layout of the evaluation grid (prPeriodos entry/exit pairs).
    static std::string GetSQLApuracao(int prPeriodos);
    void Select_Apuracao(int prPeriodos);

    // The employees of the time-sheet report of a competence month: company, employee, work card,
    // function, admission, eSocial category, class and the number of punch columns per line, for
    // the situation filter of the month, the company and employee conditions (on BDCODEMP and
    // BDCODCOL) and the optional conditions made by our own filter classes. True when rows came.
    static std::string GetSQLFiltroRelatorio(const std::string& prEmpresa, const std::string& prColaborador,
                                             int prReferencia, TSituacaoFuncionario prSituacao,
                                             const std::string& prCentroCusto = "", const std::string& prColRef1 = "",
                                             const std::string& prColRef2 = "", const std::string& prVinculo = "");
    bool GetFiltroRelatorio(const std::string& prEmpresa, const std::string& prColaborador, int prReferencia,
                            TSituacaoFuncionario prSituacao, const std::string& prCentroCusto = "",
                            const std::string& prColRef1 = "", const std::string& prColRef2 = "",
                            const std::string& prVinculo = "");

    // Import check of a day row (integration mode): a code already used by another month, the
    // stored day of the date, or a new code for a new date.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    void LimpaContador();

private:
    int FContador = 0;
    int64_t FUltimoCodigo = 0;
    int FUltEmp = 0, FUltCol = 0;
    TStringList FDatasNumeradas;
};

class TKRHP_EMP_PONTO_HORAMGR : public TMgrPonto<TKRHP_EMP_PONTO_HORAMGR, TKRHP_EMP_PONTO_HORA> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_EMP_PONTO_HORAMGR"; }
    static constexpr const char* kTabela = C_KRHP_EMP_PONTO_HORA;
    static constexpr const char* kDataSet = C_TBKRHP_EMP_PONTO_HORA;
    static constexpr TModulosPonto kModulos = TModulosPonto::PontoEmpresa;
    using TMgrPonto::CreateMgr;
    using TMgrPonto::CreateMgrFirst0;

    void Select_Dias(const std::string& prCodigos);
    bool Search(int64_t prCodPonto, int prColuna);
    void PostPontoHora(int64_t prCodPonto, int prColuna, const std::string& prHora, int prOrigem, int prTipoFalta);
    void CommitPontoHora();
    // With prOrigem > 0 only the rows of that origin.
    static std::string GetSQLDelete_Dias(const std::string& prCodigos, int prOrigem);
    void Delete_Dias(const std::string& prCodigos, int prOrigem);
    // The blank punches (no time, origin prOrigem, type 0 or none) of the days.
    void Delete_Zerado(const std::string& prCodigos, int prOrigem);
};

class TKRHP_EMP_PONTO_VERBAMGR : public TMgrPonto<TKRHP_EMP_PONTO_VERBAMGR, TKRHP_EMP_PONTO_VERBA> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_EMP_PONTO_VERBAMGR"; }
    static constexpr const char* kTabela = C_KRHP_EMP_PONTO_VERBA;
    static constexpr const char* kDataSet = C_TBKRHP_EMP_PONTO_VERBA;
    static constexpr TModulosPonto kModulos = TModulosPonto::PontoEmpresa;
    static TKRHP_EMP_PONTO_VERBAMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad);
    }
    using TMgrPonto::CreateMgrFirst0;

    void Select_Dias(const std::string& prCodigos);
    static std::string GetSQLDelete_Dias(const std::string& prCodigos, int prOrigem);
    void Delete_Dias(const std::string& prCodigos, int prOrigem);
    // On the day and pay item, or on the day alone when the pay item is 0.
    bool Search(int64_t prCodPonto, int prCodVerba);
};

class TKRHP_EMP_PONTO_MANUALMGR : public TMgrPonto<TKRHP_EMP_PONTO_MANUALMGR, TKRHP_EMP_PONTO_MANUAL> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_EMP_PONTO_MANUALMGR"; }
    static constexpr const char* kTabela = C_KRHP_EMP_PONTO_MANUAL;
    static constexpr const char* kDataSet = C_TBKRHP_EMP_PONTO_MANUAL;
    static constexpr TModulosPonto kModulos = TModulosPonto::PontoEmpresa;
    static TKRHP_EMP_PONTO_MANUALMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad);
    }
    using TMgrPonto::CreateMgrFirst0;

    void Select_Dias(const std::string& prCodigos);
    static std::string GetSQLDelete_Dias(const std::string& prCodigos);
    void Delete_Dias(const std::string& prCodigos);
};

}  // namespace ondrel
