// The registration (admission) pages of the domestic-employer portal and their scripts.
#include <cstdio>

#include "esocial/uControlaChromiumeSocial.h"
#include "framework/SysUtils.h"
#include "framework/uRelogio.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {
bool ContemCad(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }
// The id goes through JSString, so quotes in it cannot end the literal early. The result is an
// expression that is null in the page when the element is absent, which is why callers test it
// first.
std::string Id(const std::string& prId) { return "document.getElementById(" + JSString(prId) + ")"; }
// Skips a field the page does not have, since an exception would stop the rest of the script.
// Assigning value from a script fires no input or change event, so page routines that depend on
// the new value have to be called explicitly, as pScriptDadosIniciais does.
std::string SetValor(const std::string& prId, const std::string& prValor) {
    return "if(" + Id(prId) + ")" + Id(prId) + ".value=" + JSString(prValor) + ";";
}
// An absent element is skipped, so several clicks can be chained in one script even when the page
// shows only some of the controls.
std::string Clica(const std::string& prId) { return "if(" + Id(prId) + ")" + Id(prId) + ".click();"; }
// Pads to at least two digits, for select options whose values carry a leading zero: 7 gives "07"
// and 12 stays "12".
std::string Zero2(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}
// Complete statements that click the first "next" button, or do nothing without one. Goes last in
// a script, because the click may leave the page.
const char* const kProximoAdmissao =
    "var p=document.getElementsByClassName('btn-proximo');if(p.length>0){p[0].click();}";
// An expression, not a statement: callers put it in parentheses behind "!". A page without the
// "loading" element counts as free, and only an inline display of "block" counts as busy.
const char* const kPaginaOcupada = "document.getElementById('loading')&&document.getElementById('loading').style.display==='block'";
}  // namespace

// Groups come out in the order of their first day. With Monday to Friday 08:00-17:00, Saturday
// 08:00-12:00 and Sunday blank, the result is three groups: days 0 to 4, day 5 and day 6. The same
// schedule gives the same order each time, which lets FIndexJornada stay valid when the list is
// rebuilt.
void FCarregaHorariosIguais(TColaboradorSPEDSocial& prColab, TListaHorariosIguais& prLista) {
    prLista.Clear();
    for (int dia = 1; dia <= 7; ++dia) {
        TDiaSPEDSocial* d = prColab.DiaSemana(dia);
        // Written into the employee's own day object. pScriptJornada later uses it as the
        // zero-based position of the weekday in the portal's lists, so Monday must be 0.
        d->FDescricaoDia = dia - 1;
        THorarioIgual* grupo = nullptr;
        // Comparing with the first day is enough, because each day in a group has the same start
        // and end. A group gets its first day as soon as it is created, so Get(0) is valid here.
        for (int g = 0; g < prLista.Count() && !grupo; ++g) {
            TDiaSPEDSocial* primeiro = prLista.Get(g)->Get(0);
            if (primeiro->FInicioJornada == d->FInicioJornada && primeiro->FTerminoJornada == d->FTerminoJornada)
                grupo = prLista.Get(g);
        }
        if (!grupo) grupo = prLista.Add();
        grupo->Add(d);
    }
}

