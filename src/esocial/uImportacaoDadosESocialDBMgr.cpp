#include "esocial/uImportacaoDadosESocialDBMgr.h"

#include <filesystem>
#include <memory>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"
#include "framework/uCidadeMGR.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uPaisMGR.h"
#include "framework/uString_QEV.h"
#include "framework/uUtilTexto_QEV.h"

namespace ondrel {

namespace {

const char* const kMsgArquivoEmUsoPlan =
    "O arquivo informado está sendo usado por outro programa ou processo. ^Você deve finalizá-los para "
    "prosseguir com a importação!";
// A prefix: Execute appends the error text that the script run returned.
const char* const kMsgErroScriptPlan = "Erro ao executar script de importação. ^Erro: ";
const char* const kMsgSucessoPlan = "Importação da planilha de dados do ^eSocial realizada com sucesso!";
const char* const kMsgErroLeituraPlan = "Não foi possível ler o arquivo informado. ^Erro: ";

// With start position 0, rfind can match only at the beginning, so the rest of the text is not
// searched. The comparison is case-sensitive, which is why TrataLinha passes upper-cased text.
bool ComecaComPlan(const std::string& prTexto, const char* prPrefixo) { return prTexto.rfind(prPrefixo, 0) == 0; }

// The first prMax characters (not bytes) of a UTF-8 text.
std::string CortaCaracteresPlan(const std::string& prTexto, size_t prMax) {
    size_t n = 0;
    for (size_t i = 0; i < prTexto.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so the cut falls on the first byte
        // of a character. "ÃB" cut to 1 gives the two bytes of "Ã".
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80) {
            if (n == prMax) return prTexto.substr(0, i);
            ++n;
        }
    }
    return prTexto;
}

// Accents removed, upper case, every blank deleted; cut to the width of its look-up column.
std::string NormalizaNomePlan(const std::string& prTexto, size_t prLargura) {
    // Both sides of a name look-up must come through here with the same width, or equal names get
    // different keys. "São Paulo" becomes "SAOPAULO".
    const std::string s = AnsiUpperCase(TString_QEV::GetTiraAcentos(prTexto));
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (c != ' ') r.push_back(c);
    // The cut comes after the blanks are gone, so they do not use up the width.
    return CortaCaracteresPlan(r, prLargura);
}

// substr throws when the start lies beyond the end; here a start at or past the end gives an empty
// text, which lets callers slice short values by fixed positions.
std::string PedacoPlan(const std::string& prTexto, size_t prInicio, size_t prQtd) {
    return prInicio >= prTexto.size() ? std::string() : prTexto.substr(prInicio, prQtd);
}

// Tests the half-open range [prIni, prFim). An empty range, or one that runs past the end of the
// text, is false.
bool SoDigitosEntrePlan(const std::string& prTexto, size_t prIni, size_t prFim) {
    if (prFim > prTexto.size() || prIni >= prFim) return false;
    for (size_t i = prIni; i < prFim; ++i)
        if (prTexto[i] < '0' || prTexto[i] > '9') return false;
    return true;
}

// dd/mm/yyyy, optionally followed by " hh:nn" or " hh:nn:ss"; later than 30/12/1899.
bool DataBRPlan(const std::string& prValor) {
    const std::string& v = prValor;
    // The length test has to stay first: it protects the fixed positions read after it. The digit
    // tests in turn guarantee that the stoi calls below get only digits.
    if (v.size() < 10 || v[2] != '/' || v[5] != '/' || !SoDigitosEntrePlan(v, 0, 2) || !SoDigitosEntrePlan(v, 3, 5) ||
        !SoDigitosEntrePlan(v, 6, 10))
        return false;
    const int d = std::stoi(v.substr(0, 2)), m = std::stoi(v.substr(3, 2)), a = std::stoi(v.substr(6, 4));
    if (!IsValidDate(a, m, d)) return false;
    int h = 0, n = 0, s = 0;
    if (v.size() > 10) {
        const std::string t = v.substr(10);
        // The accepted lengths count the leading blank: 6 for " hh:nn" and 9 for " hh:nn:ss".
        if (t.size() != 6 && t.size() != 9) return false;
        if (t[0] != ' ' || t[3] != ':' || !SoDigitosEntrePlan(t, 1, 3) || !SoDigitosEntrePlan(t, 4, 6)) return false;
        h = std::stoi(t.substr(1, 2));
        n = std::stoi(t.substr(4, 2));
        if (t.size() == 9) {
            if (t[6] != ':' || !SoDigitosEntrePlan(t, 7, 9)) return false;
            s = std::stoi(t.substr(7, 2));
        }
        if (h > 23 || n > 59 || s > 59) return false;
    }
    // The date as the number yyyymmdd: 31/12/1899 gives 18991231 and passes, while 30/12/1899
    // passes only with a time other than 00:00:00.
    const long dia = long(a) * 10000 + m * 100 + d;
    return dia > 18991230L || (dia == 18991230L && (h | n | s) != 0);
}

// The fields of a line up to its end (the last field may end at the end of the line).
std::vector<std::string> CamposPlan(const std::string& prLinha) {
    // The result has at least one field, even for an empty line, and a closing ";" adds an empty
    // one: "a;" gives "a" and "". SetaValoresImportacao relies on this when it reads field 0.
    std::vector<std::string> r;
    size_t ini = 0;
    while (true) {
        const size_t p = prLinha.find(';', ini);
        if (p == std::string::npos) {
            r.push_back(prLinha.substr(ini));
            return r;
        }
        r.push_back(prLinha.substr(ini, p - ini));
        ini = p + 1;
    }
}

int InteiroEstritoPlan(const std::vector<std::string>& prCampos, size_t prIndice, bool prVazioZero) {
    // A field beyond the end of the line reads as empty, so short lines and blank fields take the
    // same path.
    const std::string c = prIndice < prCampos.size() ? prCampos[prIndice] : std::string();
    if (prVazioZero && Trim(c).empty()) return 0;
    return StrToInt(c);
}

}  // namespace

