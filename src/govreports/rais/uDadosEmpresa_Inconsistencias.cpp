// Checks of the company and employee data the RAIS records need.
#include <memory>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "framework/uUtilTexto_QEV.h"
#include "govreports/rais/uDadosEmpresa.h"
#include "govreports/rais/uDadosEmpresa_Interno.h"

namespace ondrel {

namespace {

// Collects the error and warning messages for one company and for its employees before the RAIS
// records are built, and words the message for an employee without pay in the year. The company
// check runs first: it sets the message prefix in wEmpAtu and the shared flag
// TRaisEstado::FFPAS868, and the employee check reads both. Each check reads the current row of
// its own query, so that row must be positioned beforehand. Findings go out through AddErro or
// AddAviso, and checking continues after each, so one pass can report several problems. The small
// readers turn a null or absent field into 0 or empty text, which the checks treat as not
// informed.
int InconsRaisInt(TSQLMGR* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    if (!f || f->IsNull()) return 0;
    return StrToIntDef(Trim(f->AsString()), 0);
}

// Returns the text untrimmed. Callers that test for blank content or measure a length trim it
// themselves where spaces matter.
std::string InconsRaisStr(TSQLMGR* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return (!f || f->IsNull()) ? std::string() : f->AsString();
}

// Separates a null from a stored 0, which InconsRaisInt cannot do. It serves fields where 0 is a
// legitimate value, such as the link type, whose position 0 maps to code 10.
bool InconsRaisNulo(TSQLMGR* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return !f || f->IsNull();
}

// The RAIS link code of a position of the link-type enumeration.
int InconsRaisCodigoVinculo(int prPosicao) {
    // The index is the stored position, so the order of the entries matters: position 1 gives 15,
    // position 6 gives 35 and position 9 gives 55.
    static const int kCodigos[] = {10, 15, 20, 25, 30, 31, 35, 40, 50, 55, 60, 65, 70, 75, 80, 90, 95, 96, 97};
    // The bound 19 is the table's length and must change with it. A position outside the table
    // gives 0, which matches none of the codes tested later.
    return (prPosicao >= 0 && prPosicao < 19) ? kCodigos[prPosicao] : 0;
}

}  // namespace

// Checks the current company row. An empty query or FPAS 868 ends it early, but by then the prefix
// and the flag already hold this company's state.
void TDadosEmpresa::SetInconsistenciasEmpresa() {
    TSQLMGR* e = FDaoDadosEmpresa;
    wEmpAtu = "Empresa: " + IntToStr(FCodEmp) + " - " + InconsRaisStr(e, "BDNOMEMP");
    // Cleared before the early returns, because the flag is shared state and a value left by an
    // earlier company would silence the employee checks of this one.
    TRaisEstado::FFPAS868 = false;
    if (e->IsEmpty()) return;
    if (Trim(InconsRaisStr(e, "BDCODFPAS")) == "868") {
        AddAviso("Empresa com FPAS 868 - Serviços domésticos não deve ser declarada.");
        TRaisEstado::FFPAS868 = true;
        return;
    }
    auto aviso = [&](const std::string& t) { AddAviso(wEmpAtu + t); };
    const std::string cnpj = InconsRaisStr(e, "BDCNPJEMP");
    const std::string cnpjTrim = Trim(cnpj);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(Owner()));
    // Counts the companies stored with exactly this text, punctuation included. The company itself
    // is among them, so only a count above 1 means a duplicate. The query object q is reused, so
    // the count is read before the next command replaces it.
    auto duplicado = [&](const std::string& prValor) {
        const std::string s = "select count(*) BDQDE from TEMPRESAS where BDCNPJEMP = " + QuotedStr(prValor);
        DadosEmpresaRegistraSQL(s);
        q->CommandText(s, 0);
        return q->FN("BDQDE").AsInteger() > 1;
    };
    // Removing punctuation and then zeros leaves nothing for a blank number and also for one made
    // only of zeros, such as 00.000.000/0000-00.
    if (StrTran(SemPontuacao(cnpj), "0", "").empty()) AddErro("CNPJ/CEI não informado. " + wEmpAtu + ".");
    // The kind of registration is told by the length of the punctuated text: 18 characters for a
    // CNPJ, 15 for a CEI.
    if (int(cnpj.size()) == 18 && duplicado(cnpj)) aviso(". C.N.P.J. " + cnpj + " duplicado.");
    if (InconsRaisStr(e, "BDNOMEMP").empty()) aviso(". Nome da empresa não informado. ");
    if (Trim(InconsRaisStr(e, "BDLOGREMP") + " " + InconsRaisStr(e, "BDENDEMP")).empty())
        aviso(". Endereço da empresa não informado. ");
    if (isNumeroEnderecoVazioSN(InconsRaisStr(e, "BDNUMEMP"), true) && Trim(InconsRaisStr(e, "BDCOMPLEMP")).empty())
        aviso(". Número e/ou complemento devem ser preenchidos. ");
    if (TString_QEV::GetRetornaSoNumeros(InconsRaisStr(e, "BDCEPEMP")).empty()) aviso(". CEP não informado. ");
    if (isNumeroEnderecoVazioSN(InconsRaisStr(e, "BDCODCID"), true)) aviso(". Código do município não informado. ");
    if (InconsRaisInt(e, "BDDDDEMP") == 0) AddErro("DDD não informado. " + wEmpAtu);
    const std::string fone = InconsRaisStr(e, "BDFONEEMP");
    if (TString_QEV::GetRetornaSoNumeros(fone).empty()) AddErro(wEmpAtu + ". Telefone não informado. ");
    if (GetNumeroString(fone).size() > 8)
        aviso(". Para o DDD informado o número de telefone deve conter apenas 8 dígitos. ");
    const int simples = InconsRaisInt(e, "BDSIMPLESGPS");
    const int enq = InconsRaisInt(e, "BDCODENQFED");
    if ((simples == 1 || simples == 2 || simples == 5) && (enq == 3 || enq == 4))
        aviso(". Enquadramento federal incorreto para empresa optante do Simples. ");
    // Cutting to nine digits keeps the value within an int. Empty text falls to the default 0 and
    // is reported.
    if (StrToIntDef(TString_QEV::GetRetornaSoNumeros(InconsRaisStr(e, "BDCODCNAE")).substr(0, 9), 0) == 0)
        aviso(". CNAE não informado. ");
    if (InconsRaisInt(e, "BDCODNATJUR") == 0) aviso(". Natureza jurídica não informada. ");
    if (InconsRaisInt(e, "BDDATABASEEMP") == 0) aviso(". Data base não informada. ");
    if (int(cnpj.size()) == 14) aviso(". Tipo de inscrição deve ser 1 ou 3. ");
    if (Trim(InconsRaisStr(e, "BDEMAILEMP")).empty()) AddErro(wEmpAtu + ". E-mail da empresa não informado. ");
    if (enq == 0) aviso(". Indicador de porte da empresa deve ser 1, 2 ou 3. ");
    if (simples < 0 || simples > 5) aviso(". Optante do SIMPLES deve ser 1 ou 2. ");
    if (DadosEmpresaBool(e, "BDPATEMP")) {
        bool todosZero = true;
        // A single non-zero field among these is enough to clear the flag, so the warning appears
        // only when all of them are zero or null.
        for (const char* c : {"BDSERPROPRIOPATEMP", "BDPATADMCOZINHAEMP", "BDPATREFCONVENIOEMP", "BDPATREFTRANSPEMP",
                              "BDPATCESTAALIMENTOEMP", "BDPATALICONVENIOEMP"})
            if (InconsRaisInt(e, c) != 0) todosZero = false;
        if (todosZero) aviso(". Empresa cadastrada no PAT deve informar todos os percentuais. ");
    }
    // BDSITEMP: a number (not 0: inactive) or the text "TRUE"
    const std::string sit = UpperCase(Trim(InconsRaisStr(e, "BDSITEMP")));
    // An empty status counts as active, like 0 and FALSE. Any other text means inactive and then
    // requires a closing date.
    if ((sit == "TRUE" || (!sit.empty() && sit != "0" && sit != "FALSE")) &&
        DadosEmpresaData(e, "BDDATAFIMATIVEMP").Val <= 0)
        aviso(". Data de encerramento de atividade não informada. ");
    if (InconsRaisInt(e, "BDCODTPPONT") == 0) {
        // The reference is year times 100 plus month: 202403 splits into year 2024 and month 3 for
        // the message below.
        const int refEmp = InconsRaisInt(e, "BDREFEMP");
        const std::string s = "select count(*) BDQDE from KRH_SP_ATIVOS_NO_MES(" +
                              QuotedStr("X.BDCODEMP = " + IntToStr(FCodEmp)) + "," + IntToStr(refEmp) + ")";
        DadosEmpresaRegistraSQL(s);
        q->CommandText(s, 0);
        // Exactly 10 active employees pass and 11 are reported. The test on refEmp keeps a missing
        // reference from reaching EncodeDate.
        if (q->FN("BDQDE").AsInteger() > 10 && refEmp > 0)
            AddAviso(wEmpAtu + ",Referência : " + FormataData(EncodeDate(refEmp / 100, refEmp % 100, 1), MMYYYY) +
                     ". Para empresas com mais de 10 (dez) funcionários é obrigatório o controle de ponto. ");
    }
    if (int(cnpjTrim.size()) == 15 && duplicado(cnpjTrim)) aviso(". C.E.I. " + cnpjTrim + " duplicado. ");
}

