#include "core/uClasses_RH.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

namespace ondrel {

// ================================================================ holders

void TAlteraColCon::Clear() {
    FClasse = 0;
    FCategoria = 0;
    FTipoSalario = 0;
    FFormaPagamento = 0;
    FDSRSal = false;
    FDSRHE = false;
    FDSRRV = false;
    FAdIns = 0;
    FAdPer = 0;
    FAdNot = 0;
    FVT = false;
    FVR = false;
    FDataOpcaoFGTS.clear();
    FPercFGTS = Currency();
    FContribSindical = false;
    FIntermitente = false;
    FAulista = false;
}

void TRetConsPerAquis::Assign(const TRetConsPerAquis& prClass) {
    FIniPerAquis = prClass.FIniPerAquis;
    FFimPerAquis = prClass.FFimPerAquis;
    FIniPerGozo = prClass.FIniPerGozo;
    FFimPerGozo = prClass.FFimPerGozo;
    FRefAbo = prClass.FRefAbo;
    FCodFe = prClass.FCodFe;
    FCodEmp = prClass.FCodEmp;
    FCodCol = prClass.FCodCol;
    FColetivas = prClass.FColetivas;
    FQtdDiasFer = prClass.FQtdDiasFer;
    FQtdDiasAbo = prClass.FQtdDiasAbo;
    FDataPgtoFer = prClass.FDataPgtoFer;
}

void TDadosBaixaAutomatica::AddArrayBaixa(const std::string& prClassCC, int prPlanoCC, Currency prValor) {
    TBaixasCC wBaixa;
    wBaixa.wClassCC = prClassCC;
    wBaixa.wPlanoCC = prPlanoCC;
    wBaixa.wValor = prValor;
    FListaCCBaixa.push_back(wBaixa);
}

void TDadosSensiveisRT::Clear() {
    FCodCol = 0;
    FNomCol.clear();
    FCPFCol.clear();
    FDtNasc = 0;
    FRespDireto = false;
    FDataEvento = 0;
}

void TDadosSensiveisRT::Assigned(const TDadosSensiveisRT& prDados) {
    Clear();
    FCodCol = prDados.FCodCol;
    FNomCol = prDados.FNomCol;
    FCPFCol = prDados.FCPFCol;
    FDtNasc = prDados.FDtNasc;
    FRespDireto = prDados.FRespDireto;
    FDataEvento = prDados.FDataEvento;
}

void TConsSegDesemp::Clear() {
    FCodEmp = 0;
    FNomEmp.clear();
    FCodCol = 0;
    FNomCol.clear();
    FCodSD = 0;
    FPis = "   .     .  - ";
    FData = 0;
    FSituacao.clear();
}

TEmpresaGerada::TEmpresaGerada()
    : wListaColaboradores(new TStringList(true)), wListaCC(new TStringList(true)) {
    wListaColaboradores->SetSorted(true);
    wListaCC->SetSorted(true);
    wValorGuia = Currency();
}

TEmpresaGerada::~TEmpresaGerada() {
    delete wListaColaboradores;
    delete wListaCC;
}

void TEmpresaGerada::AddChave(const std::string& prChave, int prEmp, int prCol, int prAut) {
    if (wListaColaboradores->IndexOf(prChave) >= 0) return;
    auto* wCod = new TCodColLista;
    wCod->wEmp = prEmp;
    wCod->wCol = prCol;
    wCod->wAut = prAut;
    wListaColaboradores->AddObject(prChave, wCod);
}

void TEmpresaGerada::pAddCol(int prEmp, int prCol) {
    AddChave(IntToStr(prEmp) + ".C." + IntToStr(prCol), prEmp, prCol, 0);
}

void TEmpresaGerada::pAddAut(int prEmp, int prAut) {
    AddChave(IntToStr(prEmp) + ".A." + IntToStr(prAut), prEmp, 0, prAut);
}

// ================================================================ weekday schedule pairs

void TDSemRH::Add(int prCodHora, TDateTime prHoraIni, TDateTime prHoraFim) {
    auto wItem = std::make_unique<TItemDSemRH>();
    wItem->FCodHora = prCodHora;
    wItem->FHoraIni = prHoraIni;
    wItem->FHoraFim = prHoraFim;
    FLista.push_back(std::move(wItem));
}

TItemDSemRH* TDSemRH::GetItem(int prIndex) const {
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    return FLista[prIndex].get();
}

int TDSemRH::CompareItemDSemRH(const TItemDSemRH* Item1, const TItemDSemRH* Item2) {
    if (Item1->FCodHora < Item2->FCodHora) return -1;
    if (Item1->FCodHora > Item2->FCodHora) return 1;
    return 0;
}

void TDSemRH::Ordena() {
    std::stable_sort(FLista.begin(), FLista.end(), [](const auto& a, const auto& b) {
        return CompareItemDSemRH(a.get(), b.get()) < 0;
    });
    double wFimAnterior = 0;
    for (auto& wItem : FLista) {
        if (wFimAnterior != 0 && wFimAnterior > wItem->FHoraIni.Val) wItem->FHoraIni = wItem->FHoraIni.Val + 1;
        if (wItem->FHoraFim.Val < wItem->FHoraIni.Val) wItem->FHoraFim = wItem->FHoraFim.Val + 1;
        wFimAnterior = wItem->FHoraFim.Val;
    }
}

// ================================================================ health-plan values by pay item

void TVerbaValOpSaudeCalculo::Clear() {
    FVerba = 0;
    FListaOpSaude.clear();
}

TValOpSaudeCalculo* TVerbaValOpSaudeCalculo::GetItem(int prIndex) const {
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    return FListaOpSaude[prIndex].get();
}

void TVerbaValOpSaudeCalculo::SetItem(int prIndex, TValOpSaudeCalculo* prValue) {
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    FListaOpSaude[prIndex].reset(prValue);
}

void TVerbaValOpSaudeCalculo::AddOperadoraSaude(const std::string& prOrdemDetalhe, const std::string& prOperadora,
                                                Currency prValorIntegral, bool prRateiaSeExiste) {
    auto wNovo = std::make_unique<TValOpSaudeCalculo>();
    wNovo->FOperadoraSaude = prOperadora;
    wNovo->FOrdemDetalhe = prOrdemDetalhe;
    TValOpSaudeCalculo* wItem = wNovo.get();
    FListaOpSaude.push_back(std::move(wNovo));
    if (!prRateiaSeExiste) {
        wItem->FValor = prValorIntegral;
        return;
    }
    const Currency wQtd(Count());
    const Currency wParte = CortaQEV(Divide(prValorIntegral, wQtd), 2);
    for (auto& i : FListaOpSaude) i->FValor = wParte;
    const Currency wTotal = wParte * wQtd;
    if (prValorIntegral > wTotal) wItem->FValor += prValorIntegral - wTotal;
}

TVerbaValOpSaudeCalculo* TListaVerbasValOpSaudeCalculo::GetItem(int prIndex) const {
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    return FListaVerbasOP[prIndex].get();
}

void TListaVerbasValOpSaudeCalculo::SetItem(int prIndex, TVerbaValOpSaudeCalculo* prValue) {
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    FListaVerbasOP[prIndex].reset(prValue);
}

TVerbaValOpSaudeCalculo* TListaVerbasValOpSaudeCalculo::GetVerba(int prCodVerba, int& prIndice) const {
    for (int i = 0; i < Count(); ++i)
        if (FListaVerbasOP[i]->FVerba == prCodVerba) {
            prIndice = i;
            return FListaVerbasOP[i].get();
        }
    prIndice = -1;
    return nullptr;
}

int TListaVerbasValOpSaudeCalculo::Add(int prCodVerba, Currency prValorSaude, const std::string& prOrdemDetalhe,
                                       const std::string& prOperadoraSaude, bool prRateiaSeExiste) {
    int wIndice = -1;
    TVerbaValOpSaudeCalculo* wVerba = GetVerba(prCodVerba, wIndice);
    if (!wVerba) {
        auto wNova = std::make_unique<TVerbaValOpSaudeCalculo>();
        wNova->FVerba = prCodVerba;
        wVerba = wNova.get();
        FListaVerbasOP.push_back(std::move(wNova));
        wIndice = Count() - 1;
    }
    wVerba->AddOperadoraSaude(prOrdemDetalhe, prOperadoraSaude, prValorSaude, prRateiaSeExiste);
    return wIndice;
}

void TListaVerbasValOpSaudeCalculo::SaveToFile(const std::string& prFileName) const {
    if (FListaVerbasOP.empty()) return;
    TStringList wLinhas;
    for (const auto& wVerba : FListaVerbasOP) {
        wLinhas.Add("Verba: " + IntToStr(wVerba->FVerba));
        wLinhas.Add("   Lista de operadoras de saúde:");
        for (int i = 0; i < wVerba->Count(); ++i) {
            const TValOpSaudeCalculo* wOp = wVerba->GetItem(i);
            wLinhas.Add("   -" + wOp->FOperadoraSaude + "; " + wOp->FOrdemDetalhe + "; " +
                        TString_QEV::GetMascara(wOp->FValor, 18, 2));
        }
        wLinhas.Add("");
    }
    wLinhas.SaveToFile(prFileName);
}

// ================================================================ table titles

namespace {

struct TTituloTabelaClassesRH {
    const char* Tabela;
    const char* Titulo;
};

// Each HR table with its title.
constexpr TTituloTabelaClassesRH kTitulosTabelasClassesRH[] = {
    {"KRHF_BASE_TITINERARIOS", "Cadastro de itinerários"},
    {"TEXPORTACAO_IMPOSTOS", "Exportação de impostos"},
    {"KRH_BASE_TSERVTERC", "Lançamento de serviços para terceiros/autônomos"},
    {"KRH_BASE_TSERV_PERIODO", "Lançamento de serviços por período para terceiros/autônomos"},
    {"KRH_BASE_TPLA_TSERV", "Lançamento de verbas por serviço para terceiros/autônomos"},
    {"KRHF_BASE_TVNTER", "Lançamento de verbas NÃO para terceiros/autônomos"},
    {"KRHF_BASE_TVSTER", "Lançamento de verbas SIM para terceiros/autônomos"},
    {"KRHF_BASE_CALC_TERC", "Cálculo de terceiros/autônomos"},
    {"KRH_BASE_TTERC_TDEP", "Dependentes dos terceiros/autônomos"},
    {"KRH_BASE_TTERC_TDEP_IMG", "Dependentes dos terceiros/autônomos"},
    {"KRH_BASE_TCBO", "Cadastro de CBO"},
    {"KRH_BASE_CBO_TSIN", "Cadastro de sinônimos para CBO"},
    {"KRH_BASE_TCLASSE", "Cadastro de classes"},
    {"KRH_FUNCOES_TFUC", "Cadastro de funções"},
    {"KRH_BASE_TFUNCOES", "Cadastro de planos de funções"},
    {"KRH_BASE_TQH_DIAS", "Cadastro de quadro de horários - quadro diário"},
    {"KRH_BASE_TQH", "Cadastro de quadro de horários - quadro"},
    {"KRH_BASE_TQH_HORAS", "Cadastro de quadro de horários - horário diário"},
    {"KRH_BASE_TQH_HORARIO", "Cadastro de quadro de horários - horário"},
    {"KRH_BASE_TVERBAS", "Cadastro de verbas"},
    {"KRH_BASE_TVERBAS_REF", "Cadastro de verbas por referência"},
    {"KRH_BASE_TCALCTIPO", "Cadastro de tipos de cálculos"},
    {"KRH_BASE_TCALCITENS", "Cadastro de ítens por cálculo"},
    {"KRH_BASE_TCALCVESP", "Cadastro de verbas espelho"},
    {"KRH_BASE_TSINDTRAB", "Cadastro de sindicatos dos colaboradores"},
    {"KRH_BASE_TSINDTREF", "Cadastro de sindicatos dos colaboradores por referência"},
    {"KRH_BASE_TRESPEMP", "Cadastro de responsáveis por empresa"},
    {"KRH_EMP_TDEP", "Cadastro de dependentes dos colaboradores/contribuintes"},
    {"KRH_EMP_TDEP_IMG", "Cadastro de dependentes dos colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_DOC", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_REF", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_VINC", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_BANCO", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_CALC", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_FGTSGPS", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_MVINC", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_DIA", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_IMG", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_PARTIDA", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOL_DOC", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_FIS", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_HIST", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_PARENT", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_VINC", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_ADM", "Cadastro de colaboradores"},
    {"KRHF_EMP_TCOL_ANO", "Cadastro de colaboradores"},
    {"KRHF_EMP_TCOL_CALC", "Cadastro de colaboradores"},
    {"KRHF_EMP_TCOL_HIST", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_VINCDIA", "Cadastro de colaboradores"},
    {"KRH_EMP_TCON_DOC", "Cadastro de contribuintes"},
    {"KRHF_EMP_TCON_VINC", "Cadastro de contribuintes"},
    {"KRH_EMP_TFALTAS", "Lançamento de faltas"},
    {"KRH_BASE_TMOTAUMSAL", "Motivos de alteração salarial"},
    {"KRH_BASE_TPISOSSIND", "Pisos salariais por sindicato"},
    {"KRH_BASE_TMOTFGTS", "Motivos para FGTS"},
    {"KRH_BASE_TMOTRAIS", "Motivos para RAIS"},
    {"KRH_BASE_TMOTRAIS_SIT", "Motivos para RAIS situação (afastamento)"},
    {"KRH_BASE_TMOTCAGED", "Motivos para Caged"},
    {"KRHF_EMP_TPLANLANC", "Planilha de lançamentos"},
    {"KRH_BASE_TPREPRESC", "Preparação de rescisão"},
    {"KRH_BASE_TPREPSIT", "Preparação de situação (afastamento)"},
    {"KRH_BASE_TSAQUE", "Códigos de saque FGTS"},
    {"KRH_EMP_TRESCISAO", "Rescisão"},
    {"KRH_EMP_TRESCISAO_PREVIA", "Prévia de rescisão"},
    {"KRH_EMP_TSITCOL", "Situação (afastamento)"},
    {"KRH_EMP_TFERIAS", "Cálculo de férias"},
    {"KRH_EMP_TFERIASREF", "Cálculo de férias"},
    {"KRH_BASE_TPREPESTAB", "Preparação de estabilidade"},
    {"KRH_EMP_TMANDCIPA", "Mandato Cipa"},
    {"KRH_BASE_TCUSTOM", "Cadastro de tomadores"},
    {"KRH_BASE_TCUSTOM_GPS", "Cadastro de tomadores"},
    {"KRH_BASE_TCUSTOM_END", "Cadastro de tomadores"},
    {"KRH_BASE_TCUSTOM_REF", "Cadastro de tomadores por referência"},
    {"KRH_EMP_TTRANSCOL", "Transferência de colaboradores"},
    {"KRH_BASE_TTERC", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_DOC", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_VINC", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_REF", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_IMG", "Cadastro de terceiros/autônomos"},
    {"KRHF_BASE_TTERC_BANCO", "Cadastro de terceiros/autônomos"},
    {"KRHF_BASE_TTERC_FGTSGPS", "Cadastro de terceiros/autônomos"},
    {"KRHF_BASE_TTERC_MVINC", "Lançamento de múltiplos vínculos para terceiros/autônomos"},
    {"KRH_EMP_TLANMENSAGENS", "Lançamento de mensagens"},
    {"KRH_EMP_TFOLHACOMP", "Cálculo de folha complementar"},
    {"KRHF_EMP_TFOLHACOMP", "Cálculo de folha complementar"},
    {"KRHF_EMP_TFOLTOMCOMP", "Cálculo de folha complementar"},
    {"KRH_EMP_TDARFPADRAO", "Darf emitidos"},
    {"KRH_EMP_TCAT", "Emissão de CAT"},
    {"KRH_EMP_TCAT_TESTEMUNHA", "Emissão de CAT"},
    {"KRH_BASE_PLANO_MEDIAS_SIND", "Plano de médias"},
    {"KRH_BASE_TIPO_MEDIASSIND", "Tipo de médias"},
    {"KRH_BASE_ITEMS_MEDIASSIND", "Ítens de médias"},
    {"KRH_EMP_TGRRF", "Exportação para GRRF"},
    {"KRH_BASE_THOMOLOGANET", "Códigos para dezivovizi"},
    {"KRH_BASE_TSALHORESP", "Cadastro de salários para horista especial"},
    {"KRH_EMP_TCOL_SHE", "Salários para horista especial"},
    {"KRHF_BASE_TVERBASEMP", "Verbas para empresa"},
    {"KRHF_EMP_TVNCOL", "Lançamento de verbas NÃO para colaborador"},
    {"KRHF_EMP_TVSCOL", "Lançamento de verbas SIM para colaborador"},
    {"KRH_BASE_TSIND_AVPREV", "Dias de aviso prévio por sindicato"},
    {"KRHF_BASE_TFERISIND", "Dias de férias por sindicato"},
    {"KRHF_EMP_TVNEMP", "Lançamento de verbas NÃO para empresa"},
    {"KRHF_EMP_TVSEMP", "Lançamento de verbas SIM para empresa"},
    {"KRHF_EMP_TFOLHANORMAL", "Cálculo de folha normal"},
    {"KRHF_EMP_TFOLHANORMAL_PREV_RESC", "Cálculo de prévia de rescisão"},
    {"KRHF_EMP_TADSAL", "Cálculo de adiantamento salarial"},
    {"KRHF_EMP_TA13SAL", "Cálculo de adiantamento de 13º salário"},
    {"KRHF_EMP_T13SAL", "Cálculo de 13º salário"},
    {"KRHF_EMP_TC13SAL", "Cálculo de complemento 13º salário"},
    {"KRHF_EMP_GPS_IND", "GPSs emitidas"},
    {"KRH_LISTACOL_IMPOSTO", "Impostos emitidos"},
};
static_assert(std::size(kTitulosTabelasClassesRH) == 112, "the HR tables with a title");

}  // namespace

std::string TNomeTabelas_RH::Nome(const std::string& prTableNameDB) {
    static const std::unordered_map<std::string, const char*> wTitulos = [] {
        std::unordered_map<std::string, const char*> m;
        for (const auto& t : kTitulosTabelasClassesRH) m.emplace(AnsiUpperCase(t.Tabela), t.Titulo);
        return m;
    }();
    const auto it = wTitulos.find(AnsiUpperCase(Trim(prTableNameDB)));
    if (it != wTitulos.end()) return it->second;
    return TNomeTabelas_QEV::Nome(prTableNameDB);
}

namespace {
// The framework names the HR tables by these titles (the database's refusals).
[[maybe_unused]] const bool kNomeTabelasRHRegistrado = (TNomeTabelas_QEV::Registra(std::make_unique<TNomeTabelas_RH>()), true);
}  // namespace

// ================================================================ resource libraries

std::string PastaDllRH() {
    const std::string wPasta = TDllImagens_Padrao_QEV::PastaExecutavel();
    return wPasta.empty() ? std::string() : wPasta + "Dll";
}

TDllImages_RH::TDllImages_RH() {
    FDllName = "DllRH.dll";
    FDllPath = PastaDllRH();
    LoadDll();
}

TDllImages_RH* TDllImages_RH::DLLImagens() {
    static TDllImages_RH* const FDllImagens = new TDllImages_RH();
    return FDllImagens;
}

TDllReport_RH::TDllReport_RH() {
    FDllName = "DllReportRH.dll";
    FDllPath = PastaDllRH();
    LoadDll();
}

TDllReport_RH* TDllReport_RH::DLLReport() {
    static TDllReport_RH* const FDllReport = new TDllReport_RH();
    return FDllReport;
}

// ================================================================ plan copies

void TCriaPlanosRH::CopiaPlano() {
    if (FCopiaCodPlano == 0) return;
    std::unique_ptr<TSQLMGR> wSQL(TSQLMGR::CreateMgr(this));
    // A new plan (FCodPlano 0) is made by the procedure.
    wSQL->CommandText("execute procedure " + GetStoredProcedure() + "(" + IntToStr(FCodPlano) + ", " +
                          IntToStr(FCopiaCodPlano) + ")",
                      1);
}

// ================================================================ payroll dashboard codes

int TUtilDashboard_Folha::TConverteCodigoSituacao(int prCodigo) {
    switch (prCodigo) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 16;
        case 6: return 6;
        case 11: return 22;
        case 12: return 5;
        case 13: return 18;
        case 16: return 9;
        case 17: return 12;
        case 21: return 3;
        case 30:
        case 31: return 4;
        case 32: return 13;
        case 33: return 14;
        case 34: return 15;
        case 36: return 8;
        case 38: return 7;
        case 41: return 10;
        case 51: return 11;
        case 61:
        case 62: return 21;
        case 71: return 12;
        case 72: return 20;
        case 75:
        case 80: return 23;
        case 78: return 19;
        case 85: return 17;
        default: return 0;
    }
}

std::string TUtilDashboard_Folha::TGetNameJsonTipoFolhaId(TComponent* prComponent) {
    if (!TUtilDashboard::TGetIsClassDashBoard(prComponent)) return "";
    auto* wIndicador = dynamic_cast<TClassDashboard*>(prComponent);
    TSQLMGRDoPool wSQL;
    wSQL->CommandText("SELECT BDDESCRICAO FROM KRH_DASHBOARD_TTIPO_ARQ WHERE BDCODTIPO = " +
                          IntToStr(wIndicador->GetCodigoClasse()),
                      0);
    if (wSQL->IsEmpty()) return "";
    return wSQL->FieldByName("BDDESCRICAO").AsString();
}

}  // namespace ondrel
