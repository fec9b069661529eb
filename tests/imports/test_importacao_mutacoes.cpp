// Seeded mutations through the managers on a real database: 2,000 mutated inputs per reader. No
// crash; every refused line has its message and leaves nothing written; a refused coefficient file
// writes nothing at all, and a coefficient line left out is named by its number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/uConversaoXLSXtoCSV.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "imports/uImportacaoCadTercRPACSVMgr.h"
#include "imports/uImportacaoConsignado.h"
#include "imports/uImportacaoContratoIntermitenteCSVMgr.h"
#include "imports/uImportacaoIndices.h"
#include "imports/uImportacaoServicosAutonomos.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Feeds damaged text to import readers and holds their own counts and messages against the rows
// found in the database. Mutador damages a well-formed line, ArquivoMut puts the lines in a
// temporary file, a manager reads that file through FArq or a file name, and ContaMut counts what
// was stored. The fixture's rows must match the undamaged lines, or valid input would be refused
// too. The loan test differs: it passes its text straight to the parser and uses neither file nor
// table. Each test has its own fixed seed, so its input does not depend on the others.
constexpr int kMutacoes = 2000;

// Callable random source with a text mutator on top. The state lives in the object, so every draw
// moves the next one: adding or removing a draw changes all the mutations after it.
class Mutador {
public:
    explicit Mutador(uint64_t prSemente) : FSemente(prSemente) {}
    uint64_t operator()(uint64_t n) {
        // The 64-bit product wraps, which is well defined for unsigned types. The result uses the
        // upper 31 bits because the low bits of such a generator repeat in short cycles. A range
        // of zero returns 0 instead of dividing by it, though the state still advances.
        FSemente = FSemente * 6364136223846793005ULL + 1442695040888963407ULL;
        return n ? (FSemente >> 33) % n : 0;
    }
    // One of: unchanged, a character replaced, inserted or removed, cut short, a separator doubled,
    // a digit swapped, a high byte.
    std::string Muta(std::string s) {
        // No CR or LF here, so a mutation never splits a line and the line numbers stay
        // predictable. The draws use sizeof minus 1 to leave out the closing NUL.
        static const char kChars[] = "0123456789;,/:.\"-ab X";
        switch ((*this)(8)) {
            case 0: break;
            case 1: if (!s.empty()) s[(*this)(s.size())] = kChars[(*this)(sizeof kChars - 1)]; break;
            // The range is size + 1, so a character can also land after the last one, and an empty
            // string still has one valid position.
            case 2: s.insert((*this)(s.size() + 1), 1, kChars[(*this)(sizeof kChars - 1)]); break;
            case 3: if (!s.empty()) s.erase((*this)(s.size()), 1); break;
            // Keeps 0 to size characters: the line may become empty or stay whole.
            case 4: s.resize((*this)(s.size() + 1)); break;
            // Searches from a random start, so it need not be the first separator that doubles;
            // with none from there on, the line stays as it was.
            case 5: { const size_t p = s.find(';', (*this)(s.size() + 1)); if (p != std::string::npos) s.insert(p, ";"); } break;
            // Each digit has one chance in five of being redrawn, and may get its old value back,
            // so dates and amounts often keep their shape but change their value.
            case 6: for (char& c : s) if (c >= '0' && c <= '9' && (*this)(5) == 0) c = char('0' + (*this)(10)); break;
            // A lone byte from 0x80 to 0xFF is usually broken UTF-8, which the readers must
            // survive.
            case 7: if (!s.empty()) s[(*this)(s.size())] = char(0x80 + (*this)(128)); break;
        }
        return s;
    }

private:
    uint64_t FSemente;
};

// Binary mode keeps the CRLF endings exact on any platform. The name is fixed, so a later call
// with it replaces the content, and the stream is closed on return, before a manager opens the
// path.
std::string ArquivoMut(const std::string& prNome, const std::vector<std::string>& prLinhas) {
    const std::string p = (std::filesystem::temp_directory_path() / prNome).string();
    std::ofstream f(p, std::ios::binary);
    for (const auto& l : prLinhas) f << l << "\r\n";
    return p;
}