// A number as SQL reads it: optional sign, digits, optionally a point and digits; blanks around.
bool TImportacaoDadosESocialDBMgr::NumeroSQL(const std::string& prValor) {
    // Callers use this before they place typed text unquoted in a statement. "12" and "-3.25"
    // pass; "1,5", ".5", "5." and "1e3" do not.
    const std::string v = Trim(prValor);
    size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    size_t ini = i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    if (i == ini) return false;
    if (i < v.size() && v[i] == '.') {
        const size_t d = ++i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
        if (i == d) return false;
    }
    return i == v.size();
}

// A decimal in the Brazilian form (comma), whatever the host's locale: "1,5", "12", "-3,25".
bool TImportacaoDadosESocialDBMgr::DecimalBR(const std::string& prValor, double& prNumero) {
    const std::string v = Trim(prValor);
    size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    const size_t ini = i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    // Digits are counted on both sides of the comma together, so "5," and ",5" pass but a lone ","
    // fails. A thousands point stops the scan: "1.000,5" is refused. prNumero is written only when
    // the result is true.
    size_t digitos = i - ini;
    if (i < v.size() && v[i] == ',') {
        const size_t d = ++i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
        digitos += i - d;
    }
    if (digitos == 0 || i != v.size()) return false;
    std::string c = v;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    prNumero = std::strtod(c.c_str(), nullptr);
    return true;
}

TImportacaoDadosESocialDBMgr* TImportacaoDadosESocialDBMgr::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TImportacaoDadosESocialDBMgr>(prOwner);
}

