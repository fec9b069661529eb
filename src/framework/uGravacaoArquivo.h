#pragma once
// The one way the library writes a file that someone else reads (a bank, the government, eSocial,
// a partner, the accountant, a PDF, a spreadsheet): whole or absent.
//
// Every regular file is replaced whole, for every user: the content goes to a temporary file in
// the target's own folder, is flushed to the disk (fsync) and only then takes the target's name
// (a rename over the earlier file), so that a reader sees the earlier file or the whole new one,
// never a part, and a full disk or a kill at any moment leaves one of them whole, on every file
// system. On any failure (a full disk, a refused write, a missing folder) the temporary file is
// removed, the earlier file, if any, stays as it was, and the exception says what failed; nothing
// at the target's name is removed but what this write made. The one failure after the new file is
// in place, a folder that reports a failure when synced after the rename, says so, and whether the
// file replaced an earlier one. A target with a second hard link gets a new file under the name
// written; the other name keeps the earlier content, whole. An earlier file another program removes
// meanwhile makes the write start again as a new file's; a file another program makes at a new
// file's name in the moment before it takes it is replaced by the rules of a replacement (below),
// or the write is refused. Apart from such a start again, the content is written and flushed once:
// only where the system cannot give the temporary without a name its name (a link refused across
// mounts or by the file system) does a named temporary write it again; any other failure of that
// link (a full disk, a quota, an I/O error, too many links) is reported as itself.
//
// Nothing is left behind. Where the file system allows, the temporary file has no name until it is
// whole (a new file takes the target's name directly), so a writer killed midway leaves nothing;
// elsewhere (also where /proc is not mounted: a chroot, a minimal container), and in the moment
// before a rename, it is a hidden name beside the target that carries the writer's mark,
// ".ondrel.<nome>.<usuário>.<aleatório>.ondrel-tmp" (the name cut between two characters, to up
// to 180 bytes and so that the whole mark stays within the folder's own limit on a name, the
// number of the user writing, 16 random hexadecimal digits). When this process first makes a
// temporary in a folder (for a new file as for a replacement), it removes the temporaries there
// that writers of this user left when they stopped midway: only names that carry the mark, of files
// that are this user's by their owner and mark (framework/uGravacaoArquivoDono.h; also on a file
// system that has no owners, as FAT), that nobody holds locked (a writer, here or on another
// machine sharing the folder, holds its temporary locked from its creation until it is in place)
// and unchanged since the look began. A dead writer's
// file goes however recently it was left, also when this process started before it: a process that
// keeps writing in a folder looks there again at its next write once another process changed the
// folder (made or removed a name there), and every ten minutes (by the clock of
// framework/uRelogioSistema.h) for a change the folder's time did not show. No other file is ever
// removed.
//
// The file keeps what made it usable. Only its owner can read the temporary file until it is whole.
// A new file then gets what a plain creation gets in that folder; a replaced file keeps its
// permissions, its ACL and other extended attributes, its owner and its group, or becomes this
// user's where the system does not let it give the owner back, unless its group or its former owner
// would lose access (root never does): then the write is refused, naming them, and the file stays
// as it was. These rules, and which leftovers are this user's, are framework/uGravacaoArquivoDono.h.
// A file this user may only read is refused before anything is made, and so is a file marked
// unchangeable (immutable or append-only, as lsattr shows), a name longer than the folder takes and
// a path longer than the system takes; every other path the system takes is written (the names
// made in the folder are relative to it). A target that exists and is not a regular file (a device,
// a pipe) is written in place: it is never replaced by a regular file.
//
// The writer sits below the string lists and the datasets that save through it, and uses nothing
// of them: its errors are framework/uErrosArquivo.h, its clock framework/uRelogioSistema.h.
//
// A symbolic link is followed only where the system itself would follow it for this process, even
// one naming a file that does not exist yet: the path it names gets the file, the link stays a
// link. In a folder every user may write that keeps each one's files (sticky, as /tmp), with the
// system's protection of links on, a link of another user (neither this one nor the folder's owner)
// is refused, naming the link. The folder's path is used as given.
//
// A folder that refuses a new file (a read-only folder or disk, even one holding a target this
// user may write) is named as the cause.
#include <string>
#include <string_view>

#include "framework/uErrosArquivo.h"

namespace ondrel {

// What failed, in the words of the messages below, for a system error number (errno): "não há
// espaço livre no disco" for a full disk, "a gravação foi recusada ..." for a refused write, "a
// pasta informada não existe" for a missing folder, and so on.
std::string MotivoFalhaGravacao(int prErro);

// Raised when the new file is already in place (it replaced the earlier one, if any) but its folder,
// synced after the rename, did not confirm the write on the disk: a power cut may still lose it. A
// caller that adds its own sentence to a failure must not say that nothing was written.
class EGravacaoNaoConfirmada : public EWriteError {
public:
    using EWriteError::EWriteError;
};

// Whether the system error number means the folder or path named does not exist.
bool CaminhoInexistente(int prErro);

// Writes prConteudo as the whole of prArquivo (replacing it). Raises EFCreateError when the file
// cannot be created in its folder ("Não foi possível criar o arquivo \"...\": <motivo>.", or
// "... a gravação foi recusada (sem permissão para gravar na pasta \"...\")." when the folder
// refuses a new file in it, "... a gravação foi recusada na pasta \"...\" (o disco só permite
// leitura)." on a read-only disk, "... o link \"...\" não é seguido ..." for a link the system
// would not follow, "... o nome do arquivo é longo demais (N bytes; nesta pasta o sistema aceita
// nomes de até M bytes)." for a name the folder does not take, "... o caminho do arquivo é longo
// demais (N bytes; o sistema aceita caminhos de até 4095 bytes)." for a path the system does not
// take) or the existing file cannot be written ("Não foi possível gravar o arquivo \"...\": a
// gravação foi recusada (este usuário só pode ler o arquivo).", or "... a gravação foi recusada (o
// arquivo está marcado como imutável (atributo \"i\") e não pode ser reescrito nem substituído; veja
// com: lsattr \"...\")." and its form "para só receber acréscimos (atributo \"a\")"), and
// EWriteError when it cannot be written, flushed or put in place ("Não
// foi possível gravar o arquivo \"...\": <motivo>.", or "... o arquivo é do grupo \"...\" ..." /
// "... o arquivo é do usuário \"...\" ..." when its group or its owner cannot be kept) and when the
// folder, synced after the rename, reports a failure: "O arquivo \"...\" foi gravado[ e substituiu
// o anterior], mas a pasta não confirmou a gravação no disco (<motivo>): o arquivo novo pode não
// resistir a uma queda de energia." (the new file is in place; its name may not be on the disk; "e
// substituiu o anterior" only where an earlier file was replaced).
// ErrorCode holds the system's error number.
void GravaArquivoInteiro(const std::string& prArquivo, std::string_view prConteudo);

}  // namespace ondrel
