#include "certificates/emissao_certificado.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "certificates/dados_certificado.h"
#include "certificates/documento_certificado.h"
#include "certificates/emissao_pendente.h"
#include "certificates/fontes_certificado.h"
#include "certificates/imagens_certificado.h"
#include "certificates/linhas_resultado.h"
#include "certificates/livro_numeros.h"
#include "certificates/registro_emissao.h"
#include "store/connector.h"
#include "store/preferencias_certificado.h"
#include "store/verifica_integridade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace termovix::certificado {

namespace {

// Scratch files of the installation folder that must not outlive an issue.
class Rascunhos {
public:
    explicit Rascunhos(const Instalacao& i)
        : instalacao_(i)
    {
    }
    ~Rascunhos()
    {
        for (const char* nome : { "logo.png", "assinatura.png", "grafico_pdf.png" })
            QFile::remove(instalacao_.dados(QLatin1String(nome)));
    }
    Rascunhos(const Rascunhos&) = delete;
    Rascunhos& operator=(const Rascunhos&) = delete;

private:
    const Instalacao& instalacao_;
};

ResultadoEmissao falhou(Falha f, const QString& mensagem = QString())
{
    ResultadoEmissao r;
    r.falha = f;
    r.mensagem = mensagem;
    return r;
}

// An empty identification puts the certificate straight into base. Only names made entirely of
// dots are rewritten: ".." becomes "00", while "A.1" goes on unchanged.
QString pasta_instrumento(const QString& base, const QString& identificacao)
{
    if (identificacao.isEmpty())
        return base;
    // "." or ".." would name the certificate folder itself or the one above it:
    // their dots become 0, as the forbidden characters do.
    QString nome = identificacao;
    if (nome.count(QLatin1Char('.')) == nome.size())
        nome.fill(QLatin1Char('0'));
    return criar_pasta_se_nao_existir(nome, base);
}

// Chosen under the lock: neither an existing file nor the final name of
// another committed issue still on its way.
QString caminho_livre(Transacao& t, const QString& pasta, const QDateTime& quando)
{
    const QString caminho = pasta + QLatin1Char('/') + nome_arquivo(quando);
    QString livre = caminho;
    // Each variant is built from caminho and not from the previous try, so the names run
    // "x_1.pdf", "x_2.pdf" and not "x_1_2.pdf".
    for (int i = 1; !nome_livre(t, livre); ++i)
        livre = variante(caminho, i);
    return livre;
}

} // namespace

QString nome_arquivo(const QDateTime& agora)
{
    // QTime stops at milliseconds, so they are scaled and zero-padded to six digits: 7 ms gives
    // "007000". Two issues in the same millisecond get the same name, which caminho_livre then
    // tells apart.
    return agora.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-"))
        + QStringLiteral("%1").arg(agora.time().msec() * 1000, 6, 10, QLatin1Char('0'))
        + QStringLiteral(".pdf");
}

