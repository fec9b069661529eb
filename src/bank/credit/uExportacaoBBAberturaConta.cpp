/*
 * Writes one semicolon-separated line of 29 columns per employee for opening bank accounts, and
 * describes the same columns for display. GetRegistroAberturaConta reads the current row of
 * FDaoColaboradores, turns internal codes into the bank's through the small Get methods, and
 * RegistrosAuxiliares adds the result to FArquivo. The header step yields no text but records the
 * company's first sequence number. The field list in GetRegistroAberturaConta and the table in
 * GetLayout are separate and must keep the same order.
 */
#include "bank/credit/uExportacaoBBAberturaConta.h"

#include <memory>

#include "bank/uDaoBanco.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uString_QEV.h"
#include "framework/uUtilTexto_QEV.h"

namespace ondrel {

namespace {

// Key of this export's rows in KRH_EMP_TDADOSEXPBANCO. With another text, the sequence rows
// already stored would no longer be found.
const char* const kClasseBBAbertura = "TExportacaoBBAberturaConta";

// A date column as DD/MM/YYYY; empty when NULL.
std::string DataBBAbertura(TDaoColaboradorBanco* prDao, const char* prCampo) {
    return prDao->ColunaNula(prCampo) ? std::string() : FormatDateTime("dd/mm/yyyy", prDao->FN(prCampo).AsDateTime());
}

// Shortens but never pads: the columns are told apart by semicolons, not by position.
std::string CortaBBAbertura(const std::string& s, int n) { return LeftStr(s, n); }

}  // namespace

TExportacaoBBAberturaConta::TExportacaoBBAberturaConta(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaDadosDePara = true;
    FExportaDadosAdicCol = true;
    FExportaApenasColab = true;
    FOutrosBancos = true;
    FGerarSemDadosBanc = true;
}

// The first rule that fits wins, so the order matters. Birth in BRASIL gives "1" whatever the rest
// says, and a naturalized person born in PORTUGAL gets "4" before the Portuguese rule is reached.
// The caller passes the BDDESCPAIS_RES column as prPaisOrigem.
std::string TExportacaoBBAberturaConta::GetSituacaoBrasil(const std::string& prPaisNasc,
                                                          const std::string& prPaisOrigem,
                                                          const std::string& prNaturalizado, int prCodSit) {
    const std::string nasc = AnsiUpperCase(Trim(prPaisNasc)), origem = AnsiUpperCase(Trim(prPaisOrigem));
    if (!nasc.empty() && nasc == "BRASIL") return "1";
    if (!prNaturalizado.empty() && AnsiUpperCase(Trim(prNaturalizado)) == "TRUE") return "4";
    // Both countries must be known here. PORTUGAL with BRASIL gives "5" and PORTUGAL with PORTUGAL
    // gives "6", but another foreign birthplace with BRASIL matches neither and falls through to
    // prCodSit.
    if (!nasc.empty() && !origem.empty()) {
        if (nasc == "PORTUGAL" && origem == "BRASIL") return "5";
        if (nasc != "BRASIL" && origem != "BRASIL") return "6";
    }
    // Separates permanent ("2") from temporary ("3") visas by the stored code. The caller sends 0
    // for a NULL code, which ends in the default and leaves the column empty.
    switch (prCodSit) {
        case 1: case 3: case 4: case 7: case 10: return "2";
        case 2: case 5: case 8: case 9: case 11: case 12: return "3";
        default: return "";
    }
}

// Gives the codes listed for column L in GetLayout. No property regime is passed in, so 1 always
// becomes "3" and the other married codes of that list never come out. An unknown code gives an
// empty field.
std::string TExportacaoBBAberturaConta::GetEstadoCivil(int prEstCiv) {
    switch (prEstCiv) {
        case 1: return "3";
        case 2: return "7";
        case 3: return "5";
        case 4: return "6";
        case 0: case 5: case 6: return "1";
        default: return "";
    }
}

// Many internal levels share one bank code (1 to 5 all give "2"), and the result does not rise
// with the input: 7 gives "9" while 8 gives "5". Anything outside 0 to 12 gives an empty field.
std::string TExportacaoBBAberturaConta::GetGrauInstrucao(int prGrauInst) {
    if (prGrauInst == 0) return "1";
    if (prGrauInst >= 1 && prGrauInst <= 5) return "2";
    switch (prGrauInst) {
        case 6: return "3";
        case 7: return "9";
        case 8: return "5";
        case 9: return "6";
        case 10: return "7";
        case 11: case 12: return "8";
        default: return "";
    }
}

// The limits are inclusive: 15 gives "2", 16 and 17 give "4", 18 gives "1". A negative age gives
// an empty field.
std::string TExportacaoBBAberturaConta::GetCapacidadeCivil(int prIdade) {
    if (prIdade < 0) return "";
    if (prIdade <= 15) return "2";
    if (prIdade <= 17) return "4";
    return "1";
}

// The decimal comma is what column AB asks for, and it cannot split the field because the line is
// separated by semicolons.
std::string TExportacaoBBAberturaConta::GetRendimento(Currency prValor) {
    return TString_QEV::GetStrTran(TString_QEV::GetStrZero(prValor, 0, 2), ".", ",");
}

// The month comes from FedData and the day from fGetNow(): February 2024 generated on 5 March 2024
// gives BB_ABERTURA_CONTA_022024-05_03_2024.CSV. Generating the same month twice in one day gives
// the same name.
std::string TExportacaoBBAberturaConta::GetNomeArquivo() {
    return "BB_ABERTURA_CONTA_" + FormatDateTime("mmyyyy", FedData) + "-" + FormatDateTime("dd_mm_yyyy", fGetNow()) +
           ".CSV";
}

// Stores sequence 1 for a company that has no sequence row yet. It does nothing when FSequencia is
// already set or there are no employees. The company is that of the first employee, and the call
// leaves the cursor on that row.
void TExportacaoBBAberturaConta::VerificaGravaPrimeiraGeracao() {
    if (FSequencia != 0 || !FDaoColaboradores || FDaoColaboradores->IsEmpty()) return;
    FDaoColaboradores->First();
    const int empresa = FDaoColaboradores->GetCodEmp();
    // Created without an owner, so the unique_ptr is what frees it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->Open(" select BDCAMPO,BDVALUE from KRH_EMP_TDADOSEXPBANCO where bdcodemp = ? and BDCLASS = ? and "
            "BDCAMPO = 'SEQUENCIA' ",
            {Variant(empresa), Variant(kClasseBBAbertura)});
    // A stored sequence is left as it is, and FSequencia then stays 0.
    if (!q->IsEmpty()) return;
    q->ExecSQL(" UPDATE OR INSERT INTO KRH_EMP_TDADOSEXPBANCO (BDCODEMP, BDCLASS, BDCAMPO, BDVALUE)  VALUES (? , ? , "
               "'SEQUENCIA'  , 1) ",
               {Variant(empresa), Variant(kClasseBBAbertura)});
    // Also makes a second call return at the first test.
    FSequencia = 1;
}

