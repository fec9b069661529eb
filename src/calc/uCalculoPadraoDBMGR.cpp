/*
 * Common ground for posting payroll calculations to the accounts. ReContabiliza walks the
 * calculations of a period, loads the pay items of each one, has ContabilizaClient produce the
 * entries and writes them only when debit and credit agree. The derived classes supply the SQL.
 * The data is reached through four borrowed dataset pointers (calculation, pay items, previous
 * values and FGTS reversal), which the RC_, RCV_, RCA_ and RCE_ accessors read and write.
 * ReContabiliza points them at live queries and CriaEstruturaClientDataSetOnline at in-memory
 * tables, so one of the two must have run before an accessor is used.
 */
#include "calc/uCalculoPadraoDBMGR.h"

#include <memory>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {
// Used by methods that a derived class has to replace for re-posting. They have a body, so a class
// without them still compiles and fails only when one is called. Being noreturn, it lets those
// methods end without a return value.
[[noreturn]] void CalcPadraoAbstrata(const char* prNome) {
    throw EAbstractError(std::string("Abstract error: ") + prNome);
}

// Every accessor passes through here. The pointers are null before a dataset is attached and again
// after ReContabiliza ends, and the check turns such a use into an error that names the field.
TField& CalcPadraoCampo(TClientDataSet* prDataSet, const char* prCampo) {
    if (!prDataSet) throw EDatabaseError(std::string("Sem conjunto de dados para o campo ") + prCampo);
    return prDataSet->FieldByName(prCampo);
}

// The kind-dependent columns of each layout.
struct TCalcPadraoColuna {
    const char* Nome;
    TFieldType Tipo;
    // Only the text columns give a size; the others leave it at 0.
    int Tamanho = 0;
};
using TCalcPadraoLayout = std::vector<TCalcPadraoColuna>;

// The accounting link of the current calculation row of a re-posting (TOL_KRHF_EMP_CALC_LAN):
// the kind's group and the columns that identify the calculation within it, read from the row.
// Kinds without a link view (separate payrolls) give no statements. The first statement drops the
// calculation's previous link under the same posting company, the second links it to the batch's
// entry key ("<ChaveLote>"); both are attached to the batch, so they land with its entries or not
// at all.
std::vector<std::string> CalcPadraoScriptLink(TTipoCalcRecontabilizacao prTipo, TClientDataSet* prCalc) {
    int wGrupo = 0;
    // These numbers are stored in BDGRUPO, so changing one would leave the links already stored
    // out of reach of the delete below.
    switch (prTipo) {
        case tcrFolhaNormal:
        case tcrFolhaNormalTomador: wGrupo = 1; break;
        case tcrAutonomos: wGrupo = 3; break;
        case tcrAdiantamento: wGrupo = 4; break;
        case tcrAdianta13: wGrupo = 5; break;
        case tcrDecimoTerc: wGrupo = 6; break;
        case tcrComplemento13: wGrupo = 7; break;
        case tcrFerias: wGrupo = 8; break;
        default: return {};
    }
    // The calculation queries differ by kind, so a column that is missing or null is read as 0 and
    // does not raise an error.
    const auto wInt = [prCalc](const char* prCampo) {
        TField* f = prCalc->FindField(prCampo);
        return (f && !f->IsNull()) ? f->AsInteger() : 0;
    };
    const auto wData = [prCalc](const char* prCampo) {
        TField* f = prCalc->FindField(prCampo);
        return TDateTime_QEV::GetDBDataQuoted((f && !f->IsNull()) ? f->AsDateTime() : TDateTime());
    };
    const std::string wEmp = IntToStr(wInt("BDCODEMP"));
    const int wSuc = wInt("BDCODEMPSUC");
    // A posting company of 0 means the calculation's own company, the same rule as in
    // RC_GetCodEmpSuc.
    const std::string wEmpSuc = wSuc != 0 ? IntToStr(wSuc) : wEmp;
    const std::string wCol = IntToStr(wInt("BDCODCOL"));
    // One list feeds both the delete's condition and the insert's columns, so the link removed and
    // the link written have the same key.
    std::vector<std::pair<std::string, std::string>> wId;   // column, literal
    switch (wGrupo) {
        case 1:
            wId = {{"BDCODCOL", wCol}, {"BDREF", IntToStr(wInt("BDREF"))}, {"BDCODCONTTI", IntToStr(wInt("BDCODCONTTI"))}};
            break;
        // The link table keeps the person of this kind in BDCODTER, though the row gives it in
        // BDCODCOL.
        case 3: wId = {{"BDCODTER", wCol}, {"BDCODSERV", IntToStr(wInt("BDCODSERV"))}}; break;
        case 4: wId = {{"BDCODCOL", wCol}, {"BDDATAAD", wData("BDDATA")}}; break;
        case 5:
        case 6: wId = {{"BDCODCOL", wCol}, {"BDREF", IntToStr(wInt("BDREF"))}}; break;
        // The month comes from BDREFC13 of the row but is stored in BDREF.
        case 7: wId = {{"BDCODCOL", wCol}, {"BDREF", IntToStr(wInt("BDREFC13"))}}; break;
        // Only group 8 gets here, since the kinds without a group have already returned. Its key
        // joins the start of the acquisition period and the vacation code.
        default:
            wId = {{"BDCODCOL", wCol}, {"BDINIPERAQUISFE", wData("BDINIPERAQUI")}, {"BDCODFE", IntToStr(wInt("BDCODFE"))}};
            break;
    }
    std::string wDel = "delete from TOL_KRHF_EMP_CALC_LAN where BDCODEMP = " + wEmp + " and BDCODEMPSUC = " + wEmpSuc +
                       " and BDGRUPO = " + IntToStr(wGrupo);
    std::string wCampos = "BDCODEMP, BDCHAVE, BDCODEMPSUC, BDGRUPO", wValores = wEmp + ", <ChaveLote>, " + wEmpSuc +
                                                                                 ", " + IntToStr(wGrupo);
    for (const auto& [c, v] : wId) {
        // A link stored with a null contract must match a row whose contract was read as 0; a
        // plain comparison with null would leave the old link in place.
        wDel += " and " + (c == "BDCODCONTTI" ? "coalesce(" + c + ", 0)" : c) + " = " + v;
        wCampos += ", " + c;
        wValores += ", " + v;
    }
    // The delete has to come first, or it would remove the link just inserted. For the monthly
    // payroll of company 5 with no other posting company, employee 12 and contract 0, it matches
    // BDCODEMP = 5, BDCODEMPSUC = 5, BDGRUPO = 1, BDCODCOL = 12, the month and
    // coalesce(BDCODCONTTI, 0) = 0.
    return {wDel, "insert into TOL_KRHF_EMP_CALC_LAN (" + wCampos + ") values (" + wValores + ")"};
}

