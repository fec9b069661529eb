// The RHGestor collaborator layout 101: employees and autonomous workers with their registration,
// documents, contract, function, cost centres (one line per allocation of the month), bank, union,
// family and job stability. Allocations, dependents, leaves and stability are each read once and
// searched in memory.
#include <map>
#include <memory>
#include <tuple>

#include "core/uUtil_RH.h"
#include "exports/partners/uUtil_RHGestor.h"
#include "exports/partners/uUtil_RHGestor_Interno.h"
#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPreencheCombos_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"
#include "people/uColaborador.h"

namespace ondrel {

using namespace rhgestor_interno;

namespace {

// One output column of the main query, with its source on both sides of the union.
// GetSqlArquivo101 walks kColunas101 once and appends to the employee and the worker select lists
// together, so a row added here lands at the same position in both. UNION pairs columns by
// position, which is why both expressions of a row are mostly cast to the same type and a side
// without the data still supplies a constant or NULL.
struct TColuna101 {
    // The alias given on both sides; GeraArquivo101 reads the field under this name, so renaming
    // it means changing both places.
    const char* Nome;
    // Written against the aliases of the employee FROM clause (COLCON, COLCAD, DOCREF and so on).
    // The one placeholder used on this side is %QTFILHOSCOL%.
    const char* Empregado;
    // Written against the aliases of the worker FROM clause, where TDOC is a different table from
    // the TDOC of the employee part. Names between percent signs are filled in by
    // GetSqlArquivo101, most of them according to TipoExp; a new one needs a replacement there, or
    // the raw text reaches the database.
    const char* Autonomo;
};

// The main query's columns: the employee part's source and the autonomous worker part's.
const TColuna101 kColunas101[] = {
    {"BDCODEMP", "COLCON.BDCODEMP", "TSERV.BDCODEMP"},
    {"BDCODCOL", "COLCON.BDCODCOL", "TERC.BDCODTER"},
    {"BDEHTIPOCOL", "1", "0"},
    {"BDTER", "0", "1"},
    {"BDNOMCOL", "CAST(COLCAD.BDNOMCOL AS VARCHAR(100))", "CAST(TREF.BDNOMETER AS VARCHAR(100))"},
    {"BDLOGRCOL", "CAST(COLCAD.BDLOGRCOL AS VARCHAR(40))", "CAST(TREF.BDLOGRTER AS VARCHAR(40))"},
    {"BDENDCOL", "CAST(COLCAD.BDENDCOL AS VARCHAR(100))", "CAST(TREF.BDENDTER AS VARCHAR(100))"},
    {"BDNUMCOL", "CAST(COLCAD.BDNUMCOL AS VARCHAR(10))", "CAST(TREF.BDNUMTER AS VARCHAR(10))"},
    {"BDBAICOL", "CAST(COLCAD.BDBAICOL AS VARCHAR(60))", "CAST(TREF.BDBAITER AS VARCHAR(60))"},
    {"BDCEPCOL", "CAST(COLCAD.BDCEPCOL AS VARCHAR(10))", "CAST(TREF.BDCEPTER AS VARCHAR(10))"},
    {"BDNOMCID", "CID.BDNOMCID", "CID.BDNOMCID"},
    {"BDSIGLAUF", "UF.BDSIGLAUF", "UF.BDSIGLAUF"},
    {"BDDATANASCCOL", "COLCON.BDDATANASCCOL", "TRH.BDDATANASCTER"},
    {"BDCPFCOL", "CAST(COLCON.BDCPFCOL AS VARCHAR(20))", "CAST(TREF.BDCGCTER AS VARCHAR(20))"},
    {"BDRGCOL", "CAST(DOCREF.BDRGCOL AS VARCHAR(20))", "CAST(TDOCREF.BDRGTER AS VARCHAR(20))"},
    {"BDTITELEICOL", "CAST(COALESCE(TDOC.BDTITELEICOL, NDOC.BDTITELEICOL) AS VARCHAR(20))", "CAST('' AS VARCHAR(20))"},
    {"BDSECAOELEICOL", "CAST(COALESCE(TDOC.BDSECAOELEICOL, NDOC.BDSECAOELEICOL) AS VARCHAR(10))",
     "CAST('' AS VARCHAR(10))"},
    {"BDZONAELEICOL", "CAST(COALESCE(TDOC.BDZONAELEICOL, NDOC.BDZONAELEICOL) AS VARCHAR(10))",
     "CAST('' AS VARCHAR(10))"},
    {"BDCTPSCOL", "CAST(DOCREF.BDCTPSCOL AS VARCHAR(20))", "CAST(TDOCREF.BDCTPSTER AS VARCHAR(20))"},
    {"BDSERIECTPSCOL", "CAST(DOCREF.BDSERIECTPSCOL AS VARCHAR(10))", "CAST(TDOCREF.BDSERIECTPSTER AS VARCHAR(10))"},
    {"BDDSERIECTPSCOL", "CAST(DOCREF.BDDSERIECTPSCOL AS VARCHAR(10))", "CAST(TDOCREF.BDDSERIECTPSTER AS VARCHAR(10))"},
    {"BDPASSAPORTE", "CAST(' ' AS VARCHAR(20))", "CAST('' AS VARCHAR(20))"},
    {"BDCNHCOL", "CAST(DOCREF.BDCNHCOL AS VARCHAR(20))", "CAST(TDOCREF.BDCNHTER AS VARCHAR(20))"},
    {"BDCATCNHCOL", "CAST(DOCREF.BDCATCNHCOL AS VARCHAR(5))", "CAST(TDOCREF.BDCATCNHTER AS VARCHAR(5))"},
    {"BDDATAADMCOL", "COLCON.BDDATAADMCOL", "TERC.BDDATACADTER"},
    {"BDDATARESCISAO", "RESC.BDDATARESCISAO", "CAST(NULL AS DATE)"},
    {"BDCODTFUC", "FUC.BDCODTFUC", "TV.BDCODCBO"},
    {"BDDESCTFUC", "CAST(FUC.BDDESCTFUC AS VARCHAR(200))", "CAST(CBO.BDDESCCBO AS VARCHAR(200))"},
    {"BDCODCBO", "CAST(FUC.BDCODCBO AS VARCHAR(20))", "CAST(TV.BDCODCBO AS VARCHAR(20))"},
    {"BDEMAILCOL", "CAST(COALESCE(COLCAD.BDEMAILCOL, COLCAD.BDEMAIL2COL) AS VARCHAR(200))",
     "CAST(COALESCE(TREF.BDEMAILTER, TREF.BDEMAIL2TER) AS VARCHAR(200))"},
    {"BDSEXOCOL", "CAST(CASE COLCAD.BDSEXOCOL WHEN 1 THEN 'M' WHEN 0 THEN 'F' END AS VARCHAR(1))",
     "CAST(CASE TFISREF.BDSEXOTER WHEN 1 THEN 'M' WHEN 0 THEN 'F' END AS VARCHAR(1))"},
    {"BDDDDCOL", "CAST(COLCAD.BDDDDCOL AS VARCHAR(5))", "CAST(TREF.BDDDDTER AS VARCHAR(5))"},
    {"BDFONECOL", "CAST(COLCAD.BDFONECOL AS VARCHAR(20))", "CAST(TREF.BDFONETER AS VARCHAR(20))"},
    {"BDDDDCELCOL", "CAST(COLCAD.BDDDDCELCOL AS VARCHAR(5))", "CAST(TRH.BDDDDCELTER AS VARCHAR(5))"},
    {"BDCELCOL", "CAST(COLCAD.BDCELCOL AS VARCHAR(20))", "CAST(TRH.BDCELTER AS VARCHAR(20))"},
    {"BDESTCIVCOL", "COLCAD.BDESTCIVCOL", "TTREF.BDESTCIVTER"},
    {"BDGRAUINSTCOL", "COLCAD.BDGRAUINSTCOL", "TTREF.BDGRAUINSTTER"},
    {"BDDESCPAIS", "CAST(PRES.BDDESCPAIS AS VARCHAR(100))", "CAST(PRES.BDDESCPAIS AS VARCHAR(100))"},
    {"BDNOMMAECOL", "CAST(PAR.BDNOMMAECOL AS VARCHAR(100))", "CAST(TPAR.BDNOMEMAETER AS VARCHAR(100))"},
    {"BDNOMPAICOL", "CAST(PAR.BDNOMPAICOL AS VARCHAR(100))", "CAST(TPAR.BDNOMEPAITER AS VARCHAR(100))"},
    {"BDNOMCONJCOL", "CAST(PAR.BDNOMCONJCOL AS VARCHAR(100))", "CAST(TPAR.BDNOMECONJTER AS VARCHAR(100))"},
    {"BDSALBASECOL", "CAST(CD.BDSALBASECOL AS NUMERIC(18,4))", "CAST(0 AS NUMERIC(18,4))"},
    {"BDNOMEMP", "CAST(EREF.BDNOMEMP AS VARCHAR(100))", "CAST(%NOMEMP% AS VARCHAR(100))"},
    {"BDCNPJEMP", "CAST(EMP.BDCNPJEMP AS VARCHAR(20))", "CAST(%CNPJEMP% AS VARCHAR(20))"},
    {"BDCODPRES", "RESC.BDCODPRES", "0"},
    {"BDDESCPRES", "CAST(PRESC.BDDESCPRES AS VARCHAR(100))", "CAST('' AS VARCHAR(100))"},
    {"BDPCD", "CAST(IIF(UPPER(FIS.BDDEFCOL) = 'TRUE', 'SIM', 'NAO') AS VARCHAR(3))",
     "CAST(IIF(UPPER(TFISREF.BDDEFFISICOTER) = 'TRUE', 'SIM', 'NAO') AS VARCHAR(3))"},
    {"BDNOMCIDNASC", "CAST(CIDN.BDNOMCID AS VARCHAR(100))", "CAST(CIDN.BDNOMCID AS VARCHAR(100))"},
    {"BDMENOR_APRENDIZ", "CAST(IIF(FG.BDCATEGORIAESOCIAL = 103, 'SIM', 'NAO') AS VARCHAR(3))", "CAST('NAO' AS VARCHAR(3))"},
    {"BDPISCOL", "CAST(DOCREF.BDPISCOL AS VARCHAR(20))", "CAST(TDOCREF.BDPISTER AS VARCHAR(20))"},
    {"BDDATAEMICTPSCOL", "DOCREF.BDDATAEMICTPSCOL", "TDOCREF.BDDATAEMICTPSTER"},
    {"BDSIGLAUFCTPS", "UFCTPS.BDSIGLAUF", "UFCTPS.BDSIGLAUF"},
    {"BDDATAEMIRGCOL", "DOCREF.BDDATAEMIRGCOL", "TDOCREF.BDDATAEMIRGTER"},
    {"BDSIGLAUFRG", "UFRG.BDSIGLAUF", "UFRG.BDSIGLAUF"},
    {"BDRESERVISTACOL", "CAST(CDOC.BDRESERVISTACOL AS VARCHAR(30))", "CAST(TDOC.BDRESERVISTATER AS VARCHAR(30))"},
    {"BDDATAEMICNH", "DOCREF.BDDATAEMICNH", "TDOCREF.BDDATAEMICNH"},
    {"BDSIGLAUFCNH", "UFCNH.BDSIGLAUF", "UFCNH.BDSIGLAUF"},
    {"BDVENCCNHCOL", "DOCREF.BDVENCCNHCOL", "TDOCREF.BDVENCCNHTER"},
    {"BDHORASMENSAISCOL", "CAST(CALC.BDHORASMENSAISCOL AS NUMERIC(18,4))", "CAST(0 AS NUMERIC(18,4))"},
    {"BDDESCQH", "CAST(QH.BDDESCQH AS VARCHAR(100))", "CAST('' AS VARCHAR(100))"},
    {"BDCODQH", "PART.BDCODQH", "0"},
    {"BDMOTIVOADM", "CAST(' ' AS VARCHAR(50))", "CAST('' AS VARCHAR(50))"},
    {"BDDESCREGCONTR",
     "CAST(CASE WHEN FG.BDCATEGORIAESOCIAL = 901 THEN 'ESTAGIARIO' WHEN FG.BDCATEGORIAESOCIAL = 103 THEN 'APRENDIZ' "
     "WHEN FG.BDCATEGORIAESOCIAL BETWEEN 701 AND 781 THEN 'SOCIO/CONTRIBUINTE' ELSE 'CLT' END AS VARCHAR(30))",
     "CAST('AUTONOMO/PJ' AS VARCHAR(30))"},
    {"BDSUPERIOR", "0", "0"},
    {"BDCORCOL", "FIS.BDCORCOL", "TFISREF.BDRACACORTER"},
    {"BDNACIONALIDADE", "CAST(PORI.BDNACIONALIDADE AS VARCHAR(100))", "CAST(PNAS.BDNACIONALIDADE AS VARCHAR(100))"},
    {"BDCODFEBRABAN", "TB.BDCODFEBRABAN", "TB.BDCODFEBRABAN"},
    {"BDCODAGBAN", "CAST(TAG.BDCODAGBAN AS VARCHAR(20))", "CAST(TAG.BDCODAGBAN AS VARCHAR(20))"},
    {"BDCODAGBANDV", "CAST(TAG.BDCODAGBANDV AS VARCHAR(5))", "CAST(TAG.BDCODAGBANDV AS VARCHAR(5))"},
    {"BDCTADEPCOL", "CAST(BAN.BDCTADEPCOL AS VARCHAR(20))", "CAST(TBAN.BDCTADEPTER AS VARCHAR(20))"},
    {"BDDIGCTADEPCOL", "CAST(BAN.BDDIGCTADEPCOL AS VARCHAR(5))", "CAST(TBAN.BDDIGCTADEPTER AS VARCHAR(5))"},
    {"BDTIPOCTACOL", "BAN.BDTIPOCTACOL", "TBAN.BDTIPOCTATER"},
    {"BDPIX", "CAST(' ' AS VARCHAR(100))", "CAST(' ' AS VARCHAR(100))"},
    {"BDMATRICULA", "CAST(COLCON.BDMATRICULA AS VARCHAR(30))", "CAST('' AS VARCHAR(30))"},
    {"BDNMSOCIAL", "CAST(FIS.BDNMSOCIAL AS VARCHAR(100))", "CAST('' AS VARCHAR(100))"},
    {"BDDATATRFCOL", "PART.BDDATATRFCOL", "CAST(NULL AS DATE)"},
    {"BDCODSINTRAB", "CAST(CVINC.BDCODSINTRAB AS VARCHAR(20))", "CAST('' AS VARCHAR(20))"},
    {"BDDESCSINTRAB", "CAST(SIND.BDDESCSINTRAB AS VARCHAR(100))", "CAST('' AS VARCHAR(100))"},
    {"BDLIVROREGCOL", "CAST(ADM.BDLIVROREGCOL AS VARCHAR(20))", "CAST('' AS VARCHAR(20))"},
    {"BDDESCPAISORI", "CAST(PORI.BDDESCPAIS AS VARCHAR(100))", "CAST(PNAS.BDDESCPAIS AS VARCHAR(100))"},
    {"BDCALCVALTRANSCOL", "CAST(CALC.BDCALCVALTRANSCOL AS VARCHAR(5))", "CAST('FALSE' AS VARCHAR(5))"},
    {"BDREGJORTRAB", "PART.BDREGJORTRAB", "-1"},
    {"BDINDCCONTRAAPRENDIZ", "TES.BDINDCCONTRAAPRENDIZ", "0"},
    {"BDORDEM", "0", "0"},
    {"BDCODCENTRO", "0", "%CENTRO%"},
    {"BDCODTPCC", "0", "%TPCC%"},
    {"BDNOMCTA", "CAST('' AS VARCHAR(100))", "CAST(%NOMCTA% AS VARCHAR(100))"},
    {"QT_FILHOS", "%QTFILHOSCOL%", "%QTFILHOSTER%"},
};

// The header names in file order, closed by nullptr, which is how a reader finds the end. The 105
// names pair by position with the 105 values of the line built in GeraArquivo101; a column
// inserted or removed in one place must change at the same position in the other. TIPO_HABILITACAO
// stands here twice, and the line gives a value for both.
const char* const kCabecalho101[] = {
    "CODIGO", "NOME", "ENDERECO", "BAIRRO", "CIDADE", "ESTADO", "CEP", "NASCIMENTO", "CPF", "RG", "TITULO_ELEITOR",
    "CTPS", "PASSAPORTE", "HABILITACAO", "TIPO_HABILITACAO", "ADMISSAO", "DESLIGAMENTO", "COD_CARGO_ATUAL",
    "NOME_CARGO_ATUAL", "COD_DPTO_ATUAL", "NOME_DPTO_ATUAL", "EMAIL_CORPORATIVO", "SEXO", "FONE_RESIDENCIAL",
    "CELULAR", "FONE_COMERCIAL", "ESTADO_CIVIL", "QT_FILHOS", "NOME_MAE", "NOME_PAI", "TP_SANGUE", "SALARIO_NOMINAL",
    "MINIMO_GARANTIDO", "MEDIA_GANHO_VARIAVEIS", "COD_EMPRESA", "NOME_EMPRESA", "COD_AREA", "NOME_AREA",
    "COD_DEPARTAMENTO", "NOME_DEPARTAMENTO", "COD_SETOR", "NOME_SETOR", "COD_CARGO", "NOME_CARGO",
    "CODIGO_DESLIGAMENTO", "CAUSA_DEMISSAO", "PCD", "NATURALIDADE", "MENOR_APRENDIZ", "PIS", "DATA_EXPEDICAO_CTPS",
    "UF_EXPEDIDOR_CTPS", "DATA_EXPEDICAO_RG", "UF_EXPEDIDOR_RG", "RESERVISTA", "CARTEIRA_HABILITACAO",
    "EXPEDICAO_CARTEIRA_HABILITACAO", "TIPO_HABILITACAO", "UF_EXPEDIDOR_HABILITACAO", "VALIDADE_CNH",
    "QTDE_HORAS_MES", "HORARIO_TRABALHO", "COD_HORARIO_TRABALHO", "MOTIVO_ADMISSAO", "REGIME_CONTRATACAO",
    "SUPERIOR_IMEDIATO", "COD_ESCOLARIDADE", "DESCRICAO_ESCOLARIDADE", "DESCRICAO_RACA", "NACIONALIDADE",
    "CBO_CARGO", "EMAIL_PESSOAL", "COD_BANCO", "AGENCIA", "CONTA", "TIPO_CONTA", "PIX", "CNPJ", "APELIDO_FILIAL",
    "MAT_ESOCIAL", "MAT_SENIOR", "NOME_SOCIAL", "AFASTADO", "TIPO_ESTABILIDADE", "ADM_TRANSFERENCIA",
    "COD_SINDICATO", "NOME_SINDICATO", "NOME_CONJUGE", "NOME_FILHOS", "IDA_FILHOS", "NUM_LIVRO_CIVIL",
    "NUM_RESERVISTA", "ZONA_TIT_ELEITOR", "SEC_TIT_ELEITOR", "NOME_PAIS", "OPT_VALE_TRANSPORTE", "FORMATO_TRABALHO",
    "CODIGO_POSTO", "POSTO_TRABALHO", "COTA_APRENDIZ", "NAS_FILHOS", "CPF_FILHOS", "SEXO_FILHOS", "CPF_GESTOR",
    "POSSUI_ESTABILIDADE", nullptr};

// Replaces each occurrence from left to right and resumes the search after the inserted text, so a
// replacement that contains the searched text is not expanded again. The searched text must not be
// empty, since an empty one matches everywhere and the loop would not end. Example: "DR.BDCODTER =
// D.BDCODTER" with "DR." to "X." becomes "X.BDCODTER = D.BDCODTER"; the "D." stays because the
// whole "DR." has to match.
std::string Substitui101(std::string s, const std::string& de, const std::string& para) {
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
    return s;
}

// A column as stored: only a ";" or a line break, which would shift the later columns, becomes a blank.
std::string Cru101(const std::string& prTexto) {
    // Unlike TrataStrExp, this keeps accents, the full length and the outer blanks; each character
    // is swapped one for one, so the length does not change and CR LF becomes two blanks.
    std::string s = prTexto;
    for (char& c : s)
        if (c == ';' || c == '\r' || c == '\n') c = ' ';
    return s;
}

// "(47) 3333-4444": the area code in brackets when there is one, then the number unless empty or "-".
std::string Fone101(const std::string& prDDD, const std::string& prNumero) {
    // With both parts blank the result is empty. A number without an area code comes out with a
    // leading blank, which TrataStrExp trims when the line is built; an area code alone gives
    // "(47)".
    std::string r;
    if (!Trim(prDDD).empty()) r = "(" + Trim(prDDD) + ")";
    const std::string n = Trim(prNumero);
    if (!n.empty() && n != "-") r += " " + n;
    return r;
}

}  // namespace

// The array is a constant of this source, so the caller owns nothing and must stop at the closing
// nullptr.
const char* const* TRHGestor::CabecalhoArq101() { return kCabecalho101; }

// Builds the main statement: one select for employees and, unless workers are switched off, one
// for autonomous workers, joined by UNION ALL and sorted by company. Both use the columns of
// kColunas101, and BDTER (0 or 1) tells the reader which side a row came from. The cost centres of
// employees are not here; they come from GetSqlTomadores101, so that allocations do not multiply
// these rows.
std::string TRHGestor::GetSqlArquivo101() {
    const std::string comp = IntToStr(Competencia());
    const std::string ini = PrimeiroDia();
    // In a registration export the worker's company name, CNPJ and cost centre become constants.
    // Together with SELECT DISTINCT this folds a worker's services in one company that differ only
    // by centre into one row. In the other export kinds the centre is part of the row, so two
    // services in two centres give two rows.
    const bool cadastro = TipoExp == tteCadastro;
    // Builds a correlated sub-select that counts the dependents of the outer row's person.
    // prChaves ties the dependent's dated row to the dependent, and prDono ties the dependent to
    // the person in the outer query; the remaining arguments are the column names, which differ
    // between the employee and the worker tables.
    auto depCount = [&](const std::string& prTabela, const std::string& prRef, const std::string& prChaves,
                        const std::string& prDono, const std::string& prParent, const std::string& prCodDep,
                        const std::string& prRefDep) {
        // A dependent may have several dated rows, so the inner MAX picks the latest one not after
        // the competence month. Its key condition is prChaves with the alias DR turned into X. A
        // dependent whose first row is later than the month is not counted. The kinship codes are
        // the same list as in GetSqlArquivo101Depen; both must change together, or QT_FILHOS would
        // disagree with the lists of names and ages.
        return "(SELECT COUNT(*) FROM " + prTabela + " D JOIN " + prRef + " DR ON (" + prChaves + " AND DR." + prCodDep +
               " = D." + prCodDep + " AND DR." + prRefDep + " = (SELECT MAX(X." + prRefDep + ") FROM " + prRef +
               " X WHERE " + Substitui101(prChaves, "DR.", "X.") + " AND X." + prCodDep + " = D." + prCodDep +
               " AND X." + prRefDep + " <= " + comp + ")) WHERE " + prDono + " AND DR." + prParent +
               " IN (0, 4, 6, 10))";
    };
    // An employee is identified by company and code together, so both columns appear in the key
    // and in the owner condition. Leaving the company out would count the dependents of employees
    // with the same code in other companies.
    const std::string qtCol = depCount("KRH_EMP_TDEP", "KRH_EMP_TDEP_REF", "DR.BDCODEMP = D.BDCODEMP AND DR.BDCODCOL = D.BDCODCOL",
                                       "D.BDCODEMP = COLCON.BDCODEMP AND D.BDCODCOL = COLCON.BDCODCOL",
                                       "BDPARENESCODPN", "BDCODDPN", "BDREFDPN");
    // A worker's code stands alone, without a company, so a worker who serves two companies has
    // the same count in both.
    const std::string qtTer = depCount("KRH_BASE_TTERC_TDEP", "KRH_BASE_TTERC_TDEP_REF", "DR.BDCODTER = D.BDCODTER",
                                       "D.BDCODTER = TERC.BDCODTER", "BDPARENESCODPNTERC", "BDCODDPNTERC", "BDREFDPN");
    // The two select lists grow in step in the loop below, one entry each per column.
    std::string colsEmp, colsTer;
    for (const TColuna101& c : kColunas101) {
        std::string e = Substitui101(c.Empregado, "%QTFILHOSCOL%", qtCol);
        std::string t = Substitui101(c.Autonomo, "%QTFILHOSTER%", qtTer);
        // Each replacement goes inside the CAST already written in the table, so the column keeps
        // its type whichever value is chosen. An empty company name here is the case in which
        // GeraArquivo101 falls back to the name shown in the company edit.
        t = Substitui101(t, "%NOMEMP%", cadastro ? "''" : "SEREF.BDNOMEMP");
        t = Substitui101(t, "%CNPJEMP%", cadastro ? "''" : "SEMP.BDCNPJEMP");
        t = Substitui101(t, "%CENTRO%", cadastro ? "0" : "COALESCE(TSERV.BDCODCENTRO, 0)");
        t = Substitui101(t, "%TPCC%", cadastro ? "0" : "COALESCE(TSERV.BDCODTPCC, 0)");
        t = Substitui101(t, "%NOMCTA%", cadastro ? "''" : "SCC.BDNOMCTA");
        // The separator is added before each entry except the first. The alias is repeated on the
        // worker side for readability; the names of the union's result come from the first select.
        colsEmp += std::string(colsEmp.empty() ? "" : ", ") + e + " AS " + c.Nome;
        colsTer += std::string(colsTer.empty() ? "" : ", ") + t + " AS " + c.Nome;
    }
    // Returns a LEFT JOIN on company and employee with its bracket still open. Each use must close
    // it with ")" or first add a further condition, as the tables with a reference do with " AND
    // FIS.BDREFCOL = COLCAD.BDREFCOL)". The left join keeps an employee who has no row in that
    // table, with nulls in its columns.
    auto ec = [](const char* prAlias, const char* prTabela) {
        return std::string(" LEFT JOIN ") + prTabela + " " + prAlias + " ON (" + prAlias +
               ".BDCODEMP = COLCON.BDCODEMP AND " + prAlias + ".BDCODCOL = COLCON.BDCODCOL";
    };
    // The inner joins decide who appears: an employee needs a registration row, a document row of
    // the same reference and the company rows. Most dated tables are tied to COLCAD.BDREFCOL so
    // that one line does not mix references. The admission data is the exception: it takes its
    // latest row up to that reference, because it need not have a row for each one.
    std::string empregados =
        "SELECT " + colsEmp +
        " FROM KRH_EMP_TCOLCON COLCON"
        " JOIN VW_KRH_EMP_TCOLCON_CAD COLCAD ON (COLCAD.BDCODEMP = COLCON.BDCODEMP AND COLCAD.BDCODCOL = COLCON.BDCODCOL)"
        " JOIN KRH_EMP_TCOLCON_DOCREF DOCREF ON (DOCREF.BDCODEMP = COLCON.BDCODEMP AND DOCREF.BDCODCOL = "
        "COLCON.BDCODCOL AND DOCREF.BDREFCOL = COLCAD.BDREFCOL)"
        " JOIN TEMPRESAS EMP ON (EMP.BDCODEMP = COLCON.BDCODEMP)"
        " JOIN VW_TEMPRESAS_REF EREF ON (EREF.BDCODEMP = COLCON.BDCODEMP)"
        " LEFT JOIN TCIDADE CIDN ON (CIDN.BDCODCID = COLCON.BDCODCIDNASC)"
        " LEFT JOIN TCIDADE CID ON (CID.BDCODCID = COLCAD.BDCODCID)"
        " LEFT JOIN TUF UF ON (UF.BDCODUF = CID.BDCODUF)"
        " LEFT JOIN TPAIS PRES ON (PRES.BDCODPAIS = COLCAD.BDCODPAISRES)"
        " LEFT JOIN TUF UFCTPS ON (UFCTPS.BDCODUF = DOCREF.BDCODUF)"
        " LEFT JOIN TUF UFRG ON (UFRG.BDCODUF = DOCREF.BDCODUFRG)"
        " LEFT JOIN TUF UFCNH ON (UFCNH.BDCODUF = DOCREF.BDUFCNH)" +
        ec("CDOC", "KRH_EMP_TCOLCON_DOC") + ")" + ec("TDOC", "KRH_EMP_TCOL_DOC") + ")" +
        ec("NDOC", "KRH_EMP_TCON_DOC") + ")" + ec("RESC", "KRH_EMP_TRESCISAO") + ")" +
        " LEFT JOIN KRH_BASE_TPREPRESC PRESC ON (PRESC.BDCODPRES = RESC.BDCODPRES)" +
        ec("CD", "VW_KRH_EMP_TCOLCON_CALCDIA") + ")" + ec("VD", "VW_KRH_EMP_TCOL_VINCDIA") + ")" +
        " LEFT JOIN KRH_FUNCOES_TFUC FUC ON (FUC.BDCODPLAFUC = VD.BDCODPLAFUC AND FUC.BDCODTFUC = VD.BDCODTFUC)" +
        ec("CVINC", "KRH_EMP_TCOL_VINC") + " AND CVINC.BDREFCOL = COLCAD.BDREFCOL)" +
        " LEFT JOIN KRH_BASE_TSINDTRAB SIND ON (SIND.BDCODSINTRAB = CVINC.BDCODSINTRAB)" +
        ec("ADM", "KRH_EMP_TCOL_ADM") +
        " AND ADM.BDREFCOL = (SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOL_ADM X WHERE X.BDCODEMP = COLCON.BDCODEMP AND "
        "X.BDCODCOL = COLCON.BDCODCOL AND X.BDREFCOL <= COLCAD.BDREFCOL))" +
        ec("PAR", "KRH_EMP_TCOL_PARENT") + ")" +
        " LEFT JOIN VW_KRHF_BASE_TEMPESOCIAL TES ON (TES.BDCODEMP = COLCON.BDCODEMP)" +
        ec("FIS", "KRH_EMP_TCOLCON_FIS") + " AND FIS.BDREFCOL = COLCAD.BDREFCOL)" +
        ec("FG", "KRHF_EMP_TCOLCON_FGTSGPS") + " AND FG.BDREFCOL = COLCAD.BDREFCOL)" +
        ec("CALC", "KRHF_EMP_TCOL_CALC") + " AND CALC.BDREFCOL = COLCAD.BDREFCOL)" +
        ec("PART", "KRH_EMP_TCOLCON_PARTIDA") + ")" +
        " LEFT JOIN KRH_BASE_TQH QH ON (QH.BDCODPQUA = PART.BDCODPQUA AND QH.BDCODQH = PART.BDCODQH)" +
        ec("HIST", "KRH_EMP_TCOL_HIST") + ")" +
        " LEFT JOIN TPAIS PORI ON (PORI.BDCODPAIS = HIST.BDCODPAIS)" +
        ec("BAN", "KRHF_EMP_TCOLCON_BANCO") + " AND BAN.BDREFCOL = COLCAD.BDREFCOL)" +
        " LEFT JOIN TBANCOS TB ON (TB.BDCODBAN = BAN.BDCODBAN)"
        " LEFT JOIN TBANCOS_AG TAG ON (TAG.BDCODBAN = BAN.BDCODBAN AND TAG.BDCODAG = BAN.BDCODAG)";
    std::string where;
    // An empty company condition is replaced by "1 = 1", so that the conditions added next can
    // start with "and". The termination test keeps those without a termination and those who left
    // on or after the first day of the month: for May, someone who left on 10 May stays and
    // someone who left on 30 April is dropped.
    const std::string emp = CondEmp("COLCON.BDCODEMP");
    where += emp.empty() ? "1 = 1" : emp;
    where += " and ((RESC.BDDATARESCISAO IS NULL) or (RESC.BDDATARESCISAO >= " + ini + ")) ";
    // A selection means several marked employees or one code above zero; a missing edit or a zero
    // code counts as no selection and adds no condition.
    const bool temSelecao = CodCol && (CodCol->MultiSelectCount() > 0 || CodCol->ValorInteger() > 0);
    // Employees admitted since the first day of the month come along with the chosen ones. The
    // outer brackets matter: without them the "or" would escape the company and termination
    // conditions. For tteMOrVa the selection is not applied. GetSqlArquivo101Depen repeats this
    // rule and has to stay in step with it.
    if (temSelecao && TipoExp != tteMOrVa)
        where += " AND ((" + CondCol("COLCON.BDCODCOL") + ") or (COLCON.BDDATAADMCOL >= " + ini + ")) ";
    empregados += " WHERE " + where;

    // The union is wrapped in an outer select so that the final ORDER BY can sort the combined
    // rows by column name.
    std::string sql = "SELECT * FROM ( " + empregados;
    // The word is compared without regard to case or outer blanks. Empty text is a different case:
    // it leaves the worker part in, without a filter.
    if (AnsiUpperCase(Trim(CodAutTerc)) != "NENHUM") {
        const std::string empServ = CondEmp("TSERV.BDCODEMP");
        // The reference of the worker's registration comes from the view TRM, and the dated worker
        // tables are matched to that same value. The function data (TV) is the exception, with its
        // latest row up to the competence month.
        const std::string refTer = "TRM.BDREFEMP";
        // The join with the services decides which workers appear: with Historico those with a
        // service up to the month, otherwise those with one in exactly that month. Several
        // services can match one worker, hence the DISTINCT. The company condition sits on the
        // service because a worker has no company of their own.
        std::string autonomos =
            "SELECT DISTINCT " + colsTer +
            " FROM TTERCEIRO TERC"
            " JOIN VW_TTERCEIRO_REF_MAX_MIN TRM ON (TRM.BDCODTER = TERC.BDCODTER)"
            " JOIN TTERCEIRO_REF TREF ON (TREF.BDCODTER = TERC.BDCODTER AND TREF.BDREFEMP = " + refTer + ")"
            " JOIN KRH_BASE_TSERVTERC TSERV ON (TSERV.BDCODTER = TERC.BDCODTER AND TSERV.BDREFSERV " +
            (Historico ? "<= " : "= ") + comp + (empServ.empty() ? "" : " AND " + empServ) + ")"
            " JOIN TEMPRESAS SEMP ON (SEMP.BDCODEMP = TSERV.BDCODEMP)"
            " LEFT JOIN VW_TEMPRESAS_REF_MAX_MIN SERM ON (SERM.BDCODEMP = TSERV.BDCODEMP)"
            " LEFT JOIN TEMPRESAS_REF SEREF ON (SEREF.BDCODEMP = SERM.BDCODEMP AND SEREF.BDREFEMP = SERM.BDREFEMP)"
            " LEFT JOIN CENTROS_TPCC SCC ON (SCC.BDCODCENTRO = TSERV.BDCODCENTRO AND SCC.BDCODTPCC = TSERV.BDCODTPCC)"
            " LEFT JOIN KRH_BASE_TTERC_REF TTREF ON (TTREF.BDCODTER = TERC.BDCODTER AND TTREF.BDREFTERC = " + refTer + ")"
            " LEFT JOIN TTERCEIRO_RH TRH ON (TRH.BDCODTER = TERC.BDCODTER)"
            " LEFT JOIN KRH_BASE_TTERC_DOCREF TDOCREF ON (TDOCREF.BDCODTER = TERC.BDCODTER AND TDOCREF.BDREFTERC = " +
            refTer + ")"
            " LEFT JOIN KRH_BASE_TTERC_DOC TDOC ON (TDOC.BDCODTER = TERC.BDCODTER)"
            " LEFT JOIN KRH_BASE_TTERC_VINC TV ON (TV.BDCODTER = TERC.BDCODTER AND TV.BDREFTERC = (SELECT MAX(X.BDREFTERC) "
            "FROM KRH_BASE_TTERC_VINC X WHERE X.BDCODTER = TERC.BDCODTER AND X.BDREFTERC <= " + comp + "))"
            " LEFT JOIN KRH_BASE_TCBO CBO ON (CBO.BDCODCBO = TV.BDCODCBO)"
            " LEFT JOIN KRH_BASE_TTERC_FISREF TFISREF ON (TFISREF.BDCODTER = TERC.BDCODTER AND TFISREF.BDREFTERC = " +
            refTer + ")"
            " LEFT JOIN KRH_BASE_TTERC_PARENT TPAR ON (TPAR.BDCODTER = TERC.BDCODTER)"
            " LEFT JOIN KRHF_BASE_TTERC_BANCO TBAN ON (TBAN.BDCODTER = TERC.BDCODTER AND TBAN.BDREFTERC = " + refTer + ")"
            " LEFT JOIN TBANCOS TB ON (TB.BDCODBAN = TBAN.BDCODBAN)"
            " LEFT JOIN TBANCOS_AG TAG ON (TAG.BDCODBAN = TBAN.BDCODBAN AND TAG.BDCODAG = TBAN.BDCODAG)"
            " LEFT JOIN TCIDADE CID ON (CID.BDCODCID = TREF.BDCODCID)"
            " LEFT JOIN TUF UF ON (UF.BDCODUF = CID.BDCODUF)"
            " LEFT JOIN TCIDADE CIDN ON (CIDN.BDCODCID = TRH.BDCODCIDNASCTER)"
            " LEFT JOIN TPAIS PRES ON (PRES.BDCODPAIS = TREF.BDCODPAISRES)"
            " LEFT JOIN TPAIS PNAS ON (PNAS.BDCODPAIS = TRH.BDCODPAISNAS)"
            " LEFT JOIN TUF UFCTPS ON (UFCTPS.BDCODUF = TDOCREF.BDCODUFCTPS)"
            " LEFT JOIN TUF UFRG ON (UFRG.BDCODUF = TDOCREF.BDCODUFRG)"
            " LEFT JOIN TUF UFCNH ON (UFCNH.BDCODUF = TDOCREF.BDCODUFCNH)";
        // The host's condition goes into the statement as it is, so it has to be valid SQL on the
        // columns of TERC.
        if (!Trim(CodAutTerc).empty()) autonomos += " WHERE " + CodAutTerc;
        // UNION ALL keeps the rows of both parts without comparing them; an employee and a worker
        // cannot be the same row, since BDTER differs.
        sql += " UNION ALL " + autonomos;
    }
    // one file per company: a company's rows together, an employee's rows in a fixed order
    sql += " ) ORDER BY BDCODEMP, BDTER, BDCODCOL";
    SalvaTextoArquivoProjeto("ExportacaoRhGestor101.sql", sql);
    return sql;
}

// Returns one row per dependent with a three-part key: employees fill company and employee and
// leave BDCODTER at 0, workers leave the first two at 0 and fill BDCODTER. GeraArquivo101 uses the
// three columns as its map key, so the zeros have to stay.
std::string TRHGestor::GetSqlArquivo101Depen() {
    const std::string comp = IntToStr(Competencia());
    const std::string ini = PrimeiroDia();
    std::string emp = CondEmp("COLCON.BDCODEMP");
    // The age is counted in days up to today, not up to the competence month, and divided by
    // 365.25: 3700 days give about 10.13, from which GeraArquivo101 keeps 10. A missing birth date
    // makes both the age and the year null.
    std::string empregados =
        "SELECT COLCON.BDCODEMP, COLCON.BDCODCOL, 0 AS BDCODTER, CAST(DR.BDNOMEDPN AS VARCHAR(100)) AS BDNOMEDPN, "
        "DR.BDDATANASCDPN, CAST((CURRENT_DATE - DR.BDDATANASCDPN) / 365.25 AS NUMERIC(18,4)) AS IDADEDPN, "
        "EXTRACT(YEAR FROM DR.BDDATANASCDPN) AS ANODPN, CAST(DR.BDCPFDPN AS VARCHAR(20)) AS BDCPFDPN, "
        "D.BDCODDPN AS BDORDEMDPN "
        "FROM KRH_EMP_TDEP D JOIN KRH_EMP_TCOLCON COLCON ON (COLCON.BDCODEMP = D.BDCODEMP AND COLCON.BDCODCOL = "
        "D.BDCODCOL) JOIN KRH_EMP_TDEP_REF DR ON (DR.BDCODEMP = D.BDCODEMP AND DR.BDCODCOL = D.BDCODCOL AND "
        "DR.BDCODDPN = D.BDCODDPN AND DR.BDREFDPN = (SELECT MAX(X.BDREFDPN) FROM KRH_EMP_TDEP_REF X WHERE X.BDCODEMP = "
        "D.BDCODEMP AND X.BDCODCOL = D.BDCODCOL AND X.BDCODDPN = D.BDCODDPN AND X.BDREFDPN <= " + comp + ")) "
        "WHERE DR.BDPARENESCODPN IN (0, 4, 6, 10)";
    // The query already has a WHERE for the kinship, so an empty company condition adds nothing
    // and no "1 = 1" is needed here.
    if (!emp.empty()) empregados += " AND " + emp;
    const bool temSelecao = CodCol && (CodCol->MultiSelectCount() > 0 || CodCol->ValorInteger() > 0);
    // The same people as in the main statement, including those admitted since the first day of
    // the month; otherwise a newly admitted employee would be exported with a count in QT_FILHOS
    // but empty lists.
    if (temSelecao && TipoExp != tteMOrVa)
        empregados += " AND ((" + CondCol("COLCON.BDCODCOL") + ") or (COLCON.BDDATAADMCOL >= " + ini + ")) ";
    std::string sql = "SELECT * FROM ( " + empregados;
    if (AnsiUpperCase(Trim(CodAutTerc)) != "NENHUM") {
        // These columns pair by position with the employee select and take its names, so their
        // order has to match. There is no company condition: dependents of workers outside the
        // chosen companies are read too, and they simply find no line that looks them up.
        std::string aut =
            "SELECT 0 AS BDCODEMP, 0 AS BDCODCOL, TERC.BDCODTER, CAST(DR.BDNOMEDPNTERC AS VARCHAR(100)), "
            "DR.BDDATANASCDPNTERC, CAST((CURRENT_DATE - DR.BDDATANASCDPNTERC) / 365.25 AS NUMERIC(18,4)), "
            "EXTRACT(YEAR FROM DR.BDDATANASCDPNTERC), CAST(DR.BDCPFDPNTERC AS VARCHAR(20)), D.BDCODDPNTERC "
            "FROM KRH_BASE_TTERC_TDEP D JOIN TTERCEIRO TERC ON (TERC.BDCODTER = D.BDCODTER) "
            "JOIN KRH_BASE_TTERC_TDEP_REF DR ON (DR.BDCODTER = D.BDCODTER AND DR.BDCODDPNTERC = D.BDCODDPNTERC AND "
            "DR.BDREFDPN = (SELECT MAX(X.BDREFDPN) FROM KRH_BASE_TTERC_TDEP_REF X WHERE X.BDCODTER = D.BDCODTER AND "
            "X.BDCODDPNTERC = D.BDCODDPNTERC AND X.BDREFDPN <= " + comp + ")) "
            "WHERE DR.BDPARENESCODPNTERC IN (0, 4, 6, 10)";
        if (!Trim(CodAutTerc).empty()) aut += " AND " + CodAutTerc;
        sql += " UNION ALL " + aut;
    }
    // BDORDEMDPN comes last so that one person's dependents follow the order of their codes; that
    // is the order of the names, ages, years and CPFs in the file.
    sql += " ) ORDER BY BDCODEMP, BDCODCOL, BDCODTER, BDORDEMDPN";
    SalvaTextoArquivoProjeto("ExportacaoRhGestor101Depen.sql", sql);
    return sql;
}

// Asks the stability procedure for one kind. The number passed is the value of the enum itself, so
// the members of TTipoEstab must keep their numbers.
std::string TRHGestor::GetSqlArquivo101Estab(TTipoEstab prTipoEstab) {
    const auto data = [&](bool prUltimo) {
        const int r = Competencia();
        const std::string d = prUltimo ? UltimoDia() : PrimeiroDia();   // 'yyyy-mm-dd'
        (void)r;
        // The source text carries its own quotes, so position 0 is a quote and the year starts at
        // 1, the month at 6 and the day at 9. '2024-05-31' becomes '05-31-2024', month first, with
        // new quotes around it.
        return QuotedStr(d.substr(6, 2) + "-" + d.substr(9, 2) + "-" + d.substr(1, 4));
    };
    // The company condition travels as quoted text and is written on BDCODEMP without an alias,
    // because it is the procedure that applies it and not this statement. With no condition the
    // argument is an empty text.
    const std::string sql = " SELECT * FROM SP_ESTABILIDADE_COL(" + IntToStr(int(prTipoEstab)) + ", " +
                            QuotedStr(CondEmp("BDCODEMP")) + ", '', " + IntToStr(Competencia()) + ", 1, " + data(false) +
                            ", " + data(true) + ", '', '', '', '')";
    // The kind is part of the file name, so the three statements of one run do not share a file.
    SalvaTextoArquivoProjeto("Sql_Relatorio_Estabilidade " + IntToStr(int(prTipoEstab)) + ".SQL", sql);
    return sql;
}

// The allocations come from a procedure for the period from the first to the last day of the
// month. The company condition is passed to it as text on alias COLCON, which this statement does
// not define, or as null when there is none. An allocation whose cost centre account is not found
// falls out at the inner join; the customer is optional.
std::string TRHGestor::GetSqlTomadores101() {
    const std::string emp = CondEmp("COLCON.BDCODEMP");
    const std::string sql =
        "SELECT CCREF.BDCODEMP, CCREF.BDCODCOL, CCREF.BDORDEM, TPCC.BDNOMCTA, CCREF.BDCODTPCC, TOM.BDCNPJTOM "
        "FROM KRHF_SP_TPREPFN_REF(" + IntToStr(Competencia()) + ", " + (emp.empty() ? "null" : QuotedStr(emp)) +
        ", null, " + PrimeiroDia() + ", " + UltimoDia() + ", 'TRUE') CCREF "
        "JOIN CENTROS_TPCC TPCC ON (TPCC.BDCODCENTRO = CCREF.BDCODCENTRO AND TPCC.BDCODTPCC = CCREF.BDCODTPCC) "
        "LEFT JOIN KRH_BASE_TCUSTOM TOM ON (TOM.BDCODCENTRO = CCREF.BDCODCENTRO AND TOM.BDCODTPCC = CCREF.BDCODTPCC) "
        "ORDER BY CCREF.BDCODEMP, CCREF.BDCODCOL, CCREF.BDORDEM";
    SalvaTextoArquivoProjeto("ExportacaoRhGestor_SQLTomador.sql", sql);
    return sql;
}

// Loads the dependents, leaves, stability and allocations into maps first, then runs the main
// query and writes one line per worker row and one per allocation of an employee. Keeping the side
// data in memory avoids a query per person. The result is that of the last step, the delivery of
// the files; having nobody to export is not a failure.
bool TRHGestor::GeraArquivo101() {
    if (FStatusProcesso) FStatusProcesso->SetLabel2("Gerando 101 - Arquivo de Colaboradores...");
    // Everything the lines need beside the main rows, read once and kept by person.
    using TChave = std::tuple<int, int, int>;   // company, employee, worker
    // The values are kept as the text that goes into the file, with an empty text for what is
    // unknown.
    struct TDependente {
        std::string Nome, Idade, Ano, CPF;
    };
    std::map<TChave, std::vector<TDependente>> dependentes;
    {
        // Each lookup has its own query object, released at the end of its block, so that FDAOExp
        // stays free for the main query.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(GetSqlArquivo101Depen(), 0);
        // The fields are looked up by name once, before the loop, and then read for each current
        // row.
        TField &fE = q->FN("BDCODEMP"), &fC = q->FN("BDCODCOL"), &fT = q->FN("BDCODTER"), &fN = q->FN("BDNOMEDPN"),
               &fI = q->FN("IDADEDPN"), &fA = q->FN("ANODPN"), &fCpf = q->FN("BDCPFDPN");
        for (q->First(); !q->Eof(); q->Next()) {
            TDependente d;
            d.Nome = fN.AsString();
            // The conversion to int drops the fraction, so 10.9 years is still 10. Without the
            // null test an unknown birth date would be exported as age 0.
            d.Idade = fI.IsNull() ? "" : IntToStr(int(fI.AsFloat()));
            d.Ano = fA.IsNull() ? "" : IntToStr(fA.AsInteger());
            d.CPF = fCpf.AsString();
            // A CPF that holds just the punctuation of its mask counts as not given.
            if (d.CPF == "   .   .   -") d.CPF.clear();
            // Rows with the same key are appended, so the order of the query is kept inside each
            // person.
            dependentes[TChave{fE.AsInteger(), fC.AsInteger(), fT.AsInteger()}].push_back(d);
        }
    }
    // Only the presence of a key matters: an employee with several leaves is stored once. The rows
    // come from the statement of layout 303, called with its prApenasMais15 filter on, so a change
    // to that filter also changes the AFASTADO column here.
    std::map<std::pair<int, int>, bool> afastados;
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(GetSqlArquivo303(true), 0);
        for (q->First(); !q->Eof(); q->Next()) afastados[{q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()}] = true;
    }
    std::map<std::pair<int, int>, std::string> estabilidade;   // the first kind found
    // The order of this list is the order of precedence. An employee with stability by CIPA and by
    // vacation is exported as "CIPA", because that kind is read first.
    for (TTipoEstab tipo : {testabSituacao, testabCipa, testabFerias}) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(GetSqlArquivo101Estab(tipo), 0);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::pair<int, int> k{q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()};
            // Keeps the kind already found; within one kind the first row wins too.
            if (estabilidade.count(k)) continue;
            // BDDESCSIT is read for testabSituacao alone; the other two kinds are a fixed text.
            estabilidade[k] = tipo == testabSituacao ? "Situação - " + q->FN("BDDESCSIT").AsString()
                              : tipo == testabCipa   ? std::string("CIPA")
                                                     : std::string("Férias");
        }
    }
    // A vector per employee, since a split allocation has several rows; they stay in the
    // allocation order of the query.
    std::map<std::pair<int, int>, std::vector<std::pair<int, std::string>>> tomadores;
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(GetSqlTomadores101(), 0);
        for (q->First(); !q->Eof(); q->Next())
            tomadores[{q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()}].emplace_back(
                q->FN("BDCODTPCC").AsInteger(), q->FN("BDNOMCTA").AsString());
    }

    FDAOExp->CommandText(GetSqlArquivo101(), 0);
    // With no rows the method leaves before the company splitter exists, so no file with just a
    // header is produced, and the run goes on with a notice.
    if (FDAOExp->Eof()) {
        Add_Atencao("Arquivo 101 - Não foram encontrados registros.");
        return true;
    }
    TSQLMGR& q = *FDAOExp;
    auto F = [&](const char* prNome) -> TField& { return q.FN(prNome); };
    TField &fEmp = F("BDCODEMP"), &fCol = F("BDCODCOL"), &fTer = F("BDTER");
    // Used for rows whose company name is empty, as with workers in a registration export. The
    // edit and its panel may be missing, which leaves the fallback empty.
    const std::string nomeEmpEdit = CodEmp && CodEmp->Panel() ? CodEmp->Panel()->Caption() : std::string();

    // Formats the row on which the main query stands; only the cost centre comes in as a
    // parameter. It must therefore be called before Next, and calling it twice on one row gives
    // two lines that differ in the centre columns alone.
    auto linha = [&](int prCC, const std::string& prNomeCC) {
        const int emp = fEmp.AsInteger(), col = fCol.AsInteger();
        const bool ter = fTer.AsInteger() == 1;
        // For a worker BDCODCOL holds the worker's code, which belongs in the third place of the
        // key, with company and employee at 0 as GetSqlArquivo101Depen returns them.
        const TChave chave = ter ? TChave{0, 0, col} : TChave{emp, col, 0};
        std::string nomes, idades, anos, cpfs;
        if (auto it = dependentes.find(chave); it != dependentes.end()) {
            // every dependent separated, so that the lists line up even where a value is empty
            for (size_t i = 0; i < it->second.size(); ++i) {
                const TDependente& d = it->second[i];
                // The separator goes before each dependent but the first, even when the value is
                // empty. With Ana, whose birth date is unknown, and Bia, aged 7, the names are
                // "Ana|Bia" and the ages "|7", so the second position is Bia in both.
                const std::string sep = i ? "|" : "";
                nomes += sep + d.Nome;
                idades += sep + d.Idade;
                anos += sep + d.Ano;
                cpfs += sep + d.CPF;
            }
        }
        const std::pair<int, int> ec{emp, col};
        // Stability is keyed by company and employee code, and a worker's code may equal an
        // employee's. Skipping the search for workers keeps them from taking over that employee's
        // stability; the AFASTADO column has the same guard.
        const auto est = ter ? estabilidade.end() : estabilidade.find(ec);
        std::string endereco = F("BDLOGRCOL").AsString() + " " + F("BDENDCOL").AsString();
        // The comma is written only with a number, so an address without one does not end in ", ".
        if (!Trim(F("BDNUMCOL").AsString()).empty()) endereco += ", " + F("BDNUMCOL").AsString();
        std::string titulo = F("BDTITELEICOL").AsString() + ", " + F("BDSECAOELEICOL").AsString() + ", " +
                             F("BDZONAELEICOL").AsString();
        // A voter card not filled in still carries the blanks and slash of its mask. Joined with
        // an empty section and zone it gives exactly this text, which is exported as empty; the
        // comparison depends on the separators used just above.
        if (titulo == "          /, , ") titulo.clear();
        // Computed once because the same number fills both the residential and the commercial
        // phone columns.
        const std::string fone = Fone101(F("BDDDDCOL").AsString(), F("BDFONECOL").AsString());
        std::string nomeEmp = TrataStrExp(F("BDNOMEMP").AsString(), 50);
        // The test comes after the formatting, so a name made of blanks also counts as empty.
        if (nomeEmp.empty()) nomeEmp = TrataStrExp(nomeEmpEdit, 50);
        // The centre is zero-filled to ten digits, 123 becoming "0000000123". The pair of code and
        // name is repeated in four places of the line: current department, area, department and
        // sector.
        const std::string cc = TString_QEV::GetStrZero(int64_t(prCC), 10), nomeCC = TrataStrExp(prNomeCC, 50);
        // A null stays empty, so that unknown hours are not exported as zero; workers carry a
        // constant 0 from the query.
        const std::string horas =
            F("BDHORASMENSAISCOL").IsNull() ? std::string() : CurrToStr(F("BDHORASMENSAISCOL").AsCurrency());
        const int regJor = F("BDREGJORTRAB").IsNull() ? 0 : F("BDREGJORTRAB").AsInteger();
        // Null is tested first and counts as "PRESENCIAL", as does any code other than 3 and -1.
        // The value -1 is what the worker part of the query supplies, and it leaves the column
        // empty.
        const std::string formato = F("BDREGJORTRAB").IsNull() ? "PRESENCIAL"
                                    : regJor == 3              ? "HOME OFFICE"
                                    : regJor == -1             ? ""
                                                               : "PRESENCIAL";
        // The values follow kCabecalho101 position by position, so those without a source still
        // need their " " or "" here; dropping one would move the columns after it. Texts with a
        // width go through TrataStrExp, while those through Cru101 keep their accents and length.
        // The two zero amounts give fifteen zeros each. NAS_FILHOS receives the birth years, not
        // full dates, and both stability columns come from the same lookup, so they agree.
        return LinhaCSV({
            Z(fCol, 10), TrataStrExp(F("BDNOMCOL").AsString(), 50), TrataStrExp(endereco, 100),
            TrataStrExp(F("BDBAICOL").AsString(), 50), TrataStrExp(F("BDNOMCID").AsString(), 50),
            TrataStrExp(F("BDSIGLAUF").AsString(), 2), TrataStrExp(F("BDCEPCOL").AsString(), 10),
            TrataStrExp(Data(F("BDDATANASCCOL")), 10), TrataStrExp(F("BDCPFCOL").AsString(), 18),
            TrataStrExp(F("BDRGCOL").AsString(), 15), TrataStrExp(titulo, 50),
            TrataStrExp(F("BDCTPSCOL").AsString() + " " + F("BDSERIECTPSCOL").AsString() + " " +
                            F("BDDSERIECTPSCOL").AsString(),
                        25),
            " ", TrataStrExp(F("BDCNHCOL").AsString(), 20), TrataStrExp(F("BDCATCNHCOL").AsString(), 3),
            TrataStrExp(Data(F("BDDATAADMCOL")), 10), TrataStrExp(Data(F("BDDATARESCISAO")), 10),
            Z(F("BDCODTFUC"), 10), TrataStrExp(F("BDDESCTFUC").AsString(), 50), cc, nomeCC,
            TrataStrExp(F("BDEMAILCOL").AsString(), 50), TrataStrExp(F("BDSEXOCOL").AsString(), 1),
            TrataStrExp(fone, 15), TrataStrExp(Fone101(F("BDDDDCELCOL").AsString(), F("BDCELCOL").AsString()), 15),
            TrataStrExp(fone, 15),
            TrataStrExp(F("BDESTCIVCOL").IsNull() ? std::string() : GetDescEstadoCivil(F("BDESTCIVCOL").AsInteger()), 15),
            Z(F("QT_FILHOS"), 2), TrataStrExp(F("BDNOMMAECOL").AsString(), 50),
            TrataStrExp(F("BDNOMPAICOL").AsString(), 50), " ", M15(F("BDSALBASECOL")), TrataValorExp(Currency(0), 15, false),
            TrataValorExp(Currency(0), 15, false), Z(fEmp, 10), nomeEmp, cc, nomeCC, cc, nomeCC, cc, nomeCC,
            Z(F("BDCODTFUC"), 10), TrataStrExp(F("BDDESCTFUC").AsString(), 50), Z(F("BDCODPRES"), 10),
            TrataStrExp(F("BDDESCPRES").AsString(), 50), TrataStrExp(F("BDPCD").AsString(), 3),
            TrataStrExp(F("BDNOMCIDNASC").AsString(), 50), TrataStrExp(F("BDMENOR_APRENDIZ").AsString(), 3),
            TrataStrExp(F("BDPISCOL").AsString(), 14), TrataStrExp(Data(F("BDDATAEMICTPSCOL")), 10),
            TrataStrExp(F("BDSIGLAUFCTPS").AsString(), 2), TrataStrExp(Data(F("BDDATAEMIRGCOL")), 10),
            TrataStrExp(F("BDSIGLAUFRG").AsString(), 2), TrataStrExp(F("BDRESERVISTACOL").AsString(), 20),
            TrataStrExp(F("BDCNHCOL").AsString(), 10), TrataStrExp(Data(F("BDDATAEMICNH")), 10),
            TrataStrExp(F("BDCATCNHCOL").AsString(), 10), TrataStrExp(F("BDSIGLAUFCNH").AsString(), 2),
            TrataStrExp(Data(F("BDVENCCNHCOL")), 10), TrataStrExp(horas, 4), TrataStrExp(F("BDDESCQH").AsString(), 50),
            Z(F("BDCODQH"), 10), TrataStrExp(F("BDMOTIVOADM").AsString(), 50),
            TrataStrExp(F("BDDESCREGCONTR").AsString(), 30), Z(F("BDSUPERIOR"), 10), Z(F("BDGRAUINSTCOL"), 10),
            TrataStrExp(F("BDGRAUINSTCOL").IsNull()
                            ? std::string()
                            : AnsiUpperCase(TPreencheCombosRH::GetDescGrauInst(F("BDGRAUINSTCOL").AsInteger())),
                        50),
            TrataStrExp(F("BDCORCOL").IsNull() ? std::string() : TPreencheCombosRH::GetDescColRaca(F("BDCORCOL").AsInteger()),
                        50),
            TrataStrExp(F("BDNACIONALIDADE").AsString(), 50), TrataStrExp(F("BDCODCBO").AsString(), 10),
            TrataStrExp(F("BDEMAILCOL").AsString(), 50), Z(F("BDCODFEBRABAN"), 10),
            ZTexto(F("BDCODAGBAN").AsString() + F("BDCODAGBANDV").AsString(), 10, false),
            ZTexto(F("BDCTADEPCOL").AsString() + F("BDDIGCTADEPCOL").AsString(), 10, false),
            TrataStrExp(F("BDTIPOCTACOL").IsNull() ? std::string()
                                                   : TColaborador::GetDescTipoConta(F("BDTIPOCTACOL").AsInteger()),
                        20),
            TrataStrExp(F("BDPIX").AsString(), 50), TString_QEV::GetRetornaSoNumeros(F("BDCNPJEMP").AsString()), "",
            Cru101(F("BDMATRICULA").AsString()), "", Cru101(F("BDNMSOCIAL").AsString()),
            !ter && afastados.count(ec) ? "SIM" : "NAO", est != estabilidade.end() ? est->second : std::string(),
            F("BDDATATRFCOL").IsNull() ? "NAO" : "SIM", Cru101(F("BDCODSINTRAB").AsString()),
            Cru101(F("BDDESCSINTRAB").AsString()), Cru101(F("BDNOMCONJCOL").AsString()),
            Cru101(nomes), idades, Cru101(F("BDLIVROREGCOL").AsString()),
            Cru101(F("BDRESERVISTACOL").AsString()), Cru101(F("BDZONAELEICOL").AsString()),
            Cru101(F("BDSECAOELEICOL").AsString()), Cru101(F("BDDESCPAISORI").AsString()),
            AnsiUpperCase(Trim(F("BDCALCVALTRANSCOL").AsString())) == "TRUE" ? "SIM" : "NAO", formato, "", "",
            !F("BDINDCCONTRAAPRENDIZ").IsNull() && F("BDINDCCONTRAAPRENDIZ").AsInteger() == 3 ? "SIM" : "NAO", anos,
            Cru101(cpfs), "", "", est != estabilidade.end() ? "SIM" : "NAO"});
    };

    // The splitter relies on the rows arriving sorted by company, as the main statement orders
    // them. With mixed rows a company would be delivered more than once, each time with part of
    // its people.
    TDivisaoEmpresa divisao(*this, kCabecalho101, "colaborador", "101");
    if (FStatusProcesso) FStatusProcesso->SetMaxSecundario(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        if (FStatusProcesso) FStatusProcesso->SetPosSecundario(q.GetRecNo());
        const int emp = fEmp.AsInteger();
        // A worker's cost centre is on the row itself, 0 and empty in a registration export. The
        // allocations are not searched, because they are keyed by employee code and could match
        // someone else.
        if (fTer.AsInteger() == 1) {
            divisao.Add(emp, linha(F("BDCODTPCC").AsInteger(), F("BDNOMCTA").AsString()));
            continue;
        }
        // An employee without an allocation in the month is still exported, on one line with
        // centre "0000000000" and no name. One with three allocations gets three lines, equal but
        // for the centre columns, so the number of lines is not the number of people.
        auto it = tomadores.find({emp, fCol.AsInteger()});
        if (it == tomadores.end())
            divisao.Add(emp, linha(0, ""));
        else
            for (const auto& [cc, nome] : it->second) divisao.Add(emp, linha(cc, nome));
    }
    // The last company has no following one to trigger its delivery, so this call sends it out;
    // without it that company's file would be missing.
    return divisao.Fim();
}

}  // namespace ondrel
