// The payroll process of the domestic-employer portal: the competence's payroll list, each portal
// row matched by CPF to a calculation, pay items typed in, terminations, closing and downloads.
#include <cstdio>

#include "esocial/uControlaChromiumeSocial.h"
#include "framework/SysUtils.h"
#include "framework/uRelogio.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {
bool ContemFol(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }
std::string Sel(const std::string& prSeletor) { return "document.querySelector(" + JSString(prSeletor) + ")"; }
// The element is looked up twice, once as a test and once to click, so a page without it skips the
// click instead of raising an error that would stop the rest of the script. Several of these
// pieces can therefore be joined in one Executa, as stage 1043 does.
std::string ClicaSel(const std::string& prSeletor) { return "if(" + Sel(prSeletor) + ")" + Sel(prSeletor) + ".click();"; }
std::string ClicaId(const std::string& prId) {
    return "if(document.getElementById(" + JSString(prId) + "))document.getElementById(" + JSString(prId) + ").click();";
}
const char* const kListaPagamentos = "/portal/FolhaPagamento/Listagem/ListarPagamentos";
const char* const kComandosGerais =
    "#conteudo-pagina > form > div.row.remuneracoes-trabalhadores > div.row.comandos-gerais-folha";
// PAdicionaVerbas passes over pay items carrying one of these codes, so they are neither typed nor
// reported as missing from the page.
const int kRubricasAutomaticas[] = {0, 5180, 5190, 1910, 1920, 5099};

// "###,##0.00" as the portal reads it: thousands with ".", decimals with ",".
std::string ValorPortal(double prValor) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", prValor < 0 ? -prValor : prValor);
    std::string s = b;
    const size_t ponto = s.find('.');
    std::string inteiro = s.substr(0, ponto), dec = s.substr(ponto + 1), r;
    for (size_t i = 0; i < inteiro.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: with the seven
        // digits of 1234567 that is before index 1 (six left) and index 4 (three left). Testing i
        // first keeps a number such as 123 from starting with a dot.
        if (i && (inteiro.size() - i) % 3 == 0) r += '.';
        r += inteiro[i];
    }
    return (prValor < 0 ? "-" : "") + r + "," + dec;
}
}  // namespace

// Turns wIndColab into the calculation pVerificaCPF matched to the open portal row. The result is
// null without a company or process, or when the index is out of range, such as the -1 stored for
// a row without a match, so callers must test it. The pointer is borrowed: FEmpresa->FCalculos
// keeps ownership.
TCalculoSPEDSocial* TControlaChromiumeSocial::CalculoAtual() const {
    if (!FEmpresa || !FProcesso) return nullptr;
    const int i = FProcesso->wIndColab;
    if (i < 0 || i >= int(FEmpresa->FCalculos.size())) return nullptr;
    return FEmpresa->FCalculos[size_t(i)].get();
}

// Builds the value of the portal's competencia parameter: "03/2024" gives "202403", year first,
// while a company with FDecimoTerc set gives just "2024".
std::string TControlaChromiumeSocial::ChaveCompetencia() const {
    if (!FEmpresa) return "";
    const std::string& c = FEmpresa->FCompetencia;   // "mm/yyyy"
    const std::string ano = c.size() >= 7 ? c.substr(3, 4) : c;
    if (FEmpresa->FDecimoTerc) return ano;
    return ano + c.substr(0, 2);
}

// Opens the list for the company's competence and keeps the address in wURLComp, which later steps
// use to come back to the same list. Stage 1040 makes the next pFolhas pass on that page check
// whether the payroll is open. With FDecimoTerc the removal of terminations is switched off, so
// stage 1055 goes straight on to 1065.
void TControlaChromiumeSocial::PAjustaCompetencia() {
    if (FEmpresa && FEmpresa->FDecimoTerc) FProcesso->wExcluirRescisoes = false;
    FCol->wURLComp = std::string(kURLPortalESocial) + "FolhaPagamento/Listagem/ListarPagamentos?competencia=" + ChaveCompetencia();
    Navega(FCol->wURLComp);
    PVerificadorEtapas(1040, false, "");
}