// Columns of the in-memory calculation table: the employee, then those of the kind, then the net
// value, cost centre and posting company common to all kinds. An RC_ accessor works only if its
// column is here for the kind in use; BDREFC13, for instance, exists only for the complement of
// the 13th salary.
TCalcPadraoLayout CalcPadraoCabecalho(TTipoCalcRecontabilizacao t) {
    TCalcPadraoLayout c = {{"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}, {"BDNomcol", ftString, 300}};
    auto add = [&](std::initializer_list<TCalcPadraoColuna> l) { c.insert(c.end(), l); };
    switch (t) {
        case tcrAdiantamento: add({{"BDREF", ftInteger}, {"BDDATA", ftDateTime}}); break;
        case tcrAdianta13:
        case tcrDecimoTerc:
            add({{"BDCALCFER", ftBoolean}, {"BDREF", ftInteger}, {"bdvalorfgts", ftCurrency}, {"BDDATA", ftDateTime}});
            break;
        case tcrComplemento13:
            add({{"BDANO", ftInteger}, {"BDREFC13", ftInteger}, {"BDREF13", ftInteger}, {"bdvalorfgts", ftCurrency}});
            break;
        case tcrAutonomos:
            add({{"BDDATA", ftDateTime}, {"BDCODSERV", ftInteger}, {"BDDATACONTABILIZACAO", ftDateTime}});
            break;
        case tcrFerias:
            add({{"BDREF", ftInteger}, {"BDINIPERAQUI", ftDateTime}, {"BDCODFE", ftInteger}, {"BDPAGAMENTO", ftDateTime}});
            break;
        case tcrFolhaAvulsa:
            add({{"BDDATA", ftDateTime}, {"BDCODTCA", ftInteger}, {"bdDESCTCA", ftString, 500},
                 {"bdvalorfgts", ftCurrency}, {"bdvalorfgtsFE", ftCurrency}});
            break;
        case tcrFolhaNormal:
        case tcrFolhaNormalTomador:
            add({{"BDREF", ftInteger}, {"BDPAGAMENTO", ftDateTime}, {"BDDATARESCISAO", ftDateTime},
                 {"BDTRANSFERENCIA", ftBoolean}, {"bdsaldofgts", ftCurrency}, {"bdvalorfgts", ftCurrency},
                 {"bdvalorfgtsFE", ftCurrency}, {"bdvalorfgts13", ftCurrency}, {"bdTIPOGRRF", ftInteger},
                 {"bdFGTSMESANTERIOR", ftBoolean}, {"bdCALCMULTA", ftBoolean}, {"bdCALCMULTA10", ftBoolean},
                 {"BDPRIMEIRO", ftBoolean}, {"BDORDEM", ftInteger}, {"bdpercmultafgts", ftCurrency},
                 {"bdpercmultafgtscs", ftCurrency}, {"BDCODCONTTI", ftInteger}, {"bdvalorfgtsAgrupado", ftCurrency},
                 {"bdvalorfgtsFEAgrupado", ftCurrency}, {"bdvalorfgts13Agrupado", ftCurrency}});
            break;
        default: break;
    }
    add({{"BDLIQUIDO", ftCurrency}, {"bdclasse", ftInteger}, {"bdplanoCC", ftInteger}, {"bdCODCC", ftInteger},
         {"bdClassificacaoCC", ftString, 300}, {"BDCODEMPREENDIMENTO", ftInteger}, {"BDCODEMPSUC", ftInteger}});
    return c;
}

// Columns of the in-memory pay items. The middle part repeats what identifies the calculation in
// its kind, and the last part carries the item itself, including the value, type and
// classification that ContabilizaVerba tests.
TCalcPadraoLayout CalcPadraoVerbas(TTipoCalcRecontabilizacao t) {
    TCalcPadraoLayout c = {{"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}};
    auto add = [&](std::initializer_list<TCalcPadraoColuna> l) { c.insert(c.end(), l); };
    switch (t) {
        case tcrAdiantamento: add({{"BDDATA", ftDateTime}}); break;
        case tcrAdianta13:
        case tcrDecimoTerc: add({{"BDREF", ftInteger}}); break;
        case tcrComplemento13: add({{"BDREFC13", ftInteger}, {"BDREF13", ftInteger}}); break;
        case tcrAutonomos: add({{"BDDATA", ftDateTime}, {"BDCODSERV", ftInteger}}); break;
        case tcrFerias: add({{"BDINIPERAQUI", ftDateTime}, {"BDCODFE", ftInteger}}); break;
        case tcrFolhaAvulsa: add({{"BDDATA", ftDateTime}, {"BDCODTCA", ftInteger}}); break;
        case tcrFolhaNormal:
        case tcrFolhaNormalTomador:
            add({{"BDREF", ftInteger}, {"BDCODCONTTI", ftInteger}, {"BDDATA", ftDateTime}, {"BDORDEM", ftInteger}});
            break;
        default: break;
    }
    add({{"BDCODVER", ftInteger}, {"BDTIPVER", ftInteger}, {"BDVALOR", ftCurrency}, {"BDDESCVER", ftString, 300},
         {"BDCLASSVER", ftString, 300}, {"BDCODEMPSUC", ftInteger}});
    return c;
}

// The same columns serve all kinds, so the list is built once and returned by reference. The three
// FGTS values carry the suffix _ant, which keeps them distinct from those of the calculation.
const TCalcPadraoLayout& CalcPadraoAnterior() {
    static const TCalcPadraoLayout c = {
        {"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}, {"BDREF", ftInteger}, {"BDCODTPCC", ftInteger},
        {"BDCODCENTRO", ftInteger}, {"BDCTALON", ftString, 20}, {"BDTIPO", ftInteger},
        {"bdvalorfgts_ant", ftCurrency}, {"bdvalorfgtsFE_ant", ftCurrency}, {"bdvalorfgts13_ant", ftCurrency},
        {"BDCODEMPREENDIMENTO", ftInteger}, {"BDCODEMPSUC", ftInteger}};
    return c;
}

// Also common to all kinds. It holds both BDMES and BDREF, so a row can name two periods.
const TCalcPadraoLayout& CalcPadraoEstorno() {
    static const TCalcPadraoLayout c = {
        {"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}, {"BDMES", ftInteger}, {"BDREF", ftInteger},
        {"BDCODTPCC", ftInteger}, {"BDCODCENTRO", ftInteger}, {"BDCTALON", ftString, 20}, {"BDTIPO", ftInteger},
        {"bdvalorfgts", ftCurrency}, {"BDCODEMPREENDIMENTO", ftInteger}, {"BDCODEMPSUC", ftInteger}};
    return c;
}

// The columns must be defined before CreateDataSet, which builds the table from them. With a null
// owner the caller has to delete the result, as LiberaDataSetsMem does.
TClientDataSetMem* CalcPadraoCria(TComponent* prOwner, const TCalcPadraoLayout& prLayout) {
    auto* d = new TClientDataSetMem(prOwner);
    for (const auto& c : prLayout) d->AddFieldDef(c.Nome, c.Tipo, c.Tamanho);
    d->CreateDataSet();
    return d;
}
}  // namespace

TCalculoPadraoMGR::~TCalculoPadraoMGR() { LiberaDataSetsMem(); }

// Setting the pointers to null makes a second call harmless and tells
// CriaEstruturaClientDataSetOnline to create the tables again.
void TCalculoPadraoMGR::LiberaDataSetsMem() {
    delete FMemEstornoFGTS;
    delete FMemAnterior;
    delete FMemContabilizacao;
    delete FMemVerbas;
    FMemEstornoFGTS = FMemAnterior = FMemContabilizacao = FMemVerbas = nullptr;
}

// Clears the borrowed pointers and the cached answers but not the FMem tables, which belong to
// this object and would leak if their pointers were lost here.
bool TCalculoPadraoMGR::Inicializa() {
    const bool wResult = TDAOFactory::Inicializa();
    FClientEstornoFGTS = FClientAnterior = FClientContabilizacao = FClientVerbas = nullptr;
    FInconsistencias = nullptr;
    FContabiliza = nullptr;
    FFiltroMudaAlocacao.clear();
    // -1 means not read yet, which forces GetExibeInfColLan to query; 0 and 1 are the stored
    // answers.
    FExibeInfColLan = -1;
    FContabIndCol = false;
    return wResult;
}

void TCalculoPadraoMGR::CriaEstruturaClientDataSetOnline() {
    // The four tables are created and freed together, so one pointer answers for all. The
    // calculation and pay-item columns are those of the kind set at the first call; later calls
    // only empty the tables, so a change of kind needs LiberaDataSetsMem first.
    if (!FMemContabilizacao) {
        FMemEstornoFGTS = CalcPadraoCria(nullptr, CalcPadraoEstorno());
        FMemAnterior = CalcPadraoCria(nullptr, CalcPadraoAnterior());
        FMemContabilizacao = CalcPadraoCria(nullptr, CalcPadraoCabecalho(FTipoCalculoRecontabiliza));
        FMemVerbas = CalcPadraoCria(nullptr, CalcPadraoVerbas(FTipoCalculoRecontabiliza));
    } else {
        FMemEstornoFGTS->Limpa();
        FMemAnterior->Limpa();
        FMemContabilizacao->Limpa();
        FMemVerbas->Limpa();
    }
    // Attached on each call, because ReContabiliza leaves these pointers null when it ends.
    FClientEstornoFGTS = FMemEstornoFGTS;
    FClientAnterior = FMemAnterior;
    FClientContabilizacao = FMemContabilizacao;
    FClientVerbas = FMemVerbas;
}

// Joins columns with the operator into one SQL expression, each with null read as 0, since a
// single null would make the whole result null. Columns A and B with "+" give coalesce(A,0) +
// coalesce(B,0), and without negatives a case that answers 0 below zero. That case needs at least
// one column. When negatives are accepted the result has no brackets, so a caller that places it
// inside a larger expression must add them.
std::string TCalculoPadraoMGR::GetMontaCamposSql(const std::vector<std::string>& prCampos,
                                                 const std::string& prOpercao, bool prAceitaNegativo) {
    std::string wResult;
    for (size_t i = 0; i < prCampos.size(); ++i) {
        if (i > 0) wResult += " " + prOpercao + " ";
        wResult += " coalesce(" + prCampos[i] + ",0)";
    }
    if (!prAceitaNegativo) wResult = "case when (" + wResult + " < 0) then 0 else " + wResult + " end ";
    return wResult;
}

// Decides whether the current pay item is posted. A value of zero is not, while a negative one
// goes on to the type test. Types 0 and 1 pass; type 2 passes only if its classification at level
// 3 is 9.050.1; other types are refused.
bool TCalculoPadraoMGR::ContabilizaVerba() {
    if (RCV_GetValor() == Currency(0)) return false;
    const int wTipo = RCV_GetTipVer();
    if (wTipo == 0 || wTipo == 1) return true;
    if (wTipo == 2) return ClaVerNivel(RCV_GetClassVer(), 3) == "9.050.1";
    return false;
}

// Narrows the pay items to the employee of the current calculation row. The SQL of the derived
// class must therefore give the alias calc to a table that has bdcodcol.
std::string TCalculoPadraoMGR::GetWhereColab_Online() { return " and calc.bdcodcol = " + IntToStr(RC_GetCodCol()); }

bool TCalculoPadraoMGR::GetExibeInfColLan() {
    // The month is kept in different columns by kind: two classes derive it from the calculation's
    // date, the 13th salary complement uses BDREFC13 and the rest BDREF. The classes are told
    // apart by name, so renaming one changes the branch it takes.
    const std::string wClasse = UpperCase(ClassName());
    int wRef;
    if (wClasse == "TKRHF_EMP_TFOLHAAVULSAMGR" || wClasse == "TCALCULOAUTONOMOMGR")
        wRef = TDateTime_QEV::GetAnoMes(RC_GetData());
    else if (wClasse == "TCOMP13SALMGR")
        wRef = RC_GetRefC13();
    else
        wRef = RC_GetRef();
    // The answer is kept with the month it was read for, so rows of the same month do not repeat
    // the query.
    if (FExibeInfColLan == -1 || wRef != FRefAuxExibeInfColLan) {
        std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, FDataModuleName));
        q->SetCompentencia(wRef);
        // The setting is taken from the head company when the company has one, otherwise from the
        // company itself.
        q->CommandText(
            "select mat.bdexibeinfocollan from TEmpresas Ref  left join  VW_TEMPRESAS_REF mat on "
            "Coalesce(ref.bdcodmatriz,ref.bdcodemp)=mat.bdcodemp where Ref.BDCODEMP = " +
            IntToStr(RC_GetCodEmp()));
        FExibeInfColLan = q->FN("BDEXIBEINFOCOLLAN").AsBoolean() ? 0 : 1;
        FRefAuxExibeInfColLan = wRef;
    }
    return FExibeInfColLan == 1;
}

// This and the next three supply the SQL of ReContabiliza. The select and the condition are joined
// as plain text, so what the derived class returns in each must fit the other.
std::string TCalculoPadraoMGR::GetSqlCalc_Online(TDateTime, TDateTime, int) {
    CalcPadraoAbstrata("GetSqlCalc_Online");
}
std::string TCalculoPadraoMGR::GetSqlVerbas_Online(TDateTime, TDateTime, int, int) {
    CalcPadraoAbstrata("GetSqlVerbas_Online");
}
std::string TCalculoPadraoMGR::GetWhereCalc_Online(TDateTime, TDateTime, int, int, TComponent*) {
    CalcPadraoAbstrata("GetWhereCalc_Online");
}
std::string TCalculoPadraoMGR::GetWhereCalc_Online_Col(TDateTime, TDateTime, int, int, TComponent*, int) {
    CalcPadraoAbstrata("GetWhereCalc_Online_Col");
}

// Unlike the four above, this one is optional: null means that the kind has no such script, and a
// caller must allow for it.
TStringList* TCalculoPadraoMGR::GetScriptDeleteIntermediarios(TDateTime, TDateTime, int, int, TComponent*) {
    return nullptr;
}

// Posts again the calculations of the period, each as a batch of its own. The kind in
// FTipoCalculoRecontabiliza must be set beforehand, as it decides the link written with the
// entries. A batch that does not balance is reported and dropped, and the loop goes on with the
// next calculation.
void TCalculoPadraoMGR::ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo, int prEmpresa,
                                      TComponent* prInconsistencia) {
    SetContabiliza(FContabilizacao);
    TfrStatusProcesso* wStatus = StatusRecontabilizacao;
    // Null or another class of component leaves this null, and unbalanced batches are then dropped
    // without a message.
    FInconsistencias = dynamic_cast<TInconsistencias_QEV*>(prInconsistencia);

    std::unique_ptr<TSQLMGR> wCalc(TDAOFactory::Create<TSQLMGR>(nullptr, FDataModuleName));
    std::unique_ptr<TSQLMGR> wVerbas(TDAOFactory::Create<TSQLMGR>(nullptr, FDataModuleName));
    std::unique_ptr<TSQLMGR> wAnterior(TDAOFactory::Create<TSQLMGR>(nullptr, FDataModuleName));
    std::unique_ptr<TRHCOLAB_CONTR> wEstorno(TRHCOLAB_CONTR::CreateCalc(nullptr));
    // Declared after the four queries and so destroyed before them: the borrowed pointers are
    // cleared while the queries still exist, also when an exception leaves the method.
    struct TFimRecontabiliza {
        TCalculoPadraoMGR* Mgr;
        TfrStatusProcesso* Status;
        ~TFimRecontabiliza() {
            Mgr->FClientEstornoFGTS = Mgr->FClientAnterior = Mgr->FClientContabilizacao = Mgr->FClientVerbas = nullptr;
            if (Status) Status->SetTerceiroVisivel(false);
        }
    } wFim{this, wStatus};

    // The company's posting start date, when later, moves the period's start.
    wCalc->CommandText("select I.BDDATA from TINICIO_CONTABILIZACAO I where I.BDCODEMP = " + IntToStr(prEmpresa) +
                       " and I.BDCODSIS = 2 ");
    if (!wCalc->IsEmpty()) {
        const TDateTime wInicio = wCalc->FN("BDDATA").AsDateTime();
        // The start only ever moves forward. For a period from 1 January, a posting start of 1
        // March begins it on 1 March, while one in the previous December changes nothing. An empty
        // date is ignored.
        if (wInicio.Val != 0 && wInicio.Val > prDataInicial.Val) prDataInicial = wInicio;
    }

    // Built after the start date is settled, because the count, the calculations and the pay items
    // all share this condition and must cover the same period.
    const std::string wWhere =
        FContabIndCol
            ? GetWhereCalc_Online_Col(prDataInicial, prDataFinal, prPlanoNovo, prEmpresa, prInconsistencia, FCodColInd)
            : GetWhereCalc_Online(prDataInicial, prDataFinal, prPlanoNovo, prEmpresa, prInconsistencia);
    const std::string wSqlCalc = GetSqlCalc_Online(prDataInicial, prDataFinal, prEmpresa);
    wCalc->SetCompentencia(GetRefMicro());
    const std::string wOrdem = GetOrdemCalc_Online();

    int wMax = 0;
    if (wStatus) {
        wStatus->SetPosTerceiro(0);
        // Counts over the complete query, so the total is the number of rows the loop will visit.
        wCalc->CommandText("select count(*) bdcount from (" + wSqlCalc + wWhere + wOrdem + ")");
        wMax = wCalc->FN("BDCOUNT").AsInteger();
        wStatus->SetMaxTerceiro(wMax);
        // A single calculation needs no progress bar of its own.
        wStatus->SetTerceiroVisivel(wMax > 1);
    }

    wCalc->CommandText(wSqlCalc + wWhere + wOrdem);
    // The pointer follows the live query, so the RC_ accessors read the new row after each Next.
    FClientContabilizacao = wCalc->GetInstanceFactory();
    int wAtual = 0;
    while (!wCalc->Eof()) {
        // Asked for again on each row, because the posting company may change from one calculation
        // to the next.
        const std::string wSqlVerbas =
            GetSqlVerbas_Online(prDataInicial, prDataFinal, prEmpresa, wCalc->FN("BDCODEMPSUC").AsInteger());
        if (wStatus) {
            wStatus->IncTerceiro();
            wStatus->SetLabel2(IntToStr(++wAtual) + " de " + IntToStr(wMax));
        }
        // In a run for one employee the shared condition already names that employee; otherwise
        // the employee of the current row is added here.
        wVerbas->CommandText(wSqlVerbas + wWhere + (FContabIndCol ? std::string() : GetWhereColab_Online()));
        FClientVerbas = wVerbas->GetInstanceFactory();
        // The calculation and its pay items are already attached, so the derived class can use
        // their accessors to fill the two queries it receives. Those two are attached only
        // afterwards, so on the first row it must use its arguments and not the RCA_ or RCE_
        // accessors.
        AntesRecontabilizaCalcAtual(wAnterior.get(), wEstorno.get());
        FClientAnterior = wAnterior->GetInstanceFactory();
        FClientEstornoFGTS = wEstorno->GetInstanceFactory();
        ContabilizaClient();
        if (FContabiliza) {
            if (FContabiliza->Debito_Credito_Lote_OK(false)) {
                // The calculation's link to its entries, written with them.
                if (FContabiliza->LinhasLote() > 0)
                    for (const std::string& wSql : CalcPadraoScriptLink(FTipoCalculoRecontabiliza, wCalc->GetInstanceFactory()))
                        FContabiliza->AddScript_Adicional(wSql);
                FContabiliza->ContabilizaLoteVerificacao();
            } else {
                if (FInconsistencias)
                    FInconsistencias->Add_Erro(
                        "Débito e crédito não conferem. Débito: " +
                        TString_QEV::GetMascara(FContabiliza->FValor_Debito_Lote(), 18, 2) +
                        ", Crédito: " + TString_QEV::GetMascara(FContabiliza->FValor_Credito_Lote(), 18, 2) +
                        ". Colaborador: " + IntToStr(wCalc->FN("BDCODCOL").AsInteger()) + ", " +
                        wCalc->FN("BDDESCAUX").AsString());
                // Discards the refused entries, so that they do not add to the next calculation's
                // batch.
                FContabiliza->ClearContabilizacaoLote();
            }
        }
        // Called for each calculation, whether its batch was written or dropped.
        if (onExecuteContabilizacaoManual) onExecuteContabilizacaoManual(this);
        wCalc->Next();
    }
}

// ---- accessors
#define CALCPADRAO_RC(c) CalcPadraoCampo(FClientContabilizacao, c)
// The dataset pointer is looked up at each call, so the accessors follow whichever source is
// attached at that moment.
#define CALCPADRAO_RCV(c) CalcPadraoCampo(FClientVerbas, c)
#define CALCPADRAO_RCA(c) CalcPadraoCampo(FClientAnterior, c)
#define CALCPADRAO_RCE(c) CalcPadraoCampo(FClientEstornoFGTS, c)

// Defines a getter and its setter over one column. DS is the name of one of the macros above and
// picks the dataset. Both act on the current row, and a column absent from that dataset raises an
// error from FieldByName.
#define CALCPADRAO_INT(DS, G, S, C) \
    int TCalculoPadraoMGR::G() { return DS(C).AsInteger(); } \
    void TCalculoPadraoMGR::S(int v) { DS(C).SetAsInteger(v); }
#define CALCPADRAO_STR(DS, G, S, C) \
    std::string TCalculoPadraoMGR::G() { return DS(C).AsString(); } \
    void TCalculoPadraoMGR::S(const std::string& v) { DS(C).SetAsString(v); }
#define CALCPADRAO_CUR(DS, G, S, C) \
    Currency TCalculoPadraoMGR::G() { return DS(C).AsCurrency(); } \
    void TCalculoPadraoMGR::S(Currency v) { DS(C).SetAsCurrency(v); }
#define CALCPADRAO_DAT(DS, G, S, C) \
    TDateTime TCalculoPadraoMGR::G() { return DS(C).AsDateTime(); } \
    void TCalculoPadraoMGR::S(TDateTime v) { DS(C).SetAsDateTime(v); }
#define CALCPADRAO_BOO(DS, G, S, C) \
    bool TCalculoPadraoMGR::G() { return DS(C).AsBoolean(); } \
    void TCalculoPadraoMGR::S(bool v) { DS(C).SetAsBoolean(v); }

// Accessors of the calculation row. The first line, for example, makes RC_GetCodEmp read BDCODEMP
// from FClientContabilizacao and RC_SetCodEmp write it. Many columns exist only for some kinds, as
// CalcPadraoCabecalho shows for the in-memory table.
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetCodEmp, RC_SetCodEmp, "BDCODEMP")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetCodCol, RC_SetCodCol, "BDCODCOL")
CALCPADRAO_STR(CALCPADRAO_RC, RC_GetNomeCol, RC_SetNomeCol, "bdnomcol")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetRef, RC_SetRef, "BDREF")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetRef13, RC_SetRef13, "BDREF13")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetRefC13, RC_SetRefC13, "BDREFC13")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetAno, RC_SetAno, "BDANO")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetClasse, RC_SetClasse, "bdclasse")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetPlanoCC, RC_SetPlanoCC, "bdplanoCC")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetCODCC, RC_SetCodCC, "bdCODCC")
CALCPADRAO_STR(CALCPADRAO_RC, RC_GetClassficaCC, RC_SetClassificaCC, "bdClassificacaoCC")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetLiquido, RC_SetLiquido, "bdliquido")
CALCPADRAO_BOO(CALCPADRAO_RC, RC_GetCalcFerias, RC_SetCalcFerias, "BDCALCFER")
CALCPADRAO_DAT(CALCPADRAO_RC, RC_GetData, RC_SetData, "BDDATA")
CALCPADRAO_DAT(CALCPADRAO_RC, RC_GetDATARESCISAO, RC_SetDATARESCISAO, "BDDATARESCISAO")
CALCPADRAO_DAT(CALCPADRAO_RC, RC_GetData_Pagamento, RC_SetData_Pagamento, "BDPAGAMENTO")
CALCPADRAO_DAT(CALCPADRAO_RC, RC_GetIniPerAqui, RC_SetIniPerAqui, "BDINIPERAQUI")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GETSERVICO, RC_SETSERVICO, "BDCODSERV")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetCODFE, RC_SetCODFE, "BDCODFE")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetCODTCA, RC_SetCODTCA, "BDCODTCA")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetOrdem, RC_SetOrdem, "BDORDEM")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetTipoGrrf, RC_SetTipoGRRF, "bdTIPOGRRF")
CALCPADRAO_INT(CALCPADRAO_RC, RC_GetCodEmpreendimento, RC_SetCodEmpreendimento, "BDCODEMPREENDIMENTO")
CALCPADRAO_INT(CALCPADRAO_RC, Get_RC_CONTRATOINTERMITENTE, Set_RC_CONTRATOINTERMITENTE, "bdCODCONTTI")
CALCPADRAO_STR(CALCPADRAO_RC, RC_GetDESCTCA, RC_SetDESCTCA, "BDDESCTCA")
CALCPADRAO_BOO(CALCPADRAO_RC, RC_GetTRANSFERENCIA, RC_SetTRANSFERENCIA, "BDTRANSFERENCIA")
CALCPADRAO_BOO(CALCPADRAO_RC, RC_GetFGTSMesAnt, RC_SetFGTSMesAnt, "bdFGTSMESANTERIOR")
CALCPADRAO_BOO(CALCPADRAO_RC, RC_GetPrimeiro, RC_SetPrimeiro, "BDPRIMEIRO")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetSaldoFGts, RC_SetSaldoFGTS, "bdsaldofgts")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetValorFGTS, RC_SetValorFGTS, "bdvalorfgts")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetValorFGTSFE, RC_SetValorFGTSFE, "bdvalorfgtsFE")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetValorFGTS13, RC_SetValorFGTS13, "bdvalorfgts13")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetValorFGTSAgrupado, RC_SetValorFGTSAgrupado, "bdvalorfgtsAgrupado")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetValorFGTSFEAgrupado, RC_SetValorFGTSFEAgrupado, "bdvalorfgtsFEAgrupado")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetValorFGTS13Agrupado, RC_SetValorFGTS13Agrupado, "bdvalorfgts13Agrupado")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetPercMulta40, RC_SetPercMulta40, "BDPERCMULTAFGTS")
CALCPADRAO_CUR(CALCPADRAO_RC, RC_GetPercMulta10, RC_SetPercMulta10, "BDPERCMULTAFGTSCS")

