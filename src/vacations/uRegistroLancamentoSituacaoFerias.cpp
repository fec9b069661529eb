// The vacation side of the leave entry controller: the vacation a leave interrupts and the
// interruption service, registered for the leaves layer below.
#include <memory>

#include "framework/uObjectDAO.h"
#include "leaves/uRegistroLancamentoSituacao.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uInterrompeFerias.h"

namespace ondrel {

namespace {

// Thin adapter between the leave entry and the vacation classes. Select_TemSituacao has to run
// first: it loads FFerias, and TemFerias and the four date getters then answer from its current
// row. The write calls go straight to FInterrompe and don't look at that row.
class TFeriasLancSitRegistro : public IFeriasLancamentoSituacao {
public:
    // prOwner is not used. Both helpers get FDono as their owner and are not deleted here, so
    // FDono must stay declared before them: members are initialised in declaration order.
    explicit TFeriasLancSitRegistro(TComponent* prOwner)
        : FDono(std::make_unique<TComponent>(nullptr)),
          FFerias(TFeriasMGR::CreateMgr(FDono.get(), false)),
          FInterrompe(new TInterrompeFerias(FDono.get())) {
        (void)prOwner;
    }
    bool Select_TemSituacao(int prCodEmp, int prCodCol, TDateTime prData) override {
        return FFerias->Select_TemSituacao(prCodEmp, prCodCol, prData);
    }
    bool TemFerias() override { return FFerias->Active() && !FFerias->IsEmpty(); }
    TDateTime IniPerAquis() override { return Data("BDINIPERAQUISFE"); }
    TDateTime FimPerAquis() override { return Data("BDFIMPERAQUISFE"); }
    TDateTime IniPerGozo() override { return Data("BDINIPERGOZOFE"); }
    TDateTime FimPerGozo() override { return Data("BDFIMPERGOZOFE"); }
    void MontaGravaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit,
                            std::vector<std::string>& prScript) override {
        FInterrompe->MontaGravaSituacao(prCodEmp, prCodCol, prDataIniSit, prDataFimSit, prScript);
    }
    void MontaDeletaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit,
                             std::vector<std::string>& prScript) override {
        FInterrompe->MontaDeletaSituacao(prCodEmp, prCodCol, prDataIniSit, prScript);
    }
    void GravaLogs() override { FInterrompe->GravaLogs(); }
    void ConcluiGravacao() override { FInterrompe->ConcluiGravacao(); }
    void DescartaGravacao() override { FInterrompe->DescartaGravacao(); }
    void SetInconsistencias(TInconsistencias_QEV* prInconsistencias) override {
        FInterrompe->FInconsistencias = prInconsistencias;
    }

private:
    // Gives the empty date when no vacation is loaded or the field is null. Otherwise the time of
    // day is cut off, so 10/03/2024 14:30 comes back as 10/03/2024.
    TDateTime Data(const char* prCampo) {
        if (!TemFerias()) return TDateTime();
        TField& f = FFerias->FN(prCampo);
        return f.IsNull() ? TDateTime() : DateOf(f.AsDateTime());
    }
    std::unique_ptr<TComponent> FDono;
    TFeriasMGR* FFerias;
    TInterrompeFerias* FInterrompe;
};

// The constant exists for its initialiser, which runs at load time and registers the factory. Each
// call of the factory builds a new adapter with its own managers, so two leave entries share no
// loaded row.
const bool kLancSitFeriasRegistrado = [] {
    RegistraFeriasLancamentoSituacao([](TComponent* prOwner) -> std::unique_ptr<IFeriasLancamentoSituacao> {
        return std::make_unique<TFeriasLancSitRegistro>(prOwner);
    });
    return true;
}();

}  // namespace

}  // namespace ondrel
