/*
 * Composes the statements that list pay-item natures, either with their mapping descriptions or as
 * the rows of a tree. The tree SQL is built from two shared pieces, so the filled tree and the
 * empty one have the same columns. Two methods only return text for the caller to run; the others
 * open the result in this manager.
 */
#include "payitems/uNaturezaVerbasDBMgr.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// A nature with three pay items yields three rows. The text ends in a blank so that a where or an
// order clause can follow directly.
const char* const kNatVerbasTreeSelect =
    "select nat.bdcodigo, nat.bddescnat, grp.bdcodver, ver.bddescver, nat.bdcodtrct, nat.bdcodesocial, "
    "nat.bdcodhnet from KRH_BASE_TNATUREZA_VERBAS nat "
    "left join KRH_BASE_TNATUREZA_VERBAS_GRUPO grp on (grp.bdcodigo = nat.bdcodigo) "
    "left join KRH_BASE_TVERBAS ver on (ver.bdcodver = grp.bdcodver) ";
const char* const kNatVerbasOrdem = "order by bdcodigo, bddescnat";
}  // namespace

void TNaturezaVerbasMGR::GetConsulta() {
    CommandText("select nat.bdcodigo, nat.bddescnat, nat.bdcodtrct, trct.bddescricao bddesctrct, nat.bdcodesocial, "
                "esoc.bddescricao bddescesocial, nat.bdcodhnet, rub.bddescricao bddeschnet "
                "from KRH_BASE_TNATUREZA_VERBAS nat "
                "left join KRH_BASE_TRUBRICAS rub on (rub.bdchave = nat.bdcodhnet) "
                "left join KRH_BASE_MTE_TCONFRESC trct on (trct.bdchaveconf = nat.bdcodtrct) "
                "left join KRH_BASE_TRUBRICAESOCIAL esoc on (esoc.bdchave = nat.bdcodesocial) " +
                    std::string(kNatVerbasOrdem),
                0);
}

std::string TNaturezaVerbasMGR::GetConsultaNodosTreeView() const {
    return "select bdcodigo, bddescnat from KRH_BASE_TNATUREZA_VERBAS order by bdcodigo, bddescnat";
}

std::string TNaturezaVerbasMGR::GetConsultaTreeView() const {
    return std::string(kNatVerbasTreeSelect) + kNatVerbasOrdem;
}

// The condition has to sit between the select and the order, which is why these are separate
// constants.
void TNaturezaVerbasMGR::SelectVazio() {
    CommandText(std::string(kNatVerbasTreeSelect) + "where nat.bdcodigo is null " + kNatVerbasOrdem, 0);
}

// Selects the bare table without joins, so the result holds only the table's own columns.
void TNaturezaVerbasMGR::Select_Edit(int prCodigo) {
    CommandText("select * from KRH_BASE_TNATUREZA_VERBAS where BDCODIGO = " + IntToStr(prCodigo), 0);
}

}  // namespace ondrel
