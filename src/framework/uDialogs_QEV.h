#pragma once
// Modal messages of the framework. The host routes them to its screens through a handler; in
// the automated-test mode they are recorded and answer a preset value; while another system's
// data are being imported they are not shown at all.
#include <functional>
#include <string>
#include <vector>

namespace ondrel {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
using TMsgDlgButtons = std::vector<TMsgDlgBtn>;

// Modal results as the runtime numbers them.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;

struct TDialogRequest {
    TMsgDlgType Tipo = mtInformation;
    std::string Texto;
    TMsgDlgButtons Botoes;
    std::vector<std::string> Legendas;
};

// The host's handler answers with a modal result.
using TDialogHandler = std::function<int(const TDialogRequest&)>;
void SetDialogHandler(TDialogHandler prHandler);

// Automated-test mode: dialogs are recorded and answer prResposta.
void SetDialogTestMode(bool prLigado, int prResposta = mrYes);
bool IsDialogTestMode();
const std::vector<TDialogRequest>& DialogosRegistrados();
void LimpaDialogosRegistrados();

void DlgInfOk(const std::string& prTexto);
void DlgWarOk(const std::string& prTexto);
void DlgErroOk(const std::string& prTexto);
// mrYes (6) when the user answers "Sim", mrNo (7) otherwise.
int DlgConfSimNao(const std::string& prTexto);
// The yes/no/escape question: mrYes (6), mrNo (7) or mrCancel (2) for escape. prAjuda is the help
// context (0: none), prPadrao the button that has the focus (1: "Sim").
int DlgConfSimNaoEsc(const std::string& prTexto, int prAjuda = 0, int prPadrao = 1);
int MessageDlgQEV(const std::string& prTexto, TMsgDlgType prTipo, const TMsgDlgButtons& prBotoes,
                  const std::vector<std::string>& prLegendas = {});

}  // namespace ondrel