// Chooses the next action from the current address and wEtapaProcesso together. The list-page
// tests are separate ifs that read the stage afresh, so a stage moved forward by one of them can
// be picked up by a later one in the same pass; their order matters. Most slow page work is handed
// to one-shot timers instead of being done here.
void TControlaChromiumeSocial::pFolhas() {
    if (!NotDoingDestroy) return;
    TDadosProcesso& p = *FProcesso;
    // This is the number OnVerificaFolhaAberta's script writes when the portal says there are no
    // workers or amounts due. It is tested before any address, so the company is reported and left
    // whatever page is showing.
    if (p.wEtapaProcesso == 5002) {
        if (FOnInconsComp)
            FOnInconsComp(FEmp, FEmpresa,
                          "Colaboradores não cadastrados no site do eSocial ou sem valores a recolher para está competência");
        PTrocaEmpresa();
        return;
    }
    if (pEtapasPerfil()) return;
    const std::string url = UrlAtual();
    if (ContemFol(url, "/portal/Home/Inicial") && url != kURLPortalESocial) {
        pEscondeTela();
        p.wLogou = true;
        PFeedBack("Acessando folhas de pagamento", 1, false, true, false, true);
        Executa(ClicaId("menuDadosFolhaPagamento"));
        // With stage 1035 the first arrival at the list is answered by PAjustaCompetencia, which
        // loads the list again for the right competence before anything on it is read.
        PVerificadorEtapas(1035, false, "");
        return;
    }
    if (ContemFol(url, kListaPagamentos)) {
        if (p.wEtapaProcesso == 1035) {
            PFeedBack("Ajustando competência", 1, false, true, false, false);
            PAjustaCompetencia();
            return;
        }
        if (p.wEtapaProcesso == 1040) ttLoadingVerificaFolhaAberta->SetEnabled(true);
        if (p.wEtapaProcesso == 1043) {
            // Both stages are passed through in turn and 1065 is left as the last one requested,
            // so the work continues with counting the workers once the reopened payroll is back.
            PVerificadorEtapas(1050, false, "");
            PVerificadorEtapas(1065, false, "");
            Executa(ClicaSel("#btn-reabrir-folha") + ClicaSel("#btnReabrirFolhaMensal"));
            return;
        }
        if (p.wEtapaProcesso == 1055) {
            // The script takes the contract id from the first terminated worker and opens the
            // employee menu; with none listed it reports 1065. wExcluirRescisoes stays set until
            // stage 1065 clears it, so a later arrival at 1055 looks for the next terminated
            // worker.
            if (p.wExcluirRescisoes) {
                Executa("(function(){if(window.location.href.indexOf('?competencia=')<0)return;"
                        "var d=document.getElementsByClassName('trabalhadores-desligados');"
                        "if(d.length>0){var i=d[0].getElementsByTagName('input');var id=i.length>0?i[0].value:'';"
                        "document.getElementById('menuConsultaEmpregado').click();"
                        "console.log('{QEV}{idContrato='+id+'}');}else{console.log('{QEV}{1065}');}})();");
            } else {
                // No page load is needed here: the 1065 test just below can act in this same pass.
                PVerificadorEtapas(1065, false, "");
            }
        }
        if (p.wEtapaProcesso == 1065) {
            p.wExcluirRescisoes = false;
            PFeedBack("Contando colaboradores da folha", 1, false, true, false, false);
            // There are three outcomes: 5004 when the portal's alert says nothing is due, 3020
            // when the table holds only its "no records" row, which skips the workers and goes to
            // closing, and otherwise the row count. That count comes from the whole table, so it
            // includes the heading, which OnFolhaProxColab's limit allows for.
            Executa("(function(){var a=document.getElementsByClassName('alert alert-block');"
                    "if(a.length>0&&a[0].innerText.indexOf('Sem trabalhadores e valores a recolher')>=0){"
                    "console.log('{QEV}{5004}');return;}"
                    "var t=document.getElementById('DataTables_Table_0');if(!t)return;"
                    "var b=t.getElementsByTagName('tbody')[0];"
                    "if(b&&b.rows.length>0&&b.rows[0].innerText.indexOf('Nenhum registro encontrado')>=0){"
                    "console.log('{QEV}{3020}');return;}"
                    "console.log('linhas:'+t.rows.length);})();");
        }
        // Pay already entered for the row is removed before it is typed again. wLinhaAtual counts
        // from zero within the table body, so the heading is not part of it. A row with fewer than
        // eight cells, or without the "Excluir Remuneração" link, is left alone, and the stage
        // still moves to 1080 so that the worker can be opened.
        if (p.wEtapaProcesso == 1070) {
            const std::string linha = IntToStr(p.wLinhaAtual);
            Executa("(function(){var t=document.getElementById('DataTables_Table_0');if(!t)return;"
                    "var l=t.getElementsByTagName('tbody')[0].rows[" + linha + "];if(!l||l.cells.length<8)return;"
                    "var a=l.cells[7].children[0];if(a&&a.innerText.trim()==='Excluir Remuneração'){a.click();"
                    "var m=document.getElementsByClassName('ui-dialog-buttonpane');"
                    "if(m.length>0){var b=m[0].getElementsByTagName('button');if(b.length>1)b[1].click();}}})();");
            PVerificadorEtapas(1080, false, "");
        }
        // It must stay after the 1070 block, so that a row just cleared can be opened in the same
        // pass.
        if (p.wEtapaProcesso == 1080) ttLoadingAcessaRemuColab->SetEnabled(true);
        if (p.wEtapaProcesso == 3010) ttLoadingFolhaProxColab->SetEnabled(true);
        if (p.wEtapaProcesso == 3020) ttLoadingEncerraFolha->SetEnabled(true);
        // wChamaDownload is set by OnEncerraFolha, so reaching 3040 does not start the downloads
        // unless this run asked for the closing. The stage is changed to 4000 before
        // pGerenciaDownload is called.
        if (p.wEtapaProcesso == 3040 && p.wChamaDownload) {
            PVerificadorEtapas(4000, false, "");
            pGerenciaDownload();
        }
        if (p.wEtapaProcesso == 3050) ttLoadingTrocaEmpresa->SetEnabled(true);
    }
    // No stage is tested here because OnProcessoFolhaColab makes that choice itself, after its
    // timer's wait.
    if (ContemFol(url, "/portal/FolhaPagamento/Remuneracao")) ttLoadingProcessoFolhaColab->SetEnabled(true);
    if (ContemFol(url, "/portal/FolhaPagamento/FechamentoFolha?competencia=")) {
        // Only stage 3030 leads to the confirmation; in any other stage the page is left through
        // its first button link.
        if (p.wEtapaProcesso == 3030) ttLoadingFechaFolha->SetEnabled(true);
        else Executa(ClicaSel("#botoes > a"));
    }
    if (ContemFol(url, "/portal/Trabalhador/") && p.wEtapaProcesso == 1058) ttLoadingRescExclui->SetEnabled(true);
}