int TCalculoPadraoMGR::RC_GetCodEmpSuc() {
    const int v = CALCPADRAO_RC("BDCODEMPSUC").AsInteger();
    // With no posting company recorded, the calculation posts to its own company. The setter
    // stores the value as given, so a 0 written there reads back as BDCODEMP.
    return v == 0 ? RC_GetCodEmp() : v;
}
void TCalculoPadraoMGR::RC_SetCodEmpSuc(int v) { CALCPADRAO_RC("BDCODEMPSUC").SetAsInteger(v); }
void TCalculoPadraoMGR::RC_SetDataCont(TDateTime v) { CALCPADRAO_RC("BDDATACONTABILIZACAO").SetAsDateTime(v); }
TDateTime TCalculoPadraoMGR::RC_GetDataCont() {
    TField& f = CALCPADRAO_RC("BDDATACONTABILIZACAO");
    // A blank posting date falls back to the calculation's date. The column itself must exist, and
    // in the in-memory layouts only the self-employed kind has it.
    if (!Trim(f.AsString()).empty()) return f.AsDateTime();
    return RC_GetData();
}
bool TCalculoPadraoMGR::RC_GetDemitidoMes() {
    // Compares year and month only: a dismissal on 15 March is true for the March row and false
    // for the April one.
    return TDateTime_QEV::GetAnoMes(RC_GetDATARESCISAO()) == RC_GetRef();
}
std::string TCalculoPadraoMGR::RC_GetDataAmericano() {
    return TDateTime_QEV::GetParseToStr(RC_GetData(), TTypeFormatoData::MMDDYYYY_SEP);
}
std::string TCalculoPadraoMGR::RC_GetIniPerAqui_Americano() {
    return TDateTime_QEV::GetParseToStr(RC_GetIniPerAqui(), TTypeFormatoData::MMDDYYYY_SEP);
}
// To add a row by hand, call this, then the RC_ setters, then RC_PostContabilizacao. The three
// pairs further down work the same way on their own datasets.
void TCalculoPadraoMGR::RC_AppendContabilizacao() { FClientContabilizacao->Append(); }
void TCalculoPadraoMGR::RC_PostContabilizacao() { FClientContabilizacao->Post(); }

