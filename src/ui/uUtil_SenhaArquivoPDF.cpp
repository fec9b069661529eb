/*
 * Works out the password of each person's PDF and finds it again from the file name. The caller
 * sets the filters and field names, then calls SetDatasetDados, which loads the people first and
 * then walks the report data. For each change of company the walk reads that company's password
 * kind and separator, and for each person it stores a password in an in-memory dataset keyed by
 * company and person code. The same walk sets the flags from which the user notice and the e-mail
 * sentence are built, so the results mean something only after it has run.
 */
#include "ui/uUtil_SenhaArquivoPDF.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"

namespace ondrel {

namespace {

constexpr int cTamanhoSenhaPDF = 64;

// A whole number written only with digits (no sign, no blanks); false for anything else.
bool NumeroInteiroSenha(const std::string& prTexto, int& prValor) {
    // Nine digits at most keep the value at or below 999999999, which fits an int, so std::stoi
    // cannot overflow.
    if (!IsDigitStr(prTexto) || prTexto.size() > 9) return false;
    prValor = std::stoi(prTexto);
    return true;
}

// Pads with one zero, so 7 becomes 07 and 12 stays 12. It expects a day or month, not a negative
// number.
std::string DoisDigitosSenha(int prValor) { return (prValor < 10 ? "0" : "") + IntToStr(prValor); }

}  // namespace

TUtil_SenhaArquivoPDF::TUtil_SenhaArquivoPDF(TComponent* AOwner) : TSQLMGR(AOwner, "dmQEVConsulta") {}

TUtil_SenhaArquivoPDF::~TUtil_SenhaArquivoPDF() { LimpaSenhas(); }

void TUtil_SenhaArquivoPDF::LimpaSenhas() {
    // Nothing is emptied when the dataset has not been created yet or is closed.
    if (FDatasetSenhas && FDatasetSenhas->Active()) FDatasetSenhas->EmptyDataSet();
}

// The old passwords are emptied first, while the dataset is still open, because LimpaSenhas skips
// a closed one. Closing must come before the field definitions change, and CreateDataSet before
// the index is set.
void TUtil_SenhaArquivoPDF::RecriaDatasetSenhas() {
    LimpaSenhas();
    if (!FDatasetSenhas) FDatasetSenhas = std::make_unique<TClientDataSet>(nullptr);
    FDatasetSenhas->Close();
    FDatasetSenhas->FieldDefs().clear();
    FDatasetSenhas->AddFieldDef("BDCODEMP", ftInteger);
    FDatasetSenhas->AddFieldDef("BDCODCOL", ftInteger);
    // The whole password is kept: a birth date with a long separator stays a password that opens.
    FDatasetSenhas->AddFieldDef("BDSENHA", ftString, cTamanhoSenhaPDF);
    FDatasetSenhas->CreateDataSet();
    // FindKey matches its values against these index fields in order, so the lookup must pass the
    // company first and the person second.
    FDatasetSenhas->SetIndexFieldNames("BDCODEMP;BDCODCOL");
}

// Call it before setting filters, since it wipes them along with the report dataset pointer. The
// people query object is kept and reused by the next load.
bool TUtil_SenhaArquivoPDF::Inicializa() {
    FiltroEmp.clear();
    FiltroRef.clear();
    FiltroColCon.clear();
    FiltroTerc.clear();
    CarregaDadosTerc = false;
    CampoCODEMP = "BDCODEMP";
    CampoCODCOL = "BDCODCOL";
    CampoREF = "BDREFERENCIA";
    ClicouEmail = false;
    FDatasetDados = nullptr;
    FUsaSenhaPDF = FTiposDiferentes = FMaisDeUmaEmpresa = false;
    FCodEmpSenha = 0;
    FSenhaArqEmp = 0;
    FSenhaArqEmpSep.clear();
    RecriaDatasetSenhas();
    return true;
}

std::string TUtil_SenhaArquivoPDF::GetSQLPessoas() const {
    std::string sql, liga = "WHERE ";
    if (!CarregaDadosTerc) {
        // The left join keeps people without a document row, whose BDCPF is then null. The zero
        // BDCODTER gives this query the same columns as the one for third parties.
        sql = "SELECT COL.BDCODEMP, COL.BDCODCOL, 0 BDCODTER,        COL.BDDATANASCCOL BDDATANASC, DOC.BDCPFCOL BDCPF "
              " FROM KRH_EMP_TCOLCON COL "
              " LEFT OUTER JOIN KRH_EMP_TCOLCON_DOC DOC ON DOC.BDCODEMP = COL.BDCODEMP AND DOC.BDCODCOL = COL.BDCODCOL ";
        if (!FiltroEmp.empty()) {
            // Upper-casing first lets the replacement find the column however the caller typed it,
            // and the alias is needed because both joined tables have BDCODEMP. The filter must
            // therefore arrive without an alias of its own.
            sql += "WHERE " + StringReplace(UpperCase(FiltroEmp), "BDCODEMP", "COL.BDCODEMP", rfReplaceAll);
            liga = " and ";
        }
        if (!FiltroColCon.empty()) {
            // The connector is still "WHERE " when no company condition was added. With bdcodemp =
            // 3 and bdcodcol in (7,8) the result is WHERE COL.BDCODEMP = 3 and COL.BDCODCOL IN
            // (7,8).
            sql += (liga == "WHERE " ? " WHERE " : liga) +
                   StringReplace(UpperCase(FiltroColCon), "BDCODCOL", "COL.BDCODCOL", rfReplaceAll);
        }
        return sql;
    }
    sql = "SELECT SERV.BDCODEMP, 0 BDCODCOL, SERV.BDCODTER,        RH.BDDATANASCTER BDDATANASC, TER.BDCGCTER BDCPF "
          " FROM KRH_BASE_TSERVTERC SERV "
          " LEFT OUTER JOIN TTERCEIRO TER ON TER.BDCODTER = SERV.BDCODTER "
          " LEFT OUTER JOIN TTERCEIRO_RH RH ON RH.BDCODTER = SERV.BDCODTER ";
    bool temWhere = false;
    // The first condition is introduced by WHERE and later ones by and, so each filter can be
    // absent without the others knowing.
    auto junta = [&](const std::string& prCond) {
        sql += temWhere ? " and " : (sql.back() == ' ' ? "WHERE " : " WHERE ");
        sql += prCond;
        temWhere = true;
    };
    if (!FiltroEmp.empty()) junta(StringReplace(UpperCase(FiltroEmp), "BDCODEMP", "SERV.BDCODEMP", rfReplaceAll));
    if (!Trim(FiltroRef).empty()) {
        int ref = 0;
        // A filter of blanks counts as no filter, but other text that is not a whole number raises
        // an exception instead of quietly returning every month. What goes into the SQL is the
        // parsed number, and a service matches by either its service month or its payment month.
        if (!NumeroInteiroSenha(Trim(FiltroRef), ref))
            throw Exception("Competência inválida para o filtro dos autônomos: " + FiltroRef);
        junta(" ((SERV.BDREFSERV = " + IntToStr(ref) + ") or (SERV.BDREFPAGSERV = " + IntToStr(ref) + ")) ");
    }
    // The third parties are restricted by their own condition; the employee condition names a
    // column this query does not have.
    if (!FiltroTerc.empty()) junta(StringReplace(UpperCase(FiltroTerc), "BDCODTER", "SERV.BDCODTER", rfReplaceAll));
    return sql;
}

// The people live in a query object of their own because pCarregaDadosSenhaEmp runs its SQL on
// this object, which would replace them in the middle of the walk.
void TUtil_SenhaArquivoPDF::CarregaDadosColConTer() {
    if (!FDaoColConTerc) FDaoColConTerc.reset(TSQLMGR::CreateMgr(nullptr));
    FDaoColConTerc->CommandText(GetSQLPessoas(), 0);
    // The second index field must be the column that holds the person code in the chosen query,
    // since fGetStrSenha looks people up by company and that code.
    FDaoColConTerc->GetInstanceFactory()->SetIndexFieldNames(CarregaDadosTerc ? "BDCODEMP;BDCODTER"
                                                                               : "BDCODEMP;BDCODCOL");
}

// The subquery picks the latest parameter month not after prRef. With rows for 202301 and 202401,
// month 202312 takes the row of 202301. When no row is that old the kind becomes 0, meaning no
// password, so values of the previous company do not linger.
void TUtil_SenhaArquivoPDF::pCarregaDadosSenhaEmp(int prCodEmp, int prRef) {
    const std::string emp = IntToStr(prCodEmp), ref = IntToStr(prRef);
    CommandText("select COALESCE(BDSENHAARQEMP,0) BDSENHAARQEMP, COALESCE(BDSENHAARQEMPSEP, '') BDSENHAARQEMPSEP "
                "from KRHF_BASE_TEMPPAR  where BDCODEMP = " + emp +
                    " and BDREFEMP = (SELECT FIRST 1 x.BDREFEMP FROM KRHF_BASE_TEMPPAR x "
                    "                 where x.BDCODEMP = " + emp +
                    "                  and x.BDREFEMP <= " + ref +
                    "                  order by x.BDREFEMP desc) ",
                0);
    if (Eof()) {
        FSenhaArqEmp = 0;
        FSenhaArqEmpSep.clear();
    } else {
        FSenhaArqEmp = FN("BDSENHAARQEMP").AsInteger();
        FSenhaArqEmpSep = FN("BDSENHAARQEMPSEP").AsString();
    }
}

// Works with the kind and separator last loaded, so pCarregaDadosSenhaEmp must have run for the
// same company. Kind 1 gives the document number without punctuation and kind 2 the birth date. A
// person not found, a missing date or another kind gives an empty text.
std::string TUtil_SenhaArquivoPDF::fGetStrSenha(int prCodEmp, int prCodigo) {
    if (FSenhaArqEmp == 0) return "";
    TClientDataSet* p = FDaoColConTerc->GetInstanceFactory();
    if (!p->FindKey({Variant(prCodEmp), Variant(prCodigo)})) return "";
    if (FSenhaArqEmp == 1) return TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(p->FieldByName("BDCPF").AsString());
    if (FSenhaArqEmp != 2) return "";
    TField& nasc = p->FieldByName("BDDATANASC");
    // A zero date is treated as missing, otherwise it would be turned into a password like a real
    // birth date.
    if (nasc.IsNull() || nasc.AsDateTime() == 0) return "";
    int a = 0, m = 0, d = 0;
    DecodeDate(nasc.AsDateTime(), a, m, d);
    std::string ano = IntToStr(a);
    while (ano.size() < 4) ano = "0" + ano;
    // A birth on 5 March 1990 with separator "-" gives 05-03-1990.
    return DoisDigitosSenha(d) + FSenhaArqEmpSep + DoisDigitosSenha(m) + FSenhaArqEmpSep + ano;
}

void TUtil_SenhaArquivoPDF::CarregaDatasetSenhas() {
    FCodEmpSenha = 0;
    FUsaSenhaPDF = FTiposDiferentes = FMaisDeUmaEmpresa = false;
    RecriaDatasetSenhas();
    // The check comes after the reset, so handing over a null dataset still clears the earlier
    // flags and passwords.
    if (!FDatasetDados) return;
    TClientDataSet& dados = *FDatasetDados;
    TField& fEmp = dados.FieldByName(CampoCODEMP);
    TField& fCol = dados.FieldByName(CampoCODCOL);
    // The reference column may be absent. Month 0 is then used, which matches only parameter rows
    // with a month of 0 or less.
    TField* fRef = dados.FindField(CampoREF);
    bool primeira = true, usaAtual = false;
    int tipoPrimeira = 0, ultEmp = -1, ultCol = -1;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        const int emp = fEmp.AsInteger(), col = fCol.AsInteger();
        if (emp != FCodEmpSenha) {
            pCarregaDadosSenhaEmp(emp, fRef ? fRef->AsInteger() : 0);
            // The first company sets the kind the others are compared with. Storing its code here
            // also makes the test further down false, so one company alone does not raise
            // FMaisDeUmaEmpresa. For company 1 with kind 0 followed by company 2 with kind 1,
            // FTiposDiferentes, FMaisDeUmaEmpresa and FUsaSenhaPDF all end up true.
            if (primeira) {
                primeira = false;
                tipoPrimeira = FSenhaArqEmp;
                FCodEmpSenha = emp;
            } else if (FSenhaArqEmp != tipoPrimeira) {
                FTiposDiferentes = true;
            }
            usaAtual = FSenhaArqEmp != 0;
            if (usaAtual) FUsaSenhaPDF = true;
            if (emp != FCodEmpSenha) {
                FMaisDeUmaEmpresa = true;
                FCodEmpSenha = emp;
            }
        }
        // Consecutive rows of the same person add one password. A person whose password came out
        // empty still gets a row, and the lookup by file name then returns an empty text just as
        // it does without a row.
        if (usaAtual && (emp != ultEmp || col != ultCol)) {
            FDatasetSenhas->Append();
            FDatasetSenhas->FieldByName("BDCODEMP").SetAsInteger(emp);
            FDatasetSenhas->FieldByName("BDCODCOL").SetAsInteger(col);
            FDatasetSenhas->FieldByName("BDSENHA").SetAsString(fGetStrSenha(emp, col));
            FDatasetSenhas->Post();
            ultEmp = emp;
            ultCol = col;
        }
    }
    // Puts the caller's dataset back on its first row, since the walk left it at the end.
    dados.First();
}