bool TImportacaoDadosESocialDBMgr::Inicializa() {
    TImportacao_Empresa_Padrao_QEV_MGR::Inicializa();
    FArquivo = nullptr;
    LimpaEstado();
    FDAOCidades = TCidadeMGR::CreateMgr(this, false);
    FDAOPaises = TPaisMGR::CreateMgr(this, false);
    // Both look-ups start empty, so a repeated call rebuilds them instead of mixing old and new
    // rows.
    wCDSCidades = TIndiceNomes();
    wCDSPaises.clear();
    FDAOCidades->CommandText("select * from tcidade, tuf where tcidade.bdcoduf = tuf.bdcoduf", 0);
    for (FDAOCidades->First(); !FDAOCidades->Eof(); FDAOCidades->Next()) {
        const int cod = FDAOCidades->FN("BDCODCID").AsInteger();
        const std::string nome = NormalizaNomePlan(FDAOCidades->FN("BDNOMCID").AsString(), 45);
        // The key is name, "@" and state, cut as a whole to 40 characters: "São Paulo" in SP gives
        // "SAOPAULO@SP". fTrataCidades builds its key with the same limit, so the two widths must
        // change together.
        const std::string nomeUF = CortaCaracteresPlan(
            NormalizaNomePlan(FDAOCidades->FN("BDNOMCID").AsString(), 100) + "@" +
                AnsiUpperCase(FDAOCidades->FN("BDSIGLAUF").AsString()),
            40);
        // When several rows share a key, the lowest code is kept whatever the order of the rows:
        // for cities of the same name with codes 12 and 7, the name alone finds 7.
        auto guarda = [cod](std::unordered_map<std::string, int>& m, const std::string& k) {
            auto it = m.find(k);
            if (it == m.end()) m.emplace(k, cod);
            else if (cod < it->second) it->second = cod;
        };
        guarda(wCDSCidades.PorNome, nome);
        guarda(wCDSCidades.PorNomeUF, nomeUF);
    }
    FDAOPaises->CommandText("select * from tpais", 0);
    for (FDAOPaises->First(); !FDAOPaises->Eof(); FDAOPaises->Next()) {
        const int cod = FDAOPaises->FN("BDCODPAIS").AsInteger();
        const std::string nome = NormalizaNomePlan(FDAOPaises->FN("BDDESCPAIS").AsString(), 60);
        auto it = wCDSPaises.find(nome);
        // As with the cities, the lowest code wins when two countries normalize to the same name.
        if (it == wCDSPaises.end()) wCDSPaises.emplace(nome, cod);
        else if (cod < it->second) it->second = cod;
    }
    // Left open on every city: the IBGE search reads it.
    FDAOCidades->CommandText("select * from tcidade", 0);
    for (FDAOCidades->First(); !FDAOCidades->Eof(); FDAOCidades->Next()) {
        if (FDAOCidades->FN("BDCODIBGE").IsNull()) continue;
        // The key is the integer written back as text, the form fTrataCidades also searches by.
        // Here emplace keeps the first row read when an IBGE code repeats, not the lowest city
        // code.
        wCDSCidades.PorIBGE.emplace(IntToStr(FDAOCidades->FN("BDCODIBGE").AsInteger()),
                                    FDAOCidades->FN("BDCODCID").AsInteger());
    }
    FDAOCidades->First();
    return true;
}

// Resets what belongs to one run and leaves the look-up maps alone. Execute calls it only after
// the file has loaded, so a failed load keeps the header and script of the previous run available
// to the getters.
void TImportacaoDadosESocialDBMgr::LimpaEstado() {
    wEmpresa = 0;
    wNomeEmpresa.clear();
    wCompetencia = 0;
    wOutrasInconsistencias = false;
    wCodPessoa = 0;
    wNomePessoa.clear();
    wTipoPessoa.clear();
    // Data lines that come before a person title are treated as an employee's, with person code 0.
    wColaborador = true;
    wCodDependente = 0;
    wNomeDependente.clear();
    wCodProcesso = wCodCertificado = wCodRenovacao = wReferencia = 0;
    wCidadePendente.clear();
    wEmpSemFuncao = false;
    FScript.clear();
}

void TImportacaoDadosESocialDBMgr::Execute() {
    TImportacao_Empresa_Padrao_QEV_MGR::Execute();
    const std::string arquivo = GetNomeArquivo();
    std::error_code ec;
    // The overload with an error code does not throw, so an empty name, a missing path or a folder
    // ends the run without a message and before the list of the previous run is cleared.
    if (arquivo.empty() || !std::filesystem::is_regular_file(arquivo, ec)) return;
    if (GetInconsistencias_QEV()) GetInconsistencias_QEV()->Clear();
    auto linhas = std::make_unique<TStringList>();
    try {
        linhas->LoadFromFile(arquivo);
    } catch (const std::exception& e) {
        const std::string msg = e.what();
        // A file in use is recognized only by this Portuguese wording in the exception's text; a
        // message in other words gets the general read error.
        if (AnsiUpperCase(msg).find("SENDO USADO POR OUTRO PROCESSO") != std::string::npos)
            DlgInfOk(kMsgArquivoEmUsoPlan);
        else
            DlgErroOk(kMsgErroLeituraPlan + msg);
        return;
    }
    LimpaEstado();
    SetCriaBarra(Owner(), 3)->SetCaption("Importando planilha de dados do eSocial...");
    std::string erro;
    try {
        if (linhas->Count() > 0) {
            // The header is read first because the company and month it sets go into the
            // statements built from the later lines, and because the base class is given both
            // before those lines are handled.
            LeCabecalho((*linhas)[0]);
            SetEmpresa(wEmpresa);
            SetCompetenciaImportacao(wCompetencia);
        }
        const int n = linhas->Count();
        for (int i = 2; i < n; ++i) {
            GetStatus()->SetPosPrimario(i * 100 / n);
            TrataLinha((*linhas)[i]);
        }
        erro = ExecutaScriptImportacao(FScript);
    } catch (...) {
        // Reached when the header, a line or the script throws: a malformed title or code stops
        // the whole run. The bar and the import are closed first, then the exception goes on to
        // the caller.
        SetFinalizaBarra();
        FinalizaImportacao(true);
        throw;
    }
    SetFinalizaBarra();
    FinalizaImportacao(false);
    // A script error returned as text is shown here. Rejected lines do not count as one: they are
    // only in the inconsistency list, and the success message still appears.
    if (!erro.empty()) DlgErroOk(kMsgErroScriptPlan + erro);
    else DlgInfOk(kMsgSucessoPlan);
}