// Chooses the step from the browser's current address instead of a stored step number, so loading
// a page again repeats that page's step. Nothing else happens in a call where pEtapasPerfil
// returns true. Most steps end by moving the portal to the next page, whose address then selects
// the next branch.
void TControlaChromiumeSocial::pCadastros() {
    if (pEtapasPerfil()) return;
    const std::string url = UrlAtual();
    if (ContemCad(url, "/portal/Home/Inicial?tipoEmpregador=EMPREGADOR_DOMESTICO")) {
        // Creates the company's result entry once, however often the home page is visited.
        // RegistraColaboradorRetorno adds employees to this entry and records nothing without it.
        if (FListaRetorno && !FListaRetorno->Empresa(FEmp->FCodCadastro)) {
            auto e = std::make_unique<TEmpresaRetornoSPEDSocial>();
            e->FCodCadastro = FEmp->FCodCadastro;
            e->FStatus = TStatusRetornoSPEDSocial::srCadastrado;
            e->FDataIntegracao = Relogio().Agora();
            FListaRetorno->FItens.push_back(std::move(e));
        }
        pEscondeTela();
        Executa(Clica("menuAdmissaoDomestico"));
    } else if (ContemCad(url, "/portal/Admissao/DadosIniciaisDomestico")) {
        FProcesso->wLogou = true;
        pEscondeTela();
        pScriptDadosIniciais();
        // Polls until the page is free after the validation and then reports code 5052.
        // pScriptEndereco turns this timer off.
        ttBotaoContinuar->SetEnabled(true);
    } else if (ContemCad(url, "/portal/Admissao/IdentificacaoDomestico")) {
        pScriptIdentificacao();
    } else if (ContemCad(url, "/portal/Admissao/EnderecoResidencialDomestico")) {
        pScriptEndereco();
        // Only a Brazilian address uses the postal code lookup, whose answer empties the number
        // and complement. The timer keeps writing them back; a foreign address is filled
        // completely by its one script.
        if (FColab && !FColab->GetEstrangeiro()) ttLoadingCadastroEndereco->SetEnabled(true);
    } else if (ContemCad(url, "/portal/Admissao/DependenteDomestico")) {
        // The address was accepted once this page appears. The address timer has to stop here, or
        // its ticks would go on clicking the next button on the dependants page.
        ttLoadingCadastroEndereco->SetEnabled(false);
        ttLoadingCadDependente->SetEnabled(true);
    } else if (ContemCad(url, "/portal/Admissao/DadosContratoDomestico")) {
        pScriptContrato();
    } else if (ContemCad(url, "/portal/Admissao/LocalTrabalhoDomestico")) {
        pScriptLocalTrabalho();
    } else if (ContemCad(url, "/portal/Admissao/JornadaTrabalhoDomestico")) {
        ttLoadingCadastroJornada->SetEnabled(true);
    } else if (ContemCad(url, "/portal/Trabalhador/ConsultaDomestico")) {
        // Reaching the employee list is taken as the end of the admission. The result is built
        // from FColab, so it has to be recorded before PTrocaColaborador changes the employee.
        RegistraColaboradorRetorno(true);
        PTrocaColaborador();
    }
}

// Returns quietly when there is no result list, no current employee or no entry for the company.
// With prComDependentes, each dependant is listed under the employee with the same status.
void TControlaChromiumeSocial::RegistraColaboradorRetorno(bool prComDependentes) {
    if (!FListaRetorno || !FColab) return;
    TEmpresaRetornoSPEDSocial* er = FListaRetorno->Empresa(FEmp->FCodCadastro);
    if (!er) return;
    auto c = std::make_unique<TColaboradorRetornoSPEDSocial>();
    c->FCodCadastro = FColab->FCodCadastro;
    c->FStatus = TStatusRetornoSPEDSocial::srCadastrado;
    c->FDataIntegracao = Relogio().Agora();
    if (prComDependentes)
        for (const auto& d : FColab->FDependentes) {
            auto rd = std::make_unique<TDependenteRetornoSPEDSocial>();
            rd->FCodCadastro = d->FCodCadastro;
            rd->FStatus = TStatusRetornoSPEDSocial::srCadastrado;
            // Reuses the employee's time instead of reading the clock again, so the whole family
            // carries one integration time.
            rd->FDataIntegracao = c->FDataIntegracao;
            c->FDependentes.push_back(std::move(rd));
        }
    er->FColaboradores.push_back(std::move(c));
}

// The page's own ValidarDadosIniciais() runs last because it needs the three values in place, and
// setting them by script triggers no validation. OnBotaoContinuar then watches for the page to
// become free.
void TControlaChromiumeSocial::pScriptDadosIniciais() {
    if (!FColab) return;
    PFeedBack("Preenchendo cadastro inicial.", 10, false, true, false, true);
    Executa(SetValor("Cpf", FColab->FCPF) + SetValor("DataNascimento", FColab->FDataNasc) +
            SetValor("DataAdmissao", FColab->FDataAdmissao) + "ValidarDadosIniciais();");
}

