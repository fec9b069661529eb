/*
 * Lets tests drive the leave entry controller without a window and check what it wrote.
 * TelaSituacao owns the controls and hands their addresses to the controller;
 * LancamentoSituacaoTest seeds the tables, creates the controller through Cria and reads results
 * back with Valor, Texto and Dialogos. The controls must outlive the controller, and a test has to
 * call Cria before it uses Ctrl. The host's competence is a global, saved on the way in and put
 * back on the way out.
 */
#pragma once
// The leave entry screen, headless: every control the controller binds, on a form, the controller
// itself, and company 1 with employee 1 (admitted 01/03/2015, union 5, no time table) and the
// situation types the tests choose from. Dialogs are recorded and answer Yes unless a test says
// otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/Forms.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "leaves/LeavesTest.h"
#include "leaves/uControlaLancamentoSituacao.h"

namespace ondrel::test {

// The controller keeps working on these members by address, so the object has to stay in place
// while a controller is bound to it.
struct TelaSituacao {
    TForm Form;
    TPanel PnSit, PnDoe, PnMed, PnSind, PnSitAux;
    TEdit_Codigo_Search CodSit, CodDoe, CodMed, CodSinTrab, CodSitAux;
    TEdit_Date_Padrao_QEV IniSefip, IniSit, FimSit, Pericia, Parto, Estab, IniAtest, FimAtest, IniAfast, FimAfast;
    TEdit_Codigo_Padrao DiasSit, DiasAtestado, DiasDoc, DiasAtestAux, DiasAfastAux;
    TEdit_String_Padrao Beneficio, Observacao;
    TLabel_Padrao_QEV LbParto, LbEstab, LbIniSit, LbPericia, LbDiasSit, LbBenef, LbOnus;
    TToolButton Ok;
    TComboBox_Padrao_QEV TipoAcidente, Onus;
    TCheckBox_Padrao_QEV Covid, BenefDeferido, Decorrente;
    TDBGrid_Padrao_QEV Grid;

