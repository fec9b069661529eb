/*
 * Keeps the table that pairs a rubric nature (BDCHAVE) with a pay item (BDCODVER): pairs are added
 * one at a time, removed by either side, and listed by nature. Each of these operations joins its
 * int arguments into a single statement and hands it to CommandText, with true for the writes and
 * 0 for the select.
 */
#include "esocial/uVerbasConfigRubricaeSocialDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TVerbasConfigRubricaeSocialMGR* TVerbasConfigRubricaeSocialMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TVerbasConfigRubricaeSocialMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TRUBRICAESOCIAL_VER"),
                                      std::string("KRH_BASE_TRUBRICAESOCIAL_VER"), dtFireBird, tpTable, std::string(""));
}

bool TVerbasConfigRubricaeSocialMGR::Inicializa() {
    TVerbasConfigRubricaeSocial::Inicializa();
    return true;
}

void TVerbasConfigRubricaeSocialMGR::InsertConfigVerbas(int prCodigo, int prCodVer) {
    CommandText("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCHAVE, BDCODVER) values (" + IntToStr(prCodigo) + "," +
                    IntToStr(prCodVer) + ")",
                true);
}

void TVerbasConfigRubricaeSocialMGR::DeleteConfigVerba(int prCodVer) {
    CommandText("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = " + IntToStr(prCodVer), true);
}

void TVerbasConfigRubricaeSocialMGR::DeleteConfigVerbas(int prCodigo) {
    CommandText("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCHAVE = " + IntToStr(prCodigo), true);
}

void TVerbasConfigRubricaeSocialMGR::SelectConfigVerbas(int prCodigo) {
    // The inner join is what drops a link whose pay item has no row in KRH_BASE_TVERBAS; a left
    // join would list it with a null description.
    CommandText("select X.BDCHAVE, X.BDCODVER, X.BDCODVER as \"Código\", Y.BDDESCVER, Y.BDDESCVER as \"Descrição da "
                "verba\" from KRH_BASE_TRUBRICAESOCIAL_VER X join KRH_BASE_TVERBAS Y on (Y.BDCODVER = X.BDCODVER) "
                "where X.BDCHAVE = " +
                    IntToStr(prCodigo),
                0);
}

}  // namespace ondrel
