/*
 * Runs an import in two phases. Execute builds the nodes, feeds the file's lines to ImportaLinha
 * and ends in ChamaProcessoTreeView, where an override fills FListaDAO and may open a result form
 * that receives a callback to GravaImportacao. When the form calls it, GravaNodo writes each node
 * and then, recursively, its aggregates inside one transaction. Parent and child links come from a
 * process-wide map behind a mutex; keys known only once a parent is written are resolved by
 * ChaveManual through a cache that lasts for one write.
 */
#include "framework/uImportacao_Padrao_QEV.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uStringListReader.h"

namespace ondrel {

namespace {

std::mutex gAggregatesTrava;
std::unordered_map<TDAOFactory*, std::vector<TDAOFactory*>>& Aggregates() {
    // Built on first use, so the map exists even if a manager registers during static
    // initialisation.
    static std::unordered_map<TDAOFactory*, std::vector<TDAOFactory*>> m;
    return m;
}

// A write of the import that failed: already names its node and row.
class EGravacaoImportacao : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EGravacaoImportacao"; }
};

// The key column a manager's manual-key column stands for ("BDAUTOBDCODCOL" -> "BDCODCOL").
std::string ColunaChaveManual(TDAOFactory* prDao) {
    TClientDataSet* ds = prDao->GetInstanceFactory();
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = UpperCase(ds->Fields(i).FieldName());
        // The length test skips a column named just "BDAUTO", which would give an empty key; the
        // first match wins, so a manager has at most one manual key.
        if (n.size() > 6 && n.compare(0, 6, "BDAUTO") == 0) return n.substr(6);
    }
    return "";
}

}  // namespace

void AddAggregateDAO(TDAOFactory* prPai, TDAOFactory* prFilho) {
    std::lock_guard<std::mutex> l(gAggregatesTrava);
    Aggregates()[prPai].push_back(prFilho);
}

const std::vector<TDAOFactory*>& GetAggregatesDAO(TDAOFactory* prPai) {
    // Static because the function returns a reference, which must outlive the call when the parent
    // has no children.
    static const std::vector<TDAOFactory*> vazio;
    std::lock_guard<std::mutex> l(gAggregatesTrava);
    auto it = Aggregates().find(prPai);
    return it == Aggregates().end() ? vazio : it->second;
}

void RemoveAggregatesDAO(TDAOFactory* prDao) {
    std::lock_guard<std::mutex> l(gAggregatesTrava);
    Aggregates().erase(prDao);
    // The manager may be listed under several parents, so every list is swept; otherwise GravaNodo
    // would follow a dangling pointer. Its own children are only unlinked, not freed.
    for (auto& [pai, filhos] : Aggregates()) filhos.erase(std::remove(filhos.begin(), filhos.end(), prDao), filhos.end());
}

TComponent* CarregaFormParamsObjListaDAO(const std::string& prClasse, TComponent* prOwner,
                                         const std::vector<TDAOFactory*>& prListaDAO,
                                         const std::vector<TObject*>& prListaObj, TClientDataSet* prDataSet,
                                         std::function<std::string()> prConfirma) {
    const TClassInfo* classe = GetClass(prClasse);
    if (!classe) return nullptr;
    TComponent* form = classe->Create(prOwner);
    // A registered class that lacks this interface is still created and returned, but receives
    // neither the lists nor the confirm action.
    if (auto* f = dynamic_cast<IFormImportacaoListaDAO*>(form))
        f->SetListaDAO(prListaDAO, prListaObj, prDataSet, std::move(prConfirma));
    return form;
}

// ------------------------------------------------------------------ TImportacao_Padrao_MGR

TImportacao_Padrao_MGR::TImportacao_Padrao_MGR(TComponent* AOwner)
    : TIntegracao_Padrao_MGR(AOwner) {}

TImportacao_Padrao_MGR::~TImportacao_Padrao_MGR() = default;

bool TImportacao_Padrao_MGR::Inicializa() {
    TIntegracao_Padrao_MGR::Inicializa();
    return true;
}

