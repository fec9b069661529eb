// Settlement of calculated payments: creation, kinds, opening, payment date, manual and automatic
// settlement, deletion and the small queries. The tree is in uDADOSPGTOCALCDBMGR_Arvore.cpp, the
// posting hooks and the re-posting in uDADOSPGTOCALCDBMGR_Contab.cpp.
#include "calc/uDADOSPGTOCALCDBMGR.h"

#include <map>

#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPackagesUtil.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {
// Process name passed to the posting-lock check by both LancaBaixaCalculoAtual and
// ExcluiBaixasSelecionadas, so settling and deleting answer to the same lock.
const char* const kBaixaCalcProcesso = "frProcessoFiltroCalculosBaixa";

// A node key's company and calculation: the second and the last of its "."-separated segments,
// both whole numbers, in a key of at least five "."; false for any other key.
bool BaixaCalcChaveNodo(const std::string& prChave, std::string& prEmp, std::string& prCalc) {
    // Example: "A.1.B.C.D.0077" has six segments and gives company "1" and calculation "77";
    // "A.1.77" has three and is refused.
    std::vector<std::string> seg;
    size_t ini = 0;
    for (size_t p; (p = prChave.find('.', ini)) != std::string::npos; ini = p + 1) seg.push_back(prChave.substr(ini, p - ini));
    seg.push_back(prChave.substr(ini));
    if (seg.size() < 6) return false;
    // Gives the segment back as a plain number, or empty when it is blank, longer than nine digits
    // or holds anything but digits. Nine digits always fit an int, so stoi cannot overflow, and
    // the round trip drops leading zeros. Only digits therefore reach the SQL text built from
    // these keys.
    auto inteiro = [](const std::string& s) {
        const std::string t = Trim(s);
        if (t.empty() || t.size() > 9) return std::string();
        for (char c : t)
            if (c < '0' || c > '9') return std::string();
        return std::to_string(std::stoi(t));
    };
    prEmp = inteiro(seg[1]);
    prCalc = inteiro(seg.back());
    return !prEmp.empty() && !prCalc.empty();
}

// The company groups of the usable node keys: "((<emp> = e) and (<calc> in (k1,k2)))" joined with
// " or "; the company of the last key read goes to prUltimaEmp. Empty without a usable key.
std::string BaixaCalcGrupos(const TStrings& prLista, const std::string& prCampoCalc, std::string& prUltimaEmp) {
    // wEmpAnt and wChaves hold the group still open; fecha writes it to r and does nothing while
    // no key has been accepted.
    std::string r, wEmpAnt, wChaves;
    auto fecha = [&]() {
        if (wEmpAnt.empty()) return;
        if (!r.empty()) r += " or ";
        r += "((calc.bdCODEMP = " + wEmpAnt + ") and (" + prCampoCalc + " in (" + wChaves + ")))";
    };
    for (int i = 0; i < prLista.Count(); ++i) {
        std::string e, k;
        if (!BaixaCalcChaveNodo(prLista[i], e, k)) continue;
        // A group closes when the company changes from one usable key to the next, so the list
        // need not be sorted. Keys 1/10, 1/11, 2/20, 1/12 give three groups, (1: 10,11), (2: 20)
        // and (1: 12), which select the same rows as two would because they are joined with "or".
        if (e != wEmpAnt) {
            fecha();
            wEmpAnt = e;
            wChaves = k;
        } else {
            wChaves += "," + k;
        }
    }
    // The last group has no following company to close it, so it is closed here.
    fecha();
    prUltimaEmp = wEmpAnt;
    return r;
}

// Replaces each occurrence of de. The search resumes after the inserted text, so a replacement
// that itself contains de is not replaced again. de must not be empty, because an empty pattern is
// found at every position and the loop would not end.
std::string BaixaCalcSubstitui(std::string s, const std::string& de, const std::string& para) {
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
    return s;
}
}  // namespace

// prConsulta decides first and opens the calculations to be settled; prCad is then ignored.
// Without it the manager works on the payments table, and prCad picks the data module for editing
// or for reading. LancaBaixaCalculoAtual needs both forms: it reads from a calculations manager
// and writes through a payments manager.
TDADOSPGTOCALCMGR* TDADOSPGTOCALCMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prConsulta) {
    TDADOSPGTOCALCMGR* r;
    if (prConsulta)
        r = TDAOFactory::Create<TDADOSPGTOCALCMGR>(prOwner, std::string("dmRHEmpresaConsulta"),
                                                   std::string("tbDadosCalculosBaixa"),
                                                   std::string("KRHF_EMP_TDADOSCALC_BAIXA"), dtFireBird, tpTable,
                                                   std::string());
    else
        r = TDAOFactory::Create<TDADOSPGTOCALCMGR>(
            prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"), std::string("tbDadosCalcBaixa"),
            std::string("KRHF_EMP_TPGTO_CALC"), dtFireBird, tpTable, std::string());
    // The accounting object is made here because the settlement methods and
    // CommitLancamentosColetivos use GetContabilizacao without testing it. A manager should
    // therefore come from CreateMgr rather than straight from the factory.
    r->Criar_Contabilizacao(200);
    r->FContabiliza = true;
    r->FContabilizaLote = false;
    r->FListaInsert.clear();
    return r;
}

