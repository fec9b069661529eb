// The unions and benefits hand the calculation context (a layer below) their managers of the
// employees' unions, vouchers, health-plan values, age bands and supplementary pension, at load
// time.
#include "calc/uContextoCalcRegistro.h"
#include "unions_benefits/uFeriSindDBMGR.h"
#include "unions_benefits/uItiColDBMGR.h"
#include "unions_benefits/uKRHF_EMP_TCONVREFCOLDBMGR.h"
#include "unions_benefits/uKRHM_EMP_COPAR_DEPDBMGR.h"
#include "unions_benefits/uKRH_BASE_FAIXAS_CONVENIOSDBMGR.h"
#include "unions_benefits/uKRH_EMP_TLANCPREVCOMPDBMGR.h"
#include "unions_benefits/uPisoSindDBMGR.h"
#include "unions_benefits/uSindAvPrevDBMGR.h"
#include "unions_benefits/uSindTrabDBMGR.h"

namespace ondrel {
namespace {

// The cast is unchecked: the pointer must come from CriaSindicato, since another kind of manager
// would be undefined behaviour.
TSindTrabMGR* Sind(TDAOFactory* m) { return static_cast<TSindTrabMGR*>(m); }

// The constant exists for its initialiser: running the lambda during static initialisation fills
// the shared registry. The calculation layer then reaches these managers through function pointers
// or callables on TDAOFactory, without including their headers.
const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.CriaSindicato = [](TComponent* o) -> TDAOFactory* { return TSindTrabMGR::CreateMgr(o, false); };
    // The accessors below receive only the manager, with no union or month, so this select has to
    // choose both beforehand.
    r.SelectSindicato = [](TDAOFactory* m, int prSind, int prRef) { Sind(m)->SelectCalc(prSind, prRef); };
    r.CodSindicatoAtual = [](TDAOFactory* m) { return Sind(m)->FCodSinTrabAtu; };
    // Returns the union manager's own member, not a new manager; the same holds for SindAvPrev.
    r.FeriSind = [](TDAOFactory* m) -> TDAOFactory* { return Sind(m)->FDAOFeriSind; };
    r.SindAvPrev = [](TDAOFactory* m) -> TDAOFactory* { return Sind(m)->FDAOSindAvPrev; };
    r.DescSindicato = [](TDAOFactory* m) { return Sind(m)->GetDESCSINTRAB(); };
    r.PlanoMedias = [](TDAOFactory* m) { return Sind(m)->GetPlanoMedias(); };
    r.VerbaFeriadoST = [](TDAOFactory* m) { return Sind(m)->GetVerFeriST(); };
    r.VerbaMultaRescST = [](TDAOFactory* m) { return Sind(m)->GetVerMulResST(); };

    // Each Cria is paired with a Carrega that casts back to the same class, so a manager must be
    // loaded only through its own group. The texts e and c, and the month ref, pass through
    // unchanged.
    r.Itinerarios.Cria = [](TComponent* o) -> TDAOFactory* { return TItiColMGR::CreateMgrFirst0(o, false); };
    r.Itinerarios.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int ref) {
        static_cast<TItiColMGR*>(m)->Select_Calculo(e, c, ref);
    };
    r.ConvRefeicao.Cria = [](TComponent* o) -> TDAOFactory* {
        return TKRHF_EMP_TCONVREFCOLMGR::CreateMgrFirst0(o, false);
    };
    r.ConvRefeicao.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int ref) {
        static_cast<TKRHF_EMP_TCONVREFCOLMGR*>(m)->Select_Calculo(e, c, ref);
    };
    r.ConvSaude.Cria = [](TComponent* o) -> TDAOFactory* { return TKRHM_EMP_COPAR_DEPMGR::CreateMgrFirst0(o, false); };
    r.ConvSaude.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int ref) {
        static_cast<TKRHM_EMP_COPAR_DEPMGR*>(m)->Select_Calculo(e, c, ref);
    };
    // Casts to the class that ConvSaude.Cria creates, so it works on that same manager and offers
    // a second way to load it.
    r.SelectConvSaudeFormula = [](TDAOFactory* m, const std::string& e, const std::string& c, int ref) {
        static_cast<TKRHM_EMP_COPAR_DEPMGR*>(m)->Select_CalculoFormulaGeral(e, c, ref);
    };
    r.CriaFaixasSaude = [](TComponent* o) -> TDAOFactory* {
        return TKRH_BASE_FAIXAS_CONVENIOSMGR::CreateMgrFirst0(o, false);
    };
    // The age bands are loaded with one text and the month; unlike the loaders above, there is no
    // second text.
    r.SelectFaixasSaude = [](TDAOFactory* m, const std::string& e, int ref) {
        static_cast<TKRH_BASE_FAIXAS_CONVENIOSMGR*>(m)->Select_Calculo(e, ref);
    };
    r.LancPrevComp.Cria = [](TComponent* o) -> TDAOFactory* {
        return TKRH_EMP_TLANCPREVCOMPMGR::CreateMgrFirst0(o, false);
    };
    r.LancPrevComp.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int ref) {
        static_cast<TKRH_EMP_TLANCPREVCOMPMGR*>(m)->Select_Calc(e, c, ref);
    };
    // Without a salary-floor manager the result is 0.0, so the caller gets a number either way and
    // cannot tell this case from a floor of zero.
    r.PisoSalarialSind = [](TDAOFactory* m, int prSind, int prPlaFuc, int prTFuc, int prRef) -> double {
        TPisoSindMGR* p = Sind(m)->DAOPisoSind();
        return p ? p->PisoSalarial(prSind, prPlaFuc, prTFuc, prRef) : 0.0;
    };
    return true;
}();

}  // namespace
}  // namespace ondrel
