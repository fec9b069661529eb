// The HR formula parser tells the calculation context (a layer below) how to bind its data into a
// parser, at load time.
#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "framework/uFeriadosMGR.h"
#include "people/uColSHEDBMGR.h"
#include "people/uPrepFNDBMGR.h"
#include "people/uRHF_COLCON_MVINCDBMGR.h"
#include "parser/uParserRH.h"

namespace ondrel {
namespace {

const bool kVinculoRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.VinculaParser = [](TParserFormulaQEV* prParser, TRHCOLAB_CONTR* c) {
        prParser->SetReferencia(c->Referencia());
        // Every tax-formula parser reads the employee's salary, pay items and dependants.
        if (auto* imp = dynamic_cast<TParserImpostoQEV*>(prParser)) imp->SetContextoImposto(c, c->Verbas());
        auto* p = dynamic_cast<TParserFormulaRH*>(prParser);
        if (!p) return;
        p->FColCon = c;
        p->SetVerbasCalc(c->Verbas());
        p->FVerbasOutras = c->VerbasOutras();
        p->SetVerbasEspeciais(c->VerbasEspeciais());
        p->SetVerbasManuais(c->VerbasManuais());
        p->FDAOFal = c->DAOFal();
        p->SetDaoSit(c->DAOSit());
        p->FDAOFer = c->DAOFer();
        p->FDAOFerRef = c->DAOFerRef();
        p->FDAOFeri = c->DAOFeriados();
        p->FDAOConCon_MVinc = c->DAOConCon_MVinc();
        p->FDAOEmp = c->DAOEmp();
        // The union holidays of the row current now (loading that union).
        p->FDAOFeriSind = c->Active() && !c->Eof() ? c->GetDAOFeriSind() : nullptr;
        p->FDAOQHDias = c->DAOQHDias();
        p->FDAOQHDiasHN = c->DAOQHDiasHN();
        p->FDAOSalHorEsp = c->DAOSalHorEsp();
        p->FDAOItinerarios = c->DAOItinerarios();
        p->FDAOConvRefeicao = c->DAOConvRefeicao();
        p->FDAOApValeTrans = c->DAOApValeTrans();
        p->FDAOApValeRef = c->DAOApValeRef();
        p->FDAOConvSaude = c->DAOConvSaude();
        p->FDAOConvSaudeFormula = c->DAOConvSaudeFormula();
        p->FDAOFeriEmp = c->DAOFeriEmp();
        p->FDAOFaixasSaude = c->DAOFaixasSaude();
        p->FDAOPrepFolhaNormal = c->DAOPrepFolhaNormal();
    };
    r.SetReferenciaParser = [](TParserFormulaQEV* p, int prRef) { p->SetReferencia(prRef); };
    r.LiberaParser = [](TParserFormulaQEV* p) { delete p; };
    r.NomeClasseParser = [](TParserFormulaQEV* p) { return p->ClassName(); };
    return true;
}();

}  // namespace
}  // namespace ondrel
