#pragma once
// Uploads of HR records to the web product Kalvo, through TClassKalvoSocial's queue
// (KRH_KALVO_FILA) and its sender. The time-attendance result is uClassKalvoSocial_ApuracaoPonto.
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TRH_COLCON_CALCDIAMGR;

// Salary changes (type 51, "Alterações salariais"): the salary rows of the values by date the
// condition chooses (alias CD over KRH_EMP_TCOLCON_CALCDIA, the latest effect date of each date),
// with the employee's web key and the reason's description. The records come from the object's
// own salary manager (query module).
class TClassKalvoSocial_AlteracaoSalarial : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_AlteracaoSalarial(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_AlteracaoSalarial"; }

    static constexpr int kCodigoTipo = 51;

    TRH_COLCON_CALCDIAMGR* GetMgrSalario() const { return FRH_COLCON_CALCDIA; }

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;

private:
    TRH_COLCON_CALCDIAMGR* FRH_COLCON_CALCDIA;
};

}  // namespace ondrel
