#pragma once
// The managers of the calculation context's side data that live in layers above this one (leaves,
// vacations, terminations, time and attendance, unions and benefits) and the HR formula parser
// register here at load time what the context needs of them: how to make each manager and how to
// load it for a selection. The context keeps them as data-access managers and reads them by
// column name. An entry nobody registered leaves its manager nil (a partial developer build).
#include <functional>
#include <string>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TComponent;
class TDAOFactory;
class TParserFormulaQEV;
class TRHCOLAB_CONTR;

using TCriaGerenteCalc = std::function<TDAOFactory*(TComponent*)>;
// Company and employee condition fragments and the competence yyyymm.
using TCarregaGerenteCalc = std::function<void(TDAOFactory*, const std::string&, const std::string&, int)>;

// A manager made and loaded the usual way: (company, employee, competence).
struct TGerenteCalc {
    TCriaGerenteCalc Cria;
    TCarregaGerenteCalc Carrega;
};

struct TRegistroContextoCalc {
    // ---- leaves and absences
    TCriaGerenteCalc CriaFaltas;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, const std::string&, const std::string&)>
        SelectFalRef;   // competences yyyymm as text
    TCriaGerenteCalc CriaSituacoes;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, const std::string&, const std::string&)>
        SelectSitRef;   // dates mm/dd/yyyy
    TCriaGerenteCalc CriaPrepEstab;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, const std::string&, int,
                       TTipoRescisaoCalculo)>
        SelectPrepEstab;
    TCriaGerenteCalc CriaReducao;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, TDateTime, TDateTime)> SelectReducao;
    // Loads, on the absence manager, the schedule hours of the absences' days for the same
    // company and employee conditions; the last argument, when not null, holds the weekday
    // schedule rows of the whole link history of those employees (SelectQHDiasHN), from which
    // the links are taken.
    std::function<void(TDAOFactory*, const std::string&, const std::string&, TDAOFactory*)> CarregaHorasQuadroFaltas;
    // Hours of the employee's time table on the date's weekday, or prHorasDiarias without any
    // (on the absence manager made by CriaFaltas): date, company, employee, daily hours.
    std::function<Currency(TDAOFactory*, TDateTime, int, int, Currency)> QtdHorasFaltasDia;
    // The union contribution's leave and payment questions (a manager made and freed for each):
    // the latest end of the employee's leaves ended by the competence's last day (0: none)
    // (company, employee, competence); the end of the employee's latest leave started and ended
    // by the date (0: none) (company, employee, date); whether the union contribution (false) or
    // the assistance fee (true) was already paid in the competence's year, by the payroll or
    // the RAIS record card (company, employee, competence, fee).
    std::function<TDateTime(int, int, int)> FimUltimaSituacao;
    std::function<TDateTime(int, int, TDateTime)> FimUltimaSitContSind;
    std::function<bool(int, int, int, bool)> ContribuicaoPagaNoAno;

    // ---- vacations
    TGerenteCalc Ferias;      // by acquisition period
    TGerenteCalc FeriasRef;   // by competence
    // Number of distinct acquisition periods of the employee's vacations that start before the
    // date (all of them for an empty date): owner, company, employee, date.
    std::function<int(TComponent*, int, int, TDateTime)> TotPeriodosAquisAnteriores;

    // ---- terminations
    std::function<TDAOFactory*(TComponent*, TTipoRescisaoCalculo)> CriaRescisao;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, int, bool)> SelectRescisao;
    std::function<bool(TDAOFactory*)> IsRescisao;
    TGerenteCalc Reintegracao;
    TGerenteCalc RescReintegracao;
    TCriaGerenteCalc CriaEstabilidade;

    // ---- time and attendance: the weekday schedules (prDiaSemana -1: all weekdays)
    TCriaGerenteCalc CriaQHDias;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, int, int)> SelectQHDias;
    std::function<void(TDAOFactory*, const std::string&, const std::string&, int, int)> SelectQHDiasHN;
    // Fills the first manager with the rows Select_Calculo would give (the links in force in the
    // competence, prDiaSemana -1) from the second, loaded by SelectQHDiasHN with the same
    // conditions: the one statement over the link history serves both. False, with nothing
    // done, when the rows cannot be told apart that way (then SelectQHDias must run).
    std::function<bool(TDAOFactory*, TDAOFactory*, const std::string&, const std::string&, int)> QHDiasDoHistorico;

    // ---- unions and benefits
    TCriaGerenteCalc CriaSindicato;
    std::function<void(TDAOFactory*, int, int)> SelectSindicato;   // union, competence
    std::function<int(TDAOFactory*)> CodSindicatoAtual;
    std::function<TDAOFactory*(TDAOFactory*)> FeriSind;
    std::function<TDAOFactory*(TDAOFactory*)> SindAvPrev;
    std::function<std::string(TDAOFactory*)> DescSindicato;
    std::function<int(TDAOFactory*)> PlanoMedias;
    std::function<int(TDAOFactory*)> VerbaFeriadoST;
    std::function<int(TDAOFactory*)> VerbaMultaRescST;
    TGerenteCalc Itinerarios;
    TGerenteCalc ConvRefeicao;
    TGerenteCalc ConvSaude;
    TCarregaGerenteCalc SelectConvSaudeFormula;   // on a manager made by ConvSaude.Cria
    TCriaGerenteCalc CriaFaixasSaude;
    std::function<void(TDAOFactory*, const std::string&, int)> SelectFaixasSaude;
    TGerenteCalc LancPrevComp;
    // Floor wage of the union's table for (union, job-function plan, job function, competence),
    // on the manager made by CriaSindicato.
    std::function<double(TDAOFactory*, int, int, int, int)> PisoSalarialSind;

    // ---- the HR formula parser
    std::function<void(TParserFormulaQEV*, TRHCOLAB_CONTR*)> VinculaParser;
    std::function<void(TParserFormulaQEV*, int)> SetReferenciaParser;
    std::function<void(TParserFormulaQEV*)> LiberaParser;
    std::function<std::string(TParserFormulaQEV*)> NomeClasseParser;
    std::function<int(TParserFormulaQEV*)> DiasSitMes;
};

TRegistroContextoCalc& RegistroContextoCalc();

}  // namespace ondrel
