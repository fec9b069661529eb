#include "core/uClasses_RH.h"

#include <algorithm>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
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

}  // namespace ondrel
