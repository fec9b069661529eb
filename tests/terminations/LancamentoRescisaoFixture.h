/*
 * Builds a working termination controller over a small, fixed set of rows for a test to drive.
 * SetUp empties the tables and fills them, resets the dialogs and the service flag, creates the
 * controller, binds it to the controls with Liga and last calls SetDados, so the controller
 * already holds its controls when it receives the month 202403. Tests reach the controls through
 * Tela and the controller through Ctrl. TearDown drops the controller and the static hooks before
 * the base class empties its own tables.
 */
#pragma once
// The termination screen, headless: every control the controller binds, on a form, the controller
// itself, and company 1 with employee 1 (admitted 01/03/2020, union 5) and the termination
// settings the tests choose from. Dialogs are recorded and answer Yes unless a test says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/Forms.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uControles_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uProcessoMirto.h"
#include "contract/uPrepRescDBMGR.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uControlaLancamentoRescisao.h"

namespace ondrel::test {

// Liga passes the addresses of these members to the controller, so this object must stay in place
// and outlive the controller bound to it.
struct TelaRescisao {
    TForm Form;
    TPanel_Padrao_QEV PnCod, AnosTrab, PropAv, PnTipoAv;
    TEdit_Codigo_Search CodResc, TipoAvPrev;
    TEdit_Date_Padrao_QEV Resc, AvPrev, GRRF, Pagto, Hom, Dissidio,
        Notif, Projecao, Admissao;
    TEdit_Numerico_Padrao_QEV Saldo, MaiorRem, PercFGTS, ValorFGTS, PercTRCT;
    TEdit_String_Padrao Chave, CertObito;
    TCheckBox_Padrao_QEV FGTSMesAnt, DescInd, Reposicao, NovoEmprego, Dispensou,
        CredTrab;
    TToolButton Ok, Excluir;
    TEdit_Codigo_Padrao DiasInd, DiasTrab;
    TLabel LbInd, LbTrab, LbPerc, LbValor;
    TLabel_Padrao_QEV LbTipoAv, Kalvo;
    TComboBox_Padrao_QEV Indicativo;

