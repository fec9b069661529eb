/*
 * Chooses, by kind of picture, the statement and index for the receipt's images, and keeps an
 * integration from writing the picture columns. Select_ReciboMensal sets the competence, opens the
 * statement and then applies the index, in that order. Kinds 1 to 3 read one picture and fill the
 * other column with a null BLOB, while kinds 4 and 5 start from the contract and join both
 * pictures to it.
 */
#include "people/uRH_COLCON_IMGDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

bool TRH_COLCON_IMGMGR::PodeAddCampoAtu(const std::string& prCampo) {
    bool pode = TMgrFamiliaRH::PodeAddCampoAtu(prCampo);
    if (GetTypePost() != tpIntegracao) return pode;
    static const char* const kImagens[] = {"BDFOTOCOL_IMG", "BDCPF_IMG", "BDRG_IMG",        "BDPIS_IMG",
                                           "BDCNH_IMG",     "BDCTPS_IMG", "BDTITELEITOR_IMG"};
    // The list is in capitals, so the column name is raised to match it whatever its case.
    const std::string campo = UpperCase(prCampo);
    for (const char* c : kImagens)
        if (campo == c) return false;
    return pode;
}

namespace {
// The employee conditions of kinds 4 and 5 on the contract's alias: in capitals, the columns
// qualified, joined by " and ".
std::string FiltroColaborador(const std::string& prEmpresas, const std::string& prColaboradores) {
    std::string filtro;
    for (const std::string* c : {&prEmpresas, &prColaboradores}) {
        if (c->empty()) continue;
        // The joined tables share these column names, so a bare one would be ambiguous: "BDCODEMP
        // = 1" and "BDCODCOL = 7" become "where COL.BDCODEMP = 1 and COL.BDCODCOL = 7".
        std::string f = AnsiReplaceStrEmpresa(UpperCase(*c), "BDCODEMP", "COL.BDCODEMP");
        f = QualificaCampoExterno(f, "BDCODCOL", "COL.BDCODCOL");
        filtro += (filtro.empty() ? "" : " and ") + f;
    }
    // With both conditions empty no "where" is added, and the statement covers every contract.
    return filtro.empty() ? filtro : "where " + filtro;
}

const char* const kFotoColaborador =
    "select COL.BDCODEMP, COL.BDCODCOL, COLI.BDFOTOCOL_IMG BDIMAGEM, ";
const char* const kJuncaoFoto =
    "from KRH_EMP_TCOLCON COL left outer join KRH_EMP_TCOLCON_IMG COLI on COLI.BDCODEMP = COL.BDCODEMP and "
    "COLI.BDCODCOL = COL.BDCODCOL ";
}  // namespace

std::string TRH_COLCON_IMGMGR::GetSQLReciboMensal(const std::string& prEmpresas, const std::string& prColaboradores,
                                                  int prTipoImagem) {
    switch (prTipoImagem) {
        case 1: {
            std::string sql = "select BDCODEMP,BDLOGOEMP BDIMAGEM_EMP, CAST(NULL AS BLOB) BDIMAGEM from TEMPRESAS_IMG ";
            if (!prEmpresas.empty()) sql += " where " + prEmpresas;
            return sql;
        }
        case 2: {
            // The tables are joined by equality, so a company without an HR accountant or office
            // gives no row; the joins already use "where", so the filter continues with " and ".
            std::string sql =
                "select EMP.BDCODEMP,ESC.BDLOGOESC BDIMAGEM_EMP, CAST(NULL AS BLOB) BDIMAGEM from VW_TEMPRESAS_REF "
                "EMP,TCONTADOR_PADRAO CONT,TESCRITORIO ESC where EMP.BDCODCONTRH = CONT.BDCODCONT and CONT.BDCODESC = "
                "ESC.BDCODESC ";
            if (!prEmpresas.empty())
                sql += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmpresas), "BDCODEMP", "EMP.BDCODEMP");
            return sql;
        }
        case 3: {
            std::string sql =
                "select BDCODEMP,BDCODCOL,BDFOTOCOL_IMG BDIMAGEM, CAST(NULL AS BLOB) BDIMAGEM_EMP from "
                "KRH_EMP_TCOLCON_IMG";
            // A single table is read here, so the conditions go in unqualified.
            std::string filtro = prEmpresas;
            if (!prColaboradores.empty()) filtro += (filtro.empty() ? "" : " and ") + prColaboradores;
            if (!filtro.empty()) sql += " where " + filtro;
            return sql;
        }
        case 4:
            return std::string(kFotoColaborador) + "EMP.BDLOGOEMP BDIMAGEM_EMP " + kJuncaoFoto +
                   "left outer join TEMPRESAS_IMG EMP on COL.BDCODEMP = EMP.BDCODEMP " +
                   FiltroColaborador(prEmpresas, prColaboradores);
        case 5:
            // Outer joins keep the employee's row, with a null logo, when the company has no
            // accountant or office.
            return std::string(kFotoColaborador) + "ESC.BDLOGOESC BDIMAGEM_EMP " + kJuncaoFoto +
                   "left outer join VW_TEMPRESAS_REF EMP on COL.BDCODEMP = EMP.BDCODEMP left outer join "
                   "TCONTADOR_PADRAO CONT on EMP.BDCODCONT = CONT.BDCODCONT left outer join TESCRITORIO ESC on "
                   "CONT.BDCODESC = ESC.BDCODESC " +
                   FiltroColaborador(prEmpresas, prColaboradores);
        default:
            return "select BDCODEMP,BDFOTOCOL_IMG BDIMAGEM from KRH_EMP_TCOLCON_IMG where BDCODEMP is null";
    }
}

std::string TRH_COLCON_IMGMGR::GetIndiceReciboMensal(int prTipoImagem) {
    // The employee column is indexed only for the kinds that select it; the others, unknown kinds
    // included, return just the company code.
    return prTipoImagem >= 3 && prTipoImagem <= 5 ? "BDCODEMP;BDCODCOL" : "BDCODEMP";
}

void TRH_COLCON_IMGMGR::Select_ReciboMensal(const std::string& prEmpresas, const std::string& prColaboradores,
                                            int prRef, int prTipoImagem) {
    familia_rh::DefineCompetencia(this, prRef);
    CommandText(GetSQLReciboMensal(prEmpresas, prColaboradores, prTipoImagem), 0);
    // The index asks for columns of the result: set once it is open.
    SetIndexFieldNamesProperty(GetIndiceReciboMensal(prTipoImagem));
}

}  // namespace ondrel
