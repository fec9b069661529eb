/*
 * Turns each message helper into a request that one function answers, checking in order the import
 * state, the test mode and the host's handler. The handler, the test switch, the preset answer and
 * the record are state that every caller shares.
 */
#include "framework/uDialogs_QEV.h"

#include "framework/uQevLink.h"

namespace ondrel {

namespace {
TDialogHandler gHandler;
bool gTestMode = false;
int gResposta = mrYes;
std::vector<TDialogRequest> gRegistro;

int Show(TDialogRequest r, int semResposta) {
    // Checked before the test mode, so a dialog asked for during an import is not recorded.
    if (EstaImportandoConcorrentes()) return semResposta;
    if (gTestMode) {
        gRegistro.push_back(std::move(r));
        return gResposta;
    }
    if (gHandler) return gHandler(r);
    return semResposta;
}
}  // namespace

void SetDialogHandler(TDialogHandler prHandler) { gHandler = std::move(prHandler); }
void SetDialogTestMode(bool prLigado, int prResposta) {
    gTestMode = prLigado;
    gResposta = prResposta;
}
bool IsDialogTestMode() { return gTestMode; }
const std::vector<TDialogRequest>& DialogosRegistrados() { return gRegistro; }
void LimpaDialogosRegistrados() { gRegistro.clear(); }

void DlgInfOk(const std::string& t) { Show({mtInformation, t, {mbOK}, {}}, mrOk); }
void DlgWarOk(const std::string& t) { Show({mtWarning, t, {mbOK}, {}}, mrOk); }
void DlgErroOk(const std::string& t) { Show({mtError, t, {mbOK}, {}}, mrOk); }
// Any result but mrYes counts as no: a handler that returns mrCancel (2) gives mrNo (7).
int DlgConfSimNao(const std::string& t) { return Show({mtConfirmation, t, {mbYes, mbNo}, {}}, mrNo) == mrYes ? mrYes : mrNo; }
int DlgConfSimNaoEsc(const std::string& t, int, int) {
    const int r = Show({mtConfirmation, t, {mbYes, mbNo, mbCancel}, {}}, mrCancel);
    return (r == mrYes || r == mrNo) ? r : mrCancel;
}
int MessageDlgQEV(const std::string& t, TMsgDlgType tipo, const TMsgDlgButtons& b, const std::vector<std::string>& l) {
    // The empty check must come before b[0] is read.
    return Show({tipo, t, b, l}, b.empty() ? mrOk : (b[0] == mbYes ? mrNo : mrOk));
}

}  // namespace ondrel