// Accessors of the current pay item. ContabilizaVerba relies on the value, type and classification
// among them.
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetCodEmp, RCV_SetCodEmp, "BDCODEMP")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetCodCol, RCV_SetCodCol, "BDCODCOL")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetRef, RCV_SetRef, "BDREF")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GETREF13, RCV_SETREF13, "BDREF13")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GETREFC13, RCV_SETREFC13, "BDREFC13")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GETSERVICO, RCV_SETSERVICO, "BDCODSERV")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetCODFE, RCV_SetCODFE, "BDCODFE")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetCODTCA, RCV_SetCODTCA, "BDCODTCA")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetOrdem, RCV_SetOrdem, "BDORDEM")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetCodVer, RCV_SetCodVer, "BDCODVER")
CALCPADRAO_INT(CALCPADRAO_RCV, RCV_GetTipVer, RCV_SetTipVer, "BDTIPVER")
CALCPADRAO_INT(CALCPADRAO_RCV, Get_RCV_CONTRATOINTERMITENTE, Set_RCV_CONTRATOINTERMITENTE, "BDCODCONTTI")
CALCPADRAO_DAT(CALCPADRAO_RCV, RCV_GETDATA, RCV_SETDATA, "BDDATA")
CALCPADRAO_DAT(CALCPADRAO_RCV, RCV_GetIniPerAqui, RCV_SetIniPerAqui, "BDINIPERAQUI")
CALCPADRAO_CUR(CALCPADRAO_RCV, RCV_GetValor, RCV_SetValor, "BDVALOR")
CALCPADRAO_STR(CALCPADRAO_RCV, RCV_GetDescVer, RCV_SetDescVer, "BDDESCVER")
CALCPADRAO_STR(CALCPADRAO_RCV, RCV_GetClassVer, RCV_SetClassVer, "BDCLASSVER")
int TCalculoPadraoMGR::RCV_GetCodEmpSuc() {
    const int v = CALCPADRAO_RCV("BDCODEMPSUC").AsInteger();
    // The fallback is to the company of the pay item's own row, not that of the calculation.
    return v == 0 ? RCV_GetCodEmp() : v;
}
void TCalculoPadraoMGR::RCV_SetCodEmpSuc(int v) { CALCPADRAO_RCV("BDCODEMPSUC").SetAsInteger(v); }
void TCalculoPadraoMGR::RCV_AppendVerbaContabilizacao() { FClientVerbas->Append(); }
void TCalculoPadraoMGR::RCV_PostVerbaContabilizacao() { FClientVerbas->Post(); }

