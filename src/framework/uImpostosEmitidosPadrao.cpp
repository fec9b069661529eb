#include "framework/uImpostosEmitidosPadrao.h"

#include <algorithm>
#include <memory>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uFeriadosMGR.h"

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
    TDateTime mes = IncMonth(EncodeDate(prRef / 100, prRef % 100, 1), 1);
    TDateTime venc = mes + (std::min(dia, DaysInMonth(mes)) - 1);
    std::unique_ptr<TFeriadosMGR> fer(TFeriadosMGR::CreateMgr(nullptr, false));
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
    return RoundTo(prValor * taxa / Currency(100), -2);
}

Currency TDarfEmitidosPadraoMGR::CalculaJuros(Currency prValor) {
    const TDateTime venc = DateOf(FN("BDDATAVCTO").AsDateTime());
    const TDateTime pgto = DateOf(FN("BDDATAPAGTO").AsDateTime());
    if (pgto.Val <= venc.Val) return Currency(0);
    const int mesVenc = YearOf(venc) * 12 + MonthOf(venc);
    const int mesPgto = YearOf(pgto) * 12 + MonthOf(pgto);
    if (mesPgto <= mesVenc) return Currency(0);
    return RoundTo(prValor / Currency(100), -2);
}

int TDarfEmitidosPadraoMGR::GetPerAtu() {
    const int ref = FN("BDREFERENCIA").AsInteger();
    switch (FPerApuImp) {
        case paTrimestral: return (ref / 100) * 10 + ((ref % 100) - 1) / 3 + 1;
        case paAnual: return ref / 100;
        default: return ref;
    }
}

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

int TImpostosEmitidosPadraoMGR::GetNovaChaveDarf(int /*prCodEmp*/) {
    TSQLMGRDoPool q;
    q->CommandText("select gen_id(GEN_TDARFPADRAO_CHAVE, 1) N from RDB$DATABASE", 0);
    return q->FN("N").AsInteger();
}

int& TProtocoloAutomatico::TiposProtocolo() {
    static int tipos = 0;
    return tipos;
}

std::vector<std::string> TProtocoloAutomatico::getProtocolarImposto(int prCodEmp, int prRef, int prCodSis,
                                                                   int prChaveDarf, TDateTime prDataHora) {
    return {"insert into TPROTOCOLO_AUTOMATICO (BDCODPROTOCOLO, BDCODEMP, BDREFERENCIA, BDCODSIS, BDTIPOPROTOCOLO, "
            "BDCHAVEDARF, BDDATAHORA) values (gen_id(GEN_TPROTOCOLO_AUTOMATICO, 1), " +
            IntToStr(prCodEmp) + ", " + IntToStr(prRef) + ", " + IntToStr(prCodSis) + ", 4, " + IntToStr(prChaveDarf) +
            ", " + QuotedStr(FormatDateTime("mm/dd/yyyy hh:nn:ss", prDataHora)) + ");"};
}

}  // namespace ondrel