    // Links each code box to its own panel and fills the two combo boxes. The order of the items
    // matters to whoever selects by position: "Não" is 0 and "Outros" 3 in the first, "Não
    // informado" is 0 and "Ambos" 3 in the second.
    TelaSituacao() {
        CodSit.SetPanel(&PnSit);
        CodDoe.SetPanel(&PnDoe);
        CodMed.SetPanel(&PnMed);
        CodSinTrab.SetPanel(&PnSind);
        CodSitAux.SetPanel(&PnSitAux);
        for (const char* i : {"Não", "Atropelamento", "Colisão", "Outros"}) TipoAcidente.Items().Add(i);
        for (const char* i : {"Não informado", "Cessionário", "Cedente", "Ambos"}) Onus.Items().Add(i);
    }
    // The arguments are matched by position and many share a type, so two swapped labels or date
    // edits would still compile and bind the wrong control.
    void Liga(TManutencaoSituacao& prCtrl, bool prNovo) {
        prCtrl.SetCampos(&CodSit, &CodDoe, &CodMed, &CodSinTrab, &IniSefip, &IniSit, &DiasSit, &FimSit, &Pericia,
                         &Parto, &Estab, &Beneficio, &LbParto, &LbEstab, &LbIniSit, &LbPericia, &LbDiasSit, &LbBenef,
                         &LbOnus, &Ok, &TipoAcidente, &Observacao, &Onus, &DiasAtestado, &Covid);
        // The split layout is the basic one plus these controls; skipping this call is what leaves
        // the controller on the basic layout.
        if (prNovo)
            prCtrl.SetNovosCampos(&CodSitAux, &IniAtest, &FimAtest, &IniAfast, &FimAfast, &DiasDoc, &DiasAtestAux,
                                  &DiasAfastAux, &BenefDeferido, &Decorrente, &Grid);
    }
};

// A situation type with its rule in force since 2000: group, waiting days, eSocial reason,
// whether it interrupts a vacation and whether it is a suspension.
inline std::vector<std::string> TipoSit(int cod, int grupo, int carencia, int motivo, bool interrompe = true,
                                        bool suspensao = false) {
    const std::string c = IntToStr(cod);
    // Waiting days and reason go both into the type row and into the row dated 01/01/2000, with
    // equal values, so the two sources agree for later leaves. TipoSit(10, 1, 15, 3) gives group
    // 1, 15 waiting days and reason 3, interrupting a vacation and not a suspension.
    return {"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCARENSIT, BDCODMOTESSIT, "
            "BDINTERROMPEFERIASSIT, BDSUSPMP) values (" + c + ", 'Tipo " + c + "', " + IntToStr(grupo) + ", " +
                IntToStr(carencia) + ", " + IntToStr(motivo) + ", '" + (interrompe ? "TRUE" : "FALSE") + "', '" +
                (suspensao ? "TRUE" : "FALSE") + "')",
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODMOTESSIT) values (" + c +
                ", '01/01/2000', " + IntToStr(carencia) + ", " + IntToStr(motivo) + ")"};
}

// Each test starts from the same single employee and an empty dialog record.
class LancamentoSituacaoTest : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        // Cleans before inserting too, so rows left by an earlier test do not clash with the fixed
        // keys below.
        Limpa();
        // Date literals are month first: '03/01/2015' is 1 March, matching the competence 201503
        // of the registration rows.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (1, 'Empresa 1', 'TRUE')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '03/01/2015')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 201503, 'Ana')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 201503, 5)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Comerciários')"};
        // 10 sickness (15 waiting days), 11 sickness within the waiting days, 20 unpaid licence, 30
        // maternity, 40 a suspension, 50 sickness that does not interrupt a vacation.
        for (auto t : {TipoSit(10, 1, 15, 3), TipoSit(11, 8, 0, 3), TipoSit(20, 7, 0, 21), TipoSit(30, 0, 0, 17),
                       TipoSit(40, 11, 0, 37, true, true), TipoSit(50, 1, 15, 3, false)})
            s.insert(s.end(), t.begin(), t.end());
        Script(s);
        SetDialogTestMode(true, mrYes);
        LimpaDialogosRegistrados();
        // Saved before the assignment below, since TearDown restores the global from it for the
        // tests that follow.
        FReferenciaAnterior = WP_REFERENCIA;
        WP_REFERENCIA = 202406;   // the registration rows are read at the host's competence
    }
    void TearDown() override {
        // The controller goes first, while its controls still exist and the tables still hold
        // their rows.
        Ctrl.reset();
        WP_REFERENCIA = FReferenciaAnterior;
        Limpa();
        LimpaDialogosRegistrados();
        LeavesTest::TearDown();
    }
    // Runs at both ends of a test. The employee and company tables come last, after the rows that
    // refer to them; a table a new test fills should be added ahead of those.
    void Limpa() {
        Script({"delete from TLOG_EVENTO", "delete from KRH_KALVO_FILA", "delete from KRHF_EMP_TVSCOL",
                "delete from KRH_BASE_TPREPESTAB", "delete from KRH_EMP_TCOL_VINC", "delete from KRH_BASE_TDOENCAS",
                "delete from KRH_BASE_TSINDTRAB", "delete from TBLOQUEIO_LANCAMENTOS", "delete from KRH_EMP_TFERIASREF",
                "delete from KRHF_EMP_TVERBAFE", "delete from KRHF_EMP_TVERBARFE", "delete from KRH_EMP_TFERIAS",
                "delete from KRH_EMP_TCOLCON_CAD", "delete from KRH_EMP_TSITCOL", "delete from KRH_BASE_TPREPSIT",
                "delete from KRH_BASE_TPREPSIT_DIA", "delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TCOLCON",
                "delete from TEMPRESAS"});
    }
    // The controller on the basic (false) or the split (true) layout.
    TManutencaoSituacao& Cria(bool prNovo = false) {
        // A second call replaces the controller but reuses the same controls, which keep what was
        // typed in them. Binding comes before SetDados, which passes company 1, employee 1 and the
        // competence also set in WP_REFERENCIA.
        Ctrl = std::make_unique<TManutencaoSituacao>(nullptr);
        Tela.Liga(*Ctrl, prNovo);
        Ctrl->SetDados(1, 1, 202406);
        return *Ctrl;
    }
    // Takes day, month, year, the reverse of EncodeDate: D(1, 3, 2015) is 1 March 2015.
    static TDateTime D(int d, int m, int a) { return EncodeDate(a, m, d); }
    static std::vector<std::string> Dialogos() {
        std::vector<std::string> r;
        for (const TDialogRequest& d : DialogosRegistrados()) r.push_back(d.Texto);
        return r;
    }
    // First column of the first row. No row and a null both give 0, so a test that must tell them
    // from a stored zero needs a count query.
    static double Valor(const std::string& sql) {
        TSQLMGRDoPool q;
        q->CommandText(sql, 0);
        return q->IsEmpty() || q->GetInstanceFactory()->Fields(0).IsNull() ? 0.0
                                                                            : q->GetInstanceFactory()->Fields(0).AsFloat();
    }
    // No row gives an empty string.
    static std::string Texto(const std::string& sql) {
        TSQLMGRDoPool q;
        q->CommandText(sql, 0);
        return q->IsEmpty() ? std::string() : q->GetInstanceFactory()->Fields(0).AsString();
    }

    // Declared before Ctrl because members are destroyed in reverse order, so the controller is
    // gone before its controls.
    TelaSituacao Tela;
    std::unique_ptr<TManutencaoSituacao> Ctrl;
    int FReferenciaAnterior = 0;
};

}  // namespace ondrel::test