int ContaMut(const std::string& s) { return TSQLMGRDoPool()->Connection().QueryValue(s).AsInteger(); }

// The line numbers the messages name ("Linha: 12", "Linha 12:").
std::set<int> LinhasComErro(const TInconsistencias_QEV& prLista) {
    static const std::regex re("Linha:? ([0-9]+)");
    std::set<int> r;
    for (int i = 0; i < prLista.Count(); ++i) {
        const TInconsistenciaItem& it = prLista.Item(i);
        std::smatch m;
        // Warnings are passed over because their line may still be imported. The set counts a line
        // once however many errors it has.
        if (it.Tipo == tiErro && std::regex_search(it.Mensagem, m, re))
            r.insert(std::stoi(m[1]));
    }
    return r;
}

class MutacoesTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The last row maps the service file: fields 1 to 7 are CPF, document, service date,
        // payment date, value, city and CNPJ, split by ';'. The CPF, city and CNPJ used in
        // ServiceLines are the ones inserted here.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Um', '11.222.333/0001-81')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202401, 'Um')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 10, '2024-01-02')",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
                "values (1, 10, 202401, 4, 111)",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (5, '123.456.789-01')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODIBGE) values (100, 'Blumenau', 4202404)",
                "insert into TUF (BDCODUF, BDSIGLAUF) values (24, 'SC')",
                "insert into KRH_BASE_TCBO (BDCODCBO) values (252105)",
                "insert into KRH_BASE_TCONF_IMP_SERV (BDCODIMPSERV, BDLINHASIGNORAR, BDTIPOIMPSERV, BDSEPARADORIMPSERV, "
                "BDSEPDATA, BDSEPDECIMAL, BDPOSCPFAUT, BDPOSNRODOCSERV, BDPOSDATASERV, BDPOSDATAPGTOSERV, BDPOSVALORSERV, "
                "BDPOSNOMCIDSERV, BDPOSCNPJEMP) values (1, '#', 1, ';', '/', ',', 1, 2, 3, 4, 5, 6, 7)"});
    }
    void SetUp() override { SetDialogTestMode(true, mrYes); }
    // The managers keep a pointer to this field, so it has to outlive them; they are locals of
    // each test.
    TEdit FArq;
};

}  // namespace

TEST_F(MutacoesTest, IntermittentLines) {
    Mutador mut(0x1a7e);
    std::vector<std::string> linhas = {"Código;Nome"};
    for (int i = 0; i < kMutacoes; ++i)
        linhas.push_back(mut.Muta("10;Ana;Aux;01/10/2024;10:00;whatsapp;04/10/2024;10/10/2024;05/11/2024;03/10/2024;10:00;zap;0"));
    FArq.SetText(ArquivoMut("ondrel_mut_interm.csv", linhas));
    std::unique_ptr<TImportacaoContratoIntermitenteCSVMgr> m(TImportacaoContratoIntermitenteCSVMgr::CreateMgr(nullptr));
    m->FCodEmp = 1;
    m->FArquivo = &FArq;
    m->Execute();
    // Lines valid but without acceptance are written as well, so both counts go into the expected
    // rows.
    const int invalidos = m->GetQtdeInvalidos(), validos = m->GetQtdeValidos() + m->GetQtdeValidosSemAceite();
    EXPECT_GT(invalidos, 0);
    EXPECT_GE(int(m->GetErros().size() + m->GetAtencoes().size()), invalidos) << "a message per refused line";
    // Execute only reads and classifies here; the rows come from this call, and an empty string
    // means that it succeeded.
    ASSERT_EQ(m->GravaImportacao(), "");
    EXPECT_EQ(ContaMut("select count(*) from KRH_EMP_TINTERMITENTE"), validos) << "refused lines are not written";
}

