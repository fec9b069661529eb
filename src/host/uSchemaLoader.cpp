#include "host/uSchemaLoader.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "host/uHost.h"

namespace ondrel {

namespace fs = std::filesystem;

namespace {
std::string StripLeadingComments(std::string s) {
    for (;;) {
        s = Trim(s);
        if (s.rfind("/*", 0) == 0) {
            size_t e = s.find("*/");
            if (e == std::string::npos) return "";
            s = s.substr(e + 2);
        } else if (s.rfind("--", 0) == 0) {
            size_t e = s.find('\n');
            if (e == std::string::npos) return "";
            s = s.substr(e + 1);
        } else {
            return s;
        }
    }
}

}  // namespace

std::vector<std::string> SplitSqlScript(const std::string& t) {
    std::vector<std::string> out;
    std::string term = ";", cur;
    size_t i = 0, n = t.size();
    auto flush = [&]() {
        std::string s = Trim(cur);
        if (!s.empty()) out.push_back(s);
        cur.clear();
    };
    while (i < n) {
        char c = t[i];
        if (c == '-' && i + 1 < n && t[i + 1] == '-') {          // line comment
            while (i < n && t[i] != '\n') cur += t[i++];
            continue;
        }
        if (c == '/' && i + 1 < n && t[i + 1] == '*') {          // block comment
            size_t e = t.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            cur.append(t, i, e - i);
            i = e;
            continue;
        }
        if (c == '\'' || c == '"') {                             // quoted text or name
            size_t j = i + 1;
            while (j < n) {
                if (t[j] == c) {
                    if (j + 1 < n && t[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            cur.append(t, i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (t.compare(i, term.size(), term) == 0) {
            // "SET TERM x" is itself ended by the terminator in force and sets the next one.
            std::string body = StripLeadingComments(cur);
            i += term.size();
            if (UpperCase(body).rfind("SET TERM", 0) == 0) {
                std::string rest = Trim(body.substr(8));
                term = rest.empty() ? ";" : rest;
                cur.clear();
            } else {
                flush();
            }
            continue;
        }
        cur += c;
        ++i;
    }
    flush();
    return out;
}

namespace {

int PhaseOf(const std::string& sql) {
    std::string u = UpperCase(StripLeadingComments(sql));
    auto starts = [&](const char* p) { return u.rfind(p, 0) == 0; };
    auto has = [&](const char* p) { return u.find(p) != std::string::npos; };
    if (starts("CREATE DOMAIN")) return 0;
    if (starts("CREATE SEQUENCE") || starts("CREATE GENERATOR")) return 1;
    if (starts("CREATE TABLE") || starts("CREATE GLOBAL TEMPORARY TABLE")) return 2;
    if (starts("ALTER TABLE") || starts("CREATE INDEX") || starts("CREATE UNIQUE INDEX") ||
        starts("CREATE DESC") || starts("CREATE ASC"))
        return 3;
    if (starts("CREATE EXCEPTION")) return 1;
    if ((starts("CREATE FUNCTION") || starts("CREATE OR ALTER FUNCTION"))) return 4;
    if (starts("CREATE VIEW") || starts("CREATE OR ALTER VIEW") || starts("RECREATE VIEW") ||
        starts("CREATE PROCEDURE") || starts("CREATE OR ALTER PROCEDURE"))
        return 5;
    if (starts("CREATE TRIGGER") || starts("CREATE OR ALTER TRIGGER") || has(" TRIGGER ")) return 6;
    return 7;   // data and anything else
}

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<fs::path> SchemaFiles(const std::string& SchemaDir) {
    if (!fs::is_directory(SchemaDir)) throw Exception("A pasta do esquema " + SchemaDir + " não existe.");
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(SchemaDir))
        if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

const std::string kMarkerTable = "ONDREL_ESQUEMA";
const std::string kMarkerName = "Ondrel";

std::string NotOndrelMessage(const std::string& Database) {
    return "O banco de dados " + Database +
           " não é um banco de dados do Ondrel (esquema incompleto ou de outro sistema).";
}

}  // namespace

std::vector<TSchemaStatement> ReadSchema(const std::string& SchemaDir) {
    std::vector<TSchemaStatement> out;
    for (auto& f : SchemaFiles(SchemaDir))
        for (auto& s : SplitSqlScript(ReadFile(f)))
            out.push_back({fs::relative(f, SchemaDir).string(), s, PhaseOf(s)});
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.Phase < b.Phase; });
    return out;
}

std::string SchemaVersion(const std::string& SchemaDir) {
    // FNV-1a over each file's relative name and contents, in load order: any edit, new or
    // removed file gives another version.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const std::string& t) {
        for (unsigned char c : t) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff;   // separator, so "ab"+"c" differs from "a"+"bc"
        h *= 1099511628211ull;
    };
    for (auto& f : SchemaFiles(SchemaDir)) {
        mix(fs::relative(f, SchemaDir).generic_string());
        mix(ReadFile(f));
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

namespace {

// Each statement in a transaction of its own, for a round whose common commit failed (the
// engine's work at commit refused one of them): answers each one's error as the engine told it,
// as the common round does, for whoever mends the schema.
std::vector<std::string> RunOneByOne(TFBConnection& conn, const std::vector<std::string>& texts) {
    std::vector<std::string> errs;
    for (auto& t : texts) {
        EFBError e("");
        const std::string err = conn.RunScript({t}, &e);
        errs.push_back(err.empty() || e.EngineMessage.empty() ? err : e.EngineMessage);
    }
    return errs;
}

// Runs every statement of the schema on the open connection; answers the failures.
std::vector<std::string> ApplyStatements(TFBConnection& conn, const std::string& SchemaDir,
                                         const std::function<void()>& Check) {
    auto all = ReadSchema(SchemaDir);
    // Statements of one phase may depend on each other (a view over a view, a procedure calling
    // a procedure): run the phase repeatedly until nothing more goes in.
    size_t i = 0;
    std::vector<std::string> errors;
    while (i < all.size()) {
        size_t j = i;
        while (j < all.size() && all[j].Phase == all[i].Phase) ++j;
        std::vector<const TSchemaStatement*> pending;
        for (size_t k = i; k < j; ++k) pending.push_back(&all[k]);
        // Each round runs what is pending in one transaction (a commit per statement would cost
        // the engine its metadata work each time); a statement that fails waits for the next
        // round, until a round puts nothing more in.
        for (;;) {
            if (Check) Check();
            std::vector<std::string> texts;
            for (auto* s : pending) texts.push_back(s->Sql);
            std::vector<std::string> errs;
            try {
                errs = conn.RunEach(texts);
            } catch (const Exception&) {
                errs = RunOneByOne(conn, texts);
            }
            std::vector<const TSchemaStatement*> failed;
            std::vector<std::string> failures;
            for (size_t k = 0; k < pending.size(); ++k)
                if (!errs[k].empty()) {
                    failed.push_back(pending[k]);
                    failures.push_back(pending[k]->File + ": " + errs[k]);
                }
            if (failed.empty()) break;
            if (failed.size() == pending.size()) {
                errors.insert(errors.end(), failures.begin(), failures.end());
                break;
            }
            pending = failed;
        }
        i = j;
    }
    return errors;
}

// Last of all: the row that says the schema is complete.
void WriteMarker(TFBConnection& conn, const std::string& SchemaDir) {
    std::string err = conn.RunScript({"insert into " + kMarkerTable + " (BDNOME, BDVERSAO) values ('" + kMarkerName +
                                      "', '" + SchemaVersion(SchemaDir) + "')"});
    if (!err.empty()) throw Exception("Falha ao aplicar o esquema do banco de dados:\n" + kMarkerTable + ": " + err);
}

void ApplyWithoutMarker(TFBConnection& conn, const std::string& SchemaDir, const std::function<void()>& Check = {}) {
    std::vector<std::string> errors = ApplyStatements(conn, SchemaDir, Check);
    if (!errors.empty()) {
        std::string msg = "Falha ao aplicar o esquema do banco de dados:";
        for (auto& e : errors) msg += "\n" + e;
        throw Exception(msg);
    }
}

// Every write of the file is on disk.
void SyncFile(const std::string& Path) {
    int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        int e = errno;
        if (fd >= 0) ::close(fd);
        throw Exception("Não foi possível gravar em disco o banco de dados " + Path + ": " + std::strerror(e));
    }
    ::close(fd);
}

// The temporary files that creations of this database killed before their end left in its
// folder ("<name>.criando-<pid>"): each is a whole or partial database nobody will finish, tens of
// megabytes. The engine holds a lock on the file it creates (flock, exclusive) for as long as it
// has it open, so a file nobody holds locked is one no creation is building, whichever machine or
// process space (a container sharing the folder) it runs in; a file whose process still runs here
// is left alone as well, and so is one that cannot be opened to tell. The probe is a lock of the
// same kind on a description of its own: it conflicts with the engine's even in this process, and
// closing it releases nothing of the engine's (a POSIX record lock would be the process's as a
// whole, lost on any close of the file).
void RemoveStaleCreations(const fs::path& prTarget) {
    const fs::path folder = prTarget.parent_path().empty() ? fs::path(".") : prTarget.parent_path();
    const std::string prefix = prTarget.filename().string() + ".criando-";
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string pid = name.substr(prefix.size());
        if (pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t p = pid_t(std::stol(pid));
        if (p <= 0 || p == ::getpid() || ::kill(p, 0) == 0 || errno != ESRCH) continue;
        stale.push_back(it->path());
    }
    for (const fs::path& f : stale) {
        const int fd = ::open(f.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::lstat(f.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            fs::remove(f, ec);
        ::close(fd);
    }
}

// A creation builds its file as "<path>.criando-<pid>" (see CreateDatabaseFromSchema): the room
// that name takes beyond the database's own, a pid having 7 digits at most (the kernel's limit).
constexpr size_t kSufixoCriacao = sizeof(".criando-") - 1 + 7;

// Why the system would refuse a name the creation of prTarget uses (the database's or the
// temporary file's), in the user's words; empty when it takes them. Without it the engine says
// it in English ("File name too long"), mid-creation.
std::string NomeLongoDemais(const fs::path& prTarget) {
    const fs::path folder = prTarget.parent_path().empty() ? fs::path(".") : prTarget.parent_path();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 && errno == ENAMETOOLONG)
        return "o caminho da pasta é longo demais (o sistema aceita nomes de até " + std::to_string(NAME_MAX) +
               " bytes e caminhos de até " + std::to_string(PATH_MAX - 1) + ")";
    long maxNome = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (maxNome <= 0) maxNome = NAME_MAX;
    const size_t nome = prTarget.filename().string().size();
    if (nome + kSufixoCriacao > size_t(maxNome))
        return "o nome do arquivo é longo demais (" + std::to_string(nome) +
               " bytes): a criação o grava antes com o nome mais \".criando-\" e o número do processo, e nesta "
               "pasta o sistema aceita nomes de até " + std::to_string(maxNome) + " bytes; dê um nome de até " +
               std::to_string(size_t(maxNome) - kSufixoCriacao) + " bytes";
    std::error_code ec;
    const size_t caminho = fs::absolute(prTarget, ec).string().size();
    if (caminho + kSufixoCriacao > size_t(PATH_MAX - 1))
        return "o caminho é longo demais (" + std::to_string(caminho) +
               " bytes, a partir da raiz): a criação o grava antes com o nome mais \".criando-\" e o número do "
               "processo, e o sistema aceita caminhos de até " + std::to_string(PATH_MAX - 1) +
               " bytes; dê um caminho de até " + std::to_string(size_t(PATH_MAX - 1) - kSufixoCriacao) + " bytes";
    return std::string();
}

}  // namespace

void ApplySchema(const std::string& Database, const std::string& SchemaDir) {
    TFBConnection conn(HostConnectionParams(Database));
    conn.Connect();
    ApplyWithoutMarker(conn, SchemaDir);
    WriteMarker(conn, SchemaDir);
    conn.Disconnect();
}

void CreateDatabaseFromSchema(const std::string& Database, const std::string& SchemaDir, bool ForcedWrites,
                              const std::function<bool()>& Stopped) {
    const auto Check = [&] {
        if (Stopped && Stopped()) throw Exception("A criação do banco de dados " + Database + " foi interrompida.");
    };
    const TFBConnectionParams params = HostConnectionParams(Database);
    if (IsRemoteDatabasePath(Database)) {
        // The server's file cannot be synced from here: a server database is built with the
        // forced writes it keeps, and its marker row is what completes it.
        TFBConnection conn(params);
        conn.Create(ForcedWrites);
        Check();
        ApplyWithoutMarker(conn, SchemaDir, Check);
        Check();
        WriteMarker(conn, SchemaDir);
        conn.Disconnect();
        return;
    }
    fs::path target(Database);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec)))
        throw Exception("O banco de dados " + Database + " já existe; nada foi alterado.");
    if (const std::string longo = NomeLongoDemais(target); !longo.empty())
        throw Exception("Não foi possível criar o banco de dados " + Database + ": " + longo + ".");
    fs::path folder = target.parent_path();
    if (!folder.empty() && !fs::is_directory(folder))
        throw Exception("A pasta " + folder.string() + " do banco de dados " + Database + " não existe.");
    const std::string folderName = folder.empty() ? std::string(".") : folder.string();
    if (::access(folderName.c_str(), W_OK | X_OK) != 0) {
        // A read-only disk refuses root too: its cause is the disk, not the user's rights.
        if (errno == EROFS)
            throw Exception("Não foi possível criar o banco de dados " + Database +
                            ": a gravação foi recusada na pasta " + folderName + " (o disco só permite leitura).");
        throw Exception("Não foi possível criar o banco de dados " + Database +
                        ": este usuário não pode gravar na pasta " + folderName + ".");
    }
    RemoveStaleCreations(target);
    // Built under a name of its own and linked to the path only when complete: a creation cut
    // short (an error, a kill, a power cut) never leaves a half-built database at the path. It is
    // built without forced writes (a synchronous write per page would make it take a minute),
    // turned to them, synced whole, and only then named.
    std::string temp = Database + ".criando-" + std::to_string(::getpid());
    TFBConnectionParams tempParams = params;
    tempParams.Database = temp;
    {
        // One attachment throughout, so the engine opens the new database once.
        TFBConnection conn(tempParams);
        try {
            conn.Create(false);
        } catch (EFBError& e) {
            // The engine names the file it was creating; the user asked for the database.
            e.Database = Database;
            const std::string texto = StringReplace(e.EngineMessage, fs::absolute(temp, ec).string(),
                                                    fs::absolute(target, ec).string(), rfReplaceAll);
            e.Message = "Não foi possível criar o banco de dados " + Database + ": " +
                        StringReplace(texto, temp, Database, rfReplaceAll);
            fs::remove(temp, ec);
            throw;
        }
        try {
            Check();
            ApplyWithoutMarker(conn, SchemaDir, Check);
            Check();
            if (ForcedWrites) TFBConnection::SetForcedWrites(tempParams, true);
            Check();
            WriteMarker(conn, SchemaDir);
            conn.Disconnect();   // the last attachment: the engine writes every page it holds
        } catch (...) {
            conn.Disconnect();
            fs::remove(temp, ec);
            throw;
        }
    }
    try {
        Check();
        if (ForcedWrites) SyncFile(temp);
        Check();
        // link() refuses an existing name, where rename() would replace a database made
        // meanwhile by someone else.
        if (::link(temp.c_str(), Database.c_str()) != 0) {
            int e = errno;
            if (e == EEXIST) throw Exception("O banco de dados " + Database + " já existe; nada foi alterado.");
            throw Exception("Não foi possível dar o nome " + Database + " ao banco de dados criado: " +
                            std::strerror(e));
        }
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    fs::remove(temp, ec);
    if (ForcedWrites) SyncFile(folder.empty() ? std::string(".") : folder.string());
}

void CheckSchemaMarker(TFBConnection& conn, const std::string& SchemaDir) {
    const std::string& Database = conn.Params().Database;
    try {
        conn.Connect();
    } catch (const EFBError& e) {
        if (e.Damaged()) throw;   // it names the file and says how to validate it
        // A database another process holds, and any refusal already told in the user's words,
        // pass as they are.
        if (e.InUseByAnotherProcess() || e.EngineMessage.empty() || e.Message.find(e.EngineMessage) == std::string::npos)
            throw;
        // Else the engine's reason after ours, its codes kept for a caller that tells causes apart.
        EFBError r("Não foi possível abrir o banco de dados " + Database + ": " + e.EngineMessage, e.SqlCode,
                   e.GdsCode);
        r.Codes = e.Codes;
        r.Database = e.Database;
        r.EngineMessage = e.EngineMessage;
        throw r;
    } catch (const Exception& e) {
        throw Exception("Não foi possível abrir o banco de dados " + Database + ": " + e.Message);
    }
    Variant tables = conn.QueryValue("select count(*) from rdb$relations where rdb$relation_name = ?",
                                     {Variant(kMarkerTable)});
    Variant version;
    if (tables.AsInteger() != 0) {
        static const std::string versionSql = "select BDVERSAO from " + kMarkerTable + " where BDNOME = ?";
        version = conn.QueryValue(versionSql, {Variant(kMarkerName)});
    }
    conn.Commit();
    if (version.IsNullOrEmpty()) throw Exception(NotOndrelMessage(Database));
    std::string expected = SchemaVersion(SchemaDir);
    std::string found = Trim(version.AsString());
    if (found != expected)
        throw Exception("O banco de dados " + Database + " foi criado com outra versão do esquema do Ondrel (" +
                        found + "; a deste programa é " + expected + ").");
}

void CheckSchemaMarker(const std::string& Database, const std::string& SchemaDir) {
    TFBConnection conn(HostConnectionParams(Database));
    CheckSchemaMarker(conn, SchemaDir);
    conn.Disconnect();
}

}  // namespace ondrel