// Runs pFolhas again without a page load, for steps that change the stage while staying on the
// same page. As in most handlers here, the timer is switched off first, so that one start gives
// one run.
void TControlaChromiumeSocial::OnChamaPFolhas(TTimer* t) {
    t->SetEnabled(false);
    pFolhas();
}

// Reads the payroll's state from the page and reports it as a stage number. The "nothing due"
// alert gives 5002, while a different alert gives no answer. Without an alert, a first command
// reading "Encerrar Folha" gives 1041, and another label or no command at all gives 1042.
void TControlaChromiumeSocial::OnVerificaFolhaAberta(TTimer* t) {
    t->SetEnabled(false);
    PFeedBack("Verificando situação da folha", 1, false, true, false, false);
    Executa("(function(){var a=document.getElementsByClassName('alert alert-block');"
            "if(a.length>0){if(a[0].innerText.indexOf('Sem trabalhadores e valores a recolher')>=0)"
            "console.log('{QEV}{5002}');return;}"
            "var c=document.querySelector(" + JSString(std::string(kComandosGerais)) + ");if(!c)return;"
            "var b=c.querySelector('a, button');"
            "if(b&&b.innerText.trim()==='Encerrar Folha'){console.log('{QEV}{1041}');}else{console.log('{QEV}{1042}');}})();");
}

// Opens the worker through the link in the row's first cell. Stage 1090 is what the pay page needs
// to find: OnProcessoFolhaColab would answer 1080 there by going back to the list.
void TControlaChromiumeSocial::OnAcessaRemuColab(TTimer* t) {
    t->SetEnabled(false);
    Executa("(function(){var t=document.getElementById('DataTables_Table_0');if(!t)return;"
            "var l=t.getElementsByTagName('tbody')[0].rows[" + IntToStr(FProcesso->wLinhaAtual) + "];"
            "if(l){var a=l.cells[0].getElementsByTagName('a');if(a.length>0)a[0].click();}})();");
    PVerificadorEtapas(1090, false, "");
}

