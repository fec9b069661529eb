#include "parser/uParserRH.h"

#include "calc/uRHCOLAB_CONTR.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

enum TNomeRH : int { nrFaltasNJ = 1, nrFaltasSusp, nrFaltasNJIndev, nrTotPerAquis };

const TTabelaNomes& NomesRH() {
    static const TTabelaNomes t({{"DIASFALTASNJPERIODO", nrFaltasNJ},
                                 {"DIASFALSUSPPERIODO", nrFaltasSusp},
                                 {"DIASFALTASNJPERIODOINDEV", nrFaltasNJIndev},
                                 {"TOTPERAQUISLISTA", nrTotPerAquis}});
    return t;
}

}  // namespace

TParserFormulaRH::TParserFormulaRH(TComponent* AOwner)
    : TParserImpostoQEV(AOwner),
      FPerIni(new TDateTime_QEV(this)),
      FPerFim(new TDateTime_QEV(this)),
      FPerAquiIni(new TDateTime_QEV(this)) {}

TParserFormulaRH::~TParserFormulaRH() = default;

void TParserFormulaRH::Clear() { TParserImpostoQEV::Clear(); }

void TParserFormulaRH::SetReferencia(int prReferencia) { TParserImpostoQEV::SetReferencia(prReferencia); }

bool TParserFormulaRH::GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    switch (NomesRH().Find(Identifer)) {
        case nrFaltasNJ: Value = DiasFaltasNJPeriodo(); return true;
        case nrFaltasSusp: Value = DiasFalSuspPeriodo(); return true;
        case nrFaltasNJIndev: Value = DiasFaltasNJPeriodoIndev(); return true;
        case nrTotPerAquis: Value = FTotPerAquisLista; return true;
        default: return TParserImpostoQEV::GetValue(Identifer, Value, Args);
    }
}

Currency TParserFormulaRH::ContaFaltas(int prTipo, bool prSoIndevidas) {
    Currency wTotal;
    if (!FDAOFal || !FColCon || !FDAOFal->Active() || FDAOFal->IsEmpty()) return wTotal;
    const int wEmp = FColCon->GetCODEMP(), wCol = FColCon->GetCODCOL();
    const double wIni = DateOf(FPerIni->GetData()), wFim = DateOf(FPerFim->GetData());
    if (!FDAOFal->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return wTotal;
    while (!FDAOFal->Eof() && FDAOFal->FN("BDCODEMP").AsInteger() == wEmp && FDAOFal->FN("BDCODCOL").AsInteger() == wCol) {
        const double d = DateOf(FDAOFal->FN("BDDATAFAL").AsDateTime());
        if (FDAOFal->FN("BDTIPOFAL").AsInteger() == prTipo && d >= wIni && d <= wFim &&
            (!prSoIndevidas || UpperCase(FDAOFal->FN("BDINDEVIDAFAL").AsString()) == "TRUE")) {
            if (FDAOFal->FN("BDTIPODESCFAL").AsInteger() == 1)
                wTotal += FDAOFal->FN("BDHORASFAL").AsCurrency() / Currency(8);
            else
                wTotal += Currency(1);
        }
        FDAOFal->Next();
    }
    return wTotal;
}

Currency TParserFormulaRH::DiasFaltasNJPeriodo() { return ContaFaltas(1, false); }
Currency TParserFormulaRH::DiasFalSuspPeriodo() { return ContaFaltas(2, false); }
Currency TParserFormulaRH::DiasFaltasNJPeriodoIndev() { return ContaFaltas(1, true); }

}  // namespace ondrel