void TUtil_SenhaArquivoPDF::SetDatasetDados(TClientDataSet* prDados) {
    FDatasetDados = prDados;
    // The people must be loaded first because computing each password looks the person up in them.
    CarregaDadosColConTer();
    CarregaDatasetSenhas();
}

// For 12_202403_345_x.pdf the company is 12 and the person is 345, and the middle part is ignored.
std::string TUtil_SenhaArquivoPDF::GetSenhaPeloNomeArquivo(const std::string& prNomeArquivo) const {
    const size_t p1 = prNomeArquivo.find('_');
    if (p1 == std::string::npos) return "";
    const size_t p2 = prNomeArquivo.find('_', p1 + 1);
    if (p2 == std::string::npos) return "";
    const size_t p3 = prNomeArquivo.find('_', p2 + 1);
    int emp = 0, col = 0;
    if (!NumeroInteiroSenha(prNomeArquivo.substr(0, p1), emp)) return "";
    // Without a third underscore the code runs to the end of the name, so 12_202403_345 works but
    // 12_202403_345.pdf fails on the extension.
    if (!NumeroInteiroSenha(prNomeArquivo.substr(p2 + 1, p3 == std::string::npos ? std::string::npos : p3 - p2 - 1), col))
        return "";
    if (!FDatasetSenhas || !FDatasetSenhas->Active()) return "";
    if (!FDatasetSenhas->FindKey({Variant(emp), Variant(col)})) return "";
    return FDatasetSenhas->FieldByName("BDSENHA").AsString();
}