// Puts the links to screen controls and the import callbacks listed here back to null. The other
// methods treat each of them as optional and test it before use, so a screen or an import must
// assign its own after this has run, or they are lost.
bool TDADOSPGTOCALCMGR::Inicializa() {
    const bool r = TDADOSPGTOCALCPADRAOMGR::Inicializa();
    FRecontabilizacao = false;
    CompTipoCalculo = BaixasAutomaticas = nullptr;
    EDCODEMP = EDCODCOL = nullptr;
    EDCHAVEPGTO = EDCODPLANOONLINE = edContaCredito = edChaveLancamento = nullptr;
    PNTipoCalculo = nullptr;
    edDataCalc = edReferencia = edReferenciaFim = edDataPGTO = nullptr;
    EDValorLiq = edNroDoc = nullptr;
    CKLCARREGACALCULOS = nullptr;
    FInconsistencia = nullptr;
    CHAVEPGTO_MGR = TIPOCALC_MGR = CODCONTTI_MGR = 0;
    DataCalc_MGR = TDateTime();
    ValorLiq_MGR = Currency(0);
    FExiste = false;
    FDaoGravacaoGeral = nullptr;
    FDaoDadosAnt = nullptr;
    FDadosBaixaAutomatica = nullptr;
    FControleDataPgtoImportacao = nullptr;
    FControleValorPgtoImportacao = nullptr;
    FControleNumeroDctoImportacao = nullptr;
    return r;
}

void TDADOSPGTOCALCMGR::Show() { TPackagesUtil::CarregaFormParamsObj("TfrCadBaixaCalculos", Owner(), {this}, 0, 0); }

void TDADOSPGTOCALCMGR::ShowColetivas(TStrings* prLista) {
    TPackagesUtil::CarregaFormParamsObj("TfrProcessoBaixasColetivaCalculos", Owner(), {this, prLista}, 0, 0);
}

// ---- kinds

TTipoCheckListBoxCalc TDADOSPGTOCALCMGR::fTipoCalculo(int prTipoCalc, int prRescisao) {
    // prRescisao only matters for the payroll codes: 1 means termination, 2 transfer, any other
    // value neither. Code 6 thus gives clbRescisao, clbTransferencia or clbFolhaNormal, and code 8
    // the complementary kind of the same three. Unlisted codes fall to clbTodos.
    switch (prTipoCalc) {
        case 1: return clbServicos;
        case 2: return clb13Salario;
        case 3: return clbAd13Salario;
        case 4: return clbAdSalario;
        case 5: return clbComp13Salario;
        case 6:
        case 7: return prRescisao == 1 ? clbRescisao : prRescisao == 2 ? clbTransferencia : clbFolhaNormal;
        case 8:
        case 9:
        case 16:
            return prRescisao == 1   ? clbRescisaoComplementar
                   : prRescisao == 2 ? clbTransferenciaComplementar
                                     : clbFolhaComplementar;
        case 10: return clbFerias;
        case 11: return clbRescisao;
        case 12: return clbTransferencia;
        case 15: return clbPLR;
        default: return clbTodos;
    }
}

// The way back from a kind to the codes for an SQL "in" list. It is not an exact inverse of
// fTipoCalculo: the three complementary kinds share 8, 9 and 16, and normal payroll, termination
// and transfer share 6 and 7, so the codes alone cannot separate them. These last three give codes
// only with prFolhaNormal. An empty result means no code list, and a caller must not place it
// inside "in ()".
std::string TDADOSPGTOCALCMGR::fTipoCalculoWhere(TTipoCheckListBoxCalc prTipo, bool prFolhaNormal) {
    switch (prTipo) {
        case clbFolhaComplementar:
        case clbRescisaoComplementar:
        case clbTransferenciaComplementar: return "8,9,16";
        case clbServicos: return "1";
        case clbFerias: return "10";
        case clbAdSalario: return "4";
        case clbAd13Salario: return "3";
        case clb13Salario: return "2";
        case clbComp13Salario: return "5";
        case clbPLR: return "15";
        case clbFolhaNormal:
        case clbRescisao:
        case clbTransferencia: return prFolhaNormal ? "6,7" : "";
        default: return "";
    }
}

std::string TDADOSPGTOCALCMGR::GetDescTipoFolhaCheckList(int prItem) {
    TDADOSPGTOCALCPADRAOMGR::GetDescTipoFolhaCheckList(prItem);
    return TPreencheCombosRH::GetDescTipoFolhaCheckList(prItem);
}

// ---- A. opening the ticked calculations