TEST_F(MutacoesTest, ServiceLines) {
    Mutador mut(0x5e71);
    std::vector<std::string> linhas;
    for (int i = 0; i < kMutacoes; ++i)
        linhas.push_back(mut.Muta("123.456.789-01;NF" + IntToStr(i) + ";05/03/2024;10/03/2024;12,50;Blumenau;11.222.333/0001-81"));
    FArq.SetText(ArquivoMut("ondrel_mut_serv.csv", linhas));
    std::unique_ptr<TImportacaoServicosAutonomosDBMgr> m(TImportacaoServicosAutonomosDBMgr::CreateMgr(nullptr));
    m->FCodConfImportacao = 1;
    m->FArquivo = &FArq;
    m->Execute();
    // the records as the reader sees them (a quote opened and not closed joins lines)
    int registros = 0;
    // Expected rows are counted in records, not in the 2,000 lines: joined lines count once and
    // ignored ones not at all.
    for (const auto& l : CorrigeCVSLibreOffice(linhas))
        if (!m->GetDadosImp()->IgnorarLinha(l)) ++registros;
    const std::set<int> recusadas = LinhasComErro(m->FInconsist);
    for (int i = 0; i < m->FInconsist.Count(); ++i)
        if (m->FInconsist.Item(i).Mensagem.find("Linha: ") == std::string::npos)
            ADD_FAILURE() << "a message without its line: " << m->FInconsist.Item(i).Mensagem;
    EXPECT_GT(recusadas.size(), 0u);
    // With 1,990 records and 300 distinct lines in error, for example, 1,690 rows must exist.
    EXPECT_EQ(ContaMut("select count(*) from KRH_BASE_TSERVTERC"), registros - int(recusadas.size()));
}

TEST_F(MutacoesTest, RPALines) {
    Mutador mut(0x77a);
    std::vector<std::string> linhas;
    for (int i = 0; i < kMutacoes; ++i) {
        char cpf[16];
        // Eleven digits with leading zeros, 00020000000 for the first line, give every line its
        // own CPF before mutation.
        std::snprintf(cpf, sizeof cpf, "%011d", 20000000 + i);
        linhas.push_back(mut.Muta(std::string(cpf) + ";Nome;89010-000;Rua;End;1;;B;4202404;SC;47;3333;47;9999;a@b.c;"
                                                     "10/05/1980;4202404;SC;Mae;7;F;1;123;SSP;01/02/2000;SC;R;;;;C;1;2;3;"
                                                     "02/03/2001;SC;12345678901;2521-05;13;701;11,00;0"));
    }
    const int antes = ContaMut("select count(*) from TTERCEIRO");
    FArq.SetText(ArquivoMut("ondrel_mut_rpa.txt", linhas));
    std::unique_ptr<TImportacaoCadTercRPACSVMgr> m(TImportacaoCadTercRPACSVMgr::CreateMgr(nullptr));
    m->FArquivo = &FArq;
    m->Execute();
    std::set<int> recusadas;
    // substr(6) skips "Linha " and stoi stops at the colon, so "Linha 12: ..." gives 12.
    for (int i = 0; i < m->FInconsist.Count(); ++i)
        if (m->FInconsist.Item(i).Tipo == tiErro) recusadas.insert(std::stoi(m->FInconsist.Item(i).Mensagem.substr(6)));
    EXPECT_GT(recusadas.size(), 0u);
    // Each line must end up either imported or refused, never both or neither.
    EXPECT_EQ(m->GetImportados() + int(recusadas.size()), kMutacoes);
    EXPECT_EQ(ContaMut("select count(*) from TTERCEIRO") - antes, m->GetImportados());
    // One row per imported worker in each table shows that no worker was stored in part; the
    // fixture's worker has code 5 and is left out.
    for (const std::string& t : TImportacaoCadTercRPACSVMgr::Tabelas())
        EXPECT_EQ(ContaMut("select count(*) from " + t + " where BDCODTER > 5"), m->GetImportados()) << t;
}