// Checks the current employee row. It must follow SetInconsistenciasEmpresa for the same company,
// which supplies the prefix and decides through the flag whether employees are checked at all.
void TDadosEmpresa::SetInconsistencaisColaborador() {
    if (TRaisEstado::FFPAS868) return;
    TSQLMGR* c = FDaoCadColaboradores;
    const int codCol = InconsRaisInt(c, "BDCODCOL");
    const std::string prefixo = wEmpAtu + ", Colaborador " + IntToStr(codCol) + "-" + InconsRaisStr(c, "BDNOMCOL");
    auto aviso = [&](const std::string& t) { AddAviso(prefixo + t); };
    auto erro = [&](const std::string& t) { AddErro(prefixo + t); };
    if (Trim(InconsRaisStr(c, "BDNOMCOL")).empty()) aviso(". Nome do funcionário não informado. ");
    const TDateTime nasc = DadosEmpresaData(c, "BDDATANASCCOL");
    if (nasc.Val <= 0) aviso(". Data de nascimento não informada. ");
    const int pais = InconsRaisInt(c, "BDCODPAIS");
    if (pais == 0) erro(". Nacionalidade não informada. ");
    // Country code 30 is exempt from the arrival date. A missing nationality reads as 0, so it is
    // reported above and, without an arrival date, here as well.
    if (DadosEmpresaData(c, "BDDATACHEBRASILCOL").Val <= 0 && pais != 30) aviso(". Ano de chegada não informado. ");
    if (InconsRaisNulo(c, "BDGRAUINSTCOL")) aviso(". Grau de instrução não informado. ");
    if (DadosEmpresaData(c, "BDDATAADMCOL").Val <= 0) aviso(". Data de admissão não informada. ");
    if (InconsRaisInt(c, "BDTIPOADMCOL") == 0) aviso(". Tipo de admissão não informado. ");
    const int tipoCol = InconsRaisInt(c, "BDTIPOCOL");
    const Currency salBase = InconsRaisNulo(c, "BDSALBASECOL") ? Currency() : c->FN("BDSALBASECOL").AsCurrency();
    // A missing base salary is an error for ordinary employees, including those whose type is null
    // and reads as 0. Types 3 and 4 get only a warning, from the two lines below.
    if (tipoCol != 3 && tipoCol != 4 && salBase <= Currency()) erro(". Salário base não informado. ");
    if (tipoCol == 3 && salBase <= Currency()) aviso(". Comissionado. Salário base não informado. ");
    if (tipoCol == 4 && salBase <= Currency()) aviso(". Horista especial. Salário base não informado. ");
    if (InconsRaisNulo(c, "BDFORMAPAGTOCOL")) aviso(". Tipo de salário não informado. ");
    // Null hours become 0 and raise the error below. Exactly 44 hours pass.
    const double horas = InconsRaisNulo(c, "BDHORASSEMANAISCOL") ? 0 : c->FN("BDHORASSEMANAISCOL").AsFloat();
    if (horas == 0) erro(". Horas semanais não informadas. ");
    if (horas > 44) erro(". Número de horas semanais é maior que 44 horas. ");
    const bool vincNulo = InconsRaisNulo(c, "BDVINCEMPCOL");
    // The field holds a position, not the RAIS code, so it is translated before any comparison. -1
    // marks a null, while 0 marks a position outside the table.
    const int vinculo = vincNulo ? -1 : InconsRaisCodigoVinculo(InconsRaisInt(c, "BDVINCEMPCOL"));
    if (vinculo == 55 && horas > 30) aviso(". Horas contratuais incompatíveis para aprendiz. ");
    if (!InconsRaisNulo(c, "BDCODPRES") && InconsRaisInt(c, "BDCODMRAIS") == 0)
        aviso(". Código de movimentação não informado. ");
    if (InconsRaisInt(c, "BDCORCOL") == 0) aviso(". Raça/Cor não informada. ");
    const std::string pis = InconsRaisStr(c, "BDPISCOL");
    // Takes the first three characters: 112.34567.89-0 gives 112, which lies within 109 to 119 and
    // so calls for link code 35. Text that is not a number gives 0 and skips the check.
    const int pis3 = StrToIntDef(pis.substr(0, 3), 0);
    if (pis3 >= 109 && pis3 <= 119 && vinculo != 35) aviso(". Para PIS informado o vínculo deve ser igual a 35. ");
    if (Trim(pis).size() == 14) {
        // the company's PIS numbers, read once
        if (FPisColaboradores.empty() && !FPisCarregado) {
            // Set before the query runs, so a company that returns no rows is not queried again
            // for each employee. An empty map alone could not tell "not read" from "nothing
            // found".
            FPisCarregado = true;
            std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(Owner()));
            // Selects December of the reporting year: for 2018 the value is 201812.
            q->SetCompentencia(FAno * 100 + 12);
            const std::string s = "select c1.BDCODCOL, c1.BDNOMCOL, c2.BDPISCOL from VW_KRH_EMP_TCOLCON_CAD c1 left "
                                  "outer join VW_KRH_EMP_TCOLCON_DOCREF c2 on (c2.BDCODEMP = c1.BDCODEMP and "
                                  "c2.BDCODCOL = c1.BDCODCOL) where c1.BDCODEMP = " +
                                  IntToStr(FCodEmp) + " order by c1.BDCODCOL";
            DadosEmpresaRegistraSQL(s);
            q->CommandText(s, 0);
            for (q->First(); !q->Eof(); q->Next())
                FPisColaboradores[q->FN("BDPISCOL").AsString()].push_back(
                    {q->FN("BDCODCOL").AsInteger(), q->FN("BDNOMCOL").AsString()});
        }
        // The map is keyed by the PIS text as stored, so two employees match only when punctuation
        // and spaces are identical too.
        auto it = FPisColaboradores.find(pis);
        std::string outros;
        if (it != FPisColaboradores.end())
            for (const auto& p : it->second) {
                // The list includes the employee being checked, who must not count as a duplicate
                // of himself. If 7 and 12 share a PIS, the message for 7 names 12, and the one for
                // 12 names 7.
                if (p.first == codCol) continue;
                outros += " e " + IntToStr(p.first) + "-" + p.second;
            }
        if (!outros.empty()) aviso(outros + ". PIS " + pis + " duplicado. ");
    }
    if (Trim(TString_QEV::GetRetornaSoNumeros(pis)).empty()) aviso(". PIS não informado. ");
    if (InconsRaisInt(c, "BDCODCBO") == 0) erro(". CBO não informado. ");
    // The work card number is required only for years before 2019, and not when BDCONTRCOL is 1.
    if (FAno < 2019 && InconsRaisInt(c, "BDCONTRCOL") != 1 && Trim(InconsRaisStr(c, "BDCTPSCOL")).empty())
        erro("." " Número da CTPS não informada. ");
    if (Trim(SemPontuacao(InconsRaisStr(c, "BDCPFCOL"))).empty()) aviso(". CPF não informado. ");
    const TDateTime hoje = WP_DATA_ATUAL.Val > 0 ? WP_DATA_ATUAL : Now();
    // An unknown birth date gives 99, so it is reported once as missing and does not also trigger
    // the age warnings. An employee of 13 without judicial permission gets both of them.
    const int idade = nasc.Val > 0 ? fQtdAnos(nasc, hoje) : 99;
    if (idade < 14) aviso(". Funcionário com idade menor que 14 anos. ");
    if (idade < 16 && !DadosEmpresaBool(c, "BDALVARACOL"))
        aviso(". Funcionário com idade menor que 16 anos sem alvará judicial. ");
    // The payroll query comes last in the condition, so it runs only for terminated employees
    // whose BDAVPREPRES is 0 or null.
    if (InconsRaisInt(c, "BDCODPRES") > 0 && InconsRaisInt(c, "BDAVPREPRES") == 0 &&
        GetAvisoPrevioMesRescisao(FCodEmp, codCol) == Currency())
        aviso(". Aviso prévio indenizado não informado. ");
    const int sexo = InconsRaisNulo(c, "BDSEXOCOL") ? -1 : InconsRaisInt(c, "BDSEXOCOL");
    if (sexo == -1 || sexo == -2) aviso(". Sexo não informado. ");
    const std::string cnpjEmp = Trim(InconsRaisStr(FDaoDadosEmpresa, "BDCNPJEMP"));
    // The null test comes first, so a missing link gets its own message. The company's number
    // length then decides which code is invalid: 10 with a CEI, 15 with a CNPJ.
    if (vincNulo)
        aviso(". Vínculo empregatício não informado. ");
    else if (cnpjEmp.size() == 15 && vinculo == 10)
        aviso(". Vínculo empregatício 10 é inválido nas empresas com CEI. ");
    else if (cnpjEmp.size() == 18 && vinculo == 15)
        aviso(". Vínculo empregatício 15 é inválido nas empresas com CNPJ. ");
    if (InconsRaisNulo(c, "BDLIQ13") || c->FN("BDLIQ13").AsCurrency() == Currency())
        aviso(". Remuneração 13° salário não informada. ");
    if (DadosEmpresaBool(c, "BDDEFCOL") && InconsRaisInt(c, "BDDEFFISICOCOL") == 0)
        aviso(". O campo deficiência está selecionado, porém falta informar o tipo de deficiência. ");
}