void TDADOSPGTOCALCMGR::SelectCalculosParaBaixa(const TStrings& prListaCalculos) {
    // Forgets settlements made from an earlier selection: CommitLancamentoDaoGravacaoGeral does
    // nothing until LancaBaixaCalculoAtual sets this again.
    FExiste = false;
    std::string wEmp;
    const std::string wGrupos = BaixaCalcGrupos(prListaCalculos, "calc.bdchave", wEmp);
    std::string s =
        "select calc.*,cint.BDDATAPGTOFN,pgto.bdvlrpgto,resc.bddatarescisao, "
        "case when SERV.BDCODTER is not null then CLASSETER.BDGRUPOCLA else CLASSECOL.BDGRUPOCLA end BDCODCLA,"
        "case when SERV.BDCODTER is not null then TERC.BDNOMTER else COLCON.BDNOMCOL end BDNOME, "
        "serv.bddatapagserv,fer.bddatapagfe,resc.bddatapagrescisao,presc.bdtipomov, "
        "AC.BDPAGAMENTO "
        "from KRHF_EMP_TDADOSCALC_BAIXA calc "
        "left outer join (select bdcodemp, bdchavepgto, sum(bdvlrpgto) bdvlrpgto, max(bddatapgto) bddatapgto "
        "from krhf_emp_tpgto_calc "
        "group by bdcodemp, bdchavepgto) pgto on (pgto.bdcodemp = calc.bdcodemp and pgto.bdchavepgto = calc.bdchave) "
        "left outer join KRH_EMP_TRESCISAO resc on (resc.bdcodemp = calc.bdcodemp and resc.bdcodcol = calc.bdcodcol) "
        "left outer join KRH_BASE_TPREPRESC presc on (presc.bdcodpres = resc.bdcodpres) "
        "left outer join KRH_BASE_TSERVTERC SERV on (SERV.BDCODEMP = CALC.BDCODEMP and SERV.BDCODTER = CALC.BDCODTER and "
        "SERV.BDCODSERV = CALC.BDCODSERV) "
        "left outer join VW_KRH_BASE_TTERC_VINC TERCVINC on (TERCVINC.BDCODCOL = SERV.BDCODTER) "
        "left outer join KRH_BASE_TCLASSE CLASSETER on (CLASSETER.BDCODCLA = TERCVINC.BDCODCLA) "
        "left outer join KRH_BASE_TTERC TERC on (TERC.BDCODTER = TERCVINC.BDCODCOL) "
        "left outer join VW_KRH_EMP_TCOLCON_VINC COLVINC on (COLVINC.BDCODEMP = CALC.BDCODEMP and COLVINC.BDCODCOL = "
        "CALC.BDCODCOL) "
        "left outer join VW_KRH_EMP_TCOLCON_CAD COLCON on (COLCON.BDCODEMP = COLVINC.BDCODEMP and COLCON.BDCODCOL = "
        "COLVINC.BDCODCOL) "
        "left outer join KRH_BASE_TCLASSE CLASSECOL on (CLASSECOL.BDCODCLA = COLVINC.BDCODCLA) "
        "left outer join krh_emp_tferias fer on (calc.bdtipocalc = 10 and calc.bdcodemp = fer.bdcodemp and calc.bdcodcol = "
        "fer.bdcodcol and calc.bdiniperaqui = fer.bdiniperaquisfe and calc.bdcodfer = fer.bdcodfe) "
        // One payment date per intermittent payroll: a month split between service takers paid on
        // different dates is settled once, on the day its last part was paid.
        "left outer join (select CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDREFFN, CALC.BDCODCONTTI, CALC.BDDATAPGTOFN "
        "from VW_FOLHA_INT_MES CALC /*FILTRO*/ "
        ") cint on (cint.bdcodemp = CALC.BDCODEMP and cint.BDCODCOL = CALC.BDCODCOL and cint.BDREFFN = CALC.BDREFERENCIA "
        "and cint.BDCODCONTTI = CALC.BDCODCONTTI) "
        " left outer join KRH_EMP_TACCONV AC on (AC.BDCODEMP = CALC.BDCODEMP AND AC.BDCODACCONV = CALC.BDCODACCONV) ";
    if (wGrupos.empty()) {
        // No usable node key: nothing is opened for settlement.
        s += " where (1 = 0)";
    } else {
        // For keys of company 1 with calculations 10 and 11 the condition reads "(((calc.bdCODEMP
        // = 1) and (calc.bdchave in (10,11))))". The marker replaced next is an SQL comment, so
        // the statement also stands when it is left in place, as in the branch above.
        s += " where (" + wGrupos + ")";
        s = BaixaCalcSubstitui(s, "/*FILTRO*/", " where (calc.bdCODEMP = " + wEmp + ")");
    }
    CommandText(s);
}

// ---- B. payment date

bool TDADOSPGTOCALCMGR::TipoBaixaAutomatica(TTipoCheckListBoxCalc prTipo, bool prDigitada) const {
    // A typed date serves whatever kind the calculation is. Without one, a kind gets its own date
    // only when it is ticked in BaixasAutomaticas, and with no such list no kind does.
    if (prDigitada) return true;
    return BaixasAutomaticas && BaixasAutomaticas->GetItemsSelecionados().Contains(prTipo);
}

// Steps back from prData to the nearest working day of the company, prData itself included. The
// limit of 31 steps ends the loop even when the calendar has no working day in that stretch; the
// date reached is then returned as it is.
TDateTime TDADOSPGTOCALCMGR::UltimoDiaUtilAte(int prCodEmp, TDateTime prData) {
    TDateTime_QEV d(nullptr, prData.Val);
    for (int i = 0; i < 31 && !d.GetDiaUtil(prCodEmp); ++i) d.DecDia(1);
    return d.GetData();
}

// Payment date of an ordinary payroll, tried in this order: the date of the intermittent
// contract's own payroll, then the company's payment rule. GetDataPagamento uses it for the normal
// payroll and for the 13th-salary complement.
TDateTime TDADOSPGTOCALCMGR::DataFolhaNormal() {
    const int wEmp = FN("BDCODEMP").AsInteger();
    const int wRef = FN("BDREFERENCIA").AsInteger();
    // BDDATAPGTOFN comes from the join on VW_FOLHA_INT_MES in SelectCalculosParaBaixa. An
    // intermittent contract without that date goes on to the company rule like any other employee.
    if (FN("BDCODCONTTI").AsInteger() != 0 && TemCampo("BDDATAPGTOFN") && !FN("BDDATAPGTOFN").IsNull())
        return FN("BDDATAPGTOFN").AsDateTime();
    int wRegra = 0;
    {
        TSQLMGRDoPool q;
        q->SetCompentencia(wRef);
        q->CommandText("select X.BDCODEMP,X.BDCODCOL, X.BDCODCLA, Y.BDGRUPOCLA from VW_KRH_EMP_TCOLCON_VINC X join "
                       "KRH_BASE_TCLASSE Y on (Y.BDCODCLA = X.BDCODCLA) where X.BDCODEMP = " +
                       std::to_string(wEmp) + " and X.BDCODCOL = " + std::to_string(FN("BDCODCOL").AsInteger()));
        // The class group picks which of the company's two rule columns applies: group 2 reads
        // bdpagempcontr, any other group, or an employee not found, reads bdpagemp. The alias
        // gives both the same name, so one read below serves either.
        const int wGrupo = q->IsEmpty() ? 0 : q->FN("BDGRUPOCLA").AsInteger();
        q->CommandText(std::string(wGrupo == 2 ? "select x.bdpagempcontr bdpagemp" : "select x.bdpagemp") +
                       " from VW_KRHF_EMPRESAS_REF_ATUAL x where bdcodemp = " + std::to_string(wEmp));
        // A company without a row gets rule 0, which leads to the fifth working day below.
        wRegra = q->IsEmpty() ? 0 : q->FN("BDPAGEMP").AsInteger();
    }
    const TDateTime wUltimo = TDateTime_QEV::GetDataUltimoDia(nullptr, wRef);
    // Rule 1 pays within the competence itself, on the last working day of its month; any other
    // value pays in the month after.
    if (wRegra == 1) return UltimoDiaUtilAte(wEmp, wUltimo);
    // The fifth working day of the next month: Saturdays count, Sundays and company holidays not.
    TDateTime_QEV d(nullptr, wUltimo.Val);
    // The day is advanced before it is tested, so counting starts on the 1st. If the competence
    // ends on a Friday and there are no holidays, Saturday the 1st counts as one, Sunday is
    // skipped and Monday to Thursday make two to five: payment falls on the 6th.
    for (int n = 0; n < 5;) {
        d.IncDia(1);
        if (d.GetDiaDaSemana() != 1 && !d.GetFeriado(wEmp)) ++n;
    }
    return d.GetData();
}