void TImportacaoDadosESocialDBMgr::LeCabecalho(const std::string& prLinha) {
    // Positions are fixed around the first "-" and the first ";". In "12 - Loja - 01/03/2018;"
    // they are 3 and 22: the company is "12", the name runs from 5 up to 9, and the date takes the
    // 10 characters before the ";".
    const size_t hifen = prLinha.find('-');
    const size_t pv = prLinha.find(';');
    if (hifen == std::string::npos || hifen < 1 || pv == std::string::npos || pv < 10)
        throw EConvertError("Cabeçalho da planilha inválido: \"" + prLinha + "\"");
    wEmpresa = StrToInt(prLinha.substr(0, hifen - 1));
    const size_t iniNome = hifen + 2;
    // The 13 characters left out before the ";" are the date and the " - " in front of it. The
    // test comes before the subtraction because these are unsigned sizes; with no room for a name,
    // it stays empty.
    wNomeEmpresa = pv >= 13 && pv - 13 > iniNome ? prLinha.substr(iniNome, pv - 13 - iniNome) : std::string();
    const std::string data = prLinha.substr(pv - 10, 10);
    // The month is kept as yyyymm: 01/03/2018 gives 2018 * 100 + 3 = 201803. The day is not used.
    wCompetencia = StrToInt(data.substr(6, 4)) * 100 + StrToInt(data.substr(3, 2));
}

void TImportacaoDadosESocialDBMgr::LeCabecalhoPessoa(const std::string& prLinha, const std::string& prPalavra) {
    // Takes titles such as "Colaborador: 15 - Ana;": the colon is at 11 and the hyphen at 16, so
    // the code is the 2 characters from 13 and the name goes from 18 to the ";", or to the end of
    // the line when there is none.
    const size_t dp = prLinha.find(':');
    if (dp == std::string::npos) throw EConvertError("Título sem código na planilha: \"" + prLinha + "\"");
    const size_t hifen = prLinha.find('-', dp);
    // The code's length is hyphen - colon - 3, so a hyphen closer than that would make the
    // unsigned subtraction wrap.
    if (hifen == std::string::npos || hifen < dp + 3)
        throw EConvertError("Título sem código na planilha: \"" + prLinha + "\"");
    const int codigo = StrToInt(prLinha.substr(dp + 2, hifen - 1 - (dp + 2)));
    const size_t pv = prLinha.find(';', hifen);
    const std::string nome =
        PedacoPlan(prLinha, hifen + 2, pv == std::string::npos ? std::string::npos : pv - std::min(pv, hifen + 2));
    // A dependant belongs to the person read before, so that person's code and name stay as they
    // are.
    if (prPalavra == "DEPENDENTE") {
        wCodDependente = codigo;
        wNomeDependente = nome;
        return;
    }
    wCodPessoa = codigo;
    wNomePessoa = nome;
    // A new person drops the previous one's dependant, which would otherwise be named in this
    // person's messages.
    wCodDependente = 0;
    wNomeDependente.clear();
    if (prPalavra == "AUTÔNOMO") {
        wColaborador = false;
        wTipoPessoa = "Autônomo";
    } else if (prPalavra == "SÓCIO RESPONSÁVEL") {
        // wColaborador stays as it was: the partner statements (form "P") are marked kAmbos and do
        // not depend on it.
        wTipoPessoa = "Sócio responsável";
    } else {
        // "CONTRIBUINTE" titles also end here and are handled as employees.
        wColaborador = true;
        wTipoPessoa = "Colaborador";
    }
}