// Sums the notice items paid in the termination month by a single query over the payroll
// relations. Zero comes back both when nothing was found and when the amounts cancel out, and the
// caller treats the two alike.
Currency TDadosEmpresa::GetAvisoPrevioMesRescisao(int prCodEmp, int prCodCol) {
    // the termination month's pay items of the normal, intermittent and complementary payrolls, each
    // kind through its month relation
    std::string u;
    struct F {
        // Relacao is the relation to read and Suf completes the name of its value column, giving
        // BDVALVFN or BDVALVFC.
        const char* Relacao;
        const char* Suf;
    };
    const F fontes[] = {{"VW_FOLHA_NORMAL_MES_VERBAS", "FN"}, {"VW_FOLHA_INT_MES_VERBAS", "FN"},
                        {"VW_FOLHA_COMP_MES_VERBAS", "FC"}};
    for (const F& f : fontes) {
        // A plain union would merge rows with equal amounts and lower the sum, so the parts are
        // joined with union all.
        if (!u.empty()) u += " union all ";
        // Items of type 1 are subtracted, those of type 0 or without a type are added, and higher
        // types are filtered out: 1000 of type 0 and 200 of type 1 give 800. The join to the
        // termination row limits the items to its month, so an employee without one yields no
        // rows.
        u += std::string("select case when coalesce(r.BDTIPOCODVER, 0) = 1 then -x.BDVALV") + f.Suf + " else x.BDVALV" +
             f.Suf + " end BDVALOR from " + f.Relacao +
             " x join KRH_EMP_TRESCISAO res on (res.BDCODEMP = x.BDCODEMP and res.BDCODCOL = x.BDCODCOL and "
             "res.BDREFRESCISAO = x.BDREFFN) join KRH_BASE_TVERBAS v on (v.BDCODVER = x.BDCODVER) left outer "
             "join VW_KRH_BASE_TVERBAS_REF r on (r.BDCODVER = x.BDCODVER) where x.BDCODEMP = " + IntToStr(prCodEmp) +
             " and x.BDCODCOL = " + IntToStr(prCodCol) +
             " and v.BDCLAVER starting with '7.001.3' and coalesce(r.BDTIPOCODVER, 0) <= 1";
    }
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(Owner()));
    const std::string s = "select sum(t.BDVALOR) BDVALOR from (" + u + ") t";
    DadosEmpresaRegistraSQL(s);
    q->CommandText(s, 0);
    // A sum over no rows is null in SQL, hence the test before reading the amount.
    return q->FN("BDVALOR").IsNull() ? Currency() : q->FN("BDVALOR").AsCurrency();
}