// Works out the payment date of the current row. A typed date wins; otherwise each calculation
// code has its own source, a stored date or a rule, used only if TipoBaixaAutomatica accepts the
// kind. Whatever is still without a date takes the fallback at the end. A zero date means that
// none was found.
TDateTime TDADOSPGTOCALCMGR::GetDataPagamento() {
    const bool wDigitada = edDataPGTO && !Trim(edDataPGTO->Text()).empty() && edDataPGTO->GetData().Val != 0;
    const TDateTime wData = wDigitada ? edDataPGTO->GetData() : TDateTime();
    const int wCodigo = FN("BDTIPOCALC").AsInteger();
    const int wEmp = FN("BDCODEMP").AsInteger();
    const int wRef = FN("BDREFERENCIA").AsInteger();
    const int wAno = wRef / 100, wMes = wRef % 100;
    // Reads an absent column and a null alike as the zero date, which the fallback at the end
    // recognises as "no date yet".
    auto campoData = [&](const char* prCampo) {
        return TemCampo(prCampo) && !FN(prCampo).IsNull() ? FN(prCampo).AsDateTime() : TDateTime();
    };
    TDateTime r;
    switch (wCodigo) {
        case 1:
            if (TipoBaixaAutomatica(clbServicos, wDigitada)) r = wDigitada ? wData : campoData("BDDATAPAGSERV");
            break;
        case 2:
            if (TipoBaixaAutomatica(clb13Salario, wDigitada)) {
                if (wDigitada) {
                    r = wData;
                } else if (wMes >= 1 && wMes <= 12) {
                    // December: the 20th; any other month its 30th, or its last day when shorter.
                    const TDateTime wPrimeiro = EncodeDate(wAno, wMes, 1);
                    // February gives 28 or 29 because the 30th does not exist there, April gives
                    // 30 and December 20. The result is then moved back to a working day, never
                    // forward.
                    const int wDia = wMes == 12 ? 20 : std::min(30, DaysInMonth(wPrimeiro));
                    r = UltimoDiaUtilAte(wEmp, EncodeDate(wAno, wMes, wDia));
                }
            }
            break;
        case 3:
            // The advance is due on the first day of its competence. The adjustment only goes
            // back, so when that day is not a working day the payment date falls in the month
            // before.
            if (TipoBaixaAutomatica(clbAd13Salario, wDigitada))
                r = wDigitada ? wData
                    : (wMes >= 1 && wMes <= 12) ? UltimoDiaUtilAte(wEmp, EncodeDate(wAno, wMes, 1))
                                                : TDateTime();
            break;
        case 4:
            if (TipoBaixaAutomatica(clbAdSalario, wDigitada)) r = wDigitada ? wData : campoData("BDDATA");
            break;
        case 5:
            if (TipoBaixaAutomatica(clbComp13Salario, wDigitada)) r = wDigitada ? wData : DataFolhaNormal();
            break;
        case 6:
        case 7: {
            const TDateTime wResc = campoData("BDDATARESCISAO");
            // Codes 6 and 7 cover both ordinary and termination payrolls. The row counts as a
            // termination only when the employee's termination falls in the competence being paid:
            // with a termination in 202405, the 202404 payroll still follows the ordinary rule.
            if (wResc.Val != 0 && TDateTime_QEV::GetAnoMes(wResc) == wRef) {
                if (TipoBaixaAutomatica(clbRescisao, wDigitada)) {
                    r = wDigitada ? wData : campoData("BDDATAPAGRESCISAO");
                    // A termination with no payment date of its own is paid on the termination
                    // date.
                    if (r.Val == 0) r = wResc;
                }
            } else if (TipoBaixaAutomatica(clbFolhaNormal, wDigitada)) {
                r = wDigitada ? wData : DataFolhaNormal();
            }
            break;
        }
        case 8:
        case 9:
        case 16:
            // Codes 8, 9 and 16 do not tell the three complementary kinds apart, so a tick on any
            // one of them is enough.
            if (TipoBaixaAutomatica(clbFolhaComplementar, wDigitada) ||
                TipoBaixaAutomatica(clbRescisaoComplementar, wDigitada) ||
                TipoBaixaAutomatica(clbTransferenciaComplementar, wDigitada))
                r = wDigitada ? wData : campoData("BDDATA");
            break;
        case 10:
            if (TipoBaixaAutomatica(clbFerias, wDigitada)) r = wDigitada ? wData : campoData("BDDATAPAGFE");
            break;
        case 15: r = wDigitada ? wData : campoData("BDDATA"); break;
        default: break;
    }
    // Reached by unknown codes, kinds not ticked and rows whose own date is empty. The import
    // callback goes before the screen's edit, and the edit is read only when there is no callback.
    if (r.Val == 0) {
        if (FControleDataPgtoImportacao) r = FControleDataPgtoImportacao(this);
        else if (edDataPGTO) r = edDataPGTO->GetData();
    }
    return r;
}

// ---- C. manual settlement

int TDADOSPGTOCALCMGR::GetNovoCodigoPagamento(int prEmpresa, int prChaveCalc) {
    // The number is asked of the application server for this company and calculation. The client
    // object lives only for this call.
    std::unique_ptr<TRHMetodosClient> c = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return c->GetCodPGTOBaixaCalc(prEmpresa, prChaveCalc);
}