// Accessors of the previous values. Those named RC_ with the ending _ANT also belong here: they
// read FClientAnterior, not the calculation row.
CALCPADRAO_INT(CALCPADRAO_RCA, GetCodEmp_Ant, SetCodEmp_Ant, "BDCODEMP")
CALCPADRAO_INT(CALCPADRAO_RCA, GetCodCol_Ant, SetCodCol_Ant, "BDCODCOL")
CALCPADRAO_INT(CALCPADRAO_RCA, GetRef_Ant, SetRef_Ant, "BDREF")
CALCPADRAO_INT(CALCPADRAO_RCA, GetTipo_Ant, SetTipo_Ant, "BDTIPO")
CALCPADRAO_INT(CALCPADRAO_RCA, RCA_GetCodTPCC, RCA_SetCodTPCC, "BDCODTPCC")
CALCPADRAO_INT(CALCPADRAO_RCA, RCA_GetCodCENTRO, RCA_SetCodCENTRO, "BDCODCENTRO")
CALCPADRAO_INT(CALCPADRAO_RCA, RCA_GetCodEmpreendimento, RCA_SetCodEmpreendimento, "BDCODEMPREENDIMENTO")
CALCPADRAO_STR(CALCPADRAO_RCA, RCA_GetCTALON, RCA_SetCTALON, "BDCTALON")
CALCPADRAO_CUR(CALCPADRAO_RCA, RC_GetValorFGTS_ANT, RC_SetValorFGTS_ANT, "bdvalorfgts_ant")
CALCPADRAO_CUR(CALCPADRAO_RCA, RC_GetValorFGTSFE_ANT, RC_SetValorFGTSFE_ANT, "bdvalorfgtsFE_ant")
CALCPADRAO_CUR(CALCPADRAO_RCA, RC_GetValorFGTS13_ANT, RC_SetValorFGTS13_ANT, "bdvalorfgts13_ant")
int TCalculoPadraoMGR::GetCodEmpSuc_Ant() {
    const int v = CALCPADRAO_RCA("BDCODEMPSUC").AsInteger();
    // Same fallback as for the calculation, within the previous row.
    return v == 0 ? GetCodEmp_Ant() : v;
}
void TCalculoPadraoMGR::SetCodEmpSuc_Ant(int v) { CALCPADRAO_RCA("BDCODEMPSUC").SetAsInteger(v); }
void TCalculoPadraoMGR::RCA_AppendMesAnterior() { FClientAnterior->Append(); }
void TCalculoPadraoMGR::RCA_PostMesAnterior() { FClientAnterior->Post(); }