// UsaSenhaPDF is not consulted here, so the caller decides whether the notice applies. The second
// paragraph appears only when e-mail was chosen and the kinds differ.
std::string TUtil_SenhaArquivoPDF::GetMensagemAvisoSenhaPDF() const {
    std::string r = FMaisDeUmaEmpresa
                        ? "Existe uma ou mais empresas com parametrização para uso de senha nos arquivos ^PDF gerados."
                        : "Empresa com parametrização para uso de senha nos arquivos ^PDF gerados.";
    if (ClicouEmail && FTiposDiferentes)
        r += "\r\rExistem empresas com configurações diferentes de senha, por este motivo não é possível inserir o "
             "tipo de senha utilizado na mensagem de aviso da senha no e-mail.";
    return r;
}

std::string TUtil_SenhaArquivoPDF::GetDescricaoEmail() const {
    // FSenhaArqEmp holds the kind of the last company loaded, so with differing kinds a specific
    // sentence would be wrong for some recipients.
    if (FTiposDiferentes) return "\r\nO arquivo PDF esta protegido com senha.";
    switch (FSenhaArqEmp) {
        case 1: return "\r\nO arquivo PDF esta protegido com senha correspondente aos dígitos do seu CPF.";
        case 2:
            return "\r\nO arquivo PDF esta protegido com senha correspondente a sua data de nascimento, no formato DD" +
                   FSenhaArqEmpSep + "MM" + FSenhaArqEmpSep + "AAAA.";
        default: return "";
    }
}

}  // namespace ondrel
