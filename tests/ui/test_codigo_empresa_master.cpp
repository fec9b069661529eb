// A code of a table kept per company (and per employee) is read in the company (and the employee)
// of the edit's masters, whichever way the screen wired them: two companies each hold code 1 with
// their own values, and code 2 only the first has; the masters name the second company.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/TypInfo.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uTiposCodigoRH.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

constexpr int cEmpregado = 7;

// One kind: its table and the column the typed code matches, whether the employee is in the key,
// further columns of each row (names, then the values; "%E" stands for the company, "%C" for the
// code), an edit of another kind the kind needs, the panel code 1 shows in the second company and
// the message of a code that company lacks.
struct Caso {
    TTypeCodeRH Tipo;
    const char* Tabela;
    const char* Coluna;
    bool Empregado;
    const char* Colunas;
    const char* Valores;
    TTypeCodeRH Outro;
    const char* Painel;
    const char* Mensagem;
};

const Caso cCasos[] = {
    {tcSalHorEsp, "KRH_BASE_TSALHORESP", "BDCODSHE", false, ", BDDESCSHE", ", 'Horista %E-%C'", tcNenhumRH, "Horista 2-1",
     "Salário horista especial não cadastrado! F4 para cadastrar."},
    {tcAmbienteTrabalho, "KRH_BASE_TAMBIENTETRABALHO", "BDCODAMB", false, ", BDDESCAMB", ", 'Ambiente %E-%C'", tcNenhumRH,
     "Ambiente 2-1", "Ambiente de trabalho não cadastrado. F4 para cadastrar!"},
    {tcEntidadeAdicionada, "KRH_BASE_EMP_INSTESTAGIOADIC", "BDCODENTEDU", false, ", BDREFEMP, BDCODINSTEST", ", 202401, %C",
     tcNenhumRH, "", "Entidade adicionada não cadastrada! F4 para cadastrar."},
    {tcAcertoCaged, "KRH_EMP_TACERTOCAGED", "BDCODACCAGED", false, ", BDCOMPACCAGED", ", 20240%E", tcNenhumRH, "02/2024",
     "Lançamento de acerto não cadastrado! F4 para cadastrar."},
    {tcVerbasEmpresa, "KRHF_BASE_TVERBASEMP", "BDCODIGOVEREMP", false, "", "", tcNenhumRH, "",
     "Verba empresa não cadastrada! F4 para cadastrar."},
    {tcBeneficiarioDirf, "KRH_EMP_TCOLCON_BENEF", "BDCODBENEF", true, ", BDNOMBENEF", ", 'Beneficiário %E-%C'", tcNenhumRH,
     "Beneficiário 2-1", "Beneficiário não cadastrado! F4 para cadastrar."},
    {tcParcelamentos, "KRH_EMP_TPARCELAMENTOS", "BDCODPARC", true, ", BDREFINIPAR, BDQTDMESESPAR, BDVALORPARC",
     ", 202403, 1%E, 100", tcNenhumRH, "Início: 03/2024. Parcelas: 12. Valor: R$ 100,00",
     "Parcelamento não cadastrado! F4 para cadastrar."},
    {tcMandCipa, "KRH_EMP_TMANDCIPA", "BDCODCIPA", true, "", "", tcNenhumRH, "",
     "Lançamento de mandato ^Cipa não cadastrado! F4 para cadastrar."},
    {tcASO, "KRH_EMP_TCOL_ASO", "BDCODASO", true, "", "", tcNenhumRH, "", "Código do ASO não cadastrado! F4 para cadastrar."},
    {tcASOExames, "KRH_EMP_TCOL_ASO_EXAME", "BDCODEXAME", true, ", BDCODASO", ", 1", tcASO, "",
     "Código do ASO não cadastrado! F4 para cadastrar."},
    {tcASOMonitBiologico, "KRH_EMP_TCOL_ASO_MONITBIO", "BDCODMONIT", true, ", BDCODASO", ", 1", tcASO, "",
     "Código do ASO não cadastrado! F4 para cadastrar."},
    {tcExameTox, "KRH_EMP_TCOL_EXAME_TOX", "BDCODIGO", true, "", "", tcExameTox, "",
     "Código do exame não cadastrado! F4 para cadastrar."},
    {tcLancPrevComplementar, "KRH_EMP_TLANCPREVCOMP", "BDCODLANCPREV", true, "", "", tcNenhumRH, "",
     "Código de previdência complementar não cadastrado! F4 para cadastrar."},
    {tcNotificacaoTestemunha, "KRH_EMP_TNOTIFICACOES_TE", "BDCOD_TE", true, ", BDCODNOTIF", ", 1", tcNotificacao, "",
     "Testemunha de notificação não lançada! F4 para cadastrar."},
    {tcContratoTrabIntermitente, "KRH_EMP_TINTERMITENTE", "BDCODCONTTI", true, ", BDDESCCONTRATOTI", ", 'Contrato %E-%C'",
     tcNenhumRH, "Contrato 2-1", "Contrato de trabalho intermitente não cadastrado! F4 para cadastrar."},
    {tcIntermitenteAceite, "KRH_EMP_TINTERMITENTE_ACEI", "BDCODACEITETI", true, ", BDCODCONTTI", ", %C",
     tcContratoTrabIntermitente, "", "Aceite para contrato de trabalho intermitente não cadastrado! F4 para cadastrar."},
    {tcEstagio, "KRH_EMP_TCOLCON_ESTAGIO", "BDCODEST", true, ", BDDATAEST", ", '2024-02-0%E'", tcNenhumRH, "Início: 02/02/2024",
     "Estágio não cadastrado! F4 para cadastrar."},
    {tcTreinamento, "KRH_EMP_TTREINAMENTO", "BDCODTREINAMENTO", true, ", BDDESCTREINAMENTO", ", 'Treinamento %E-%C'",
     tcNenhumRH, "Treinamento 2-1", "Treinamento  inválido!"},
    {tcRDTS5, "KRH_EMP_TRDT_SECAO_5", "BDCODRDT", true, ", BDCODRDTS5", ", 1", tcRDT, "",
     "Lançamento para seção 5 da RDT não existe!"},
    {tcLancBenefIncapacidade, "KRH_EMP_TBENEFINCAPACIDADE", "BDCHAVE", true, "", "", tcNenhumRH, "",
     "Requerimento de benefício por incapacidade não lançado! F4 para lançar."},
    {tcLancamentoCAT, "KRH_EMP_TCAT", "BDCHAVE", true, ", BDNRCAT", ", 'CAT %E-%C'", tcNenhumRH, "CAT 2-1",
     "CAT não lançada! F4 para lançar."},
    {tcLancamentoEstabilidade, "KRH_EMP_TESTABILIDADE", "BDCHAVE", true, "", "", tcNenhumRH, "",
     "Estabilidade não lançada. F4 para lançar!"},
    {tcLancamentoCondDifTrab, "KRH_EMP_TCONDDIFTRAB", "BDCHAVE", true, "", "", tcNenhumRH, "",
     "Condição diferenciada de trabalho não lançada. F4 para lançar!"},
    {tcLancFatorRisco, "KRH_EMP_TLANFATRISCO", "BDCODSEQ", true, ", BDCHAVE", ", 1", tcNenhumRH, "",
     "Fator de risco não lançado para a condição diferenciada de trabalho. F4 para lançar!"},
    {tcLancFatorRiscoEPI, "KRH_EMP_TLANFATRISCO_EPI", "BDCODEPI", true, ", BDCHAVE, BDCODSEQ", ", 1, 1", tcNenhumRH, "",
     "EPI não lançado para a fator de risco informado. F4 para lançar!"},
    {tcLancaCondAmbTrabRH, "KSST_EMP_CONDAMB", "BDCHAVE", true, "", "", tcNenhumRH, "", "PPP não lançada! F4 para lançar."},
    {tcNotificacao, "KRH_EMP_TNOTIFICACOES", "BDCODNOTIF", true, ", BDDATANOTIF, BDTIPONOTIF", ", '2024-05-1%E', 0",
     tcNenhumRH, "Data: 12/05/2024. Tipo: Advertência", "Notificação não lançada! F4 para cadastrar."},
    // The dependant's name is in its history (below).
    {tcDependente, "KRH_EMP_TDEP", "BDCODDPN", true, "", "", tcNenhumRH, "Dependente 2-1",
     "Dependente não cadastrado! F4 para cadastrar."},
};