// Carries one worker's pay page from stage to stage. Stages without a case, such as 3010, do
// nothing here and are dealt with once the list page is showing.
void TControlaChromiumeSocial::OnProcessoFolhaColab(TTimer* t) {
    t->SetEnabled(false);
    switch (FProcesso->wEtapaProcesso) {
        case 1080: Navega(FCol->wURLComp); break;
        case 1090:
            // A "linkExcluir" element means the page already has added items. The page is then
            // saved and 1070 reported, which clears the same row again, since wLinhaAtual has not
            // moved. Only a page without such items goes on to 2000, so values are not typed on
            // top of old ones.
            Executa("if(document.getElementsByClassName('linkExcluir').length>0){"
                    "document.getElementById('salvarRemuneracao').click();console.log('{QEV}{1070}');}"
                    "else{console.log('{QEV}{2000}');}");
            break;
        case 2000:
            // The script strips the spaces and one hyphen from the CPF, since replace with a plain
            // string changes the first match only. Dots may remain, so pVerificaCPF reduces both
            // sides to digits before comparing.
            Executa("(function(){var c=document.querySelector('#cpfEmpregado');var n=document.getElementById('nomeEmpregado');"
                    "var cpf=c?c.innerText.replace(/ /g,'').replace('-',''):'';"
                    "console.log('CPF:'+cpf+'Nome:'+(n?n.innerText:''));})();");
            break;
        case 2005:
            pRescisao();
            // pRescisao leaves 2010 when the worker has no termination. The page does not change
            // in that case, so the timer is started again to reach the 2010 case; with a
            // termination, the portal moves to other pages instead.
            if (FProcesso->wEtapaProcesso == 2010) t->SetEnabled(true);
            break;
        case 2010: ttLoadingFolhaAddVerbas->SetEnabled(true); break;
        case 2040: ttLoadingSalvaRemuneracao->SetEnabled(true); break;
        default: break;
    }
}

// Finds the calculation whose CPF has the same digits as the portal row. Index and CPF are stored
// before each comparison, so on a match they already point to the right entry, and after a failed
// search they would still name the last one, which is why both are reset below. A row without
// readable digits matches nothing, even a calculation whose own CPF is empty.
void TControlaChromiumeSocial::pVerificaCPF() {
    PFeedBack("Verificando se o colaborador " + FCol->wNomeColab + " possui cálculo", 1, false, true, false, false);
    const std::string cpfPortal = TString_QEV::GetRetornaSoNumeros(FCol->wCPFSocial);
    bool achou = false;
    if (FEmpresa)
        for (size_t i = 0; i < FEmpresa->FCalculos.size(); ++i) {
            FCol->wCPFColab = FEmpresa->FCalculos[i]->FCPFColab;
            FProcesso->wIndColab = int(i);
            if (!cpfPortal.empty() && TString_QEV::GetRetornaSoNumeros(FCol->wCPFColab) == cpfPortal) {
                FCol->wCPFValido = true;
                PVerificadorEtapas(2005, false, "");
                achou = true;
                break;
            }
        }
    if (!achou) {
        // No calculation stands for this row: none is marked as done for it.
        FCol->wCPFColab.clear();
        FProcesso->wIndColab = -1;
        if (FOnInconsComp) FOnInconsComp(FEmp, FEmpresa, "Nenhum cálculo para o colaborador com CPF:" + FCol->wCPFSocial);
        PVerificadorEtapas(3010, false, "");
        // Stage 3010 is set before returning to the list, so that page moves on to the next
        // worker.
        Navega(FCol->wURLComp);
    }
    FCol->wCPFValido = false;
    ttLoadingProcessoFolhaColab->SetEnabled(true);
}

// Builds a single script for the whole list and runs it once. The kind of page and the side come
// from words inside prTipoVerba: "DescontosFolRescisao" means deductions on the termination page.
// An item whose field or search row is absent is reported with its two numbers and the script goes
// on with the next.
void TControlaChromiumeSocial::PAdicionaVerbas(const std::vector<std::unique_ptr<TVerbaSPEDSocial>>& prVerbas,
                                               const std::string& prTipoVerba) {
    const bool rescisao = ContemFol(prTipoVerba, "Rescisao");
    const bool provento = ContemFol(prTipoVerba, "Proventos");
    std::string s = "(function(){var Rub,Verb,Val,e;";
    for (const auto& v : prVerbas) {
        bool automatica = false;
        for (int a : kRubricasAutomaticas) automatica = automatica || v->FCodigo == a;
        if (automatica) continue;
        char verb[16];
        // Padded to four digits, so 27 becomes "0027". The number is used only in the error
        // report; fields are found through FCodigo.
        std::snprintf(verb, sizeof verb, "%04d", v->FVerba);
        s += "Rub=" + JSString(IntToStr(v->FCodigo)) + ";Verb=" + JSString(verb) + ";Val=" + JSString(ValorPortal(v->FValor)) + ";";
        const std::string erro = "console.log('{QEV}{ERRORUBRICA}{Rub:'+Rub+'{Verb:'+Verb+'}');";
        if (rescisao) {
            // The termination page can show the same code twice, and position tells the sides
            // apart: index 1 is taken for earnings and 0 for deductions. Nothing is added on this
            // page, only existing fields are filled.
            s += "e=document.getElementsByClassName('eSocial'+Rub)[" + std::string(provento ? "1" : "0") +
                 "];if(e){e.value=Val;}else{" + erro + "}";
        } else {
            // Adds the item through the portal's search window. Setting a value from script raises
            // no event, so the keyup is sent by hand to make the filter run. The first row left is
            // chosen, and the item's own field is looked for only after the window is confirmed.
            const std::string adicionar = std::string("document.querySelector('") +
                                          (provento ? "#adicionarRubrica" : "#adicionarDesconto") + "').click();"
                                          "var f=document.querySelector('#filtro');f.value=Rub;"
                                          "f.dispatchEvent(new Event('keyup'));"
                                          "var r=document.querySelector('#tabela-outras-rubricas tbody tr');"
                                          "if(r){r.click();document.querySelector('#btnContinuarAdiantamento').click();"
                                          "e=document.querySelector('#eSocial'+Rub);if(e)e.value=Val;}else{" +
                                          erro + "}";
            // Code 1000 may already have its field on the page, so that one is filled first and
            // left with a blur event, and the search window is used only when it is absent.
            if (v->FCodigo == 1000)
                s += "e=document.querySelector('#eSocial1000');if(e){e.value=Val;e.dispatchEvent(new Event('blur'));}"
                     "else{" + adicionar + "}";
            else
                s += adicionar;
        }
    }
    s += "})();";
    Executa(s);
}