// Called for its side effect: the format has no header record, so the text is empty.
std::string TExportacaoBBAberturaConta::GetRegistroHearderArquivo() {
    VerificaGravaPrimeiraGeracao();
    return "";
}

// Adds a line for the row the cursor is on and does not move it; stepping through the employees is
// up to the caller.
void TExportacaoBBAberturaConta::RegistrosAuxiliares() { FArquivo->Add(GetRegistroAberturaConta()); }

// Reads only the current row. A missing value still takes its place as an empty field, because
// dropping it would shift every later column.
std::string TExportacaoBBAberturaConta::GetRegistroAberturaConta() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    const TDateTime nasc = c->GetDataNasc();
    std::string email = c->Coluna("BDEMAILCOL");
    // The second address stands in when the first is blank. If both are blank the field becomes
    // truly empty, not a run of spaces.
    if (Trim(email).empty()) email = c->Coluna("BDEMAIL2COL");
    if (Trim(email).empty()) email.clear();
    const std::string nivel = c->Coluna("BDCODNIVELTFUCDEST");
    // A NULL salary is exported as zero, not as an empty field.
    const Currency salario = c->ColunaNula("BDSALBASECOL") ? Currency() : c->FN("BDSALBASECOL").AsCurrency();
    // Columns A to AC in order. The document type "20" (identity card) and the occupation nature
    // "1" (private-sector employee) are fixed. Sex 0 gives "F" and any other value "M". A NULL job
    // level becomes "5", the fallback that GetLayout describes for column AC.
    const std::vector<std::string> campos = {
        CortaBBAbertura(fTiraAcentos(c->GetNomCol()), 60),
        CortaBBAbertura(TString_QEV::GetRetornaSoNumeros(c->GetCPFCol()), 11),
        CortaBBAbertura(fTiraAcentos(c->GetNomeCidadeNasc()) + " - " + c->GetUFNasc(), 25),
        nasc.Val > 0 ? FormatDateTime("dd/mm/yyyy", nasc) : std::string(),
        c->Coluna("BDNACIONALIDADEDEST"),
        c->GetSexo() == 0 ? "F" : "M",
        GetSituacaoBrasil(c->Coluna("BDDESCPAIS_NAS"), c->Coluna("BDDESCPAIS_RES"),
                          c->Coluna("BDNATURALIZADOCOL"),
                          c->ColunaNula("BDCODSIT") ? 0 : c->FN("BDCODSIT").AsInteger()),
        "20",
        CortaBBAbertura(TString_QEV::GetRetornaSoNumeros(c->GetRgCol()), 20),
        CortaBBAbertura(c->Coluna("BDORGEMIRGCOL"), 15),
        DataBBAbertura(c, "BDDATAEMIRGCOL"),
        c->ColunaNula("BDESTCIVCOL") ? std::string() : GetEstadoCivil(c->FN("BDESTCIVCOL").AsInteger()),
        c->ColunaNula("BDGRAUINSTCOL") ? std::string()
                                           : GetGrauInstrucao(c->FN("BDGRAUINSTCOL").AsInteger()),
        c->ColunaNula("BDDATANASCCOL") ? std::string() : GetCapacidadeCivil(fIdade(nasc)),
        TString_QEV::GetPreencheDireitaCortando(TString_QEV::GetRetornaSoNumeros(c->Coluna("BDCEPCOL")), 8, '0'),
        CortaBBAbertura(fTiraAcentos(c->Coluna("BDLOGRCOL")) + " " + fTiraAcentos(c->Coluna("BDENDCOL")),
                        60),
        CortaBBAbertura(fTiraAcentos(c->Coluna("BDBAICOL")), 30),
        CortaBBAbertura(fTiraAcentos(c->Coluna("BDNUMCOL")), 6),
        CortaBBAbertura(fTiraAcentos(c->Coluna("BDCOMPLCOL")), 30),
        CortaBBAbertura(fTiraAcentos(c->Coluna("BDNOMCID")), 30),
        CortaBBAbertura(c->Coluna("BDSIGLAUF"), 2),
        TString_QEV::GetPreencheEsquerdaCortando(c->Coluna("BDDDDCELCOL"), 2, '0'),
        TString_QEV::GetRetornaSoNumeros(c->Coluna("BDCELCOL")),
        email,
        c->Coluna("BDCODTFUCDEST"),
        DataBBAbertura(c, "BDDATAADMCOL"),
        "1",
        GetRendimento(salario),
        c->ColunaNula("BDCODNIVELTFUCDEST") ? std::string("5") : nivel,
    };
    std::string linha;
    // The separator goes before every field but the first, so 29 fields carry 28 semicolons and
    // none trails.
    for (size_t i = 0; i < campos.size(); ++i) linha += (i ? ";" : "") + campos[i];
    return linha;
}