// Company-keyed kinds whose row gives no message for a missing record: nothing to refuse with.
const std::set<TTypeCodeRH> cSemMensagem = {tcContratoTrabVerdeAmarelo, tcTrabAvulsoNaoPortuario};

std::string Substitui(std::string s, int prEmpresa, int prCodigo) {
    s = StringReplace(s, "%E", IntToStr(prEmpresa), rfReplaceAll);
    return StringReplace(s, "%C", IntToStr(prCodigo), rfReplaceAll);
}

std::string Insercao(const Caso& c, int prEmpresa, int prCodigo) {
    return std::string("insert into ") + c.Tabela + " (BDCODEMP" + (c.Empregado ? ", BDCODCOL, " : ", ") + c.Coluna +
           c.Colunas + ") values (" + IntToStr(prEmpresa) + (c.Empregado ? ", " + IntToStr(cEmpregado) : "") + ", " +
           IntToStr(prCodigo) + Substitui(c.Valores, prEmpresa, prCodigo) + ")";
}

// The columns of a table's primary key, read from the engine's catalogue.
std::set<std::string> ChavePrimaria(const std::string& prTabela) {
    TSQLMGR q(nullptr);
    q.CommandText("select trim(s.RDB$FIELD_NAME) as CAMPO from RDB$RELATION_CONSTRAINTS rc join RDB$INDEX_SEGMENTS s on "
                  "s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME where rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' and "
                  "rc.RDB$RELATION_NAME = " + QuotedStr(UpperCase(prTabela)),
                  0);
    std::set<std::string> r;
    for (q.First(); !q.Eof(); q.Next()) r.insert(Trim(q.FieldByName("CAMPO").AsString()));
    return r;
}

}  // namespace

class CodigoEmpresaMasterTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> linhas;
        for (const Caso& c : cCasos) {
            linhas.push_back(Insercao(c, 1, 1));
            linhas.push_back(Insercao(c, 1, 2));
            linhas.push_back(Insercao(c, 2, 1));
        }
        for (const char* d : {"1, 1", "1, 2", "2, 1"})
            linhas.push_back(std::string("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODDPN, BDCODCOL, BDREFDPN, BDNOMEDPN) "
                                         "values (") + d + ", 7, 202001, 'Dependente ' || " + "replace('" + d + "', ', ', '-'))");
        Script(linhas);
    }
    void SetUp() override {
        DbTest::SetUp();
        LimpaDialogosRegistrados();
    }
    TComponent Dono;
    TEdit_Codigo_Search_QEV* Empresa(int prCodigo) {
        auto* e = new TEdit_Codigo_Search_QEV(&Dono);
        e->Name = "edtCODEMP";
        e->SetTipoCodigo(tcEmpresas);
        e->SetText(IntToStr(prCodigo));
        return e;
    }
    TEdit_Codigo_Search_RH* Edit(TTypeCodeRH prTipo) {
        auto* e = new TEdit_Codigo_Search_RH(&Dono);
        e->SetTipoCodigo(prTipo);
        e->SetPanel(new TPanel(&Dono));
        e->SetPanelAdicional(new TPanel(&Dono));
        return e;
    }
    // An edit of the case's kind under the second company. SetEditMaster: the company edit for a
    // company's table, the employee edit under the company edit for an employee's; otherwise the
    // company and employee edits on their columns. The edit of another kind a kind needs is one
    // more master.
    TEdit_Codigo_Search_RH* EditDoCaso(const Caso& c, bool prSetEditMaster) {
        auto* empresa = Empresa(2);
        auto* ed = Edit(c.Tipo);
        TEdit_Codigo_Search_RH* empregado = nullptr;
        if (c.Empregado) {
            empregado = Edit(tcColaborador);
            empregado->SetText(IntToStr(cEmpregado));
        }
        if (prSetEditMaster) {
            if (empregado) empregado->SetEditMaster(empresa);
            ed->SetEditMaster(empregado ? static_cast<TEdit*>(empregado) : empresa);
        } else {
            ed->AddEditsMaster(empresa, "BDCODEMP");
            if (empregado) ed->AddEditsMaster(empregado, "BDCODCOL");
        }
        if (c.Outro != tcNenhumRH) {
            auto* outro = Edit(c.Outro);
            outro->SetText("1");
            ed->AddEditsMaster(outro, "");
        }
        return ed;
    }
    // panel|messages;|I:inconsistency text, or the exception raised.
    static std::string Verifica(TEdit_Codigo_Search_RH* prEdit, const std::string& prCodigo) {
        LimpaDialogosRegistrados();
        prEdit->SetText(prCodigo);
        try {
            prEdit->Search();
        } catch (const std::exception& e) {
            return std::string("E:") + e.what();
        }
        std::string r = prEdit->Panel()->Caption() + "|";
        for (const TDialogRequest& d : DialogosRegistrados()) r += d.Texto + ";";
        return r + "|" + (prEdit->Inconsistencia() ? "I:" + prEdit->TextoInconsistencia() : std::string());
    }
};