void TControlaChromiumeSocial::OnFolhaAddVerbas(TTimer* t) {
    t->SetEnabled(false);
    // Each run lengthens the next wait: 1800, 2650, 3500 and so on, until OnFolhaProxColab sets it
    // back to 1800 for the next row. This happens before the calculation is tested, so a run
    // without one counts too.
    t->SetInterval(t->Interval() + 850);
    TCalculoSPEDSocial* c = CalculoAtual();
    if (!c) return;
    PFeedBack("Adicionando Proventos e Descontos", 1, true, true, false, false);
    const std::string url = UrlAtual();
    const bool rescisao = ContemFol(url, "VerbasRescisorias");
    PAdicionaVerbas(c->FFolhaMensal.FProventos, rescisao ? "ProventosFolRescisao" : "ProventosFolNormal");
    PAdicionaVerbas(c->FFolhaMensal.FDescontos, rescisao ? "DescontosFolRescisao" : "DescontosFolNormal");
    // Only the ordinary pay page gets its date and stage 2040 here, after which pFolhas leads on
    // to saving. On the termination page OnRescVerbas has already filled in the date and arranged
    // the move to the next page. FEmpresa can be used directly, because CalculoAtual returns null
    // without it.
    if (ContemFol(url, "/portal/FolhaPagamento/Remuneracao")) {
        PFeedBack("Informando data de pagamento", 1, true, true, false, false);
        Executa("var d=document.querySelector('#dataPagamento');if(d)d.value=" + JSString(FEmpresa->FDataPagamento) +
                ";console.log('{QEV}{2030}');");
        PVerificadorEtapas(2040, false, "");
        ttLoadingChamaPFolhas->SetEnabled(true);
    }
}

void TControlaChromiumeSocial::OnSalvaRemuneracao(TTimer* t) {
    t->SetEnabled(false);
    // Set before the click, so that the list page that follows the save finds 3010 and moves to
    // the next worker.
    PVerificadorEtapas(3010, false, "");
    PFeedBack("Salvando Remuneração", 1, true, true, false, false);
    Executa(ClicaId("salvarRemuneracao"));
}

// Closes one row and prepares the next. FCol is replaced by an empty record, which destroys the
// old one, so the CPF and list address are copied out first. An empty CPF, left by a row without a
// calculation, is not added to the finished ones, and OnEncerraFolha can still report what was
// missed.
void TControlaChromiumeSocial::OnFolhaProxColab(TTimer* t) {
    t->SetEnabled(false);
    TDadosProcesso& p = *FProcesso;
    const std::string cpf = FCol->wCPFColab;
    const std::string url = FCol->wURLComp;
    FCol = std::make_unique<TDadosColaboradorFolha>();
    FCol->wURLComp = url;
    if (!cpf.empty()) FColabsJaCalculados.push_back(cpf);
    p.wLinhaAtual += 1;
    if (p.wLinhaAtual == 1) ttLoadingAcessaRemuColab->SetInterval(1500);
    // Each worker row starts from the first wait again; only its own retries lengthen it.
    ttLoadingFolhaAddVerbas->SetInterval(1800);
    // wLinhaAtual starts at zero while wLinhasGrid counts the heading too. With a heading and
    // three workers it is 4: rows 0, 1 and 2 are worked, then 3 > 2 moves to closing.
    PVerificadorEtapas(p.wLinhaAtual > p.wLinhasGrid - 2 ? 3020 : 1070, false, "");
    ttLoadingChamaPFolhas->SetEnabled(true);
}

