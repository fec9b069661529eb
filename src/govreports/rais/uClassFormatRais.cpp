/*
 * Gathers an employee's yearly RAIS figures and formats them as fixed-width text. Amounts, payroll
 * counts and overtime sit in arrays indexed by month 1 to 12, while leaves go into an owned list.
 * SetaDataFinal has to run before addSituacao, which cuts each leave to the employment period, and
 * AtualizaCamposSituacao after it, to turn the list into record fields. Messages are handed from
 * an object to its owner.
 */
#include "govreports/rais/uClassFormatRais.h"

#include <algorithm>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

bool TRaisEstado::FFPAS868 = false;
int TRaisEstado::wContaProcesso = 0;
TfrStatusProcesso* TRaisEstado::FStatus = nullptr;

// The generic layout is 461 wide in any year; otherwise the year decides, so 2019 gives 551 and
// 2020 gives 584.
int GetTamanhoRegistroRais(bool prLayoutGenerico, int prAno) {
    if (prLayoutGenerico) return 461;
    return prAno >= 2020 ? 584 : 551;
}

std::string TClassFormatRais::GetFormatInt(int64_t prInt, int prQtd) {
    // A negative number is written as zero, since a minus sign has no place in a zero-padded
    // field: -5 in 4 positions gives 0000.
    return TString_QEV::GetPreencheEsquerdaCortando(std::to_string(prInt < 0 ? 0 : prInt), prQtd, '0');
}

std::string TClassFormatRais::GetFormatDate(TDateTime prData) {
    // A missing date still takes its 8 positions, as blanks, so that the fields after it don't
    // shift.
    if (prData.Val <= 0) return std::string(8, ' ');
    return FormataData(prData, DDMMYYYY);
}

std::string TClassFormatRais::GetFormatStr(const std::string& prStr, int prQtd) {
    return TString_QEV::GetPreencheDireitaCortando(prStr, prQtd, ' ');
}

IRaisMensagens* TClassFormatRais::GetRaisMensagens() const { return dynamic_cast<IRaisMensagens*>(Owner()); }

void TClassFormatRais::AddErro(const std::string& prStr) {
    if (auto* o = dynamic_cast<TClassFormatRais*>(Owner())) o->AddErro(prStr);
}
void TClassFormatRais::AddAtencao(const std::string& prStr) {
    if (auto* o = dynamic_cast<TClassFormatRais*>(Owner())) o->AddAtencao(prStr);
}
void TClassFormatRais::AddAviso(const std::string& prStr) {
    if (auto* o = dynamic_cast<TClassFormatRais*>(Owner())) o->AddAviso(prStr);
}
// An owner of this class is tried first; only an owner of another kind is asked for the message
// interface. With neither, the text is dropped.
void TClassFormatRais::SetInconsistenciaRel(const std::string& prTexto, int prTipo) {
    if (auto* o = dynamic_cast<TClassFormatRais*>(Owner()))
        o->SetInconsistenciaRel(prTexto, prTipo);
    else if (auto* m = GetRaisMensagens())
        m->SetInconsistenciaRel(prTexto, prTipo);
}

// ---------------------------------------------------------------------------- overtime list

void TListaVerbasHERais::Add(int prVerbaHERais, Currency prHorasHE, bool prDedHorasHE) {
    for (auto& i : FItens) {
        if (i.Verba != prVerbaHERais) continue;
        // Each code has one item. With prDedHorasHE the hours add up, otherwise the largest stays:
        // 10 and then 5 give 15 or 10.
        if (prDedHorasHE)
            i.Horas += prHorasHE;
        else if (prHorasHE > i.Horas)
            i.Horas = prHorasHE;
        return;
    }
    FItens.push_back(TItem{prVerbaHERais, prDedHorasHE, prHorasHE});
}

void TListaVerbasHERais::Clear() {
    // Only the hours go to zero; the codes and their flags stay, and a later Add finds them again.
    for (auto& i : FItens) i.Horas = Currency();
}

Currency TListaVerbasHERais::Horas() const {
    Currency t;
    for (const auto& i : FItens) t += i.Horas;
    return t;
}

// ---------------------------------------------------------------------------- employee value

TDadosColaboradorValor::TDadosColaboradorValor(TComponent* AOwner) : TClassFormatRais(AOwner) {
    FListaSituacao = new TStringList();
    ZeraValores();
}

