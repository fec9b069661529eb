#include "framework/uContasPlanosMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TContasPlanosMGR* TContasPlanosMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TContasPlanosMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbContasPlanos",
                                                 "CENTROS_TPCC", dtFireBird, tpTable, std::string());
}

std::string TContasPlanosMGR::GetNivelAcimaConta(int prCodCentro, const std::string& prContaLonga) {
    std::string wConta = Trim(prContaLonga);
    if (wConta.empty()) return "";
    // One statement text whatever the code: the codes above are those the code starts with, a
    // dot right after them.
    Open("select first 1 BDCTALON from CENTROS_TPCC where BDCODCENTRO = ? and BDCTALON is not null "
         "and char_length(BDCTALON) < char_length(CAST(? AS VARCHAR(20))) "
         "and CAST(? AS VARCHAR(20)) starting with (BDCTALON || '.') order by char_length(BDCTALON) desc",
         {Variant(prCodCentro), Variant(wConta), Variant(wConta)});
    return IsEmpty() ? std::string() : Trim(FN("BDCTALON").AsString());
}

}  // namespace ondrel