// Settles what is still owed on the current calculation. The payment is built on a second manager,
// FDaoGravacaoGeral, so the selection being read keeps its position. It is kept only if its
// accounting entries balance, and the collected statements run later, in
// CommitLancamentoDaoGravacaoGeral. Null means that nothing was settled: no amount due, a locked
// date or entries that do not balance.
std::unique_ptr<TResultLancamentoBaixaCalculo> TDADOSPGTOCALCMGR::LancaBaixaCalculoAtual() {
    const int wEmp = FN("BDCODEMP").AsInteger();
    const int wChave = FN("BDCHAVE").AsInteger();
    Currency wValor = FN("BDLIQUIDO").IsNull() ? Currency(0) : FN("BDLIQUIDO").AsCurrency();
    // Earlier partial payments come off the net amount: 1000.00 with 400.00 already paid leaves
    // 600.00 to settle. BDVLRPGTO is the sum over all payments of the calculation and is null when
    // there are none.
    if (!FN("BDLIQUIDO").IsNull() && TemCampo("BDVLRPGTO") && !FN("BDVLRPGTO").IsNull())
        wValor = wValor - FN("BDVLRPGTO").AsCurrency();
    // A calculation fully paid, or one without a net amount, ends here before any lock check or
    // new number.
    if (wValor == Currency(0)) return nullptr;

    const TDateTime wDataPgto = GetDataPagamento();
    {
        // The lock is checked before a payment number is requested and before a row is appended,
        // so a refused calculation leaves nothing behind in the batch.
        if (TSQLMGR::VerificaBloqueioLancamento(this, wEmp, wDataPgto, kBaixaCalcProcesso, 2, 0)) {
            if (FInconsistencia)
                FInconsistencia->Add_Atencao(WP_NOMEUSUARIO +
                                             ", você não tem permissão para gerar ou excluir cálculos para a empresa " +
                                             std::to_string(wEmp) + " em " + FormataData(wDataPgto, DDMMYYYY_SEP) +
                                             ", verifique os bloqueios de lançamentos e encerramentos de exercício.");
            return nullptr;
        }
    }
    // Tells the commit that a writing manager has been used since the last selection.
    FExiste = true;
    if (!FDaoGravacaoGeral) {
        // Owned by this manager's owner, or by this manager when it has none.
        FDaoGravacaoGeral = CreateMgr(Owner() ? Owner() : this, true, false);
        // The writing manager is made once and reused for the whole batch. The links to the
        // screen's edits are handed over only at this point, so the screen must have assigned them
        // before the first calculation is settled.
        FDaoGravacaoGeral->FDaoDadosAnt = this;
        FDaoGravacaoGeral->EDCODPLANOONLINE = EDCODPLANOONLINE;
        FDaoGravacaoGeral->edChaveLancamento = edChaveLancamento;
        FDaoGravacaoGeral->edContaCredito = edContaCredito;
        FDaoGravacaoGeral->edNroDoc = edNroDoc;
        FDaoGravacaoGeral->BaixasAutomaticas = BaixasAutomaticas;
        FDaoGravacaoGeral->FInconsistencia = FInconsistencia;
    }
    TDADOSPGTOCALCMGR* g = FDaoGravacaoGeral;
    const int wCodPgto = GetNovoCodigoPagamento(wEmp, wChave);
    // This method ends with Cancel, so a row still open here was left by something else; it is
    // closed before the new one is appended.
    if (g->State() == dsEdit || g->State() == dsInsert) g->Post();
    g->Append();
    g->SetCODEMP(wEmp);
    g->SetCHAVEPGTO(wChave);
    g->SetCODPGTO(wCodPgto);
    // The import's callback decides first, then the screen's edit, and with neither the document
    // number is empty.
    g->SetNRODOC(FControleNumeroDctoImportacao ? FControleNumeroDctoImportacao(this)
                                               : (edNroDoc ? edNroDoc->Text() : std::string()));
    g->SetDATAPGTO(FControleDataPgtoImportacao ? FControleDataPgtoImportacao(this) : wDataPgto);
    // When the screen has the plan edit, its value counts even if it is 0. Without the edit, the
    // plan comes from the company's latest record not after the competence: with records of 202301
    // and 202401, a 202312 calculation takes the one of 202301. No record gives 0.
    int wPlano = EDCODPLANOONLINE ? EDCODPLANOONLINE->ValorInteger() : 0;
    if (!EDCODPLANOONLINE) {
        TSQLMGRDoPool q;
        q->CommandText("select first 1 BDCODPLANOONLINE from TEMPRESAS_REF where BDCODEMP = " + std::to_string(wEmp) +
                       " and BDREFEMP <= " + std::to_string(FN("BDREFERENCIA").AsInteger()) + " order by BDREFEMP desc");
        wPlano = q->IsEmpty() ? 0 : q->FN("BDCODPLANOONLINE").AsInteger();
    }
    g->SetCODPLANOONLINE(wPlano);
    g->SetCHAVE(FControleConfContasImportacao ? FControleConfContasImportacao(this)
                                              : (edChaveLancamento ? edChaveLancamento->ValorInteger() : 0));
    g->SetVLRPGTO(FControleValorPgtoImportacao ? FControleValorPgtoImportacao(this) : wValor);
    // Unlike the edits, these two callbacks are handed over on each call, so a change between two
    // calculations takes effect.
    g->FControleContaCreditoImportacao = FControleContaCreditoImportacao;
    g->FControleConfContasImportacao = FControleConfContasImportacao;

    // Both helpers read an absent column or a null as zero, because one query serves employees and
    // contractors and many columns are empty for one or the other.
    auto dataCampo = [&](const char* c) { return TemCampo(c) && !FN(c).IsNull() ? FN(c).AsDateTime() : TDateTime(); };
    auto intCampo = [&](const char* c) { return TemCampo(c) && !FN(c).IsNull() ? FN(c).AsInteger() : 0; };
    // The row of g is the payment; what the accounting must know about the calculation itself
    // travels in these fields. Since g is reused, each one must be set on every call, or the
    // previous calculation's value would remain.
    g->CODEMP_MGR = wEmp;
    g->CODCOL_MGR = intCampo("BDCODCOL");
    g->CODTER_MGR = intCampo("BDCODTER");
    g->CHAVEPGTO_MGR = wChave;
    g->TIPOCALC_MGR = intCampo("BDTIPOCALC");
    g->DataCalc_MGR = dataCampo("BDDATA");
    g->REFERENCIA_MGR = intCampo("BDREFERENCIA");
    g->ValorLiq_MGR = FN("BDLIQUIDO").AsCurrency();
    g->CODCLASSE_MGR = intCampo("BDCODCLA");
    g->CODFA_MGR = intCampo("BDCODTCA");
    g->DATARESC_MGR = dataCampo("BDDATARESCISAO");
    g->TIPOMOV_MGR = intCampo("BDTIPOMOV");
    g->CODCONTTI_MGR = intCampo("BDCODCONTTI");
    g->REFERENCIAFIM_MGR = intCampo("BDREFERENCIAFIM");
    g->CODACCONV_MGR = intCampo("BDCODACCONV");
    g->PAGAMENTOACCONV_MGR = intCampo("BDPAGAMENTO");

    // Both switches go on just for OnLine. FContabiliza is turned off as soon as it returns, while
    // FContabilizaLote stays on until the lot has been accepted or dropped.
    g->FContabiliza = true;
    g->FContabilizaLote = true;
    g->OnLine();
    g->FContabiliza = false;
    std::unique_ptr<TResultLancamentoBaixaCalculo> r;
    TContabilizacaoMGR* lote = g->GetContabilizacao();
    // The balance decides about payment and entries together: either both are kept or neither is.
    // The insert has to be generated before the Cancel below, while the appended row still holds
    // the payment.
    if (lote->Debito_Credito_Lote_OK(false)) {
        g->GeraInsertRegistroAtu();
        lote->ContabilizaLoteVerificacao();
        r = std::make_unique<TResultLancamentoBaixaCalculo>();
        r->CodEmp = wEmp;
        r->ChavePgto = wChave;
        r->CodPgto = wCodPgto;
        r->CodCol = intCampo("BDCODCOL");
        r->DataPagto = wDataPgto;
        r->ValorPagto = wValor;
    } else {
        // The entries of this lot are dropped so that they do not go out with the batch;
        // calculations accepted earlier are not affected.
        lote->ClearContabilizacaoLote();
        if (FInconsistencia) {
            const int wTer = intCampo("BDCODTER");
            FInconsistencia->Add_Erro("Diferença na contabilização. Empresa: " + std::to_string(wEmp) +
                                      (wTer != 0 ? ". Autônomo: " + std::to_string(wTer)
                                                 : ". Colaborador: " + std::to_string(intCampo("BDCODCOL"))));
        }
    }
    // The appended row only served to build the insert statement and the entries, so it is
    // discarded instead of posted; posting it as well would record the payment twice.
    g->FContabilizaLote = false;
    g->Cancel();
    return r;
}