void TImportacaoDadosESocialDBMgr::TrataLinha(const std::string& prLinha) {
    const std::string linhaMaiusc = AnsiUpperCase(prLinha);
    // Tested on the line as read, before a leading ";" is removed. The switch to the second
    // section holds for the rest of the run; only LimpaEstado turns it off.
    if (ComecaComPlan(linhaMaiusc, "OUTRAS INCONSISTÊNCIAS")) {
        wOutrasInconsistencias = true;
        return;
    }
    if (ComecaComPlan(linhaMaiusc, "INCONSISTÊNCIAS:")) return;
    std::string linha = prLinha;
    if (!linha.empty() && linha[0] == ';') linha.erase(0, 1);
    const std::string maiusc = AnsiUpperCase(linha);
    TLinhaPlanilha dados;
    if (!wOutrasInconsistencias) {
        // Titles are recognized by how the line begins, after at most one leading ";", so a
        // description starting with one of these words would be read as a title.
        for (const char* palavra : {"COLABORADOR", "CONTRIBUINTE", "AUTÔNOMO", "SÓCIO RESPONSÁVEL", "DEPENDENTE"})
            if (ComecaComPlan(maiusc, palavra)) {
                LeCabecalhoPessoa(linha, palavra);
                return;
            }
        bool espacado = true;
        // Leading ";" characters tell the layout. Up to one, the value is in field 2; with two, it
        // is in field 1 of what remains; a line with three or more is ignored.
        if (!linha.empty() && linha[0] == ';') {
            linha.erase(0, 1);
            if (!linha.empty() && linha[0] == ';') return;
            espacado = false;
        }
        if (SetaValoresImportacao(linha, espacado, dados)) {
            if (VerificaCampoValido(dados.Tratamento, dados.Valor)) AdicionarScriptImportacao(dados);
            else AdicionarInconsistencia(dados.Descricao);
        }
        return;
    }
    // This section knows only the layout with the value in field 2, so a second leading ";" means
    // there is nothing to read.
    if (!linha.empty() && linha[0] == ';') return;
    // Codigo points at the member that the title fills, so one loop serves the three kinds of
    // title.
    struct TTituloOutros {
        const char* Palavra;
        int* Codigo;
        const char* Tipo;
    };
    const TTituloOutros titulos[] = {{"PROCESSO", &wCodProcesso, "Processo"},
                                     {"CERTIFICADO", &wCodCertificado, "Certificado de isenção"},
                                     {"PEDIDO DE RENOVAÇÃO", &wCodRenovacao, "Renovação de isenção"}};
    for (const TTituloOutros& t : titulos)
        if (ComecaComPlan(maiusc, t.Palavra)) {
            const size_t dp = linha.find(':');
            if (dp == std::string::npos) throw EConvertError("Título sem código na planilha: \"" + linha + "\"");
            const size_t pv = linha.find(';', dp);
            *t.Codigo = StrToInt(PedacoPlan(linha, dp + 2, pv == std::string::npos ? std::string::npos : pv - std::min(pv, dp + 2)));
            // Each title replaces only its own code, while wReferencia follows the latest title of
            // the three kinds and is the number that AdicionarInconsistencia shows.
            wReferencia = *t.Codigo;
            wTipoPessoa = t.Tipo;
            return;
        }
    if (SetaValoresImportacao(linha, true, dados)) {
        if (VerificaCampoValido(dados.Tratamento, dados.Valor)) AdicionarScriptImportacao(dados);
        else AdicionarInconsistencia(dados.Descricao);
    }
}