// Does not turn itself off, so a busy page is simply checked again at the next tick, and code 5052
// can be reported more than once until pScriptEndereco stops the timer.
void TControlaChromiumeSocial::OnBotaoContinuar(TTimer*) {
    Executa(std::string("if(!(") + kPaginaOcupada + ")){console.log('{QEV}{5052}');}");
}

void TControlaChromiumeSocial::pScriptIdentificacao() {
    if (!FColab) return;
    pVerificaErro();
    PFeedBack("Preenchendo Indentificação do colaborador", 0, false, true, false, false);
    Executa(SetValor("Trabalhador_RacaCor", IntToStr(int(FColab->FRaca))) + "if(" + Id("Trabalhador_EstadoCivil") + ")" +
            Id("Trabalhador_EstadoCivil") + ".value=" + IntToStr(int(FColab->FEstadoCivil)) + ";" +
            SetValor("Trabalhador_GrauInstrucao", Zero2(int(FColab->FGrauInstrucao))));
    // Finds the birth country by the exact text of the option; without a match it takes option 1,
    // passing over option 0. The chosen text is also copied to the second child of the element
    // after the select, so both show the same country. Without a next button the script goes
    // straight to the address page.
    Executa("(function(){var m=" + Id("CheckModoCompleto") + ";if(m&&!m.checked)m.click();"
            "var s=" + Id("Nascimento_PaisNascimento") + ";if(s){var pais=" + JSString(FColab->FPaisNascimento) +
            ";var idx=-1;for(var i=0;i<s.options.length;i++){if(s.options[i].text===pais){idx=i;break;}}"
            "if(idx<0)idx=1;s.selectedIndex=idx;var t=s.nextElementSibling;"
            "if(t&&t.children.length>1)t.children[1].value=s.options[idx].text;}" +
            std::string("var p=document.getElementsByClassName('btn-proximo');if(p.length>0){p[0].click();}"
                        "else{window.location.assign('/portal/Admissao/EnderecoResidencialDomestico');}})();"));
}

// Returns page code that defines the lookup functions and attaches listeners to the residence
// choice and the postal code. Running it twice on one page would attach the listeners twice, so
// pScriptEndereco includes it once per visit.
std::string TControlaChromiumeSocial::ScriptRotinasEndereco() {
    // The lookup strips dots and the hyphen, so "12.345-678" becomes "12345678", and stops unless
    // 8 digits remain and residence in Brazil is selected. Found fields become read-only rather
    // than disabled, as browsers do not submit disabled fields; the state and city are enabled for
    // the same reason. With onchange set, the answer also empties the number and complement. The
    // blur listener expects 9 characters, the masked form "12345-678".
    return "function LimparFormularioQEV(){['EnderecoResidencialBR_Bairro','EnderecoResidencialBR_TipoLogradouro',"
           "'EnderecoResidencialBR_DescricaoLogradouro','EnderecoResidencialBR_Uf','EnderecoResidencialBR_CodigoMunicipio',"
           "'EnderecoResidencialBR_NumeroLogradouro','EnderecoResidencialBR_Complemento'].forEach(function(i){"
           "var e=document.getElementById(i);if(e){e.value='';e.readOnly=false;}});}\n"
           "function RecuperaEnderecoResidencialQEV(onload, onchange){"
           "var cep=(document.getElementById('EnderecoResidencialBR_Cep').value||'').replace(/\\./g,'').replace('-','');"
           "var br=document.getElementsByName('ResideExterior').length==0||document.getElementsByName('ResideExterior')[0].checked;"
           "if(cep.length!==8||!br)return;"
           "AjaxCall('Util/RecuperarEndereco/',{cep:cep,onload:onload,onchange:onchange},function(r){"
           "if(!r||!r.Logradouro){if(onchange&&!onload){LimparFormularioQEV();alert('CEP não encontrado.');}return;}"
           "var f=function(i,v){var e=document.getElementById(i);if(e){e.value=v;e.readOnly=true;}};"
           "f('EnderecoResidencialBR_Bairro',r.Bairro);f('EnderecoResidencialBR_TipoLogradouro',r.TipoLogradouro||'O');"
           "f('EnderecoResidencialBR_DescricaoLogradouro',r.Logradouro);f('EnderecoResidencialBR_Uf',r.Uf);"
           "f('EnderecoResidencialBR_CodigoMunicipio',r.CodigoIbge);"
           "if(onchange){var n=document.getElementById('EnderecoResidencialBR_NumeroLogradouro');if(n)n.value='';"
           "var c=document.getElementById('EnderecoResidencialBR_Complemento');if(c)c.value='';}});}\n"
           "(function(){var r=document.getElementsByName('ResideExterior');for(var i=0;i<r.length;i++){"
           "r[i].addEventListener('change',function(){var br=document.getElementsByName('ResideExterior')[0].checked;"
           "var a=document.getElementById('EnderecoResidencialBR');var b=document.getElementById('EnderecoResidencialEX');"
           "if(a)a.style.display=br?'block':'none';if(b)b.style.display=br?'none':'block';});}"
           "['EnderecoResidencialBR_NumeroLogradouro','EnderecoResidencialEX_NumeroLogradouro'].forEach(function(i){"
           "var e=document.getElementById(i);if(e&&e.value==='S/N')e.readOnly=true;});"
           "var cep=document.getElementById('EnderecoResidencialBR_Cep');if(cep)cep.addEventListener('blur',function(){"
           "if(cep.value.length===9)RecuperaEnderecoResidencialQEV(false,true);});"
           "['EnderecoResidencialBR_Uf','EnderecoResidencialBR_CodigoMunicipio'].forEach(function(i){"
           "var e=document.getElementById(i);if(e)e.disabled=false;});})();";
}