void TImportacao_Padrao_MGR::Execute() {
    CriaDAONodos();
    SetAggregates();
    SetCriaBarra(Owner(), 0);
    try {
        // A missing file or an empty path is no error: the line loop is skipped and the closing
        // steps below still run.
        if (FArquivo && !FArquivo->Text().empty() && std::filesystem::exists(FArquivo->Text())) {
            SetSLArquivo(FArquivo->Text());
            const int n = FSLArquivo->Count();
            for (int i = 0; i < n && !Cancelado(); ++i) {
                // Integer percentage of lines started: with 8 lines the first shows 12 and the
                // last 100. An empty file never enters the loop, so n is not zero here.
                FStatus->SetPosPrimario((i + 1) * 100 / n);
                ImportaLinha(FSLArquivo->Linha(i), i);
            }
        }
    } catch (...) {
        // The bar is closed on this path too, before the error goes on to the caller.
        SetFinalizaBarra();
        throw;
    }
    SetFinalizaBarra();
    // Also reached after a cancel, with the lines imported up to then still in the managers.
    SetListaDAOInconsistencias();
    ChamaProcessoTreeView();
}

void TImportacao_Padrao_MGR::ChamaProcessoTreeView() {
    // GravaImportacao walks FListaDAO, so an override that calls this version must do so before
    // filling the lists.
    FListaDAO.clear();
    FListaObj.clear();
}

void TImportacao_Padrao_MGR::CreateSLArquivo() { FSLArquivo = std::make_unique<TStringListReader>(); }

void TImportacao_Padrao_MGR::SetSLArquivo(const std::string& prArquivo) {
    // The reader is created once and reused by later loads; creation goes through the virtual
    // hook, so a derived import can prepare its own.
    if (!FSLArquivo) CreateSLArquivo();
    FSLArquivo->LoadFromFile(prArquivo);
}

TClientDataSet* TImportacao_Padrao_MGR::GetRegistrosLayout() {
    // Each call replaces the dataset and destroys the previous one, so a pointer from an earlier
    // call is no longer valid.
    FClientRegistros = std::make_unique<TClientDataSet>();
    FClientRegistros->AddFieldDef("bdregistro", ftCurrency);
    FClientRegistros->AddFieldDef("Descricao", ftString, 100);
    FClientRegistros->CreateDataSet();
    FClientRegistros->Append();
    FClientRegistros->FieldByName("bdregistro").SetAsCurrency(Currency(0));
    FClientRegistros->FieldByName("Descricao").SetAsString("Registros");
    FClientRegistros->Post();
    return FClientRegistros.get();
}

TClientDataSet* TImportacao_Padrao_MGR::GetLayout() {
    // Starts an empty layout: columns added earlier are lost, so call this before AddCampoLayout,
    // not after.
    FClientLayout = std::make_unique<TClientDataSet>();
    FClientLayout->AddFieldDef("bdregistro", ftCurrency);
    FClientLayout->AddFieldDef("bdChave", ftInteger);
    FClientLayout->AddFieldDef("bdCampo", ftString, 200);
    FClientLayout->AddFieldDef("bdSignificado", ftString, 400);
    FClientLayout->AddFieldDef("bdObservacao", ftString, 10000);
    FClientLayout->CreateDataSet();
    FClientLayout->AddIndex("iCod", "bdregistro;bdChave", ixCaseInsensitive);
    FClientLayout->SetIndexName("iCod");
    return FClientLayout.get();
}

void TImportacao_Padrao_MGR::AddCampoLayout(Currency prRegistro, const std::string& prCampo,
                                            const std::string& prSignificado, const std::string& prObservacao) {
    if (!FClientLayout) GetLayout();
    // The count runs over the whole layout and does not restart per record type: with 3 columns
    // present the next gets 4, whatever its prRegistro.
    const int chave = FClientLayout->RecordCount() + 1;   // the columns numbered from 1, in order
    FClientLayout->Append();
    FClientLayout->FieldByName("bdregistro").SetAsCurrency(prRegistro);
    FClientLayout->FieldByName("bdChave").SetAsInteger(chave);
    FClientLayout->FieldByName("bdCampo").SetAsString(prCampo);
    FClientLayout->FieldByName("bdSignificado").SetAsString(prSignificado);
    FClientLayout->FieldByName("bdObservacao").SetAsString(prObservacao);
    FClientLayout->Post();
}