ResultadoEmissao emitir(const Instalacao& instalacao, const RequisicaoCertificado& req, const QDate& hoje,
    const QDateTime& agora, const AoPassar& ao_passar)
{
    Rascunhos rascunhos(instalacao);
    // The caller tells the user, in words chosen for what failed. One connection serves
    // every read and both transactions of the issue.
    Connector banco(instalacao.nome_banco(), {});
    banco.manter_conexao();

    const std::optional<DadosInstrumento> dados = carregar_dados(banco, req.id_instrumento, req.usuario);
    if (banco.falhou() || !dados)
        return falhou(Falha::dados, banco.falha());

    const LinhasResultado linhas = montar_linhas(req, dados->objeto, casas_escritas(dados->resolucao_sensor));

    const PontosArmazenados pontos = carregar_pontos(banco, req.id_instrumento);
    if (banco.falhou())
        return falhou(Falha::dados, banco.falha());
    const bool conferem = pontos_conferem(req.linhas, pontos.valores);

    const std::optional<Rastreabilidade> rastreio = carregar_rastreabilidade(banco, req.lista_ids_padroes);
    if (banco.falhou() || !rastreio)
        return falhou(Falha::informacoes, banco.falha());
    ConteudoCertificado c = conteudo_do_certificado(*dados, linhas, *rastreio, req, texto_data(hoje));

    QString erro_imagem;
    const std::optional<Imagem> logo = preparar_imagem(
        dados->logo_base64, instalacao.dados(QStringLiteral("logo.png")), limite_logo, &erro_imagem);
    if (!logo)
        return falhou(Falha::imagem, erro_imagem);
    const std::optional<Imagem> assinatura = preparar_imagem(dados->assinatura_base64,
        instalacao.dados(QStringLiteral("assinatura.png")), limite_assinatura, &erro_imagem);
    if (!assinatura)
        return falhou(Falha::imagem, erro_imagem);
    c.logo = *logo;
    c.assinatura = *assinatura;

    QString erro_fonte;
    const std::optional<QString> familia = familia_certificado(instalacao.fontes(), &erro_fonte);
    if (!familia)
        return falhou(Falha::fonte, erro_fonte);

    ResultadoEmissao r;
    // Refused before a number is taken: no folder could ever hold its file.
    if (!serve_como_nome_de_pasta(dados->identificacao))
        return falhou(Falha::identificacao, dados->identificacao);
    const auto passar = [&ao_passar](Etapa e) {
        if (ao_passar)
            ao_passar(e);
    };
    // What a rolled-back transaction means to the user: before the file exists a
    // database error is one of loading the numbering, afterwards one of recording it.
    Falha falha = Falha::informacoes;
    QString mensagem;
    QString rascunho;
    QString arquivo;
    QString base;
    QString impressao;
    banco.espera_ocupado_ms = espera_emissao_ms;
    const bool confirmada = banco.transacao([&](Transacao& t) {
        t.executar(sql_tabela_emissao_pendente());
        const std::optional<Numeracao> numeracao = carregar_numeracao(t);
        if (!numeracao)
            return false;
        c.numero = numeracao->numero_seguinte();
        passar(Etapa::numero_tomado);

        // The folder and the scratch file are made where the final file will be, before
        // the commit: a folder that cannot be made or written fails the issue while
        // nothing is taken yet, and the rename after the commit stays in one folder.
        const QByteArray pdf = gerar_pdf(c, *familia, &r.paginas);
        base = pasta_base_certificados(instalacao, numeracao->pasta);
        const QString pasta = pasta_instrumento(base, dados->identificacao);
        rascunho = pdf.isEmpty() || !QFileInfo(pasta).isDir() ? QString() : gravar_rascunho(pasta, pdf);
        if (rascunho.isEmpty()) {
            falha = Falha::escrita;
            return false;
        }
        passar(Etapa::rascunho_gravado);

        falha = Falha::contador;
        arquivo = caminho_livre(t, pasta, agora);
        historico::RegistroCalibracao registro = registro_da_emissao(req, linhas, *rastreio);
        registro.numero = c.numero;
        registro.identificacao = dados->identificacao;
        registro.emitido_em = agora;
        registro.arquivo = arquivo;
        registro.pasta_certificados = base;
        registro.sha256 = historico::sha256(pdf);
        impressao = registro.sha256;
        registrar_emissao(t, rascunho, arquivo, registro);
        passar(Etapa::registro_gravado);
        preferencias::gravar_contador(t, numeracao->contador + 1);
        if (req.gravar_com_emissao)
            req.gravar_com_emissao(t);
        passar(Etapa::contador_gravado);
        return true;
    });
    if (!confirmada) {
        if (!rascunho.isEmpty())
            QFile::remove(rascunho);
        return falhou(falha, banco.falha());
    }
    passar(Etapa::confirmada);

    r.numero = c.numero;
    // The number is taken and recorded: whatever happens from here the issue stands.
    // A scratch file that cannot be renamed now keeps its pending row, and the next
    // start gives it its name.
    const QString final = dar_nome_final(rascunho, arquivo);
    r.arquivo = final.isEmpty() ? arquivo : final;
    passar(Etapa::renomeada);
    // The number goes into the ledger outside the database before the pending row
    // is dropped: a line that could not be written is written by the next start.
    const bool anotado = anotar_numero(base, { r.numero, agora, relativo(base, r.arquivo), impressao });
    // A row left behind by a failure here only makes the next start-up look for a
    // scratch file that is gone.
    if (!final.isEmpty() && anotado)
        banco.transacao([&](Transacao& t) {
            esquecer_emissao(t, rascunho, arquivo, final);
            return true;
        });
    if (!req.multi && conferem && !rastreio->pressao)
        r.visao = resultados_para_visao(linhas, pontos.tolerancias);
    return r;
}

} // namespace termovix::certificado
