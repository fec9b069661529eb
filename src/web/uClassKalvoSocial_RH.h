#pragma once
// Uploads of HR records to the web product Kalvo, through TClassKalvoSocial's queue
// (KRH_KALVO_FILA) and its sender. The time-attendance result is uClassKalvoSocial_ApuracaoPonto.
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TRH_COLCON_CALCDIAMGR;
class TEdit_Date_Padrao_QEV;

// Salary changes (type 51, "Alterações salariais"): the salary rows of the values by date the
// condition chooses (alias CD over KRH_EMP_TCOLCON_CALCDIA, the latest effect date of each date)
// on the dates of the raises the condition chooses in the raise history (alias CD over
// KRH_EMP_THIST_AUM, the date as CD.BDDATAHAUM), with the employee's web key and the reason's
// description. The records come from the object's own salary manager (query module).
class TClassKalvoSocial_AlteracaoSalarial : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_AlteracaoSalarial(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_AlteracaoSalarial"; }

    static constexpr int kCodigoTipo = 51;

    TRH_COLCON_CALCDIAMGR* GetMgrSalario() const { return FRH_COLCON_CALCDIA; }

    // The rows go as deletions on the web product (send kind "1").
    bool Exclusao = false;
    // The screen's edits (the company is the base's FCodEmp): bound, they choose the changes.
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Date_Padrao_QEV* DataAlteracao = nullptr;
    // The condition: from the edits when the company edit is bound, else FFiltroSQL.
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial prTipo) const override {
        return Exclusao ? "1" : TClassKalvoSocial::GetTipoCodArqEnvio(prTipo);
    }

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    // A deleted change carries the same keys as a sent one, read before the local row goes.
    std::vector<TCampoJSON> GetCamposExclusao() const override { return GetCamposJSON(); }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;
    bool TemSelecao() const override { return FCodEmp || TClassKalvoSocial::TemSelecao(); }

private:
    TRH_COLCON_CALCDIAMGR* FRH_COLCON_CALCDIA;
};

}  // namespace ondrel