void TControlaChromiumeSocial::pScriptEndereco() {
    if (!FColab) return;
    // The initial data page is behind us, so its polling must stop before this page is filled, or
    // it would keep reporting code 5052.
    if (ttBotaoContinuar) ttBotaoContinuar->SetEnabled(false);
    PFeedBack("Preenchendo cadastro de endereço.", 15, false, true, false, false);
    if (FColab->GetEstrangeiro()) {
        // Moving the focus from the postal code to the number makes the postal code lose focus,
        // which lets the page's handlers for that event run.
        Executa(SetValor("EnderecoResidencialEX_CodigoPostal", FColab->FCodigoPostal) + "if(" +
                Id("EnderecoResidencialEX_CodigoPostal") + ")" + Id("EnderecoResidencialEX_CodigoPostal") +
                ".focus();if(" + Id("EnderecoResidencialEX_NumeroLogradouro") + ")" +
                Id("EnderecoResidencialEX_NumeroLogradouro") + ".focus();");
        // The residence country chooses the option (the nationality may differ from where one lives).
        Executa(ScriptRotinasEndereco() + "\n(function(){var r=document.getElementsByName('ResideExterior');"
                "if(r.length>1)r[1].click();var s=" + Id("EnderecoResidencialEX_PaisResidencia") +
                ";if(s){var pais=" + JSString(FColab->FPaisResidencia) +
                ";for(var i=0;i<s.options.length;i++){if(s.options[i].text===pais){s.selectedIndex=i;break;}}}" +
                SetValor("EnderecoResidencialEX_DescricaoLogradouro", FColab->GetLogradouro()) +
                SetValor("EnderecoResidencialEX_NumeroLogradouro", FColab->FNumero) +
                "var sn=" + Id("SemNumeroLogradouroEnderecoEX") + ";if(sn&&sn.checked)sn.click();" +
                SetValor("EnderecoResidencialEX_Complemento", FColab->FComplemento) +
                SetValor("EnderecoResidencialEX_Bairro", FColab->FBairro) +
                SetValor("EnderecoResidencialEX_NomeCidade", FColab->FCidade) + kProximoAdmissao + "})();");
    } else {
        // Residence in Brazil is selected first because the lookup stops without it. The postal
        // code is masked, "12345678" becoming "12345-678", and the lookup is called directly since
        // setting the value causes no blur.
        Executa(ScriptRotinasEndereco() + "\n(function(){var r=document.getElementsByName('ResideExterior');"
                "if(r.length>0)r[0].click();var c=" + Id("EnderecoResidencialBR_Cep") +
                ";if(c)c.value=VMasker.toPattern(" + JSString(FColab->FCEP) +
                ",'99999-999');RecuperaEnderecoResidencialQEV(false, true);})();");
        // A first attempt: if the lookup answers after this script, its callback empties both
        // fields again and OnCadastroEndereco restores them.
        Executa(SetValor("EnderecoResidencialBR_NumeroLogradouro", FColab->FNumero) +
                SetValor("EnderecoResidencialBR_Complemento", FColab->FComplemento) + kProximoAdmissao);
    }
}