// Accessors of the FGTS reversal. In a re-posting they read the query that
// AntesRecontabilizaCalcAtual was given as its second argument.
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_CODEMP, Set_RCE_BDCODEMP, "BDCODEMP")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_CODCOL, Set_RCE_BDCODCOL, "BDCODCOL")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_MES, Set_RCE_MES, "BDMES")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_REF, Set_RCE_BDREF, "BDREF")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_CODTPCC, Set_RCE_BDCODTPCC, "BDCODTPCC")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_CodCENTRO, Set_RCE_CodCENTRO, "BDCODCENTRO")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_TIPO, Set_RCE_BDTIPO, "BDTIPO")
CALCPADRAO_INT(CALCPADRAO_RCE, Get_RCE_CODEMPREENDIMENTO, Set_RCE_CODEMPREENDIMENTO, "BDCODEMPREENDIMENTO")
CALCPADRAO_STR(CALCPADRAO_RCE, Get_RCE_CTALON, Set_RCE_CTALON, "BDCTALON")
CALCPADRAO_CUR(CALCPADRAO_RCE, Get_RCE_valorfgts, Set_RCE_bdvalorfgts, "bdvalorfgts")
int TCalculoPadraoMGR::Get_RCE_CODEMPSUC() {
    const int v = CALCPADRAO_RCE("BDCODEMPSUC").AsInteger();
    // Same fallback once more, within the reversal row.
    return v == 0 ? Get_RCE_CODEMP() : v;
}
void TCalculoPadraoMGR::Set_RCE_BDCODEMPSUC(int v) { CALCPADRAO_RCE("BDCODEMPSUC").SetAsInteger(v); }
void TCalculoPadraoMGR::RCE_AppendEstorno() { FClientEstornoFGTS->Append(); }
void TCalculoPadraoMGR::RCE_PostEstorno() { FClientEstornoFGTS->Post(); }

#undef CALCPADRAO_RC
#undef CALCPADRAO_RCV
#undef CALCPADRAO_RCA
#undef CALCPADRAO_RCE
#undef CALCPADRAO_INT
#undef CALCPADRAO_STR
#undef CALCPADRAO_CUR
#undef CALCPADRAO_DAT
#undef CALCPADRAO_BOO

}  // namespace ondrel
