/*
 * Reckons due dates, late-payment charges, period codes and numbers for tax guides. The fine, the
 * interest and GetPerAtu read the record the guide manager currently stands on, so it must be
 * positioned on a guide first. Interest runs from CalculaJuros to GetTaxaJurosSelic, which on
 * first use has CarregaSelic resolve the index code and fill a map kept in the manager. Due dates,
 * orders, keys and protocol statements come from static functions that need no guide manager.
 */
#include "framework/uImpostosEmitidosPadrao.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uIndicesValoresMGR.h"

namespace ondrel {

TImpostoMGR* TImpostoMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TImpostoMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                            std::string("tbImposto"), std::string("TIMPOSTO"), dtFireBird, tpTable,
                                            std::string());
}

void TImpostoMGR::Select_LoadDaoSelect(const std::string& prCondicao) {
    std::string s = "select imp.* from TIMPOSTO imp";
    if (!Trim(prCondicao).empty()) s += " where " + prCondicao;
    CommandText(s, 0);
}

std::string TVencimentoImp::GetVencimentoRefInt(int prCodEmp, TImpostoMGR* prImposto, int prRef) {
    int dia = 20;
    if (prImposto && prImposto->Active() && !prImposto->Eof() && !prImposto->FN("BDDIAVENC").IsNull() &&
        prImposto->FN("BDDIAVENC").AsInteger() > 0)
        dia = prImposto->FN("BDDIAVENC").AsInteger();
    // Reference 202401 with due day 30 starts from 01/02/2024 and adds min(30, 29) - 1 days, which
    // gives 29/02/2024.
    TDateTime mes = IncMonth(EncodeDate(prRef / 100, prRef % 100, 1), 1);
    TDateTime venc = mes + (std::min(dia, DaysInMonth(mes)) - 1);
    std::unique_ptr<TFeriadosMGR> fer(TFeriadosMGR::CreateMgr(nullptr, false));
    // Days 1 and 7 are Sunday and Saturday. Reference 202403 with due day 20 falls on Saturday
    // 20/04/2024 and goes back to Friday the 19th if that is no holiday. The limit of 31 steps
    // ends the walk even if every day counts as a holiday.
    for (int i = 0; i < 31; ++i) {
        const int dow = DayOfWeek(venc);
        if (dow != 1 && dow != 7 && !fer->EhFeriadoEmpresa(prCodEmp, venc)) break;
        venc = venc - 1;
    }
    return FormatDateTime("dd/mm/yyyy", venc);
}

TDarfEmitidosPadraoMGR* TDarfEmitidosPadraoMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TDarfEmitidosPadraoMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                                       std::string("tbTDARFPADRAO"), std::string("TDARFPADRAO"),
                                                       dtFireBird, tpTable, std::string());
}

TDarfEmitidosPadraoMGR* TDarfEmitidosPadraoMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TDarfEmitidosPadraoMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                                       std::string("tbTDARFPADRAO"), std::string("TDARFPADRAO"),
                                                       dtFireBird, prCad ? tpFirst0 : tpTable, std::string());
}

Currency TDarfEmitidosPadraoMGR::CalculaMulta(Currency prValor) {
    const TDateTime venc = DateOf(FN("BDDATAVCTO").AsDateTime());
    const TDateTime pgto = DateOf(FN("BDDATAPAGTO").AsDateTime());
    const int dias = int(pgto.Val - venc.Val);
    if (dias <= 0) return Currency(0);
    // 0.33 % a day, at most 20 %.
    const Currency taxa = std::min(Currency::FromRaw(3300) * Currency(dias), Currency(20));
    // Raw 3300 is 0.33, so ten days late cost 3.30 %, or 33.00 on 1000.00; 60 days cost 19.80 %,
    // and from day 61 the cap applies.
    return RoundTo(prValor * taxa / Currency(100), -2);
}

Currency TDarfEmitidosPadraoMGR::CalculaJuros(Currency prValor) {
    const TDateTime venc = DateOf(FN("BDDATAVCTO").AsDateTime());
    const TDateTime pgto = DateOf(FN("BDDATAPAGTO").AsDateTime());
    if (pgto.Val <= venc.Val) return Currency(0);
    const int mesVenc = YearOf(venc) * 100 + MonthOf(venc);
    const int mesPgto = YearOf(pgto) * 100 + MonthOf(pgto);
    // A late payment within the due month bears no interest; without this return GetTaxaJurosSelic
    // would still add its 1 %.
    if (mesPgto <= mesVenc) return Currency(0);
    // value (10^-4) x rate (10^-8) = 10^-12; to cents (10^-2) half to even, as the fine rounds
    const __int128 produto = __int128(prValor.Raw()) * GetTaxaJurosSelic(mesVenc, mesPgto);
    // 1000.00 at 1.8 % is 10,000,000 x 1,800,000 = 1.8 x 10^13, which divided by 10^10 is 1800
    // cents.
    const __int128 divisor = __int128(10000000000LL);
    __int128 centavos = produto / divisor;
    const __int128 resto = produto % divisor;
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    // Division cuts towards zero, so the correction steps away from zero by the product's sign. At
    // exactly half a cent only an odd count moves: 1 % of 0.50 stays 0, 1 % of 1.50 becomes 2
    // cents.
    if (dobro > divisor || (dobro == divisor && (centavos % 2) != 0)) centavos += produto < 0 ? -1 : 1;
    return Currency::FromRaw(int64_t(centavos) * 100);
}