TDadosColaboradorValor::~TDadosColaboradorValor() {
    // The objects are made in addSituacao and must be freed while the list can still reach them.
    for (int i = 0; i < FListaSituacao->Count(); ++i) delete FListaSituacao->Objects(i);
    delete FListaSituacao;
}

void TDadosColaboradorValor::ZeraValores() {
    for (int m = 1; m <= 12; ++m) {
        wOrigem[m] = tfRaisFicha;
        wMeses[m] = wMesesFC[m] = Currency();
        wExisteCalcFN[m] = wExisteCalcFC[m] = wExisteCalcA13[m] = wExisteCalc13[m] = 0;
        wAdianta13[m] = w13[m] = wC13[m] = Currency();
        wFerInd[m] = wMulResc[m] = wValContSind[m] = wValContAssi[m] = wValContConf[m] = Currency();
        wAvPrevInd[m] = wGratifica[m] = wValMensalidade[m] = Currency();
        wListaHE[m].Clear();
    }
    wMesesGrat = 0;
    wMensalidade.clear();
}

bool TDadosColaboradorValor::GetAddDadosFicha(int prMes, TTipoFolhaVerbasRais prTipoFicha,
                                              TTipoFolhaVerbasRais prTipoFichaAtu) const {
    if (prTipoFichaAtu != tfRaisFicha) return true;
    if (prMes < 1 || prMes > 12) return false;
    // Once two payrolls of a kind are counted, FN passes only if the month's amount equals the FC
    // amount, and A13 or 13 only if its own is zero. With a count of 2 and 100.00 in wAdianta13,
    // A13 is refused. Nothing is counted here; AddTipoFicha does that.
    switch (prTipoFicha) {
        case tfRaisFN: return wExisteCalcFN[prMes] < 2 || wMeses[prMes] == wMesesFC[prMes];
        case tfRaisFC: return wExisteCalcFC[prMes] < 2;
        case tfRaisA13: return wExisteCalcA13[prMes] < 2 || wAdianta13[prMes] == Currency();
        case tfRais13: return wExisteCalc13[prMes] < 2 || w13[prMes] == Currency();
        default: return false;
    }
}

void TDadosColaboradorValor::AddTipoFicha(int prMes, TTipoFolhaVerbasRais prTipoFicha) {
    if (prMes < 1 || prMes > 12) return;
    switch (prTipoFicha) {
        case tfRaisFN: ++wExisteCalcFN[prMes]; break;
        case tfRaisFC: ++wExisteCalcFC[prMes]; break;
        case tfRaisA13: ++wExisteCalcA13[prMes]; break;
        case tfRais13: ++wExisteCalc13[prMes]; break;
        default: break;
    }
}

void TDadosColaboradorValor::SetaDataFinal(const std::string& prData) {
    TDateTime d = LeData(prData, YYYYMMDD);
    // The last day kept is the day before prData: 20230616 gives 15 June. 0 means no exit, and
    // addSituacao then goes up to 31 December.
    wDataSaida = d.Val > 0 ? IncDay(d, -1) : TDateTime(0);
}

void TDadosColaboradorValor::addSituacao(int prCodAf, TDateTime prInicio, TDateTime prFim, int prCEIVinculado) {
    if (prCodAf == 0) return;
    TDateTime ini;
    if (prCEIVinculado <= 0) {
        bool achou = false;
        // Without a linked CEI the period starts at the admission date of the employee record;
        // FDataEnt serves when that record is not found or a CEI is linked.
        if (FDaoCol && FDaoCol->Active() &&
            FDaoCol->SearchKey("BDCODEMP;BDCODCOL", {Variant(FCodEmp), Variant(FCodCol)})) {
            ini = FDaoCol->FN("BDDATAADMCOL").AsDateTime();
            achou = true;
        }
        if (!achou) ini = LeData(FDataEnt, YYYYMMDD);
    } else {
        ini = LeData(FDataEnt, YYYYMMDD);
    }
    TDateTime fim = wDataSaida.Val > 0 ? wDataSaida : EncodeDate(FAno, 12, 31);
    TDateTime anoIni = EncodeDate(FAno, 1, 1), anoFim = EncodeDate(FAno, 12, 31);
    if (ini.Val < anoIni.Val) ini = anoIni;
    if (fim.Val > anoFim.Val) fim = anoFim;
    bool aberto = prFim.Val <= 0;
    // Kept when the leave starts inside the period, ends inside it or covers it whole. For a full
    // 2023, a leave from 20 December 2022 to 10 January 2023 passes by its end and is stored as 1
    // to 10 January.
    bool manter = (prInicio.Val >= ini.Val && prInicio.Val <= fim.Val) ||
                  (!aberto && prFim.Val >= ini.Val && prFim.Val <= fim.Val) ||
                  (prInicio.Val < ini.Val && (aberto || prFim.Val > fim.Val));
    if (!manter) return;
    auto* s = new TSituacaoRais();
    s->FCodAf = prCodAf;
    s->FInicio = prInicio.Val < ini.Val ? ini : prInicio;
    s->FFim = (aberto || prFim.Val > fim.Val) ? fim : prFim;
    FListaSituacao->AddObject(std::to_string(FListaSituacao->Count() + 1), s);
    if (prCodAf == 50) wTemSitGravidez = true;
}