// Runs what the manual settlements collected. The statements in prScriptAux are added after the
// payments and run in the same script. If nothing has been settled since the last selection,
// prScriptAux is not run either.
void TDADOSPGTOCALCMGR::CommitLancamentoDaoGravacaoGeral(const TStrings* prScriptAux) {
    if (!FExiste || !FDaoGravacaoGeral) return;
    if (prScriptAux)
        for (int i = 0; i < prScriptAux->Count(); ++i) FDaoGravacaoGeral->FListaInsert.push_back((*prScriptAux)[i]);
    // Refreshed here because the warnings object may have been replaced since the writing manager
    // was made.
    FDaoGravacaoGeral->FInconsistencia = FInconsistencia;
    FDaoGravacaoGeral->CommitLancamentosColetivos();
}

// Returns a copy with the payments first and, if asked for, the accounting statements after them;
// the stored list does not change.
std::vector<std::string> TDADOSPGTOCALCMGR::GetListaInsert(bool prAddContabilizacao) {
    std::vector<std::string> r = FListaInsert;
    if (prAddContabilizacao) {
        std::vector<std::string> c = GetContabilizacao()->GetListaInsertContabilizacao();
        r.insert(r.end(), c.begin(), c.end());
    }
    return r;
}

// Sends payments and accounting entries as one script. A failure may come back as text or as an
// exception, and both end as one error in FInconsistencia, so callers must look there and not
// expect an exception.
void TDADOSPGTOCALCMGR::CommitLancamentosColetivos() {
    if (!FListaInsert.empty()) {
        std::string wErro;
        try {
            wErro = TDAOFactory::Executa_Script(GetListaInsert(true), DataModuleName());
        } catch (const Exception& e) {
            wErro = e.Message;
        }
        if (!wErro.empty() && FInconsistencia) FInconsistencia->Add_Erro(wErro);
    }
    // Cleared after a failure too, so a rejected batch is not sent again with the next one.
    // Without any payment the accounting entries are discarded unsent.
    FListaInsert.clear();
    GetContabilizacao()->ClearContabilizacao();
}

// ---- D. automatic settlement