void TControlaChromiumeSocial::OnEncerraFolha(TTimer* t) {
    t->SetEnabled(false);
    ttLoadingVerificaIncons->SetEnabled(true);
    // When the counts differ, each calculation is looked up among the finished CPFs by digits
    // alone, so punctuation does not matter. With three calculations and two of them finished, the
    // third is reported.
    if (FEmpresa && int(FColabsJaCalculados.size()) != int(FEmpresa->FCalculos.size()))
        for (const auto& c : FEmpresa->FCalculos) {
            bool feito = false;
            for (const auto& cpf : FColabsJaCalculados)
                feito = feito || TString_QEV::GetRetornaSoNumeros(cpf) == TString_QEV::GetRetornaSoNumeros(c->FCPFColab);
            if (!feito && FOnInconsCalculo)
                FOnInconsCalculo(FEmp, FEmpresa, c.get(),
                                 "Colaborador não cadastrado no eSocial, não foi possível realizar a emissão das Guias.");
        }
    PFeedBack("Fechando folhas de pagamentos", 1, false, true, false, false);
    if (FEmpresa && FEmpresa->FDecimoTerc) Executa(ClicaSel(std::string(kComandosGerais) + " > div > a"));
    else Executa(ClicaSel("#btnEncerrarFolha > span"));
    // Lets the list page start the downloads when it is reached at stage 3040, after OnFechaFolha
    // has confirmed.
    FProcesso->wChamaDownload = true;
    PVerificadorEtapas(3030, false, "");
    ttLoadingAd13->SetEnabled(true);
}

void TControlaChromiumeSocial::OnAd13(TTimer* t) {
    t->SetEnabled(false);
    Executa(ClicaId("btnContinuarEncerramento"));
}

void TControlaChromiumeSocial::OnFechaFolha(TTimer* t) {
    t->SetEnabled(false);
    PFeedBack("Confirmando o fechamento", 1, false, true, false, false);
    // The button's own value serves as the mark: once it reads "Clicado", running this again on
    // the same page does not confirm twice.
    Executa("var b=document.querySelector('#btnConfirmar');if(b){if(b.value==='Confirmar'){b.click();}b.value='Clicado';}");
    PVerificadorEtapas(3040, false, "");
}

void TControlaChromiumeSocial::OnTrocaEmpresaTimer(TTimer* t) {
    t->SetEnabled(false);
    PTrocaEmpresa();
}

// ------------------------------------------------------------------ terminations