// Record type 0 is the one under which GetLayout files its columns, so the two numbers must agree.
TClientDataSetMem* TExportacaoBBAberturaConta::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Arquivo CSV");
    return ds;
}

TClientDataSetMem* TExportacaoBBAberturaConta::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // Already filled by an earlier call: adding the columns again would duplicate them.
    if (!ds->IsEmpty()) return ds;
    // Tamanho only describes a column. The cuts in GetRegistroAberturaConta have their own
    // numbers, so a change such as Nome's 60 has to be made in both places.
    struct TColunaBBAbertura {
        const char* Letra;
        const char* Campo;
        int Tamanho;
        const char* Tipo;
        const char* Obs;
    };
    // The order sets each column's number. The notes list the codes the Get methods return, so a
    // new code there needs its text here.
    static const TColunaBBAbertura kColunas[] = {
        {"A", "Nome", 60, "A", ""},
        {"B", "CPF", 11, "N", ""},
        {"C", "Naturalidade", 25, "A", "Cidade - UF"},
        {"D", "Data de nascimento", 10, "A", "DD/MM/AAAA"},
        {"E", "Nacionalidade", 3, "N",
         "De/Para de nacionalidades (KSUC_PREPARACAO_TNACSIS): 1 BRASILEIRO, 2 ANDORRANO, ... Sem De/Para o campo "
         "segue vazio."},
        {"F", "Sexo", 1, "A", "F = feminino; M = masculino"},
        {"G", "Situação no Brasil", 1, "N",
         "1 Brasileiro; 2 Estrangeiro com visto permanente; 3 Estrangeiro com visto temporário; 4 Naturalizado; "
         "5 Português com residência permanente; 6 Estrangeiro domiciliado no exterior"},
        {"H", "Tipo de documento", 2, "N",
         "20 Carteira de Identidade; 21 Carteira de Trabalho Prev Social; 22 Passaporte; 23 Certificado de "
         "reservista; 24 C.I. Exp Exerc, Marinha, Aeronáutica; 25 C.I. Exped Minist Rel Exterior; 31 Carteira "
         "Nacional Habilitação; 36 Certidão de Casamento"},
        {"I", "Número de documento", 20, "A", ""},
        {"J", "Órgão emissor", 15, "A", ""},
        {"K", "Data de emissão", 10, "A", "DD/MM/AAAA"},
        {"L", "Estado civil", 2, "N",
         "1 Solteiro(a); 2 Casado(a)-comunhao universal; 3 Casado(a)-comunhao parcial; 4 Casado(a)-separacao de "
         "bens; 5 Viuvo(a); 6 Separado/a jud.ou extrajudicia; 7 Divorciado(a); 8 Casado(a) - regime dotal; "
         "9 Casado(a) regime misto ou especial; 11 Casado(a)-part.final aquestos"},
        {"M", "Grau de instrução", 1, "N",
         "1 Analfabeto; 2 Ensino fundamental; 3 Ensino medio; 5 Superior completo; 6 Pos graduado; 7 Mestrado; "
         "8 Doutorado; 9 Superior em andamento"},
        {"N", "Capacidade civil", 1, "N", "1 Capaz; 2 Menor de 16 anos; 4 Relativamente incapaz"},
        {"O", "CEP", 8, "N", ""},
        {"P", "Logradouro", 60, "A", ""},
        {"Q", "Bairro", 30, "A", ""},
        {"R", "Número", 6, "A", ""},
        {"S", "Complemento", 30, "A", ""},
        {"T", "Cidade", 30, "A", ""},
        {"U", "UF", 2, "A", ""},
        {"V", "DDD", 2, "N", ""},
        {"W", "Celular", 9, "N", ""},
        {"X", "E-mail", 60, "A", ""},
        {"Y", "Código da ocupação", 3, "N",
         "De/Para de ocupações (KSUC_PREPARACAO_TFUCSIS): por exemplo 21 ADMINISTRADOR, 25 ADVOGADO. Sem De/Para o "
         "campo segue vazio."},
        {"Z", "Início no emprego", 10, "A", "DD/MM/AAAA"},
        {"AA", "Natureza da ocupação", 2, "N",
         "1 Empregado em empresa do setor privado; 2 Profissional liberal; 3 Empregador-Titular ou propr de "
         "empresa; 4 Servidor público concursado; 5 Servidor público de autarquia e fundação; 6 Func de empresa "
         "pública ou de economia mista; 7 Empregado eventual/temporario; 10 Estagiário"},
        {"AB", "Rendimento", 15, "N", "Valor com vírgula decimal, sem separador de milhar"},
        {"AC", "Nível do cargo", 1, "N",
         "De/Para de níveis (KSUC_PREPARACAO_NIVELTFUCSIS): 1 Direcao; 2 Gerencia; 3 Supervisao; "
         "4 Assessoria/Tecnico; 5 Execucao; 6 Sem nivel hierarquico. Sem De/Para segue \"5\"."},
    };
    int coluna = 0;
    for (const TColunaBBAbertura& c : kColunas) {
        ++coluna;
        // Start and end are the same number because a CSV field is a column, not a range of
        // characters: A is 1 to 1 and AC is 29 to 29. ds is not passed, so this relies on
        // AddCampoLayout filling the dataset returned below.
        AddCampoLayout(0, std::string(c.Letra) + " - " + c.Campo, c.Campo, coluna, coluna, c.Tamanho, c.Tipo, c.Obs,
                       false);
    }
    return ds;
}

}  // namespace ondrel
