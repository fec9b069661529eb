/*
 * Fills three in-memory datasets for the vacation schedule: printed acquisition periods,
 * employees, and the leaves that touch those periods. CarregarDados drives it: it reads the
 * filters, selects the employees, loads leaves and calendar once, and then walks each employee's
 * periods. A period that passes fImprimePerAtu and the filters gives a report row, and a lost one
 * gives rows only through its leaves. The Add methods take the current employee from FEstado, so
 * they work only during a load. GetDataLimite can be called separately and moves a date back from
 * rest days and holidays.
 */
#include "vacations/uEscala_Ferias.h"

#include <algorithm>
#include <cmath>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uComboBox_SituacaoCol_RH.h"
#include "framework/SysUtils.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uComboReportSelect_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uEmpresasMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"
#include "leaves/uSitColDBMGR.h"
#include "vacations/uCalendarioFerias.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uKRH_EMP_TAVISOFERIASDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"

namespace ondrel {

namespace {

// The model names are compared with the upper-cased text of the model box, so they must stay in
// upper case.
const char* kModeloProgramacao = "PROGRAMAÇÃO DE FÉRIAS";
const char* kModeloVencimentos = "ESCALA DE VENCIMENTOS";
const char* kModeloDataLimite = "FÉRIAS DATA LIMITE";
// Blank period printed for filling in by hand when there is no notice to show.
const char* kSemAvisoEscala = "____/____/____ a ____/____/____";

std::string DataSQLEscala(TDateTime prData) {
    return QuotedStr(TDateTime_QEV::GetParseToStr(prData, MMDDYYYY_SEP, tdDataBrasil));
}
// An empty date gives 0, so it never equals the month of a real date.
int AnoMesEscala(TDateTime prData) { return prData.Val == 0 ? 0 : YearOf(prData) * 100 + MonthOf(prData); }
// The time is dropped first, so adding days to a date with hours still gives a plain day.
TDateTime MaisDiasEscala(TDateTime prData, double prDias) { return TDateTime(DateOf(prData).Val + prDias); }
// Whole days between two days (b - a), rounded.
int DiasEscala(TDateTime a, TDateTime b) { return int(std::lround(DateOf(b).Val - DateOf(a).Val)); }
TDateTime MinEscala(TDateTime a, TDateTime b) { return a.Val < b.Val ? a : b; }
TDateTime MaxEscala(TDateTime a, TDateTime b) { return a.Val > b.Val ? a : b; }
// "MM/YYYY" of a yyyymm.
std::string MesAnoEscala(int prRef) {
    // 202403 gives "03/2024"; a value of fewer than six digits, such as 0, gives an empty text.
    const std::string s = IntToStr(prRef);
    return s.size() < 6 ? std::string() : s.substr(4, 2) + "/" + s.substr(0, 4);
}
// The filter boxes are optional: one that was not supplied adds no condition.
std::string CondicaoEscala(TEdit_Codigo_Search* prEdit, const std::string& prCampo) {
    return prEdit ? prEdit->GetSQLMultiSelectString(prCampo) : std::string();
}

}  // namespace

// One leave of the selection, as the schedule lists it.
struct TEscala_Ferias::TSitEscala {
    int CodSit = 0;
    std::string DescSit;
    TDateTime Ini, Fim;   // Fim 0: open
    bool NaoProrroga = false, ImprimeDados = false;
};

// What one load knows, replaced at the start of the next. CarregarDados sets the employee fields
// before it walks the periods; the sets keep out duplicate rows.
struct TEscala_Ferias::TEstadoCarga {
    int Ref = 0;
    TDateTime DataRef;          // last day of the month
    int Emp = 0, Col = 0;
    std::string NomeEmp, NomeCol;
    int CodEmpKalvo = 0, CodTFuc = 0, CodCBO = 0;
    std::string DescTFuc;
    TDateTime Admissao;
    bool RepeteCol = false;
    // Result of the cost centre and sector filters for the period at hand; AddPeriodoPerdido reads
    // it.
    bool PassouFiltroCC = true;
    std::map<std::pair<int, int>, std::vector<TSitEscala>> Situacoes;
    std::set<std::tuple<int, int, double>> Relatorio;          // company, employee, period start
    std::set<std::pair<int, int>> Colaboradores;               // company, employee
    // Company, employee, period start, leave start and kind of row (1 acquisition, 2 concession).
    std::set<std::tuple<int, int, double, double, int>> SitChaves;
    std::set<std::tuple<int, int, double>> ColaboradoresPeriodo;   // lost periods: one employee row
};

TEscala_Ferias::TEscala_Ferias(TComponent* prOwner) : TComponent(prOwner) {
    // The data objects and datasets get this component as owner, which frees them with itself. The
    // datasets must exist before CriaCDS gives them their fields.
    FDaoCC = TSQLMGR::CreateMgr(this);
    FDaoSit = TSitColMGR::CreateMgr(this, false);
    FDadosRelatorio = new TClientDataSetMem(this);
    FColaboradores = new TClientDataSetMem(this);
    FSituacoesCol = new TClientDataSetMem(this);
    CriaCDS();
    FPeriodoAquisitivo = new TPeriodoAquisitivo(this);
}

// Defined here because TEstadoCarga is complete only in this file, and deleting through a
// std::unique_ptr needs the complete type.
TEscala_Ferias::~TEscala_Ferias() = default;

void TEscala_Ferias::CriaCDS() {
    // Declares the fields and then creates the dataset from them. The indexes are added afterwards
    // and name these fields, so a renamed field has to be changed in both places.
    auto campos = [](TClientDataSetMem* ds, const std::vector<std::tuple<const char*, TFieldType, int>>& defs) {
        for (const auto& [n, t, s] : defs) ds->AddFieldDef(n, t, s);
        ds->CreateDataSet();
    };
    campos(FDadosRelatorio,
           {{"BDCODEMP", ftInteger, 0},         {"BDNOMEEMP", ftString, 100},        {"BDCODCOL", ftInteger, 0},
            {"BDNOMECOL", ftString, 100},       {"BDINIPERAQUI", ftDate, 0},         {"BDFIMPERAQUI", ftDate, 0},
            {"BDVENCIMENTO", ftDate, 0},        {"BDVENCIMENTO30", ftDate, 0},       {"BDVENCIMENTO60", ftDate, 0},
            {"BDULTPRAZOORIGINAL", ftDate, 0},  {"BDULTPRAZO", ftDate, 0},           {"BDULTPRAZO30", ftDate, 0},
            {"BDPAGO", ftFloat, 0},             {"BDSALDO", ftFloat, 0},             {"BDFALTAS", ftFloat, 0},
            {"BDADMISSAO", ftDate, 0},          {"BDIMPRIMEPERIODO", ftBoolean, 0},  {"BDSTRPERIODO", ftString, 40},
            {"BDCODEMPKALVO", ftInteger, 0},    {"BDDIASABONO", ftFloat, 0},         {"BDIMPCOMPLETA", ftInteger, 0},
            {"BDULTDIAMES", ftDate, 0},         {"BDINIPERGOZOANTES", ftDate, 0},    {"BDFIMPERGOZOANTES", ftDate, 0},
            {"BDREFABONO", ftString, 7},        {"BDGOZOFE", ftFloat, 0},            {"BDCODTFUC", ftInteger, 0},
            {"BDDESCTFUC", ftString, 100},      {"BDCODCC", ftInteger, 0},           {"BDNOMCC", ftString, 100},
            {"BDINIPERCONCESSIVO", ftDate, 0},  {"BDFIMPERCONCESSIVO", ftDate, 0}});
    // Each dataset offers the same four orders: by code, by name, by due date and by last
    // deadline, and starts with the one by code.
    FDadosRelatorio->AddIndex("iCodigo", "BDCODEMP;BDCODCOL;BDINIPERAQUI", ixCaseInsensitive);
    FDadosRelatorio->AddIndex("iAlfabetica", "BDNOMEEMP;BDCODEMP;BDNOMECOL;BDCODCOL;BDINIPERAQUI", ixCaseInsensitive);
    FDadosRelatorio->AddIndex("iVencimento", "BDCODEMP;BDVENCIMENTO;BDCODCOL", ixCaseInsensitive);
    FDadosRelatorio->AddIndex("iUltPrazo", "BDCODEMP;BDULTPRAZO;BDCODCOL", ixCaseInsensitive);
    FDadosRelatorio->SetIndexName("iCodigo");

    campos(FColaboradores,
           {{"BDCODEMP", ftInteger, 0},        {"BDNOMEEMP", ftString, 100},      {"BDCODCC", ftInteger, 0},
            {"BDNOMCC", ftString, 100},        {"BDCODCOL", ftInteger, 0},        {"BDNOMECOL", ftString, 100},
            {"BDINIPERAQUI", ftDate, 0},       {"BDFIMPERAQUI", ftDate, 0},       {"BDVENCIMENTO", ftDate, 0},
            {"BDVENCIMENTO30", ftDate, 0},     {"BDVENCIMENTO60", ftDate, 0},     {"BDULTPRAZOORIGINAL", ftDate, 0},
            {"BDULTPRAZO", ftDate, 0},         {"BDULTPRAZO30", ftDate, 0},       {"BDPAGO", ftFloat, 0},
            {"BDSALDO", ftFloat, 0},           {"BDFALTAS", ftFloat, 0},          {"BDADMISSAO", ftDate, 0},
            {"BDCODCBO", ftInteger, 0},        {"BDDESCTFUC", ftString, 100}});
    FColaboradores->AddIndex("iCodigo", "BDCODEMP;BDCODCOL;BDINIPERAQUI", ixCaseInsensitive);
    FColaboradores->AddIndex("iAlfabetica", "BDNOMEEMP;BDCODEMP;BDNOMECOL;BDCODCOL;BDINIPERAQUI", ixCaseInsensitive);
    FColaboradores->AddIndex("iVencimento", "BDCODEMP;BDVENCIMENTO;BDCODCOL", ixCaseInsensitive);
    FColaboradores->AddIndex("iUltPrazo", "BDCODEMP;BDULTPRAZO;BDCODCOL", ixCaseInsensitive);
    // The "cc" orders put the cost centre straight after the company, so that rows can be grouped
    // by it.
    FColaboradores->AddIndex("iCodigocc", "BDCODEMP;BDCODCC;BDCODCOL;BDINIPERAQUI", ixCaseInsensitive);
    FColaboradores->AddIndex("iAlfabeticacc", "BDNOMEEMP;BDCODEMP;BDCODCC;BDNOMECOL;BDCODCOL;BDINIPERAQUI",
                             ixCaseInsensitive);
    FColaboradores->AddIndex("iVencimentocc", "BDCODEMP;BDCODCC;BDVENCIMENTO;BDCODCOL", ixCaseInsensitive);
    FColaboradores->AddIndex("iUltPrazocc", "BDCODEMP;BDCODCC;BDULTPRAZO;BDCODCOL", ixCaseInsensitive);
    FColaboradores->SetIndexName("iCodigo");

    campos(FSituacoesCol,
           {{"BDTIPOPERSIT", ftInteger, 0},       {"BDCODEMP", ftInteger, 0},        {"BDNOMEEMP", ftString, 100},
            {"BDCODCOL", ftInteger, 0},           {"BDNOMECOL", ftString, 100},      {"BDINIPERAQUI", ftDate, 0},
            {"BDFIMPERAQUI", ftDate, 0},          {"BDVENCIMENTO", ftDate, 0},       {"BDULTPRAZOORIGINAL", ftDate, 0},
            {"BDULTPRAZO", ftDate, 0},            {"BDCODSIT", ftInteger, 0},        {"BDDESCSIT", ftString, 70},
            {"BDDIASSIT", ftInteger, 0},          {"BDDIASSITPA", ftInteger, 0},     {"BDDATAINISIT", ftDate, 0},
            {"BDDATAFIMSIT", ftDate, 0},          {"BDPERINI", ftDate, 0},           {"BDPERFIM", ftDate, 0},
            {"BDNAOPRORROGAFERIAS", ftBoolean, 0}, {"BDIMPRIMEDADOSSIT", ftBoolean, 0}});
    // The leave, its start and the kind of row close each key, so within an employee's period the
    // two rows of a leave that crosses into the concession stay side by side.
    FSituacoesCol->AddIndex("iCodigoSit", "BDCODEMP;BDCODCOL;BDINIPERAQUI;BDCODSIT;BDDATAINISIT;BDTIPOPERSIT",
                            ixCaseInsensitive);
    FSituacoesCol->AddIndex("iAlfabeticaSit",
                            "BDNOMEEMP;BDCODEMP;BDNOMECOL;BDCODCOL;BDINIPERAQUI;BDCODSIT;BDDATAINISIT;BDTIPOPERSIT",
                            ixCaseInsensitive);
    FSituacoesCol->AddIndex("iVencimentoSit", "BDCODEMP;BDVENCIMENTO;BDCODCOL;BDCODSIT;BDDATAINISIT;BDTIPOPERSIT",
                            ixCaseInsensitive);
    FSituacoesCol->AddIndex("iUltPrazoSit", "BDCODEMP;BDULTPRAZO;BDCODCOL;BDCODSIT;BDDATAINISIT;BDTIPOPERSIT",
                            ixCaseInsensitive);
    FSituacoesCol->SetIndexName("iCodigoSit");
}

void TEscala_Ferias::LimpaDados() {
    FDadosRelatorio->Limpa();
    FColaboradores->Limpa();
    FSituacoesCol->Limpa();
}

std::string TEscala_Ferias::TituloRelatorio() const {
    return TString_QEV::GetStrTran(FModelo ? FModelo->Text() : std::string(), "ferias", "férias");
}

std::string TEscala_Ferias::GetStrCol(int prCodEmp, int prCodCol) { return IntToStr(prCodEmp) + IntToStr(prCodCol); }

// ---------------------------------------------------------------- period rules

bool TEscala_Ferias::fImprimePerAtu_SitPerda(const TPerAqui& P) const {
    return P.SituacaoFerias() == tsfPerdaPeriodo;
}

// Decides whether a period belongs in the schedule at prDataRef. Lost periods are refused here
// because CarregarDados lists them by another path. The period must then still be open at the
// date, and last it must match the choice in the period box.
bool TEscala_Ferias::fImprimePerAtu(const TPerAqui& P, TDateTime prDataRef) const {
    if (fImprimePerAtu_SitPerda(P)) return false;
    // Reads the contract of the row the employee query stands on, so PosicionaDadosColaborador
    // must have run for this employee.
    TRHCOLAB_CONTR* col = FPeriodoAquisitivo->DAOCol();
    if (col && int(col->GetContrCol()) != 0) return false;
    const double ref = DateOf(prDataRef).Val;
    // Open means not paid, paid on or after the reference day, or with days left. A period paid on
    // 10/05/2024 with nothing left is open at 31/03/2024 but not at 31/05/2024.
    bool result = P.DataPagFerias().Val == 0 || ref <= DateOf(P.DataPagFerias()).Val ||
                  P.DiasDireitoFerPeriodo > Currency(0) || P.SaldoFinal > Currency(0);
    // A period already paid still counts while its vacation has not begun by the reference day.
    if (!result) result = ref < DateOf(P.DataIniGozo()).Val;
    if (result && FSitPeriodo) {
        // Choices 1 and 2 look at the end of the acquisition period and 3 and 4 at the last
        // deadline. The odd ones take dates reached by the reference day, the even ones only those
        // in its month. Other choices, or no box, do not restrict.
        switch (FSitPeriodo->ItemIndex()) {
            case 1: return ref >= DateOf(P.PerAquiFim()).Val;
            case 2: return AnoMesEscala(P.PerAquiFim()) == AnoMesEscala(prDataRef);
            case 3: return ref >= DateOf(P.DataUltPrazo()).Val;
            case 4: return AnoMesEscala(P.DataUltPrazo()) == AnoMesEscala(prDataRef);
            default: break;
        }
    }
    return result;
}

bool TEscala_Ferias::fGozoNaCompetencia(const TPerAqui& P) const {
    // The month is only tested when the owner is that report form. For other owners the answer is
    // true, which makes CarregarDados drop periods without days left whatever their vacation
    // month.
    if (!Owner() || UpperCase(Owner()->ClassName()) != UpperCase("TfrRelatorioEscalaFerias")) return true;
    if (P.DataIniGozo().Val == 0) return false;
    const int ref = FReferencia ? FReferencia->GetAnoMes() : 0;
    // The first or the last day of the vacation in the reference month is enough.
    return AnoMesEscala(P.DataIniGozo()) == ref || AnoMesEscala(P.DataFimGozo()) == ref;
}

std::string TEscala_Ferias::BuscaDadosAvisoFerias(int prCodEmp, int prCodCol, const TPerAqui& P) {
    std::unique_ptr<TKRH_EMP_TAVISOFERIASMGR> av(TKRH_EMP_TAVISOFERIASMGR::CreateMgr(nullptr, true));
    // The notice is matched by the start of the acquisition period; its detail row gives the last
    // day and the header row the first. If several notices match, the first row returned is used.
    av->CommandText(" select av.BDCODEMP, av.BDCODCOL, av.BDINIGOZO, det.BDPERAQUI, av.BDQTDGOZO, det.BDFIMGOZO   "
                    "from krh_emp_tdet_avisoferias det  join KRH_EMP_TAVISOFERIAS av on (det.bdcodemp = av.bdcodemp "
                    "and   det.bdcodcol = av.bdcodcol and det.bddataaviso = av.bddataaviso)  where av.BDCODEMP = " +
                        IntToStr(prCodEmp) + " and        av.BDCODCOL = " + IntToStr(prCodCol) +
                        " and        det.BDPERAQUI = " + DataSQLEscala(P.PerAquiIni()),
                    0);
    if (av->IsEmpty()) return kSemAvisoEscala;
    av->First();
    return FormatDateTime("dd/mm/yyyy", av->FN("BDINIGOZO").AsDateTime()) + "  a  " +
           FormatDateTime("dd/mm/yyyy", av->FN("BDFIMGOZO").AsDateTime());
}

// ---------------------------------------------------------------- cost centre

TObjCodCC* TEscala_Ferias::GetObjCC(int prCodEmp, int prCodCol, int prRef, bool prFiltroCCusto, bool prFiltroSetor) {
    // One object per employee, owned by FListaCC. The next call for the same employee writes into
    // the same object, and a new load frees it, so callers read the code or name at once and do
    // not keep the pointer.
    auto& obj = FListaCC[{prCodEmp, prCodCol}];
    if (!obj) obj = std::make_unique<TObjCodCC>();
    // The first matching test wins. Grouping choice 2 or the sector filter reads the link table
    // (1); no grouping box, the cost centre filter or choice 1 reads the cost centre by date (2);
    // with any other choice and no filter nothing is read and the code is 0.
    const int grupo = FAgruparPor ? FAgruparPor->ItemIndex() : -1;
    int tipo = 0;
    if ((FAgruparPor && grupo == 2) || prFiltroSetor)
        tipo = 1;
    else if (!FAgruparPor || prFiltroCCusto || grupo == 1)
        tipo = 2;
    if (tipo == 0) {
        obj->wCodigo = 0;
        return obj.get();
    }
    // The same question asked again during a load has the same answer: read once.
    auto chave = std::make_tuple(prCodEmp, prCodCol, prRef, tipo);
    auto it = FCacheCC.find(chave);
    if (it == FCacheCC.end()) {
        // Kind 1 takes the newest link row whose month is not after prRef: with rows of 202301 and
        // 202309, month 202306 uses the first. Kind 2 asks the procedure for the last day of the
        // month.
        if (tipo == 1)
            FDaoCC->CommandText("select FIRST 1 cc.bdcodcentro, cc.bdcodtpcc,ccx.bdnomcta from KRH_EMP_TCOLCON_VINC cc  "
                                "left outer join CENTROS_TPCC ccx on (cc.bdcodcentro = ccx.bdcodcentro and "
                                "cc.bdcodtpcc = ccx.bdcodtpcc)  where cc.bdcodemp = " +
                                    IntToStr(prCodEmp) + " and cc.bdcodcol = " + IntToStr(prCodCol) +
                                    " and cc.bdrefcol <= " + IntToStr(prRef) + " ORDER BY cc.bdrefcol DESC ",
                                0);
        else
            FDaoCC->CommandText("select cc.bdcodcentro, cc.bdcodtpcc,ccx.bdnomcta from SP_KRH_CC_DATA(" +
                                    IntToStr(prCodEmp) + "," + IntToStr(prCodCol) + "," +
                                    DataSQLEscala(TReferencia_QEV(nullptr, prRef).GetUltDiaToDate()) +
                                    ") cc  left outer join CENTROS_TPCC ccx on (cc.bdcodcentro = ccx.bdcodcentro and "
                                    "cc.bdcodtpcc = ccx.bdcodtpcc) ",
                                0);
        TObjCodCC lido;
        // The cache also keeps that nothing was found, so a lookup without result is not repeated
        // during the load.
        const bool achou = !FDaoCC->IsEmpty();
        if (achou) {
            FDaoCC->First();
            lido.wCodigo = FDaoCC->FN("BDCODTPCC").AsInteger();
            lido.wNome = FDaoCC->FN("BDNOMCTA").AsString();
        }
        it = FCacheCC.emplace(chave, std::make_pair(achou, lido)).first;
    }
    if (it->second.first) {
        obj->wCodigo = it->second.second.wCodigo;
        obj->wNome = it->second.second.wNome;
    }
    return obj.get();
}

// Passes no filter, so the code depends on the grouping box alone.
int TEscala_Ferias::GetCodCC(int prCodEmp, int prCodCol, int prRef) {
    return GetObjCC(prCodEmp, prCodCol, prRef, false, false)->wCodigo;
}

std::string TEscala_Ferias::GetNomeCC(int prCodEmp, int prCodCol, int prRef) {
    return GetObjCC(prCodEmp, prCodCol, prRef, false, false)->wNome;
}

// ---------------------------------------------------------------- latest allowed start

std::string TEscala_Ferias::GetDataLimite(int prCodEmp, int prCodCol, TDateTime prData) {
    // After a load the calendar of the selection is reused. Without one, a calendar that reads
    // only the employees asked about is made and kept.
    if (!FCalendario) FCalendario = std::make_unique<TCalendarioFerias>(this);
    bool msg = false, busca = false;
    // Uses its own flag, so that the calls inside the loop leave busca as the first call below set
    // it.
    auto feriado = [&](TDateTime d) {
        bool b = false;
        return TFeriasMGR::IsFeriadoOuDescanco(this, prCodEmp, prCodCol, d, msg, b, FCalendario.get());
    };
    TDateTime d = DateOf(prData);
    TFeriasMGR::IsFeriadoOuDescanco(this, prCodEmp, prCodCol, d, msg, busca, FCalendario.get());
    // busca comes from the call above; when it stays false the date is returned unchanged.
    if (busca) {
        for (;;) {
            // A start is accepted only if neither the day nor the two after it is a holiday or
            // rest day.
            const bool f2 = feriado(IncDay(d, 2)), f1 = feriado(IncDay(d, 1)), f0 = feriado(d);
            if (!f0 && !f1 && !f2) break;
            // Each step puts the blocking day three days ahead of the new date. With rest on
            // Sunday, a Friday goes back 1, a Saturday 2 and a Sunday 3 days, all to Thursday. The
            // loop then tests again, as Thursday may itself stand before a holiday.
            d = IncDay(d, f2 ? -1 : (f1 ? -2 : -3));
            // After more than 15 days back the search gives up and returns the given date, which
            // also bounds the loop.
            if (DiasEscala(d, prData) > 15) {
                d = DateOf(prData);
                break;
            }
        }
    }
    return FormatDateTime("dd/mm/yyyy", d);
}

// ---------------------------------------------------------------- rows

void TEscala_Ferias::AddColaborador(const TPerAqui& P, bool prPerdido, TDateTime prIniPer, TDateTime prFimPer) {
    // Without RepeteCol an employee gets one row, taken from the first period that reaches this
    // point. With it, each printed period adds a row, but a lost period adds only one although it
    // is offered once per leave.
    TEstadoCarga& e = *FEstado;
    if (!e.RepeteCol && e.Colaboradores.count({e.Emp, e.Col})) return;
    if (prPerdido && e.RepeteCol && !e.ColaboradoresPeriodo.insert({e.Emp, e.Col, DateOf(P.PerAquiIni()).Val}).second)
        return;
    e.Colaboradores.insert({e.Emp, e.Col});
    TClientDataSetMem* c = FColaboradores;
    c->Append();
    c->FieldByName("BDCODEMP").SetAsInteger(e.Emp);
    c->FieldByName("BDNOMEEMP").SetAsString(e.NomeEmp);
    c->FieldByName("BDCODCC").SetAsInteger(GetCodCC(e.Emp, e.Col, e.Ref));
    c->FieldByName("BDNOMCC").SetAsString(GetNomeCC(e.Emp, e.Col, e.Ref));
    c->FieldByName("BDCODCOL").SetAsInteger(e.Col);
    c->FieldByName("BDNOMECOL").SetAsString(e.NomeCol);
    c->FieldByName("BDINIPERAQUI").SetAsDateTime(prIniPer);
    c->FieldByName("BDFIMPERAQUI").SetAsDateTime(prFimPer);
    // A lost period has no deadlines to show: its date columns all take the admission date and its
    // amounts are zero. The job columns are not filled.
    if (prPerdido) {
        for (const char* f : {"BDVENCIMENTO", "BDVENCIMENTO30", "BDVENCIMENTO60", "BDULTPRAZOORIGINAL", "BDULTPRAZO",
                              "BDULTPRAZO30", "BDADMISSAO"})
            c->FieldByName(f).SetAsDateTime(e.Admissao);
        for (const char* f : {"BDPAGO", "BDSALDO", "BDFALTAS"}) c->FieldByName(f).SetAsFloat(0);
    } else {
        c->FieldByName("BDVENCIMENTO").SetAsDateTime(P.PerAquiFim());
        // The due date is the last day of the acquisition period. For 31/12/2024 the warnings 30
        // and 60 days before fall on 01/12/2024 and 01/11/2024.
        c->FieldByName("BDVENCIMENTO30").SetAsDateTime(IncDay(P.PerAquiFim(), -30));
        c->FieldByName("BDVENCIMENTO60").SetAsDateTime(IncDay(P.PerAquiFim(), -60));
        c->FieldByName("BDULTPRAZOORIGINAL").SetAsDateTime(P.DataUltPrazoOriginal());
        c->FieldByName("BDULTPRAZO").SetAsDateTime(P.DataUltPrazo());
        c->FieldByName("BDULTPRAZO30").SetAsDateTime(IncDay(P.DataUltPrazo(), -30));
        // Vacation days and allowance days given both count as used.
        c->FieldByName("BDPAGO").SetAsFloat((P.DiasFerias_Dado + P.DiasAbono_Dado).ToDouble());
        c->FieldByName("BDSALDO").SetAsFloat(P.DiasDireitoFerPeriodo.ToDouble());
        c->FieldByName("BDFALTAS").SetAsFloat(P.FaltasPeriodo.ToDouble());
        c->FieldByName("BDADMISSAO").SetAsDateTime(e.Admissao);
        c->FieldByName("BDCODCBO").SetAsInteger(e.CodCBO);
        // Cut to 100, the width of the field.
        c->FieldByName("BDDESCTFUC").SetAsString((IntToStr(e.CodTFuc) + " - " + e.DescTFuc).substr(0, 100));
    }
    c->Post();
}

// Adds one row for a leave against one part of a period: prTipo 1 is the acquisition part, 2 the
// concession that follows. prU is the last day counted for the concession. The dates passed in are
// shown as given, so a lost period can show the admission date instead.
void TEscala_Ferias::AddSituacao(int prTipo, const TPerAqui& P, const TSitEscala& S, TDateTime prPerIni,
                                 TDateTime prPerFim, TDateTime prVenc, TDateTime prUltPrazoOrig, TDateTime prUltPrazo,
                                 TDateTime prU) {
    TEstadoCarga& e = *FEstado;
    // The leave's code is not in the key: two leaves starting on the same day give one row per
    // period and kind.
    const auto chave = std::make_tuple(e.Emp, e.Col, DateOf(P.PerAquiIni()).Val, DateOf(S.Ini).Val, prTipo);
    if (e.SitChaves.count(chave)) return;
    // An open leave is counted up to the last day of the reference month.
    const TDateTime E = S.Fim.Val == 0 ? e.DataRef : S.Fim;
    const TDateTime A = P.PerAquiFim(), I = P.PerAquiIni();
    // Both ends count, hence the 1: from 10/03 to 12/03 is 3 days.
    const int dias = DiasEscala(S.Ini, E) + 1;
    // Days of the leave inside the part. For a period ending 31/12/2023 and a leave from
    // 20/12/2023 to 10/01/2024, kind 1 gives 12. Kind 2, with a later prU, gives 10, because the
    // crossing case leaves out the day the period ends. Together they make the 22 days of the
    // leave. The case order matters: open leaves and those passing prU are cut first.
    int diasPA;
    if (prTipo == 1)
        diasPA = DiasEscala(MaxEscala(S.Ini, I), MinEscala(E, A)) + 1;
    else if (S.Fim.Val == 0)
        diasPA = DiasEscala(MaxEscala(S.Ini, A), MinEscala(E, prU)) + 1;
    else if (DateOf(prU).Val < DateOf(S.Fim).Val)
        diasPA = DiasEscala(MaxEscala(S.Ini, A), prU) + 1;
    else if (DateOf(A).Val > DateOf(S.Ini).Val)
        diasPA = DiasEscala(A, S.Fim);
    else
        diasPA = DiasEscala(S.Ini, S.Fim) + 1;
    // Drops leaves that begin after the concession ends, which the caller does not test for
    // printed periods. With prU 30/11/2024 and a leave starting 15/12/2024 and ending later, the
    // count is -14. The key is stored only after this test.
    if (prTipo == 2 && (dias < 0 || diasPA < 0)) return;
    e.SitChaves.insert(chave);
    TClientDataSetMem* s = FSituacoesCol;
    s->Append();
    s->FieldByName("BDTIPOPERSIT").SetAsInteger(prTipo);
    s->FieldByName("BDCODEMP").SetAsInteger(e.Emp);
    s->FieldByName("BDNOMEEMP").SetAsString(e.NomeEmp);
    s->FieldByName("BDCODCOL").SetAsInteger(e.Col);
    s->FieldByName("BDNOMECOL").SetAsString(e.NomeCol);
    s->FieldByName("BDINIPERAQUI").SetAsDateTime(P.PerAquiIni());
    s->FieldByName("BDFIMPERAQUI").SetAsDateTime(P.PerAquiFim());
    s->FieldByName("BDVENCIMENTO").SetAsDateTime(prVenc);
    s->FieldByName("BDULTPRAZOORIGINAL").SetAsDateTime(prUltPrazoOrig);
    s->FieldByName("BDULTPRAZO").SetAsDateTime(prUltPrazo);
    s->FieldByName("BDCODSIT").SetAsInteger(S.CodSit);
    s->FieldByName("BDDESCSIT").SetAsString(S.DescSit);
    s->FieldByName("BDDIASSIT").SetAsInteger(dias);
    s->FieldByName("BDDIASSITPA").SetAsInteger(diasPA);
    s->FieldByName("BDDATAINISIT").SetAsDateTime(S.Ini);
    // The end of an open leave stays unset in the row, although its days were counted up to the
    // month's end.
    if (S.Fim.Val != 0) s->FieldByName("BDDATAFIMSIT").SetAsDateTime(S.Fim);
    s->FieldByName("BDPERINI").SetAsDateTime(prPerIni);
    s->FieldByName("BDPERFIM").SetAsDateTime(prPerFim);
    s->FieldByName("BDNAOPRORROGAFERIAS").SetAsBoolean(S.NaoProrroga);
    s->FieldByName("BDIMPRIMEDADOSSIT").SetAsBoolean(S.ImprimeDados);
    s->Post();
}

void TEscala_Ferias::AddPeriodoPerdido(const TPerAqui& P, TDateTime prIniPer, TDateTime prFimPer) {
    TEstadoCarga& e = *FEstado;
    // The caller offers the lost period even when the cost centre or sector did not match, so the
    // filter is applied here.
    if (!e.PassouFiltroCC) return;
    // One report row per lost period, whichever of its leaves comes first.
    if (e.Relatorio.count({e.Emp, e.Col, DateOf(P.PerAquiIni()).Val}) ||
        e.Relatorio.count({e.Emp, e.Col, DateOf(prIniPer).Val}))
        return;
    // The key uses the start of the part shown. A row for the acquisition part therefore keeps out
    // the concession part through the first test, and a second leave of the concession is caught
    // by the other test.
    e.Relatorio.insert({e.Emp, e.Col, DateOf(prIniPer).Val});
    TClientDataSetMem* r = FDadosRelatorio;
    r->Append();
    r->FieldByName("BDCODEMP").SetAsInteger(e.Emp);
    r->FieldByName("BDCODEMPKALVO").SetAsInteger(e.CodEmpKalvo);
    r->FieldByName("BDNOMEEMP").SetAsString(e.NomeEmp);
    r->FieldByName("BDCODCOL").SetAsInteger(e.Col);
    r->FieldByName("BDNOMECOL").SetAsString(e.NomeCol);
    r->FieldByName("BDINIPERAQUI").SetAsDateTime(prIniPer);
    r->FieldByName("BDFIMPERAQUI").SetAsDateTime(prFimPer);
    for (const char* f : {"BDVENCIMENTO", "BDVENCIMENTO30", "BDVENCIMENTO60", "BDULTPRAZOORIGINAL", "BDULTPRAZO",
                          "BDULTPRAZO30", "BDADMISSAO"})
        r->FieldByName(f).SetAsDateTime(e.Admissao);
    for (const char* f : {"BDPAGO", "BDSALDO", "BDFALTAS", "BDDIASABONO"}) r->FieldByName(f).SetAsFloat(0);
    // False here and true on printed periods, so the two kinds of row can be told apart.
    r->FieldByName("BDIMPRIMEPERIODO").SetAsBoolean(false);
    r->FieldByName("BDSTRPERIODO").SetAsString("");
    r->FieldByName("BDREFABONO").SetAsString("");
    r->FieldByName("BDULTDIAMES").SetAsDateTime(e.DataRef);
    r->FieldByName("BDIMPCOMPLETA").SetAsInteger(1);
    r->Post();
}

void TEscala_Ferias::CarregaFeriasAnteriores(int prCodEmp, int prCodCol, const TPerAqui& P, bool& prAchou,
                                             TDateTime& prIni, TDateTime& prFim, int& prRefAbono) {
    // The employee's own vacations and those of the employee it was transferred from, up to this
    // period and vacation code: by acquisition start, then by the code as a number.
    const std::string ini = DataSQLEscala(P.PerAquiIni());
    // The union adds vacations recorded under the employee's former code, found through the
    // transfer table and renamed to the present one. Descending order with "first 1" leaves the
    // nearest vacation. The period's own start also qualifies, with codes up to its own, so the
    // result may belong to the same period.
    FDaoCC->CommandText(
        "select first 1 * from ( select BDCODEMP,BDCODCOL,BDINIPERGOZOFE,BDFIMPERGOZOFE,BDREFPAGABOFE,BDINIPERAQUISFE,"
        "BDCODFE  from KRH_EMP_TFERIAS where BDCODEMP = " +
            IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
            " union all  select T.BDCODEMPDEST,T.BDCODCOLDEST,F.BDINIPERGOZOFE,F.BDFIMPERGOZOFE,F.BDREFPAGABOFE,"
            "F.BDINIPERAQUISFE,F.BDCODFE  from KRH_EMP_TTRANSCOL T  join KRH_EMP_TFERIAS F on (F.BDCODEMP = "
            "T.BDCODEMPORIG and F.BDCODCOL = T.BDCODCOLORIG)  where T.BDCODEMPDEST = " +
            IntToStr(prCodEmp) + " and T.BDCODCOLDEST = " + IntToStr(prCodCol) + ")  where BDINIPERAQUISFE < " + ini +
            " or (BDINIPERAQUISFE = " + ini + " and BDCODFE <= " + IntToStr(P.CodFerias) +
            ") order by BDINIPERAQUISFE DESC, BDCODFE DESC",
        0);
    prAchou = !FDaoCC->IsEmpty();
    // The three outputs keep the caller's values when nothing was found; the caller must look at
    // prAchou first.
    if (!prAchou) return;
    FDaoCC->First();
    // A null date becomes an empty one, which the caller skips when it fills the row.
    prIni = FDaoCC->FN("BDINIPERGOZOFE").IsNull() ? TDateTime() : FDaoCC->FN("BDINIPERGOZOFE").AsDateTime();
    prFim = FDaoCC->FN("BDFIMPERGOZOFE").IsNull() ? TDateTime() : FDaoCC->FN("BDFIMPERGOZOFE").AsDateTime();
    prRefAbono = FDaoCC->FN("BDREFPAGABOFE").AsInteger();
}

// The leaves of the selection, with the joins by which the schedule lists them, read once.
void TEscala_Ferias::CarregaSituacoes(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string w;
    // Both codes exist in several of the joined tables, so the caller's conditions must be tied to
    // X or the names would be ambiguous.
    AddCondWhere(w, QualificaCampoExterno(prEmp, "BDCODEMP", "X.BDCODEMP"));
    AddCondWhere(w, QualificaCampoExterno(prCol, "BDCODCOL", "X.BDCODCOL"));
    // A link with a null class is left out as well, since comparing null is not true in SQL.
    AddCondWhere(w, "(Z.BDCODCLA <> 3)");
    FDaoSit->SetCompentencia(prRef);
    // The inner query finds the newest BDDATASTD of each leave code, so the flags come from its
    // latest definition; a code with no dated row drops out through the join. No date limits the
    // leaves, as an acquisition period may lie well before the reference month.
    FDaoSit->CommandText(
        "select X.BDCODEMP, X.BDCODCOL, X.BDCODSIT, X.BDDATAINISIT, X.BDDATAFIMSIT, Y.BDDESCSIT, "
        "UPPER(COALESCE(ST.BDNAOPRORROGAFERIAS, 'FALSE')) BDNAOPRORROGAFERIAS, UPPER(COALESCE(ST.BDIMPRIMEDADOSSIT, "
        "'FALSE')) BDIMPRIMEDADOSSIT from KRH_EMP_TSITCOL X join KRH_BASE_TPREPSIT Y on (Y.BDCODSIT = X.BDCODSIT) join "
        "(select BDCODSIT, MAX(BDDATASTD) BDDATASTD from KRH_BASE_TPREPSIT_DIA group by BDCODSIT) STDIA on "
        "(STDIA.BDCODSIT = X.BDCODSIT) join KRH_BASE_TPREPSIT_DIA ST on (ST.BDCODSIT = X.BDCODSIT and ST.BDDATASTD = "
        "STDIA.BDDATASTD) join VW_KRH_EMP_TCOLCON_VINC Z on (Z.BDCODEMP = X.BDCODEMP and Z.BDCODCOL = X.BDCODCOL) " +
            w + " order by X.BDCODEMP, X.BDCODCOL, X.BDDATAINISIT",
        0);
    for (FDaoSit->First(); !FDaoSit->Eof(); FDaoSit->Next()) {
        TSitEscala s;
        s.CodSit = FDaoSit->FN("BDCODSIT").AsInteger();
        s.DescSit = FDaoSit->FN("BDDESCSIT").AsString();
        s.Ini = FDaoSit->FN("BDDATAINISIT").AsDateTime();
        // A null end leaves Fim at 0, which the rest of the load takes as open.
        if (!FDaoSit->FN("BDDATAFIMSIT").IsNull()) s.Fim = FDaoSit->FN("BDDATAFIMSIT").AsDateTime();
        s.NaoProrroga = FDaoSit->FN("BDNAOPRORROGAFERIAS").AsString() == "TRUE";
        s.ImprimeDados = FDaoSit->FN("BDIMPRIMEDADOSSIT").AsString() == "TRUE";
        FEstado->Situacoes[{FDaoSit->FN("BDCODEMP").AsInteger(), FDaoSit->FN("BDCODCOL").AsInteger()}].push_back(s);
    }
}

// ---------------------------------------------------------------- the load

void TEscala_Ferias::CarregarDados(TfrStatusProcesso* prProc, bool prRepeteCol, int prDiasLimite) {
    // Starts from nothing: fresh state, empty datasets and empty cost centre caches, so that no
    // row or answer of the previous load remains.
    FEstado = std::make_unique<TEstadoCarga>();
    TEstadoCarga& estado = *FEstado;

    // Today, without time, is the application's current date when one is set, otherwise the clock.
    // Only the prDiasLimite test uses it.
    const TDateTime dataServidor = WP_DATA_ATUAL.Val != 0 ? DateOf(WP_DATA_ATUAL) : DateOf(Now());
    LimpaDados();
    FListaCC.clear();
    FCacheCC.clear();

    const std::string sind = CondicaoEscala(FCodSind, "BDCODSINTRAB");
    const std::string classe = CondicaoEscala(FCodClasse, "BDCODCLA");
    const std::string funcao = CondicaoEscala(FCodFuncao, "BDCODTFUC");
    const TSituacaoFuncionario situacao = FSitColaborador ? FSitColaborador->GetTipoSituacao() : tcTodosFuncionarios;
    const bool soAgendadas = FModelo && AnsiUpperCase(FModelo->Text()) == kModeloProgramacao;
    // A month fixed by the caller wins over the one in the month box; with neither it is 0.
    estado.Ref = FFiltroRef != 0 ? FFiltroRef : (FReferencia ? FReferencia->GetAnoMes() : 0);
    estado.RepeteCol = prRepeteCol;

    std::string emp, col;
    // With a company condition fixed by the caller, the boxes for company, employee, union, class,
    // function and situation are ignored and only active employees are read. The fixed employee
    // condition counts only in this case.
    if (!Trim(FFiltroCodEmp).empty()) {
        emp = FFiltroCodEmp;
        col = FFiltroCodCol;
        FPeriodoAquisitivo->Select_Colaboradores_Escala(emp, col, estado.Ref, "", "", "", tcSomenteAtivos,
                                                        soAgendadas);
    } else {
        emp = CondicaoEscala(FCodEmp, "BDCODEMP");
        col = CondicaoEscala(FCodcol, "BDCODCOL");
        FPeriodoAquisitivo->Select_Colaboradores_Escala(emp, col, estado.Ref, sind, classe, funcao, situacao,
                                                        soAgendadas);
    }
    TRHCOLAB_CONTR* dao = FPeriodoAquisitivo->DAOCol();

    // Company names are read once for the selection; a company missing from the result gets an
    // empty name.
    std::map<int, std::string> nomesEmp;
    {
        std::unique_ptr<TEmpresasMGR> e(TEmpresasMGR::CreateMgr(nullptr, false));
        e->SelectDadosEmpresasRefe(emp, estado.Ref);
        for (e->First(); !e->Eof(); e->Next()) nomesEmp[e->FN("BDCODEMP").AsInteger()] = e->FN("BDNOMEMP").AsString();
    }
    const TReferencia_QEV ref(nullptr, estado.Ref);
    estado.DataRef = ref.GetUltDiaToDate();
    CarregaSituacoes(emp, col, estado.Ref);
    // Replaces the calendar of an earlier load, whose stored days belong to another selection.
    // GetDataLimite uses this one from now on.
    FCalendario = std::make_unique<TCalendarioFerias>(this, true, emp);

    // The employees are copied out first because the loop below moves the same query with
    // PosicionaDadosColaborador.
    std::vector<std::pair<int, int>> colaboradores;
    if (dao && dao->Active())
        for (dao->First(); !dao->Eof(); dao->Next()) colaboradores.push_back({dao->GetCODEMP(), dao->GetCODCOL()});

    // Process types 4 and 5 show this load on the second progress bar, the others on the first.
    const bool secundario = prProc && (prProc->TipoProcesso() == 4 || prProc->TipoProcesso() == 5);
    if (prProc) {
        if (secundario) prProc->SetMaxSecundario(int(colaboradores.size()));
        else prProc->SetMaxPrimario(int(colaboradores.size()));
        prProc->SetLabel1("Calculando períodos de férias");
        prProc->Refresh();
    }

    const bool preencheAviso = FPreencheDtAgen && FPreencheDtAgen->Checked();
    std::pair<int, int> ultimoAviso{-1, -1};
    int contador = 0;
    for (const auto& [codEmp, codCol] : colaboradores) {
        estado.Emp = codEmp;
        estado.Col = codCol;
        std::string modelo;
        // The text of the box decides the model. Without a box, the form named
        // frExportacaoDadosFolha gets the due-date model, and any other owner an empty name that
        // matches none.
        if (FModelo)
            modelo = FModelo->Text();
        else if (Owner() && UpperCase(Owner()->Name) == UpperCase("frExportacaoDadosFolha"))
            modelo = kModeloVencimentos;
        const std::string modeloUp = AnsiUpperCase(modelo);

        // The due-date model passes false for the first flag and the scheduling model false for
        // the second; the remaining models pass true for both.
        TListPerAqui* lista = FPeriodoAquisitivo->GetListaPerAquisEscala(
            codEmp, codCol, estado.DataRef, modeloUp != kModeloVencimentos, modeloUp != kModeloProgramacao);
        // Must come before the reads below and before fImprimePerAtu, which take name, admission,
        // job and contract from the row it stands on.
        FPeriodoAquisitivo->PosicionaDadosColaborador(codEmp, codCol);
        auto it = nomesEmp.find(codEmp);
        estado.NomeEmp = it == nomesEmp.end() ? std::string() : it->second;
        estado.NomeCol = dao->GetNOMCOL();
        // A column that the query lacks, or that is null, counts as 0.
        auto inteiro = [&](const char* c) {
            TField* f = dao->FindField(c);
            return f && !f->IsNull() ? f->AsInteger() : 0;
        };
        estado.CodEmpKalvo = inteiro("BDCODEMPKALVO");
        estado.CodTFuc = inteiro("BDCODTFUC");
        estado.CodCBO = inteiro("BDCODCBO");
        TField* desc = dao->FindField("BDDESCTFUC");
        estado.DescTFuc = desc ? desc->AsString() : std::string();
        estado.Admissao = dao->GetDATAADMCOL();
        // An employee without leaves gets an empty list here, so the loops below simply do
        // nothing.
        const std::vector<TSitEscala>& sits = estado.Situacoes[{codEmp, codCol}];

        for (int i = 0; lista && i < lista->Count(); ++i) {
            const TPerAqui& P = *lista->Items(i);
            bool passa = true;
            const bool temCC = FCodCC && FCodCC->ValorInformado(), temSetor = FCodSetor && FCodSetor->ValorInformado();
            if (temCC || temSetor) {
                // Both filters must match when both are filled. GetObjCC returns the same object
                // for the two questions, so each code is compared before the next call.
                if (temCC) passa = GetObjCC(codEmp, codCol, estado.Ref, true, false)->wCodigo == FCodCC->ValorInteger();
                if (passa && temSetor)
                    passa = GetObjCC(codEmp, codCol, estado.Ref, false, true)->wCodigo == FCodSetor->ValorInteger();
            }
            estado.PassouFiltroCC = passa;
            bool imprime = passa && fImprimePerAtu(P, estado.DataRef);
            if (imprime) {
                // Without prRepeteCol, a period with no days left is dropped if fGozoNaCompetencia
                // accepts it. With prRepeteCol only the deadline counts: on 10/03/2024 a limit of
                // 30 lets deadlines up to 09/04/2024 through, past ones included, and 0 lets all
                // through.
                if (!prRepeteCol)
                    imprime = !(fGozoNaCompetencia(P) && P.DiasDireitoFerPeriodo <= Currency(0));
                else
                    imprime = prDiasLimite == 0 ||
                              DateOf(P.DataUltPrazo()).Val <= IncDay(dataServidor, prDiasLimite).Val;
            }
            if (imprime) {
                // Registers the printed period under its start, in the set that AddPeriodoPerdido
                // checks.
                estado.Relatorio.insert({codEmp, codCol, DateOf(P.PerAquiIni()).Val});
                TClientDataSetMem* r = FDadosRelatorio;
                r->Append();
                r->FieldByName("BDCODEMP").SetAsInteger(codEmp);
                r->FieldByName("BDCODCOL").SetAsInteger(codCol);
                r->FieldByName("BDCODEMPKALVO").SetAsInteger(estado.CodEmpKalvo);
                r->FieldByName("BDNOMEEMP").SetAsString(estado.NomeEmp);
                r->FieldByName("BDNOMECOL").SetAsString(estado.NomeCol);
                r->FieldByName("BDINIPERAQUI").SetAsDateTime(P.PerAquiIni());
                r->FieldByName("BDFIMPERAQUI").SetAsDateTime(P.PerAquiFim());
                r->FieldByName("BDVENCIMENTO").SetAsDateTime(P.PerAquiFim());
                r->FieldByName("BDVENCIMENTO30").SetAsDateTime(IncDay(P.PerAquiFim(), -30));
                r->FieldByName("BDVENCIMENTO60").SetAsDateTime(IncDay(P.PerAquiFim(), -60));
                r->FieldByName("BDULTPRAZOORIGINAL").SetAsDateTime(P.DataUltPrazoOriginal());
                r->FieldByName("BDULTPRAZO").SetAsDateTime(P.DataUltPrazo());
                r->FieldByName("BDULTPRAZO30").SetAsDateTime(IncDay(P.DataUltPrazo(), -30));
                r->FieldByName("BDPAGO").SetAsFloat((P.DiasFerias_Dado + P.DiasAbono_Dado).ToDouble());
                r->FieldByName("BDSALDO").SetAsFloat(P.DiasDireitoFerPeriodo.ToDouble());
                r->FieldByName("BDFALTAS").SetAsFloat(P.FaltasPeriodo.ToDouble());
                r->FieldByName("BDADMISSAO").SetAsDateTime(estado.Admissao);
                r->FieldByName("BDIMPRIMEPERIODO").SetAsBoolean(true);
                // The blank period stays when the notice option is off; with it on, the later
                // periods of an employee get an empty text.
                std::string aviso = kSemAvisoEscala;
                if (preencheAviso) {
                    // Only the employee's first printed period shows the notice dates.
                    if (ultimoAviso != std::make_pair(codEmp, codCol)) {
                        ultimoAviso = {codEmp, codCol};
                        aviso = BuscaDadosAvisoFerias(codEmp, codCol, P);
                    } else {
                        aviso.clear();
                    }
                }
                r->FieldByName("BDSTRPERIODO").SetAsString(aviso);
                r->FieldByName("BDDIASABONO").SetAsFloat(P.DiasAbono_Dado.ToDouble());
                r->FieldByName("BDULTDIAMES").SetAsDateTime(estado.DataRef);
                r->FieldByName("BDIMPCOMPLETA").SetAsInteger(1);
                r->FieldByName("BDGOZOFE").SetAsFloat(P.DiasFerias_Dado.ToDouble());
                r->FieldByName("BDCODTFUC").SetAsInteger(estado.CodTFuc);
                r->FieldByName("BDDESCTFUC").SetAsString(estado.DescTFuc);
                r->FieldByName("BDCODCC").SetAsInteger(GetCodCC(codEmp, codCol, estado.Ref));
                r->FieldByName("BDNOMCC").SetAsString(GetNomeCC(codEmp, codCol, estado.Ref));
                r->FieldByName("BDINIPERCONCESSIVO").SetAsDateTime(IncDay(P.PerAquiFim(), 1));
                // The deadline is the last day to start, so the remaining days less one are added.
                // A deadline of 02/12/2024 with 30 days gives 31/12/2024; 12.5 days add 11, as the
                // fraction is cut.
                r->FieldByName("BDFIMPERCONCESSIVO")
                    .SetAsDateTime(MaisDiasEscala(P.DataUltPrazo(), std::trunc(P.DiasDireitoFerPeriodo.ToDouble() - 1)));
                // The period's own vacation comes first, then its own allowance month alone. Only
                // the deadline model goes on to look for an earlier vacation, which costs one
                // query per such period.
                if (modeloUp == kModeloDataLimite || modeloUp == kModeloProgramacao) {
                    if (P.DataIniGozo().Val != 0) {
                        r->FieldByName("BDINIPERGOZOANTES").SetAsDateTime(P.DataIniGozo());
                        r->FieldByName("BDFIMPERGOZOANTES").SetAsDateTime(P.DataFimGozo());
                        if (P.RefAbonoPec != 0) r->FieldByName("BDREFABONO").SetAsString(MesAnoEscala(P.RefAbonoPec));
                    } else if (P.RefAbonoPec != 0) {
                        r->FieldByName("BDREFABONO").SetAsString(MesAnoEscala(P.RefAbonoPec));
                    } else if (modeloUp == kModeloDataLimite) {
                        bool achou = false;
                        TDateTime ini, fim;
                        int refAbono = 0;
                        CarregaFeriasAnteriores(codEmp, codCol, P, achou, ini, fim, refAbono);
                        if (achou) {
                            if (ini.Val != 0) r->FieldByName("BDINIPERGOZOANTES").SetAsDateTime(ini);
                            if (fim.Val != 0) r->FieldByName("BDFIMPERGOZOANTES").SetAsDateTime(fim);
                            if (refAbono != 0) r->FieldByName("BDREFABONO").SetAsString(MesAnoEscala(refAbono));
                        }
                    }
                }
                r->Post();
                AddColaborador(P, false, P.PerAquiIni(), P.PerAquiFim());
                // The leaves inside the period, then those of its concession period.
                const TDateTime fimMais1 = IncDay(P.PerAquiFim(), 1);
                // Two ranges overlap when each starts no later than the other ends; an open leave
                // has no end to test.
                for (const TSitEscala& s : sits)
                    if (DateOf(s.Ini).Val <= DateOf(P.PerAquiFim()).Val &&
                        (s.Fim.Val == 0 || DateOf(s.Fim).Val >= DateOf(P.PerAquiIni()).Val))
                        AddSituacao(1, P, s, P.PerAquiIni(), P.PerAquiFim(), P.PerAquiFim(), P.DataUltPrazoOriginal(),
                                    P.DataUltPrazo(), P.DataUltPrazo());
                // Only the end is tested here, since AddSituacao drops a leave that starts too
                // late. A leave that runs across the period's end passes both loops and gets one
                // row of each kind.
                for (const TSitEscala& s : sits)
                    if (s.Fim.Val == 0 || DateOf(s.Fim).Val >= fimMais1.Val)
                        AddSituacao(2, P, s, fimMais1, P.DataUltPrazoOriginal(), P.PerAquiFim(),
                                    P.DataUltPrazoOriginal(), P.DataUltPrazo(), P.DataUltPrazo());
            } else if (fImprimePerAtu_SitPerda(P)) {
                // fImprimePerAtu refuses every lost period, so they all arrive here. Their rows
                // are added inside the leave loops: a lost period that no leave touches does not
                // appear at all.
                const TDateTime fimMais1 = IncDay(P.PerAquiFim(), 1);
                for (const TSitEscala& s : sits)
                    if (DateOf(s.Ini).Val <= DateOf(P.PerAquiFim()).Val &&
                        (s.Fim.Val == 0 || DateOf(s.Fim).Val >= DateOf(P.PerAquiIni()).Val)) {
                        // Called for each leave found, but the keys in FEstado let only the first
                        // create the period's row; each further leave adds just its own row.
                        AddPeriodoPerdido(P, P.PerAquiIni(), P.PerAquiFim());
                        if (passa) AddColaborador(P, true, P.PerAquiIni(), P.PerAquiFim());
                        AddSituacao(1, P, s, P.PerAquiIni(), P.PerAquiFim(), estado.Admissao, estado.Admissao,
                                    estado.Admissao, P.DataUltPrazo());
                    }
                // Leaves of the concession part. The report row made here shows that part only
                // when the first loop found no leave in the acquisition period.
                for (const TSitEscala& s : sits)
                    if (DateOf(s.Ini).Val <= DateOf(P.DataUltPrazoOriginal()).Val &&
                        (s.Fim.Val == 0 || DateOf(s.Fim).Val >= fimMais1.Val)) {
                        AddPeriodoPerdido(P, P.PerAquiFim(), P.DataUltPrazoOriginal());
                        if (passa) AddColaborador(P, true, P.PerAquiFim(), P.DataUltPrazoOriginal());
                        AddSituacao(2, P, s, fimMais1, P.DataUltPrazoOriginal(), estado.Admissao, estado.Admissao,
                                    estado.Admissao, P.DataUltPrazoOriginal());
                    }
            }
        }
        ++contador;
        if (prProc) {
            prProc->SetPosicaoSemAtualizar(secundario, contador);
            // Repaints only at every tenth employee, as the position is set without drawing.
            if (contador % 10 == 0) prProc->Refresh();
        }
    }
    if (prProc) prProc->SetPosPrimario(prProc->MaxPrimario());
    // The datasets hold copies of what they show, so the period lists can go now. Each dataset is
    // then left on its first row for the reader.
    FPeriodoAquisitivo->Clear();
    FDadosRelatorio->First();
    FColaboradores->First();
    FSituacoesCol->First();
}

}  // namespace ondrel
