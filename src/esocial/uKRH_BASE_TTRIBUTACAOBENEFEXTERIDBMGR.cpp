/*
 * Looks up forms of taxation for income paid abroad, by a code typed as text or as a plain list of
 * code and description. The lookup checks the text first and passes the code as a parameter
 * through Open, while the list has no input and goes through CommandText.
 */
#include "esocial/uKRH_BASE_TTRIBUTACAOBENEFEXTERIDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR* TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TTRIBUTACAOBENEFEXTERI"), std::string("KRH_BASE_TTRIBUTACAOBENEFEXTERI"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR* TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TTRIBUTACAOBENEFEXTERI"), std::string("KRH_BASE_TTRIBUTACAOBENEFEXTERI"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::Inicializa() {
    TKRH_BASE_TTRIBUTACAOBENEFEXTERI::Inicializa();
    return true;
}

void TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::pSelectTributacoesExteriorCodigo(const std::string& prCodigo) {
    // The typed text never reaches the statement: a whole number is bound, anything else binds
    // a null, which no code equals.
    const std::string t = Trim(prCodigo);
    // Nine characters at most keep the value inside a 32-bit int: the largest, 999999999, is below
    // 2147483647. Blank text fails here too, once trimmed.
    bool numero = !t.empty() && t.size() <= 9;
    // The loop ends at the first character that fails. A minus sign counts only in first place and
    // with something after it, so "-5" passes, while "-", "1-2" and "+5" do not.
    for (size_t i = 0; numero && i < t.size(); ++i)
        numero = std::isdigit(static_cast<unsigned char>(t[i])) || (i == 0 && t[i] == '-' && t.size() > 1);
    Open("Select * from KRH_BASE_TTRIBUTACAOBENEFEXTERI Where BDCODCLAEXT = ?",
         {numero ? Variant(StrToInt(t)) : Variant::MakeNull()});
}

void TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::pSelectTributacoesExterior() {
    CommandText("Select X.BDCODCLAEXT, X.BDDESCCLAEXT from KRH_BASE_TTRIBUTACAOBENEFEXTERI X", 0);
}

}  // namespace ondrel
