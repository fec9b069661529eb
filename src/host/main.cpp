// The `ondrel` command: the host stand-in's main job on a database (embedded by default).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "host/uDemo.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

using namespace ondrel;

namespace {

int CreateTemplate(const std::string& path) {
    // A missing file is no error here; an old template has to go first so that the new one starts
    // from the schema alone.
    std::filesystem::remove(path);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A throw-away copy for tests: no forced writes.
    CreateDatabaseFromSchema(path, DefaultSchemaDir(), false);
    std::printf("template database created: %s\n", path.c_str());
    return 0;
}

int Run(const std::string& db) {
    // Comes before the open because the file may not exist yet; the result only decides the
    // "criado agora" note.
    bool created = EnsureDatabase(db, DefaultSchemaDir());
    OpenHostDatabase(db);
    std::printf("Banco de dados: %s%s\n", db.c_str(), created ? " (criado agora)" : "");
    // Failed steps are counted, not thrown, so the table listing still runs and the count sets the
    // exit code at the end.
    int falhas = ExecutaDemo(stdout);
    std::printf("\n");
    TSQLMGR* sql = getSQLMgr_do_Pool();
    // User relations only: the system flag is null or 0 for them. Views are told from tables by
    // their stored definition, and trim removes the padding of the name, which is reused in the
    // count below.
    sql->CommandText(
        "select trim(r.rdb$relation_name) as NOME, "
        "case when r.rdb$view_blr is null then 'tabela' else 'visão' end as TIPO "
        "from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0 order by 1");
    std::printf("%d tabelas e visões:\n", sql->RecordCount());
    for (sql->First(); !sql->Eof(); sql->Next()) {
        // A second query object is needed because sql is still walking its rows.
        TSQLMGR* cnt = getSQLMgr_do_Pool();
        cnt->CommandText("select count(*) from " + sql->FN("NOME").AsString());
        std::printf("  %-40s %-7s %6d linhas\n", sql->FN("NOME").AsString().c_str(),
                    sql->FN("TIPO").AsString().c_str(), cnt->FieldByName("COUNT").AsInteger());
        devolveSQLMgr_Pool(cnt);
    }
    // Handed back before the database is closed, as each cnt was inside the loop.
    devolveSQLMgr_Pool(sql);
    CloseHostDatabase();
    return falhas ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string db = "var/ondrel.fdb";
        for (int i = 1; i < argc; ++i) {
            // Acts at once, so later arguments are not looked at. The i + 1 check keeps argv[++i]
            // within the arguments; for a repeated --database the last one wins.
            if (std::strcmp(argv[i], "--create-template") == 0 && i + 1 < argc) return CreateTemplate(argv[++i]);
            if (std::strcmp(argv[i], "--database") == 0 && i + 1 < argc) db = argv[++i];
        }
        return Run(db);
    } catch (const Exception& e) {
        // Framework errors carry their text in Message and standard ones in what(); both end with
        // code 1, the same as a failed demonstration step.
        std::fprintf(stderr, "ondrel: %s\n", e.Message.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondrel: %s\n", e.what());
        return 1;
    }
}