bool TDADOSPGTOCALCMGR::LancaBaixaAutomaticaCalculo(TDadosBaixaAutomatica* prDados) {
    FDadosBaixaAutomatica = prDados;
    if (State() == dsEdit || State() == dsInsert) Post();
    Append();
    SetCODEMP(prDados->FCodEmp);
    SetCHAVEPGTO(prDados->FChavePgto);
    // The number is fixed at 1 instead of being asked of the server, so this path is meant for a
    // calculation that has no payment yet.
    SetCODPGTO(1);
    SetDATAPGTO(prDados->FDataPgto);
    SetCODPLANOONLINE(prDados->FPlanoOnline);
    SetCHAVE(prDados->FChaveConfig);
    SetVLRPGTO(prDados->FValor);
    SetNRODOC("");
    CODEMP_MGR = prDados->FCodEmp;
    CODCOL_MGR = prDados->FCodCol;
    CODTER_MGR = prDados->FCodTer;
    CHAVEPGTO_MGR = prDados->FChavePgto;
    TIPOCALC_MGR = prDados->FTipoCalc;
    REFERENCIA_MGR = prDados->FReferencia;
    CODCLASSE_MGR = prDados->FCodCla;
    DATARESC_MGR = prDados->FRescisao;
    TIPOMOV_MGR = prDados->FTipoMov;
    CODFA_MGR = prDados->FCodFA;
    // This code arrives as text; an empty or non-numeric one becomes 0, which DataFolhaNormal
    // likewise takes as no intermittent contract.
    CODCONTTI_MGR = StrToIntDef(prDados->FCodContTI, 0);
    FListaCCBaixa = prDados->FListaCCBaixa;
    REFERENCIAFIM_MGR = prDados->FReferenciaFim;
    CODACCONV_MGR = prDados->FCodAcConv;
    PAGAMENTOACCONV_MGR = prDados->FPagamentoAcConv;

    FContabiliza = true;
    FContabilizaLote = true;
    OnLine();
    FContabiliza = false;
    // The list belongs to this one calculation; left in place, it would be carried into the next
    // posting made on this manager.
    FListaCCBaixa.clear();
    TContabilizacaoMGR* lote = GetContabilizacao();
    bool r = lote->Debito_Credito_Lote_OK(false);
    if (r) {
        GeraInsertRegistroAtu();
        lote->ContabilizaLoteVerificacao();
    } else {
        lote->ClearContabilizacaoLote();
    }
    FContabilizaLote = false;
    Cancel();
    FDadosBaixaAutomatica = nullptr;
    return r;
}

// ---- E. deleting payments

std::string TDADOSPGTOCALCMGR::ExcluiBaixasSelecionadas(const TStrings& prListaCalculos,
                                                       TInconsistencias_QEV* prInconsistencia) {
    std::string wEmpUlt;
    // The same node keys as in SelectCalculosParaBaixa, matched here against the payments'
    // calculation key, so each payment of a ticked calculation is selected.
    const std::string wGrupos = BaixaCalcGrupos(prListaCalculos, "calc.BDCHAVEPGTO", wEmpUlt);
    // No usable node key: nothing is deleted.
    if (wGrupos.empty()) return "";
    // The second column puts the contractor's code in BDCODCOL when the calculation has no
    // employee; the returned text uses it.
    CommandText("select CALC.*, coalesce(DCALC.BDCODCOL, DCALC.BDCODTER) BDCODCOL from KRHF_EMP_TPGTO_CALC CALC join "
                "KRHF_EMP_TDADOSCALC_BAIXA DCALC on (DCALC.BDCODEMP = CALC.BDCODEMP and DCALC.BDCHAVE = CALC.BDCHAVEPGTO) "
                "where (" +
                wGrupos + ")");
    // Remembers the lock answer per company and payment date. Thirty payments of one company on
    // one day cost one check and give at most one warning.
    std::map<std::string, bool> wBloqueios;
    std::vector<std::string> wScript;
    std::string r;
    for (First(); !Eof(); Next()) {
        const std::string wEmp = FN("BDCODEMP").AsString();
        const TDateTime wData = FN("BDDATAPGTO").AsDateTime();
        const std::string wChaveBloq = "." + wEmp + "." + FN("BDDATAPGTO").AsString();
        auto it = wBloqueios.find(wChaveBloq);
        if (it == wBloqueios.end()) {
            const bool b =
                TSQLMGR::VerificaBloqueioLancamento(this, FN("BDCODEMP").AsInteger(), wData, kBaixaCalcProcesso, 2, 0);
            it = wBloqueios.emplace(wChaveBloq, b).first;
            if (b && prInconsistencia)
                prInconsistencia->Add_Atencao(
                    WP_NOMEUSUARIO + ", você não tem permissão para gerar ou excluir baixa de cálculos para a empresa " +
                    wEmp + " em " + FormataData(wData, DDMMYYYY_SEP) +
                    ", verifique os bloqueios de lançamentos e encerramentos de exercício.");
        }
        // A locked payment is passed over, and the others in the selection are still deleted.
        if (it->second) continue;
        const std::string wPgto = FN("BDCODPGTO").AsString();
        const std::string wChave = FN("BDCHAVEPGTO").AsString();
        // The payment's accounting entries, its links, its rural row and itself.
        wScript.push_back("delete from KSUC_EMPRESAS_TLAN lan where exists (select * from TOL_KRHF_EMP_TPGTO_CALC t "
                          "where t.bdcodemp = " + wEmp + " and t.bdchavepgto = " + wChave + " and t.bdcodpgto = " +
                          wPgto + " and t.bdcodempsuc = lan.bdcodemp and t.bdchave = lan.bdchave);");
        // The links go after the accounting entries, because the statement before finds those
        // entries through them. The payment row itself goes last.
        wScript.push_back("delete from TOL_KRHF_EMP_TPGTO_CALC where bdcodemp = " + wEmp + " and bdchavepgto = " +
                          wChave + " and bdcodpgto = " + wPgto + ";");
        wScript.push_back(" delete from KRHF_EMP_TPGTO_RURAL  where bdcodemp = " + wEmp + " and bdchavepgto = " + wChave +
                          " and bdcodpgto = " + wPgto + ";");
        wScript.push_back(" delete from KRHF_EMP_TPGTO_CALC  where bdcodemp = " + wEmp + " and bdcodpgto = " + wPgto +
                          " and bdchavepgto = " + wChave + ";");
        r += "    Colaborador: " + FN("BDCODCOL").AsString() + " - Chave: " + wChave +
             " - Data pagamento: " + FN("BDDATAPGTO").AsString() + " - Valor: " + FN("BDVLRPGTO").AsString() + "|";
    }
    // Each line ends with "|" as separator, and the final one is dropped. An empty text means that
    // no payment was selected or all were locked.
    if (!r.empty()) r.pop_back();
    if (!wScript.empty()) {
        // All deletions go out as one script. On a database error the list is withheld and the
        // error is reported instead, so the returned text never names payments whose deletion
        // failed.
        const std::string wErro = TDAOFactory::Executa_Script(wScript, DataModuleName());
        if (!wErro.empty()) {
            if (prInconsistencia) prInconsistencia->Add_Erro(wErro);
            return "";
        }
    }
    return r;
}