void TImportacao_Padrao_MGR::AbreFormResultado(const std::string& prClasse) {
    TClientDataSet* ds = FListaDAO.empty() ? nullptr : FListaDAO.front()->GetInstanceFactory();
    // The callback holds a plain pointer to this import, which must therefore still exist when the
    // form confirms.
    FFormResultado = CarregaFormParamsObjListaDAO(prClasse, Owner(), FListaDAO, FListaObj, ds,
                                                  [this] { return GravaImportacao(); });
}

void TImportacao_Padrao_MGR::PreparaDAOImportacao(TDAOFactory* prDao, const std::string& prDescricao, bool prNodo,
                                                  bool prExtend, const std::string& prChave) {
    prDao->SetCriarNodoTreeView(prNodo);
    prDao->SetDescricaoTreeViewImportacao(prDescricao);
    if (prExtend) {
        prDao->SetTipoAgregacaoTreeView(taExtended);
        // For prChave "BDCODCOL" this adds BDAUTOBDCODCOL and BDVALUEBDCODCOL. The first carries
        // the text of a sub-select, at most 1000 characters, and its prefix is what
        // ColunaChaveManual looks for.
        prDao->CarregaEstruturaTabela(",cast(null as varchar(1000)) BDAUTO" + prChave + " , cast(null as integer) BDVALUE" +
                                      prChave);
    }
}

// ---- the confirmed write

void TImportacao_Padrao_MGR::GravaNodo(TDAOFactory* prNodo, const std::string& prDescricaoNodo) {
    TFBConnection& conn = Connection();
    // A row still in insert or edit state is posted first, so that the loop below sees it.
    if (prNodo->State() == dsInsert || prNodo->State() == dsEdit) prNodo->Post();
    TClientDataSet* ds = prNodo->GetInstanceFactory();
    // A node without a caption takes its parent's, so an error in an unnamed child is still
    // reported under a name the user knows.
    const std::string descricao =
        prNodo->GetDescricaoTreeViewImportacao().empty() ? prDescricaoNodo : prNodo->GetDescricaoTreeViewImportacao();
    // A node with no table or no rows writes nothing itself, but its children are still visited at
    // the end.
    if (ds->Active() && !prNodo->TableName().empty() && ds->RecordCount() > 0) {
        const TFBTableInfo& info = conn.TableInfo(prNodo->TableName());
        if (!info.Exists) throw EGravacaoImportacao("Nó " + descricao + ": tabela " + prNodo->TableName() + " não existe.");
        const std::string chave = ColunaChaveManual(prNodo);
        TField* auto_ = chave.empty() ? nullptr : prNodo->FindField("BDAUTO" + chave);
        struct Coluna {
            TField* Campo;
            std::string Nome;
            bool Chave;
        };
        std::vector<Coluna> cols;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            TField& f = ds->Fields(i);
            const std::string n = UpperCase(f.FieldName());
            // Helper columns that the table does not have drop out here, and PodeAddCampoAtu lets
            // the manager hold back others.
            if (!info.HasColumn(n) || !prNodo->PodeAddCampoAtu(n)) continue;
            const bool pk = std::find(info.PrimaryKey.begin(), info.PrimaryKey.end(), n) != info.PrimaryKey.end();
            cols.push_back({&f, n, pk});
        }
        std::string matching;
        for (const auto& k : info.PrimaryKey) matching += (matching.empty() ? "" : ", ") + k;
        // The loop moves the dataset's cursor; the row is remembered here and restored after the
        // last write.
        const int atual = ds->CurrentRow();
        std::vector<Variant> params;
        std::vector<std::string> nomes;
        std::string sql, lista, valores;
        for (prNodo->First(); !prNodo->Eof(); prNodo->Next()) {
            params.clear();
            nomes.clear();
            lista.clear();
            valores.clear();
            // The key of a row whose parent gets its final key only when written: the sub-select
            // that finds it, built by our own managers from quoted values.
            const std::string manual = auto_ && !auto_->IsNull() ? Trim(auto_->AsString()) : "";
            Variant chaveFinal;
            if (!manual.empty()) chaveFinal = ChaveManual(conn, manual);
            for (const Coluna& c : cols) {
                // The manual key applies only to the column named after BDAUTO; the row's other
                // columns keep their own values.
                const bool porManual = !manual.empty() && c.Nome == chave;
                // Null columns are left out, so an insert takes the column's default and an update
                // keeps the stored value. Key columns stay even when null, because MATCHING names
                // them.
                if (!porManual && c.Campo->IsNull() && !c.Chave) continue;
                if (!lista.empty()) {
                    lista += ", ";
                    valores += ", ";
                }
                lista += c.Nome;
                valores += "?";
                // Names, placeholders and parameters grow together, so position n means the same
                // column in each of them.
                params.push_back(porManual ? chaveFinal : c.Campo->AsVariant());
                nomes.push_back(c.Nome);
            }
            // A table T with key COD and a row COD 5, NOME "X" and a null OBS gives "UPDATE OR
            // INSERT INTO T (COD, NOME) VALUES (?, ?) MATCHING (COD)", which overwrites an
            // existing row 5. Without a primary key there is nothing to match, so importing the
            // same row again inserts it again.
            sql = matching.empty() ? "INSERT INTO " + prNodo->TableName() + " (" + lista + ") VALUES (" + valores + ")"
                                   : "UPDATE OR INSERT INTO " + prNodo->TableName() + " (" + lista + ") VALUES (" +
                                         valores + ") MATCHING (" + matching + ")";
            try {
                conn.Execute(sql, params, &nomes);
                TStringList depois;
                // The manager's follow-up statements run right after their row, in the same
                // transaction, and a failure in them is reported under that row.
                prNodo->AfterScriptIntegracaoRegistro(&depois);
                for (int i = 0; i < depois.Count(); ++i) conn.Execute(depois[i], {});
            } catch (const Exception& e) {
                throw EGravacaoImportacao("Nó " + descricao + ", registro " + IntToStr(prNodo->RecNo()) + ": " +
                                          e.Message);
            } catch (const std::exception& e) {
                throw EGravacaoImportacao("Nó " + descricao + ", registro " + IntToStr(prNodo->RecNo()) + ": " +
                                          e.what());
            }
        }
        if (atual >= 0) ds->GotoRow(atual);
    }
    // Children follow once all the parent's rows are in, so their sub-selects can find the
    // parent's final key. The call sits outside the try blocks, so a child's error is not wrapped
    // a second time with the parent's caption.
    for (TDAOFactory* filho : GetAggregatesDAO(prNodo)) GravaNodo(filho, descricao);
}