bool TImportacaoDadosESocialDBMgr::SetaValoresImportacao(const std::string& prLinha, bool prEspacado,
                                                         TLinhaPlanilha& prDados) {
    const std::vector<std::string> c = CamposPlan(prLinha);
    // Inconsistency, treatment and key lie 2, 3 and 4 fields after the value: fields 4, 5 and 6 in
    // the spaced layout, 3, 4 and 5 in the other.
    const size_t iValor = prEspacado ? 2 : 1;
    prDados.Descricao = c[0];
    prDados.Valor = iValor < c.size() ? c[iValor] : std::string();
    // This return comes before the codes are converted, so a line left blank by the user may lack
    // them. A value made only of blanks is not empty and goes on to the check.
    if (prDados.Valor.empty()) return false;
    // Only the low byte counts: 300 is read as 44. The key below is kept whole, and a blank one is
    // 0.
    prDados.Inconsistencia = InteiroEstritoPlan(c, iValor + 2, false) & 0xFF;
    prDados.Tratamento = InteiroEstritoPlan(c, iValor + 3, false) & 0xFF;
    prDados.Chave = InteiroEstritoPlan(c, iValor + 4, true);
    return true;
}

void TImportacaoDadosESocialDBMgr::AdicionarInconsistencia(const std::string& prDescricao) {
    if (!GetInconsistencias_QEV()) return;
    std::string msg = "A informação dada para a inconsistência é inválida. Inconsistência: " + prDescricao +
                      " Empresa: " + IntToStr(wEmpresa) + " - " + wNomeEmpresa + ". " + wTipoPessoa + ": ";
    if (wOutrasInconsistencias) {
        msg += IntToStr(wReferencia) + ".";
    } else {
        msg += IntToStr(wCodPessoa) + " - " + wNomePessoa + ".";
        if (wCodDependente > 0) msg += " Dependente: " + IntToStr(wCodDependente) + " - " + wNomeDependente + ".";
    }
    GetInconsistencias_QEV()->Add_Erro(msg);
}

