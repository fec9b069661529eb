#include "web/uClassKalvoSocial.h"

#include <cstdio>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {

// A JSON string: quotes, backslashes and control characters escaped; other UTF-8 as it is.
std::string TextoJSONKalvo(const std::string& prTexto) {
    std::string r = "\"";
    for (unsigned char c : prTexto) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    r += buf;
                } else {
                    r += char(c);
                }
        }
    }
    return r + "\"";
}

std::string ValorJSONKalvo(const TField& prCampo) {
    if (prCampo.IsNull()) return "null";
    switch (prCampo.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint: return IntToStr(prCampo.AsLargeInt());
        case ftFloat:
        case ftCurrency: return CurrToStrDot(prCampo.AsCurrency());
        case ftDate: return TextoJSONKalvo(FormatDateTime("yyyy-mm-dd", prCampo.AsDateTime()));
        case ftDateTime: return TextoJSONKalvo(FormatDateTime("yyyy-mm-dd hh:nn:ss", prCampo.AsDateTime()));
        case ftBoolean: return prCampo.AsBoolean() ? "true" : "false";
        default: return TextoJSONKalvo(prCampo.AsString());
    }
}

}  // namespace

TClassKalvoSocial::TClassKalvoSocial(TComponent* AOwner, int prCodigoTipo, std::string prDescricao,
                                     std::string prEndpoint)
    : TComponent(AOwner),
      FCodigoTipo(prCodigoTipo),
      FDescricao(std::move(prDescricao)),
      FEndpoint(std::move(prEndpoint)) {}

std::string TClassKalvoSocial::GetSQLRegistros() const {
    const std::string filtro = UpperCase(FFiltroSQL);
    std::string sql = GetSQLEndpoint();
    sql = StringReplace(sql, "{FILTRO_HAUM}", StringReplace(filtro, "CD.BDDATACOL", "CD.BDDATAHAUM", {rfReplaceAll}),
                        {rfReplaceAll});
    sql = StringReplace(sql, "{FILTRO_COL}", StringReplace(filtro, "CD.BDDATAHAUM", "CD.BDDATACOL", {rfReplaceAll}),
                        {rfReplaceAll});
    return sql;
}

std::string TClassKalvoSocial::GetJSONRegistros(TDAOFactory& prMgr) const {
    const std::vector<TCampoJSON> campos = GetCamposJSON();
    std::string json = "[";
    bool primeiro = true;
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next()) {
        json += primeiro ? "{" : ",{";
        primeiro = false;
        json += "\"clienteId\":" + IntToStr(WP_PERSONALIZACAO_CODIGO);
        for (const TCampoJSON& c : campos) json += "," + TextoJSONKalvo(c.Chave) + ":" + ValorJSONKalvo(prMgr.FN(c.Coluna));
        json += "}";
    }
    return json + "]";
}

int TClassKalvoSocial::GravaTabelaKalvoSocial() {
    if (Trim(FFiltroSQL).empty()) return 0;
    TDAOFactory& mgr = GetMgrRegistros();
    mgr.CommandText(GetSQLRegistros(), 0);
    if (mgr.IsEmpty()) return 0;
    const int n = mgr.RecordCount();
    Enfileira(0, GetJSONRegistros(mgr));
    return n;
}

void TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro() {
    if (Trim(FFiltroSQL).empty()) return;
    Enfileira(1, "");
}

void TClassKalvoSocial::Enfileira(int prOperacao, const std::string& prJSON) {
    TSQLMGRDoPool q;
    q->ExecSQL(
        "insert into KRH_KALVO_FILA (BDCODFILA, BDCODTIPO, BDDESCRICAO, BDENDPOINT, BDOPERACAO, BDORIGEM, BDFILTRO, "
        "BDJSON, BDSTATUS) values (gen_id(GEN_KRH_KALVO_FILA, 1), ?, ?, ?, ?, ?, ?, ?, 0)",
        {Variant(FCodigoTipo), Variant(FDescricao), Variant(FEndpoint), Variant(prOperacao), Variant(FOrigem),
         Variant(UpperCase(FFiltroSQL)), prJSON.empty() ? Null() : Variant(prJSON)});
}

}  // namespace ondrel