// Writes the number and complement at each tick, even while the page is busy, but clicks next only
// when it is free. The timer stays on until pCadastros sees the dependants page.
void TControlaChromiumeSocial::OnCadastroEndereco(TTimer*) {
    if (!FColab) return;
    Executa(SetValor("EnderecoResidencialBR_NumeroLogradouro", FColab->FNumero) +
            SetValor("EnderecoResidencialBR_Complemento", FColab->FComplemento) + "if(!(" + kPaginaOcupada + ")){" +
            kProximoAdmissao + "}");
}

void TControlaChromiumeSocial::OnCadDependente(TTimer* t) {
    // One dependant per visit of the page (including reloads it), then the next page.
    t->SetEnabled(false);
    if (!FColab) return;
    // FCoutDep is the index of the next dependant to include. With two dependants, visits 0 and 1
    // each include one and the third visit moves on. It must be 0 when an employee's first visit
    // begins, or dependants would be skipped.
    if (FCoutDep < int(FColab->FDependentes.size())) {
        pScriptDependente();
        FCoutDep += 1;
    } else {
        Executa("var n=document.querySelector(" +
                JSString("#conteudo-pagina > form > div.form-actions > a.btn.btn-info.admissao.btn-proximo.pull-right") +
                ");if(n)n.click();");
    }
}

// Requires a current employee and FCoutDep below the number of dependants; OnCadDependente checks
// both and advances the counter only after this returns.
void TControlaChromiumeSocial::pScriptDependente() {
    TDependenteSPEDSocial* d = FColab->FDependentes[size_t(FCoutDep)].get();
    PFeedBack("Preenchendo cadastro de dependente.", 15, false, true, false, false);
    std::string s = "var pd=" + Id("PreencherDependente") + ";if(pd&&!pd.checked)pd.click();";
    // A CPF holding only mask characters or blanks has no digits and counts as not informed, so
    // the field is left untouched.
    if (!Trim(TString_QEV::GetRetornaSoNumeros(d->FCPF)).empty())
        s += SetValor("DependenteTrabalhador_CPFDependente", d->FCPF);
    s += SetValor("DependenteTrabalhador_NomeDependente", d->FNome) +
         SetValor("DependenteTrabalhador_DataNascimento", d->FDataNasc) +
         SetValor("DependenteTrabalhador_TipoDependente", Zero2(int(d->FDependencia))) +
         Clica(std::string("DependenteTrabalhador_DependenteIRRF_") + (d->FDependenteIRRF ? "S" : "N")) +
         Clica(std::string("DependenteTrabalhador_DependenteSF_") + (d->FDependenteSalFam ? "S" : "N")) +
         Clica(std::string("DependenteTrabalhador_IncapacidadeDependente_") + (d->FDependenteInvalido ? "S" : "N")) +
         Clica("btnIncluirDependente") + Clica("btnIncluirDependente");
    Executa(s);
}