void TControlaChromiumeSocial::pRescisao() {
    TCalculoSPEDSocial* c = CalculoAtual();
    TDadosProcesso& p = *FProcesso;
    // Without a calculation or termination the worker follows the ordinary path;
    // OnProcessoFolhaColab tests for this 2010 right after the call.
    if (!c || !c->FDadosRescisao.PossuiRescisao()) {
        PVerificadorEtapas(2010, false, "");
        return;
    }
    const TRescisaoSPEDSocial& r = c->FDadosRescisao;
    const std::string url = UrlAtual();
    if (ContemFol(url, "/portal/FolhaPagamento/Remuneracao")) {
        PFeedBack("Lançando Rescisão", 1, true, true, false, false);
        p.wVerificarRescisao = true;
        // An address containing "idContrato=77&competencia=202403" gives "77"; the 11 skips the
        // length of "idContrato=". Without "&competencia" the rest of the address is taken.
        // OnRescExclui uses this id to find the contract on the page.
        const size_t i = url.find("idContrato=");
        if (i != std::string::npos) {
            const size_t f = url.find("&competencia", i);
            FCol->wIdColabAtual = url.substr(i + 11, f == std::string::npos ? std::string::npos : f - i - 11);
        }
        Executa(ClicaId("menuConsultaEmpregado"));
        PVerificadorEtapas(500, false, "");
        return;
    }
    if (!ContemFol(url, "/portal/Trabalhador/") && !ContemFol(url, "/portal/Desligamento/")) return;
    const std::string proximo =
        "var nx=document.getElementsByClassName('btn btn-info btn-proximo pull-right');if(nx.length>0)nx[0].click();";
    if (p.wEtapaProcesso == 500 && ContemFol(url, "/portal/Trabalhador/")) {
        // The worker whose CPF digits equal the calculation's: expand its group, open its termination.
        Executa("(function(){var cpf=" + JSString(TString_QEV::GetRetornaSoNumeros(c->FCPFColab)) + ";"
                "var g=document.getElementsByClassName('detalheTrabalhador agrupamento');"
                "for(var i=0;i<g.length;i++){var c=g[i].cells?g[i].cells[0]:g[i].children[0];"
                "if(c&&c.innerText.replace(/\\D/g,'')===cpf){"
                "var p=document.getElementById('ui-accordion-resumoAtivos-panel-0');"
                "if(p&&p.children[i]){var l=p.children[i].getElementsByTagName('a');if(l.length>0)l[0].click();}"
                "var acoes=g[i].nextElementSibling;if(acoes&&acoes.cells&&acoes.cells[3]){"
                "var a=acoes.cells[3].getElementsByTagName('a');if(a.length>0)a[0].click();}break;}}})();");
        PVerificadorEtapas(510, false, "");
    } else if (ContemFol(url, "/portal/Desligamento/RegistrarDomestico/MotivoRescisao")) {
        // The date and the reason are asked at the same address, so the stage tells the two steps
        // apart: 510 fills in the date, 520 the reason. The pages after this one are recognised by
        // address alone.
        if (p.wEtapaProcesso == 510) {
            Executa("var d=document.getElementById('EventoDesligamento_InformacaoDesligamento_DataDesligamento');if(d)d.value=" +
                    JSString(r.FDataDesligamento) +
                    ";var b=document.getElementsByClassName('desligamento-completo btn btn-info btn-proximo pull-right');"
                    "if(b.length>0)b[0].click();");
            PVerificadorEtapas(520, false, "");
        } else if (p.wEtapaProcesso == 520) {
            std::string s;
            if (r.FMotivo == 2 || r.FMotivo == 7 || r.FMotivo == 33) {
                // Reasons 2, 7 and 33 have their own options, at positions 0, 1 and 2. Any other
                // goes through the general option and its list, as two digits: 5 is written "05".
                const int idx = r.FMotivo == 2 ? 0 : r.FMotivo == 7 ? 1 : 2;
                s = "var m=document.getElementsByName('MotivoDesligamentoPassoAPasso');if(m.length>" + IntToStr(idx) +
                    ")m[" + IntToStr(idx) + "].click();";
            } else {
                char motivo[16];
                std::snprintf(motivo, sizeof motivo, "%02d", r.FMotivo);
                s = "var g=document.getElementById('grupoMotivoDesligamento');if(g&&g.children[8]){"
                    "var i=g.children[8].getElementsByTagName('input');if(i.length>0)i[0].click();}"
                    "var mm=document.getElementById('EventoDesligamento_InformacaoDesligamento_MotivoDesligamento');"
                    "if(mm)mm.value=" + JSString(motivo) + ";";
            }
            s += "var b=document.getElementsByClassName('desligamento-completo btn btn-info btn-proximo pull-right');"
                 "if(b.length>0)b[0].click();";
            Executa(s);
        }
    } else if (ContemFol(url, "AvisoPrevio")) {
        if (r.GetAvisoPrevio()) {
            // Paid notice takes the first option. Any other kind takes the second and also needs
            // the start date. Each group is touched only while it is displayed, so the resignation
            // date is filled in just on pages that show that group.
            const bool indenizado = r.FTipoAvisoPrevio == TAvisoPrevioSPEDSocial::apIndenizado;
            Executa("(function(){var g=document.getElementById('grupoAvisoPrevioIndenizado');"
                    "var o=document.getElementsByName('AvisoPrevioIndenizadoPassoAPasso');"
                    "if(g&&g.style.display!=='none'){if(o.length>" + std::string(indenizado ? "0" : "1") + ")o[" +
                    (indenizado ? "0" : "1") + "].click();" +
                    (indenizado ? "" : "var d=document.getElementById('DataInicioAvisoPrevio');if(d)d.value=" +
                                           JSString(r.FDataAvisoPrevio) + ";") +
                    "}var pd=document.getElementById('grupoPedidoDemissao');if(pd&&pd.style.display!=='none'){"
                    "var c=document.getElementById('DataComunicacaoPedidoDemissao');if(c)c.value=" +
                    JSString(r.FDataAvisoPrevio) + ";}})();");
            ttLoadingRescDescAviso->SetEnabled(true);
        }
        Executa(proximo);
    } else if (ContemFol(url, "FeriasVencidas")) {
        Executa(proximo);
    } else if (ContemFol(url, "VerbasRescisorias")) {
        ttLoadingRescVerbas->SetEnabled(true);
    } else if (ContemFol(url, "ResumoRecolhimentos")) {
        std::string s;
        if (r.FPercPensaoAlimFGTS != 0) {
            char perc[32];
            std::snprintf(perc, sizeof perc, "%.2f", r.FPercPensaoAlimFGTS);
            std::string texto = perc;
            // The portal reads a decimal comma, so 12.5 goes from "12.50" to "12,50".
            texto[texto.find('.')] = ',';
            s += "var pp=document.getElementById('TrabalhadorPagaPensaoAlimenticia');if(pp)pp.click();"
                 "var pc=document.getElementById('EventoDesligamento_InformacaoDesligamento_PercentualPensaoAlimenticia');"
                 "if(pc)pc.value=" + JSString(texto) + ";";
        }
        // The confirmation window appears only after the click on the next button, so the script
        // waits 3000 ms before pressing the window's first button.
        s += proximo +
             "setTimeout(function(){var d=document.getElementById('dialog-confirmar-concluir');if(d){"
             "var bp=d.parentElement?d.parentElement.getElementsByClassName('ui-dialog-buttonpane'):[];"
             "if(bp.length>0){var b=bp[0].getElementsByTagName('button');if(b.length>0)b[0].click();}}},3000);";
        Executa(s);
    } else if (ContemFol(url, "ImpressaoDocumentos")) {
        // Reaching the documents page ends the termination. The CPF is recorded here so that
        // OnEncerraFolha does not report this worker as missing, and stage 4020 is set before the
        // download starts.
        PVerificadorEtapas(4020, false, "");
        FColabsJaCalculados.push_back(c->FCPFColab);
        p.wVerificarRescisao = false;
        pGerenciaDownload();
    }
}

