// The leaves and absences hand the calculation context (a layer below) their managers of the
// month's absence entries (with the schedule hours of their days), leaves, union stabilities at the terminations' notice dates and
// reduction agreements, and the leave and payment questions of the union contribution, at load
// time.
#include <memory>

#include "calc/uContextoCalcRegistro.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uDateTime_QEV.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"
#include "leaves/uPrepEstabDBMGR.h"
#include "leaves/uSitColDBMGR.h"

namespace ondrel {
namespace {

TDateTime FimSituacao(TDAOFactory* prDao) {
    if (prDao->IsEmpty()) return TDateTime();
    TField* f = prDao->FindField("BDDATAFIMSIT");
    return f && !f->IsNull() ? DateOf(f->AsDateTime()) : TDateTime();
}

const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.CriaFaltas = [](TComponent* o) -> TDAOFactory* { return TFaltasItensMGR::CreateMgrFirst0(o, false); };
    r.SelectFalRef = [](TDAOFactory* m, const std::string& e, const std::string& c, const std::string& i,
                        const std::string& f) {
        static_cast<TFaltasItensMGR*>(m)->SelectFalRef(e, c, i, f);
    };
    r.CarregaHorasQuadroFaltas = [](TDAOFactory* m, const std::string& e, const std::string& c, TDAOFactory* v) {
        // The walk asks the schedule hours of each partial absence: loaded with the absences,
        // the links taken from the weekday schedules of the whole link history.
        if (auto* f = dynamic_cast<TFaltasItensMGR*>(m)) f->CarregaHorasQuadro(e, c, v);
    };
    r.QtdHorasFaltasDia = [](TDAOFactory* m, TDateTime d, int e, int c, Currency h) {
        auto* f = dynamic_cast<TFaltasItensMGR*>(m);
        return f ? f->GetQtdHorasFaltasDia(d, e, c, h) : h;
    };
    r.CriaSituacoes = [](TComponent* o) -> TDAOFactory* { return TSitColMGR::CreateMgrFirst0(o, false); };
    r.SelectSitRef = [](TDAOFactory* m, const std::string& e, const std::string& c, const std::string& i,
                        const std::string& f) {
        static_cast<TSitColMGR*>(m)->SelectSitRef(e, c, i, f, false, false, false);
    };
    r.CriaPrepEstab = [](TComponent* o) -> TDAOFactory* { return TPrepEstabMGR::CreateMgrFirst0(o, false); };
    r.SelectPrepEstab = [](TDAOFactory* m, const std::string& e, const std::string& c, const std::string& s,
                           int ref, TTipoRescisaoCalculo tipo) {
        static_cast<TPrepEstabMGR*>(m)->Select_Calculo(e, c, s, ref, tipo);
    };
    r.CriaReducao = [](TComponent* o) -> TDAOFactory* { return TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(o, false); };
    r.SelectReducao = [](TDAOFactory* m, const std::string& e, const std::string& c, TDateTime ini, TDateTime fim) {
        const TDateTime_QEV wIni(nullptr, ini.Val), wFim(nullptr, fim.Val);
        static_cast<TKRH_EMP_TREDUCAOCOLMGR*>(m)->Select_Calculo(e, c, &wIni, &wFim);
    };
    r.FimUltimaSituacao = [](int prEmp, int prCol, int prRef) {
        std::unique_ptr<TSitColMGR> m(TSitColMGR::CreateMgrFirst0(nullptr, false));
        m->Select_UltimaSituacao(prEmp, prCol, prRef);
        return FimSituacao(m.get());
    };
    r.FimUltimaSitContSind = [](int prEmp, int prCol, TDateTime prData) {
        std::unique_ptr<TSitColMGR> m(TSitColMGR::CreateMgrFirst0(nullptr, false));
        m->Select_LastSit_ContSind(prEmp, prCol, FormatDateTime("mm/dd/yyyy", prData));
        return FimSituacao(m.get());
    };
    r.ContribuicaoPagaNoAno = [](int prEmp, int prCol, int prRef, bool prAssistencial) {
        std::unique_ptr<TSitColMGR> m(TSitColMGR::CreateMgrFirst0(nullptr, false));
        if (prAssistencial) m->Select_LastTaxAssistSit(prEmp, prCol, prRef, prRef);
        else m->Select_LastContSindSit(prEmp, prCol, prRef, prRef);
        return !m->IsEmpty();
    };
    return true;
}();

}  // namespace
}  // namespace ondrel