TEST_F(CodigoEmpresaMasterTest, TheCodeIsReadInTheMastersCompanyForEveryWiring) {
    for (const Caso& c : cCasos) {
        for (bool setEditMaster : {true, false}) {
            SCOPED_TRACE(std::string(GetEnumName(TypeInfo<TTypeCodeRH>(), int(c.Tipo))) +
                         (setEditMaster ? " under SetEditMaster" : " under AddEditsMaster"));
            // Code 1 is the second company's row.
            EXPECT_EQ(Verifica(EditDoCaso(c, setEditMaster), "1"), std::string(c.Painel) + "||");
            // Code 2 only the first company has: refused with the kind's own message.
            const std::string recusa = *c.Mensagem ? std::string(c.Mensagem) + ";" : std::string();
            EXPECT_EQ(Verifica(EditDoCaso(c, setEditMaster), "2"), "|" + recusa + "|I:");
        }
    }
}

// A screen that gives no company never has a code read across companies: the kind refuses the
// screen, or reads in company 0, or does not check.
TEST_F(CodigoEmpresaMasterTest, WithoutTheMastersCompanyNoCompanysCodeIsRead) {
    const std::string cExcecao = "E:Programador, o EditsMaster não foi informado!";
    for (const Caso& c : cCasos) {
        SCOPED_TRACE(GetEnumName(TypeInfo<TTypeCodeRH>(), int(c.Tipo)));
        auto* ed = Edit(c.Tipo);
        if (c.Empregado) {
            auto* empregado = Edit(tcColaborador);
            empregado->SetText(IntToStr(cEmpregado));
            ed->SetEditMaster(empregado);   // an employee, yet no company above it
        }
        std::string esperado = cExcecao;
        if (c.Tipo == tcEstagio) esperado = "E:EditsMaster não informado";
        if (c.Tipo == tcTreinamento) esperado = "|Treinamento  inválido!;|I:";   // read in company 0
        if (c.Tipo == tcVerbasEmpresa) esperado = "|EditMaster não informado.;|I:";
        if (c.Tipo == tcRDTS5 || c.Tipo == tcDependente) esperado = "||";     // not checked
        EXPECT_EQ(Verifica(ed, "1"), esperado);
    }
}

// Every kind whose own read runs on a table with the company in its key is in the table above, or
// has no message to refuse a missing code with.
TEST_F(CodigoEmpresaMasterTest, EveryCompanyKeyedKindIsCovered) {
    std::set<TTypeCodeRH> cobertos;
    for (const Caso& c : cCasos) cobertos.insert(c.Tipo);
    for (int o = 0; o < 199; ++o) {
        const tiposcodigorh::TLeituraLinha* l = LeituraTipoCodigoRH(TTypeCodeRH(o));
        if (!l) continue;
        SCOPED_TRACE(std::string(GetEnumName(TypeInfo<TTypeCodeRH>(), o)) + " " + l->Tabela);
        const std::set<std::string> chave = ChavePrimaria(l->Tabela);
        ASSERT_FALSE(chave.empty());
        if (!chave.count("BDCODEMP")) continue;
        EXPECT_TRUE(cobertos.count(TTypeCodeRH(o)) || cSemMensagem.count(TTypeCodeRH(o)));
    }
}
