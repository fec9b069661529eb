/*
 * Lists the health-plan reimbursements of employees and dependants as one result, and creates the
 * object that runs the query. getConsultaValores turns FFiltroConsulta into one where clause and
 * puts it into both halves of a union, so the caller must fill the filter first. The outer select
 * then adds the names valid in each row's month and the descriptions of origin and operator.
 */
#include "unions_benefits/uKRH_EMP_REEMBOLSO_PLANOSAUDEDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// The name of a person of the row's month in a table by competence month: the latest row not
// after the month, the earliest when none is that old.
std::string NomeReembolsoNoMes(const std::string& prTabela, const std::string& prNome, const std::string& prColRef,
                               const std::string& prChave) {
    // The first sort key puts months up to U.BDREF ahead of later ones; the second, negated for
    // the former, takes the nearest month on either side. With names at months 5, 8 and 12, a row
    // of month 10 gets the keys (0,-5), (0,-8) and (1,12) and takes month 8; a row of month 3
    // takes month 5.
    return "(select first 1 N." + prNome + " from " + prTabela + " N where " + prChave + " order by iif(N." +
           prColRef + " <= U.BDREF, 0, 1), iif(N." + prColRef + " <= U.BDREF, -N." + prColRef + ", N." + prColRef +
           "))";
}

}  // namespace

TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR* TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_TREEMBOLSO_PLANOSAUDE"), std::string("KRH_EMP_TREEMBOLSO_PLANOSAUDE"), dtFireBird,
        tpTable, std::string());
}

void TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR::getConsultaValores() {
    const TFiltroConsulta& f = FFiltroConsulta;
    std::string w;
    // The first condition opens the where clause and later ones join with "and"; with no condition
    // w stays empty. Columns carry no alias because the same text serves two tables.
    auto add = [&](const std::string& c) { w += (w.empty() ? " where " : " and ") + (" " + c + " "); };
    if (f.wEmpresa > 0) {
        add("BDCODEMP = " + IntToStr(f.wEmpresa));
        if (f.wCol > 0) add("BDCODCOL = " + IntToStr(f.wCol));
    }
    if (f.wRef > 0) add("BDREF = " + IntToStr(f.wRef));
    if (f.wOrigem > 0) add("BDORIGEM = " + IntToStr(f.wOrigem));
    // The operator filter compares the operator, not the entry's sequence.
    if (f.wOperadora > 0) add("BDOPERADORA = " + IntToStr(f.wOperadora));
    bool wTemDigito = false;
    // The unsigned char matters: std::isdigit is undefined for negative values, which accented
    // letters can give as plain char. A text without digits, such as "./-", sets no filter.
    for (unsigned char c : f.wPrestador) wTemDigito = wTemDigito || std::isdigit(c);
    // The provider as typed, through the quoting helper: it is outside input.
    if (wTemDigito) add("BDPRESTADOR = " + QuotedStr(f.wPrestador));

    // Shared by both halves because union all matches columns by position, not by name.
    const std::string wColunas = "BDCODEMP, BDCODCOL, BDREF, BDORIGEM, BDORDEM, BDOPERADORA, BDPRESTADOR, BDREEMBOLSO, "
                                 "BDREEMBOLSORRA";
    // The first half names and types the union's columns: varchar(11) just fits 'Colaborador', and
    // the cast gives the employees' null dependant code an integer type. The outer joins keep
    // reimbursements whose origin or operator has no description.
    CommandText(
        "select U.bdtipo, U.BDCODEMP, U.BDCODCOL, " +
            NomeReembolsoNoMes("KRH_EMP_TCOLCON_CAD", "BDNOMCOL", "BDREFCOL",
                               "N.BDCODEMP = U.BDCODEMP and N.BDCODCOL = U.BDCODCOL") +
            " bdnomcol, U.bdcoddep, " +
            NomeReembolsoNoMes("KRH_EMP_TDEP_REF", "BDNOMEDPN", "BDREFDPN",
                               "N.BDCODEMP = U.BDCODEMP and N.BDCODCOL = U.BDCODCOL and N.BDCODDPN = U.BDCODDEP") +
            " bdnomedpn, U.bdref, U.bdorigem, ORI.BDDESCRICAO bddescorigem, U.bdordem, U.bdoperadora, "
            "OPE.BDDESCRICAO bddescoperadora, U.bdprestador, U.bdreembolso, U.bdreembolsorra from (select "
            "cast('Colaborador' as varchar(11)) bdtipo, cast(null as integer) bdcoddep, " +
            wColunas + " from KRH_EMP_TREEMBOLSO_PLANOSAUDE" + w + " union all select 'Dependente', BDCODDEP, " +
            wColunas + " from KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP" + w +
            ") U left outer join KRH_BASE_TORIGEM_REEMBOLSO ORI on (ORI.BDCODIGO = U.BDORIGEM) left outer join "
            "KRH_BASE_TCONVSAUDE OPE on (OPE.BDCODCONVENIO = U.BDOPERADORA)",
        0);
}

}  // namespace ondrel