void TDarfEmitidosPadraoMGR::SetCodigoIndiceSelic(int prCodigo) {
    // A negative code becomes 0, not -1, so it means "no index" and starts no new search; interest
    // is then the flat 1 %.
    FCodigoIndiceSelic = prCodigo < 0 ? 0 : prCodigo;
    FSelicCarregada = false;
    FSelic.clear();
}

int TDarfEmitidosPadraoMGR::GetCodigoIndiceSelic() {
    if (FCodigoIndiceSelic >= 0) return FCodigoIndiceSelic;
    int codigo = 0;
    if (const char* e = std::getenv("ONDREL_INDICE_SELIC"); e && TryStrToInt(Trim(e), codigo) && codigo > 0) {
        FCodigoIndiceSelic = codigo;
    } else {
        FCodigoIndiceSelic = TIndicesValoresMGR::GetCodigoIndiceDescricao("SELIC");
    }
    return FCodigoIndiceSelic;
}

void TDarfEmitidosPadraoMGR::CarregaSelic() {
    FSelic.clear();
    // Set before the early return, so a missing index also counts as loaded and is not looked for
    // at each guide.
    FSelicCarregada = true;
    const int codigo = GetCodigoIndiceSelic();
    if (codigo <= 0) return;
    std::unique_ptr<TIndicesValoresMGR> m(TIndicesValoresMGR::CreateMgr(nullptr, false));
    m->Select_ValoresIndice(codigo);
    for (; !m->Eof(); m->Next())
        if (!m->FN("BDVALIND").IsNull())
            FSelic[m->FN("BDREFIND").AsInteger()] = std::llround(m->FN("BDVALIND").AsFloat() * 1e8);
}

// Due month 202411 and payment month 202502 add the values of 202412 and 202501 to the 1 %. A key
// such as 202413 would sort between them, hence the check of the month part.
int64_t TDarfEmitidosPadraoMGR::GetTaxaJurosSelic(int prMesVenc, int prMesPgto) {
    if (!FSelicCarregada) CarregaSelic();
    int64_t taxa = 1000000;   // 1 % for the month of payment
    // the months after the due month and before the payment month
    for (auto it = FSelic.upper_bound(prMesVenc); it != FSelic.end() && it->first < prMesPgto; ++it)
        if (it->first % 100 >= 1 && it->first % 100 <= 12) taxa += it->second;
    return taxa;
}

// Reference 202405 gives 202405, 20242 or 2024: May is quarter (5 - 1) / 3 + 1 = 2. An unknown
// period counts as monthly.
int TDarfEmitidosPadraoMGR::GetPerAtu() {
    const int ref = FN("BDREFERENCIA").AsInteger();
    switch (FPerApuImp) {
        case paTrimestral: return (ref / 100) * 10 + ((ref % 100) - 1) / 3 + 1;
        case paAnual: return ref / 100;
        default: return ref;
    }
}

// Null quotas and period codes count as 0, and the first guide of a group gets order 1. If orders
// 1, 2 and 3 are stored and the third guide is being replaced, the new one gets 3 again.
int TImpostosEmitidosPadraoMGR::GetNovaOrdem(int prCodEmp, int prCodImp, int prQuota, int prRef, int prCodPeriodo,
                                             const std::vector<int>& prChavesSubstituidas) {
    std::string fora;
    for (int k : prChavesSubstituidas) fora += (fora.empty() ? "" : ", ") + IntToStr(k);
    TSQLMGRDoPool q;
    q->Open("select coalesce(max(BDORDEM), 0) + 1 N from TDARFPADRAO where BDCODEMP = ? and BDCODIMP = ? and "
            "coalesce(BDQUOTA, 0) = ? and BDREFERENCIA = ? and coalesce(BDCODPERIODO, 0) = ?" +
                (fora.empty() ? std::string() : " and BDCHAVEDARF not in (" + fora + ")"),
            {Variant(prCodEmp), Variant(prCodImp), Variant(prQuota), Variant(prRef), Variant(prCodPeriodo)});
    return q->FN("N").AsInteger();
}

// RDB$DATABASE holds one row, so the generator steps once. Generators stand outside transactions:
// a rollback leaves a gap and does not free the key.
int TImpostosEmitidosPadraoMGR::GetNovaChaveDarf(int /*prCodEmp*/) {
    TSQLMGRDoPool q;
    q->CommandText("select gen_id(GEN_TDARFPADRAO_CHAVE, 1) N from RDB$DATABASE", 0);
    return q->FN("N").AsInteger();
}

int& TProtocoloAutomatico::TiposProtocolo() {
    static int tipos = 0;
    return tipos;
}

// Only builds the text; running it is left to the caller. The month comes first because Firebird
// reads dates with slashes that way.
std::vector<std::string> TProtocoloAutomatico::getProtocolarImposto(int prCodEmp, int prRef, int prCodSis,
                                                                   int prChaveDarf, TDateTime prDataHora) {
    return {"insert into TPROTOCOLO_AUTOMATICO (BDCODPROTOCOLO, BDCODEMP, BDREFERENCIA, BDCODSIS, BDTIPOPROTOCOLO, "
            "BDCHAVEDARF, BDDATAHORA) values (gen_id(GEN_TPROTOCOLO_AUTOMATICO, 1), " +
            IntToStr(prCodEmp) + ", " + IntToStr(prRef) + ", " + IntToStr(prCodSis) + ", 4, " + IntToStr(prChaveDarf) +
            ", " + QuotedStr(FormatDateTime("mm/dd/yyyy hh:nn:ss", prDataHora)) + ");"};
}

}  // namespace ondrel
