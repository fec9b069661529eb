// The terminations hand the calculation context (a layer below) their managers of the month's
// terminations, reinstatements, terminations reversed by reinstatement and stability periods, at
// load time.
#include "calc/uContextoCalcRegistro.h"
#include "terminations/uEstabilidadeDBMGR.h"
#include "terminations/uKRH_EMP_TCOL_REINTEGRACAODBMGR.h"
#include "terminations/uKRH_EMP_TRESCISAO_REINTEGRACAODBMGR.h"
#include "terminations/uRescisaoDBMGR.h"

namespace ondrel {
namespace {

// The constant exists for its initializer, which runs the lambda once and fills the registry's
// slots. Nothing outside this file can name it, so a linker taking this object from a static
// library may leave it out, and the slots would stay unfilled.
const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.CriaRescisao = [](TComponent* o, TTipoRescisaoCalculo prTipo) -> TDAOFactory* {
        return TRescisaoMGR::CreateMgr(o, prTipo, false, false);
    };
    // The slots exchange managers as TDAOFactory, and static_cast checks nothing at run time: m
    // must be a TRescisaoMGR, such as CriaRescisao returns.
    r.SelectRescisao = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef, bool prTodas) {
        static_cast<TRescisaoMGR*>(m)->Select_Calculo(e, c, prRef, prTodas);
    };
    r.IsRescisao = [](TDAOFactory* m) { return static_cast<TRescisaoMGR*>(m)->GetIsRescisao(); };
    r.Reintegracao.Cria = [](TComponent* o) -> TDAOFactory* {
        return TKRH_EMP_TCOL_REINTEGRACAOMGR::CreateMgr(o, false);
    };
    // Cria and Carrega belong together: this cast holds only for a manager of the type that the
    // Cria of the same slot creates.
    r.Reintegracao.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef) {
        static_cast<TKRH_EMP_TCOL_REINTEGRACAOMGR*>(m)->Select_Calculo(e, c, prRef);
    };
    r.RescReintegracao.Cria = [](TComponent* o) -> TDAOFactory* {
        return TKRH_EMP_TRESCISAO_REINTEGRACAOMGR::CreateMgr(o, false);
    };
    r.RescReintegracao.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef) {
        static_cast<TKRH_EMP_TRESCISAO_REINTEGRACAOMGR*>(m)->Select_Calculo(e, c, prRef);
    };
    r.CriaEstabilidade = [](TComponent* o) -> TDAOFactory* { return TEstabilidadeMGR::CreateMgrFirst0(o, false); };
    return true;
}();

}  // namespace
}  // namespace ondrel