void TDadosColaboradorValor::AtualizaCamposSituacao() {
    wQtdDiasAfa = 0;
    for (int i = 0; i < 3; ++i) {
        wMotAfa[i] = 0;
        wDataIniAfa[i].clear();
        wDataFimAfa[i].clear();
        wDiasAfa[i] = 0;
    }
    for (int i = 0; i < FListaSituacao->Count(); ++i) {
        auto* s = static_cast<TSituacaoRais*>(FListaSituacao->Objects(i));
        // Both end days count: 1 to 10 January are 9 days apart, plus 1 gives 10.
        int dias = int(DaysBetween(DateOf(s->FFim), DateOf(s->FInicio))) + 1;
        wQtdDiasAfa += dias;
        // Only the first three leaves fill the detail fields, in the order they were added, but
        // the total counts them all.
        if (i < 3) {
            wMotAfa[i] = s->FCodAf;
            wDataIniAfa[i] = FormataData(s->FInicio, DDMM);
            wDataFimAfa[i] = FormataData(s->FFim, DDMM);
            wDiasAfa[i] = dias;
        }
    }
    // Overlapping leaves are each counted in full, so the sum can pass the length of a year and is
    // capped.
    if (wQtdDiasAfa > 366) wQtdDiasAfa = 366;
}

Currency TDadosColaboradorValor::GetValorTotArray(const Currency (&prArray)[13]) {
    Currency t;
    for (int m = 1; m <= 12; ++m) t += prArray[m];
    return t;
}

std::string TDadosColaboradorValor::GetRegistro2(int& prSequencial, TDadosBaseArquivo& prDadosAux, int prCodCentro,
                                                 int prCodCC) {
    (void)prCodCentro;
    (void)prCodCC;
    // The sequence is the caller's and goes up before it is written: 41 on entry gives 000042.
    ++prSequencial;
    ++prDadosAux.FContaReg2;
    Currency salBase;
    if (FDaoCol && FDaoCol->Active() && !FDaoCol->Eof() && FDaoCol->FN("BDCODCOL").AsInteger() == FCodCol)
        salBase = FDaoCol->FN("BDSALBASECOL").AsCurrency();
    // Exactly five times the minimum is still the lower band: with 1320.00 the limit is 6600.00.
    if (salBase <= prDadosAux.FSalMinimo * Currency(5))
        ++prDadosAux.FPATAte5Sal;
    else
        ++prDadosAux.FPATAcima5Sal;
    std::string prefixo = FCeiVinculado < 1 ? "00" : GetFormatInt(prDadosAux.FContaReg1, 2);
    std::string cnpj;
    if (FDaoEmp && FDaoEmp->Active() && !FDaoEmp->IsEmpty())
        cnpj = TString_QEV::GetRetornaSoNumeros(FDaoEmp->FN("BDCNPJEMP").AsString());
    std::string linha = GetFormatInt(prSequencial, 6) + TString_QEV::GetPreencheEsquerdaCortando(cnpj, 14, '0') +
                        prefixo + "2";
    return GetFormatStr(linha, GetTamanhoRegistroRais(FLayoutGenerico, FAno));
}

}  // namespace ondrel
