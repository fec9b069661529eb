#pragma once
// The HR formula parser: the formula language of the parser base over the data of one employee
// that its owner links to it (contract context, company parameters, vacations, leaves, absences,
// holidays). What the acquisition-period engine uses: the links, the evaluation window and the
// absence counts of the window, which the union vacation rules' formulas also reach by name.
#include <memory>
#include <string>

#include "framework/Currency.h"
#include "framework/uDateTime_QEV.h"
#include "parser/uParserImpostoQEV.h"

namespace ondrel {

class TDAOFactory;
class TRHCOLAB_CONTR;
class TVerbasCalc;

class TParserFormulaRH : public TParserImpostoQEV {
public:
    explicit TParserFormulaRH(TComponent* AOwner);
    ~TParserFormulaRH() override;
    std::string ClassName() const override { return "TParserFormulaRH"; }

    // Names of the HR language answered here (the absence counts of the window), the rest by the
    // parser base.
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override;
    void Clear() override;
    void SetReferencia(int prReferencia) override;

    void SetDaoSit(TDAOFactory* prDaoSit) { FDAOSit = prDaoSit; }
    void SetVerbasCalc(TVerbasCalc* prVerbas) { FVerbasCalc = prVerbas; }
    void SetVerbasEspeciais(TVerbasCalc* prVerbas) { FVerbasEspeciais = prVerbas; }
    void SetVerbasManuais(TVerbasCalc* prVerbas) { FVerbasManuais = prVerbas; }

    // Absence days of the employee FColCon dated in FPerIni..FPerFim (the rows of FDAOFal): the
    // unjustified ones, the suspensions, and the unjustified ones marked undue. An entry discounted
    // as a whole day counts one day; one discounted in hours counts its hours over an 8-hour day.
    Currency DiasFaltasNJPeriodo();
    Currency DiasFalSuspPeriodo();
    Currency DiasFaltasNJPeriodoIndev();

    // ---- data links (not owned)
    TRHCOLAB_CONTR* FColCon = nullptr;
    TDAOFactory* FDAOEmp = nullptr;
    TDAOFactory* FDAOFer = nullptr;
    TDAOFactory* FDAOSit = nullptr;
    TDAOFactory* FDAOFal = nullptr;
    TDAOFactory* FDAOFeri = nullptr;
    TDAOFactory* FDAOFeriSind = nullptr;
    TDAOFactory* FDAOFerRef = nullptr;
    TDAOFactory* FDAOFeriEmp = nullptr;
    TVerbasCalc* FVerbasCalc = nullptr;
    TVerbasCalc* FVerbasOutras = nullptr;
    TVerbasCalc* FVerbasEspeciais = nullptr;
    TVerbasCalc* FVerbasManuais = nullptr;
    TDAOFactory* FDAOConCon_MVinc = nullptr;
    TDAOFactory* FDAOQHDias = nullptr;
    TDAOFactory* FDAOQHDiasHN = nullptr;
    TDAOFactory* FDAOSalHorEsp = nullptr;
    TDAOFactory* FDAOItinerarios = nullptr;
    TDAOFactory* FDAOConvRefeicao = nullptr;
    TDAOFactory* FDAOApValeTrans = nullptr;
    TDAOFactory* FDAOApValeRef = nullptr;
    TDAOFactory* FDAOConvSaude = nullptr;
    TDAOFactory* FDAOConvSaudeFormula = nullptr;
    TDAOFactory* FDAOFaixasSaude = nullptr;
    TDAOFactory* FDAOPrepFolhaNormal = nullptr;

    // ---- evaluation window (owned date objects)
    TDateTime_QEV* FPerIni;
    TDateTime_QEV* FPerFim;
    TDateTime_QEV* FPerAquiIni;
    int FTotPerAquisLista = 0;

private:
    Currency ContaFaltas(int prTipo, bool prSoIndevidas);
};

}  // namespace ondrel