TEST_F(MutacoesTest, CoefficientFiles) {
    Mutador mut(0xc0ef);
    std::unique_ptr<TImportacaoIndicesJAMDBMGR> jam(TImportacaoIndicesJAMDBMGR::CreateMgr(nullptr));
    std::unique_ptr<TImportacaoIndiceSelicMGR> selic(TImportacaoIndiceSelicMGR::CreateMgr(nullptr));
    jam->SetCodigoIndice(1);
    selic->SetCodigoIndice(2);
    const std::string s1 = "21              2024010000200500000   ", s2 = "21              2024020000200000000   ",
                      s3 = "21              2024030000100000000   ";
    int recusados = 0;
    for (int i = 0; i < kMutacoes; ++i) {
        const int antes = ContaMut("select count(*) from TINDICES_VALORES");
        // Cleared on each round so that the single dialog checked below belongs to this file.
        LimpaDialogosRegistrados();
        if (i % 2 == 0) {
            jam->SetArquivoTexto(ArquivoMut("ondrel_mut_jam.txt", {"JAM", mut.Muta("31/01/2024 1,234567"), mut.Muta("29/02/2024 1,000100")}));
            jam->Execute();
        } else {
            selic->SetArquivoTexto(ArquivoMut("ondrel_mut_selic.txt", {mut.Muta(s1), mut.Muta(s2), mut.Muta(s3)}));
            selic->Execute();
        }
        ASSERT_EQ(DialogosRegistrados().size(), 1u);
        const std::string texto = DialogosRegistrados()[0].Texto;
        const std::string sucesso = "Importação realizada com sucesso! ";
        const TInconsistencias_QEV* inc = i % 2 == 0 ? jam->GetInconsistencias() : selic->GetInconsistencias();
        // These four openings mark a refused file; rfind with position 0 tests for a prefix.
        if (texto.rfind("Ocorreu um erro na leitura do arquivo!", 0) == 0 || texto.rfind("Nenhuma linha do arquivo ", 0) == 0 ||
            texto.rfind("A linha ", 0) == 0 || texto.rfind("As linhas ", 0) == 0) {
            ++recusados;
            ASSERT_EQ(ContaMut("select count(*) from TINDICES_VALORES"), antes) << "a refused file writes nothing";
        } else {
            // a plain success only for a file read whole; lines left out are named at the end
            const std::string parcial = "Importação finalizada! ";
            const bool inteiro = texto.rfind(sucesso, 0) == 0;
            ASSERT_TRUE(inteiro || texto.rfind(parcial, 0) == 0) << texto;
            // Checked both ways: full success needs an empty list, and an empty list needs full
            // success. Both managers are reused, so entries from an earlier round must not linger.
            EXPECT_EQ(inteiro, inc->Count() == 0) << texto;
            // the rows added are at most the values the message counts (JAM may update instead)
            EXPECT_LE(ContaMut("select count(*) from TINDICES_VALORES") - antes,
                      std::atoi(texto.c_str() + (inteiro ? sucesso : parcial).size()))
                << texto;
            // a SELIC file imported had every factor line read
            if (i % 2 != 0) { EXPECT_EQ(inc->Count(), 0) << texto; }
        }
        // every line left out is named by its number in the file
        for (const TInconsistenciaItem& it : inc->Itens())
            EXPECT_TRUE(std::regex_match(it.Mensagem, std::regex("Linha [1-3]: .*"))) << it.Mensagem;
    }
    EXPECT_GT(recusados, 0);
}

TEST_F(MutacoesTest, LoanJSONAndSpreadsheets) {
    Mutador mut(0x10a5);
    const std::string el =
        R"([{"ifConcessora": {"codigo": 1, "descricao": "B"}, "contrato": "C", "cpf": "1", "valorParcela": "1.234,56", )"
        R"("dataInicioContrato": "05032024", "competencia": "03/2024", "totalParcelas": 3}])";
    int falsos = 0;
    for (int i = 0; i < kMutacoes; ++i) {
        TStringList info(true), msgs;
        // Two mutations in a row, the second on the result of the first.
        const std::string t = mut.Muta(mut.Muta(el));
        try {
            if (!LeJSONConsignado(t, &info, &msgs)) {
                ++falsos;
                EXPECT_TRUE(msgs.Count() > 0 || t.find("erros") != std::string::npos || t.find('{') != std::string::npos) << t;
            } else {
                // The sample array holds one contract, so accepted text must yield exactly one
                // entry.
                EXPECT_EQ(info.Count(), 1) << t;
            }
        } catch (const Exception&) {
            // Only Exception counts as a refusal; any other type escapes and fails the test.
            ++falsos;   // not JSON at all: the caller is told by the exception
        }
    }
    EXPECT_GT(falsos, 0);
}
