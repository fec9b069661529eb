/*
 * Turns an error raised by the Firebird engine into a Portuguese sentence for the user, and tells
 * which table an SQL statement writes. TraduzErroBanco drives it: it takes the table from the
 * statement's first words, classifies the error by its engine codes and joins the table's title to
 * a fixed phrase. The first class that fits wins, so the order of the tests decides the message
 * when an error carries several codes. Nothing is kept between calls; the results are written into
 * the error itself.
 */
#include "framework/FBMensagens.h"

#include <firebird/Interface.h>

#include <cctype>
#include <cstring>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uNomeTabelas_QEV.h"

namespace ondrel {

namespace {

// Any one of these codes makes the error a conflict between transactions. Firebird usually reports
// an update conflict as a deadlock with further codes behind it, so the general and the particular
// codes stand side by side.
constexpr intptr_t kConflitoFBMensagens[] = {isc_deadlock, isc_lock_conflict, isc_update_conflict,
                                             isc_concurrent_transaction, isc_lock_timeout};
constexpr intptr_t kChaveDuplicadaFBMensagens[] = {isc_unique_key_violation, isc_no_dup};
// Besides network failures, this takes in the shutdown of the attachment, the database or the
// server: in each case the connection is of no more use and the user has to enter again.
constexpr intptr_t kConexaoPerdidaFBMensagens[] = {isc_network_error, isc_net_read_err, isc_net_write_err,
                                                   isc_lost_db_connection, isc_conn_lost, isc_att_shutdown,
                                                   isc_shutdown, isc_net_server_shutdown};

template <size_t N>
bool TemUmFBMensagens(const EFBError& e, const intptr_t (&prCodigos)[N]) {
    for (intptr_t c : prCodigos)
        if (e.HasCode(c)) return true;
    return false;
}

// The titles of the suite's tables that the framework keeps (companies, cities, banks, users,
// taxes, the accounting and the audit log, ...), which the system's dictionary leaves to it.
struct TTituloFBMensagens {
    const char* Tabela;
    const char* Titulo;
};
// Searched from the top by exact comparison, so the names must be in capitals, as unquoted names
// are read, and a repeated table would keep its earlier title. Two tables may share a title, as
// TEMPRESAS and TEMPRESAS_REF do.
constexpr TTituloFBMensagens kTitulosFBMensagens[] = {
    {"TCIDADE", "Cadastro de cidades"},
    {"TPAIS", "Cadastro de países"},
    {"TEMPRESAS", "Cadastro de empresas"},
    {"TEMPRESAS_REF", "Cadastro de empresas"},
    {"TFERIADOS", "Cadastro de feriados"},
    {"CENTROS_TPCC", "Cadastro de centros de custo"},
    {"TCNAE_REF", "Cadastro de CNAE"},
    {"TNATJUR", "Cadastro de naturezas jurídicas"},
    {"MOEDAS_TMOE", "Cadastro de moedas"},
    {"ONDREL_ESQUEMA", "Marca do esquema do banco de dados"},
    {"PLANOS_TPLA", "Cadastro de planos de contas"},
    {"TATVMUNICIPAL", "Cadastro de atividades municipais"},
    {"TBANCOS", "Cadastro de bancos"},
    {"TBANCOS_AG", "Cadastro de agências bancárias"},
    {"TBLOQUEIO_LANCAMENTOS", "Bloqueio de lançamentos"},
    {"TCAT_ACIDTRAB", "Tipos de acidente de trabalho"},
    {"TCAT_AGENTECAUSADOR", "Agentes causadores de acidente de trabalho"},
    {"TCAT_NATLESAO", "Naturezas de lesão"},
    {"TCAT_PCORPOATINGIDA", "Partes do corpo atingidas"},
    {"TCAT_SITGERACTRAB", "Situações geradoras de acidente de trabalho"},
    {"TCEP", "Cadastro de CEP"},
    {"TCODREC", "Cadastro de códigos de receita"},
    {"TCONFIG_ACESSOSITEGOV", "Acesso da empresa aos sites do governo"},
    {"TCONF_CONTAS_ONLINE", "Configuração de contas da contabilização on-line"},
    {"TCONTADOR_PADRAO", "Cadastro de contadores"},
    {"TDARFGERPGTO", "Pagamento de guias de impostos"},
    {"TDARFPADRAO", "Guias de impostos emitidas"},
    {"TDEFFUNCIONARIODOWN", "Colaboradores baixados do eSocial"},
    {"TDOCARRECADACAO", "Tipos de documento de arrecadação"},
    {"TEMPRESAIMPOSTO", "Alíquotas de retenção da empresa"},
    {"TEMPRESAS_CTACORRENTE", "Contas correntes da empresa"},
    {"TEMPRESAS_IMG", "Logotipo da empresa"},
    {"TEMPRESAS_INTEGRA", "Códigos da empresa nos parceiros"},
    {"TEMPRESAS_ISENCOES", "Certificados de isenção da empresa"},
    {"TEMPRESAS_REN_ISENCOES", "Renovação dos certificados de isenção da empresa"},
    {"TEMPRESAS_SCP", "Sociedades em conta de participação da empresa"},
    {"TEMPRESAS_SOCIO", "Cadastro de sócios da empresa"},
    {"TEMPRESA_ITENSEXP_CONFIG", "Configuração padrão das telas de integração - valores"},
    {"TENQFED", "Enquadramento federal da empresa"},
    {"TESCRITORIO", "Cadastro de escritórios de contabilidade"},
    {"TEXPORTACAO_ITEMSTELA_CONFIG", "Configuração padrão das telas de integração"},
    {"TIMPOSTO", "Cadastro de impostos"},
    {"TINDICES", "Cadastro de índices"},
    {"TINDICES_VALORES", "Valores dos índices"},
    {"TINICIO_CONTABILIZACAO", "Início da contabilização da empresa"},
    {"TINTCONFCONTASONLINE", "Configuração de contas da contabilização on-line"},
    {"TIPOS_LANCAMENTOS_PADRAO", "Tipos de lançamento padrão"},
    {"TLOGRADOURO", "Cadastro de tipos de logradouro"},
    {"TLOG_EVENTO", "Registro de auditoria"},
    {"TNOTAS", "Cédulas e moedas"},
    {"TORGAO_RESP_ESOCIAL", "Órgãos que concedem certificado de isenção"},
    {"TPLANO_CONF_ONLINE", "Planos de contas da contabilização on-line"},
    {"TPROCESSOSAUTOMATIZADOS", "Cadastro de processos automatizados"},
    {"TPROCESSO_JUDADM", "Processos judiciais e administrativos da empresa"},
    {"TPROTOCOLO_AUTOMATICO", "Protocolos automáticos"},
    {"TPROXY", "Configuração de proxy"},
    {"TREPOSITORIO", "Repositório de modelos de documentos"},
    {"TRT_CODIGORECEITA", "Códigos de receita de INSS das reclamatórias trabalhistas"},
    {"TRT_CODIGORECEITA_IRRF", "Códigos de receita de IRRF das reclamatórias trabalhistas"},
    {"TSELECOESEMP", "Seleções de empresas"},
    {"TSELECOESEMP_ITENS", "Seleções de empresas - empresas"},
    {"TSISTEMA", "Cadastro de sistemas"},
    {"TSOFTWAREHOUSE", "Cadastro da empresa de software"},
    {"TTELA_SISTEMA", "Cadastro de telas do registro de auditoria"},
    {"TTERCEIRO", "Cadastro de terceiros"},
    {"TTERCEIRO_REF", "Cadastro de terceiros por referência"},
    {"TTERCEIRO_RH", "Cadastro de terceiros - dados de RH"},
    {"TTIPOCONTRIBSINDPAT", "Tipos de contribuição sindical patronal"},
    {"TTIPOPROCESSOSAUTOMATIZADOS", "Tipos de processos automatizados"},
    {"TTIPOSERVICO", "Cadastro de tipos de serviço"},
    {"TUF", "Cadastro de estados"},
    {"TUSUARIO", "Cadastro de usuários"},
    {"TUSUARIO_EMPRESA", "Empresas dos usuários"},
    {"TUSUARIO_ITENSTELA_CONFIG", "Configuração das telas dos usuários"},
    {"TUSUARIO_PERMISSAO", "Permissões dos usuários"},
};

// The title of a table for the user: the system's dictionary's, else the framework's; "" when the
// table has none (its name in the database is no word of the user's).
std::string TituloFBMensagens(const std::string& prTabela) {
    if (prTabela.empty()) return "";
    const std::string t = TNomeTabelas_QEV::Titulo(prTabela);
    if (!t.empty()) return t;
    for (const auto& k : kTitulosFBMensagens)
        if (prTabela == k.Tabela) return k.Titulo;
    return "";
}

// The table the engine names in its text ('... on table "X"'), "" when none.
std::string TabelaDoMotorFBMensagens(const std::string& prTexto) {
    static const char kOnTable[] = "on table \"";
    const size_t p = prTexto.find(kOnTable);
    if (p == std::string::npos) return "";
    // Skips the marker with its opening quote: for on table "TCIDADE" found at p, the name starts
    // at p + 10 and the closing quote is 7 characters further, which gives TCIDADE.
    const size_t ini = p + std::strlen(kOnTable);
    const size_t fim = prTexto.find('"', ini);
    return fim == std::string::npos ? std::string() : prTexto.substr(ini, fim - ini);
}

// A text that begins a sentence: its title first ("Cadastro de cidades: outro usuário ..."), or
// the sentence with its first letter in capitals.
std::string FraseFBMensagens(const std::string& prTitulo, const std::string& prFrase) {
    if (!prTitulo.empty()) return prTitulo + ": " + prFrase;
    std::string s = prFrase;
    // The cast is needed because toupper is undefined for a negative char, which a byte of an
    // accented letter may be. Only one byte changes, so a phrase must begin with an unaccented
    // letter, as "um dos valores" does.
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The next word of a statement from pos (a name, quoted or not, upper-cased when not quoted).
std::string PalavraFBMensagens(const std::string& s, size_t& pos) {
    // Blanks and comments may alternate before a word, so the loop goes on until neither is found
    // at pos. pos must not pass s.size(), for compare throws beyond it; that is why an unclosed
    // comment sets it to the end instead of leaving npos.
    for (;;) {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
        if (s.compare(pos, 2, "--") == 0) {
            pos = s.find('\n', pos);
            if (pos == std::string::npos) pos = s.size();
        } else if (s.compare(pos, 2, "/*") == 0) {
            pos = s.find("*/", pos + 2);
            pos = pos == std::string::npos ? s.size() : pos + 2;
        } else {
            break;
        }
    }
    if (pos >= s.size()) return "";
    // A quoted name keeps its case, since the database distinguishes it; the quotes are left out.
    // Without a closing quote the answer is "" and pos stays at the opening one.
    if (s[pos] == '"') {
        const size_t fim = s.find('"', pos + 1);
        if (fim == std::string::npos) return "";
        std::string w = s.substr(pos + 1, fim - pos - 1);
        pos = fim + 1;
        return w;
    }
    const size_t ini = pos;
    // A character that cannot belong to a name ends the word without being consumed: "tuf(" gives
    // TUF and leaves pos at the parenthesis. If such a character stands first, the word is "" and
    // pos does not move.
    while (pos < s.size() && (std::isalnum(static_cast<unsigned char>(s[pos])) || s[pos] == '_' || s[pos] == '$'))
        ++pos;
    return UpperCase(s.substr(ini, pos - ini));
}

// What failed, for an error of the engine that has no message of its own here: the commit, the
// writing of a record (by its table's title), or a statement; and the engine's code, which names
// the error for whoever reads the log beside its text.
std::string OutroErroFBMensagens(const EFBError& prErro, const std::string& prTabela, TMomentoErroBanco prMomento) {
    const std::string codigo = " (erro " + std::to_string(prErro.GdsCode) + " do Firebird)";
    // Tested before the value errors, because a commit comes without a statement and so has no
    // record's table to name.
    if (prMomento == TMomentoErroBanco::Confirmacao)
        return "O banco de dados recusou a confirmação da gravação" + codigo +
               ", e nada dela foi gravado. Confira os dados e tente novamente.";
    if (prErro.HasCode(isc_not_valid) || prErro.HasCode(isc_check_constraint))
        return FraseFBMensagens(TituloFBMensagens(prTabela),
                                "um dos valores informados não é aceito pelo banco de dados (um campo obrigatório "
                                "vazio ou um valor fora do permitido), e o registro não foi gravado. Confira os dados "
                                "informados e tente novamente.");
    if (prErro.HasCode(isc_string_truncation) || prErro.HasCode(isc_numeric_out_of_range))
        return FraseFBMensagens(TituloFBMensagens(prTabela),
                                "um dos valores é grande demais para o seu campo (um texto longo demais ou um número "
                                "grande demais), e nada foi gravado. Confira os dados informados e tente novamente.");
    if (prErro.HasCode(isc_convert_error))
        return FraseFBMensagens(TituloFBMensagens(prTabela),
                                "um dos valores não tem a forma que o seu campo pede (uma data, um número), e nada "
                                "foi gravado. Confira os dados informados e tente novamente.");
    // The cause, where the codes tell it.
    std::string causa;
    if (prErro.HasCode(isc_exception_integer_divide_by_zero) || prErro.HasCode(isc_exception_float_divide_by_zero))
        causa = ", porque um cálculo dividiu por zero";
    else if (prErro.HasCode(isc_dsql_relation_err) || prErro.HasCode(isc_dsql_field_err) ||
             prErro.HasCode(isc_dsql_procedure_err))
        causa = ", porque a instrução se refere a uma tabela, coluna ou procedimento que este banco de dados não tem";
    else if (prErro.HasCode(isc_dsql_token_unk_err))
        causa = ", porque a instrução tem um erro de escrita";
    // A table is known here for a statement that writes records; a select or a procedure call
    // comes with "" and gets the sentence about an operation instead.
    if (!prTabela.empty())
        return FraseFBMensagens(TituloFBMensagens(prTabela),
                                "o banco de dados recusou a gravação deste registro" + causa + codigo +
                                    ", e ela não foi feita; o que já tinha sido gravado continua gravado.");
    return "O banco de dados recusou a operação pedida" + causa + codigo +
           ", e nada dela foi feito; o que já tinha sido gravado continua gravado.";
}

}  // namespace

std::string TituloTabelaBanco(const std::string& prTabela) { return TituloFBMensagens(UpperCase(Trim(prTabela))); }

std::string TabelaDaInstrucao(const std::string& prSql) {
    size_t pos = 0;
    const std::string w = PalavraFBMensagens(prSql, pos);
    if (w == "INSERT" || w == "MERGE") {
        // The condition consumes INTO before the second call reads the name, so the calls cannot
        // be reordered: "insert into tuf" gives TUF. A missing INTO gives "".
        return PalavraFBMensagens(prSql, pos) == "INTO" ? PalavraFBMensagens(prSql, pos) : std::string();
    }
    if (w == "DELETE") return PalavraFBMensagens(prSql, pos) == "FROM" ? PalavraFBMensagens(prSql, pos) : std::string();
    if (w == "UPDATE") {
        // Remembers the place after UPDATE, because the test for UPDATE OR INSERT INTO consumes
        // words even when it fails. In "update tuf set" the test reads TUF, finds it is not OR and
        // stops; going back to antes lets TUF be read again, where otherwise SET would be
        // returned.
        const size_t antes = pos;
        if (PalavraFBMensagens(prSql, pos) == "OR" && PalavraFBMensagens(prSql, pos) == "INSERT" &&
            PalavraFBMensagens(prSql, pos) == "INTO")
            return PalavraFBMensagens(prSql, pos);
        pos = antes;
        return PalavraFBMensagens(prSql, pos);
    }
    return "";
}

bool TraduzErroBanco(EFBError& prErro, const std::string& prSql, TMomentoErroBanco prMomento) {
    if (prErro.Codes.empty() && prErro.GdsCode == 0) return false;
    if (prErro.Damaged()) return false;
    // The engine's text is copied before Message is replaced at the end, since the table it names
    // is read from it.
    const std::string motor = prErro.EngineMessage.empty() ? prErro.Message : prErro.EngineMessage;
    const std::string daInstrucao = TabelaDaInstrucao(prSql);
    std::string texto;
    // The lost connection goes first because it changes what the user may assume about the data:
    // during a commit nobody can tell whether the server finished it, whereas outside one the open
    // transaction is undone.
    if (prErro.ConnectionLost()) {
        texto = prMomento == TMomentoErroBanco::Confirmacao
                    ? "A conexão com o banco de dados foi perdida enquanto a gravação era confirmada: ela pode ter "
                      "sido gravada ou não. Entre novamente no sistema e confira os dados antes de repeti-la."
                    : "A conexão com o banco de dados foi perdida, e a operação em andamento não foi gravada; o que "
                      "já tinha sido gravado continua gravado. Verifique a rede e o servidor do banco de dados e "
                      "entre novamente no sistema.";
    } else if (prErro.ForeignKey()) {
        const std::string doMotor = TabelaDoMotorFBMensagens(motor);
        // The two sides of a foreign key need opposite advice. If TCIDADE referred to TUF,
        // deleting a TUF record still in use would make the engine name TCIDADE: Table becomes
        // TUF, ReferringTable becomes TCIDADE, and the sentence opens with the title of the first
        // and cites that of the second.
        if (prErro.HasCode(isc_foreign_key_references_present)) {
            // The engine names the table of the rows that refer to the record.
            prErro.Table = daInstrucao;
            prErro.ReferringTable = doMotor;
            const std::string referentes = TituloFBMensagens(doMotor);
            texto = FraseFBMensagens(
                TituloFBMensagens(daInstrucao),
                "este registro não pode ser excluído nem ter o código alterado, porque há registros" +
                    (referentes.empty() ? std::string() : " em \"" + referentes + "\"") +
                    " que se referem a ele; nada foi alterado. Exclua ou altere antes esses registros e tente "
                    "novamente.");
        } else {
            // Here the engine names the table that holds the foreign key, the one being written.
            // It goes before the statement's, because a trigger or a procedure may write to
            // another table than the statement names.
            prErro.Table = doMotor.empty() ? daInstrucao : doMotor;
            texto = FraseFBMensagens(TituloFBMensagens(prErro.Table),
                                     "este registro se refere a um registro que não existe (ou que outro usuário "
                                     "acabou de excluir), e não foi gravado. Confira os códigos informados e tente "
                                     "novamente.");
        }
    } else if (prErro.DuplicateKey()) {
        const std::string doMotor = TabelaDoMotorFBMensagens(motor);
        prErro.Table = doMotor.empty() ? daInstrucao : doMotor;
        texto = FraseFBMensagens(TituloFBMensagens(prErro.Table),
                                 "já existe um registro com este mesmo código (a mesma chave), e este não foi "
                                 "gravado. Confira o código e os dados informados e tente novamente.");
    } else if (prErro.HasCode(isc_except) && !Trim(prErro.ExceptionText).empty()) {
        // A rule of the database refused the work with a text of its own, written for the user.
        prErro.Table = daInstrucao;
        // The text goes alone, with no title before it. An exception whose text is blank does not
        // enter here and goes on to the tests below, so it still gets a sentence.
        texto = Trim(prErro.ExceptionText);
    } else if (prErro.Conflict()) {
        prErro.Table = daInstrucao;
        texto = FraseFBMensagens(TituloFBMensagens(daInstrucao),
                                 "outro usuário alterou ou está alterando este mesmo registro, e a sua alteração "
                                 "não foi gravada. Aguarde alguns instantes e tente novamente.");
    } else {
        prErro.Table = daInstrucao;
        texto = OutroErroFBMensagens(prErro, daInstrucao, prMomento);
    }
    // Message is replaced only here, after the chosen branch has filled texto. The codes are left
    // alone, so Conflict, DuplicateKey and the others still classify the error afterwards.
    prErro.Message = texto;
    return true;
}

// An error can answer true here and to DuplicateKey as well, since each test looks for its own
// codes; TraduzErroBanco settles it by asking for the duplicate key first.
bool EFBError::Conflict() const { return TemUmFBMensagens(*this, kConflitoFBMensagens); }

bool EFBError::DuplicateKey() const { return TemUmFBMensagens(*this, kChaveDuplicadaFBMensagens); }

bool EFBError::ForeignKey() const {
    // A violation may come with the general code or with one that tells its side, so any of the
    // three is enough; TraduzErroBanco then looks for the last one to choose the wording.
    return HasCode(isc_foreign_key) || HasCode(isc_foreign_key_target_doesnt_exist) ||
           HasCode(isc_foreign_key_references_present);
}

bool EFBError::ConnectionLost() const { return TemUmFBMensagens(*this, kConexaoPerdidaFBMensagens); }

}  // namespace ondrel