// ---- other queries

void TDADOSPGTOCALCMGR::SelectConsultaBaixaParcelas(int prEmpresa, int prChave) {
    // A calculation settled in parts has several rows here, one for each payment.
    CommandText("select * from KRHF_EMP_TPGTO_CALC x where x.bdcodemp = " + std::to_string(prEmpresa) +
                " and x.bdchavepgto = " + std::to_string(prChave));
}

void TDADOSPGTOCALCMGR::SelectPlanoOnline(int prPlano) {
    CommandText("select BDCODPLANOONLINE from TPLANO_CONF_ONLINE where BDCODPLANOONLINE = " + std::to_string(prPlano));
}

// Opens the payments table with its columns but without rows, since the payments written by this
// class always carry a company.
void TDADOSPGTOCALCMGR::SelectVazio() { CommandText("select * from KRHF_EMP_TPGTO_CALC where bdCODEMP is null"); }

Currency TDADOSPGTOCALCMGR::GetTotalPagoParcela() {
    // The edits' values as whole numbers: a text that is not one reads 0.
    const int wEmp = EDCODEMP ? EDCODEMP->ValorInteger() : 0;
    const int wChave = EDCHAVEPGTO ? EDCHAVEPGTO->ValorInteger() : 0;
    // A separate manager is used so that the sum does not replace the rows open in this one. It
    // has no owner, so the unique_ptr alone frees it.
    std::unique_ptr<TDADOSPGTOCALCMGR> m(CreateMgr(nullptr, false, true));
    m->CommandText("select sum(x.bdvlrpgto) from KRHF_EMP_TPGTO_CALC x where x.bdcodemp = " + std::to_string(wEmp) +
                   " and x.BDCHAVEPGTO = " + std::to_string(wChave));
    // The sum has no alias and is read by position. It is null when the calculation has no
    // payment, and the total is then 0; otherwise it is rounded to four decimals.
    const TField& f = m->GetInstanceFactory()->Fields(0);
    return f.IsNull() ? Currency(0) : ArredondaQEV(f.AsFloat(), 4);
}

// Copies the calculation data held in the _MGR fields to the screen. Each control is optional, so
// a screen may provide just some of them.
void TDADOSPGTOCALCMGR::CarregaDados() {
    if (EDCODEMP) EDCODEMP->Vale(CODEMP_MGR);
    if (EDCODCOL) {
        // The same edit shows the employee or, when there is none, the contractor.
        EDCODCOL->Vale(CODCOL_MGR != 0 ? CODCOL_MGR : CODTER_MGR);
    }
    if (EDCHAVEPGTO) EDCHAVEPGTO->Vale(CHAVEPGTO_MGR);
    if (PNTipoCalculo)
        PNTipoCalculo->SetCaption(
            TPreencheCombosRH::GetDescTipoFolhaCheckList(static_cast<int>(fTipoCalculo(TIPOCALC_MGR, 0))));
    if (edDataCalc) edDataCalc->SetText(DataCalc_MGR.Val == 0 ? "" : FormataData(DataCalc_MGR, DDMMYYYY_SEP));
    // The competence becomes the first day of its month and is shown as month and year; 0 leaves
    // the edit blank.
    if (edReferencia)
        edReferencia->SetText(REFERENCIA_MGR > 0 ? FormataData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, REFERENCIA_MGR),
                                                               MMYYYY_SEP)
                                                 : "");
    if (EDValorLiq) EDValorLiq->SetText(CurrToStr(ValorLiq_MGR));
    if (edNroDoc) edNroDoc->SetText(NRODOC_MGR);
    if (EDCODPLANOONLINE) {
        int wPlano = 0;
        const int wRef = REFERENCIA_MGR;
        TSQLMGRDoPool q;
        // The plan is first looked up for exactly this competence. If that gives nothing above 0,
        // the company's latest record not after the competence decides, and without one the edit
        // shows 0.
        q->CommandText("select BDCODPLANOONLINE from SP_LISTAR_PLANOS_POR_REF(" +
                       QuotedStr("(BDCODEMP = " + std::to_string(CODEMP_MGR) + ")") + "," + std::to_string(wRef) + "," +
                       std::to_string(wRef) + ")");
        if (!q->IsEmpty()) wPlano = q->FN("BDCODPLANOONLINE").AsInteger();
        if (wPlano < 1) {
            q->CommandText("select first 1 BDCODPLANOONLINE from TEMPRESAS_REF where BDCODEMP = " +
                           std::to_string(CODEMP_MGR) + " and BDREFEMP <= " + std::to_string(wRef) +
                           " order by BDREFEMP desc");
            wPlano = q->IsEmpty() ? 0 : q->FN("BDCODPLANOONLINE").AsInteger();
        }
        EDCODPLANOONLINE->Vale(wPlano);
    }
    // A calculation without an end competence covers a single month, so the start is shown as the
    // end as well.
    if (edReferenciaFim && edReferencia) {
        const int wFim = REFERENCIAFIM_MGR > 0 ? REFERENCIAFIM_MGR : REFERENCIA_MGR;
        edReferenciaFim->SetText(wFim > 0 ? FormataData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, wFim), MMYYYY_SEP) : "");
    }
}

}  // namespace ondrel