    TelaRescisao() {
        CodResc.SetPanel(&PnCod);
        TipoAvPrev.SetPanel(&PnTipoAv);
        for (const char* i : {"Não informado", "Percentual", "Valor", "Percentual e valor"}) Indicativo.Items().Add(i);
    }
    void Liga(TManutencaoRescisao& prCtrl) {
        // The arguments are matched by position and many share a type: from Resc to Notif there
        // are seven date edits in a row, so swapping two of them still compiles and binds the
        // wrong fields.
        prCtrl.SetCampos(&CodResc, &Resc, &AvPrev, &GRRF, &Pagto, &Hom, &Dissidio, &Notif, &Saldo, &MaiorRem,
                         &PercFGTS, &ValorFGTS, &Chave, &FGTSMesAnt, &DescInd, &Reposicao, &Ok, &Excluir, &Projecao,
                         &DiasInd, &DiasTrab, &LbInd, &LbTrab, &LbPerc, &LbValor, &Admissao, &AnosTrab, &PropAv,
                         &TipoAvPrev, &LbTipoAv, &CertObito, &Kalvo, &Indicativo, &CredTrab);
        prCtrl.SetCamposDezivovizi(&NovoEmprego, &Dispensou, &PercTRCT);
    }
};

// A termination setting: code, initiative, notice handling, days to payment, FGTS guide.
inline std::string Motivo(int prCod, int prIni, int prAviso, int prDiasPag, int prGuia = 1,
                          const std::string& prExtraCols = "", const std::string& prExtraVals = "") {
    // prExtraCols must begin with a comma, and prExtraVals must follow with the same number of
    // values in the same order. Motivo(2, 1, 0, 10) ends in values (2, 'Motivo 2', 0, 1, 0, 10,
    // 1); BDTIPOMOV is fixed at 0.
    return "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDAVPREPRES, BDDIASPAGPRES, "
           "BDGRRFPRES" + prExtraCols + ") values (" + std::to_string(prCod) + ", 'Motivo " + std::to_string(prCod) +
           "', 0, " + std::to_string(prIni) + ", " + std::to_string(prAviso) + ", " + std::to_string(prDiasPag) +
           ", " + std::to_string(prGuia) + prExtraVals + ")";
}

class LancamentoRescisaoTest : public RescisaoTest {
protected:
    void SetUp() override {
        // The suite shares one database copy, and the base TearDown empties just part of these
        // tables; rows left in the others, such as KRH_EMP_TCOL_VINC, would reach the next test
        // without this.
        Script({"delete from KRH_EMP_TCOL_ADM", "delete from KRH_EMP_TCOL_VINC", "delete from KRH_BASE_TSINDTRAB",
                "delete from KRH_EMP_TREDUCAOCOL", "delete from KRH_EMP_TTRANSCOL", "delete from KRH_EMP_TSITCOL",
                "delete from KRH_BASE_TPREPSIT", "delete from KRH_BASE_TPREPESTAB", "delete from KRH_EMP_TMANDCIPA",
                "delete from KRH_EMP_TFERIAS", "delete from KRH_EMP_TFALTAS_ITENS", "delete from KRHF_EMP_TSEGURODESEMPREGO",
                "delete from KRHF_MVAUT", "delete from KRH_EMP_TCOLCON_FIS", "delete from TLOG_EVENTO",
                "delete from KRH_KALVO_FILA", "delete from TOL_KRHF_EMP_TFGTS_FN", "delete from KSUC_EMPRESAS_TLAN",
                "delete from KHRF_EMP_CALC_AUTO_PREV_RESC", "delete from KRHF_EMP_TFOLHANORMAL_PREV_RESC",
                "delete from KRHF_EMP_TFOLTOM_PREV_RESC", "delete from KCT_TAREFA_INDEFINIDA",
                "delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TRESCISAO_PREVIA", "delete from KRH_BASE_TPREPRESC",
                "delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOLCON_CAD", "delete from TEMPRESAS_REF",
                "delete from TEMPRESAS", "delete from KRHF_BASE_TEMPCALC"});
        // Date literals are month first: "03/01/2020" is 1 March 2020. The CPF carries its own
        // quotes because Colaborador pastes it in as it stands.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 190001)",
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Comerciários')",
                Colaborador(1, "03/01/2020", "'123.456.789-09'"),
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202003, 5)",
                // 2: sem justa causa, indemnified notice, 10 days to pay; 3: worked notice; 4: dismissed;
                // 5: no date; 6: the employee's own initiative.
                Motivo(2, 1, 0, 10), Motivo(3, 1, 1, 10), Motivo(4, 1, 3, 10), Motivo(5, 1, 4, 10),
                Motivo(6, 0, 1, 10)});
        // The suite sets these once, so they are set again here in case an earlier test changed
        // the answer or left dialogs recorded.
        SetDialogTestMode(true, mrYes);
        LimpaDialogosRegistrados();
        TProcessoMirto::SetServiceMirto(false);
        Ctrl = std::make_unique<TManutencaoRescisao>(nullptr, trcNormal, false);
        Tela.Liga(*Ctrl);
        Ctrl->SetDados(1, 1, 202403);
    }
    void TearDown() override {
        Ctrl.reset();
        TProcessoMirto::SetServiceMirto(false);
        // The hook is static and would otherwise stay in place for the tests that follow.
        TUsuarioMGR::SetHookSeguranca(nullptr);
        LimpaDialogosRegistrados();
        RescisaoTest::TearDown();
    }
    // An employee of company 1 with admission data and a registration row.
    static std::string Colaborador(int prCol, const std::string& prAdm, const std::string& prCPF = "null") {
        // One execute block holds the three inserts, so an employee takes a single entry in a
        // Script list.
        return "execute block as begin "
               "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values (1, " +
               std::to_string(prCol) + ", 0, '" + prAdm + "', " + prCPF + "); " +
               "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " +
               std::to_string(prCol) + ", 200001, 'Ana Maria'); " +
               "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDDATAINIAQUICOL) values (1, " +
               std::to_string(prCol) + ", '" + prAdm + "'); end";
    }
    // Takes day, month, year, the reverse of EncodeDate: D(1, 3, 2020) is 1 March 2020.
    static TDateTime D(int d, int m, int a) { return EncodeDate(a, m, d); }
    // The texts of the dialogs shown so far.
    static std::vector<std::string> Dialogos() {
        std::vector<std::string> r;
        for (const TDialogRequest& d : DialogosRegistrados()) r.push_back(d.Texto);
        return r;
    }

    // Declared before Ctrl, so it is destroyed after it and the controller's pointers to the
    // controls stay valid until the controller is gone.
    TelaRescisao Tela;
    std::unique_ptr<TManutencaoRescisao> Ctrl;
};

}  // namespace ondrel::test