// The contract type selects the portal option: 1 gives option 1; 2 and 3 give option 2 with an end
// date; 4 and 5 give option 3 with the determining object. The script is gathered in one string so
// that the next click comes after all fields are set.
void TControlaChromiumeSocial::pScriptContrato() {
    if (!FColab) return;
    PFeedBack("Preenchendo informações do contrato de trabalho.", 10, false, true, false, false);
    const int tipo = FColab->GetContrato();
    std::string s;
    if (tipo == 1) {
        s += Clica("Vinculo_InfoContrato_Duracao_TipoContrato_1");
    } else if (tipo == 2 || tipo == 3) {
        s += Clica("Vinculo_InfoContrato_Duracao_TipoContrato_2") +
             SetValor("Vinculo_InfoContrato_Duracao_DataTermino", FColab->FDataTerminoContrato);
    } else if (tipo == 4 || tipo == 5) {
        s += Clica("Vinculo_InfoContrato_Duracao_TipoContrato_3") +
             SetValor("Vinculo_InfoContrato_Duracao_ObjetoDeterminante", FColab->FIndicativoContratacao);
    }
    // Type 1 leaves the clause unanswered; every other type answers it with S or N.
    if (tipo != 1)
        s += Clica(std::string("Vinculo_InfoContrato_Duracao_ClausulaAssecuratoria_") +
                   (FColab->FClausulaAssecuratoria ? "S" : "N"));
    char cargo[32];
    // The portal's option value has a prefix and at least three digits: cargo 7 becomes
    // "eSocial-007". The salary below gets two decimals, 1500.5 becoming "1500.50".
    std::snprintf(cargo, sizeof cargo, "%03d", FColab->GetCargo());
    char salario[64];
    std::snprintf(salario, sizeof salario, "%.2f", FColab->FSalarioFixo);
    s += SetValor("Vinculo_InfoContrato_CodigoCargo", std::string("eSocial-") + cargo) +
         SetValor("Vinculo_InfoContrato_Remuneracao_ValorSalarioFixo", salario) +
         SetValor("Vinculo_InfoContrato_Remuneracao_UnidadeSalarioFixo", IntToStr(int(FColab->FPagamento))) +
         SetValor("Vinculo_InformacoesRegimeTrabalhista_InformacoesTrabalhadorCeletista_IndicativoAdmissao",
                  FColab->FIndicativoAdm) +
         SetValor("Vinculo_InformacoesRegimeTrabalhista_InformacoesTrabalhadorCeletista_DataAdmissao",
                  FColab->FDataAdmissao) +
         SetValor("Vinculo_InformacoesRegimeTrabalhista_InformacoesTrabalhadorCeletista_CnpjSindicatoCategoriaProfissional",
                  FColab->FSindicatoCNPJ) +
         kProximoAdmissao;
    Executa(s);
}

void TControlaChromiumeSocial::pScriptLocalTrabalho() {
    const std::string campo = "InformacoesLocalTrabalho_LocalTrabalhoDomestico_NumeroLogradouro";
    // Writes "S/N" only when the number is empty or blank; a number the portal already shows is
    // kept.
    Executa("var n=" + Id(campo) + ";if(n&&n.value.trim()===''){n.value='S/N';}");
    // Leaves two seconds between filling the number and clicking next, which is why these are two
    // separate scripts.
    Relogio().Dorme(2000);
    Executa(kProximoAdmissao);
}

// Runs once per visit: the timer turns itself off first, and pCadastros enables it again when the
// schedule page loads.
void TControlaChromiumeSocial::OnCadastroJornada(TTimer* t) {
    t->SetEnabled(false);
    pScriptJornada();
}