Variant TImportacao_Padrao_MGR::ChaveManual(TFBConnection& prConn, const std::string& prSubSelect) {
    // The rows of one parent share its sub-select: it runs once, after the parent was written.
    auto it = FChavesManuais.find(prSubSelect);
    // With 500 child rows sharing one text, only the first queries the database. A null result is
    // kept as well.
    if (it != FChavesManuais.end()) return it->second;
    // The text becomes the single select item, so a sub-select has to bring its own parentheses.
    const Variant v = prConn.QueryValue("select " + prSubSelect + " from rdb$database");
    FChavesManuais.emplace(prSubSelect, v);
    return v;
}

std::string TImportacao_Padrao_MGR::GravaImportacao() {
    TFBConnection& conn = Connection();
    // Keys found by an earlier attempt may belong to rows that were rolled back, so each write
    // starts with an empty cache.
    FChavesManuais.clear();
    try {
        // Work left open on this connection is discarded, not committed; anything that must
        // survive has to be committed before the user confirms.
        if (conn.InTransaction()) conn.Rollback();
        conn.StartTransaction();
        for (TDAOFactory* nodo : FListaDAO) {
            // Called for the nodes of FListaDAO only, not for their aggregates, and before any row
            // of the node is written.
            BeforePostTrocaChave(nodo);
            GravaNodo(nodo, nodo->GetDescricaoTreeViewImportacao());
        }
        conn.Commit();
        FChavesManuais.clear();
    } catch (const Exception& e) {
        FChavesManuais.clear();
        // The error may have come before the transaction started, hence the test. Returning the
        // text instead of raising lets the form show it.
        if (conn.InTransaction()) conn.Rollback();
        return e.Message;
    } catch (const std::exception& e) {
        FChavesManuais.clear();
        if (conn.InTransaction()) conn.Rollback();
        return e.what();
    }
    return "";
}

}  // namespace ondrel