// Builds the message with the period in the year that lacks pay, or returns empty text when the
// employee cannot be found in the open query. The search also places the query on the employee's
// row, which the reads below depend on.
std::string TDadosEmpresa::GetMensagemColSemRemuneracao(TDadosColaboradorValor* prObjCol) {
    TSQLMGR* c = FDaoCadColaboradores;
    if (!c->Active() || !ColaboradorNaConsulta(prObjCol->FCodCol) ||
        !c->SearchKey("BDCODEMP;BDCODCOL", {Variant(FCodEmp), Variant(prObjCol->FCodCol)}))
        return "";
    const std::string ano = IntToStr(FAno);
    TDateTime trf = DadosEmpresaData(c, "BDDATATRF");
    // A transfer date takes precedence over the admission date as the start of the period.
    TDateTime ini = trf.Val > 0 ? trf : DadosEmpresaData(c, "BDDATAADMCOL");
    // Dates are kept as YYYYMMDD text, so comparing them as strings follows date order. The zeros
    // sort before any real date and give way to the limits below.
    std::string inicio = ini.Val > 0 ? FormataData(ini, YYYYMMDD) : std::string("00000000");
    if (prObjCol->FDataEnt > inicio) inicio = prObjCol->FDataEnt;
    // The period cannot start before the reporting year: an admission on 20170315 with FAno 2018
    // becomes 20180101, shown as 01/01/2018.
    if (inicio < ano + "0101") inicio = ano + "0101";
    const std::string txtIni = inicio.substr(6, 2) + "/" + inicio.substr(4, 2) + "/" + inicio.substr(0, 4);
    std::string txtFim;
    const TDateTime resc = DadosEmpresaData(c, "BDDATArescisao");
    // The end is the recorded leaving date if there is one, otherwise a termination within the
    // reporting year, otherwise the last day of that year. The termination is ignored when
    // BDCONTRCOL is 1.
    if (prObjCol->wDataSaida.Val > 0)
        txtFim = FormataData(prObjCol->wDataSaida, DDMMYYYY_SEP);
    else if (InconsRaisInt(c, "BDCONTRCOL") != 1 && resc.Val > 0 && YearOf(resc) == FAno)
        txtFim = FormataData(resc, DDMMYYYY_SEP);
    else
        txtFim = "31/12/" + ano + ".";
    return "Empresa " + IntToStr(FCodEmp) + " - " + InconsRaisStr(FDaoDadosEmpresa, "BDNOMEMP") + ". Colaborador " +
           IntToStr(prObjCol->FCodCol) + " - " + InconsRaisStr(c, "BDNOMCOL") + ". Sem remuneração informada entre " +
           txtIni + " e " + txtFim;
}

}  // namespace ondrel