bool TImportacaoDadosESocialDBMgr::VerificaCampoValido(int prTratamento, const std::string& prValor) {
    const std::string v = AnsiUpperCase(prValor);
    // Text that is not an integer becomes -1, which lies outside each of the ranges below and so
    // is refused by them.
    const int n = StrToIntDef(prValor, -1);
    auto um = [&v](std::initializer_list<const char*> l) {
        for (const char* s : l)
            if (v == s) return true;
        return false;
    };
    double d = 0;
    switch (prTratamento & 0xFF) {
        // These treatments accept whatever was typed; a number that goes unquoted into a statement
        // is tested again when the statement is built.
        case 0: case 7: case 13: case 15: case 31: return true;
        case 1: return um({"A", "J"});
        case 2: return um({"CNAS", "MEC", "MS", "MDS", "LEI"});
        case 3: return DataBRPlan(prValor);
        case 4: return n > 0;
        case 5: return !Trim(prValor).empty();
        // Only the length without punctuation is checked, here and for treatments 8 and 18; the
        // check digits are not verified.
        case 6: return TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(prValor).size() == 11;
        case 8: return TString_QEV::GetRetornaSoNumeros(prValor).size() == 11;
        case 9: return um({"F", "M"});
        case 10: return n >= 0 && n <= 5;
        case 11: case 16: return n >= 0 && n <= 6;
        case 12: return n >= 0 && n <= 13;
        // EX and ZF are accepted besides the 26 states and the Federal District.
        case 14:
            return um({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "EX", "GO", "MA", "MG", "MS", "MT", "PA",
                       "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "ZF"});
        case 17: return n >= 1 && n <= 4;
        case 18: return TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(prValor).size() == 14;
        case 20: return um({"S", "N"});
        case 21: case 22: case 23: return n >= 0 && n <= 2;
        case 26: return DecimalBR(prValor, d) && d > 0;
        case 27: case 30: return n >= 0 && n <= 4;
        case 28: return n >= 1 && n <= 3;
        case 29: return n == 0 || n == 1;
        // Treatment codes without a case, such as 19, 24 or 25, reject the value.
        default: return false;
    }
}

std::string TImportacaoDadosESocialDBMgr::fTrataDatas(const std::string& prValor) {
    // Swaps day and month by position and drops a time: "31/12/2018 08:00" gives '12/31/2018'. The
    // value is not checked here.
    return QuotedStr(PedacoPlan(prValor, 3, 2) + "/" + PedacoPlan(prValor, 0, 2) + "/" + PedacoPlan(prValor, 6, 4));
}

std::string TImportacaoDadosESocialDBMgr::MascaraCPF(const std::string& prValor) {
    // "11122233344" gives '111.222.333-44', whether or not it was typed with punctuation.
    const std::string s = TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(prValor);
    return QuotedStr(PedacoPlan(s, 0, 3) + "." + PedacoPlan(s, 3, 3) + "." + PedacoPlan(s, 6, 3) + "-" +
                     PedacoPlan(s, 9, 2));
}

std::string TImportacaoDadosESocialDBMgr::MascaraPIS(const std::string& prValor) {
    // Groups of 3, 5, 2 and 1 digits: "12345678901" gives '123.45678.90.1'.
    const std::string s = TString_QEV::GetRetornaSoNumeros(prValor);
    return QuotedStr(PedacoPlan(s, 0, 3) + "." + PedacoPlan(s, 3, 5) + "." + PedacoPlan(s, 8, 2) + "." +
                     PedacoPlan(s, 10, 1));
}

int TImportacaoDadosESocialDBMgr::fTrataCidades(const std::string& prTexto) {
    int r = 0;
    const std::string digitos = TString_QEV::GetRetornaSoNumeros(prTexto);
    if (digitos.size() == 7) {
        // Converting to an integer and back gives the same form of key that Inicializa stored.
        auto it = wCDSCidades.PorIBGE.find(IntToStr(StrToInt(digitos)));
        r = it == wCDSCidades.PorIBGE.end() ? 0 : it->second;
    }
    // An "@" decides the result alone: it replaces a match by digits, even with 0. "Santos@SP"
    // searches by city and state, "Santos@" by the city name only.
    if (prTexto.find('@') != std::string::npos) {
        const bool soCidade = prTexto.back() == '@';
        const auto& indice = soCidade ? wCDSCidades.PorNome : wCDSCidades.PorNomeUF;
        const std::string chave =
            soCidade ? NormalizaNomePlan(prTexto.substr(0, prTexto.size() - 1), 45) : NormalizaNomePlan(prTexto, 40);
        auto it = indice.find(chave);
        r = it == indice.end() ? 0 : it->second;
    }
    return r;
}

int TImportacaoDadosESocialDBMgr::fTrataPaises(const std::string& prTexto) {
    auto it = wCDSPaises.find(NormalizaNomePlan(prTexto, 60));
    return it == wCDSPaises.end() ? 0 : it->second;
}

int TImportacaoDadosESocialDBMgr::fTrataCargos(const std::string& prTexto) {
    TClientDataSet ds;
    ConsultaNaImportacao("select * from vw_krh_base_tempvinc where bdcodemp = " + IntToStr(wEmpresa), ds);
    const int plano = ds.Eof() || ds.FieldByName("BDCODPLAFUC").IsNull() ? 0 : ds.FieldByName("BDCODPLAFUC").AsInteger();
    if (plano < 1) {
        // The missing plan is reported once per run, not once per line; LimpaEstado resets the
        // flag.
        if (!wEmpSemFuncao && GetInconsistencias_QEV())
            GetInconsistencias_QEV()->Add_Erro("Empresa não possui plano de funções. Empresa: " + IntToStr(wEmpresa) +
                                               " - " + wNomeEmpresa + ".");
        wEmpSemFuncao = true;
        return 0;
    }
    // Accents and case are removed on both sides, so "Técnico" finds a function stored as
    // "TECNICO".
    const std::string busca = "select tfuc.bdcodtfuc from krh_funcoes_tfuc tfuc where (tfuc.bdcodplafuc = " +
                              IntToStr(plano) +
                              ") and (select upper(bdretorno) from retira_acento(tfuc.bddesctfuc)) = " +
                              QuotedStr(AnsiUpperCase(fTiraAcentos(prTexto)));
    auto procura = [&]() {
        TClientDataSet f;
        ConsultaNaImportacao(busca, f);
        return f.Eof() ? 0 : f.FieldByName("BDCODTFUC").AsInteger();
    };
    // Search, insert, search again: the second search is how the code given by the insert comes
    // back. That code is the plan's highest plus 1, or 1 in an empty plan.
    int codigo = procura();
    if (codigo > 0) return codigo;
    // Created in the run's transaction: it stays only when the run's script is written.
    ExecutaNaImportacao("insert into krh_funcoes_tfuc (bdcodplafuc, bdcodtfuc, bddesctfuc) select " + IntToStr(plano) +
                        ", coalesce(max(bdcodtfuc), 0) + 1, " + QuotedStr(prTexto) +
                        " from krh_funcoes_tfuc where bdcodplafuc = " + IntToStr(plano));
    return procura();
}

}  // namespace ondrel