// The first option is chosen only for apDescontado; any other kind, or no current calculation,
// takes the second. Nothing is clicked while the group is hidden.
void TControlaChromiumeSocial::OnRescDescAviso(TTimer* t) {
    t->SetEnabled(false);
    TCalculoSPEDSocial* c = CalculoAtual();
    const bool descontado = c && c->FDadosRescisao.FTipoAvisoPrevio == TAvisoPrevioSPEDSocial::apDescontado;
    Executa("(function(){var g=document.getElementById('desconto-aviso-previo-trabalhador');"
            "if(g&&g.style.display!=='none'){var o=document.getElementsByName('DescontarAvisoPrevioDoTrabalhador');"
            "if(o.length>1)o[" + std::string(descontado ? "0" : "1") + "].click();}})();");
}

void TControlaChromiumeSocial::OnRescVerbas(TTimer* t) {
    t->SetEnabled(false);
    TCalculoSPEDSocial* c = CalculoAtual();
    if (!c) return;
    // The zero-value option is clicked first because PAdicionaVerbas only fills fields already on
    // this page. The move to the next page waits 3000 ms, leaving room for OnFolhaAddVerbas to
    // type the values at its starting wait of 1800.
    Executa("var d=document.getElementById('DataPagamento');if(d)d.value=" + JSString(c->FDadosRescisao.FDataPagamento) +
            ";var r=document.getElementsByClassName('radio-inline required');for(var i=0;i<r.length;i++){"
            "var x=r[i].querySelector('input[value=\"ExibirRubricaZeradas\"],#ExibirRubricaZeradas');if(x){x.click();break;}}"
            "setTimeout(function(){var nx=document.getElementsByClassName('btn btn-info btn-proximo pull-right');"
            "if(nx.length>0)nx[0].click();},3000);");
    ttLoadingFolhaAddVerbas->SetEnabled(true);
}

// Removes one recorded termination, one step per timer run, so that the page can react in between:
// open the contract, open its "Desligamento" entry, then return to the payroll menu. The timer
// therefore stays on until the last step, unlike the one-shot timers above. Stage 1035 then makes
// the list load again for the competence.
void TControlaChromiumeSocial::OnRescExclui(TTimer* t) {
    TDadosProcesso& p = *FProcesso;
    const std::string contrato = "Contrato_" + FCol->wIdColabAtual;
    if (p.wEtapaProcesso == 1058) {
        Executa("var c=document.getElementById(" + JSString(contrato) +
                ");if(c&&c.children[2]){var a=c.children[2].getElementsByTagName('a');if(a.length>0)a[0].click();}");
        PVerificadorEtapas(1059, false, "");
    } else if (p.wEtapaProcesso == 1059) {
        Executa("var c=document.getElementById(" + JSString(contrato) +
                ");if(c){var l=c.getElementsByTagName('tr')[0];if(l&&l.cells[3]&&l.cells[3].innerText.indexOf("
                "'Desligamento')>=0){var a=l.cells[3].getElementsByTagName('a');if(a.length>0)a[0].click();}}");
        PVerificadorEtapas(1060, false, "");
    } else if (p.wEtapaProcesso == 1060) {
        t->SetEnabled(false);
        Executa(ClicaId("menuDadosFolhaPagamento"));
        PVerificadorEtapas(1035, false, "");
    }
}

}  // namespace ondrel