// Handles one group of equal days per call, the one at FIndexJornada, and does not advance that
// index itself. The end of a group is reported by code 5050, sent here for days off and by
// OnConcluiNovaJornada for working days.
void TControlaChromiumeSocial::pScriptJornada() {
    if (!FColab) return;
    PFeedBack("Preenchendo quadro de horários.", 20, false, true, false, false);
    // Rebuilding destroys the groups of the previous call, so no THorarioIgual pointer may be kept
    // between calls.
    FCarregaHorariosIguais(*FColab, *FListaHorariosIguais);
    if (FColab->GetTipoJornada() != 1) return;
    // An index past the last group means the week is complete: with three groups, indexes 0 to 2
    // fill the schedule and index 3 clicks next.
    if (FIndexJornada >= FListaHorariosIguais->Count()) {
        Executa("var b=document.getElementsByClassName('btn btn-info admissao btn-proximo pull-right');"
                "if(b.length>0)b[0].click();");
        return;
    }
    THorarioIgual* grupo = FListaHorariosIguais->Get(FIndexJornada);
    TDiaSPEDSocial* primeiro = grupo->Get(0);
    FDadosCad->wIndListaDias = FIndexJornada;
    // The first day stands for the whole group, and its break times are the ones sent.
    if (primeiro->GetTrabalhaNoDia()) {
        FDadosCad->wTipoHorario = "HorarioAdicionado";
        // The dialog has to open before its fields exist to be filled. The duration is then
        // calculated by an explicit call, since setting the four times triggers nothing.
        std::string s = "AbrirModalNovaJornada(RetornoIncluirNovaJornada);" +
                        SetValor("horaEntrada", primeiro->FInicioJornada) + SetValor("horaSaida", primeiro->FTerminoJornada) +
                        SetValor("inicioIntervalo", primeiro->FInicioIntervalo) +
                        SetValor("fimIntervalo", primeiro->FTerminoIntervalo) +
                        "CalculaDuracaoJornada(" + Id("horaEntrada") + "," + Id("horaSaida") + "," +
                        Id("inicioIntervalo") + "," + Id("fimIntervalo") + ");" +
                        "var dias=document.getElementsByClassName('atribuir-codigo-horario')[0];";
        // Clicks the box of each weekday in the group; a Monday to Friday group clicks children 0
        // to 4. A position missing from the list is skipped.
        for (int i = 0; i < grupo->Count(); ++i)
            s += "if(dias&&dias.children[" + IntToStr(grupo->Get(i)->FDescricaoDia) + "])dias.children[" +
                 IntToStr(grupo->Get(i)->FDescricaoDia) + "].getElementsByTagName('input')[0].click();";
        // Confirms with the second button of the dialog, found first by class and then by a fixed
        // path in the page; a lookup that finds nothing is skipped.
        s += "var bp=document.getElementsByClassName('ui-dialog-buttonpane ui-widget-content ui-helper-clearfix');"
             "if(bp.length>0)bp[0].children[0].children[1].click();"
             "var b2=document.querySelector(" +
             JSString("body > div:nth-child(63) > div.ui-dialog-buttonpane.ui-widget-content.ui-helper-clearfix > div > "
                      "button:nth-child(2)") +
             ");if(b2)b2.click();";
        Executa(s);
        // Saving takes the page some time, so code 5050 is left to this timer, which reports it
        // when the page is free.
        ttLoadingCadastroConcluiNovaJornada->SetEnabled(true);
    } else {
        FDadosCad->wTipoHorario = "DiaNaoTrabalhado";
        std::string s = "var tb=document.getElementById('DataTables_Table_0');";
        for (int i = 0; i < grupo->Count(); ++i) {
            const std::string dia = IntToStr(grupo->Get(i)->FDescricaoDia);
            // Each weekday is a table row. The input with value "NaoTrabalhado" is preferred, and
            // the row's second input is used when there is none.
            s += "if(tb){var l=tb.getElementsByTagName('tbody')[0].rows[" + dia +
                 "];if(l){var o=l.querySelector('input[value=\"NaoTrabalhado\"]')||l.getElementsByTagName('input')[1];"
                 "if(o)o.click();}}var nd=document.getElementsByName('ListaHorariosSimplificada[" +
                 dia + "].Dia');if(nd.length>0)nd[0].parentElement.style.display='none';";
        }
        // Days off open no dialog, so the group is reported as done in the same script, without
        // waiting for a timer.
        s += "console.log('{QEV}{5050}');";
        Executa(s);
    }
}

// Once the page is free, clicks the second button of a dialog still present and then reports 5050.
// It does not turn its timer off, so the report can repeat while the timer stays enabled.
void TControlaChromiumeSocial::OnConcluiNovaJornada(TTimer*) {
    Executa(std::string("if(!(") + kPaginaOcupada +
            ")){var bp=document.getElementsByClassName('ui-dialog-buttonpane ui-widget-content ui-helper-clearfix');"
            "if(bp.length>0)bp[0].children[0].children[1].click();console.log('{QEV}{5050}');}");
}

// Reports 5051 only when the page is free, and checks again at the next tick otherwise; like
// OnConcluiNovaJornada, it leaves its timer running.
void TControlaChromiumeSocial::OnProximaJornada(TTimer*) {
    Executa(std::string("if(!(") + kPaginaOcupada + ")){console.log('{QEV}{5051}');}");
}

}  // namespace ondrel
