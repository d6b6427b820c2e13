#include "certificates/emissao_pendente.h"

#include "certificates/livro_numeros.h"
#include "store/preferencias_certificado.h"
#include "store/verifica_integridade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

namespace termovix::certificado {

namespace {

const QString sufixo_rascunho = QStringLiteral(".emitindo");

// The ledger line of a committed issue whose end was cut short, from its record;
// true when the ledger holds it.
bool anotar_se_faltar(Transacao& t, const QString& pasta_base, const QString& arquivo, const QString& final,
    QList<NumeroUsado>& anotados)
{
    const Linhas registro = t.select(
        QStringLiteral("SELECT numero, emitido_em, sha256 FROM certificado_emitido WHERE arquivo = ?"),
        { arquivo });
    if (registro.isEmpty())
        return true;
    const NumeroUsado n { registro.first().value(0).toString(),
        QDateTime::fromString(registro.first().value(1).toString(), Qt::ISODate), relativo(pasta_base, final),
        registro.first().value(2).toString() };
    for (const NumeroUsado& a : anotados)
        if (a.numero == n.numero && a.arquivo == n.arquivo)
            return true;
    if (!anotar_numero(pasta_base, n))
        return false;
    anotados << n;
    return true;
}

} // namespace

QString pasta_base_certificados(const Instalacao& instalacao, const QString& pasta)
{
    return QDir::cleanPath(QDir(instalacao.pasta_dados()).absoluteFilePath(pasta));
}

QString gravar_rascunho(const QString& pasta, const QByteArray& pdf)
{
    const QString rascunho
        = pasta + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + sufixo_rascunho;
    // QSaveFile flushes to the disk before its rename, so a committed number never
    // points at a file that a power cut left empty.
    QSaveFile arquivo(rascunho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return QString();
    if (arquivo.write(pdf) != pdf.size()) {
        arquivo.cancelWriting();
        return QString();
    }
    return arquivo.commit() ? rascunho : QString();
}

bool nome_livre(Transacao& t, const QString& arquivo)
{
    return !QFile::exists(arquivo)
        && t.select(QStringLiteral("SELECT 1 FROM emissao_pendente WHERE arquivo = ?"), { arquivo })
               .isEmpty();
}

void registrar_emissao(Transacao& t, const QString& rascunho, const QString& arquivo,
    const historico::RegistroCalibracao& registro)
{
    t.executar(QStringLiteral("INSERT INTO emissao_pendente (rascunho, arquivo) VALUES (?, ?)"),
        { rascunho, arquivo });
    historico::gravar_registro(t, registro);
}

QString variante(const QString& arquivo, int i)
{
    QString v = arquivo;
    return v.replace(QRegularExpression(QStringLiteral("\\.pdf$")), QStringLiteral("_%1.pdf").arg(i));
}

QString dar_nome_final(const QString& rascunho, const QString& arquivo)
{
    // A rename never replaces an existing file, so a name taken meanwhile by a file
    // from elsewhere moves this one to the next free variant.
    for (int i = 0; i < 1000; ++i) {
        const QString alvo = i == 0 ? arquivo : variante(arquivo, i);
        if (QFile::rename(rascunho, alvo))
            return alvo;
        // Another start-up finished it first.
        if (!QFile::exists(rascunho))
            return QFile::exists(arquivo) ? arquivo : QString();
        if (!QFile::exists(alvo))
            return QString();
    }
    return QString();
}

void esquecer_emissao(Transacao& t, const QString& rascunho, const QString& arquivo, const QString& final)
{
    if (!final.isEmpty())
        historico::renomear_arquivo_registro(t, arquivo, final);
    t.executar(QStringLiteral("DELETE FROM emissao_pendente WHERE rascunho = ?"), { rascunho });
}

void recuperar_emissoes(const Instalacao& instalacao, const Connector::AoErro& ao_erro)
{
    Connector banco(instalacao.nome_banco(), ao_erro);
    banco.espera_ocupado_ms = espera_emissao_ms;
    // While this holds the write lock no issue is between its number and its commit,
    // so a scratch file without a row belongs to an issue that will never commit.
    banco.transacao([&](Transacao& t) {
        t.executar(sql_tabela_emissao_pendente());
        const std::optional<QString> pasta = preferencias::ler_pasta(t, preferencias::Pasta::certificados);
        const QString pasta_base = pasta ? pasta_base_certificados(instalacao, *pasta) : QString();
        QList<NumeroUsado> anotados = pasta ? ler_livro_numeros(pasta_base) : QList<NumeroUsado>();
        QSet<QString> mantidos;
        for (const Linha& l : t.select(QStringLiteral("SELECT rascunho, arquivo FROM emissao_pendente"))) {
            const QString rascunho = l.value(0).toString();
            const QString arquivo = l.value(1).toString();
            QString final;
            if (QFile::exists(rascunho)) {
                final = dar_nome_final(rascunho, arquivo);
                if (final.isEmpty()) {
                    mantidos.insert(QFileInfo(rascunho).absoluteFilePath());
                    continue;
                }
            } else if (QFile::exists(arquivo)) {
                final = arquivo;
            }
            if (pasta && !final.isEmpty() && !anotar_se_faltar(t, pasta_base, arquivo, final, anotados))
                continue;
            esquecer_emissao(t, rascunho, arquivo, final);
        }
        if (!pasta)
            return true;
        const QDir base(pasta_base);
        // Scratch files lie in the instrument's folder (older issues wrote them into the
        // certificate folder itself). QSaveFile's own temporary files carry the scratch
        // name and a suffix of its own.
        QList<QDir> pastas { base };
        for (const QString& sub : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            pastas << QDir(base.filePath(sub));
        for (const QDir& d : pastas)
            for (const QFileInfo& f :
                d.entryInfoList({ QStringLiteral("*") + sufixo_rascunho,
                                    QStringLiteral("*") + sufixo_rascunho + QStringLiteral(".*") },
                    QDir::Files | QDir::Hidden))
                if (!mantidos.contains(f.absoluteFilePath()))
                    QFile::remove(f.absoluteFilePath());
        return true;
    });
}

} // namespace termovix::certificado
